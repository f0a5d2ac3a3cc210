/*
 * Checks how text becomes a double, and how many characters of it count as the number. A table
 * fixes the grammar and the limits of the range, and the length test ties NumberLength to
 * ParseNumber: cutting a text at that length must leave its value unchanged. Two further tests
 * compare the reading with FormatNumber's scientific output and, over random texts, with strtod.
 * The last test switches the process to a locale with a decimal comma and puts the old one back,
 * since strtod follows the same global setting.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace vorn {
namespace {

// The text is a std::string because some rows are built at run time, such as the 400 nines that
// overflow. The value carries a sign even when it is zero.
struct ParseRow {
    const char* name;
    std::string text;
    double value;
};
// Found by googletest through argument-dependent lookup, so a failing row is reported by its name
// instead of a dump of its bytes.
void PrintTo(const ParseRow& row, std::ostream* os) {
    *os << row.name;
}

// A number ends at the first character that cannot continue it, and what was read up to there
// stands: "12-3" gives 12. An exponent mark counts only with digits behind it, so "7e+" is 7,
// while "25e-1" is 25 x 10^-1 = 2.5. Text with no number at its start gives 0, and so do "inf",
// "nan" and "0x1A", which strtod would accept.
const ParseRow kParseRows[] = {
    {"LeadingSpaces", "  42", 42},
    {"AllWhiteSpaceKinds", " \t\n\v\f\r7", 7},
    {"NoIntegerDigits", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"Exponent", "1.5e3", 1500},
    {"CapitalExponent", "1.5E3", 1500},
    {"FortranExponent", "1.5d3", 1500},
    {"CapitalFortranExponent", "1.5D3", 1500},
    {"SignedExponent", "25e-1", 2.5},
    {"PlusSign", "+12", 12},
    {"MinusSign", "-12.5", -12.5},
    {"ExponentWithoutDigits", "7e", 7},
    {"ExponentSignWithoutDigits", "7e+", 7},
    {"MinusEndsNumber", "12-3", 12},
    {"LettersEndNumber", "12abc", 12},
    {"NoNumber", "abc", 0},
    {"Empty", "", 0},
    {"OnlyBlanks", "   ", 0},
    {"OnlyPoint", ".", 0},
    {"OnlySign", "-", 0},
    {"SignThenBlank", "- 5", 0},
    {"Hexadecimal", "0x1A", 0},
    {"Infinity", "inf", 0},
    {"NotANumber", "nan", 0},
    {"CommaEndsNumber", "1,500", 1},
    {"SecondPointEndsNumber", "1.2.3", 1.2},
    {"ExactDecimal", "0.1", 0.1},
    {"ManyDigitsRoundCorrectly", "0.30000000000000004440892098500626", 0.30000000000000004},
    {"Overflow", "1e400", std::numeric_limits<double>::infinity()},
    {"NegativeOverflow", "-1e400", -std::numeric_limits<double>::infinity()},
    {"LongMantissaOverflow", std::string(400, '9'), std::numeric_limits<double>::infinity()},
    {"Underflow", "1e-400", 0},
    {"TinyFractionUnderflow", "0." + std::string(400, '0') + "1", 0},
    {"Denormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
    {"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
    {"HugeExponentDigits", "1e99999999999999999999", std::numeric_limits<double>::infinity()},
    {"ZeroWithHugeExponent", "0e99999", 0},
    {"LeadingZeros", "000123", 123},
    {"NegativeZeroWithExponent", "\t\t   -0000e-7", -0.0},
};

class ParseTable : public testing::TestWithParam<ParseRow> {};

// The sign bit needs its own check because 0.0 == -0.0 holds. It separates "-0000e-7", which keeps
// its minus, from a lone "-", which must give a positive zero. Equality also covers the overflow
// rows, as infinities of the same sign compare equal.
TEST_P(ParseTable, Value) {
    const ParseRow& row = GetParam();
    const double got = ParseNumber(row.text);
    EXPECT_EQ(got, row.value);
    EXPECT_EQ(std::signbit(got), std::signbit(row.value));
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseTable, testing::ValuesIn(kParseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// How much of a text the reading takes: a text is a number whole only when
// this is its length, which is what the command line and the batch check.
TEST(NumberLength, CountsWhatParseNumberReads) {
    // The length counts from the start of the text, so leading blanks are included: "  42" gives
    // 4. Where no digit is found it is 0, even if blanks, a sign or a point came first.
    const struct {
        const char* m_name;
        std::string m_text;
        std::size_t m_length;
    } cases[] = {
        {"whole number", "1750", 4},
        {"leading blanks count", "  42", 4},
        {"trailing blank is left", "42 ", 2},
        {"trailing point is read", "5.", 2},
        {"no integer digits", ".5", 2},
        {"exponent", "1.5e3", 5},
        {"fortran exponent", "-1.5D-3", 7},
        {"exponent without digits is left", "7e", 1},
        {"exponent sign without digits is left", "7e+", 1},
        {"a unit after the number", "1750rpm", 4},
        {"a comma ends it", "1,500", 1},
        {"a second point ends it", "1.2.3", 3},
        {"hexadecimal reads the zero", "0x1A", 1},
        {"no digit", "abc", 0},
        {"only a sign", "-", 0},
        {"only a point", ".", 0},
        {"sign and point", "-.", 0},
        {"empty", "", 0},
        {"blanks only", "  ", 0},
        {"beyond the doubles", "1e400", 5},
    };
    // For a length of 0 the cut text is empty, and both readings must then be 0. For "1e400" both
    // are infinite and still compare equal.
    for (const auto& c : cases) {
        EXPECT_EQ(NumberLength(c.m_text), c.m_length) << c.m_name;
        // What is read is what gives the value.
        EXPECT_EQ(ParseNumber(c.m_text.substr(0, c.m_length)), ParseNumber(c.m_text)) << c.m_name;
    }
}

// Ten places give eleven significant digits, more than any of these values needs, so the text
// loses nothing. It also has to be read with a padded exponent: -3.25e-7 is written as
// "-3.2500000000e-007".
TEST(ParseNumber, ReadsWhatFormatWrites) {
    for (double v : {0.5, 1750.0, 207.0555, -3.25e-7, 4.368e8}) {
        const std::string text = FormatNumber(v, PrecisionType::Scientific, 10, false);
        EXPECT_DOUBLE_EQ(ParseNumber(text), v) << text;
    }
}

// Every text is read as the nearest double to its exact value, which is
// what strtod gives in the C locale: short numbers, long ones, with and
// without a point and an exponent, on both sides of 2^53 and of 10^22.
TEST(ParseNumber, ReadsTheNearestDoubleAsStrtodDoes) {
    // The first three sit at 2^53, where doubles become 2 apart. 9007199254740993 is halfway
    // between two of them and goes to the even neighbour, ...992; 9007199254740995 goes up to
    // ...996 for the same reason. 10^22 is the last power of ten a double holds exactly, so 1e23
    // already needs rounding.
    std::vector<std::string> texts = {"9007199254740992",
                                      "9007199254740993",
                                      "9007199254740995",
                                      "1e22",
                                      "1e23",
                                      "4.5e-22",
                                      "0.1",
                                      "0.3",
                                      "123456789012345678",
                                      "0.000000000000000000000001234",
                                      "1750.000000000000000",
                                      "00000000000000000001.5e-3"};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 rng(1216);
    for (int i = 0; i < 100000; ++i) {
        // From 1 to 19 digits. Nineteen still fit an unsigned 64-bit integer, but lie well past
        // the 53 bits of a double's mantissa.
        const int length = 1 + static_cast<int>(rng() % 19);
        std::string digits;
        for (int d = 0; d < length; ++d)
            digits += static_cast<char>('0' + rng() % 10);
        // The point may fall before the first digit or after the last, so forms such as ".123" and
        // "123." occur too.
        const auto point = static_cast<std::size_t>(rng() % (digits.size() + 1));
        std::string text = digits.substr(0, point) + "." + digits.substr(point);
        // About half the texts get an exponent from -30 to 30. The remainder is cast to int before
        // 30 is subtracted; in unsigned arithmetic the negative ones would wrap.
        if (rng() % 2) {
            text += 'e';
            text += std::to_string(static_cast<int>(rng() % 61) - 30);
        }
        texts.push_back(text);
    }
    // Compared for exact equality, since a result one unit off in the last place is already not
    // the nearest double. strtod is a valid reference only while the decimal point is ".".
    for (const std::string& text : texts)
        ASSERT_EQ(ParseNumber(text), std::strtod(text.c_str(), nullptr)) << text;
}

// The view covers "12" but the digits go on behind it in memory. Code that looked for a terminator
// instead of using the length would return 12345.
TEST(ParseNumber, TextWithoutTerminatorIsReadOnlyWithinItsLength) {
    const std::string backing = "12345";
    EXPECT_EQ(ParseNumber(std::string_view(backing).substr(0, 2)), 12);
}

// A user whose locale writes "1,5" still gets the calculator's reading and
// texts: nothing may follow LC_NUMERIC.
TEST(Locale, CommaLocaleChangesNothing) {
#ifdef VORN_COMMA_LOCALE_DIR
    // Set before the first setlocale call that loads a named locale, because glibc looks up this
    // path at that time.
    setenv("LOCPATH", VORN_COMMA_LOCALE_DIR, 1);
#endif
    // Copied into a string, because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // German as Linux names it, and as Windows does.
    bool set = false;
    // Once one name is accepted, the short-circuit keeps the later names from being tried. A
    // refused name leaves the locale as it was, so the skip below has nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252", "de-DE"})
        set = set || std::setlocale(LC_ALL, name) != nullptr;
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // Confirms the premise: with a "." here the checks below would pass without showing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    // The comma still ends a number, giving 1 for "1,5", and the point is still the decimal sign.
    // A reading through strtod would do the reverse in this locale.
    EXPECT_EQ(ParseNumber("1,500"), 1);
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ParseNumber("1,5"), 1);
    EXPECT_EQ(FormatNumber(1234.5, PrecisionType::Auto, 0, true), "1,234.5");
    EXPECT_EQ(FormatNumber(0.5, PrecisionType::Scientific, 3, true), "5.000e-001");

    // The locale belongs to the whole process, so leaving it changed would affect tests that run
    // later, the comparison with strtod among them.
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
} // namespace vorn
