/*
 * Drives CCalcState without a window: a test chooses units and a mode, edits texts as a user
 * would, and reads back both the formatted texts and the unrounded values. In three modes two
 * quantities are typed and the third is solved; conversion keeps a single value, and estimation
 * takes only the power. Units and mode are set before the texts, because SetMode rewrites or
 * clears what the fields hold. Values are compared exactly, so even a reordering of the arithmetic
 * that changes the last bit can fail a test.
 */
#include "core/calc_state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// A state as the window sets it up, with every message captured.
class CalcStateTest : public testing::Test {
protected:
    // Declared before the state whose callback writes to it: members are destroyed in reverse
    // order, so the vector outlives the callback.
    std::vector<std::string> messages;
    CCalcState s{[this](const std::string& m) { messages.push_back(m); }};

    // Writes the units straight into the members, which is why the labels need a call of their
    // own. SetMode comes last and so works with the units already chosen.
    void Setup(CalcMode mode, SpeedUnit speed, TorqueUnit torque, PowerUnit power) {
        s.m_nSpeedUnit = speed;
        s.m_nTorqueUnit = torque;
        s.m_nPowerUnit = power;
        s.UpdateUnitLabels();
        s.SetMode(mode);
    }
};

// One solution per mode: the known texts typed, the third value solved to
// the last bit and shown under Auto.
struct SolutionRow {
    // Exactly one of the three texts is nullptr. That field is the solved one, and value and text
    // are what it must hold.
    const char* name;
    CalcMode mode;
    SpeedUnit speedUnit;
    TorqueUnit torqueUnit;
    PowerUnit powerUnit;
    const char* speed; // nullptr where the field is solved
    const char* torque;
    const char* power;
    double value;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. A failure then prints the row's name instead of its bytes.
void PrintTo(const SolutionRow& row, std::ostream* os) {
    *os << row.name;
}

// Worked through: 10 lb-in is about 1.12985 N-m and 1750 rpm about 183.26 rad/s, which gives
// 207.0555 W or, divided by 745.7, 0.2777 hp. In the last row 0.5 hp is 372.85 W, and divided by
// 1.12985 N-m that is 330 rad/s.
const SolutionRow kSolutions[] = {
    {"PowerInWatts", CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W,
     "1750", "10", nullptr, 207.05551349015136, "207.0555"},
    {"PowerInHorsepower", CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::Hp,
     "1750", "10", nullptr, 0.2776660173627343, "0.2777"},
    {"TorqueFromHorsepower", CalcMode::SpeedAndPower, SpeedUnit::Rpm, TorqueUnit::LbIn,
     PowerUnit::Hp, "1750", nullptr, "1", 36.01448997965174, "36.0145"},
    {"SpeedInRadiansPerSecond", CalcMode::TorqueAndPower, SpeedUnit::RadPerSec, TorqueUnit::LbIn,
     PowerUnit::Hp, nullptr, "10", "0.5", 330, "330"},
};

class Solutions : public testing::TestWithParam<SolutionRow> {};

TEST_P(Solutions, ThirdQuantity) {
    const SolutionRow& r = GetParam();
    CCalcState s;
    s.m_nSpeedUnit = r.speedUnit;
    s.m_nTorqueUnit = r.torqueUnit;
    s.m_nPowerUnit = r.powerUnit;
    s.SetMode(r.mode);
    if (r.speed)
        s.OnSpeedEdited(r.speed);
    if (r.torque)
        s.OnTorqueEdited(r.torque);
    if (r.power)
        s.OnPowerEdited(r.power);
    // Picks the value and the text of the field that was left untyped, by the same null test that
    // skipped its edit above.
    const double solved = !r.speed ? s.m_dSpeed : !r.torque ? s.m_dTorque : s.m_dPower;
    const std::string& text = !r.speed ? s.m_strSpeed : !r.torque ? s.m_strTorque : s.m_strPower;
    EXPECT_EQ(solved, r.value);
    EXPECT_EQ(text, r.text);
}

INSTANTIATE_TEST_SUITE_P(Modes, Solutions, testing::ValuesIn(kSolutions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcStateTest, PrecisionReformatsOnlyTheSolvedText) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
    // 207.0555 becomes 207.06 with two fixed places.
    s.SetPrecision(PrecisionSettings{PrecisionType::Fixed, 2, false});
    EXPECT_EQ(s.m_strPower, "207.06");
    EXPECT_EQ(s.m_strSpeed, "1750"); // known texts keep what was typed
}

TEST_F(CalcStateTest, SolvedSpeedFollowsANewUnit) {
    Setup(CalcMode::TorqueAndPower, SpeedUnit::RadPerSec, TorqueUnit::LbIn, PowerUnit::Hp);
    // Set on the member without a recalculation; the edits that follow format their result with
    // it.
    s.m_precision.m_bCommas = true;
    s.OnTorqueEdited("10");
    s.OnPowerEdited("0.5");
    s.SetSpeedUnit(SpeedUnit::Rpm);
    // The 330 rad/s solved from these inputs, times 60 and divided by two pi. The solved number is
    // expressed in the new unit, and its text is formatted afresh.
    EXPECT_EQ(s.m_dSpeed, 3151.2678732195277);
    EXPECT_EQ(s.m_strSpeed, "3,151.2679");
}

TEST_F(CalcStateTest, MissingDivisorLeavesSolvedFieldEmpty) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.OnSpeedEdited("1750");
    // With one factor missing the solved text is empty, while its value is 0 and the unit panes
    // show 0. Callers that need to tell "no result" from a real zero have to look at the text.
    s.OnTorqueEdited("");
    EXPECT_EQ(s.m_strPower, "");
    EXPECT_EQ(s.m_dPower, 0);
    for (const auto& pane : s.m_strPowerPane)
        EXPECT_EQ(pane, "0");

    s.SetMode(CalcMode::SpeedAndPower);
    // Torque is power divided by speed. Without a speed the field stays empty instead of showing
    // an infinite or zero torque.
    s.OnSpeedEdited("");
    EXPECT_EQ(s.m_strTorque, "");
}

TEST_F(CalcStateTest, ZeroPowerSolvesToZeroSpeedShownAsNumber) {
    Setup(CalcMode::TorqueAndPower, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    // The power was never typed and counts as 0, but the divisor is there: 0 divided by 10 lb-in
    // is a valid speed of 0 and is shown, unlike the missing divisor above.
    s.OnTorqueEdited("10");
    EXPECT_EQ(s.m_strSpeed, "0");
}

TEST_F(CalcStateTest, ThousandsSeparatorEndsTypedNumber) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.OnSpeedEdited("1,500");
    // Reading stops at the comma, so 1,500 counts as 1 while the text stays as typed. This is why
    // a formatted result has to be rewritten before it can serve as input.
    EXPECT_EQ(s.m_dSpeed, 1);
    EXPECT_EQ(s.m_strSpeed, "1,500");
}

TEST_F(CalcStateTest, NegativeValuesSolveWithTheirSign) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.OnSpeedEdited("-1750");
    s.OnTorqueEdited("10");
    // The exact mirror of the first row of kSolutions.
    EXPECT_EQ(s.m_dPower, -207.05551349015136);
}

TEST_F(CalcStateTest, UnitConversionKeepsOneValue) {
    Setup(CalcMode::UnitConversion, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    // Each edit empties the other two quantities, so of 100, 5 and 3 only the last one typed
    // remains.
    s.OnSpeedEdited("100");
    s.OnPowerEdited("5");
    s.OnTorqueEdited("3");
    EXPECT_EQ(s.m_strSpeed, "");
    EXPECT_EQ(s.m_strPower, "");
    EXPECT_EQ(s.m_dSpeed, 0);
    EXPECT_EQ(s.m_dPower, 0);
    EXPECT_EQ(s.m_dTorque, 3);
}

TEST_F(CalcStateTest, EstimationOnlyPowerEmptiesSpeedAndTorque) {
    Setup(CalcMode::EstimationOnly, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    // Planted directly, since both fields are read-only in this mode. They stand for leftovers
    // that an edit of the power must remove.
    s.m_dSpeed = 5;
    s.m_strTorque = "9";
    s.OnPowerEdited("100");
    EXPECT_EQ(s.m_dSpeed, 0);
    EXPECT_EQ(s.m_strTorque, "");
    EXPECT_EQ(s.m_dOutputWatts, 100);
}

TEST_F(CalcStateTest, SwitchRewritesFormattedResultAsPlainInput) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.m_precision = {PrecisionType::Fixed, 2, true};
    // Speed x torque chosen so that the solved power is 1234.5678 W.
    s.OnTorqueEdited("10");
    s.OnSpeedEdited("1");
    // The power at 1 rpm, about 0.1183 W, is the factor between speed and power, so this speed of
    // about 10,434 rpm yields the wanted watts. Only the number is changed; Recalculate works from
    // it and not from the text "1".
    s.m_dSpeed = 1234.5678 / s.m_dPower;
    s.Recalculate();
    ASSERT_EQ(s.m_strPower, "1,234.57");
    const double unrounded = s.m_dPower;

    // The solved power now becomes an input. Its text is rewritten from the unrounded number,
    // without separators and with more digits than the two fixed places. Reading "1,234.57" back
    // would give 1, and even without the comma the digits beyond the cents would be lost.
    s.SetMode(CalcMode::TorqueAndPower);
    EXPECT_EQ(s.m_strPower, "1234.5678");
    EXPECT_EQ(s.m_dPower, unrounded);
    EXPECT_FALSE(s.IsReadOnly(CalcField::Power));
    EXPECT_TRUE(s.IsReadOnly(CalcField::Speed));
    EXPECT_EQ(s.m_strTorque, "10");
}

TEST_F(CalcStateTest, SwitchRewritesZeroAsEmpty) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    // Text that is no number counts as 0, and the switch turns a zero into an empty field instead
    // of a typed "0".
    s.OnSpeedEdited("abc");
    s.SetMode(CalcMode::SpeedAndPower);
    EXPECT_EQ(s.m_strSpeed, "");
    EXPECT_EQ(s.m_strPower, "");
}

TEST_F(CalcStateTest, SwitchToConversionOrEstimationClearsEverything) {
    for (CalcMode mode : {CalcMode::UnitConversion, CalcMode::EstimationOnly}) {
        // Both rounds share one state, so this also brings it back from the mode that the previous
        // round ended in.
        Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
        s.OnSpeedEdited("1750");
        s.OnTorqueEdited("10");
        s.m_strTitle = "Pump";
        s.m_strNotes = "Line 2";
        s.SetMode(mode);
        EXPECT_EQ(s.m_strSpeed, "");
        EXPECT_EQ(s.m_strTorque, "");
        EXPECT_EQ(s.m_strPower, "");
        EXPECT_EQ(s.m_strTitle, "");
        EXPECT_EQ(s.m_strNotes, "");
        EXPECT_EQ(s.m_dPower, 0);
    }
}

TEST_F(CalcStateTest, ClearKeepsSettings) {
    Setup(CalcMode::SpeedAndPower, SpeedUnit::RadPerSec, TorqueUnit::Nm, PowerUnit::KW);
    s.m_precision = {PrecisionType::Scientific, 3, true};
    s.OnSpeedEdited("10");
    s.OnPowerEdited("2");
    s.Clear();
    EXPECT_EQ(s.m_nMode, CalcMode::SpeedAndPower);
    EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::Nm);
    EXPECT_EQ(s.m_precision.m_nPlaces, 3);
    // The panes are reformatted by the clear under the kept precision: zero with three places, and
    // an exponent of three digits.
    EXPECT_EQ(s.m_strSpeedPane[0], "0.000e+000");
    EXPECT_EQ(s.m_dSpeed, 0);
}

TEST_F(CalcStateTest, CancelledPrecisionStillRecalculates) {
    Setup(CalcMode::SpeedAndTorque, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
    // A planted text shows whether a recalculation took place; nullopt stands for a dialog closed
    // without a choice, which leaves the precision as it was.
    s.m_strPower = "stale";
    s.SetPrecision(std::nullopt);
    EXPECT_EQ(s.m_strPower, "207.0555");
    EXPECT_EQ(s.m_precision, PrecisionSettings{});
}

// True marks a field the user cannot type into. A solving mode has one such field, conversion has
// none, and estimation leaves only the power open.
struct ReadOnlyRow {
    CalcMode mode;
    bool speed, torque, power;
};

TEST(CalcState, ReadOnlyFieldsFollowTheMode) {
    const ReadOnlyRow rows[] = {
        {CalcMode::SpeedAndTorque, false, false, true},
        {CalcMode::SpeedAndPower, false, true, false},
        {CalcMode::TorqueAndPower, true, false, false},
        {CalcMode::UnitConversion, false, false, false},
        {CalcMode::EstimationOnly, true, true, false},
    };
    CCalcState s;
    for (const ReadOnlyRow& r : rows) {
        // Assigned without SetMode, so the answer must follow from the mode alone and not from
        // anything a switch prepares.
        s.m_nMode = r.mode;
        EXPECT_EQ(s.IsReadOnly(CalcField::Speed), r.speed) << static_cast<int>(r.mode);
        EXPECT_EQ(s.IsReadOnly(CalcField::Torque), r.torque) << static_cast<int>(r.mode);
        EXPECT_EQ(s.IsReadOnly(CalcField::Power), r.power) << static_cast<int>(r.mode);
    }
}

// An empty focused means that no input field has the focus; an empty next means there is no field
// to go to.
struct FocusRow {
    CalcMode mode;
    std::optional<CalcField> focused;
    std::optional<CalcField> next;
};

TEST(CalcState, NextInputFieldCyclesEditableFields) {
    using F = CalcField;
    const std::nullopt_t none = std::nullopt;
    // The order is speed, torque, power, leaving out read-only fields and wrapping at the end;
    // without a focus it starts at the first editable field. In estimation even a focus on the
    // read-only speed leads to the power. The last two rows use values outside CalcMode, which
    // must yield no field.
    const FocusRow rows[] = {
        {CalcMode::SpeedAndTorque, F::Speed, F::Torque},
        {CalcMode::SpeedAndTorque, F::Torque, F::Speed},
        {CalcMode::SpeedAndTorque, none, F::Speed},
        {CalcMode::SpeedAndPower, F::Speed, F::Power},
        {CalcMode::SpeedAndPower, F::Power, F::Speed},
        {CalcMode::TorqueAndPower, F::Torque, F::Power},
        {CalcMode::TorqueAndPower, F::Power, F::Torque},
        {CalcMode::TorqueAndPower, none, F::Torque},
        {CalcMode::UnitConversion, F::Speed, F::Torque},
        {CalcMode::UnitConversion, F::Torque, F::Power},
        {CalcMode::UnitConversion, F::Power, F::Speed},
        {CalcMode::UnitConversion, none, F::Speed},
        {CalcMode::EstimationOnly, F::Speed, F::Power},
        {CalcMode::EstimationOnly, none, F::Power},
        {static_cast<CalcMode>(7), F::Speed, none},
        {static_cast<CalcMode>(-1), none, none},
    };
    CCalcState s;
    for (const FocusRow& r : rows) {
        s.m_nMode = r.mode;
        EXPECT_EQ(s.NextInputField(r.focused), r.next) << static_cast<int>(r.mode);
    }
}

} // namespace
} // namespace vorn
