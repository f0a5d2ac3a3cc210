#include "export/estimate_table.h"

#include "language/mark.h"

namespace vorn {

using language::TrNoop;

std::string_view EstimateCell(const EstimateRow& row, int column) {
    switch (column) {
    case kEffColumn:
        return row.m_strEff;
    case kCurrentColumn:
        return row.m_strCurrent;
    case kPowerInColumn:
        return row.m_strPowerIn;
    case kLossColumn:
        return row.m_strLoss;
    case kCostColumn:
        return row.m_strCost;
    default:
        return {};
    }
}

TableText EstimateTable(const CCalcState& state) {
    TableText table;
    for (const EstimateColumn& c : kEstimateColumns) {
        table.m_titles.emplace_back(c.m_strTitle);
        table.m_align.push_back(c.m_align);
    }
    for (const EstimateRow& row : state.m_rows) {
        std::vector<std::string>& cells = table.m_rows.emplace_back();
        for (int col = 0; col < static_cast<int>(kEstimateColumns.size()); ++col)
            cells.emplace_back(EstimateCell(row, col));
    }
    return table;
}

bool EstimateHasFigures(const CCalcState& state) {
    return !state.m_rows.empty() && state.m_rows.front().m_strCurrent != kNoValue;
}

std::string FiguresNote(const CCalcState& state) {
    if (EstimateHasFigures(state))
        return {};
    if (state.m_nMode == CalcMode::UnitConversion)
        //: why the estimate has no figures; Unit Conversion Only is the mode's name
        return std::string(TrNoop("Estimate", "Unit Conversion Only makes no estimate"));
    //: why the estimate has no figures
    if (state.m_dVoltage == 0.0)
        return std::string(TrNoop("Estimate", "the voltage is 0"));
    //: why the estimate has no figures
    if (state.m_dPowerFactor == 0.0)
        return std::string(TrNoop("Estimate", "the power factor is 0"));
    //: why the estimate has no figures
    if (state.m_nMode == CalcMode::SpeedAndPower && state.m_dSpeed == 0.0)
        return std::string(TrNoop("Estimate", "the speed is 0"));
    //: why the estimate has no figures
    if (state.m_nMode == CalcMode::TorqueAndPower && state.m_dTorque == 0.0)
        return std::string(TrNoop("Estimate", "the torque is 0"));
    //: why the estimate has no figures
    return std::string(TrNoop("Estimate", "the power is 0"));
}

bool HasHoursPerYear(const OperatingSchedule& schedule) {
    return schedule.m_nError == NoError && schedule.m_dHrDay > 0 && schedule.m_dDayWk > 0 &&
           schedule.m_dWkYr > 0;
}

std::string CostNote(const OperatingSchedule& schedule) {
    if (schedule.m_bCostValid)
        return {};
    // The window spells these down the cost column; here each is one line.
    switch (schedule.m_nError) {
    case HrDayError:
        //: why there is no cost: the hours a day are more than 24; Hr/Day as on the window
        return std::string(TrNoop("Estimate", "Hr/Day Greater Than 24"));
    case DayWkError:
        //: why there is no cost: the days a week are more than 7; Day/Wk as on the window
        return std::string(TrNoop("Estimate", "Day/Wk Greater Than 7"));
    case WkYrError:
        //: why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window
        return std::string(TrNoop("Estimate", "Wk/Yr Greater Than 53"));
    default:
        break;
    }
    if (!(schedule.m_dHrDay > 0 && schedule.m_dDayWk > 0 && schedule.m_dWkYr > 0))
        //: why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window
        return std::string(TrNoop("Estimate", "Hr/Day, Day/Wk and Wk/Yr must be above 0"));
    //: why there is no cost: the energy price is not above 0
    return std::string(TrNoop("Estimate", "$/kWh must be above 0"));
}

} // namespace vorn
