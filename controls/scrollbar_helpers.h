#pragma once
// What the two skinned scroll bars share: drawing one of their bitmap pieces,
// and cutting a ratio of pixels and scroll positions to an int.

#include <cmath>
#include <limits>

#include <QImage>
#include <QPainter>
#include <QRect>

#include "res/resources.h"

namespace vorn {

// Draws the `source` part of bitmap `id` over `target`, stretched where the
// two sizes differ (rows or columns repeated, never smoothed). Every paint
// loads its pieces; one that can not be loaded leaves the area as it was.
inline void DrawBarPiece(QPainter& dc, int id, const QRect& target, const QRect& source) {
    if (target.width() <= 0 || target.height() <= 0)
        return;
    const QImage piece = res::BitmapImage(id);
    if (!piece.isNull())
        dc.drawImage(target, piece, source);
}

// The same, the piece's top-left part of the target's size, unstretched.
inline void DrawBarPiece(QPainter& dc, int id, const QRect& target) {
    DrawBarPiece(dc, id, target, QRect(QPoint(0, 0), target.size()));
}

// Cut toward zero. A pointer dragged far past a bar, or a list far longer
// than its bar, can make a quotient larger than an int holds; it is
// saturated instead.
inline int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value < kMin ? kMin : value > kMax ? kMax : value));
}

} // namespace vorn
