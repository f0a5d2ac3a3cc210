/*
 * Checks the estimate table that CCalcState fills from an output power, a supply and a running
 * schedule. Its 19 rows assume efficiencies from 100 down to 10 percent in steps of 5, and each
 * row derives the input power, then the loss, the current and the yearly cost from it. Changes to
 * the power, the supply or the schedule all act on the same rows, so the tests change one input
 * and read the table again. Inputs that allow no result show as dashes, and a schedule beyond its
 * limits writes its message into the cost column.
 */
#include "core/calc_state.h"
#include "core/estimate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// An estimator in EstimationOnly with Auto precision, separators on and the
// default schedule (2,000 hours a year at .10 per kWh).
class EstimateTest : public testing::Test {
protected:
    std::vector<std::string> messages;
    CCalcState s{[this](const std::string& m) { messages.push_back(m); }};

    // The precision is assigned first so that the calls after it format with separators.
    // UpdateSchedule works out the hours from the default entries, which no edit has done yet.
    void SetUp() override {
        s.m_precision = {PrecisionType::Auto, 0, true};
        s.SetMode(CalcMode::EstimationOnly);
        s.UpdateSchedule();
    }

    // The supply is selected first because the voltage and the power factor are stored for the
    // supply in force. Without pf the factor is left alone, so direct current keeps its 1.0 and an
    // AC supply can be tested with none entered.
    void Supply(SupplyType supply, const char* volts, const char* pf = nullptr) {
        s.SetSupply(supply);
        s.OnVoltageEdited(volts);
        if (pf)
            s.OnPowerFactorEdited(pf);
    }

    void ExpectAllDashes() {
        // Stops on a wrong row count; with an empty table the loop would pass without checking
        // anything.
        ASSERT_EQ(s.m_rows.size(), 19u);
        for (const EstimateRow& row : s.m_rows) {
            EXPECT_EQ(row.m_strCurrent, "---") << row.m_nRow;
            EXPECT_EQ(row.m_strPowerIn, "---") << row.m_nRow;
            EXPECT_EQ(row.m_strLoss, "---") << row.m_nRow;
            EXPECT_EQ(row.m_strCost, "---") << row.m_nRow;
        }
    }
};

struct RowTexts {
    int row;
    const char* current;
    const char* powerIn;
    const char* loss;
    const char* cost;
};

TEST_F(EstimateTest, DirectCurrent24Volts100Watts) {
    Supply(SupplyType::DC, "24");
    s.OnPowerEdited("100");
    EXPECT_EQ(s.m_schedule.m_strHrYr, "2,000");
    // Row 4 stands for 80 percent: 100 W / 0.8 is 125 W in, 25 W of it lost, and 125 W / 24 V is
    // 5.2083 A. Over 2,000 hours that makes 250 kWh, or $25.00 at .10.
    const RowTexts expected[] = {
        {0, "4.1667", "100", "0", "$20.00"},
        {1, "4.386", "105.2632", "5.2632", "$21.05"},
        {4, "5.2083", "125", "25", "$25.00"},
        {18, "41.6667", "1,000", "900", "$200.00"},
    };
    ASSERT_EQ(s.m_rows.size(), 19u);
    for (const RowTexts& e : expected) {
        const EstimateRow& row = s.m_rows[static_cast<std::size_t>(e.row)];
        EXPECT_EQ(row.m_nRow, e.row);
        EXPECT_EQ(row.m_strCurrent, e.current) << e.row;
        EXPECT_EQ(row.m_strPowerIn, e.powerIn) << e.row;
        EXPECT_EQ(row.m_strLoss, e.loss) << e.row;
        EXPECT_EQ(row.m_strCost, e.cost) << e.row;
    }
    EXPECT_EQ(s.m_strPowerFactor, "1.0");
    EXPECT_TRUE(messages.empty());
}

TEST_F(EstimateTest, ThreePhase480VoltsOneHorsepower) {
    s.SetPowerUnit(PowerUnit::Hp);
    Supply(SupplyType::ThreePhase, "480", ".85");
    s.OnPowerEdited("1");
    EXPECT_EQ(s.m_dOutputWatts, 745.6998715822702);
    // Row 0 draws 745.6999 W / (480 x 0.85 x 1.732), about 1.0552 A. At 80 percent the power in,
    // the current and the cost each grow by a factor of 1.25.
    const RowTexts expected[] = {
        {0, "1.0552", "745.6999", "0", "$149.14"},
        {4, "1.319", "932.1248", "186.425", "$186.42"},
    };
    for (const RowTexts& e : expected) {
        const EstimateRow& row = s.m_rows[static_cast<std::size_t>(e.row)];
        EXPECT_EQ(row.m_strCurrent, e.current) << e.row;
        EXPECT_EQ(row.m_strPowerIn, e.powerIn) << e.row;
        EXPECT_EQ(row.m_strLoss, e.loss) << e.row;
        EXPECT_EQ(row.m_strCost, e.cost) << e.row;
    }
    // The 13-digit root of three, not the full double, divides the current.
    const double p = 745.6998715822702;
    // The efficiency enters as a percentage, here 100 for row 0, which is why both the dividend
    // and the divisor carry a factor of 100.
    EXPECT_EQ(s.m_rows[0].m_strCurrent,
              FormatNumber((p * 100) / (((0.85 * 480) * 100) * 1.732050807568), s.m_precision));
}

TEST(Estimate, EfficiencyColumnIsPrintfSixPointOne) {
    for (int r = 0; r < kEstimateRows; ++r) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%6.1lf", RowEfficiency(r));
        EXPECT_EQ(EfficiencyText(r), buf);
    }
    // The text is padded to six characters so that the decimal points line up. A row number
    // outside 0 to 18 gives an empty text.
    EXPECT_EQ(EfficiencyText(0), " 100.0");
    EXPECT_EQ(EfficiencyText(18), "  10.0");
    EXPECT_EQ(EfficiencyText(19), "");
    EXPECT_EQ(EfficiencyText(-1), "");
}

TEST_F(EstimateTest, CostAboveTenMillionIsScientific) {
    s.OnScheduleEdited("24", "7", "52", ".5"); // 8,736 hours
    Supply(SupplyType::DC, "480");
    s.OnPowerEdited("10000000"); // 100,000,000 W in at 10 %
    EXPECT_EQ(s.m_schedule.m_strHrYr, "8,736");
    EXPECT_EQ(s.m_rows[18].m_strPowerIn, "100,000,000");
    // 100,000 kW for 8,736 hours at .5 comes to 436,800,000, far above the limit, so the cost
    // switches to four places and an exponent of three digits.
    EXPECT_EQ(s.m_rows[18].m_strCost, "$4.3680e+008");
}

TEST_F(EstimateTest, CostOfExactlyTenMillionStaysFixed) {
    s.OnScheduleEdited("10", "5", "20", "1"); // 1,000 hours at 1 per kWh
    Supply(SupplyType::DC, "480");
    s.OnPowerEdited("10000000"); // row 0: 1e7 W -> 1e10 Wh -> 1e7 cost
    // The limit itself still counts as fixed. Row 1 needs 1/0.95 of that power and costs about
    // 10,526,316, which is above it; its text then starts with "$1." where the fixed form would
    // start with "$10".
    EXPECT_EQ(s.m_rows[0].m_strCost, "$10,000,000.00");
    EXPECT_EQ(s.m_rows[1].m_strCost.substr(0, 3), "$1.");
}

TEST_F(EstimateTest, SinglePhaseWithoutPowerFactorShowsDashes) {
    Supply(SupplyType::SinglePhase, "230");
    s.OnPowerEdited("100");
    ExpectAllDashes();
    // The efficiency does not depend on the inputs, so it stays visible beside the dashes.
    EXPECT_EQ(s.m_rows[3].m_strEff, "  85.0");
}

TEST_F(EstimateTest, PowerFactorAboveOneIsReportedAndReplaced) {
    Supply(SupplyType::SinglePhase, "230", "1.5");
    s.OnPowerEdited("100");
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Power Factor can not be larger than 1.0");
    // Two texts now differ: the field shows the replacement, which the calculation uses, while the
    // text kept for single phase still holds 1.5.
    EXPECT_EQ(s.m_strPowerFactor, "1.0");
    EXPECT_EQ(s.m_dPowerFactor, 1.0);
    EXPECT_EQ(s.m_strOnePF, "1.5"); // the kept text holds what was typed
    EXPECT_EQ(s.m_rows[0].m_strCurrent,
              FormatNumber(100.0 * 100 / ((1.0 * 230) * 100), s.m_precision));

    // The message once per rejected entry: the replaced text passes.
    const std::size_t shown = messages.size();
    // A new power recalculates with the shown 1.0, so nothing is rejected again.
    s.OnPowerEdited("200");
    EXPECT_EQ(messages.size(), shown);
    // Switching away and back brings the kept entry, and the message, again.
    s.SetSupply(SupplyType::DC);
    s.SetSupply(SupplyType::SinglePhase);
    // Exactly one more: the change to direct current reports nothing, and only the return, which
    // loads 1.5 again, does.
    EXPECT_EQ(messages.size(), shown + 1);
}

TEST_F(EstimateTest, NegativePowerFactorIsAccepted) {
    Supply(SupplyType::SinglePhase, "100", "-0.5");
    s.OnPowerEdited("100");
    EXPECT_TRUE(messages.empty());
    // 100 W / (100 V x -0.5) is -2 A. Only the current takes the sign, as the power factor has no
    // part in the input power.
    EXPECT_EQ(s.m_rows[0].m_strCurrent, "-2");
    EXPECT_EQ(s.m_rows[0].m_strPowerIn, "100");
}

TEST_F(EstimateTest, EachSupplyKeepsItsOwnTexts) {
    Supply(SupplyType::ThreePhase, "480", ".85");
    Supply(SupplyType::SinglePhase, "230", ".9");
    Supply(SupplyType::DC, "24");
    // Nothing is typed after this switch, so the texts can only come from what was kept for three
    // phases. The later checks show that neither the 24 V nor the 1.0 of direct current spilled
    // into the single phase texts.
    s.SetSupply(SupplyType::ThreePhase);
    EXPECT_EQ(s.m_strVoltage, "480");
    EXPECT_EQ(s.m_strPowerFactor, ".85");
    s.SetSupply(SupplyType::DC);
    EXPECT_EQ(s.m_strVoltage, "24");
    EXPECT_EQ(s.m_strPowerFactor, "1.0");
    EXPECT_EQ(s.m_strOneVoltage, "230");
    EXPECT_EQ(s.m_strOnePF, ".9");
}

// The error is 0 for none, 1 for the hours, 2 for the days and 3 for the weeks. It is separate
// from costValid, which is also false when an entry is unusable without breaking a limit.
struct ScheduleRow {
    const char* name;
    const char* hrDay;
    const char* dayWk;
    const char* wkYr;
    const char* price;
    int error;
    const char* hrYr;
    bool costValid;
};
void PrintTo(const ScheduleRow& row, std::ostream* os) {
    *os << row.name;
}

// The limits are 24, 7 and 53, and 24 x 7 x 53 gives the 8,904 hours. With several entries too
// large the hours are reported first. Zero, negative and empty entries raise no error but leave no
// hours, while a price of 0 keeps the hours and only makes the cost invalid.
const ScheduleRow kScheduleRows[] = {
    {"Default", "8", "5", "50", ".10", 0, "2,000", true},
    {"LimitsAreInclusive", "24", "7", "53", ".10", 0, "8,904", true},
    {"HoursAboveLimit", "25", "5", "50", ".10", 1, "0", false},
    {"DaysAboveLimit", "8", "8", "50", ".10", 2, "0", false},
    {"WeeksAboveLimit", "8", "5", "54", ".10", 3, "0", false},
    {"HoursErrorWins", "25", "8", "60", ".10", 1, "0", false},
    {"ZeroEntry", "0", "5", "50", ".10", 0, "0", false},
    {"NegativeEntry", "8", "-5", "50", ".10", 0, "0", false},
    {"EmptyEntry", "8", "5", "", ".10", 0, "0", false},
    {"FreeEnergy", "8", "5", "50", "0", 0, "2,000", false},
};

class ScheduleTable : public testing::TestWithParam<ScheduleRow> {};

TEST_P(ScheduleTable, ErrorHoursAndValidity) {
    const ScheduleRow& r = GetParam();
    // No mode, supply or power is set: the schedule is worked out from its own four texts.
    CCalcState s;
    s.OnScheduleEdited(r.hrDay, r.dayWk, r.wkYr, r.price);
    EXPECT_EQ(s.m_schedule.m_nError, r.error);
    EXPECT_EQ(s.m_schedule.m_strHrYr, r.hrYr);
    EXPECT_EQ(s.m_schedule.m_bCostValid, r.costValid);
}

INSTANTIATE_TEST_SUITE_P(Schedules, ScheduleTable, testing::ValuesIn(kScheduleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EstimateTest, ScheduleErrorIsSpelledDownTheCostColumn) {
    s.OnScheduleEdited("25", "5", "50", ".10");
    // Even without values in the rest of the table.
    const char* expected[] = {"", "**ERROR**", "", "Hr/Day", "", "Greater Than", "", "24", ""};
    for (int r = 0; r < kEstimateRows; ++r)
        EXPECT_EQ(s.m_rows[static_cast<std::size_t>(r)].m_strCost, r < 9 ? expected[r] : "---")
            << r;

    // With values, the error still takes the cost column.
    Supply(SupplyType::DC, "24");
    s.OnPowerEdited("100");
    EXPECT_EQ(s.m_rows[0].m_strPowerIn, "100");
    EXPECT_EQ(s.m_rows[3].m_strCost, "Hr/Day");

    // Only the name and the limit change with the entry at fault, so those two rows are enough to
    // tell the messages apart.
    s.OnScheduleEdited("8", "5", "60", ".10");
    EXPECT_EQ(s.m_rows[3].m_strCost, "Wk/Yr");
    EXPECT_EQ(s.m_rows[7].m_strCost, "53");
    s.OnScheduleEdited("8", "9", "50", ".10");
    EXPECT_EQ(s.m_rows[3].m_strCost, "Day/Wk");
    EXPECT_EQ(s.m_rows[7].m_strCost, "7");
}

TEST_F(EstimateTest, ZeroPriceShowsDashedCostsOnly) {
    s.OnScheduleEdited("8", "5", "50", "0");
    Supply(SupplyType::DC, "24");
    s.OnPowerEdited("100");
    EXPECT_EQ(s.m_rows[0].m_strPowerIn, "100");
    // The price takes part in the cost alone, so without one the other columns keep their figures.
    for (const EstimateRow& row : s.m_rows)
        EXPECT_EQ(row.m_strCost, "---");
}

TEST_F(EstimateTest, ErrorKeepsPreviousHoursPerYear) {
    s.OnScheduleEdited("8", "5", "50", ".10");
    s.OnScheduleEdited("30", "5", "50", ".10");
    // A rejected entry resets the text but not the number, which still holds 8 x 5 x 50. The
    // number alone therefore does not tell whether the current schedule is valid.
    EXPECT_EQ(s.m_schedule.m_dHrYr, 2000);
    EXPECT_EQ(s.m_schedule.m_strHrYr, "0");
}

TEST_F(EstimateTest, IncompleteCalculationShowsDashes) {
    Supply(SupplyType::DC, "24");
    s.SetPowerUnit(PowerUnit::Hp);
    s.SetMode(CalcMode::SpeedAndPower);
    s.OnPowerEdited("1");
    ExpectAllDashes(); // speed is 0, so the power is known but the calculation is not

    // A typed power is here only a value to convert and must not start an estimate, although the
    // voltage is still set.
    s.SetMode(CalcMode::UnitConversion);
    s.OnPowerEdited("1");
    ExpectAllDashes();
}

TEST_F(EstimateTest, SolvedPowerFeedsTheEstimate) {
    Supply(SupplyType::DC, "24");
    // The supply was entered in the previous mode and has to survive the switch. No power is
    // typed: the solved 207.0555 W becomes the output power, and row 0 shows it unchanged at 100
    // percent.
    s.SetMode(CalcMode::SpeedAndTorque);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
    EXPECT_EQ(s.m_dOutputWatts, s.m_dPower);
    EXPECT_EQ(s.m_rows[0].m_strPowerIn, "207.0555");
}

TEST_F(EstimateTest, ZeroVoltageShowsDashes) {
    // A voltage of 0 leaves the current without a divisor. The whole row turns to dashes, even the
    // power, loss and cost that need no voltage.
    Supply(SupplyType::DC, "0");
    s.OnPowerEdited("100");
    ExpectAllDashes();
}

} // namespace
} // namespace vorn
