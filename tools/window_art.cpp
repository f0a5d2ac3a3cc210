// The headings and the logo of the calculator window. They sit on the
// window's grey ground, so their own ground is that grey.

#include "artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include "art_kit.h"
#include "art_texts.h"
#include "res/bitmap_catalog.h"
#include "res/maker.h"
#include "res/resource_ids.h"

namespace vorn::art {
namespace {

using namespace vorn::res;

constexpr int kBandHeight = 18;

// Blue text on a light grey band with a blue mark at its left end; the band
// fades into the window's grey towards the right.
QImage Heading(int width, int height, const ArtText& words) {
    const QString text = Translated(words);
    QImage image = Canvas(width, height, palette::kSkinGrey);
    QPainter painter(&image);
    const int top = (height - kBandHeight) / 2;
    const QRect band(0, top, width, kBandHeight);

    QLinearGradient face(0, band.top(), 0, band.bottom());
    face.setColorAt(0, QColor(248, 248, 248));
    face.setColorAt(1, QColor(232, 232, 234));
    painter.fillRect(band, face);
    painter.fillRect(QRect(0, band.top(), width, 1), QColor(255, 255, 255));
    painter.fillRect(QRect(0, band.bottom(), width, 1), QColor(184, 186, 192));

    QLinearGradient mark(0, band.top(), 0, band.bottom());
    mark.setColorAt(0, QColor(96, 132, 200));
    mark.setColorAt(1, palette::kNavy);
    painter.fillRect(QRect(0, band.top(), 4, kBandHeight), mark);

    // The tests hold every language's words within the room; shrinking is
    // only the last guard against a translation that escaped them.
    painter.setFont(FitFont(TextFont(words), text, words.m_dRoom));
    painter.setPen(palette::kHeadingBlue);
    Smooth(painter);
    painter.drawText(QRect(kHeadingTextLeft, band.top(), width - kHeadingTextLeft, kBandHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, text);

    // Fade the band's far end into the ground.
    const int fade = std::min(40, width / 4);
    QLinearGradient out(width - fade, 0, width, 0);
    QColor clear = palette::kSkinGrey;
    clear.setAlpha(0);
    out.setColorAt(0, clear);
    out.setColorAt(1, palette::kSkinGrey);
    painter.fillRect(QRect(width - fade, band.top(), fade, kBandHeight), out);
    return image;
}

// The program's emblem, name and the maker's web address, with a line that
// invites a click; only that line's colour tells the two logos apart.
QImage Logo(int width, int height, const QColor& inviteColour) {
    QImage image = Canvas(width, height, palette::kSkinGrey);
    QPainter painter(&image);
    Smooth(painter);
    PaintProductEmblem(painter, QRectF(4, 4, 50, 50));

    const QString& sans = SansFamily();
    painter.setPen(palette::kNavy);
    painter.setFont(MakeFont(sans, 30, QFont::Bold));
    painter.drawText(QPointF(62, 31), QStringLiteral("Vorn"));
    painter.setPen(palette::kBlue);
    painter.setFont(MakeFont(sans, 10, QFont::Bold, 1.6));
    painter.drawText(QPointF(63, 45), QStringLiteral("CALCULATOR"));

    painter.setPen(palette::kInk);
    painter.setFont(MakeFont(sans, 11));
    painter.drawText(QPointF(63, 58), ToQString(maker::kWebHost));

    painter.fillRect(QRect(4, 63, width - 8, 1), QColor(190, 192, 198));
    painter.setPen(inviteColour);
    const QString invite = Translated(kInviteText);
    painter.setFont(FitFont(TextFont(kInviteText), invite, kInviteText.m_dRoom));
    painter.drawText(QRect(4, 64, width - 8, height - 64), Qt::AlignCenter, invite);
    return image;
}

} // namespace

QImage DrawWindowArt(int id) {
    const BitmapSpec* entry = FindBitmapSpec(id);
    if (entry == nullptr) {
        return {};
    }
    if (const ArtText* heading = FindHeadingText(id)) {
        return Heading(entry->m_nWidth, entry->m_nHeight, *heading);
    }
    if (id == kBmpLogo) {
        return Logo(entry->m_nWidth, entry->m_nHeight, palette::kLinkBlue);
    }
    if (id == kBmpLogoHover) {
        return Logo(entry->m_nWidth, entry->m_nHeight, palette::kDarkSlate);
    }
    return {};
}

} // namespace vorn::art
