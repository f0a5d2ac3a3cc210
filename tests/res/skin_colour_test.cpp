// The list header and scroll bar pieces: the colours that the skin's look
// depends on, at the rows and columns where they are specified.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "res/resources.h"

namespace vorn::res {
namespace {

// Compares single pixels of the skin bitmaps with listed colours. Three tables, of strips, framed
// pieces and arrows, each drive a parameterised test that fetches its picture through BitmapImage
// and walks along a row, a column or the whole area. Plain tests then probe a few chosen points
// for shading and grip dots. Most comparisons are exact; only frame pixels get a tolerance,
// through IsFrame, and a few inner points are held to a brightness bound.
QRgb Grey(int level) {
    return qRgb(level, level, level);
}

// The header's shared vertical shading, row by row.
std::vector<QRgb> HeaderShading(int rows) {
    // A dark line on top, four white rows, then a fall to 214. Rows from 10 on stay at 206, so
    // HeaderShading(16) is these ten levels followed by six rows of 206.
    const int levels[] = {90, 255, 255, 255, 255, 247, 239, 231, 222, 214};
    std::vector<QRgb> colours;
    for (int row = 0; row < rows; ++row) {
        colours.push_back(Grey(row < 10 ? levels[row] : 206));
    }
    return colours;
}

std::vector<QRgb> Repeat(QRgb colour, int count) {
    return std::vector<QRgb>(static_cast<std::size_t>(count), colour);
}

// The first list is taken by value, so it can be extended and returned while the caller's own list
// stays unchanged.
std::vector<QRgb> Join(std::vector<QRgb> a, const std::vector<QRgb>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

enum class Along { Column, Row };

struct Strip {
    const char* m_szName;
    int m_nId;
    Along m_along;
    // The coordinate that stays fixed while the test walks the other one: Along::Column with index
    // 1 reads (1,0), (1,1), (1,2) and so on.
    int m_nIndex;                // the column or row
    std::vector<QRgb> m_colours; // top to bottom, or left to right
};

void PrintTo(const Strip& value, std::ostream* os) {
    *os << value.m_szName;
}

// Each list must be as long as the picture is high (or wide, for a row), since the test compares
// the lengths first. The fill's 15 shaded rows and one dark row stand for 16 pixels, the start
// piece's 12 dark and 5 black rows for 17.
std::vector<Strip> Strips() {
    return {
        {"HeaderEndLeftColumnShaded", 158, Along::Column, 0, HeaderShading(16)},
        {"HeaderEndRightColumnDarkWithBlackFoot", 158, Along::Column, 1,
         Join(Repeat(Grey(90), 12), Repeat(Grey(0), 4))},
        {"HeaderFillShadedWithDarkBottomRow", 159, Along::Column, 0,
         Join(HeaderShading(15), {Grey(90)})},
        {"HeaderStartLeftColumnDarkWithBlackRows12To16", 160, Along::Column, 0,
         Join(Repeat(Grey(91), 12), Repeat(Grey(0), 5))},
        {"HeaderStartRightColumnShaded", 160, Along::Column, 1, HeaderShading(17)},
        {"HorizontalTrackColumn",
         163,
         Along::Column,
         0,
         {Grey(91), Grey(171), Grey(178), Grey(191), Grey(203), Grey(216), Grey(229), Grey(240),
          Grey(240), Grey(240), Grey(240), Grey(91)}},
        {"VerticalTrackRow",
         167,
         Along::Row,
         0,
         {qRgb(90, 89, 90), qRgb(247, 243, 247), qRgb(247, 243, 247), qRgb(247, 243, 247),
          qRgb(247, 243, 247), qRgb(231, 231, 231), qRgb(222, 219, 222), qRgb(206, 203, 206),
          qRgb(189, 190, 189), qRgb(181, 178, 181), qRgb(173, 170, 173), qRgb(90, 89, 90)}},
    };
}

// Colours are compared as text so that a failure shows the channels, such as (206,207,206), in
// decimal. Alpha is left out of the comparison. The longest result is 13 characters and the
// closing NUL, which fits the buffer.
std::string Hex(QRgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", qRed(c), qGreen(c), qBlue(c));
    return text;
}

class ResSkinStrip : public ::testing::TestWithParam<Strip> {};

TEST_P(ResSkinStrip, HasTheListedColours) {
    const Strip& strip = GetParam();
    const QImage image = BitmapImage(strip.m_nId);
    ASSERT_FALSE(image.isNull());
    const int length = strip.m_along == Along::Column ? image.height() : image.width();
    // Equal lengths are needed before the loop: a longer picture would index past the end of the
    // list, a shorter one would leave its tail unchecked.
    ASSERT_EQ(length, static_cast<int>(strip.m_colours.size()));
    for (int i = 0; i < length; ++i) {
        const QPoint at =
            strip.m_along == Along::Column ? QPoint(strip.m_nIndex, i) : QPoint(i, strip.m_nIndex);
        EXPECT_EQ(Hex(image.pixel(at)), Hex(strip.m_colours[static_cast<std::size_t>(i)]))
            << "at " << at.x() << "," << at.y();
    }
}

// Strips() runs while gtest registers the tests, before any global environment is set up. It must
// therefore hold plain colour values only and leave BitmapImage to the test body.
INSTANTIATE_TEST_SUITE_P(All, ResSkinStrip, ::testing::ValuesIn(Strips()));

// The framed scroll bar pieces: a dark grey frame (open at the bottom for the
// top cap), shading inside, glyphs in slate blue.
constexpr QRgb kFrame = qRgb(91, 91, 91);
constexpr QRgb kGlyph = qRgb(115, 125, 140);

// Each channel may lie from 83 to 99, which takes in the skin's slightly different dark greys,
// such as (90,89,90) and (91,91,91). Black and the glyph colour, with its red of 115, fall
// outside.
bool IsFrame(QRgb c) {
    return std::abs(qRed(c) - 91) <= 8 && std::abs(qGreen(c) - 91) <= 8 &&
           std::abs(qBlue(c) - 91) <= 8;
}

struct FramedPiece {
    const char* m_szName;
    int m_nId;
    // When set, the bottom row has frame pixels at its two corners only.
    bool m_bOpenBottom;
};

void PrintTo(const FramedPiece& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResSkinFrame : public ::testing::TestWithParam<FramedPiece> {};

TEST_P(ResSkinFrame, HasADarkGreyFrame) {
    const FramedPiece& piece = GetParam();
    const QImage image = BitmapImage(piece.m_nId);
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x) {
        EXPECT_TRUE(IsFrame(image.pixel(x, 0))) << "top, x " << x;
        // Works in both directions. A closed piece needs frame grey at every x; an open one needs
        // it at x 0 and w - 1, where the side columns reach the bottom, and must not have it in
        // between.
        EXPECT_EQ(IsFrame(image.pixel(x, h - 1)), !piece.m_bOpenBottom || x == 0 || x == w - 1)
            << "bottom, x " << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_TRUE(IsFrame(image.pixel(0, y))) << "left, y " << y;
        EXPECT_TRUE(IsFrame(image.pixel(w - 1, y))) << "right, y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(All, ResSkinFrame,
                         ::testing::Values(FramedPiece{"LeftArrow", 161, false},
                                           FramedPiece{"RightArrow", 162, false},
                                           FramedPiece{"HorizontalThumb", 164, false},
                                           FramedPiece{"DownArrow", 166, false},
                                           FramedPiece{"VerticalThumb", 168, false},
                                           FramedPiece{"TopCap", 169, true},
                                           FramedPiece{"UpArrow", 170, false}));

TEST(ResSkinPieces, VerticalButtonsShadeFromGreyAtTheLeftToWhiteAtTheRight) {
    for (int id : {166, 170}) {
        const QImage image = BitmapImage(id);
        // Rows clear of the triangle in the middle.
        for (int y : {2, 5, 20, 23}) {
            // Only the two ends of the shading are pinned, and exactly; the columns between them
            // are free.
            EXPECT_EQ(Hex(image.pixel(1, y)), Hex(qRgb(206, 207, 206))) << id << " row " << y;
            EXPECT_EQ(Hex(image.pixel(10, y)), Hex(qRgb(255, 255, 255))) << id << " row " << y;
        }
    }
}

TEST(ResSkinPieces, HorizontalButtonsShadeFromWhiteAtTheTop) {
    for (int id : {161, 162, 164}) {
        const QImage image = BitmapImage(id);
        EXPECT_EQ(Hex(image.pixel(2, 1)), Hex(qRgb(255, 255, 255))) << id;
        // An upper bound only, to show that the button has darkened below its white first row: a
        // grey of 214 passes, 215 does not.
        EXPECT_LT(qGray(image.pixel(2, 10)), 215) << id;
    }
}

TEST(ResSkinPieces, BottomCornerHasADarkRightColumnAndBottomRow) {
    const QImage image = BitmapImage(165);
    // Both loops' lines meet at (10,10), so the corner pixel is tested twice.
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(IsFrame(image.pixel(10, i))) << "right column, row " << i;
        EXPECT_TRUE(IsFrame(image.pixel(i, 10))) << "bottom row, column " << i;
    }
    EXPECT_GT(qGray(image.pixel(5, 5)), 200) << "shaded inside";
}

// Grip dots in the frame grey at the listed places.
TEST(ResSkinPieces, ThumbsCarryTheirGripDots) {
    const QImage horizontal = BitmapImage(164);
    // Seven dots in each of two rows, at x 7, 9 and on to 19. The pixels between the dots are not
    // looked at.
    for (int y : {4, 7}) {
        for (int x = 7; x <= 19; x += 2) {
            EXPECT_EQ(Hex(horizontal.pixel(x, y)), Hex(kFrame)) << x << "," << y;
        }
    }
    const QImage vertical = BitmapImage(168);
    // The same pattern turned on its side, with six dots in each column, at y 7 to 17.
    for (int x : {4, 7}) {
        for (int y = 7; y <= 17; y += 2) {
            EXPECT_EQ(Hex(vertical.pixel(x, y)), Hex(kFrame)) << x << "," << y;
        }
    }
}

// Arrow triangles: slate blue, and pointing the right way. Counting the glyph
// pixels in each column (or row) from the point towards the base, the counts
// must grow.
enum class Points { Left, Right, Up, Down };

struct Arrow {
    const char* m_szName;
    int m_nId;
    Points m_points;
};

void PrintTo(const Arrow& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResSkinArrow : public ::testing::TestWithParam<Arrow> {};

// Counts glyph pixels on each line across the arrow's axis, puts the counts in order from the tip
// to the base, and requires every count to exceed the one before.
TEST_P(ResSkinArrow, IsASlateTrianglePointingItsWay) {
    const Arrow& arrow = GetParam();
    const QImage image = BitmapImage(arrow.m_nId);
    ASSERT_FALSE(image.isNull());
    const bool horizontal = arrow.m_points == Points::Left || arrow.m_points == Points::Right;
    const int lines = horizontal ? image.width() : image.height();
    std::vector<int> counts;
    for (int i = 0; i < lines; ++i) {
        const int across = horizontal ? image.height() : image.width();
        int count = 0;
        for (int j = 0; j < across; ++j) {
            // Compares the whole QRgb value, alpha included, so a glyph pixel must be opaque and
            // exactly kGlyph.
            count += image.pixel(horizontal ? QPoint(i, j) : QPoint(j, i)) == kGlyph ? 1 : 0;
        }
        // Lines without glyph pixels, such as the frame and the margins, are dropped; the line
        // number in a failure below therefore counts from the tip and not from the picture's edge.
        if (count > 0) {
            counts.push_back(count);
        }
    }
    // Also keeps the growth check from passing on an empty or nearly empty list.
    ASSERT_GE(counts.size(), 3u) << "no triangle";
    // The scan runs left to right or top to bottom, so these two meet the base first. Counts of 5,
    // 3, 1 become 1, 3, 5.
    if (arrow.m_points == Points::Right || arrow.m_points == Points::Down) {
        std::reverse(counts.begin(), counts.end());
    }
    for (std::size_t i = 1; i < counts.size(); ++i) {
        EXPECT_GT(counts[i], counts[i - 1]) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(All, ResSkinArrow,
                         ::testing::Values(Arrow{"Left", 161, Points::Left},
                                           Arrow{"Right", 162, Points::Right},
                                           Arrow{"Down", 166, Points::Down},
                                           Arrow{"Up", 170, Points::Up}));

} // namespace
} // namespace vorn::res
