// The cursors (picture and hot spot) and the program's icon.

#include <QCursor>
#include <QIcon>

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "res/bitmap_catalog.h"
#include "res/cursor_art.h"
#include "res/resources.h"

namespace vorn::res {
namespace {

struct ExpectedCursor {
    const char* m_szName;
    int m_nId;
    QPoint m_hotSpot;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const ExpectedCursor& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResCursor : public ::testing::TestWithParam<ExpectedCursor> {};

TEST_P(ResCursor, IsA32PixelTwoColourPictureWithItsHotSpot) {
    const ExpectedCursor& e = GetParam();
    const CursorShape shape = CursorImage(e.m_nId);
    ASSERT_FALSE(shape.m_image.isNull());
    EXPECT_EQ(shape.m_image.size(), QSize(32, 32));
    EXPECT_EQ(shape.m_hotSpot, e.m_hotSpot);

    int opaque = 0;
    // Starts one past the last row, so a picture without an opaque pixel also fails the comparison
    // with the hot spot's row at the end.
    int topRow = 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = shape.m_image.pixel(x, y);
            // Transparent pixels are left out before the colour check, since their colour values
            // do not matter.
            if (qAlpha(c) == 0) {
                continue;
            }
            ++opaque;
            topRow = std::min(topRow, y);
            EXPECT_EQ(qAlpha(c), 255) << x << "," << y;
            EXPECT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
        }
    }
    // A floor, not an exact count: of 1024 pixels more than 60 must be drawn, which catches a
    // picture that is nearly empty.
    EXPECT_GT(opaque, 60);
    // The hot spot is the point of the picture: black, on its top row.
    EXPECT_EQ(shape.m_image.pixel(e.m_hotSpot), qRgb(0, 0, 0));
    EXPECT_EQ(topRow, e.m_hotSpot.y());
}

TEST_P(ResCursor, QtCursorCarriesTheHotSpot) {
    const ExpectedCursor& e = GetParam();
    // A cursor built from a picture reports Qt::BitmapCursor, so falling back to the platform
    // arrow would fail here even for the arrow.
    const QCursor cursor = Cursor(e.m_nId);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), e.m_hotSpot);
}

// The art is text; a stray character would silently become transparent.
TEST_P(ResCursor, ArtUsesOnlyItsThreeMarksWithinTheSize) {
    const CursorArt* art = FindCursorArt(GetParam().m_nId);
    ASSERT_NE(art, nullptr);
    for (std::string_view row : art->m_rows) {
        // Only the upper limit is checked: a row may be shorter than 32 marks, and an empty row
        // passes both checks.
        EXPECT_LE(row.size(), 32u) << row;
        EXPECT_EQ(row.find_first_not_of("Xo."), std::string_view::npos) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(All, ResCursor,
                         ::testing::Values(ExpectedCursor{"Arrow", 138, QPoint(0, 0)},
                                           ExpectedCursor{"Hand", 145, QPoint(12, 0)}));

// The two lookups fail differently: CursorImage returns a shape with a null image, while Cursor
// still returns a usable cursor.
TEST(ResCursorLookup, UnknownNumberGivesThePlatformArrow) {
    EXPECT_TRUE(CursorImage(106).m_image.isNull());
    EXPECT_EQ(Cursor(106).shape(), Qt::ArrowCursor);
}

class ResIcon : public ::testing::TestWithParam<int> {};

TEST_P(ResIcon, HasTheSizeWithATransparentCornerAndAnOpaqueMiddle) {
    const int size = GetParam();
    const QImage image = IconImage(128, size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // With an even size the middle is the pixel right of and below the centre, (8, 8) for size 16.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(All, ResIcon, ::testing::ValuesIn(kIconSizes));

TEST(ResIconLookup, QIconOffersEverySize) {
    const QIcon icon = Icon(128);
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : kIconSizes) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}

TEST(ResIconLookup, TheWindowCarriesTheSizesUpTo64) {
    const QList<QSize> sizes = WindowIcon(128).availableSizes();
    // The lists are compared in order, so the sizes must be added from small to large.
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    EXPECT_EQ(WindowIcon(128).pixmap(64).toImage().pixel(32, 32), IconImage(128, 64).pixel(32, 32));
    EXPECT_TRUE(WindowIcon(129).isNull());
}

// 20 and 96 are not in the set of sizes; the nearest picture is not scaled to fit.
TEST(ResIconLookup, UnknownIconOrSizeGivesNothing) {
    EXPECT_TRUE(IconImage(128, 20).isNull());
    EXPECT_TRUE(IconImage(129, 32).isNull());
    EXPECT_TRUE(Icon(129).isNull());
    EXPECT_TRUE(IconImage(128, 96).isNull());
}

} // namespace
} // namespace vorn::res
