#include "export/estimate_table.h"

namespace vorn {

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
        return "Unit Conversion Only makes no estimate";
    if (state.m_dVoltage == 0.0)
        return "the voltage is 0";
    if (state.m_dPowerFactor == 0.0)
        return "the power factor is 0";
    if (state.m_nMode == CalcMode::SpeedAndPower && state.m_dSpeed == 0.0)
        return "the speed is 0";
    if (state.m_nMode == CalcMode::TorqueAndPower && state.m_dTorque == 0.0)
        return "the torque is 0";
    return "the power is 0";
}

bool HasHoursPerYear(const OperatingSchedule& schedule) {
    return schedule.m_nError == NoError && schedule.m_dHrDay > 0 && schedule.m_dDayWk > 0 &&
           schedule.m_dWkYr > 0;
}

std::string CostNote(const OperatingSchedule& schedule) {
    if (schedule.m_bCostValid)
        return {};
    if (schedule.m_nError != NoError) {
        // The window spells this down the cost column; here it is one line.
        std::string note(ScheduleErrorText(schedule.m_nError, 3));
        note.append(" ").append(ScheduleErrorText(schedule.m_nError, 5));
        note.append(" ").append(ScheduleErrorText(schedule.m_nError, 7));
        return note;
    }
    if (!(schedule.m_dHrDay > 0 && schedule.m_dDayWk > 0 && schedule.m_dWkYr > 0))
        return "Hr/Day, Day/Wk and Wk/Yr must be above 0";
    return "$/kWh must be above 0";
}

} // namespace vorn
