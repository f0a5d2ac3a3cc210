#pragma once
// tCMemDC: an off-screen drawing buffer over a paint target. Callers draw
// into DC() while it is open; closing it (the destructor) copies the whole
// buffer to the target in one piece, so a control never shows half a paint.
// The buffer keeps the target's coordinates: its point (x, y) lands on the
// target's point (x, y).

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace vorn {

class tCMemDC {
public:
    // `target` must be open on the widget being painted; `rect` is the area
    // of the target that the buffer covers.
    tCMemDC(QPainter& target, const QRect& rect);
    ~tCMemDC();

    tCMemDC(const tCMemDC&) = delete;
    tCMemDC& operator=(const tCMemDC&) = delete;

    QPainter& DC() { return m_dc; }
    const QRect& Rect() const { return m_rect; }

private:
    QPixmap m_bitmap;
    QPainter m_dc;
    QPainter* m_pTargetDC;
    QRect m_rect;
};

} // namespace vorn
