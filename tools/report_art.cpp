// The pictures of the printed report: a banner across the top, a product
// badge at the top right, and the maker's logo and web address in the footer.
// They are printed on white paper at 250 to 600 pixels per inch.

#include "artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "art_kit.h"
#include "art_texts.h"
#include "res/bitmap_catalog.h"
#include "res/maker.h"
#include "res/resource_ids.h"

namespace vorn::art {
namespace {

using namespace vorn::res;

// Writes `text` clockwise along a circle of `radius` round `centre`, the
// letters' baselines on the circle, starting at `startDeg` (0 at the top).
void TextOnCircle(QPainter& painter, const QPointF& centre, qreal radius, qreal startDeg,
                  const QString& text) {
    // The metrics come from the painter's current font, so the caller must set the font first.
    const QFontMetricsF metrics(painter.font());
    qreal angle = qDegreesToRadians(startDeg);
    for (const QChar ch : text) {
        const qreal advance = metrics.horizontalAdvance(ch);
        // An arc's length divided by its radius is its angle in radians: an advance of 20 on a
        // radius of 100 takes 0.2. Turning to the middle of the letter, not its start, makes it
        // sit evenly on the circle.
        const qreal middle = angle + advance / 2 / radius;
        painter.save();
        painter.translate(centre);
        painter.rotate(qRadiansToDegrees(middle));
        // In the turned coordinates the circle's top is at -radius, and half the advance to the
        // left centres the letter there. The save and restore around it keep the turns from adding
        // up.
        painter.drawText(QPointF(-advance / 2, -radius), QString(ch));
        painter.restore();
        angle += advance / radius;
    }
}

// A seal for the maker's line of motor tools: two rings with the line's name
// between them and the maker's emblem inside.
void PaintProductLineSeal(QPainter& painter, const QPointF& centre, qreal radius) {
    painter.save();
    Smooth(painter);
    painter.setBrush(QColor(255, 255, 255, 18));
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    painter.drawEllipse(centre, radius - 38, radius - 38);

    painter.setPen(Qt::white);
    painter.setFont(TextFont(kSealRingText));
    // The text's radius is a constant and does not follow `radius`; it has to stay between the two
    // rings, radius - 38 and radius.
    TextOnCircle(painter, centre, kSealTextRadius, 0, Translated(kSealRingText));
    // The emblem's square has 1.2 times the inner ring's radius as its side, so its corners stay
    // inside the ring: for a ring of 100 the side is 120 and the corners lie about 85 from the
    // centre.
    const qreal inner = (radius - 38) * 1.2;
    PaintMakerEmblem(painter, QRectF(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner));
    painter.restore();
}

// Paints from back to front: ground, sheen, stripe, then emblem, texts and seal. The seal is
// placed from the right edge, but the emblem's size and the texts' baselines are fixed pixels, so
// another size in the catalog means adjusting them here.
QImage Banner(int width, int height) {
    QImage image = Canvas(width, height, palette::kNavy);
    QPainter painter(&image);
    Smooth(painter);
    // The bottom rows stay white: on the page the date line's white ground
    // overlaps them, and must not cut into the stripe.
    const int margin = 14;
    const int stripe = 12;
    // The height is split into body, stripe and margin from the top down: a height of 300 gives
    // 274, 12 and 14.
    const int body = height - stripe - margin;
    painter.fillRect(QRect(0, height - margin, width, margin), Qt::white);

    QLinearGradient ground(0, 0, width, 0);
    ground.setColorAt(0, palette::kNavy);
    ground.setColorAt(0.6, QColor(46, 84, 158));
    ground.setColorAt(1, QColor(28, 56, 118));
    painter.fillRect(QRect(0, 0, width, body), ground);

    // A soft diagonal sheen over the left half.
    QPainterPath sheen;
    sheen.moveTo(0, 0);
    sheen.lineTo(width * 0.55, 0);
    sheen.lineTo(width * 0.45, body);
    sheen.lineTo(0, body);
    sheen.closeSubpath();
    painter.fillPath(sheen, QColor(255, 255, 255, 14));

    painter.fillRect(QRect(0, body, width, stripe), palette::kCopper);
    // A lighter line on the stripe's upper edge; it has to follow the copper, which would cover
    // it.
    painter.fillRect(QRect(0, body, width, 2), QColor(240, 190, 130));

    PaintProductEmblem(painter, QRectF(44, (body - 196) / 2.0, 196, 196));

    const QString& sans = SansFamily();
    painter.setPen(Qt::white);
    painter.setFont(MakeFont(sans, 112, QFont::Bold));
    painter.drawText(QPointF(280, 134), QStringLiteral("Vorn Calculator"));
    painter.setPen(QColor(198, 214, 242));
    painter.setFont(TextFont(kBannerLineText));
    painter.drawText(QPointF(kBannerLineLeft, 198), Translated(kBannerLineText));

    PaintProductLineSeal(painter, QPointF(width - kSealFromRight, body / 2.0), kSealRadius);
    return image;
}

// The card's width and height follow the image, while most of what lies on it stands at fixed
// heights, so the rows from the band down to the bottom text must be moved together.
QImage Badge(int width, int height) {
    QImage image = Canvas(width, height, Qt::white);
    QPainter painter(&image);
    Smooth(painter);
    // The border drawn at the end is 8 wide and reaches 4 outside this rectangle, so the inset
    // must be at least 4 to keep it whole.
    const QRectF card(kBadgeInset, kBadgeInset, width - 2 * kBadgeInset, height - 2 * kBadgeInset);
    QPainterPath outline;
    outline.addRoundedRect(card, 44, 44);

    QLinearGradient face(0, card.top(), 0, card.bottom());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(230, 236, 248));
    painter.fillPath(outline, face);

    // The maker's band across the top.
    painter.save();
    // Without the clip the band's square corners would stick out past the card's rounded ones. The
    // restore below lifts it again for the rest of the drawing.
    painter.setClipPath(outline);
    QLinearGradient band(card.left(), 0, card.right(), 0);
    band.setColorAt(0, palette::kNavy);
    band.setColorAt(1, QColor(46, 84, 158));
    painter.fillRect(QRectF(card.left(), card.top(), card.width(), 150), band);
    painter.fillRect(QRectF(card.left(), card.top() + 150, card.width(), 10), palette::kCopper);
    painter.restore();

    const QString& sans = SansFamily();
    // With 24 above and 102 of its own height, the tile leaves 24 below it in the band of 150.
    const QRectF makerTile(card.left() + 40, card.top() + 24, 102, 102);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(makerTile.adjusted(-3, -3, 3, 3), 23, 23);
    PaintMakerEmblem(painter, makerTile);
    painter.setPen(Qt::white);
    painter.setFont(MakeFont(sans, 72, QFont::Bold, 10));
    painter.drawText(QPointF(card.left() + 172, card.top() + 102),
                     ToQString(maker::kName).toUpper());

    // The product's emblem and name, centred as one block.
    const QFont nameFont = MakeFont(sans, 168, QFont::Bold);
    const QFont lineFont = MakeFont(sans, 46, QFont::Bold, 9);
    const QString name = QStringLiteral("Vorn");
    const QString line = QStringLiteral("CALCULATOR");
    // The wider of the two lines decides the width of the block, so neither line upsets the
    // centring.
    const qreal textWidth = std::max(QFontMetricsF(nameFont).horizontalAdvance(name),
                                     QFontMetricsF(lineFont).horizontalAdvance(line));
    const qreal emblem = 200;
    const qreal gap = 32;
    // Half of the space left over goes on each side: a card of 1000 with a text of 400 leaves 368,
    // so the block starts 184 in.
    const qreal left = card.left() + (card.width() - emblem - gap - textWidth) / 2;
    PaintProductEmblem(painter, QRectF(left, 214, emblem, emblem));
    painter.setPen(palette::kNavy);
    painter.setFont(nameFont);
    painter.drawText(QPointF(left + emblem + gap - 6, 364), name);
    painter.setPen(palette::kBlue);
    painter.setFont(lineFont);
    painter.drawText(QPointF(left + emblem + gap, 420), line);

    painter.fillRect(QRectF(card.left() + kBadgeLineMargin, 462,
                            card.width() - 2 * kBadgeLineMargin, 3),
                     QColor(190, 200, 220));
    painter.setPen(palette::kInk);
    painter.setFont(TextFont(kBadgeLineText));
    painter.drawText(QRectF(card.left(), 470, card.width(), card.bottom() - 470), Qt::AlignCenter,
                     Translated(kBadgeLineText));

    // drawPath also fills with the current brush, which would cover everything on the card. The
    // border comes last so that it lies over the edges of the band and the face.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kNavy, 8));
    painter.drawPath(outline);
    return image;
}

// The emblem is a square as high as the image less 10 on each side. The texts start from `height`
// because that is also where the emblem's share of the width ends.
QImage MakerLogo(int width, int height) {
    QImage image = Canvas(width, height, Qt::white);
    QPainter painter(&image);
    Smooth(painter);
    PaintMakerEmblem(painter, QRectF(10, 10, height - 20, height - 20));
    const QString& sans = SansFamily();
    painter.setPen(palette::kNavy);
    painter.setFont(MakeFont(sans, 84, QFont::Bold, 7));
    painter.drawText(QPointF(height + 6, 88), ToQString(maker::kName).toUpper());
    painter.setPen(palette::kBlue);
    painter.setFont(TextFont(kMakerLineText));
    painter.drawText(QPointF(height + kMakerLineFromEmblem, 124), Translated(kMakerLineText));
    return image;
}

// A small globe before the address, so that it reads as a web address.
void PaintGlobe(QPainter& painter, const QRectF& box) {
    painter.save();
    Smooth(painter);
    const QPointF c = box.center();
    // The 2 taken off leaves room for the outer half of the 3.5 wide pen: a box of 44 gives a
    // radius of 20.
    const qreal r = std::min(box.width(), box.height()) / 2 - 2;
    painter.setPen(QPen(palette::kBlue, 3.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);
    painter.drawEllipse(c, r * 0.42, r);
    painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    const qreal dy = r * 0.5;
    // Half the chord at that height, by Pythagoras, so the two parallels end exactly on the
    // outline: for a radius of 10, dy is 5 and dx about 8.66.
    const qreal dx = std::sqrt(r * r - dy * dy);
    painter.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
    painter.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
    painter.restore();
}

QImage WebAddress(int width, int height) {
    QImage image = Canvas(width, height, Qt::white);
    QPainter painter(&image);
    Smooth(painter);
    PaintGlobe(painter, QRectF(4, 4, height - 8, height - 8));
    const QString text = ToQString(maker::kWebHost);
    // Starts 12 past the globe's box, which ends at height - 4, and stops 4 short of the right
    // edge. The font is fitted to this width, so the image must be clearly wider than it is high.
    const QRectF area(height + 8, 0, width - height - 12, height);
    painter.setFont(FitFont(MakeFont(SansFamily(), 46, QFont::Bold), text, area.width()));
    painter.setPen(palette::kNavy);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

// The size comes from the bitmap catalog, not from the caller. An id gives a null image when the
// catalog lacks it or when no case below names it, so a new picture needs both.
QImage DrawReportArt(int id) {
    const BitmapSpec* entry = FindBitmapSpec(id);
    if (entry == nullptr) {
        return {};
    }
    switch (id) {
    case kBmpBanner:
        return Banner(entry->m_nWidth, entry->m_nHeight);
    case kBmpBadge:
        return Badge(entry->m_nWidth, entry->m_nHeight);
    case kBmpMakerLogo:
        return MakerLogo(entry->m_nWidth, entry->m_nHeight);
    case kBmpWebAddress:
        return WebAddress(entry->m_nWidth, entry->m_nHeight);
    default:
        return {};
    }
}

} // namespace vorn::art
