/*
 * Turns a row's cells into a Motor, or into the reason there is none. Read picks the cells to work
 * on, with decimal points put in where needed, and passes one Motor through ReadMechanical,
 * ReadElectrical and ReadSchedule, which the electrical step calls at its end. The steps share
 * state through the reader: m_cells is what Cell() looks into, and m_dWatts carries the shaft
 * power from the mechanical step to the estimate, so their order is fixed. The first failure ends
 * the row, and the half-filled Motor is dropped.
 */
#include "export/batch_motor.h"

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "export/calculation_output.h"
#include "export/estimate_table.h"
#include "export/text.h"
#include "language/translate.h"

namespace vorn::batch {

namespace {

using language::Arg;
using language::Tr;

// The table's index is the SupplyType's value, so the loop's counter becomes the result. A supply
// is known by its option word or its caption, and the first match wins.
std::optional<SupplyType> FindSupply(std::string_view text) {
    for (int i = 0; i < static_cast<int>(kSupplyTable.size()); ++i) {
        const auto supply = static_cast<SupplyType>(i);
        for (std::string_view name : {SupplyOptionName(supply), kSupplyTable[i].m_strCaption})
            if (SameWord(name, text))
                return supply;
    }
    return std::nullopt;
}

// Finite cells can still give a figure beyond the doubles (1e300 rpm at
// 1e300 lb-in), which no form of the table could show.
bool WithinTheDoubles(const Motor& m) {
    // A quantity without a value passes: an empty cell or an absent cost is no overflow. A value
    // that is there fails when it is infinite or NaN.
    const auto finite = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    return std::all_of(m.m_quantity.begin(), m.m_quantity.end(), finite) &&
           std::isfinite(m.m_figures.m_dPowerIn) && std::isfinite(m.m_figures.m_dCurrent) &&
           std::isfinite(m.m_figures.m_dLoss) && finite(m.m_energy) && finite(m.m_cost);
}

std::string Named(Column c, const ReadFailure& failure) {
    //: %1 a column's name as the file's heading has it (voltage, power_factor), %2 what is wrong
    return Arg(Tr("Batch", "%1: %2"), {ColumnName(c), failure.m_strReason});
}

// A number of the supply: the row's cell, or else the option, or else
// the text the settings keep for the row's supply; nothing when none has
// one. Its errors name where it came from.
struct SupplyNumber {
    Column m_nColumn;
    SupplyType m_nSupply;
    // Empty when cell, option and settings were all blank; the caller decides whether that is an
    // error.
    std::optional<double> m_value;
    bool m_bKept = false; // the settings' text

    // The settings keep a text for each supply, so a kept number's message names the supply as
    // well as the column.
    std::string Failure(std::string_view reason) const {
        if (!m_bKept)
            return Arg(Tr("Batch", "%1: %2"), {ColumnName(m_nColumn), reason});
        //: %1 a column's name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong
        return Arg(Tr("Batch", "%1 (the settings' value for %2): %3"),
                   {ColumnName(m_nColumn),
                    Tr("Core", kSupplyTable[static_cast<std::size_t>(m_nSupply)].m_strCaption),
                    reason});
    }
};

// The first text that isn't blank wins, even if it then fails to read: a bad cell doesn't fall
// back to the option. With an empty cell, an option of spaces and a kept "230", the result is 230
// with m_bKept set. The cell is expected trimmed, as Cell() gives it; the other two are trimmed
// here.
std::variant<SupplyNumber, ReadFailure> ReadSupplyNumber(Column c, std::string_view cell,
                                                         std::string_view option,
                                                         std::string_view kept, SupplyType supply) {
    SupplyNumber number{c, supply, std::nullopt};
    std::string_view text = cell;
    if (text.empty())
        text = TrimBlanks(option);
    if (text.empty()) {
        text = TrimBlanks(kept);
        // Set before the text is read, so that a failure below already names the settings as the
        // source.
        number.m_bKept = !text.empty();
    }
    if (text.empty())
        return number;
    const auto read = ReadNumber(text);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return ReadFailure{number.Failure(failure->m_strReason)};
    number.m_value = std::get<TypedNumber>(read).m_dValue;
    return number;
}

} // namespace

// Heading and defaults are held by reference and must outlive the reader.
MotorReader::MotorReader(const Heading& heading, const BatchDefaults& defaults, bool decimalComma)
    : m_heading(heading), m_defaults(defaults), m_bDecimalComma(decimalComma) {
    // Evaluated once here, then shared by the rows that have no schedule cell of their own.
    m_schedule = defaults.m_schedule;
    EvaluateSchedule(m_schedule);
    for (Quantity q : kQuantities) {
        const std::size_t i = static_cast<std::size_t>(q);
        // A negative unit index means that the heading names no unit for the quantity.
        m_outUnit[i] = heading.m_nUnit[i] >= 0 ? heading.m_nUnit[i] : FirstStartUnit(q);
    }
}

std::variant<Motor, ReadFailure> MotorReader::Read(const std::vector<std::string_view>& cells) {
    m_cells = &cells;
    // Surplus cells are accepted while blank: under a heading of 5 columns, a row of 7 cells
    // passes if the last two are empty. A row that is too short is no error here, as Cell() gives
    // its missing cells as empty.
    for (std::size_t i = m_heading.m_nWidth; i < cells.size(); ++i)
        if (!TrimBlanks(cells[i]).empty())
            return ReadFailure{std::string(Tr("Batch", "more cells than the heading has columns"))};
    if (m_bDecimalComma) {
        // Copies the views, not the texts. Just the number columns are replaced below, so a comma
        // in another column stays as written.
        m_pointCells = cells;
        std::size_t rewritten = 0;
        for (Column c : kNumberColumns) {
            const int i = m_heading.m_position[Index(c)];
            if (i < 0 || static_cast<std::size_t>(i) >= cells.size())
                continue;
            auto read = WithDecimalPoint(TrimBlanks(cells[static_cast<std::size_t>(i)]));
            if (const auto* failure = std::get_if<ReadFailure>(&read))
                return ReadFailure{Named(c, *failure)};
            // The strings are reused from row to row, and the deque grows when a row needs more.
            // Growing a deque at its end leaves its elements in place, so the views already stored
            // in m_pointCells stay valid; a vector could move the strings and leave those views
            // dangling.
            if (rewritten == m_pointTexts.size())
                m_pointTexts.emplace_back();
            std::string& text = m_pointTexts[rewritten++];
            text = std::move(std::get<std::string>(read));
            // The view is taken after the assignment, which may give the string another buffer.
            m_pointCells[static_cast<std::size_t>(i)] = text;
        }
        m_cells = &m_pointCells;
    }
    Motor motor;
    if (const auto failure = ReadMechanical(motor))
        return *failure;
    if (const auto failure = ReadElectrical(motor))
        return *failure;
    // Checked after both steps, once the quantities, figures, energy and cost are all filled in.
    if (!WithinTheDoubles(motor))
        //: a row's motor gives figures too large for the program
        return ReadFailure{std::string(Tr("Batch", "its figures are beyond the range of numbers"))};
    // A missing name is no failure; the motor's name just stays empty.
    if (const int name = m_heading.m_position[Index(Column::Name)];
        name >= 0 && static_cast<std::size_t>(name) < cells.size())
        motor.m_strName = TrimBlanks(cells[static_cast<std::size_t>(name)]);
    return motor;
}

// Fills the quantities and m_dWatts from two of speed, torque and power, or from the power alone.
// In that last case m_solved, speed and torque stay empty.
std::optional<ReadFailure> MotorReader::ReadMechanical(Motor& motor) {
    std::array<std::optional<TypedQuantity>, 3> known;
    int count = 0;
    for (Quantity q : kQuantities) {
        const std::size_t i = static_cast<std::size_t>(q);
        const std::string_view text = Cell(ColumnOf(q));
        if (text.empty())
            continue;
        const int unit = m_heading.m_nUnit[i] >= 0 ? m_heading.m_nUnit[i] : FirstStartUnit(q);
        auto read = ReadQuantity(text, q, unit);
        if (const auto* failure = std::get_if<ReadFailure>(&read))
            return ReadFailure{Named(ColumnOf(q), *failure)};
        known[i] = std::move(std::get<TypedQuantity>(read));
        ++count;
    }
    // The names bind by position, so they rely on Quantity counting speed 0, torque 1, power 2, as
    // do the fixed indices into m_quantity below.
    const auto& [speed, torque, power] = known;
    // Three are refused even if they agree with each other.
    if (count == 3)
        return ReadFailure{
            std::string(Tr("Batch", "give two of speed, torque and power, not three"))};
    if (count == 0)
        return ReadFailure{std::string(Tr("Batch", "no speed, torque or power"))};
    if (count == 1 && !power)
        return ReadFailure{std::string(
            Tr("Batch", "the estimate needs the power, or two of speed, torque and power"))};

    // A given quantity keeps the unit it was read in; a missing one takes the output unit, so the
    // solution comes out in that unit.
    const auto su = static_cast<SpeedUnit>(speed ? speed->m_nUnit : OutUnit(Quantity::Speed));
    const auto tu = static_cast<TorqueUnit>(torque ? torque->m_nUnit : OutUnit(Quantity::Torque));
    const auto pu = static_cast<PowerUnit>(power ? power->m_nUnit : OutUnit(Quantity::Power));
    double s = speed ? speed->m_dValue : 0;
    double t = torque ? torque->m_dValue : 0;
    double p = power ? power->m_dValue : 0;
    // As the window solves: a known value of 0 that the solution divides
    // by leaves the third quantity and the estimate without a value.
    if (speed && torque) {
        if (s == 0.0 || t == 0.0)
            return ReadFailure{s == 0.0 ? std::string(Tr("Batch", "the speed is 0"))
                                        : std::string(Tr("Batch", "the torque is 0"))};
        p = SolvePower(s, t, su, tu, pu);
        motor.m_solved = Quantity::Power;
    } else if (speed && power) {
        if (s == 0.0)
            return ReadFailure{std::string(Tr("Batch", "the speed is 0"))};
        t = SolveTorque(p, s, su, tu, pu);
        motor.m_solved = Quantity::Torque;
    } else if (torque && power) {
        if (t == 0.0)
            return ReadFailure{std::string(Tr("Batch", "the torque is 0"))};
        s = SolveSpeed(p, t, su, tu, pu);
        motor.m_solved = Quantity::Speed;
    }
    m_dWatts = p / PowerPaneDivisor(PowerUnit::W, pu);
    // Catches a power cell of 0, and also a product too small for a double: 1e-200 times 1e-200
    // gives 0 although neither factor is 0.
    if (m_dWatts == 0.0)
        return ReadFailure{std::string(Tr("Batch", "the power is 0"))};

    const auto os = static_cast<SpeedUnit>(OutUnit(Quantity::Speed));
    const auto ot = static_cast<TorqueUnit>(OutUnit(Quantity::Torque));
    const auto op = static_cast<PowerUnit>(OutUnit(Quantity::Power));
    // With the power alone, s and t are placeholders of 0 and must not reach the table as figures.
    if (speed || torque) {
        motor.m_quantity[0] = s * SpeedPaneFactor(os, su);
        motor.m_quantity[1] = t / TorquePaneDivisor(ot, tu);
    }
    motor.m_quantity[2] = p / PowerPaneDivisor(op, pu);
    return std::nullopt;
}

// Needs m_dWatts from ReadMechanical. The supply is read first, since it picks which kept voltage
// and power factor apply and whether a power factor is needed at all.
std::optional<ReadFailure> MotorReader::ReadElectrical(Motor& motor) {
    std::string_view supplyText = Cell(Column::Supply);
    if (supplyText.empty())
        supplyText = m_defaults.m_strSupply;
    const std::optional<SupplyType> supply = FindSupply(supplyText);
    if (!supply)
        //: %1 the cell as written, in quotes; "supply" is the column's name, dc, 1ph, 3ph are words
        //: a file holds
        return ReadFailure{
            Arg(Tr("Batch", "supply: %1 is not a supply (dc, 1ph, 3ph)"), {Quoted(supplyText)})};

    const std::size_t kept = static_cast<std::size_t>(*supply);
    const auto voltage =
        ReadSupplyNumber(Column::Voltage, Cell(Column::Voltage), m_defaults.m_strVoltage,
                         m_defaults.m_keptVoltage[kept], *supply);
    if (const auto* failure = std::get_if<ReadFailure>(&voltage))
        return *failure;
    const SupplyNumber& volts = std::get<SupplyNumber>(voltage);
    if (!volts.m_value)
        //: "voltage" in "a voltage column" is the column's name as the file's heading has it
        return ReadFailure{
            std::string(Tr("Batch", "no voltage: give a voltage column or --voltage"))};
    // Goes through Failure, so the message tells a zero in the settings from one in the row.
    if (*volts.m_value == 0.0)
        return ReadFailure{volts.Failure(Tr("Batch", "must not be 0"))};

    // A DC supply has the power factor 1.0; a cell may say so, no more.
    double pf = 1.0;
    const bool dc = *supply == SupplyType::DC;
    // For DC, the option and the kept text are withheld: a --power-factor of 0.85 given for the AC
    // rows must not make a DC row fail. A DC row's own cell is still read, and 0.85 there is
    // refused below.
    const auto factor =
        ReadSupplyNumber(Column::PowerFactor, Cell(Column::PowerFactor),
                         dc ? std::string_view() : m_defaults.m_strPowerFactor,
                         dc ? std::string_view() : m_defaults.m_keptPowerFactor[kept], *supply);
    if (const auto* failure = std::get_if<ReadFailure>(&factor))
        return *failure;
    const SupplyNumber& typedPf = std::get<SupplyNumber>(factor);
    if (dc) {
        if (typedPf.m_value && *typedPf.m_value != 1.0)
            //: power_factor is the column's name as the file's heading has it
            return ReadFailure{
                std::string(Tr("Batch", "power_factor: a DC supply has the power factor 1.0"))};
    } else {
        if (!typedPf.m_value)
            //: power_factor is the column's name as the file's heading has it
            return ReadFailure{std::string(
                Tr("Batch", "no power factor: give a power_factor column or --power-factor"))};
        pf = *typedPf.m_value;
        // The sign is allowed: -0.85 passes, 1.05 and -1.05 don't.
        if (pf > 1 || pf < -1)
            return ReadFailure{typedPf.Failure(Tr("Core", kPowerFactorMessage))};
        if (pf == 0.0)
            return ReadFailure{typedPf.Failure(Tr("Batch", "must not be 0"))};
    }

    // Efficiency has two sources, the cell and the option; no settings' text stands behind them.
    std::string_view effText = Cell(Column::Efficiency);
    if (effText.empty())
        effText = m_defaults.m_strEfficiency;
    if (effText.empty())
        //: "efficiency" in "an efficiency column" is the column's name as the file's heading has it
        return ReadFailure{
            std::string(Tr("Batch", "no efficiency: give an efficiency column or --efficiency"))};
    // Reading the last character needs the check for empty text above. "92.5 %" becomes "92.5",
    // with the blank before the sign trimmed too.
    if (effText.back() == '%')
        effText = TrimBlanks(effText.substr(0, effText.size() - 1));
    const auto eff = ReadNumber(effText);
    if (const auto* failure = std::get_if<ReadFailure>(&eff))
        return ReadFailure{Named(Column::Efficiency, *failure)};
    motor.m_dEfficiency = std::get<TypedNumber>(eff).m_dValue;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    // 100 passes, 0 doesn't.
    if (!(motor.m_dEfficiency > 0 && motor.m_dEfficiency <= 100))
        //: %1 the cell as written, in quotes; "efficiency" is the column's name
        return ReadFailure{
            Arg(Tr("Batch", "efficiency: %1 is not a percentage above 0 and at most 100"),
                {Quoted(effText)})};

    motor.m_figures = EstimateAt(m_dWatts, *volts.m_value, pf, *supply, motor.m_dEfficiency);
    // Comes after the estimate, because energy and cost are worked out from m_dPowerIn.
    return ReadSchedule(motor);
}

// Sets the energy, and either the cost or the note that says why there is none. The row's own
// cells replace the default schedule one by one.
std::optional<ReadFailure> MotorReader::ReadSchedule(Motor& motor) {
    constexpr std::array<Column, 4> columns = {Column::HrDay, Column::DayWk, Column::WkYr,
                                               Column::Rate};
    const OperatingSchedule* schedule = &m_schedule;
    OperatingSchedule own;
    bool anyCell = false;
    for (Column c : columns)
        anyCell = anyCell || !Cell(c).empty();
    if (anyCell) {
        // Starts from the default texts, so a row with just a rate cell keeps the default hours,
        // days and weeks.
        own = m_defaults.m_schedule;
        // Same order as columns above: the loop pairs the two by index.
        std::string* texts[] = {&own.m_strHrDay, &own.m_strDayWk, &own.m_strWkYr,
                                &own.m_strDollarKw};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!Cell(columns[i]).empty())
                *texts[i] = Cell(columns[i]);
            // Read for its failure alone; the value is dropped, and EvaluateSchedule works from
            // the texts. A default text that doesn't read fails here too, under its column's name.
            const auto read = ReadNumber(*texts[i]);
            if (const auto* failure = std::get_if<ReadFailure>(&read))
                return ReadFailure{Named(columns[i], *failure)};
        }
        // The copy brought the defaults' texts, some now replaced, so its numbers have to be
        // worked out before use.
        EvaluateSchedule(own);
        schedule = &own;
    }
    // Energy and cost are decided separately: a schedule can have its hours and still lack a valid
    // cost, which gives an energy together with a note.
    if (HasHoursPerYear(*schedule))
        motor.m_energy = YearlyEnergy(schedule->m_dHrYr, motor.m_figures.m_dPowerIn);
    if (schedule->m_bCostValid)
        motor.m_cost =
            YearlyCost(schedule->m_dHrYr, motor.m_figures.m_dPowerIn, schedule->m_dDollarKw);
    else
        motor.m_strCostNote = CostNote(*schedule);
    return std::nullopt;
}

} // namespace vorn::batch
