/*
 * Solves the missing one of speed, torque and power, converts all three into every unit, and
 * builds the electrical estimate from the resulting output power. Each field is held twice, as the
 * text shown and as the number parsed from it or solved; the solvers and unit panes use only the
 * numbers. Mechanical edits, unit changes, mode changes and precision changes go through
 * Recalculate, which runs the whole chain down to the estimate rows. Supply, voltage, power factor
 * and schedule edits enter at the last stage, RebuildEstimate, because nothing mechanical depends
 * on them.
 */
#include "core/calc_state.h"

#include <utility>

#include "language/mark.h"

namespace vorn {

using language::TrNoop;

// The captions are the window's radio buttons, "&" before the mnemonic.
const std::array<ModeInfo, 5> kModeTable = {{
    //: a mode: two of speed, torque and power known, the third solved
    {1124, TrNoop("Core", "&Speed and Torque"), TrNoop("Core", "Speed and Torque")},
    {1123, TrNoop("Core", "Sp&eed and Power"), TrNoop("Core", "Speed and Power")},
    {1122, TrNoop("Core", "&Torque and Power"), TrNoop("Core", "Torque and Power")},
    //: a mode: one quantity converted into every unit, no estimate
    {1125, TrNoop("Core", "&Unit Conversion Only"), TrNoop("Core", "Unit Conversion Only")},
    //: a mode: the electrical input estimated from the power alone
    {1126, TrNoop("Core", "Estimation Only"), TrNoop("Core", "Estimation Only")},
}};

// The mode's numeric value is the index into kModeTable, so the table's order must follow the
// enumerators.
bool IsValid(CalcMode mode) {
    const int i = static_cast<int>(mode);
    return i >= 0 && i < static_cast<int>(kModeTable.size());
}

// The groupings below are part of the result: they fix the last bit.
double SolveSpeed(double power, double torque, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                  PowerUnit powerUnit) {
    // Divides by torque, so the caller has to rule out zero first, as Recalculate does. All three
    // solvers rearrange one equation: speed * torque * torque factor * kH = power * power factor *
    // speed factor * kK.
    return (((power * PowerFactor(powerUnit)) * SpeedFactor(speedUnit)) * kK) /
           ((torque * TorqueFactor(torqueUnit)) * kH);
}

// Here speed is the divisor and must not be zero. The torque factor stays below the line because
// the result is wanted in torqueUnit.
double SolveTorque(double power, double speed, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                   PowerUnit powerUnit) {
    return (((power * PowerFactor(powerUnit)) * SpeedFactor(speedUnit)) * kK) /
           ((speed * TorqueFactor(torqueUnit)) * kH);
}

// Only unit factors and constants are divided by, so a zero speed or torque would give 0.
// Recalculate still tests for zero, to leave the field blank instead of showing a formatted 0.
double SolvePower(double speed, double torque, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                  PowerUnit powerUnit) {
    return (((speed * torque) * TorqueFactor(torqueUnit)) * kH) /
           ((SpeedFactor(speedUnit) * kK) * PowerFactor(powerUnit));
}

std::string ModeName(CalcMode mode) {
    // An out-of-range mode gives an empty string instead of an index past the table.
    if (!IsValid(mode))
        return {};
    return std::string(kModeTable[static_cast<std::size_t>(mode)].m_strName);
}

// Reserves room only: the row list stays empty until the first RebuildEstimate, whose clear()
// keeps this capacity. The callback may be empty; it is tested before use.
CCalcState::CCalcState(NotifyUser notify) : m_notify(std::move(notify)) {
    m_rows.reserve(kEstimateRows);
}

// --- Mechanical calculation -------------------------------------------------

void CCalcState::Recalculate() {
    // The mode names the two known quantities and its case solves the third. A zero divisor blanks
    // the result and sets its number to 0, so no stale value reaches the panes. A zero power is no
    // special case: it solves to 0, which is shown as a number.
    switch (m_nMode) {
    case CalcMode::TorqueAndPower:
        if (m_dTorque == 0.0) {
            m_strSpeed.clear();
            m_dSpeed = 0;
        } else {
            m_dSpeed = SolveSpeed(m_dPower, m_dTorque, m_nSpeedUnit, m_nTorqueUnit, m_nPowerUnit);
            m_strSpeed = FormatNumber(m_dSpeed, m_precision);
        }
        break;
    case CalcMode::SpeedAndPower:
        if (m_dSpeed == 0.0) {
            m_strTorque.clear();
            m_dTorque = 0;
        } else {
            m_dTorque = SolveTorque(m_dPower, m_dSpeed, m_nSpeedUnit, m_nTorqueUnit, m_nPowerUnit);
            m_strTorque = FormatNumber(m_dTorque, m_precision);
        }
        break;
    case CalcMode::SpeedAndTorque:
        if (m_dTorque == 0.0 || m_dSpeed == 0.0) {
            m_strPower.clear();
            m_dPower = 0;
        } else {
            m_dPower = SolvePower(m_dSpeed, m_dTorque, m_nSpeedUnit, m_nTorqueUnit, m_nPowerUnit);
            m_strPower = FormatNumber(m_dPower, m_precision);
        }
        break;
    default: // UnitConversion, EstimationOnly and unknown modes solve nothing
        break;
    }

    // The panes read the number just solved, and UpdatePowerPanes also sets m_dOutputWatts, so it
    // has to run before RebuildEstimate.
    UpdateSpeedPanes();
    UpdateTorquePanes();
    UpdatePowerPanes();
    RebuildEstimate();
}

void CCalcState::SetMode(CalcMode mode) {
    m_nMode = mode;
    Recalculate();

    // A known field may hold a formatted result (with separators) from the
    // mode before; make it plain input again.
    const auto plain = [](double value) {
        // Zero becomes an empty field. Only the text is rewritten; the number keeps its full value
        // until the next edit parses the field again.
        return value == 0.0 ? std::string() : FormatNumber(value, PrecisionType::Auto, 0, false);
    };
    // The solved field is left out of each case, since Recalculate has just formatted it.
    switch (mode) {
    case CalcMode::SpeedAndTorque:
        m_strTorque = plain(m_dTorque);
        m_strSpeed = plain(m_dSpeed);
        break;
    case CalcMode::SpeedAndPower:
        m_strPower = plain(m_dPower);
        m_strSpeed = plain(m_dSpeed);
        break;
    case CalcMode::TorqueAndPower:
        m_strTorque = plain(m_dTorque);
        m_strPower = plain(m_dPower);
        break;
    case CalcMode::UnitConversion:
    case CalcMode::EstimationOnly:
        // These two modes start blank. Clear also empties the notes and the title, and
        // recalculates under the new mode.
        Clear();
        break;
    }
}

// The solved field is the read-only one; when estimating from power alone, speed and torque are
// both locked.
bool CCalcState::IsReadOnly(CalcField field) const {
    switch (m_nMode) {
    case CalcMode::SpeedAndTorque:
        return field == CalcField::Power;
    case CalcMode::SpeedAndPower:
        return field == CalcField::Torque;
    case CalcMode::TorqueAndPower:
        return field == CalcField::Speed;
    case CalcMode::UnitConversion:
        return false;
    case CalcMode::EstimationOnly:
        return field == CalcField::Speed || field == CalcField::Torque;
    }
    // Reached only when the mode matches no case; every field then stays editable.
    return false;
}

// Cycles through the fields that IsReadOnly leaves open. With no focus, or focus outside the
// cycle, the comparison fails and the first field is returned: with speed and power known, Speed
// leads to Power, and Power or nothing leads to Speed.
std::optional<CalcField> CCalcState::NextInputField(std::optional<CalcField> focused) const {
    switch (m_nMode) {
    case CalcMode::SpeedAndTorque:
        return focused == CalcField::Speed ? CalcField::Torque : CalcField::Speed;
    case CalcMode::SpeedAndPower:
        return focused == CalcField::Speed ? CalcField::Power : CalcField::Speed;
    case CalcMode::TorqueAndPower:
        return focused == CalcField::Torque ? CalcField::Power : CalcField::Torque;
    case CalcMode::UnitConversion:
        if (focused == CalcField::Speed)
            return CalcField::Torque;
        if (focused == CalcField::Torque)
            return CalcField::Power;
        return CalcField::Speed;
    case CalcMode::EstimationOnly:
        return CalcField::Power;
    }
    return std::nullopt;
}

void CCalcState::OnSpeedEdited(std::string_view text) {
    m_strSpeed = text;
    // Conversion handles one quantity at a time, so the other two are emptied and their panes fall
    // to zero.
    if (m_nMode == CalcMode::UnitConversion) {
        m_strTorque.clear();
        m_strPower.clear();
        m_dTorque = 0;
        m_dPower = 0;
    }
    m_dSpeed = ParseNumber(text);
    Recalculate();
}

void CCalcState::OnTorqueEdited(std::string_view text) {
    m_strTorque = text;
    if (m_nMode == CalcMode::UnitConversion) {
        m_strSpeed.clear();
        m_strPower.clear();
        m_dSpeed = 0;
        m_dPower = 0;
    }
    m_dTorque = ParseNumber(text);
    Recalculate();
}

void CCalcState::OnPowerEdited(std::string_view text) {
    m_strPower = text;
    // Estimation from power alone also drops speed and torque, which play no part in it.
    if (m_nMode == CalcMode::UnitConversion || m_nMode == CalcMode::EstimationOnly) {
        m_strSpeed.clear();
        m_strTorque.clear();
        m_dSpeed = 0;
        m_dTorque = 0;
    }
    m_dPower = ParseNumber(text);
    // Were power the solved field in this mode, Recalculate would overwrite the text and number
    // stored here.
    Recalculate();
}

void CCalcState::Clear() {
    m_strSpeed.clear();
    m_strTorque.clear();
    m_strPower.clear();
    m_strNotes.clear();
    m_strTitle.clear();
    m_dSpeed = 0;
    m_dTorque = 0;
    m_dPower = 0;
    Recalculate();
}

// No value means keep the present settings, but everything is still recalculated. Known fields
// keep their text as typed; the solved field, the panes and the rows are formatted anew.
void CCalcState::SetPrecision(std::optional<PrecisionSettings> precision) {
    if (precision)
        m_precision = *precision;
    Recalculate();
}

// --- Units ------------------------------------------------------------------

void CCalcState::UpdateUnitLabels() {
    // A unit outside its table leaves its label as it was.
    if (const UnitInfo* info = Info(m_nSpeedUnit))
        m_strSpeedLabel = info->m_strLabel;
    if (const UnitInfo* info = Info(m_nTorqueUnit))
        m_strTorqueLabel = info->m_strLabel;
    if (const UnitInfo* info = Info(m_nPowerUnit))
        m_strPowerLabel = info->m_strLabel;
}

// The loop index is cast to the unit, so pane i belongs to the enumerator with value i.
void CCalcState::UpdateSpeedPanes() {
    for (std::size_t i = 0; i < kSpeedUnits; ++i) {
        const double v = m_dSpeed * SpeedPaneFactor(static_cast<SpeedUnit>(i), m_nSpeedUnit);
        m_strSpeedPane[i] = FormatNumber(v, m_precision);
    }
}

// Torque and power divide by their pane number, whereas speed multiplies by its own; mixing the
// two would invert the conversion.
void CCalcState::UpdateTorquePanes() {
    for (std::size_t i = 0; i < kTorqueUnits; ++i) {
        const double v = m_dTorque / TorquePaneDivisor(static_cast<TorqueUnit>(i), m_nTorqueUnit);
        m_strTorquePane[i] = FormatNumber(v, m_precision);
    }
}

void CCalcState::UpdatePowerPanes() {
    for (std::size_t i = 0; i < kPowerUnits; ++i) {
        const double v = m_dPower / PowerPaneDivisor(static_cast<PowerUnit>(i), m_nPowerUnit);
        // The watts are taken before formatting, so the estimate depends neither on the chosen
        // precision nor on rounding.
        if (static_cast<PowerUnit>(i) == PowerUnit::W)
            m_dOutputWatts = v;
        m_strPowerPane[i] = FormatNumber(v, m_precision);
    }
}

// A known speed is not converted: 100 stays 100 and is read in the new unit, so the solved
// quantity changes. A solved speed is worked out again in the new unit.
void CCalcState::SetSpeedUnit(SpeedUnit unit) {
    m_nSpeedUnit = unit;
    if (const UnitInfo* info = Info(unit))
        m_strSpeedLabel = info->m_strLabel;
    Recalculate();
}

void CCalcState::SetTorqueUnit(TorqueUnit unit) {
    m_nTorqueUnit = unit;
    if (const UnitInfo* info = Info(unit))
        m_strTorqueLabel = info->m_strLabel;
    Recalculate();
}

void CCalcState::SetPowerUnit(PowerUnit unit) {
    m_nPowerUnit = unit;
    if (const UnitInfo* info = Info(unit))
        m_strPowerLabel = info->m_strLabel;
    Recalculate();
}

// --- Electrical estimate ----------------------------------------------------

void CCalcState::SetSupply(SupplyType supply) {
    // Each supply remembers its own voltage, and the two AC supplies their own power factor, so
    // switching away and back restores what was typed. DC takes a constant power factor instead.
    m_nSupply = supply;
    switch (supply) {
    case SupplyType::DC:
        m_strVoltage = m_strDCVoltage;
        m_strPowerFactor = kDCPowerFactor;
        m_dPowerFactor = 1.0;
        break;
    case SupplyType::SinglePhase:
        m_strVoltage = m_strOneVoltage;
        m_strPowerFactor = m_strOnePF;
        break;
    case SupplyType::ThreePhase:
        m_strVoltage = m_strThreeVoltage;
        m_strPowerFactor = m_strThreePF;
        break;
    }
    RebuildEstimate();
}

// Written to the shown field and to the current supply's own copy, from which SetSupply restores
// it.
void CCalcState::OnVoltageEdited(std::string_view text) {
    m_strVoltage = text;
    switch (m_nSupply) {
    case SupplyType::DC:
        m_strDCVoltage = text;
        break;
    case SupplyType::SinglePhase:
        m_strOneVoltage = text;
        break;
    case SupplyType::ThreePhase:
        m_strThreeVoltage = text;
        break;
    }
    RebuildEstimate();
}

void CCalcState::OnPowerFactorEdited(std::string_view text) {
    m_strPowerFactor = text;
    // DC has no copy to write to, so a factor typed there lasts only until the next SetSupply.
    if (m_nSupply == SupplyType::SinglePhase)
        m_strOnePF = text;
    else if (m_nSupply == SupplyType::ThreePhase)
        m_strThreePF = text;
    RebuildEstimate();
}

void CCalcState::OnScheduleEdited(std::string_view hrDay, std::string_view dayWk,
                                  std::string_view wkYr, std::string_view dollarKw) {
    m_schedule.m_strHrDay = hrDay;
    m_schedule.m_strDayWk = dayWk;
    m_schedule.m_strWkYr = wkYr;
    m_schedule.m_strDollarKw = dollarKw;
    UpdateSchedule();
}

void CCalcState::UpdateSchedule() {
    // Must come first: the rows read the schedule's validity, error, yearly hours and price.
    EvaluateSchedule(m_schedule);
    RebuildEstimate();
}

// Power alone is not enough when a known partner is missing: with speed and power known, power 5
// and speed 0 still give no figures. Speed with torque needs no such test, because a zero in
// either makes the power, and so the watts, zero.
bool CCalcState::EstimateHasValues() const {
    return m_dVoltage != 0.0 && m_dPowerFactor != 0.0 && m_dOutputWatts != 0.0 &&
           !(m_nMode == CalcMode::SpeedAndPower && m_dSpeed == 0.0) &&
           !(m_nMode == CalcMode::TorqueAndPower && m_dTorque == 0.0) &&
           m_nMode != CalcMode::UnitConversion;
}

void CCalcState::RebuildEstimate() {
    m_rows.clear();
    m_dVoltage = ParseNumber(m_strVoltage);
    m_dPowerFactor = ParseNumber(m_strPowerFactor);
    // Both ends are allowed, and so are negative factors: -0.8 passes, while 1.2 is reported and
    // replaced by 1. The callback runs while the rows are empty and the rejected factor is still
    // in place, so it must not start another rebuild.
    if (m_dPowerFactor > 1 || m_dPowerFactor < -1) {
        if (m_notify)
            m_notify(std::string(kPowerFactorMessage));
        m_dPowerFactor = 1.0;
        m_strPowerFactor = kDCPowerFactor;
    }

    // Asked only after the voltage and power factor have been parsed and corrected above, since it
    // reads those numbers.
    const bool values = EstimateHasValues();
    const bool costs = values && m_schedule.m_bCostValid;

    // All kEstimateRows rows are made even without figures, so the row count and the efficiency
    // column stay fixed.
    for (int r = 0; r < kEstimateRows; ++r) {
        EstimateRow& row = m_rows.emplace_back();
        row.m_nRow = r;
        row.m_strEff = EfficiencyText(r);
        if (!values) {
            row.m_strCurrent = kNoValue;
            row.m_strPowerIn = kNoValue;
            row.m_strLoss = kNoValue;
            row.m_strCost = ScheduleErrorText(m_schedule.m_nError, r);
            continue;
        }
        const EstimateFigures f =
            EstimateAt(m_dOutputWatts, m_dVoltage, m_dPowerFactor, m_nSupply, RowEfficiency(r));
        row.m_strCurrent = FormatNumber(f.m_dCurrent, m_precision);
        row.m_strPowerIn = FormatNumber(f.m_dPowerIn, m_precision);
        row.m_strLoss = FormatNumber(f.m_dLoss, m_precision);
        // The cost uses the unrounded input power, so changing the precision alters the power
        // shown but not the cost.
        row.m_strCost =
            costs ? CostText(YearlyCost(m_schedule.m_dHrYr, f.m_dPowerIn, m_schedule.m_dDollarKw))
                  : std::string(ScheduleErrorText(m_schedule.m_nError, r));
    }
}

} // namespace vorn
