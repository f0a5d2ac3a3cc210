/*
 * Turns a widget's state and position into a stored Placement and back, and brings stray
 * rectangles onto a screen. SetWindowPlacement passes the stored rectangle through OntoAScreen
 * before it moves the window. OntoAScreen and WhollyOnScreen both rest on NearestScreen and
 * ClampInto, and return the rectangle unchanged when there is no screen at all. Screens are
 * measured by their available area, which leaves out space kept for taskbars and the like.
 */
#include "platform/window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorn::platform {

Placement GetWindowPlacement(const QWidget* window) {
    Placement p;
    const Qt::WindowStates state = window->windowState();
    // Minimized is tested first, because a window can carry both states; the maximized one is then
    // kept as a flag.
    if (state.testFlag(Qt::WindowMinimized)) {
        p.m_nShowCmd = kShowMinimized;
        p.m_nFlags = state.testFlag(Qt::WindowMaximized) ? kRestoreToMaximized : 0;
    } else if (state.testFlag(Qt::WindowMaximized)) {
        p.m_nShowCmd = kShowMaximized;
    }
    // The frame around the client area, as it stands now.
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    QRect normal = window->normalGeometry();
    if (!normal.isValid())
        normal = client;
    // Qt's normal geometry leaves out the frame, so each edge moves by the frame's present
    // thickness: a frame starting at 100 around a client area starting at 108 shifts the left edge
    // by -8.
    p.m_rcNormal =
        normal.adjusted(frame.left() - client.left(), frame.top() - client.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return p;
}

namespace {

// The screen nearest a point, by the distance of its area to the point.
const QScreen* NearestScreen(QPoint point) {
    const QScreen* nearest = nullptr;
    double best = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        const double x = point.x();
        const double y = point.y();
        // The distance is 0 within the area's span. For an area from 0 to 1919, x = -50 gives
        // max(50, 0, -1969) = 50. Doubles keep the squares below from overflowing int.
        const double dx = std::max({a.left() - x, 0.0, x - a.right()});
        const double dy = std::max({a.top() - y, 0.0, y - a.bottom()});
        if (!nearest || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = s;
        }
    }
    return nearest;
}

// The rectangle moved as little as it takes to lie wholly in the area, or
// at its top-left corner where it is larger.
QRect ClampInto(const QRect& frame, const QRect& a) {
    QRect moved = frame;
    // QRect::right() is left + width - 1, hence the + 1. An area from 0 to 1919 and a width of 800
    // allow a left edge up to 1120, so 1500 becomes 1120. The max keeps the upper bound from
    // falling below the lower, which std::clamp requires.
    moved.moveLeft(
        std::clamp(frame.left(), a.left(), std::max(a.left(), a.right() + 1 - frame.width())));
    moved.moveTop(
        std::clamp(frame.top(), a.top(), std::max(a.top(), a.bottom() + 1 - frame.height())));
    return moved;
}

} // namespace

QRect OntoAScreen(const QRect& frame) {
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(frame))
            return frame;
    const QScreen* nearest = NearestScreen(frame.topLeft());
    return nearest ? ClampInto(frame, nearest->availableGeometry()) : frame;
}

QRect WhollyOnScreen(const QRect& frame) {
    const QScreen* nearest = NearestScreen(frame.center());
    return nearest ? ClampInto(frame, nearest->availableGeometry()) : frame;
}

QRect StoredRect(long long left, long long top, QSize size) {
    // Far beyond any desktop, and far from the limits of int.
    constexpr long long kFarOut = 1LL << 28;
    // Clamping comes before the cast, so a stored 5000000000 becomes 268435456 instead of being
    // cut to fit an int.
    return {static_cast<int>(std::clamp(left, -kFarOut, kFarOut)),
            static_cast<int>(std::clamp(top, -kFarOut, kFarOut)), size.width(), size.height()};
}

bool SetWindowPlacement(QWidget* window, const Placement& placement) {
    const QRect onto = OntoAScreen(placement.m_rcNormal);
    // For a top-level widget move() places the corner of the frame, which matches the
    // frame-inclusive rectangle in the placement.
    window->move(onto.topLeft());
    switch (placement.m_nShowCmd) {
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive: {
        Qt::WindowStates state = Qt::WindowMinimized;
        if (placement.m_nFlags & kRestoreToMaximized)
            state |= Qt::WindowMaximized;
        if (placement.m_nShowCmd != kShowMinimized)
            window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setWindowState(state);
        break;
    }
    case kShowMaximized:
        window->setWindowState(Qt::WindowMaximized);
        break;
    default:
        window->setWindowState(Qt::WindowNoState);
        break;
    }
    return onto != placement.m_rcNormal;
}

} // namespace vorn::platform
