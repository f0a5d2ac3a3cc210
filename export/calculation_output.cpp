#include "export/calculation_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "export/estimate_csv.h"
#include "export/estimate_table.h"
#include "export/json_text.h"
#include "export/table_text.h"
#include "export/typed_value.h"

namespace vorn {

namespace {

// The window's note under its list.
constexpr std::string_view kPerPhaseNote = "Current is per phase, input power and loss are totals.";

CalcField Field(Quantity quantity) {
    return static_cast<CalcField>(static_cast<int>(quantity));
}

std::optional<Quantity> Solved(CalcMode mode) {
    switch (mode) {
    case CalcMode::SpeedAndTorque:
        return Quantity::Power;
    case CalcMode::SpeedAndPower:
        return Quantity::Torque;
    case CalcMode::TorqueAndPower:
        return Quantity::Speed;
    default:
        return std::nullopt;
    }
}

// What one quantity shows: its field, its value, its unit and its panes.
struct QuantityView {
    const std::string& m_strField;
    double m_dValue;
    int m_nUnit;
    std::vector<std::string_view> m_panes;
};

QuantityView View(const CCalcState& s, Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        return {s.m_strSpeed,
                s.m_dSpeed,
                static_cast<int>(s.m_nSpeedUnit),
                {s.m_strSpeedPane.begin(), s.m_strSpeedPane.end()}};
    case Quantity::Torque:
        return {s.m_strTorque,
                s.m_dTorque,
                static_cast<int>(s.m_nTorqueUnit),
                {s.m_strTorquePane.begin(), s.m_strTorquePane.end()}};
    case Quantity::Power:
        break;
    }
    return {s.m_strPower,
            s.m_dPower,
            static_cast<int>(s.m_nPowerUnit),
            {s.m_strPowerPane.begin(), s.m_strPowerPane.end()}};
}

// Typed in: an input field of the mode that holds a text.
bool Given(const CCalcState& s, Quantity quantity) {
    return !s.IsReadOnly(Field(quantity)) && !View(s, quantity).m_strField.empty();
}

// Why the solved quantity has no value: the known one it divides by is 0.
std::string NotSolvedNote(const CCalcState& s, Quantity solved) {
    Quantity zero = Quantity::Speed;
    if (solved == Quantity::Speed || (solved == Quantity::Power && s.m_dTorque == 0.0))
        zero = Quantity::Torque;
    return "not solved: the " + std::string(QuantityName(zero)) + " is 0";
}

std::string_view SupplyCaption(SupplyType supply) {
    return IsValid(supply) ? kSupplyTable[static_cast<std::size_t>(supply)].m_strCaption
                           : std::string_view();
}

// A quantity of the answer: typed in or solved. Converting one quantity, or
// estimating from the power alone, leaves the other two at nothing.
bool Known(const CCalcState& s, Quantity q) {
    return Given(s, q) || Solved(s.m_nMode) == q;
}

// The quantity that the mode solves but could not: the window shows 0 in
// its panes, which is no figure of it.
bool Unsolved(const CCalcState& s, Quantity q) {
    return Solved(s.m_nMode) == q && View(s, q).m_strField.empty();
}

// The rows of the quantities typed or solved: the quantity, its figure as
// shown, the unit and "given", "solved" or why it has no figure; a row for
// each unit.
std::vector<std::vector<std::string>> QuantityRows(const CCalcState& s) {
    std::vector<std::vector<std::string>> rows;
    const std::optional<Quantity> solved = Solved(s.m_nMode);
    for (Quantity q : kQuantities) {
        if (!Known(s, q))
            continue;
        const QuantityView view = View(s, q);
        const std::string name(QuantityTitle(q));
        if (Unsolved(s, q)) {
            rows.push_back({name, "", "", NotSolvedNote(s, q)});
            continue;
        }
        for (int unit = 0; unit < static_cast<int>(view.m_panes.size()); ++unit) {
            std::string mark;
            if (unit == view.m_nUnit && Given(s, q))
                mark = "given";
            if (unit == view.m_nUnit && q == solved)
                mark = "solved";
            rows.push_back({name, std::string(view.m_panes[static_cast<std::size_t>(unit)]),
                            std::string(UnitName(q, unit)), mark});
        }
    }
    return rows;
}

std::string QuantitiesText(const CCalcState& s) {
    std::vector<std::vector<std::string>> rows = QuantityRows(s);
    // The quantity's name once, on its first row.
    for (std::size_t i = rows.size(); i-- > 1;)
        if (rows[i][0] == rows[i - 1][0])
            rows[i][0].clear();
    return AlignedColumns(rows, {true, false, true, true});
}

// The quantities as a table with a heading, figures as plain numbers.
std::string QuantitiesCsv(const CCalcState& s) {
    std::string out = CsvRecord({"Quantity", "Value", "Unit", "Note"});
    for (std::vector<std::string>& row : QuantityRows(s)) {
        row[1] = CsvNumber(row[1]);
        out += CsvRecord(row);
    }
    return out;
}

std::string EstimateText(const CCalcState& s) {
    const OperatingSchedule& sc = s.m_schedule;
    std::string out = "Supply    " + std::string(SupplyCaption(s.m_nSupply)) + ", " +
                      s.m_strVoltage + " V, power factor " + s.m_strPowerFactor + "\n";
    out += "Schedule  " + sc.m_strHrDay + " Hr/Day, " + sc.m_strDayWk + " Day/Wk, " + sc.m_strWkYr +
           " Wk/Yr";
    // Beyond its limits the window shows 0 hours a year; "No costs:" says why.
    if (HasHoursPerYear(sc))
        out += ": " + sc.m_strHrYr + " Hr/Yr";
    out += "\n";
    out += "Rate      " + sc.m_strDollarKw + " $/kWh\n";
    out += std::string(kPerPhaseNote) + "\n\n";

    const TableText table = EstimateTable(s);
    std::vector<std::vector<std::string>> rows = {table.m_titles};
    const std::string costNote = CostNote(sc);
    for (std::vector<std::string> cells : table.m_rows) {
        std::string& cost = cells[static_cast<std::size_t>(kCostColumn)];
        if (!costNote.empty())
            cost = kNoValue;
        cells[static_cast<std::size_t>(kEffColumn)] = TrimBlanks(cells[kEffColumn]);
        rows.push_back(std::move(cells));
    }
    out += AlignedColumns(rows, {});
    const std::string figuresNote = FiguresNote(s);
    if (!figuresNote.empty())
        out += "No figures: " + figuresNote + "\n";
    if (!costNote.empty())
        out += "No costs: " + costNote + "\n";
    return out;
}

} // namespace

std::string_view SupplyOptionName(SupplyType supply) {
    constexpr std::string_view names[] = {"dc", "1ph", "3ph"};
    return IsValid(supply) ? names[static_cast<std::size_t>(supply)] : std::string_view();
}

std::string_view NotationOptionName(PrecisionType type) {
    constexpr std::string_view names[] = {"auto", "scientific", "fixed"};
    return IsValid(type) ? names[static_cast<std::size_t>(type)] : std::string_view();
}

std::string CalculationText(const CCalcState& state, const CalculationRequest& request) {
    std::string out = ModeName(state.m_nMode) + "\n\n" + QuantitiesText(state);
    if (!state.m_strTitle.empty() || !state.m_strNotes.empty()) {
        out += "\n";
        if (!state.m_strTitle.empty())
            out += "Title  " + state.m_strTitle + "\n";
        if (!state.m_strNotes.empty())
            out += "Notes  " + state.m_strNotes + "\n";
    }
    if (request.m_bEstimate)
        out.append("\n").append(EstimateText(state));
    return out;
}

std::string CalculationCsv(const CCalcState& state, const CalculationRequest& request) {
    // A conversion has no estimate to save: its answer is the quantity in
    // every unit, as the text and JSON give it.
    if (state.m_nMode == CalcMode::UnitConversion && !request.m_bEstimate)
        return QuantitiesCsv(state);
    return EstimateCsv(state);
}

std::string CalculationJson(const CCalcState& state, const CalculationRequest& request) {
    const OperatingSchedule& sc = state.m_schedule;
    const std::optional<Quantity> solved = Solved(state.m_nMode);
    JsonWriter json;
    json.BeginObject();
    json.Value("mode", JsonString(ModeName(state.m_nMode)));
    json.Value("solved", solved ? JsonString(QuantityName(*solved)) : "null");

    json.BeginObject("inputs");
    for (Quantity q : kQuantities) {
        if (!Given(state, q))
            continue;
        const QuantityView view = View(state, q);
        json.BeginObject(QuantityName(q), true);
        json.Value("value", JsonNumber(view.m_dValue));
        json.Value("unit", JsonString(UnitName(q, view.m_nUnit)));
        json.EndObject();
    }
    json.Value("notation", JsonString(NotationOptionName(state.m_precision.m_nType)));
    json.Value("places", JsonInteger(state.m_precision.m_nPlaces));
    json.Value("separators", state.m_precision.m_bCommas ? "true" : "false");
    if (request.m_bEstimate) {
        json.Value("supply", JsonString(SupplyOptionName(state.m_nSupply)));
        json.Value("voltage", JsonNumber(state.m_dVoltage));
        json.Value("power_factor", JsonNumber(state.m_dPowerFactor));
        json.Value("hours_per_day", JsonNumber(sc.m_dHrDay));
        json.Value("days_per_week", JsonNumber(sc.m_dDayWk));
        json.Value("weeks_per_year", JsonNumber(sc.m_dWkYr));
        json.Value("rate", JsonNumber(sc.m_dDollarKw));
    }
    json.Value("title", JsonString(state.m_strTitle));
    json.Value("notes", JsonString(state.m_strNotes));
    json.EndObject();

    for (Quantity q : kQuantities) {
        if (!Known(state, q))
            continue;
        const QuantityView view = View(state, q);
        const bool unsolved = Unsolved(state, q);
        json.BeginObject(QuantityName(q));
        for (int unit = 0; unit < static_cast<int>(view.m_panes.size()); ++unit)
            json.Value(UnitName(q, unit),
                       unsolved ? "null"
                                : JsonFigure(view.m_panes[static_cast<std::size_t>(unit)]));
        json.EndObject();
    }
    if (solved && Unsolved(state, *solved))
        json.Value("solved_note", JsonString(NotSolvedNote(state, *solved)));

    if (request.m_bEstimate) {
        const std::string figuresNote = FiguresNote(state);
        const std::string costNote = CostNote(sc);
        json.BeginObject("estimate");
        json.Value("hours_per_year", HasHoursPerYear(sc) ? JsonFigure(sc.m_strHrYr) : "null");
        json.BeginObject("units", true);
        json.Value("efficiency", JsonString("%"));
        json.Value("current", JsonString("A"));
        json.Value("power_in", JsonString("W"));
        json.Value("loss", JsonString("W"));
        json.Value("cost", JsonString("$/yr"));
        json.EndObject();
        json.Value("note", figuresNote.empty() ? "null" : JsonString(figuresNote));
        json.Value("cost_note", costNote.empty() ? "null" : JsonString(costNote));
        json.BeginArray("rows");
        for (const EstimateRow& row : state.m_rows) {
            json.BeginObject({}, true);
            json.Value("efficiency", JsonNumber(RowEfficiency(row.m_nRow)));
            json.Value("current", JsonFigure(row.m_strCurrent));
            json.Value("power_in", JsonFigure(row.m_strPowerIn));
            json.Value("loss", JsonFigure(row.m_strLoss));
            json.Value("cost", costNote.empty() ? JsonFigure(row.m_strCost) : "null");
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndObject();
    return json.Take();
}

} // namespace vorn
