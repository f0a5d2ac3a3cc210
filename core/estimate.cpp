#include "core/estimate.h"

#include "core/number_format.h"
#include "language/mark.h"

namespace vorn {

using language::TrNoop;

const std::array<SupplyInfo, 3> kSupplyTable = {{
    //: a supply: direct current
    {1056, TrNoop("Core", "DC")},
    //: a supply: single-phase alternating current
    {1054, TrNoop("Core", "1 Ph AC")},
    //: a supply: three-phase alternating current
    {1055, TrNoop("Core", "3 Ph AC")},
}};

bool IsValid(SupplyType supply) {
    const int i = static_cast<int>(supply);
    return i >= 0 && i < static_cast<int>(kSupplyTable.size());
}

namespace {

// "%6.1lf" of each row's efficiency, made without printf so that no locale
// can turn the point into a comma.
using EffText = std::array<char, 7>;

constexpr std::array<EffText, kEstimateRows> MakeEfficiencyTexts() {
    std::array<EffText, kEstimateRows> texts{};
    for (int r = 0; r < kEstimateRows; ++r) {
        EffText& t = texts[static_cast<std::size_t>(r)];
        int e = 100 - 5 * r;
        for (int i = 3; i >= 0; --i) {
            t[static_cast<std::size_t>(i)] =
                e > 0 || i == 3 ? static_cast<char>('0' + e % 10) : ' ';
            e /= 10;
        }
        t[4] = '.';
        t[5] = '0';
        t[6] = '\0';
    }
    return texts;
}

constexpr std::array<EffText, kEstimateRows> kEfficiencyTexts = MakeEfficiencyTexts();

} // namespace

std::string_view EfficiencyText(int row) {
    if (row < 0 || row >= kEstimateRows)
        return {};
    return {kEfficiencyTexts[static_cast<std::size_t>(row)].data(), 6};
}

std::string_view ScheduleErrorText(int error, int row) {
    if (error < HrDayError || error > WkYrError || row < 0 || row >= 9)
        return kNoValue;
    // Spelt down the cost column of the list, one word a row.
    constexpr std::string_view what[] = {
        //: hours a day, in a row of the estimate list's cost column (about 12 characters)
        TrNoop("Core", "Hr/Day"),
        //: days a week, in a row of the estimate list's cost column (about 12 characters)
        TrNoop("Core", "Day/Wk"),
        //: weeks a year, in a row of the estimate list's cost column (about 12 characters)
        TrNoop("Core", "Wk/Yr"),
    };
    constexpr std::string_view limit[] = {"24", "7", "53"};
    switch (row) {
    case 1:
        //: in a row of the estimate list's cost column (about 12 characters)
        return TrNoop("Core", "**ERROR**");
    case 3:
        return what[error - 1];
    case 5:
        //: in a row of the estimate list's cost column, between "Hr/Day" and "24" (about 12
        //: characters)
        return TrNoop("Core", "Greater Than");
    case 7:
        return limit[error - 1];
    default:
        return {};
    }
}

EstimateFigures EstimateAt(double outputWatts, double voltage, double powerFactor,
                           SupplyType supply, double efficiency) {
    // The groupings are part of the result: they fix the last bit.
    const double p = outputWatts;
    const double perPhase = (powerFactor * voltage) * efficiency;
    EstimateFigures f;
    f.m_dCurrent =
        supply == SupplyType::ThreePhase ? (p * 100) / (perPhase * kSqrt3) : (p * 100) / perPhase;
    f.m_dPowerIn = (p * 100) / efficiency;
    f.m_dLoss = efficiency == 100.0 ? 0.0 : f.m_dPowerIn - p;
    return f;
}

double YearlyEnergy(double hoursPerYear, double powerIn) {
    return (hoursPerYear * powerIn) / kWattsPerKw;
}

double YearlyCost(double hoursPerYear, double powerIn, double pricePerKwh) {
    return ((hoursPerYear * powerIn) * pricePerKwh) / kWattsPerKw;
}

std::string CostText(double cost) {
    std::string text(1, '$');
    text += cost > kScientificCostAbove ? FormatNumber(cost, PrecisionType::Scientific, 4, true)
                                        : FormatNumber(cost, PrecisionType::Fixed, 2, true);
    return text;
}

void EvaluateSchedule(OperatingSchedule& s) {
    s.m_nError = NoError;
    s.m_dHrDay = ParseNumber(s.m_strHrDay);
    s.m_dDayWk = ParseNumber(s.m_strDayWk);
    s.m_dWkYr = ParseNumber(s.m_strWkYr);
    s.m_dDollarKw = ParseNumber(s.m_strDollarKw);

    if (s.m_dHrDay > 0 && s.m_dDayWk > 0 && s.m_dWkYr > 0 && s.m_dHrDay <= kMaxHrDay &&
        s.m_dDayWk <= kMaxDayWk && s.m_dWkYr <= kMaxWkYr) {
        s.m_dHrYr = (s.m_dDayWk * s.m_dHrDay) * s.m_dWkYr;
        s.m_strHrYr = FormatNumber(s.m_dHrYr, PrecisionType::Fixed, 0, true);
        s.m_bCostValid = s.m_dDollarKw > 0;
    } else {
        if (s.m_dHrDay > kMaxHrDay)
            s.m_nError = HrDayError;
        else if (s.m_dDayWk > kMaxDayWk)
            s.m_nError = DayWkError;
        else if (s.m_dWkYr > kMaxWkYr)
            s.m_nError = WkYrError;
        s.m_strHrYr.assign(1, '0'); // (assigning "0" trips a false -Wrestrict in GCC 12)
        s.m_bCostValid = false;
    }
}

} // namespace vorn
