// Someone else's text in a message for a terminal: what prints stays, every
// other byte is written as an escape.

#include <gtest/gtest.h>

#include <string>

#include "export/printable_text.h"

namespace vorn {
namespace {

// Being valid UTF-8 is not enough to be kept: C2 9B encodes the control U+009B, so both its bytes
// are escaped, while C2 A0, just past that range, stays. In a broken sequence the bytes are
// escaped one by one and reading resumes at the next, so the "!" after a lone E9 survives.
TEST(PrintableText, KeepsWhatPrintsAndEscapesEveryOtherByte) {
    const struct {
        const char* m_name;
        // A std::string can carry its length, which the UTF-16 case needs: built from a plain
        // literal it would end at the first NUL.
        std::string m_text;
        std::string m_printable;
    } cases[] = {
        {"plain text", "--speed: 'fast'", "--speed: 'fast'"},
        {"letters of other scripts", "Gebl\xC3\xA4se \xE2\x80\x93 \xE6\xB0\xB4 \xF0\x9F\x94\xA7",
         "Gebl\xC3\xA4se \xE2\x80\x93 \xE6\xB0\xB4 \xF0\x9F\x94\xA7"},
        {"line breaks and a tab", "a\nb\r\tc", "a\\x0Ab\\x0D\\x09c"},
        {"NULs of UTF-16", std::string("n\0a\0", 4), "n\\x00a\\x00"},
        {"a UTF-16 byte-order mark", "\xFF\xFEn", "\\xFF\\xFEn"},
        {"a terminal's escape and DEL", "\x1B[2J\x7F", "\\x1B[2J\\x7F"},
        {"a C1 control",
         "a\xC2\x9B"
         "b",
         "a\\xC2\\x9Bb"},
        {"the first character after the C1 controls", "\xC2\xA0", "\xC2\xA0"},
        {"a lone continuation byte", "\x80x", "\\x80x"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a sequence cut short", "\xE2\x80", "\\xE2\\x80"},
        {"Latin-1, not UTF-8", "caf\xE9!", "caf\\xE9!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.m_text), c.m_printable) << c.m_name;
}

} // namespace
} // namespace vorn
