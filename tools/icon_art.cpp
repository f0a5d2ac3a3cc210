/*
 * Paints the emblem on a transparent canvas, its margin and detail chosen by size.
 */
#include "artwork.h"

#include "art_kit.h"

namespace vorn::art {

QImage DrawIcon(int size) {
    QImage image = TransparentCanvas(size);
    QPainter painter(&image);
    // At 64 pixels the margin is 2, leaving 60 for the emblem; at 16, 15.
    const qreal margin = size <= 16 ? 0.5 : size / 32.0;
    const Detail detail = size <= 16 ? Detail::Tiny : size <= 32 ? Detail::Small : Detail::Full;
    PaintProductEmblem(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin),
                       detail);
    return image;
}

} // namespace vorn::art
