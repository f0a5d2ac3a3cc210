#pragma once
// The electrical estimate: for the output power of the calculation, what a
// motor would draw at 19 efficiencies from 100 % down to 10 %, and what the
// energy costs a year. CCalcState owns the rows and rebuilds them at every
// recalculation; the types and the fixed texts live here.

#include <array>
#include <string>
#include <string_view>

#include "language/mark.h"

namespace vorn {

enum class SupplyType : int { DC = 0, SinglePhase = 1, ThreePhase = 2 };

bool IsValid(SupplyType supply);

struct SupplyInfo {
    int m_nButtonId;
    std::string_view m_strCaption; // English, marked in the context "Core"
};
extern const std::array<SupplyInfo, 3> kSupplyTable;

inline constexpr int kEstimateRows = 19;
inline constexpr double kSqrt3 = 1.732050807568; // the 13-digit value the figures are based on
inline constexpr double kWattsPerKw = 1000.0;
inline constexpr double kScientificCostAbove = 10000000.0;
inline constexpr double kMaxHrDay = 24.0;
inline constexpr double kMaxDayWk = 7.0;
inline constexpr double kMaxWkYr = 53.0;

inline constexpr std::string_view kNoValue = "---";
//: a message box when a power factor above 1 is typed
inline constexpr std::string_view kPowerFactorMessage =
    language::TrNoop("Core", "Power Factor can not be larger than 1.0");
inline constexpr std::string_view kDCPowerFactor = "1.0";

// Which schedule limit is exceeded.
enum ScheduleError : int { NoError = 0, HrDayError = 1, DayWkError = 2, WkYrError = 3 };

struct OperatingSchedule {
    std::string m_strHrDay = "8";
    std::string m_strDayWk = "5";
    std::string m_strWkYr = "50";
    std::string m_strDollarKw = ".10";
    std::string m_strHrYr;
    double m_dHrDay = 0;
    double m_dDayWk = 0;
    double m_dWkYr = 0;
    double m_dDollarKw = 0;
    double m_dHrYr = 0;
    bool m_bCostValid = false;
    int m_nError = NoError;
};

struct EstimateRow {
    int m_nRow = 0;
    std::string m_strEff;
    std::string m_strCurrent;
    std::string m_strPowerIn;
    std::string m_strLoss;
    std::string m_strCost;
};

// Efficiency of row r in percent: 100 - 5 r.
constexpr double RowEfficiency(int row) {
    return 100.0 - 5.0 * row;
}

// The efficiency column's text of row r, "%6.1lf" of the efficiency
// (" 100.0", "  95.0", ...). Rows outside 0..18 give an empty text.
std::string_view EfficiencyText(int row);

// The electrical side of a motor that gives `outputWatts` at `efficiency`
// percent, from a supply of `voltage` and `powerFactor`: the current per
// phase, the input power and the loss, which is exactly 0 at 100 %. The
// figures of every row of the window's table, and of a motor of a batch.
struct EstimateFigures {
    double m_dCurrent = 0;
    double m_dPowerIn = 0;
    double m_dLoss = 0;
};
EstimateFigures EstimateAt(double outputWatts, double voltage, double powerFactor,
                           SupplyType supply, double efficiency);

// The energy a year in kWh, and its cost, for `powerIn` watts drawn for
// `hoursPerYear` hours at `pricePerKwh`.
double YearlyEnergy(double hoursPerYear, double powerIn);
double YearlyCost(double hoursPerYear, double powerIn, double pricePerKwh);

// "$" and the cost: two places, or scientific with four above 10,000,000.
std::string CostText(double cost);

// Reads the schedule's four texts into its values, the hours per year with
// their text, whether costs can be shown, and which limit is exceeded.
void EvaluateSchedule(OperatingSchedule& schedule);

// The cost column's text of row r while the schedule has the given error
// (rows 1, 3, 5 and 7 spell it out; the rest are empty up to row 8, then "---").
std::string_view ScheduleErrorText(int error, int row);

} // namespace vorn
