/*
 * Supplies the drawing tools that the pictures share: a font family loaded once per process, sized
 * fonts, blank images and the two emblems. A picture takes an image from one of the canvas
 * functions, opens a painter on it and passes that painter to the emblem functions. Each emblem
 * scales its measures from the shorter side of the box it is given and centres itself there, so
 * one routine serves icons and large artwork alike. Both put the painter's state back when they
 * finish. The font functions need a running GUI application, since they use Qt's font database.
 */
#include "art_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cstdio>

namespace vorn::art {
namespace {

// Registers the first of `files` that loads and returns its family.
QString LoadFamily(const QStringList& files) {
    QString family;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            continue;
        }
        // Every file that loads stays registered, not just the first, so the bold face is
        // available to the family; only the returned name comes from the first.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && family.isEmpty()) {
            family = families.first();
        }
    }
    return family;
}

} // namespace

const QString& SansFamily() {
    // The first call settles the family for the whole run, the fallback included, and later calls
    // print no second message.
    static const QString family = [] {
        const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation/");
        QString loaded =
            LoadFamily({dir + "LiberationSans-Regular.ttf", dir + "LiberationSans-Bold.ttf"});
        if (loaded.isEmpty()) {
            loaded = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
            std::fprintf(stderr, "vorn_draw_artwork: Liberation Sans missing, using %s\n",
                         qPrintable(loaded));
        }
        return loaded;
    }();
    return family;
}

QString ToQString(std::string_view text) {
    // A string_view need not end in a null character, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont MakeFont(const QString& family, qreal pixelSize, int weight, qreal letterSpacing) {
    QFont font(family);
    // Pixel sizes are whole numbers in Qt: 12.6 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

QFont FitFont(QFont font, const QString& text, qreal width) {
    // Steps down a pixel at a time and stops at 6, so a very long text can still be wider than
    // asked. Absolute letter spacing does not shrink with the font.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

QImage Canvas(int width, int height, const QColor& ground) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    image.fill(ground);
    return image;
}

QImage TransparentCanvas(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void PaintProductEmblem(QPainter& painter, const QRectF& box, Detail detail) {
    struct Shape {
        qreal m_dArcRadius, m_dArcWidth, m_dArcStart, m_dArcSpan; // of the diameter, degrees
        bool m_bHead;
        qreal m_dVHalfWidth, m_dVHalfHeight, m_dVStroke;
    };
    // Angles run anticlockwise from three o'clock, so a negative span turns clockwise: 115 - 275
    // ends at -160 degrees, at the lower left.
    static constexpr Shape kFull = {0.34, 0.085, 115, -275, true, 0.19, 0.17, 0.085};
    static constexpr Shape kSmall = {0.34, 0.11, 115, -250, true, 0.21, 0.19, 0.11};
    static constexpr Shape kTiny = {0.36, 0.13, 60, -210, false, 0.26, 0.24, 0.16};
    const Shape& shape = detail == Detail::Full ? kFull : detail == Detail::Small ? kSmall : kTiny;

    painter.save();
    Smooth(painter);
    const qreal d = std::min(box.width(), box.height());
    const QPointF c = box.center();
    const QRectF disc(c.x() - d / 2, c.y() - d / 2, d, d);

    // The light spot sits up and left of the centre. The disc's farthest edge is about 0.78 d from
    // it, inside the 0.85 d radius, so the shading runs on right to the rim.
    QRadialGradient ground(c + QPointF(-0.18 * d, -0.22 * d), 0.85 * d);
    ground.setColorAt(0, QColor(96, 138, 212));
    ground.setColorAt(1, palette::kNavy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(disc);
    if (detail == Detail::Full) {
        // Below a diameter of 50 pixels the ring's width is held at one pixel.
        painter.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, 0.02 * d)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc.adjusted(0.03 * d, 0.03 * d, -0.03 * d, -0.03 * d));
    }

    // The rotation arrow: a copper arc running clockwise, with its head.
    const qreal r = shape.m_dArcRadius * d;
    const qreal w = shape.m_dArcWidth * d;
    const QRectF arc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    painter.setPen(QPen(palette::kCopper, w, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: 115 becomes 1840 and -275 becomes -4400.
    painter.drawArc(arc, qRound(shape.m_dArcStart * 16), qRound(shape.m_dArcSpan * 16));
    painter.setPen(Qt::NoPen);
    if (shape.m_bHead) {
        const qreal endRad = qDegreesToRadians(shape.m_dArcStart + shape.m_dArcSpan);
        // The sine is negated because y grows downwards on the screen. At -160 degrees this gives
        // about (-0.94, 0.34), left of the centre and below it.
        const QPointF radial(std::cos(endRad), -std::sin(endRad));
        const QPointF along(std::sin(endRad), std::cos(endRad)); // clockwise direction
        const QPointF end = c + r * radial;
        // The head's base is 2.1 times the arc's width, so it stands out on both sides.
        const qreal half = 1.05 * w;
        QPainterPath head;
        head.moveTo(end + radial * half);
        head.lineTo(end + along * (1.7 * w));
        head.lineTo(end - radial * half);
        head.closeSubpath();
        painter.setBrush(palette::kCopper);
        painter.drawPath(head);
    }

    // The "V", drawn as a shape so that it does not depend on a font.
    const qreal a = shape.m_dVHalfWidth * d;
    const qreal h = shape.m_dVHalfHeight * d;
    const qreal s = shape.m_dVStroke * d;
    QPainterPath v;
    v.moveTo(c + QPointF(-a, -h));
    v.lineTo(c + QPointF(-a + s, -h));
    v.lineTo(c + QPointF(0, h - 1.25 * s));
    v.lineTo(c + QPointF(a - s, -h));
    v.lineTo(c + QPointF(a, -h));
    v.lineTo(c + QPointF(0.55 * s, h));
    v.lineTo(c + QPointF(-0.55 * s, h));
    v.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(v);
    painter.restore();
}

void PaintMakerEmblem(QPainter& painter, const QRectF& box) {
    painter.save();
    Smooth(painter);
    const qreal d = std::min(box.width(), box.height());
    const QPointF c = box.center();
    const QRectF tile(c.x() - d / 2, c.y() - d / 2, d, d);

    QLinearGradient ground(tile.topLeft(), tile.bottomRight());
    ground.setColorAt(0, QColor(52, 88, 160));
    ground.setColorAt(1, palette::kNavy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(tile, 0.2 * d, 0.2 * d);

    // Two uprights joined by one period of a wave: the "H" of the name and
    // an alternating current at once.
    const qreal s = 0.12 * d;
    const qreal top = c.y() - 0.3 * d;
    const qreal height = 0.6 * d;
    const qreal left = c.x() - 0.26 * d;
    // Taking off the stroke's width keeps the outer edges symmetrical, each 0.26 d from the
    // centre.
    const qreal right = c.x() + 0.26 * d - s;
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(left, top, s, height));
    painter.drawRect(QRectF(right, top, s, height));
    QPainterPath wave;
    const qreal x0 = left + s / 2;
    const qreal x1 = right + s / 2;
    const int steps = 48;
    // Counting up to and including 48 gives 49 points, so the last falls exactly on x1.
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        const QPointF p(x0 + t * (x1 - x0), c.y() - 0.1 * d * std::sin(2 * M_PI * t));
        if (i == 0) {
            wave.moveTo(p);
        } else {
            wave.lineTo(p);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kCopper, 0.085 * d, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(wave);
    painter.restore();
}

} // namespace vorn::art
