/*
 * Checks the unit tables and the conversions built on them. The first tests pin the factors, the
 * order of the entries and the divisor for each pair of torque units. The later ones drive a
 * CCalcState: they choose a unit, enter a value as text and read the converted texts from the
 * panes, which are indexed by the unit enumerations. The last two separate a value the user gave,
 * which keeps its number when its unit changes, from a solved one, which is converted.
 */
#include "core/calc_state.h"
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vorn {
namespace {

// Torque factors are relative to lb-ft and power factors to watts, while a speed in rad/s relates
// to rpm by pi/30. Equality is exact, so a factor typed in as a rounded decimal could fail.
TEST(UnitTables, BaseFactorsAreTheExactQuotients) {
    EXPECT_EQ(TorqueFactor(TorqueUnit::OzIn), 1.0 / 192);
    EXPECT_EQ(TorqueFactor(TorqueUnit::LbIn), 1.0 / 12);
    EXPECT_EQ(TorqueFactor(TorqueUnit::LbFt), 1.0);
    EXPECT_EQ(SpeedFactor(SpeedUnit::RadPerSec), 3.141592653589793 / 30);
    EXPECT_EQ(PowerFactor(PowerUnit::KW), 1000.0);
    EXPECT_EQ(PowerFactor(PowerUnit::Hp), kH);
}

// The enumeration value is the index into the table, so reordering either one would attach a unit
// to another button and pane. The ids do not ascend and must not be sorted. A new torque unit
// needs an entry in both arrays, since the loop reads them up to kTorqueUnits.
TEST(UnitTables, EnumerationOrderIsTheRadioGroupOrder) {
    const int torqueButtons[] = {1018, 1019, 1020, 1039, 1041, 1037, 1047, 1021, 1022};
    const int torquePanes[] = {1023, 1024, 1025, 1040, 1042, 1038, 1048, 1026, 1027};
    for (std::size_t i = 0; i < kTorqueUnits; ++i) {
        EXPECT_EQ(kTorqueUnitTable[i].m_nButtonId, torqueButtons[i]) << i;
        EXPECT_EQ(kTorqueUnitTable[i].m_nPaneId, torquePanes[i]) << i;
    }
    // Spot checks on the other texts, which must match to the character, including the ampersand
    // and the two trailing blanks.
    EXPECT_EQ(kSpeedUnitTable[1].m_strCaption, "r&ad/s");
    EXPECT_EQ(kPowerUnitTable[2].m_strTooltip, "horsepower(international)");
    EXPECT_EQ(kTorqueUnitTable[6].m_strPrintedLabel, "mN-m:  ");
}

// A pair whose divisor is pinned to a listed double instead of the quotient of the two table
// factors. The entered value is in the selected unit, and dividing it by the divisor gives the
// pane's text.
struct SpecialDivisor {
    TorqueUnit pane, selected;
    double divisor;
};

// Direction matters: g-cm shown for a dyn-cm input divides by 980.665, and the reverse has its own
// entry, 0.0010197162129779282. Some pairs are listed one way only, such as lb-ft for a g-cm
// input; the other way uses the plain quotient.
const SpecialDivisor kSpecial[] = {
    {TorqueUnit::LbFt, TorqueUnit::GCm, 13825.495437582196},
    {TorqueUnit::GCm, TorqueUnit::DynCm, 980.665},
    {TorqueUnit::GCm, TorqueUnit::MNm, 0.0980665},
    {TorqueUnit::GCm, TorqueUnit::NCm, 0.00980665},
    {TorqueUnit::GCm, TorqueUnit::Nm, 9.80665e-05},
    {TorqueUnit::KgCm, TorqueUnit::DynCm, 980665.0},
    {TorqueUnit::KgCm, TorqueUnit::Nm, 0.0980665},
    {TorqueUnit::DynCm, TorqueUnit::GCm, 0.0010197162129779282},
    {TorqueUnit::DynCm, TorqueUnit::MNm, 0.0001},
    {TorqueUnit::MNm, TorqueUnit::GCm, 10.197162129779283},
    {TorqueUnit::MNm, TorqueUnit::KgCm, 0.010197162129779282},
    {TorqueUnit::Nm, TorqueUnit::GCm, 10197.162129779283},
};

TEST(TorqueDivisors, EveryPairIsTheQuotientOrItsListedValue) {
    for (std::size_t t = 0; t < kTorqueUnits; ++t) {
        for (std::size_t s = 0; s < kTorqueUnits; ++s) {
            const auto pane = static_cast<TorqueUnit>(t);
            const auto selected = static_cast<TorqueUnit>(s);
            // For the oz-in pane with lb-in selected this is (1/192) / (1/12) = 1/16, so 16 lb-in
            // becomes 256 oz-in.
            double expected =
                t == s ? 1.0 : kTorqueUnitTable[t].m_dFactor / kTorqueUnitTable[s].m_dFactor;
            // A listed value may replace the quotient only if it differs by no more than the gap
            // to the next double toward zero. This catches a mistyped entry before it becomes the
            // expectation.
            for (const SpecialDivisor& sp : kSpecial)
                if (sp.pane == pane && sp.selected == selected) {
                    // The listed value is within one unit in the last place.
                    EXPECT_LE(std::fabs(sp.divisor - expected),
                              std::fabs(std::nextafter(expected, 0.0) - expected))
                        << t << "," << s;
                    expected = sp.divisor;
                }
            // No tolerance here: the function must return the listed double itself, even where the
            // quotient is its direct neighbour.
            EXPECT_EQ(TorquePaneDivisor(pane, selected), expected) << t << "," << s;
        }
    }
}

// Panes under Auto with separators as stated; the state does the work.
struct PaneRow {
    const char* name;
    TorqueUnit unit;
    double torque;
    bool commas;
    TorqueUnit pane;
    const char* text;
};
void PrintTo(const PaneRow& row, std::ostream* os) {
    *os << row.name;
}

// Auto gives these results up to four places and drops trailing zeros: 16 lb-in divided by 12 is
// "1.3333" lb-ft, while 1000 g-cm is just "1" kg-cm. The paired rows differ only in the separator
// flag.
const PaneRow kTorquePaneRows[] = {
    {"LbInToOzIn", TorqueUnit::LbIn, 16, false, TorqueUnit::OzIn, "256"},
    {"LbInToLbFt", TorqueUnit::LbIn, 16, false, TorqueUnit::LbFt, "1.3333"},
    {"NmToNCm", TorqueUnit::Nm, 1, false, TorqueUnit::NCm, "100"},
    {"NmToMNm", TorqueUnit::Nm, 1, false, TorqueUnit::MNm, "1000"},
    {"NmToMNmSeparated", TorqueUnit::Nm, 1, true, TorqueUnit::MNm, "1,000"},
    {"NmToDynCm", TorqueUnit::Nm, 1, false, TorqueUnit::DynCm, "10000000"},
    {"NmToDynCmSeparated", TorqueUnit::Nm, 1, true, TorqueUnit::DynCm, "10,000,000"},
    {"NmToLbFt", TorqueUnit::Nm, 1, false, TorqueUnit::LbFt, "0.7376"},
    {"GCmToKgCm", TorqueUnit::GCm, 1000, false, TorqueUnit::KgCm, "1"},
    {"SelectedRepeatsValue", TorqueUnit::KgCm, 12.5, false, TorqueUnit::KgCm, "12.5"},
};

class TorquePanes : public testing::TestWithParam<PaneRow> {};

TEST_P(TorquePanes, Text) {
    const PaneRow& row = GetParam();
    CCalcState s;
    // Mode, precision and unit are all in place before the edit, so the texts it produces already
    // follow them.
    s.m_nMode = CalcMode::UnitConversion;
    s.m_precision = {PrecisionType::Auto, 0, row.commas};
    s.SetTorqueUnit(row.unit);
    // The input is written without separators whatever the row says, because the reading stops at
    // a comma: "1,000" would be taken as 1.
    s.OnTorqueEdited(FormatNumber(row.torque, PrecisionType::Auto, 0, false));
    EXPECT_EQ(s.m_strTorquePane[static_cast<std::size_t>(row.pane)], row.text);
}

INSTANTIATE_TEST_SUITE_P(Panes, TorquePanes, testing::ValuesIn(kTorquePaneRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The panes hold rounded texts, but the output in watts must keep the full double. The horsepower
// pane repeats the input, as its own unit is selected.
TEST(PowerPanes, HorsepowerToWattsAndOutput) {
    CCalcState s;
    s.m_nMode = CalcMode::UnitConversion;
    s.SetPowerUnit(PowerUnit::Hp);
    s.OnPowerEdited("1");
    EXPECT_EQ(s.m_strPowerPane[0], "745.6999");
    EXPECT_EQ(s.m_strPowerPane[1], "0.7457");
    EXPECT_EQ(s.m_strPowerPane[2], "1");
    EXPECT_EQ(s.m_dOutputWatts, 745.6998715822702);
}

// 100 x 30 / pi is 954.9297 at four places; the second pane is the selected unit and repeats 100.
TEST(SpeedPanes, RadiansPerSecondToRpm) {
    CCalcState s;
    s.m_nMode = CalcMode::UnitConversion;
    s.SetSpeedUnit(SpeedUnit::RadPerSec);
    s.OnSpeedEdited("100");
    EXPECT_EQ(s.m_strSpeedPane[0], "954.9297");
    EXPECT_EQ(s.m_strSpeedPane[1], "100");
}

TEST(Panes, ZeroShowsZeroInEveryUnit) {
    CCalcState s;
    // No edit has happened yet, so the panes are filled by an explicit call.
    s.Recalculate();
    for (const auto& t : s.m_strSpeedPane)
        EXPECT_EQ(t, "0");
    for (const auto& t : s.m_strTorquePane)
        EXPECT_EQ(t, "0");
    for (const auto& t : s.m_strPowerPane)
        EXPECT_EQ(t, "0");
}

// The number 10 stays and only its meaning changes, from lb-in to N-m, so the solved power has to
// change with it.
TEST(UnitChange, KnownValueKeepsItsNumber) {
    CCalcState s;
    s.OnTorqueEdited("10");
    s.OnSpeedEdited("1750");
    s.SetTorqueUnit(TorqueUnit::Nm);
    EXPECT_EQ(s.m_strTorque, "10");
    EXPECT_EQ(s.m_dTorque, 10);
    EXPECT_EQ(s.m_strTorqueLabel, "(N-m)");
    // 0.7375621492782152 is the lb-ft in one N-m. The expression repeats the order of the
    // operations, because another grouping could round differently and break the exact comparison.
    EXPECT_EQ(s.m_dPower, (((1750.0 * 10.0) * 0.7375621492782152) * kH) / ((1.0 * kK) * 1.0));
}

TEST(UnitChange, SolvedValueFollowsTheNewUnit) {
    CCalcState s;
    s.SetMode(CalcMode::SpeedAndPower);
    s.OnSpeedEdited("1750");
    s.OnPowerEdited("100");
    // Taken before the unit changes, because the solved torque is overwritten by the next call.
    const double lbIn = s.m_dTorque;
    s.SetTorqueUnit(TorqueUnit::OzIn);
    // The physical torque is the same and 1 lb-in is 16 oz-in. The comparison allows a few units
    // in the last place, since a different factor may round differently.
    EXPECT_DOUBLE_EQ(s.m_dTorque, 16 * lbIn);
}

} // namespace
} // namespace vorn
