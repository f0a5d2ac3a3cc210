// Nothing the user types, nothing a hand-edited settings file holds, and no
// double at all may make the core crash, hang or read outside its tables.

#include "core/calc_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace vorn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The notation, the places and the separator flag must not influence these texts. Checking the
// text also avoids comparing NaN, which is unequal even to itself.
TEST(Robustness, NonFiniteValuesHaveShortClearTexts) {
    struct Row {
        double value;
        const char* text;
    } rows[] = {{kInf, "Infinity"}, {-kInf, "-Infinity"}, {kNaN, "Undefined"}};
    for (const Row& r : rows)
        for (PrecisionType t :
             {PrecisionType::Auto, PrecisionType::Scientific, PrecisionType::Fixed}) {
            EXPECT_EQ(FormatNumber(r.value, t, 4, true), r.text);
            EXPECT_LE(std::string(r.text).size(), 25u);
        }
}

TEST(Robustness, PlacesAndNotationOutsideTheirRange) {
    // A notation outside the table reads as Auto; places are held to 0..99.
    EXPECT_EQ(FormatNumber(12.5, static_cast<PrecisionType>(7), 3, false), "12.5");
    EXPECT_EQ(FormatNumber(12.5, static_cast<PrecisionType>(-1), 3, false), "12.5");
    // Places of -4 are raised to 0, and the tie in 12.5 then rounds away from zero to 13.
    EXPECT_EQ(FormatNumber(12.5, PrecisionType::Fixed, -4, false), "13");
    // A million places are cut to 99. The value -1e9 is still written in fixed form, so the length
    // is 15 characters up to the point plus 99 zeros, 114 in all.
    const std::string wide = FormatNumber(-1e9, PrecisionType::Fixed, 1'000'000, true);
    EXPECT_EQ(wide.size(), std::string("-1,000,000,000.").size() + 99);
    // Scientific notation has the same cap: 8 characters for sign, leading digit, point and
    // exponent, plus 99 places.
    EXPECT_EQ(FormatNumber(-1.5e300, PrecisionType::Scientific, 1'000'000, false).size(),
              std::string("-1.e+300").size() + 99);
}

TEST(Robustness, ExtremeDoublesFormatInEveryNotation) {
    // Besides the extremes, the list takes neighbours around the values where the notation
    // changes. Fixed still writes 1e9 out in full but turns scientific above it, and Auto turns
    // scientific for small values such as 0.0005.
    const double values[] = {std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             1e308,
                             -1e308,
                             999999999.99999,
                             1e9,
                             std::nextafter(1e9, 2e9),
                             0.001,
                             std::nextafter(0.001, 0.0)};
    for (double v : values)
        for (PrecisionType t :
             {PrecisionType::Auto, PrecisionType::Scientific, PrecisionType::Fixed})
            for (int places : {0, 1, 10, 99}) {
                // Written with separators here, but read back from a second text without them,
                // because ParseNumber stops at a comma and would take "1,000,000,000.0" as 1.
                const std::string text = FormatNumber(v, t, places, true);
                ASSERT_FALSE(text.empty());
                // Every text reads back near its value (or as far as the places allow).
                const double back = ParseNumber(FormatNumber(v, t, places, false));
                // (The largest doubles round up past the range and read as infinite.)
                if ((t != PrecisionType::Fixed || std::fabs(v) > 1e9) && std::fabs(v) < 1.7e308) {
                    // Fixed is left out up to 1e9 because a small value may round to 0 there,
                    // which says nothing about closeness. With no places one digit remains, so 1.5
                    // may become 2 and the tolerance has to be wide; one place errs by at most
                    // about 5 percent.
                    EXPECT_NEAR(back / v, 1.0, places == 0 ? 0.5 : 1e-1) << text;
                }
            }
    // The largest double is excluded from the reading back above, so its text is checked directly.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), PrecisionType::Auto, 0, true),
              "1.7977e+308");
}

// The random part has no expected values; it passes if each call returns. The long texts after it
// do have known results.
TEST(Robustness, AnyTextParsesWithoutHarm) {
    std::mt19937 rng(7);
    // Drawn as int because the standard does not allow character types for this distribution. The
    // range includes zero bytes and those above 127, which are negative where char is signed.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 63, so the empty text comes up as well.
        std::string text(static_cast<std::size_t>(i % 64), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(rng));
        (void)ParseNumber(text);
    }
    EXPECT_EQ(ParseNumber(std::string(10000, '7')), kInf);
    EXPECT_EQ(ParseNumber("1" + std::string(9999, '0')), kInf);
    EXPECT_EQ(ParseNumber(std::string(10000, ' ')), 0);
    // The explicit length of 5 keeps the zero byte and the "34" behind it in the string. The
    // literal is split because "\034" would be read as one octal escape.
    EXPECT_EQ(ParseNumber(std::string("12\0"
                                      "34",
                                      5)),
              12);
    // Ten thousand digits must neither overflow nor stop the reading early: the result is still
    // one third.
    EXPECT_DOUBLE_EQ(ParseNumber("0." + std::string(10000, '3')), 1.0 / 3);
}

TEST(Robustness, OutOfTableUnitsNeitherCrashNorChangeLabels) {
    CCalcState s;
    // Fills the labels from the valid starting units, so the loop can show that units outside the
    // tables leave them standing.
    s.UpdateUnitLabels();
    for (int unit : {-1, 12, 1000000}) {
        s.SetSpeedUnit(static_cast<SpeedUnit>(unit));
        s.SetTorqueUnit(static_cast<TorqueUnit>(unit));
        s.SetPowerUnit(static_cast<PowerUnit>(unit));
        s.OnSpeedEdited("1750");
        s.OnTorqueEdited("10");
        EXPECT_EQ(s.m_strSpeedLabel, "(rpm)");
        EXPECT_EQ(s.m_strTorqueLabel, "(lb-in)");
        // With 1750 and 10 the product is 17500, and both unit factors are 1.0. The grouping
        // matters, as exact equality holds only if the operations round in the same order.
        EXPECT_EQ(s.m_strPowerLabel, "(W)");
        // The solution takes the factor 1.0, the panes have no conversion.
        EXPECT_EQ(s.m_dPower, (((1750.0 * 10.0) * 1.0) * kH) / ((1.0 * kK) * 1.0));
        // The two panes differ on purpose in this expectation: without a conversion the speed pane
        // shows 0 and the torque pane Infinity.
        EXPECT_EQ(s.m_strSpeedPane[0], "0");
        EXPECT_EQ(s.m_strTorquePane[0], "Infinity");
        EXPECT_EQ(s.m_rows.size(), 19u);
    }
}

// One state object goes through both parts, so a valid mode set after an unknown one must still
// work.
TEST(Robustness, OutOfTableModeAndSupply) {
    CCalcState s;
    s.m_strSpeed = "keep";
    s.SetMode(static_cast<CalcMode>(9));
    s.OnSpeedEdited("100");
    EXPECT_EQ(s.m_strPower, ""); // nothing solved
    // Neither an unknown mode nor an unknown field may lock an input.
    EXPECT_FALSE(s.IsReadOnly(CalcField::Power));
    EXPECT_FALSE(s.IsReadOnly(static_cast<CalcField>(5)));

    s.SetMode(CalcMode::EstimationOnly);
    s.m_strDCVoltage = "24";
    s.SetSupply(static_cast<SupplyType>(5));
    // With an unknown supply, this 48 must not overwrite the 24 stored for DC.
    s.OnVoltageEdited("48");
    s.OnPowerFactorEdited(".5");
    s.OnPowerEdited("100");
    EXPECT_EQ(s.m_strDCVoltage, "24"); // no kept text belongs to an unknown supply
    EXPECT_EQ(s.m_rows.size(), 19u);
}

TEST(Robustness, InputsBeyondTheDoubleRange) {
    CCalcState s;
    s.m_strDCVoltage = "24";
    s.SetSupply(SupplyType::DC);
    // "1e400" reads as infinity, so the product of speed and torque is infinite too, and so is the
    // converted speed.
    s.OnSpeedEdited("1e400");
    s.OnTorqueEdited("1e400");
    EXPECT_EQ(s.m_strPower, "Infinity");
    EXPECT_EQ(s.m_strSpeedPane[1], "Infinity");

    // Speed is now the solved value. The torque entered above is still infinite, so an infinite
    // power makes the quotient NaN, shown as "Undefined".
    s.SetMode(CalcMode::TorqueAndPower);
    s.OnPowerEdited("1e400");
    EXPECT_EQ(s.m_strSpeed, "Undefined"); // infinite over infinite
    for (const EstimateRow& row : s.m_rows)
        EXPECT_LE(row.m_strCost.size(), 25u);

    // The other three texts are ordinary numbers, so the error has to come from the infinite first
    // one.
    s.OnScheduleEdited("1e400", "5", "50", ".10");
    EXPECT_EQ(s.m_schedule.m_nError, HrDayError);
}

} // namespace
} // namespace vorn
