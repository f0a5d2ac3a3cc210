// Where a text stops being UTF-8: the first byte that starts no valid
// sequence, wherever it lies among the eight-byte steps over plain ASCII,
// and never a byte beyond the text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "export/utf8.h"

namespace vorn {
namespace {

TEST(FirstNonUtf8, FindsTheFirstBadByteAndNothingBeyondTheText) {
    const struct {
        const char* m_name;
        std::string m_backing; // the text, and what lies after it
        std::size_t m_length;  // how much of it is the text
        std::size_t m_at;
    } cases[] = {
        {"eight ASCII bytes, a bad one after them", "volts\n1\n\xFF", 8, std::string_view::npos},
        {"sixteen ASCII bytes", "name,power,volts", 16, std::string_view::npos},
        {"bad byte in the first eight", "ab\xFFghijklmnop", 13, 2},
        {"bad byte right after eight", "abcdefgh\xC0\x80", 10, 8},
        {"accents and a dash are UTF-8", "Pompe \xC3\xA0 eau \xE2\x80\x93 7,5 kW", 23,
         std::string_view::npos},
        {"Latin-1 accent", "Pompe \xE0 eau", 11, 6},
        {"sequence cut at the end", "abcdefg\xE2\x80", 9, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstNonUtf8(std::string_view(c.m_backing).substr(0, c.m_length)), c.m_at)
            << c.m_name;
}

TEST(DisplayWidth, CountsTheColumnsATerminalGivesEachCharacter) {
    const struct {
        const char* m_szName;
        std::string_view m_strText;
        std::size_t m_nColumns;
    } cases[] = {
        {"ASCII", "Eff (%)", 7},
        {"a letter of two bytes", "Abschätzung", 11},
        {"a combining mark takes none", "fu\u0308r", 3},
        {"Chinese", "效率 (%)", 8},
        {"Japanese kana and kanji", "トルク単位", 10},
        {"full-width punctuation", "转速：", 6},
        {"Hangul", "토크", 4},
        {"a byte that is no UTF-8 takes one",
         "a\xFF"
         "b",
         3},
        {"nothing", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayWidth(c.m_strText), c.m_nColumns) << c.m_szName;
}

} // namespace
} // namespace vorn
