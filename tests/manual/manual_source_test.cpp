// The figures put into the chapters' text in place of their keys.

#include <gtest/gtest.h>

#include "tools/manual/manual_source.h"

namespace vorn::manual {

namespace {

TEST(ExpandFigures, PutsEachFigureInPlaceOfItsKey) {
    // The first figure is a piece of a Markdown table, so it must go in unchanged, bars included.
    const FigureMap figures = {{"units.speed", "| rpm |"}, {"example.cost", "$186.42"}};
    struct Case {
        const char* m_strName;
        const char* m_strText;
        const char* m_strExpanded;
        std::vector<std::string> m_unknown;
    };
    // A well-formed key without a figure is removed and reported, which leaves both spaces around
    // it: "x  y". Text that is no key, like "{{Not a key}}", stays as it is and is not reported.
    // Stray braces must not swallow a key that follows them.
    const Case cases[] = {
        {"a key in running text", "costs {{example.cost}} a year", "costs $186.42 a year", {}},
        {"keys side by side", "{{example.cost}}{{units.speed}}", "$186.42| rpm |", {}},
        {"a key on a line of its own", "a\n{{units.speed}}\nb", "a\n| rpm |\nb", {}},
        {"no key", "plain", "plain", {}},
        {"an unknown key", "x {{example.loss}} y", "x  y", {"example.loss"}},
        {"braces that hold no key", "{{Not a key}} and {{}}", "{{Not a key}} and {{}}", {}},
        {"braces left open", "{{example.cost", "{{example.cost", {}},
        {"a key after stray braces", "{{ {{example.cost}}", "{{ $186.42", {}},
    };
    for (const Case& c : cases) {
        const Expansion e = ExpandFigures(c.m_strText, figures);
        EXPECT_EQ(e.m_strText, c.m_strExpanded) << c.m_strName;
        // An empty list here also proves that nothing was reported by mistake.
        EXPECT_EQ(e.m_unknownKeys, c.m_unknown) << c.m_strName;
    }
}

} // namespace

} // namespace vorn::manual
