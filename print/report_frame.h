#pragma once
// The fixed frame of the printed report: the banner and badge at the top and
// the maker's footer at the bottom, and the rule by which every picture of
// the page is scaled and placed.
//
//   resource id -> packed bitmap -> CDib (attached, not owned) -> scaled to
//   its fixed side -> anchored at an edge -> drawn on the page
//
// All positions are twips on the page (y negative down the page).

#include <string_view>

#include "platform/page/page.h"
#include "print/dib.h"

namespace vorn {

// The bitmap objects that print the report's pictures; the window keeps them
// between prints, and each print attaches them anew.
struct ReportBitmaps {
    CDib m_dibBanner;
    CDib m_dibBadge;
    CDib m_dibLogo;
    CDib m_dibWebAddress;
};

enum class FixedSide { Width, Height };
enum class HorizontalEdge { Left, Right };
enum class VerticalEdge { Top, Bottom };

// Where a picture goes: which side has a fixed length, and which of its edges
// lies at x and which at y.
struct BitmapPlacement {
    FixedSide m_side = FixedSide::Width;
    int m_nLength = 0;
    HorizontalEdge m_hEdge = HorizontalEdge::Left;
    int x = 0;
    VerticalEdge m_vEdge = VerticalEdge::Top;
    int y = 0;
};

// A drawn picture: its top-left corner and its size, extending right and down.
struct PlacedBitmap {
    int x = 0;
    int y = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    friend bool operator==(const PlacedBitmap&, const PlacedBitmap&) = default;
};

// The scale is the fixed length over the pixels of that side, and both drawn
// sides are truncated, so the fixed side may come out one twip short.
PlacedBitmap ScaleBitmap(page::Size pixels, const BitmapPlacement& placement);

// Attaches `dib` to bitmap resource `id` and draws it as placed; a missing
// or unreadable bitmap is left out.
void PlaceScaledBitmap(page::Page& page, CDib& dib, int id, const BitmapPlacement& placement);

// The banner across the top and the badge at the top right.
void DrawReportHeader(page::Page& page, ReportBitmaps& bitmaps);

// The rights notice for `year`, the rule, the maker's logo, address and
// telephone lines and the web-address picture. Leaves the page's font and
// pen as it found them.
void DrawReportFooter(page::Page& page, ReportBitmaps& bitmaps, std::string_view year);

inline const page::FontSpec kFooterFont{"Arial", 160, 400};
inline constexpr page::PenSpec kFooterPen{15, {67, 102, 171}};

// The frame's fixed positions.
inline constexpr int kPageLeft = 360;
inline constexpr int kPageRight = 11160;
inline constexpr int kBannerTop = -540;
inline constexpr int kBadgeBottom = -3510;
inline constexpr int kFooterTop = -13635;

} // namespace vorn
