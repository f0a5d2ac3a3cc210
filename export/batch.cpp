#include "export/batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "core/estimate.h"
#include "core/number_format.h"
#include "core/units.h"
#include "export/calculation_output.h"
#include "export/csv_reader.h"
#include "export/estimate_table.h"
#include "export/json_text.h"
#include "export/table_text.h"
#include "export/typed_value.h"
#include "export/utf8.h"

namespace vorn {

namespace {

// --- The columns of the file ------------------------------------------------

enum class Column : int {
    Name,
    Speed,
    Torque,
    Power,
    Supply,
    Voltage,
    PowerFactor,
    Efficiency,
    HrDay,
    DayWk,
    WkYr,
    Rate,
};
constexpr std::size_t kColumnKinds = 12;

struct ColumnSpec {
    std::string_view m_strName;
    Column m_nColumn;
    std::string_view m_strUnit; // the one unit its heading may name; quantities name any of theirs
};

constexpr std::array<ColumnSpec, kColumnKinds> kColumns = {{
    {"name", Column::Name, ""},
    {QuantityName(Quantity::Speed), Column::Speed, ""},
    {QuantityName(Quantity::Torque), Column::Torque, ""},
    {QuantityName(Quantity::Power), Column::Power, ""},
    {"supply", Column::Supply, ""},
    {"voltage", Column::Voltage, "V"},
    {"power_factor", Column::PowerFactor, ""},
    {"efficiency", Column::Efficiency, "%"},
    {"hours_per_day", Column::HrDay, ""},
    {"days_per_week", Column::DayWk, ""},
    {"weeks_per_year", Column::WkYr, ""},
    {"rate", Column::Rate, "$/kWh"},
}};

Column ColumnOf(Quantity q) {
    return static_cast<Column>(static_cast<int>(Column::Speed) + static_cast<int>(q));
}

std::size_t Index(Column c) {
    return static_cast<std::size_t>(c);
}

// "name, speed, torque, ...".
std::string ColumnList() {
    std::string list;
    for (const ColumnSpec& c : kColumns)
        list += (list.empty() ? "" : ", ") + std::string(c.m_strName);
    return list;
}

// Where each column is, and the unit a quantity's heading names.
struct Heading {
    std::array<int, kColumnKinds> m_position{};
    std::array<int, 3> m_nUnit{-1, -1, -1}; // by quantity; -1: none named
    std::size_t m_nWidth = 0;               // cells in the heading
};

// "Power Factor", "power-factor" and "power_factor" name one column; a unit
// may follow in round or square brackets: "speed (rpm)", "torque [N-m]".
std::variant<Heading, ReadFailure> ReadHeading(const std::vector<std::string>& cells) {
    Heading heading;
    heading.m_position.fill(-1);
    heading.m_nWidth = cells.size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view cell = TrimBlanks(cells[i]);
        if (cell.empty())
            continue; // a column without a heading is no column of ours
        std::string_view unit;
        const char close = cell.back();
        if (close == ')' || close == ']') {
            const std::size_t open = cell.rfind(close == ')' ? '(' : '[');
            if (open != std::string_view::npos) {
                unit = TrimBlanks(cell.substr(open + 1, cell.size() - open - 2));
                cell = TrimBlanks(cell.substr(0, open));
            }
        }
        std::string name;
        for (char c : cell)
            name += c == ' ' || c == '-' ? '_' : LowerAscii(c);
        const ColumnSpec* entry = nullptr;
        for (const ColumnSpec& s : kColumns)
            if (s.m_strName == name)
                entry = &s;
        if (!entry)
            return ReadFailure{"unknown column " + Quoted(cells[i]) + "; the columns are " +
                               ColumnList()};
        int& position = heading.m_position[Index(entry->m_nColumn)];
        if (position >= 0)
            return ReadFailure{"the column " + Quoted(entry->m_strName) + " is there twice"};
        position = static_cast<int>(i);
        if (unit.empty())
            continue;
        const int q = static_cast<int>(entry->m_nColumn) - static_cast<int>(Column::Speed);
        if (q >= 0 && q < 3) {
            const auto quantity = static_cast<Quantity>(q);
            heading.m_nUnit[static_cast<std::size_t>(q)] = FindUnit(quantity, unit);
            if (heading.m_nUnit[static_cast<std::size_t>(q)] < 0)
                return ReadFailure{"the heading " + Quoted(cells[i]) + " names no " +
                                   std::string(QuantityName(quantity)) + " unit (" +
                                   UnitList(quantity) + ")"};
        } else if (!SameWord(unit, entry->m_strUnit)) { // "voltage (v)" as "voltage (V)"
            return ReadFailure{"the heading " + Quoted(cells[i]) + " names a unit " +
                               (entry->m_strUnit.empty()
                                    ? std::string("where none belongs")
                                    : "other than " + Quoted(entry->m_strUnit))};
        }
    }
    return heading;
}

// --- One motor -------------------------------------------------------------------

struct Motor {
    int m_nLine = 0;
    std::string m_strName;
    std::optional<Quantity> m_solved;
    std::array<std::optional<double>, 3> m_quantity; // in the output units
    double m_dEfficiency = 0;
    EstimateFigures m_figures;
    std::optional<double> m_energy;
    std::optional<double> m_cost;
    std::string m_strCostNote;
};

std::optional<SupplyType> FindSupply(std::string_view text) {
    for (int i = 0; i < static_cast<int>(kSupplyTable.size()); ++i) {
        const auto supply = static_cast<SupplyType>(i);
        for (std::string_view name : {SupplyOptionName(supply), kSupplyTable[i].m_strCaption})
            if (SameWord(name, text))
                return supply;
    }
    return std::nullopt;
}

// The columns that hold numbers, which a file with the decimal comma
// writes with one.
constexpr std::array<Column, 10> kNumberColumns = {
    Column::Speed,      Column::Torque, Column::Power, Column::Voltage, Column::PowerFactor,
    Column::Efficiency, Column::HrDay,  Column::DayWk, Column::WkYr,    Column::Rate};

// A cell of a file that separates by ';', written where the decimal comma is
// the custom, with the number's decimal comma as a point: "7,5 kW" is
// "7.5 kW". A number a reader could take two ways is refused, never
// guessed: "1.750" is 1750 to a German reader and 1.75 to an English one.
std::variant<std::string, ReadFailure> WithDecimalPoint(std::string_view cell) {
    std::size_t end = cell.empty() || (cell[0] != '-' && cell[0] != '+') ? 0 : 1;
    const std::size_t digitsFrom = end;
    std::size_t separators = 0;
    std::size_t at = std::string_view::npos;
    bool comma = false;
    bool point = false;
    for (; end < cell.size(); ++end) {
        const char c = cell[end];
        if (c == ',' || c == '.') {
            ++separators;
            at = end;
            (c == ',' ? comma : point) = true;
        } else if (c < '0' || c > '9') {
            break;
        }
    }
    if (separators == 0)
        return std::string(cell);
    const auto advice = "; write the number without a thousands separator";
    if (comma && point)
        return ReadFailure{Quoted(cell) + " has both '.' and ','" + advice};
    if (separators > 1)
        return ReadFailure{Quoted(cell) +
                           " has thousands separators; write the number without them"};
    const std::string_view whole = cell.substr(digitsFrom, at - digitsFrom);
    const std::string_view part = cell.substr(at + 1, end - at - 1);
    // One to three digits, not a lone 0, then three: a thousands group, or
    // a decimal with three places.
    if (part.size() == 3 && !whole.empty() && whole.size() <= 3 && whole != "0")
        return ReadFailure{Quoted(cell) + " could be " + std::string(whole) + std::string(part) +
                           " or " + std::string(whole) + "." + std::string(part) + advice};
    std::string text(cell);
    text[at] = '.';
    return text;
}

// Finite cells can still give a figure beyond the doubles (1e300 rpm at
// 1e300 lb-in), which no form of the table could show.
bool WithinTheDoubles(const Motor& m) {
    const auto finite = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    return std::all_of(m.m_quantity.begin(), m.m_quantity.end(), finite) &&
           std::isfinite(m.m_figures.m_dPowerIn) && std::isfinite(m.m_figures.m_dCurrent) &&
           std::isfinite(m.m_figures.m_dLoss) && finite(m.m_energy) && finite(m.m_cost);
}

class MotorReader {
public:
    MotorReader(const Heading& heading, const BatchDefaults& defaults, bool decimalComma)
        : m_heading(heading), m_defaults(defaults), m_bDecimalComma(decimalComma) {
        m_schedule = defaults.m_schedule;
        EvaluateSchedule(m_schedule);
        for (Quantity q : kQuantities) {
            const std::size_t i = static_cast<std::size_t>(q);
            m_outUnit[i] = heading.m_nUnit[i] >= 0 ? heading.m_nUnit[i] : FirstStartUnit(q);
        }
    }

    int OutUnit(Quantity q) const { return m_outUnit[static_cast<std::size_t>(q)]; }

    // The motor of one record, or why there is none.
    std::variant<Motor, ReadFailure> Read(const std::vector<std::string>& cells) {
        m_cells = &cells;
        for (std::size_t i = m_heading.m_nWidth; i < cells.size(); ++i)
            if (!TrimBlanks(cells[i]).empty())
                return ReadFailure{"more cells than the heading has columns"};
        if (m_bDecimalComma) {
            m_pointCells = cells;
            for (Column c : kNumberColumns) {
                const int i = m_heading.m_position[Index(c)];
                if (i < 0 || static_cast<std::size_t>(i) >= cells.size())
                    continue;
                auto read = WithDecimalPoint(TrimBlanks(cells[static_cast<std::size_t>(i)]));
                if (const auto* failure = std::get_if<ReadFailure>(&read))
                    return ReadFailure{Named(c, *failure)};
                m_pointCells[static_cast<std::size_t>(i)] = std::move(std::get<std::string>(read));
            }
            m_cells = &m_pointCells;
        }
        Motor motor;
        if (const auto failure = ReadMechanical(motor))
            return *failure;
        if (const auto failure = ReadElectrical(motor))
            return *failure;
        if (!WithinTheDoubles(motor))
            return ReadFailure{"its figures are beyond the range of numbers"};
        if (const int name = m_heading.m_position[Index(Column::Name)];
            name >= 0 && static_cast<std::size_t>(name) < cells.size())
            motor.m_strName = TrimBlanks(cells[static_cast<std::size_t>(name)]);
        return motor;
    }

private:
    // The row's own cell of a column, blanks trimmed; empty when it has none.
    std::string_view Cell(Column c) const {
        const int i = m_heading.m_position[Index(c)];
        if (i < 0 || static_cast<std::size_t>(i) >= m_cells->size())
            return {};
        return TrimBlanks((*m_cells)[static_cast<std::size_t>(i)]);
    }

    static std::string Named(Column c, const ReadFailure& failure) {
        return std::string(kColumns[Index(c)].m_strName) + ": " + failure.m_strReason;
    }

    // A number of the supply: the row's cell, or else the option, or else
    // the text the settings keep for the row's supply; nothing when none has
    // one. Its errors name where it came from.
    struct SupplyNumber {
        Column m_nColumn;
        SupplyType m_nSupply;
        std::optional<double> m_value;
        bool m_bKept = false; // the settings' text

        std::string Failure(std::string_view reason) const {
            std::string line(kColumns[Index(m_nColumn)].m_strName);
            if (m_bKept)
                line.append(" (the settings' value for ")
                    .append(kSupplyTable[static_cast<std::size_t>(m_nSupply)].m_strCaption)
                    .append(")");
            return line.append(": ").append(reason);
        }
    };
    std::variant<SupplyNumber, ReadFailure> ReadSupplyNumber(Column c, std::string_view option,
                                                             std::string_view kept,
                                                             SupplyType supply) const {
        SupplyNumber number{c, supply, std::nullopt};
        std::string_view text = Cell(c);
        if (text.empty())
            text = TrimBlanks(option);
        if (text.empty()) {
            text = TrimBlanks(kept);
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

    std::optional<ReadFailure> ReadMechanical(Motor& motor) {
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
        const auto& [speed, torque, power] = known;
        if (count == 3)
            return ReadFailure{"give two of speed, torque and power, not three"};
        if (count == 0)
            return ReadFailure{"no speed, torque or power"};
        if (count == 1 && !power)
            return ReadFailure{"the estimate needs the power, or two of speed, torque and power"};

        const auto su = static_cast<SpeedUnit>(speed ? speed->m_nUnit : OutUnit(Quantity::Speed));
        const auto tu =
            static_cast<TorqueUnit>(torque ? torque->m_nUnit : OutUnit(Quantity::Torque));
        const auto pu = static_cast<PowerUnit>(power ? power->m_nUnit : OutUnit(Quantity::Power));
        double s = speed ? speed->m_dValue : 0;
        double t = torque ? torque->m_dValue : 0;
        double p = power ? power->m_dValue : 0;
        // As the window solves: a known value of 0 that the solution divides
        // by leaves the third quantity and the estimate without a value.
        if (speed && torque) {
            if (s == 0.0 || t == 0.0)
                return ReadFailure{s == 0.0 ? "the speed is 0" : "the torque is 0"};
            p = SolvePower(s, t, su, tu, pu);
            motor.m_solved = Quantity::Power;
        } else if (speed && power) {
            if (s == 0.0)
                return ReadFailure{"the speed is 0"};
            t = SolveTorque(p, s, su, tu, pu);
            motor.m_solved = Quantity::Torque;
        } else if (torque && power) {
            if (t == 0.0)
                return ReadFailure{"the torque is 0"};
            s = SolveSpeed(p, t, su, tu, pu);
            motor.m_solved = Quantity::Speed;
        }
        m_dWatts = p / PowerPaneDivisor(PowerUnit::W, pu);
        if (m_dWatts == 0.0)
            return ReadFailure{"the power is 0"};

        const auto os = static_cast<SpeedUnit>(OutUnit(Quantity::Speed));
        const auto ot = static_cast<TorqueUnit>(OutUnit(Quantity::Torque));
        const auto op = static_cast<PowerUnit>(OutUnit(Quantity::Power));
        if (speed || torque) {
            motor.m_quantity[0] = s * SpeedPaneFactor(os, su);
            motor.m_quantity[1] = t / TorquePaneDivisor(ot, tu);
        }
        motor.m_quantity[2] = p / PowerPaneDivisor(op, pu);
        return std::nullopt;
    }

    std::optional<ReadFailure> ReadElectrical(Motor& motor) {
        std::string_view supplyText = Cell(Column::Supply);
        if (supplyText.empty())
            supplyText = m_defaults.m_strSupply;
        const std::optional<SupplyType> supply = FindSupply(supplyText);
        if (!supply)
            return ReadFailure{"supply: " + Quoted(supplyText) + " is not a supply (dc, 1ph, 3ph)"};

        const std::size_t kept = static_cast<std::size_t>(*supply);
        const auto voltage = ReadSupplyNumber(Column::Voltage, m_defaults.m_strVoltage,
                                              m_defaults.m_keptVoltage[kept], *supply);
        if (const auto* failure = std::get_if<ReadFailure>(&voltage))
            return *failure;
        const SupplyNumber& volts = std::get<SupplyNumber>(voltage);
        if (!volts.m_value)
            return ReadFailure{"no voltage: give a voltage column or --voltage"};
        if (*volts.m_value == 0.0)
            return ReadFailure{volts.Failure("must not be 0")};

        // A DC supply has the power factor 1.0; a cell may say so, no more.
        double pf = 1.0;
        const bool dc = *supply == SupplyType::DC;
        const auto factor = ReadSupplyNumber(
            Column::PowerFactor, dc ? std::string_view() : m_defaults.m_strPowerFactor,
            dc ? std::string_view() : m_defaults.m_keptPowerFactor[kept], *supply);
        if (const auto* failure = std::get_if<ReadFailure>(&factor))
            return *failure;
        const SupplyNumber& typedPf = std::get<SupplyNumber>(factor);
        if (dc) {
            if (typedPf.m_value && *typedPf.m_value != 1.0)
                return ReadFailure{"power_factor: a DC supply has the power factor 1.0"};
        } else {
            if (!typedPf.m_value)
                return ReadFailure{"no power factor: give a power_factor column or --power-factor"};
            pf = *typedPf.m_value;
            if (pf > 1 || pf < -1)
                return ReadFailure{typedPf.Failure(kPowerFactorMessage)};
            if (pf == 0.0)
                return ReadFailure{typedPf.Failure("must not be 0")};
        }

        std::string_view effText = Cell(Column::Efficiency);
        if (effText.empty())
            effText = m_defaults.m_strEfficiency;
        if (effText.empty())
            return ReadFailure{"no efficiency: give an efficiency column or --efficiency"};
        if (effText.back() == '%')
            effText = TrimBlanks(effText.substr(0, effText.size() - 1));
        const auto eff = ReadNumber(effText);
        if (const auto* failure = std::get_if<ReadFailure>(&eff))
            return ReadFailure{Named(Column::Efficiency, *failure)};
        motor.m_dEfficiency = std::get<TypedNumber>(eff).m_dValue;
        if (!(motor.m_dEfficiency > 0 && motor.m_dEfficiency <= 100))
            return ReadFailure{"efficiency: " + Quoted(effText) +
                               " is not a percentage above 0 and at most 100"};

        motor.m_figures = EstimateAt(m_dWatts, *volts.m_value, pf, *supply, motor.m_dEfficiency);
        return ReadSchedule(motor);
    }

    std::optional<ReadFailure> ReadSchedule(Motor& motor) {
        constexpr std::array<Column, 4> columns = {Column::HrDay, Column::DayWk, Column::WkYr,
                                                   Column::Rate};
        const OperatingSchedule* schedule = &m_schedule;
        OperatingSchedule own;
        bool anyCell = false;
        for (Column c : columns)
            anyCell = anyCell || !Cell(c).empty();
        if (anyCell) {
            own = m_defaults.m_schedule;
            std::string* texts[] = {&own.m_strHrDay, &own.m_strDayWk, &own.m_strWkYr,
                                    &own.m_strDollarKw};
            for (std::size_t i = 0; i < columns.size(); ++i) {
                if (!Cell(columns[i]).empty())
                    *texts[i] = Cell(columns[i]);
                const auto read = ReadNumber(*texts[i]);
                if (const auto* failure = std::get_if<ReadFailure>(&read))
                    return ReadFailure{Named(columns[i], *failure)};
            }
            EvaluateSchedule(own);
            schedule = &own;
        }
        if (HasHoursPerYear(*schedule))
            motor.m_energy = YearlyEnergy(schedule->m_dHrYr, motor.m_figures.m_dPowerIn);
        if (schedule->m_bCostValid)
            motor.m_cost =
                YearlyCost(schedule->m_dHrYr, motor.m_figures.m_dPowerIn, schedule->m_dDollarKw);
        else
            motor.m_strCostNote = CostNote(*schedule);
        return std::nullopt;
    }

    const Heading& m_heading;
    const BatchDefaults& m_defaults;
    OperatingSchedule m_schedule;
    std::array<int, 3> m_outUnit{};
    const std::vector<std::string>* m_cells = nullptr;
    bool m_bDecimalComma = false;
    std::vector<std::string> m_pointCells; // the cells with decimal points
    double m_dWatts = 0;
};

// --- The table out ------------------------------------------------------------------

struct Totals {
    int m_nMotors = 0;
    int m_nWithCost = 0;
    double m_dPowerIn = 0;
    double m_dLoss = 0;
    double m_dEnergy = 0;
    double m_dCost = 0;

    // False, and nothing added, when a sum would go beyond the doubles.
    bool Add(const Motor& m) {
        Totals sum = *this;
        sum.AddAnyway(m);
        if (!std::isfinite(sum.m_dPowerIn) || !std::isfinite(sum.m_dLoss) ||
            !std::isfinite(sum.m_dEnergy) || !std::isfinite(sum.m_dCost))
            return false;
        *this = sum;
        return true;
    }
    void AddAnyway(const Motor& m) {
        ++m_nMotors;
        m_dPowerIn += m.m_figures.m_dPowerIn;
        m_dLoss += m.m_figures.m_dLoss;
        if (m.m_energy)
            m_dEnergy += *m.m_energy;
        if (m.m_cost) {
            m_dCost += *m.m_cost;
            ++m_nWithCost;
        }
    }
    std::string Note() const {
        if (m_nWithCost == m_nMotors)
            return {};
        return "costs of " + std::to_string(m_nWithCost) + " of " + std::to_string(m_nMotors) +
               " motors";
    }
};

// Texts of the figures: plain numbers for a file, the window's texts for a
// terminal.
class Figures {
public:
    Figures(const PrecisionSettings& precision, bool plain)
        : m_precision(precision), m_bPlain(plain) {
        if (plain)
            m_precision.m_bCommas = false;
    }
    std::string Number(double value) const { return FormatNumber(value, m_precision); }
    std::string Number(const std::optional<double>& value) const {
        return value ? Number(*value) : std::string();
    }
    // A sum: every digit for a file, which a program reads back to the
    // same double; the chosen notation for a terminal.
    std::string Total(double value) const {
        return m_bPlain ? ShortestText(value) : FormatTotal(value, m_precision);
    }
    std::string TotalCost(const std::optional<double>& cost) const {
        if (!cost)
            return {};
        if (m_bPlain)
            return ShortestText(*cost);
        if (m_precision.m_nType == PrecisionType::Fixed)
            return "$" + FormatTotal(*cost, {PrecisionType::Fixed, 2, m_precision.m_bCommas});
        return CostText(*cost);
    }
    std::string Cost(const std::optional<double>& cost) const {
        if (!cost)
            return {};
        if (!m_bPlain)
            return CostText(*cost);
        return *cost > kScientificCostAbove
                   ? FormatNumber(*cost, PrecisionType::Scientific, 4, false)
                   : FormatNumber(*cost, PrecisionType::Fixed, 2, false);
    }

private:
    PrecisionSettings m_precision;
    bool m_bPlain;
};

std::string Title(std::string_view quantity, std::string_view unit) {
    return std::string(quantity) + " (" + std::string(unit) + ")";
}

std::vector<std::string> Titles(const MotorReader& reader) {
    const auto column = [](int c) {
        return std::string(kEstimateColumns[static_cast<std::size_t>(c)].m_strTitle);
    };
    return {"Name",
            "Solved",
            Title(QuantityTitle(Quantity::Speed),
                  UnitName(Quantity::Speed, reader.OutUnit(Quantity::Speed))),
            Title(QuantityTitle(Quantity::Torque),
                  UnitName(Quantity::Torque, reader.OutUnit(Quantity::Torque))),
            Title(QuantityTitle(Quantity::Power),
                  UnitName(Quantity::Power, reader.OutUnit(Quantity::Power))),
            column(kEffColumn),
            column(kPowerInColumn),
            column(kCurrentColumn),
            column(kLossColumn),
            "Energy (kWh/yr)",
            column(kCostColumn),
            "Note"};
}

// The cells of a motor's row, in the order of Titles.
enum Cell : std::size_t { kNameCell = 0, kSolvedCell = 1 };

std::vector<std::string> Cells(const Motor& m, const Figures& f) {
    return {m.m_strName,
            m.m_solved ? std::string(QuantityName(*m.m_solved)) : std::string(),
            f.Number(m.m_quantity[0]),
            f.Number(m.m_quantity[1]),
            f.Number(m.m_quantity[2]),
            f.Number(m.m_dEfficiency),
            f.Number(m.m_figures.m_dPowerIn),
            f.Number(m.m_figures.m_dCurrent),
            f.Number(m.m_figures.m_dLoss),
            f.Number(m.m_energy),
            f.Cost(m.m_cost),
            m.m_strCostNote};
}

std::vector<std::string> TotalCells(const Totals& t, const Figures& f) {
    return {"Total",
            "",
            "",
            "",
            "",
            "",
            f.Total(t.m_dPowerIn),
            "",
            f.Total(t.m_dLoss),
            f.Total(t.m_dEnergy),
            f.TotalCost(t.m_nWithCost > 0 ? std::optional<double>(t.m_dCost) : std::nullopt),
            t.Note()};
}

// The CSV table, written as the motors come so that a large batch is never
// held twice.
class CsvOut {
public:
    CsvOut(const MotorReader& reader, const PrecisionSettings& precision, std::size_t expected)
        : m_figures(precision, true) {
        m_strOut.reserve(expected);
        AppendRecord(Titles(reader));
    }
    // Field by field: a hundred thousand motors make no table of texts.
    void Add(const Motor& m) {
        const Figures& f = m_figures;
        if (StartsLikeAFormula(m.m_strName))
            AppendCsvField(m_strOut, SpreadsheetText(m.m_strName));
        else
            AppendCsvField(m_strOut, m.m_strName);
        m_strOut += ',';
        if (m.m_solved)
            m_strOut += QuantityName(*m.m_solved);
        for (const std::optional<double>& q : m.m_quantity)
            m_strOut.append(",").append(f.Number(q));
        for (double v :
             {m.m_dEfficiency, m.m_figures.m_dPowerIn, m.m_figures.m_dCurrent, m.m_figures.m_dLoss})
            m_strOut.append(",").append(f.Number(v));
        m_strOut.append(",").append(f.Number(m.m_energy));
        m_strOut.append(",").append(f.Cost(m.m_cost));
        m_strOut += ',';
        AppendCsvField(m_strOut, m.m_strCostNote);
        m_strOut += "\r\n";
    }
    // Without a motor there is no table, not even a heading and a total.
    std::string Finish(const Totals& totals) {
        if (totals.m_nMotors == 0)
            return {};
        AppendRecord(TotalCells(totals, m_figures));
        return std::move(m_strOut);
    }

private:
    void AppendRecord(const std::vector<std::string>& cells) { m_strOut += CsvRecord(cells); }
    Figures m_figures;
    std::string m_strOut;
};

std::string TextTable(const MotorReader& reader, const std::vector<Motor>& motors,
                      const Totals& totals, const PrecisionSettings& precision) {
    if (motors.empty())
        return {};
    const Figures f(precision, false);
    std::vector<std::vector<std::string>> rows = {Titles(reader)};
    for (const Motor& m : motors) {
        rows.push_back(Cells(m, f));
        rows.back()[0] = OneLine(rows.back()[0]);
    }
    rows.push_back(TotalCells(totals, f));
    std::vector<bool> left(rows.front().size(), false);
    left[kNameCell] = left[kSolvedCell] = left.back() = true;
    return AlignedColumns(rows, left);
}

std::string JsonTable(const MotorReader& reader, const std::vector<Motor>& motors,
                      const Totals& totals, const PrecisionSettings& precision, int failed) {
    const Figures f(precision, true);
    JsonWriter json;
    json.BeginObject();
    json.BeginObject("units", true);
    for (Quantity q : kQuantities)
        json.Value(QuantityName(q), JsonString(UnitName(q, reader.OutUnit(q))));
    json.Value("efficiency", JsonString("%"));
    json.Value("power_in", JsonString("W"));
    json.Value("current", JsonString("A"));
    json.Value("loss", JsonString("W"));
    json.Value("energy", JsonString("kWh/yr"));
    json.Value("cost", JsonString("$/yr"));
    json.EndObject();
    json.BeginArray("motors");
    const auto figure = [](const std::string& text) { return JsonFigure(text); };
    for (const Motor& m : motors) {
        const std::vector<std::string> cells = Cells(m, f);
        json.BeginObject({}, true);
        json.Value("line", JsonInteger(m.m_nLine));
        json.Value("name", JsonString(m.m_strName));
        json.Value("solved", m.m_solved ? JsonString(QuantityName(*m.m_solved)) : "null");
        json.Value("speed", figure(cells[2]));
        json.Value("torque", figure(cells[3]));
        json.Value("power", figure(cells[4]));
        json.Value("efficiency", figure(cells[5]));
        json.Value("power_in", figure(cells[6]));
        json.Value("current", figure(cells[7]));
        json.Value("loss", figure(cells[8]));
        json.Value("energy", figure(cells[9]));
        json.Value("cost", figure(cells[10]));
        json.Value("cost_note", m.m_strCostNote.empty() ? "null" : JsonString(m.m_strCostNote));
        json.EndObject();
    }
    json.EndArray();
    const std::vector<std::string> cells = TotalCells(totals, f);
    json.BeginObject("totals", true);
    json.Value("motors", JsonInteger(totals.m_nMotors));
    json.Value("motors_with_cost", JsonInteger(totals.m_nWithCost));
    // No motor, no sums: null, not 0.
    const auto sum = [&figure, &totals](const std::string& text) {
        return totals.m_nMotors > 0 ? figure(text) : std::string("null");
    };
    json.Value("power_in", sum(cells[6]));
    json.Value("loss", sum(cells[8]));
    json.Value("energy", sum(cells[9]));
    json.Value("cost", sum(cells[10]));
    json.EndObject();
    json.Value("failed_rows", JsonInteger(failed));
    json.EndObject();
    return json.Take();
}

// The line, from 1, that the byte at `at` is on.
int LineAt(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

// Why the file is no text a spreadsheet saved as CSV (a picture, a
// workbook, text in another encoding), or nothing: any of its cells would
// be read as nonsense.
std::optional<std::string> NotText(std::string_view csv) {
    constexpr std::string_view advice = "; save it as \"CSV UTF-8\" and try again";
    std::string_view what;
    std::size_t at = csv.find('\0');
    if (at != std::string_view::npos) {
        what = "NUL bytes";
    } else {
        at = FirstNonUtf8(csv);
        what = "bytes that are not UTF-8";
    }
    if (at == std::string_view::npos)
        return std::nullopt;
    return "line " + std::to_string(LineAt(csv, at)) + ": not a CSV text file: it holds " +
           std::string(what) + std::string(advice);
}

} // namespace

std::vector<std::string_view> BatchColumnNames() {
    std::vector<std::string_view> names;
    for (const ColumnSpec& c : kColumns)
        names.push_back(c.m_strName);
    return names;
}

BatchResult RunBatch(std::string_view csv, const BatchDefaults& defaults, OutputFormat format) {
    BatchResult result;
    // Excel's "Unicode Text" and other UTF-16 files: every other byte is a
    // NUL, and no cell could be read.
    if (csv.starts_with("\xFF\xFE") || csv.starts_with("\xFE\xFF")) {
        result.m_strFileError =
            "the file is UTF-16 text; save it as \"CSV UTF-8\" (or \"CSV\") and try again";
        return result;
    }
    // A spreadsheet that writes the decimal comma separates by ';'.
    const char separator = CsvSeparator(csv);
    if (const std::optional<std::string> binary = NotText(csv)) {
        result.m_strFileError = *binary;
        return result;
    }
    CsvReader reader(csv, separator);
    CsvReader::Record record;
    if (!reader.Next(record)) {
        result.m_strFileError =
            "no heading: the first line names the columns (" + ColumnList() + ")";
        return result;
    }
    if (!record.m_strError.empty()) {
        result.m_strFileError = "line " + std::to_string(record.m_nLine) + ": " + record.m_strError;
        return result;
    }
    auto heading = ReadHeading(record.m_fields);
    if (const auto* failure = std::get_if<ReadFailure>(&heading)) {
        result.m_strFileError =
            "line " + std::to_string(record.m_nLine) + ": " + failure->m_strReason;
        return result;
    }
    MotorReader motors(std::get<Heading>(heading), defaults, separator == ';');

    // CSV goes out row by row; the other two need every width or the
    // count of failures first.
    std::optional<CsvOut> csvOut;
    if (format == OutputFormat::Csv)
        csvOut.emplace(motors, defaults.m_precision, csv.size() + csv.size() / 2);
    std::vector<Motor> kept;
    Totals totals;
    while (reader.Next(record)) {
        if (!record.m_strError.empty()) {
            result.m_errors.push_back("line " + std::to_string(record.m_nLine) + ": " +
                                      record.m_strError);
            continue;
        }
        auto motor = motors.Read(record.m_fields);
        if (const auto* failure = std::get_if<ReadFailure>(&motor)) {
            result.m_errors.push_back("line " + std::to_string(record.m_nLine) + ": " +
                                      failure->m_strReason);
            continue;
        }
        Motor& m = std::get<Motor>(motor);
        m.m_nLine = record.m_nLine;
        if (!totals.Add(m)) {
            result.m_errors.push_back("line " + std::to_string(record.m_nLine) +
                                      ": the totals with this motor are beyond the range of "
                                      "numbers");
            continue;
        }
        if (csvOut)
            csvOut->Add(m);
        else
            kept.push_back(std::move(m));
    }
    result.m_nMotors = totals.m_nMotors;
    switch (format) {
    case OutputFormat::Csv:
        result.m_strOutput = csvOut->Finish(totals);
        break;
    case OutputFormat::Text:
        result.m_strOutput = TextTable(motors, kept, totals, defaults.m_precision);
        break;
    case OutputFormat::Json:
        result.m_strOutput = JsonTable(motors, kept, totals, defaults.m_precision,
                                       static_cast<int>(result.m_errors.size()));
        break;
    }
    return result;
}

} // namespace vorn
