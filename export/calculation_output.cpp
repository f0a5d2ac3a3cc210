#include "export/calculation_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "export/estimate_csv.h"
#include "export/estimate_table.h"
#include "export/json_text.h"
#include "export/table_text.h"
#include "export/typed_value.h"
#include "export/utf8.h"
#include "language/translate.h"

namespace vorn {

namespace {

using language::Arg;
using language::Tr;
using language::TrNoop;

// Who reads a text: a person (the text answer, in the user's language) or
// a program (CSV and JSON, in English whatever the language).
enum class Reader { Person, Program };

// The marked English text, or its translation for a person.
std::string_view For(Reader reader, std::string_view context, std::string_view text) {
    return reader == Reader::Person ? Tr(context, text) : text;
}

// The window's note under its list.
constexpr std::string_view kPerPhaseNote =
    TrNoop("Answer", "Current is per phase, input power and loss are totals.");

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
std::string NotSolvedNote(const CCalcState& s, Quantity solved, Reader reader) {
    if (solved == Quantity::Speed || (solved == Quantity::Power && s.m_dTorque == 0.0))
        //: in the Note column beside the quantity that the answer could not solve
        return std::string(For(reader, "Answer", TrNoop("Answer", "not solved: the torque is 0")));
    //: in the Note column beside the quantity that the answer could not solve
    return std::string(For(reader, "Answer", TrNoop("Answer", "not solved: the speed is 0")));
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
std::vector<std::vector<std::string>> QuantityRows(const CCalcState& s, Reader reader) {
    std::vector<std::vector<std::string>> rows;
    const std::optional<Quantity> solved = Solved(s.m_nMode);
    for (Quantity q : kQuantities) {
        if (!Known(s, q))
            continue;
        const QuantityView view = View(s, q);
        const std::string name(For(reader, "Answer", QuantityTitle(q)));
        if (Unsolved(s, q)) {
            rows.push_back({name, "", "", NotSolvedNote(s, q, reader)});
            continue;
        }
        for (int unit = 0; unit < static_cast<int>(view.m_panes.size()); ++unit) {
            std::string mark;
            if (unit == view.m_nUnit && Given(s, q))
                //: in the Note column: the value was typed in
                mark = For(reader, "Answer", TrNoop("Answer", "given"));
            if (unit == view.m_nUnit && q == solved)
                //: in the Note column: the value was computed from the other two
                mark = For(reader, "Answer", TrNoop("Answer", "solved"));
            rows.push_back({name, std::string(view.m_panes[static_cast<std::size_t>(unit)]),
                            std::string(UnitName(q, unit)), mark});
        }
    }
    return rows;
}

std::string QuantitiesText(const CCalcState& s) {
    std::vector<std::vector<std::string>> rows = QuantityRows(s, Reader::Person);
    // The quantity's name once, on its first row.
    for (std::size_t i = rows.size(); i-- > 1;)
        if (rows[i][0] == rows[i - 1][0])
            rows[i][0].clear();
    return AlignedColumns(rows, {true, false, true, true});
}

// The quantities as a table with a heading, figures as plain numbers.
std::string QuantitiesCsv(const CCalcState& s) {
    std::string out = CsvRecord({"Quantity", "Value", "Unit", "Note"});
    for (std::vector<std::string>& row : QuantityRows(s, Reader::Program)) {
        row[1] = CsvNumber(row[1]);
        out += CsvRecord(row);
    }
    return out;
}

// Labels in a column of their own before their values, as wide as the
// widest label and two blanks.
std::string LabelledLines(const std::vector<std::pair<std::string_view, std::string>>& lines) {
    std::size_t width = 0;
    for (const auto& [label, value] : lines)
        width = std::max(width, DisplayWidth(label));
    std::string out;
    for (const auto& [label, value] : lines)
        out.append(label).append(width + 2 - DisplayWidth(label), ' ').append(value).append("\n");
    return out;
}

std::string EstimateText(const CCalcState& s) {
    const OperatingSchedule& sc = s.m_schedule;
    // Beyond its limits the window shows 0 hours a year; "No costs:" says why.
    const std::string schedule =
        HasHoursPerYear(sc)
            //: %1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year
            ? Arg(Tr("Answer", "%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr"),
                  {sc.m_strHrDay, sc.m_strDayWk, sc.m_strWkYr, sc.m_strHrYr})
            //: %1 hours a day, %2 days a week, %3 weeks a year
            : Arg(Tr("Answer", "%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr"),
                  {sc.m_strHrDay, sc.m_strDayWk, sc.m_strWkYr});
    std::string out = LabelledLines({
        //: a label before the supply's name, voltage and power factor
        {Tr("Answer", "Supply"),
         //: %1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor
         Arg(Tr("Answer", "%1, %2 V, power factor %3"),
             {Tr("Core", SupplyCaption(s.m_nSupply)), s.m_strVoltage, s.m_strPowerFactor})},
        //: a label before the operating hours, days and weeks
        {Tr("Answer", "Schedule"), schedule},
        //: a label before the energy price
        {Tr("Answer", "Rate"),
         //: %1 the energy price in $ per kWh
         Arg(Tr("Answer", "%1 $/kWh"), {sc.m_strDollarKw})},
    });
    out += std::string(Tr("Answer", kPerPhaseNote)) + "\n\n";

    const TableText table = EstimateTable(s);
    std::vector<std::vector<std::string>> rows(1);
    for (const std::string& title : table.m_titles)
        rows.front().emplace_back(Tr("Estimate", title));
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
        //: %1 why the estimate has no figures
        out += Arg(Tr("Answer", "No figures: %1"), {Tr("Estimate", figuresNote)}) + "\n";
    if (!costNote.empty())
        //: %1 why the estimate has no costs
        out += Arg(Tr("Answer", "No costs: %1"), {Tr("Estimate", costNote)}) + "\n";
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
    std::string out =
        std::string(Tr("Core", ModeName(state.m_nMode))) + "\n\n" + QuantitiesText(state);
    if (!state.m_strTitle.empty() || !state.m_strNotes.empty()) {
        std::vector<std::pair<std::string_view, std::string>> lines;
        if (!state.m_strTitle.empty())
            //: a label before the report's title as given
            lines.emplace_back(Tr("Answer", "Title"), state.m_strTitle);
        if (!state.m_strNotes.empty())
            //: a label before the report's notes as given
            lines.emplace_back(Tr("Answer", "Notes"), state.m_strNotes);
        out += "\n" + LabelledLines(lines);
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
        json.Value("solved_note", JsonString(NotSolvedNote(state, *solved, Reader::Program)));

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
