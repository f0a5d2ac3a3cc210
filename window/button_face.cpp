/*
 * Paints push buttons by hand: a filled face, two nested one-pixel bevels and the caption. A
 * dialog offers each template control to ForControl while it creates its controls, and gets a
 * button only for the owner-drawn ones.
 */
#include "window/button_face.h"

#include "platform/qt_text.h"

#include <QPainter>

namespace vorn {

namespace {

const QColor kFace(235, 233, 238);
// The four shades of a two-pixel edge: outer and inner, lit and shadowed.
const QColor kLight(227, 227, 227);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

// The last row and column belong to bottomRight, including the top-right and bottom-left corners.
// On a 10 by 10 rectangle at 0,0 the lit lines cover 0 to 8 and the others 0 to 9, so the lit
// lines stop one pixel short.
void DrawBevel(QPainter& dc, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    dc.setPen(topLeft);
    dc.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
    dc.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    dc.setPen(bottomRight);
    dc.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    dc.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

} // namespace

void DrawButtonFace(QPainter& dc, const QRect& rect, bool pressed, const QString& caption) {
    dc.fillRect(rect, kFace);
    // Pressing puts the shadows at the top left, which makes the face look sunken; the caption
    // does not move.
    if (pressed) {
        DrawBevel(dc, rect, kShadow, kHighlight);
        DrawBevel(dc, rect.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
    } else {
        DrawBevel(dc, rect, kLight, kDarkShadow);
        DrawBevel(dc, rect.adjusted(1, 1, -1, -1), kHighlight, kShadow);
    }
    dc.setPen(Qt::black);
    dc.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

COwnerDrawButton* COwnerDrawButton::ForControl(const res::DialogControl& c,
                                               platform::CDialog* parent) {
    if (c.m_kind != res::ControlKind::PushButton || !res::Has(c.m_style, res::Style::OwnerDraw))
        return nullptr;
    auto* button = new COwnerDrawButton(parent->TemplateText(c.m_strCaption), parent);
    button->setAutoDefault(true);
    return button;
}

void COwnerDrawButton::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setFont(font());
    DrawButtonFace(dc, rect(), isDown(), text());
}

} // namespace vorn
