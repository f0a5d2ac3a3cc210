#pragma once
// Line layout for Page::DrawText, shared by every page so that what the
// tests record is what the printer draws.
//
//   text -> split at line breaks -> "&" prefix marks taken out (the next
//   character underlined, "&&" one "&") -> words put on lines while they fit
//   the rectangle's width -> one TextLine per line, top to bottom
//
// A word wider than the rectangle gets a line of its own and is cut at the
// right edge. A tab counts as one blank. Lines are one cell height apart.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/page/page.h"

namespace vorn::page {

// One underlined character of a line: its bytes in the line's text.
struct Underline {
    std::size_t m_nOffset = 0;
    std::size_t m_nLength = 0;
    friend bool operator==(const Underline&, const Underline&) = default;
};

struct TextLine {
    std::string m_strText; // as drawn, prefix marks removed
    std::vector<Underline> m_underlines;
    int m_nLeft = 0;
    int m_nTop = 0; // top of the line's cell
};

using WidthFunction = std::function<int(std::string_view)>;

// The lines of the text in the rectangle, each `lineHeight` below the one
// before. Lines that start at or below the rectangle's bottom are left out;
// the last line returned may reach past it and is clipped when drawn.
std::vector<TextLine> LayoutText(std::string_view text, const Rect& rect, int lineHeight,
                                 const WidthFunction& width);

} // namespace vorn::page
