#include "art_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QtMath>

#include "art_kit.h"

namespace vorn::art {

using namespace vorn::res;

// A heading's room: the band's width less the mark and the faded end.
constexpr qreal HeadingRoom(int id) {
    return CatalogueWidth(id) - kHeadingMargins;
}

constexpr qreal kHeadingPixels = 13;

// clang-format off
const ArtText kHeadingTexts[7] = {
    //: A heading of the window, drawn as a picture 116 dialog units wide.
    {"heading Known Values", kBmpKnownValues, QT_TRANSLATE_NOOP("Artwork", "Known Values"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpKnownValues)},
    //: A heading of the window, drawn as a picture 101 dialog units wide.
    {"heading Vorn Calculation", kBmpVornCalculation,
     QT_TRANSLATE_NOOP("Artwork", "Vorn Calculation"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpVornCalculation)},
    //: A heading of the window, drawn as a picture 103 dialog units wide.
    {"heading Speed Units", kBmpSpeedUnits, QT_TRANSLATE_NOOP("Artwork", "Speed Units"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpSpeedUnits)},
    //: A heading of the window, drawn as a picture 99 dialog units wide.
    {"heading Torque Units", kBmpTorqueUnits, QT_TRANSLATE_NOOP("Artwork", "Torque Units"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpTorqueUnits)},
    //: A heading of the window, drawn as a picture 103 dialog units wide.
    {"heading Power Units", kBmpPowerUnits, QT_TRANSLATE_NOOP("Artwork", "Power Units"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpPowerUnits)},
    //: A heading of the window, drawn as a picture 127 dialog units wide.
    {"heading Annual Operating Cost", kBmpAnnualOperatingCost,
     QT_TRANSLATE_NOOP("Artwork", "Annual Operating Cost"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpAnnualOperatingCost)},
    //: A heading of the window, drawn as a picture 84 dialog units wide.
    {"heading Electrical Input", kBmpElectricalInput,
     QT_TRANSLATE_NOOP("Artwork", "Electrical Input"),
     kHeadingPixels, QFont::Bold, 0, TextPath::Line, HeadingRoom(kBmpElectricalInput)},
};

// The logo's line runs across the picture but for 4 pixels each side.
const ArtText kInviteText = {
    "window logo", kBmpLogo,
    //: Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.
    QT_TRANSLATE_NOOP("Artwork", "Click here to visit our web site \u00bb"),
    12, QFont::Bold, 0, TextPath::Line, CatalogueWidth(kBmpLogo) - 8};

// Once round the seal's circle.
const ArtText kSealRingText = {
    "report banner, seal", kBmpBanner,
    //: Round the report's seal, in capitals; the maker's name stays.
    QT_TRANSLATE_NOOP("Artwork", "HALVERN MOTOR TOOLS \u2022 ENGINEERING SERIES \u2022 "),
    20, QFont::Bold, 2.5, TextPath::Circle, 2 * M_PI * kSealTextRadius};

// From its start to the seal, keeping the gap.
const ArtText kBannerLineText = {
    "report banner, line", kBmpBanner,
    //: The report's banner, under the program's name.
    QT_TRANSLATE_NOOP("Artwork", "Speed, torque and power of electric motors \u2014 and the "
                                 "electrical input behind them"),
    40, QFont::Normal, 0, TextPath::Line,
    CatalogueWidth(kBmpBanner) - kSealFromRight - kSealRadius - kBannerGap - kBannerLineLeft};

// Centred on the card, within the rule above it.
const ArtText kBadgeLineText = {
    "report badge", kBmpBadge,
    //: The report's badge; the version number stays.
    QT_TRANSLATE_NOOP("Artwork", "Version 1.61 \u00b7 Motor sizing software"),
    44, QFont::Normal, 0, TextPath::Line,
    CatalogueWidth(kBmpBadge) - 2 * kBadgeInset - 2 * kBadgeLineMargin};

// From after the emblem (as wide as the picture is high) to the right margin.
const ArtText kMakerLineText = {
    "report maker logo", kBmpMakerLogo,
    //: Under the maker's name in the report's footer, in capitals.
    QT_TRANSLATE_NOOP("Artwork", "ENGINEERING SOFTWARE"),
    24, QFont::Bold, 6.5, TextPath::Line,
    CatalogueWidth(kBmpMakerLogo) - FindBitmapSpec(kBmpMakerLogo)->m_nHeight
        - kMakerLineFromEmblem - kMakerMargin};
// clang-format on

std::span<const ArtText* const> AllArtTexts() {
    static const ArtText* const all[] = {
        &kHeadingTexts[0], &kHeadingTexts[1], &kHeadingTexts[2], &kHeadingTexts[3],
        &kHeadingTexts[4], &kHeadingTexts[5], &kHeadingTexts[6], &kInviteText,
        &kSealRingText,    &kBannerLineText,  &kBadgeLineText,   &kMakerLineText,
    };
    return all;
}

const ArtText* FindHeadingText(int id) {
    for (const ArtText& heading : kHeadingTexts) {
        if (heading.m_nId == id) {
            return &heading;
        }
    }
    return nullptr;
}

QString Translated(const ArtText& text) {
    return QCoreApplication::translate(kArtContext, text.m_szSource);
}

QFont TextFont(const ArtText& text) {
    return MakeFont(SansFamily(), text.m_dPixelSize, text.m_nWeight, text.m_dLetterSpacing);
}

qreal TextExtent(const ArtText& text, const QString& words) {
    const QFontMetricsF metrics(TextFont(text));
    if (text.m_path == TextPath::Line) {
        return metrics.horizontalAdvance(words);
    }
    qreal sum = 0;
    for (const QChar ch : words) {
        sum += metrics.horizontalAdvance(ch);
    }
    return sum;
}

} // namespace vorn::art
