/*
 * Buffers painting in a pixmap at the target's device resolution.
 */
#include "controls/mem_dc.h"

#include <QPaintDevice>

namespace vorn {

tCMemDC::tCMemDC(QPainter& target, const QRect& rect) : m_pTargetDC(&target), m_rect(rect) {
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    // At ratio 2, a 100 by 50 area takes 200 by 100 pixels.
    m_bitmap = QPixmap(rect.size() * ratio);
    m_bitmap.setDevicePixelRatio(ratio);
    m_bitmap.fill(Qt::transparent);
    m_dc.begin(&m_bitmap);
    m_dc.translate(-rect.topLeft());
}

tCMemDC::~tCMemDC() {
    // Painting on the pixmap must end before it is drawn.
    m_dc.end();
    m_pTargetDC->drawPixmap(m_rect.topLeft(), m_bitmap);
}

} // namespace vorn
