#include "controls/skin_header_ctrl.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "controls/mem_dc.h"
#include "controls/skin_colours.h"
#include "platform/font_height.h"
#include "res/resource_ids.h"
#include "res/resources.h"

namespace vorn {

namespace {

// The colour of a one-pixel-wide picture shrunk into a single pixel the way
// a bitmap is shrunk on the skin's drawing surface: its rows are combined
// with AND, so the dark top line wins over the light shading below it.
QColor ShrunkToOneRow(const QImage& piece) {
    int r = 0xFF, g = 0xFF, b = 0xFF;
    for (int y = 0; y < piece.height(); ++y) {
        const QRgb p = piece.pixel(0, y);
        r &= qRed(p);
        g &= qGreen(p);
        b &= qBlue(p);
    }
    return QColor(r, g, b);
}

} // namespace

CSkinHeaderCtrl::CSkinHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setFixedHeight(17);
}

QFont CSkinHeaderCtrl::TitleFont() {
    // Height 12 is the height of the character cell, not of the em.
    return platform::FontOfCellHeight(QFont(QStringLiteral("Tahoma")), 12);
}

QRect CSkinHeaderCtrl::TitleRect(const QRect& column) {
    return column.adjusted(2, 2, -2, -2);
}

void CSkinHeaderCtrl::paintEvent(QPaintEvent*) {
    QPainter paint(viewport());
    const QRect client = viewport()->rect();
    tCMemDC buffer(paint, client);
    QPainter& dc = buffer.DC();

    // Ground and the shading strip behind the columns. Every paint loads its
    // pieces anew. The strip starts two pixels into the first column and
    // moves with the columns: a scroll moves what is painted and repaints
    // only the part it uncovers, which must match what moved beside it.
    dc.fillRect(client, kSkinGrey);
    const QImage fill = res::BitmapImage(res::kBmpHeaderFill);
    const QImage start = res::BitmapImage(res::kBmpHeaderStart);
    const QImage end = res::BitmapImage(res::kBmpHeaderEnd);
    if (!fill.isNull())
        dc.drawImage(QRect(client.left() + 2 - offset(), 0, client.width() + offset(), 16), fill,
                     QRect(0, 0, 1, 12));

    dc.setFont(TitleFont());

    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i))
            continue;
        const int left = sectionViewportPosition(i);
        const QRect r(left, 0, sectionSize(i), client.height());
        if (visualIndex(i) == 0) {
            if (!start.isNull())
                dc.drawImage(r.topLeft(), start, QRect(0, 0, 2, 16));
        } else if (!fill.isNull()) {
            // The previous column's end piece stays at left - 2 and left - 1.
            dc.drawImage(QPoint(r.left() + 1, r.top()), fill);
        }
        if (!fill.isNull()) {
            dc.setPen(ShrunkToOneRow(fill));
            dc.drawLine(r.left() + 2, 0, r.right() - 2, 0);
        }
        if (!end.isNull())
            dc.drawImage(QPoint(r.right() + 1 - 2, 0), end);

        dc.setPen(Qt::black);
        const QRect text = TitleRect(r);
        const QString title =
            model() ? model()->headerData(i, orientation()).toString() : QString();
        dc.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                    dc.fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
    }
}

} // namespace vorn
