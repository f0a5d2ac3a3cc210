#pragma once
// The words the pictures carry, each with the font it is drawn in and the
// room its picture gives it. The pictures draw from this table and the tests
// measure every language's words against it, so a translation that would be
// squeezed or cut is found by a test, not by a reader.

#include <QFont>
#include <QString>

#include <span>

#include "res/bitmap_catalog.h"
#include "res/resource_ids.h"

namespace vorn::art {

// The context of every text in the pictures.
inline constexpr char kArtContext[] = "Artwork";

// How a picture lays a text out: along a line, or letter by letter round a
// circle, as the report's seal does.
enum class TextPath { Line, Circle };

struct ArtText {
    const char* m_szPlace;  // where it stands, for messages
    int m_nId;              // the picture that draws it (the logo's twin draws it too)
    const char* m_szSource; // English, UTF-8, in kArtContext
    qreal m_dPixelSize;
    int m_nWeight;
    qreal m_dLetterSpacing;
    TextPath m_path;
    qreal m_dRoom; // pixels along the line, or round the circle
};

// The width of picture `id` in the catalogue.
constexpr int CatalogueWidth(int id) {
    const res::BitmapSpec* entry = res::FindBitmapSpec(id);
    return entry == nullptr ? 0 : entry->m_nWidth;
}

// Where the window's headings put their words: from this column to the room's
// end, which leaves the band's mark and the faded end free.
inline constexpr int kHeadingTextLeft = 11;
inline constexpr int kHeadingMargins = 24;

// The report banner's seal: its centre stands this far from the right edge;
// the ring's words run on a circle inside its outer ring.
inline constexpr qreal kSealFromRight = 150;
inline constexpr qreal kSealRadius = 108;
inline constexpr qreal kSealTextRadius = kSealRadius - 27;

// The banner's line under the program's name: where it starts, and the gap it
// keeps to the seal (the same as between the emblem and the name).
inline constexpr qreal kBannerLineLeft = 284;
inline constexpr qreal kBannerGap = 40;

// The badge's card inset and the margin its bottom line keeps to the card's
// sides (the rule above the line keeps the same).
inline constexpr qreal kBadgeInset = 14;
inline constexpr qreal kBadgeLineMargin = 40;

// The maker logo's line: its start after the emblem, and the margin it keeps
// to the right edge (the emblem's own margin).
inline constexpr qreal kMakerLineFromEmblem = 9;
inline constexpr qreal kMakerMargin = 10;

// The seven headings of the window, by picture.
extern const ArtText kHeadingTexts[7];
// The line under the window's logo that invites a click (both logos).
extern const ArtText kInviteText;
// The report's banner: the words round the seal and the line under the name.
extern const ArtText kSealRingText;
extern const ArtText kBannerLineText;
// The report's badge: its bottom line.
extern const ArtText kBadgeLineText;
// The maker's logo in the report's footer: the line under the name.
extern const ArtText kMakerLineText;

// Every text of every picture.
std::span<const ArtText* const> AllArtTexts();

// The heading text of picture `id`, or nullptr.
const ArtText* FindHeadingText(int id);

// `text` in the language of the application's installed translators
// (English when none is installed).
QString Translated(const ArtText& text);

// The font the picture draws `text` in.
QFont TextFont(const ArtText& text);

// The room `words` take in `text`'s font, laid out as the picture lays them
// out: the advance of the line, or the sum of the letters' advances round
// the circle.
qreal TextExtent(const ArtText& text, const QString& words);

} // namespace vorn::art
