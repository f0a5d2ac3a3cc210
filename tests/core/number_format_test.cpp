#include "core/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace vorn {
namespace {

// One value in the four notations the calculator uses most.
struct FormatRow {
    const char* name;
    double value;
    const char* autoOn;      // Auto, separators on
    const char* fixed2On;    // Fixed 2, separators on
    const char* scientific3; // Scientific 3
    const char* fixed0On;    // Fixed 0, separators on
};
void PrintTo(const FormatRow& row, std::ostream* os) {
    *os << row.name;
}

const FormatRow kFormatRows[] = {
    {"Zero", 0, "0", "0.00", "0.000e+000", "0"},
    {"Thousands", 1750, "1,750", "1,750.00", "1.750e+003", "1,750"},
    {"HalfAtThirdDigit", 1234.5, "1,234.5", "1,234.50", "1.235e+003", "1,235"},
    {"TwelveAndAHalf", 12.5, "12.5", "12.50", "1.250e+001", "13"},
    {"Half", 0.5, "0.5", "0.50", "5.000e-001", "1"},
    {"SmallFraction", 0.0123456, "0.01235", "0.01", "1.235e-002", "0"},
    {"BelowAThousandth", 0.0005, "5.0000e-004", "0.00", "5.000e-004", "0"},
    {"WattsPerHp", 745.6998715822702, "745.6999", "745.70", "7.457e+002", "746"},
    {"NineIntegerDigits", 123456789.123, "123,456,789.1", "123,456,789.12", "1.235e+008",
     "123,456,789"},
    {"ExactlyOneBillion", 1000000000, "1e+009", "1,000,000,000.00", "1.000e+009", "1,000,000,000"},
    {"AboveOneBillion", 20000000000, "2.0000e+010", "2.00e+010", "2.000e+010", "2e+010"},
    {"Negative", -1234.5678, "-1,234.5678", "-1,234.57", "-1.235e+003", "-1,235"},
    {"RoundsUpToAThousand", 999.99995, "1000", "1000.00", "1.000e+003", "1000"},
    {"TenToTheMinusTen", 0.0000000001, "1.0000e-010", "0.00", "1.000e-010", "0"},
    {"JustBelowOne", 0.9999999, "1", "1.00", "1.000e+000", "1"},
};

class FormatTable : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatTable, AutoWithSeparators) {
    EXPECT_EQ(FormatNumber(GetParam().value, PrecisionType::Auto, 0, true), GetParam().autoOn);
}
TEST_P(FormatTable, Fixed2WithSeparators) {
    EXPECT_EQ(FormatNumber(GetParam().value, PrecisionType::Fixed, 2, true), GetParam().fixed2On);
}
TEST_P(FormatTable, Scientific3) {
    EXPECT_EQ(FormatNumber(GetParam().value, PrecisionType::Scientific, 3, true),
              GetParam().scientific3);
    // Scientific text never carries separators, so the flag cannot matter.
    EXPECT_EQ(FormatNumber(GetParam().value, PrecisionType::Scientific, 3, false),
              GetParam().scientific3);
}
TEST_P(FormatTable, Fixed0WithSeparators) {
    EXPECT_EQ(FormatNumber(GetParam().value, PrecisionType::Fixed, 0, true), GetParam().fixed0On);
}
TEST_P(FormatTable, SettingsOverloadMatches) {
    const PrecisionSettings p{PrecisionType::Fixed, 2, true};
    EXPECT_EQ(FormatNumber(GetParam().value, p), GetParam().fixed2On);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatTable, testing::ValuesIn(kFormatRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaseRow {
    const char* name;
    double value;
    PrecisionType type;
    int places;
    bool commas;
    const char* text;
};
void PrintTo(const CaseRow& row, std::ostream* os) {
    *os << row.name;
}

const CaseRow kCases[] = {
    // Separators off under Auto.
    {"AutoOff1750", 1750, PrecisionType::Auto, 0, false, "1750"},
    {"AutoOff1234_5", 1234.5, PrecisionType::Auto, 0, false, "1234.5"},
    {"AutoOffNineDigits", 123456789.123, PrecisionType::Auto, 0, false, "123456789.1"},
    {"AutoOffNegative", -1234.5678, PrecisionType::Auto, 0, false, "-1234.5678"},
    // Rounding from the 17-digit form, ties away from zero.
    {"TieRoundsUp", 0.125, PrecisionType::Fixed, 2, false, "0.13"},
    {"TieRoundsUpToInteger", 2.5, PrecisionType::Fixed, 0, false, "3"},
    {"NegativeTieAwayFromZero", -2.5, PrecisionType::Fixed, 0, false, "-3"},
    {"ScientificTie", 1234.5, PrecisionType::Scientific, 3, false, "1.235e+003"},
    {"BeyondSeventeenDigitsAreZeros", 123456789.123, PrecisionType::Fixed, 10, false,
     "123456789.1230000000"},
    // 0.1 + 0.2 is 0.30000000000000004 in 17 digits; the 4 must not survive.
    {"SeventeenDigitsOnly", 0.1 + 0.2, PrecisionType::Fixed, 10, false, "0.3000000000"},
    // The separator test uses the value, not the rounded text.
    {"RoundedToThousandNoSeparator", 999.999, PrecisionType::Fixed, 2, true, "1000.00"},
    {"RoundedToMillionSeparated", 999999.9, PrecisionType::Fixed, 0, true, "1,000,000"},
    {"NegativeSeparators", -1234567.5, PrecisionType::Fixed, 1, true, "-1,234,567.5"},
    // Digits before the point pick the places under Auto.
    {"AutoSevenDigits", 1234567.12345, PrecisionType::Auto, 0, false, "1234567.123"},
    {"AutoEightDigits", 12345678.12345, PrecisionType::Auto, 0, false, "12345678.12"},
    {"AutoFixedSixPlaces", 0.00123456789, PrecisionType::Auto, 0, false, "0.001235"},
    {"AutoFixedFivePlaces", 0.0123456789, PrecisionType::Auto, 0, false, "0.01235"},
    {"AutoTrimsZeros", 2.5, PrecisionType::Auto, 0, false, "2.5"},
    {"AutoKeepsScientificZeros", 0.0002, PrecisionType::Auto, 0, false, "2.0000e-004"},
    {"AutoIgnoresPlaces", 12.5, PrecisionType::Auto, 7, false, "12.5"},
    {"FixedKeepsZeros", 2.5, PrecisionType::Fixed, 3, false, "2.500"},
    // Carry through every digit raises the exponent.
    {"ScientificCarry", 9.9996, PrecisionType::Scientific, 3, false, "1.000e+001"},
    {"ScientificNoPlaces", 1.5, PrecisionType::Scientific, 0, false, "2e+000"},
    {"FixedRoundsUpFromBelowLastPlace", 0.005, PrecisionType::Fixed, 2, false, "0.01"},
    {"FixedNegativeTinyKeepsSign", -0.001, PrecisionType::Fixed, 2, false, "-0.00"},
    {"NegativeZeroIsNotNegative", -0.0, PrecisionType::Fixed, 2, false, "0.00"},
    {"LargeExponent", 1e308, PrecisionType::Auto, 0, false, "1.0000e+308"},
    {"SmallestNormal", 2.2250738585072014e-308, PrecisionType::Scientific, 4, false, "2.2251e-308"},
    {"Denormal", 4.9406564584124654e-324, PrecisionType::Auto, 0, false, "4.9407e-324"},
    {"LargeValueFixedGoesScientific", 1.5e12, PrecisionType::Fixed, 1, true, "1.5e+012"},
    // The 17 digits themselves round a tie in the binary value to even:
    // 1 + 2^-17 is 1.00000762939453125, 1 + 3 x 2^-17 is 1.00002288818359375.
    {"SeventeenDigitsTieToEvenStays", 1 + 0x1p-17, PrecisionType::Scientific, 16, false,
     "1.0000076293945312e+000"},
    {"SeventeenDigitsTieToEvenRises", 1 + 0x3p-17, PrecisionType::Scientific, 16, false,
     "1.0000228881835938e+000"},
    {"SeventeenDigitsCarryToNextPower", 99999999999999999.0, PrecisionType::Scientific, 16, false,
     "1.0000000000000000e+017"},
};

class FormatCases : public testing::TestWithParam<CaseRow> {};

TEST_P(FormatCases, Text) {
    const CaseRow& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.type, c.places, c.commas), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// glibc's printf rounds the exact binary value; the calculator rounds its
// 17-digit form. The two agree wherever those 17 digits do not sit on a
// rounding boundary at the cut, which lets printf check the digit placement
// of both notations over many values.
bool NearBoundary(double a, int keep) {
    if (keep < 0 || keep >= 17)
        return false;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.16e", a);
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 16);
    const std::string tail = digits.substr(static_cast<std::size_t>(keep));
    const bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
    const bool belowTie = tail[0] == '4' && tail.find_first_not_of('9', 1) == std::string::npos;
    return tie || belowTie || keep == 0;
}

int Exponent10(double a) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.16e", a);
    return std::atoi(buf + 19);
}

std::string PrintfScientific(double v, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", places, v);
    std::string s = buf;
    // printf writes at least two exponent digits; the calculator three.
    const auto e = s.find('e');
    std::string exp = s.substr(e + 2);
    while (exp.size() < 3)
        exp.insert(exp.begin(), '0');
    return s.substr(0, e + 2) + exp;
}

TEST(FormatAgainstPrintf, FixedAndScientificAgreeAwayFromBoundaries) {
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 8);
    std::uniform_int_distribution<int> placesDist(0, 10);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const double v = (i % 2 ? -1 : 1) * mantissa(rng) * std::pow(10.0, exponent(rng));
        const int places = placesDist(rng);
        const double a = std::fabs(v);
        const int e = Exponent10(a);
        // Past the seventeenth digit the calculator shows zeros, printf the
        // binary value's exact expansion.
        if (e + 1 + places <= 17 && !NearBoundary(a, e + 1 + places)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", places, v);
            ASSERT_EQ(FormatNumber(v, PrecisionType::Fixed, places, false), buf)
                << "value " << v << " places " << places;
            ++compared;
        }
        if (!NearBoundary(a, places + 1)) {
            ASSERT_EQ(FormatNumber(v, PrecisionType::Scientific, places, false),
                      PrintfScientific(v, places))
                << "value " << v << " places " << places;
        }
    }
    EXPECT_GT(compared, 10000); // the boundary filter must not hide the check
}

// With 16 places in scientific notation every one of the 17 digits is
// shown, and there they must be printf's, which rounds the exact binary
// value: across every magnitude, next to every power of ten, and on the
// ties of the 18th digit.
TEST(FormatAgainstPrintf, AllSeventeenDigitsAgreeForEveryMagnitude) {
    std::vector<double> values;
    for (int p = -330; p <= 308; ++p) {
        double below = std::pow(10.0, p), above = below;
        for (int i = 0; i < 4; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
            values.push_back(below);
            values.push_back(above);
        }
    }
    for (int k = 1; k <= 60; ++k)
        for (double odd = 1; odd < 64; odd += 2)
            for (double scale : {1.0, 0x1p-40, 0x1p30, 1e-9, 1e20})
                values.push_back((1 + odd * std::ldexp(1.0, -k)) * scale);
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> exponent(-13, 40);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(std::pow(10.0, exponent(rng)));
        // Any finite double at all, by its bits.
        double any;
        std::uint64_t bits = rng() & ~(std::uint64_t{1} << 63);
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any) && any != 0)
            values.push_back(any);
    }
    for (double v : values)
        ASSERT_EQ(FormatNumber(v, PrecisionType::Scientific, 16, false), PrintfScientific(v, 16))
            << std::hexfloat << v;
}

TEST(FormatNumber, AutoDecimalsFollowIntegerDigits) {
    // One to six digits before the point get 4 places, then 3, 2, 1.
    EXPECT_EQ(FormatNumber(123456.123456, PrecisionType::Auto, 0, false), "123456.1235");
    EXPECT_EQ(FormatNumber(1234567.123456, PrecisionType::Auto, 0, false), "1234567.123");
    EXPECT_EQ(FormatNumber(12345678.123456, PrecisionType::Auto, 0, false), "12345678.12");
    EXPECT_EQ(FormatNumber(123456789.123456, PrecisionType::Auto, 0, false), "123456789.1");
}

} // namespace
} // namespace vorn

namespace vorn {
namespace {

// The places under Auto follow the digits before the point as repeated
// division by 10 counts them; the texts must be those of that rule for every
// value, next to the powers of ten above all.
int DigitsByDivision(double a) {
    double q = a / 10;
    int count = 1;
    while (q >= 1) {
        q /= 10;
        ++count;
    }
    return count;
}

std::string AutoByTheRule(double a) {
    const int before = DigitsByDivision(a);
    if (before >= 10)
        return FormatNumber(a, PrecisionType::Scientific, 0, false);
    std::string text = FormatNumber(a, PrecisionType::Fixed, std::min(10 - before, 4), false);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

TEST(FormatNumber, AutoPlacesFollowTheDivisionRuleNearPowersOfTen) {
    std::vector<double> values;
    for (double p = 1; p <= 1e9; p *= 10) {
        double below = p, above = p;
        for (int i = 0; i < 64; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2e9);
            values.push_back(below);
            values.push_back(above);
        }
        values.push_back(p);
        values.push_back(p * (1 - 1e-12));
        values.push_back(p * (1 + 1e-12));
    }
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> exponent(0.0, 9.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::pow(10.0, exponent(rng)));
    for (double v : values) {
        if (v < 1 || v > 1e9)
            continue;
        ASSERT_EQ(FormatNumber(v, PrecisionType::Auto, 0, false), AutoByTheRule(v))
            << std::setprecision(17) << v;
    }
}

} // namespace
} // namespace vorn
