#pragma once
// The manual's text: the chapters in order, each figure the program computes
// put in place of its {{key}}. A key that names no figure is an error, so a
// figure that was renamed or removed stops the build instead of leaving a
// gap in the manual.

#include <string>
#include <string_view>
#include <vector>

#include "tools/manual/manual_figures.h"

namespace vorn::manual {

struct Expansion {
    std::string m_strText;
    std::vector<std::string> m_unknownKeys; // in the order they occur
};

// The text with every {{key}} replaced by its figure. Keys are made of
// lower-case letters, digits, "." and "-"; anything else between braces is
// left as it stands.
Expansion ExpandFigures(std::string_view text, const FigureMap& figures);

} // namespace vorn::manual
