#pragma once
// The placement of a top-level window as the settings file keeps it: the
// show command and the normal (restored) rectangle of the whole window,
// frame included, in desktop coordinates.

#include <QRect>

class QWidget;

namespace vorn::platform {

inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowMaximized = 3;
inline constexpr int kMinimize = 6;
inline constexpr int kShowMinNoActive = 7;
inline constexpr int kRestoreToMaximized = 2; // placement flag

struct Placement {
    int m_nFlags = 0;
    int m_nShowCmd = kShowNormal;
    QRect m_rcNormal;
};

Placement GetWindowPlacement(const QWidget* window);

// Moves the window to the rectangle's top-left corner and sets its state
// from the show command; its size stays. A rectangle that lies on none of the
// screens is moved wholly onto the nearest one, so that the window can be
// seen; the result says whether it was.
bool SetWindowPlacement(QWidget* window, const Placement& placement);

// The rectangle moved, if needed, so that it lies on one of the screens: one
// that lies on none is moved wholly onto the nearest.
QRect OntoAScreen(const QRect& frame);

// The rectangle moved as little as it takes to lie wholly on the screen
// nearest its centre.
QRect WhollyOnScreen(const QRect& frame);

// The rectangle of a window of this size whose top-left corner is stored as
// (left, top), anywhere in the range of the stored numbers. A corner further
// out than any screen reaches is brought in to where the rectangle's own
// arithmetic cannot overflow; it still lies on no screen.
QRect StoredRect(long long left, long long top, QSize size);

} // namespace vorn::platform
