/*
 * Draws the fixed top and bottom of a report page from bitmap resources and a few texts. The
 * header and footer describe each picture by one fixed side and two anchored edges;
 * PlaceScaledBitmap attaches the resource to the caller's CDib, takes its rectangle from
 * ScaleBitmap and draws it. The footer is stacked downward from kFooterTop by measured text
 * heights, so its font must be selected before anything is measured.
 */
#include "print/report_frame.h"

#include <string>

#include <QByteArray>

#include "platform/qt_text.h"
#include "res/maker.h"
#include "res/resource_ids.h"
#include "res/resources.h"

namespace vorn {

PlacedBitmap ScaleBitmap(page::Size pixels, const BitmapPlacement& placement) {
    // An empty size gives an all-zero rectangle and keeps the division below from dividing by
    // zero.
    if (pixels.cx <= 0 || pixels.cy <= 0) {
        return {};
    }
    // The cast keeps the fraction: 720 twips over 1000 pixels is 0.72, where integer division
    // would give 0.
    const double scale = static_cast<double>(placement.m_nLength) /
                         (placement.m_side == FixedSide::Width ? pixels.cx : pixels.cy);
    PlacedBitmap placed;
    placed.m_nWidth = static_cast<int>(pixels.cx * scale);
    placed.m_nHeight = static_cast<int>(pixels.cy * scale);
    placed.x =
        placement.m_hEdge == HorizontalEdge::Left ? placement.x : placement.x - placed.m_nWidth;
    // y grows up the page, so a bottom anchor adds the height: -3510 with a height of 1440 puts
    // the top at -2070.
    placed.y =
        placement.m_vEdge == VerticalEdge::Top ? placement.y : placement.y + placed.m_nHeight;
    return placed;
}

void PlaceScaledBitmap(page::Page& page, CDib& dib, int id, const BitmapPlacement& placement) {
    // The resource data lives as long as the process, so the object may
    // point into it without owning it.
    const QByteArray packed = res::Bitmap(id);
    if (packed.isEmpty() ||
        !dib.AttachMemory(packed.constData(), static_cast<std::size_t>(packed.size()))) {
        return;
    }
    dib.UsePalette(page, false);
    const PlacedBitmap placed = ScaleBitmap(dib.GetDimensions(), placement);
    // The height is negated because the picture extends down from its top, toward smaller y.
    dib.Draw(page, placed.x, placed.y, placed.m_nWidth, -placed.m_nHeight);
}

void DrawReportHeader(page::Page& page, ReportBitmaps& bitmaps) {
    // A width of 10800 ending at kPageRight (11160) starts at 360, which is kPageLeft.
    PlaceScaledBitmap(page, bitmaps.m_dibBanner, res::kBmpBanner,
                      {FixedSide::Width, 10800, HorizontalEdge::Right, kPageRight,
                       VerticalEdge::Top, kBannerTop});
    PlaceScaledBitmap(page, bitmaps.m_dibBadge, res::kBmpBadge,
                      {FixedSide::Height, 1440, HorizontalEdge::Right, 10800, VerticalEdge::Bottom,
                       kBadgeBottom});
}

void DrawReportFooter(page::Page& page, ReportBitmaps& bitmaps, std::string_view year) {
    const page::FontSpec oldFont = page.SelectFont(kFooterFont);
    const int lf = page.GetTextMetrics().LineHeight();

    const auto rightAligned = [&page](int top, std::string_view text) {
        page.TextOut(kPageRight - page.GetTextExtent(text).cx, top, text);
    };

    // Both arguments go into one arg call, so a percent sign and digit inside the year is not
    // taken for a placeholder.
    const std::string rights =
        platform::Utf8(platform::Translated("Report", maker::kReportRightsPattern)
                           .arg(platform::ToQString(year), platform::ToQString(maker::kName)));
    const int h1 = page.GetTextExtent(rights).cy;
    rightAligned(kFooterTop, rights);

    const page::PenSpec oldPen = page.SelectPen(kFooterPen);
    // With a text height of 180 the rule lies at -13635 - 30 - 180 = -13845.
    const int yr = kFooterTop - 30 - h1; // 30 twips below line 1
    page.MoveTo(kPageLeft, yr);
    page.LineTo(kPageRight, yr);

    PlaceScaledBitmap(
        page, bitmaps.m_dibLogo, res::kBmpMakerLogo,
        {FixedSide::Height, 720, HorizontalEdge::Left, kPageLeft, VerticalEdge::Top, yr - 45});
    rightAligned(yr - 90, maker::AddressLine());
    rightAligned(yr - 90 - lf, maker::PhoneLine());
    // Two line heights below the address line, the picture takes the place of a third text line.
    PlaceScaledBitmap(page, bitmaps.m_dibWebAddress, res::kBmpWebAddress,
                      {FixedSide::Height, 360, HorizontalEdge::Right, kPageRight, VerticalEdge::Top,
                       yr - 90 - 2 * lf});

    page.SelectFont(oldFont);
    page.SelectPen(oldPen);
}

} // namespace vorn
