// Every bitmap decoded from the embedded resources: its number, size, bit
// count and header, and a few properties of the pictures that the window and
// the report rely on.

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <vector>

#include "res/bitmap_catalog.h"
#include "res/dib.h"
#include "res/resources.h"

namespace vorn::res {
namespace {

// One row type feeds everything here: ResBitmap runs over the whole table, ResHeading over a
// subset chosen by number, and the catalogue test compares the table's numbers with
// kBitmapCatalog. A picture that is added or removed must therefore change in both the table and
// the catalogue.
struct ExpectedBitmap {
    const char* m_szName;
    int m_nId;
    int m_nWidth;
    int m_nHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpectedBitmap. Without it a failing case would show the raw bytes of the struct, pointer
// included, instead of the picture's name.
void PrintTo(const ExpectedBitmap& value, std::ostream* os) {
    *os << value.m_szName;
}

// The sizes the program's layout and report are built on.
// clang-format off
const ExpectedBitmap kExpected[] = {
    {"MakerLogo",           151,  636, 140},
    {"WebAddress",          153,  587,  65},
    {"HeaderEnd",           158,    2,  16},
    {"HeaderFill",          159,    1,  16},
    {"HeaderStart",         160,    2,  17},
    {"HorzLeftArrow",       161,   26,  12},
    {"HorzRightArrow",      162,   26,  12},
    {"HorzTrack",           163,    1,  12},
    {"HorzThumb",           164,   26,  12},
    {"VertBottomCorner",    165,   11,  11},
    {"VertDownArrow",       166,   12,  26},
    {"VertTrack",           167,   12,   1},
    {"VertThumb",           168,   12,  26},
    {"VertTopCap",          169,   12,  11},
    {"VertUpArrow",         170,   12,  26},
    {"KnownValues",         173,  174,  26},
    {"VornCalculation",     174,  151,  31},
    {"SpeedUnits",          175,  154,  27},
    {"TorqueUnits",         176,  149,  26},
    {"PowerUnits",          178,  155,  25},
    {"AnnualOperatingCost", 190,  191,  23},
    {"ElectricalInput",     191,  126,  26},
    {"Logo",                194,  198,  80},
    {"LogoHover",           195,  198,  80},
    {"Banner",              197, 2266, 257},
    {"Badge",               199,  858, 600},
};
// clang-format on

class ResBitmap : public ::testing::TestWithParam<ExpectedBitmap> {};

TEST_P(ResBitmap, DecodesAsPacked24BitWithItsSize) {
    const ExpectedBitmap& e = GetParam();
    const QByteArray packed = Bitmap(e.m_nId);
    ASSERT_FALSE(packed.isEmpty());
    const std::optional<DibInfoHeader> header = ReadDibInfoHeader(packed);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->m_nSize, 40u);
    EXPECT_EQ(header->m_nWidth, e.m_nWidth);
    EXPECT_EQ(header->m_nHeight, e.m_nHeight); // positive: bottom row first
    EXPECT_EQ(header->m_nPlanes, 1);
    EXPECT_EQ(header->m_nBitCount, 24);
    EXPECT_EQ(header->m_nCompression, 0u);
    EXPECT_EQ(header->m_nClrUsed, 0u);

    // No colour table: the pixels follow the header, padded rows, nothing else.
    const qsizetype rowSize = (e.m_nWidth * 3 + 3) / 4 * 4;
    // Rows are padded to a multiple of four bytes. HeaderFill, 1 pixel wide, needs 3 bytes, and (3
    // + 3) / 4 * 4 gives 4; its 16 rows make 64, so the whole block is 104 bytes. MakerLogo's 636
    // * 3 = 1908 is already a multiple and stays as it is.
    EXPECT_EQ(packed.size(), 40 + rowSize * e.m_nHeight);
    // The format lets uncompressed bitmaps leave this field zero; here it must hold the real size.
    EXPECT_EQ(header->m_nSizeImage, static_cast<std::uint32_t>(rowSize * e.m_nHeight));
    EXPECT_FALSE(packed.startsWith("BM")) << "the file header must be left out";

    const QImage image = BitmapImage(e.m_nId);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(e.m_nWidth, e.m_nHeight));
    EXPECT_EQ(BitmapPixmap(e.m_nId).size(), QSize(e.m_nWidth, e.m_nHeight));
    EXPECT_EQ(BitmapSize(e.m_nId), QSize(e.m_nWidth, e.m_nHeight));
}

// Qt's own reader of bitmap files must see the same picture as our decoder:
// this catches swapped colour channels and rows stored upside down.
TEST_P(ResBitmap, MatchesAnIndependentReader) {
    const ExpectedBitmap& e = GetParam();
    const QByteArray packed = Bitmap(e.m_nId);
    // A bitmap file is a 14-byte file header followed by the packed data, so the header is rebuilt
    // here: "BM", the file size, four reserved bytes, and the pixel offset 14 + 40 = 54. That
    // offset holds only because there is no colour table.
    QByteArray file("BM");
    const auto size = static_cast<std::uint32_t>(14 + packed.size());
    for (std::uint32_t v : {size, 0u, 54u}) {
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first, as the format wants: 54 becomes 36 00 00 00 in hexadecimal.
            file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    }
    file.append(packed);
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "bmp");
    // Both sides are brought to the same format so that only the colours are compared. A failed
    // read gives a null image, which stays null through the conversion and is caught by the next
    // check.
    const QImage theirs = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(theirs.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(theirs, BitmapImage(e.m_nId).convertToFormat(QImage::Format_RGB32));
}

// A bitmap object may keep a pointer into the data without owning it.
TEST_P(ResBitmap, DataStaysPutBetweenCalls) {
    const int id = GetParam().m_nId;
    // Holding the first result keeps its block alive, so an equal address in the second call
    // cannot come from freed memory being reused.
    const QByteArray first = Bitmap(id);
    EXPECT_EQ(first.constData(), Bitmap(id).constData());
}

INSTANTIATE_TEST_SUITE_P(All, ResBitmap, ::testing::ValuesIn(kExpected));

TEST(ResBitmapCatalogue, HoldsExactlyTheProgramsBitmaps) {
    std::set<int> expected;
    for (const ExpectedBitmap& e : kExpected) {
        expected.insert(e.m_nId);
    }
    std::set<int> catalogue;
    for (const BitmapSpec& entry : kBitmapCatalog) {
        // The set alone would swallow a repeated number, so the result of the insertion is what
        // reveals a duplicate.
        EXPECT_TRUE(catalogue.insert(entry.m_nId).second) << "bitmap " << entry.m_nId << " twice";
    }
    EXPECT_EQ(catalogue, expected);
}

TEST(ResBitmapCatalogue, UnknownNumbersGiveNothing) {
    // Besides zero and a negative number, these include 177, a gap inside the range in use, and
    // 200, just past the last picture.
    for (int id : {0, -1, 128, 177, 200, 1060}) {
        EXPECT_TRUE(Bitmap(id).isEmpty()) << id;
        EXPECT_TRUE(BitmapImage(id).isNull()) << id;
    }
}

// The headings and logos stand on the window's grey, so their edges must be
// that grey; and they must carry blue text, not just a band.
bool IsBlueInk(QRgb c) {
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > 120;
}

// QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
// must lie within the image, and the test must be a plain function or a lambda without captures.
int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class ResHeading : public ::testing::TestWithParam<ExpectedBitmap> {};

TEST_P(ResHeading, IsBlueTextOnALightBandOverTheWindowGrey) {
    const QImage image = BitmapImage(GetParam().m_nId);
    ASSERT_FALSE(image.isNull());
    const QRgb grey = qRgb(218, 218, 218);
    EXPECT_EQ(image.pixel(0, 0), grey);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), grey);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), grey) << "band fades out";

    // A good part of the picture is the light grey band.
    const int light = CountPixels(image, image.rect(), [](QRgb c) {
        // The background grey of 218 stays below 230 and so does not count as band; the second
        // condition keeps out tinted pixels.
        return qGray(c) > 230 && std::abs(qRed(c) - qBlue(c)) < 10;
    });
    // More than a fifth of the area: for KnownValues, 174 * 26 = 4524 pixels, so at least 905 must
    // be light.
    EXPECT_GT(light, image.width() * image.height() / 5);

    EXPECT_GT(CountPixels(image, image.rect(), IsBlueInk), 60) << "no legible blue text";
}

std::vector<ExpectedBitmap> Headings() {
    const std::set<int> ids = {173, 174, 175, 176, 178, 190, 191};
    std::vector<ExpectedBitmap> headings;
    // The table's order is kept, and a number in ids without a row in kExpected adds no case.
    std::copy_if(std::begin(kExpected), std::end(kExpected), std::back_inserter(headings),
                 [&](const ExpectedBitmap& e) { return ids.count(e.m_nId) != 0; });
    return headings;
}

INSTANTIATE_TEST_SUITE_P(All, ResHeading, ::testing::ValuesIn(Headings()));

bool IsSlateInk(QRgb c) {
    // Dark slate grey: dark, with green and blue alike and above red.
    return qGreen(c) < 140 && qGreen(c) > qRed(c) + 12 && std::abs(qGreen(c) - qBlue(c)) < 16;
}

TEST(ResLogo, HoverDiffersOnlyInTheColourOfTheInvitation) {
    const QImage logo = BitmapImage(194);
    const QImage hover = BitmapImage(195);
    ASSERT_EQ(logo.size(), hover.size());

    // The height stands for "no difference found"; the outer loop also stops once a smaller value
    // is stored, as the break leaves only the inner one.
    int firstDifferentRow = logo.height();
    for (int y = 0; y < logo.height() && firstDifferentRow == logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            if (logo.pixel(x, y) != hover.pixel(x, y)) {
                firstDifferentRow = y;
                break;
            }
        }
    }
    // This must end the test, since the area examined below would otherwise have no rows.
    ASSERT_LT(firstDifferentRow, logo.height()) << "the two logos are identical";
    // With a height of 80, the first difference may come no earlier than row 41.
    EXPECT_GT(firstDifferentRow, logo.height() / 2) << "only the bottom line may differ";

    const QRect line(0, firstDifferentRow, logo.width(), logo.height() - firstDifferentRow);
    EXPECT_GT(CountPixels(logo, line, IsBlueInk), 100);
    EXPECT_GT(CountPixels(hover, line, IsSlateInk), 100);
    // Not one blue pixel may remain from the first differing row down, so the hover picture must
    // recolour the whole line.
    EXPECT_EQ(CountPixels(hover, line, IsBlueInk), 0);
}

TEST(ResLogo, StandsOnTheWindowGrey) {
    for (int id : {194, 195}) {
        const QImage image = BitmapImage(id);
        for (QPoint corner :
             {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
              QPoint(image.width() - 1, image.height() - 1)}) {
            EXPECT_EQ(image.pixel(corner), qRgb(218, 218, 218)) << id;
        }
    }
}

} // namespace
} // namespace vorn::res
