// The report's frame: how pictures are scaled and anchored, the banner and
// badge at the top, and the maker's footer.

#include "print/report_frame.h"

#include <gtest/gtest.h>

#include "platform/page/recording_page.h"
#include "print_fixture.h"
#include "res/maker.h"
#include "res/resource_ids.h"

using namespace vorn;
using namespace vorn::page;

namespace {

// Checks the arithmetic that fits a picture into its place, then reads back what the header and
// footer drew on a recording page. ScaleBitmap is compared with placements worked out by hand, and
// the drawing tests compare recorded operations with positions in twips. Page y runs upward, so a
// place further down is more negative: a placement holds its top edge in y and a positive height,
// while a drawn picture is recorded with the height negated. The header's pictures are attached
// while drawing and stay in the fixture's picture set until the test ends.
struct ScaleCase {
    const char* m_name;
    Size m_pixels;
    BitmapPlacement m_placement;
    PlacedBitmap m_expected;
};

TEST(ScaleBitmap, FixedSideAndAnchors) {
    using H = HorizontalEdge;
    using V = VerticalEdge;
    // The fixed side sets one scale for both sides, and fractions are dropped: the banner's 10800
    // / 2266 * 257 is 1224.9, so it is 1224 high, and its left edge is 11160 - 10800 = 360. A
    // bottom anchor adds the height to find the top: the badge's is -3510 + 1440 = -2070.
    const ScaleCase cases[] = {
        // The shipped pictures in their places.
        {"banner",
         {2266, 257},
         {FixedSide::Width, 10800, H::Right, 11160, V::Top, -540},
         {360, -540, 10800, 1224}},
        {"badge",
         {858, 600},
         {FixedSide::Height, 1440, H::Right, 10800, V::Bottom, -3510},
         {10800 - 2059, -3510 + 1440, 2059, 1440}},
        {"logo",
         {636, 140},
         {FixedSide::Height, 720, H::Left, 360, V::Top, -14000},
         {360, -14000, 3270, 720}},
        {"web_address",
         {587, 65},
         {FixedSide::Height, 360, H::Right, 11160, V::Top, -14300},
         {11160 - 3251, -14300, 3251, 360}},
        // Rounding of 1000 / 19 brings 19 pixels to 999.99... twips, truncated.
        {"fixed_side_one_twip_short",
         {19, 7},
         {FixedSide::Width, 1000, H::Left, 0, V::Top, 0},
         {0, 0, 999, 368}},
        {"bottom_anchor_takes_the_drawn_height",
         {3, 7},
         {FixedSide::Height, 1000, H::Left, 0, V::Bottom, -5000},
         {0, -5000 + 1000, 428, 1000}},
        {"no_pixels_draws_nothing", {0, 0}, {FixedSide::Width, 1000, H::Left, 5, V::Top, 5}, {}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(ScaleBitmap(c.m_pixels, c.m_placement), c.m_expected);
    }
}

TEST(ScaleBitmap, BadgeBottomStaysAtItsLineWhateverThePixels) {
    const BitmapPlacement badge{FixedSide::Height,    1440,        HorizontalEdge::Right, 10800,
                                VerticalEdge::Bottom, kBadgeBottom};
    for (Size pixels : {Size{858, 600}, Size{1, 1}, Size{100, 7}, Size{3, 39}, Size{4000, 333}}) {
        SCOPED_TRACE(pixels.cx * 10000 + pixels.cy);
        const PlacedBitmap placed = ScaleBitmap(pixels, badge);
        // The anchored edges must be exact for odd pixel sizes too, which holds only if the
        // position is worked out from the drawn size and not from the 1440 asked for.
        EXPECT_EQ(placed.y - placed.m_nHeight, kBadgeBottom);
        EXPECT_EQ(placed.x + placed.m_nWidth, 10800);
        // Dividing by the pixels and multiplying back can end just under 1440, and truncation then
        // takes a whole twip.
        EXPECT_GE(placed.m_nHeight, 1439);
        EXPECT_LE(placed.m_nHeight, 1440);
    }
}

class ReportFrameTest : public PrintTest {
protected:
    // The footer draws after the page's own font and pen were selected.
    const FontSpec m_pageFont{"Arial", 210, 400};
    const PenSpec m_pagePen{15, {0, 0, 0}};

    RecordingPage m_page;
    ReportBitmaps m_bitmaps;
};

TEST_F(ReportFrameTest, BannerAcrossTheTopAndBadgeAtTheRight) {
    DrawReportHeader(m_page, m_bitmaps);
    const auto bitmaps = m_page.OpsOf<BitmapOp>();
    ASSERT_EQ(bitmaps.size(), 2u);

    const BitmapOp& banner = bitmaps[0];
    EXPECT_EQ(banner.x, 360);
    EXPECT_EQ(banner.m_nWidth, 10800);
    EXPECT_EQ(banner.y, -540);
    EXPECT_EQ(banner.m_nHeight, -1224); // negative: upright, down the page
    EXPECT_EQ(banner.m_nSourceWidth, 2266);
    EXPECT_EQ(banner.m_nSourceHeight, 257);
    EXPECT_EQ(banner.m_mode, StretchMode::ColorOnColor);

    const BitmapOp& badge = bitmaps[1];
    EXPECT_EQ(badge.x + badge.m_nWidth, 10800);
    // With a negative height the sum is the lower edge: -2070 - 1440 = -3510.
    EXPECT_EQ(badge.y + badge.m_nHeight, -3510);
    EXPECT_EQ(badge.m_nHeight, -1440);
    EXPECT_EQ(badge.m_nSourceWidth, 858);
}

TEST_F(ReportFrameTest, FooterLinesRuleAndPictures) {
    // Selected first so that the end of the test can tell whether the footer put back what it
    // found.
    m_page.SelectFont(m_pageFont);
    m_page.SelectPen(m_pagePen);
    DrawReportFooter(m_page, m_bitmaps, "2011");

    const TextMetrics tm = m_page.MetricsOf(kFooterFont);
    const int lf = tm.m_nHeight + tm.m_nExternalLeading;
    const auto texts = m_page.OpsOf<TextOp>();
    ASSERT_EQ(texts.size(), 3u);
    for (const TextOp& text : texts) {
        EXPECT_EQ(text.m_font, kFooterFont) << text.m_strText;
        EXPECT_EQ(text.m_pos.x + text.m_extent.cx, 11160) << text.m_strText;
    }
    EXPECT_EQ(texts[0].m_strText, maker::ReportRightsNotice("2011"));
    // Comparing with the maker's own function would pass even if that function dropped its
    // argument, so the year is looked for separately.
    EXPECT_NE(texts[0].m_strText.find("2011"), std::string::npos);
    EXPECT_EQ(texts[0].m_pos.y, -13635);

    // The rule lies 30 twips below the notice's cell, which starts at -13635; the lines and
    // pictures under it are placed relative to this height.
    const int yr = -13665 - tm.m_nHeight;
    const auto lines = m_page.OpsOf<LineOp>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_from, (Point{360, yr}));
    EXPECT_EQ(lines[0].m_to, (Point{11160, yr}));
    EXPECT_EQ(lines[0].m_pen, kFooterPen);
    EXPECT_EQ(kFooterPen, (PenSpec{15, {67, 102, 171}}));

    EXPECT_EQ(texts[1].m_strText, maker::AddressLine());
    EXPECT_EQ(texts[1].m_pos.y, yr - 90);
    EXPECT_EQ(texts[2].m_strText, maker::PhoneLine());
    EXPECT_EQ(texts[2].m_pos.y, yr - 90 - lf);

    const auto bitmaps = m_page.OpsOf<BitmapOp>();
    ASSERT_EQ(bitmaps.size(), 2u);
    const BitmapOp& logo = bitmaps[0];
    EXPECT_EQ((std::array{logo.x, logo.y, logo.m_nHeight}), (std::array{360, yr - 45, -720}));
    const BitmapOp& web = bitmaps[1];
    EXPECT_EQ(web.x + web.m_nWidth, 11160);
    // The web address picture takes the place of a third text line, two line heights below the
    // address line.
    EXPECT_EQ(web.y, yr - 90 - 2 * lf);
    EXPECT_EQ(web.m_nHeight, -360);

    // The logo and the right-aligned lines share a band without touching.
    EXPECT_LT(logo.x + logo.m_nWidth, texts[1].m_pos.x);
    EXPECT_LT(logo.x + logo.m_nWidth, web.x);

    EXPECT_EQ(m_page.CurrentFont(), m_pageFont);
    EXPECT_EQ(m_page.CurrentPen(), m_pagePen);
}

TEST_F(ReportFrameTest, FooterTextsComeFromTheMakersConstants) {
    DrawReportFooter(m_page, m_bitmaps, "1999");
    const auto texts = m_page.OpsOf<TextOp>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[1].m_strText.find(maker::kName), std::string::npos);
    EXPECT_NE(texts[1].m_strText.find(maker::kStreet), std::string::npos);
    EXPECT_NE(texts[2].m_strText.find(maker::kTollFree), std::string::npos);
    EXPECT_NE(texts[2].m_strText.find(" \u00b7 "), std::string::npos); // blank, middle dot, blank
}

TEST_F(ReportFrameTest, MissingBitmapIsLeftOut) {
    CDib dib;
    // A picture that could not be attached must leave no operation on the page, not even an empty
    // one.
    PlaceScaledBitmap(m_page, dib, 9999,
                      {FixedSide::Width, 1000, HorizontalEdge::Left, 0, VerticalEdge::Top, 0});
    EXPECT_TRUE(m_page.Ops().empty());
    EXPECT_TRUE(dib.IsEmpty());
}

TEST_F(ReportFrameTest, EveryPrintAttachesAnew) {
    DrawReportHeader(m_page, m_bitmaps);
    ASSERT_FALSE(m_bitmaps.m_dibBanner.IsEmpty());
    // Emptying the banner forces the second header to attach it again. The set of four pictures
    // then holds two headers, so index 2 is the second banner.
    m_bitmaps.m_dibBanner.Reset();
    DrawReportHeader(m_page, m_bitmaps);
    const auto bitmaps = m_page.OpsOf<BitmapOp>();
    ASSERT_EQ(bitmaps.size(), 4u);
    EXPECT_EQ(bitmaps[2].m_nWidth, 10800);
    EXPECT_EQ(bitmaps[2].m_nBitsBytes, bitmaps[0].m_nBitsBytes);
}

} // namespace
