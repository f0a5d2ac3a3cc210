#include "platform/window_placement.h"

#include <algorithm>
#include <climits>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorn::platform {

Placement GetWindowPlacement(const QWidget* window) {
    Placement p;
    const Qt::WindowStates state = window->windowState();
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
    p.m_rcNormal =
        normal.adjusted(frame.left() - client.left(), frame.top() - client.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return p;
}

QRect OntoAScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return frame;
    for (const QScreen* s : screens)
        if (s->availableGeometry().intersects(frame))
            return frame;

    // The nearest screen by the distance of its area to the window's corner.
    const QPoint corner = frame.topLeft();
    const QScreen* nearest = nullptr;
    long long best = LLONG_MAX;
    for (const QScreen* s : screens) {
        const QRect a = s->availableGeometry();
        const long long dx = std::max({a.left() - corner.x(), 0, corner.x() - a.right()});
        const long long dy = std::max({a.top() - corner.y(), 0, corner.y() - a.bottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = s;
        }
    }
    const QRect a = nearest->availableGeometry();
    QRect moved = frame;
    moved.moveLeft(
        std::clamp(frame.left(), a.left(), std::max(a.left(), a.right() + 1 - frame.width())));
    moved.moveTop(
        std::clamp(frame.top(), a.top(), std::max(a.top(), a.bottom() + 1 - frame.height())));
    return moved;
}

void SetWindowPlacement(QWidget* window, const Placement& placement) {
    window->move(OntoAScreen(placement.m_rcNormal).topLeft());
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
}

} // namespace vorn::platform
