#include "export/batch_table.h"

#include <cmath>
#include <utility>

#include "export/estimate_table.h"
#include "export/json_text.h"
#include "export/text.h"
#include "language/translate.h"

namespace vorn::batch {

namespace {

using language::Arg;
using language::Tr;
using language::TrNoop;

void AddTo(Totals& t, const Motor& m) {
    ++t.m_nMotors;
    t.m_dPowerIn += m.m_figures.m_dPowerIn;
    t.m_dLoss += m.m_figures.m_dLoss;
    if (m.m_energy)
        t.m_dEnergy += *m.m_energy;
    if (m.m_cost) {
        t.m_dCost += *m.m_cost;
        ++t.m_nWithCost;
    }
}

constexpr std::string_view EstimateTitle(int column) {
    return kEstimateColumns[static_cast<std::size_t>(column)].m_strTitle;
}

template <Quantity Q> void QuantityCell(const Motor& m, const Figures& f, std::string& out) {
    f.AppendNumber(out, m.m_quantity[static_cast<std::size_t>(Q)]);
}

using K = CellKind;
constexpr CellAlign L = CellAlign::Left;
constexpr CellAlign R = CellAlign::Right;
using Out = std::string;

// The columns, left to right; constant, so that a writer unrolled over it
// calls each cell's maker directly.
constexpr std::array<BatchTableColumn, 12> kTableColumns = {{
    //: a column title of the batch answer, above the motors' names
    {TrNoop("Batch", "Name"), "name", "", std::nullopt, L, K::Name,
     [](const Motor& m, const Figures&, Out& out) { out += m.m_strName; },
     //: in the batch answer's Name column, on the line of the totals
     [](const Totals&, const Figures&) { return std::string(TrNoop("Batch", "Total")); }},
    //: a column title of the batch answer, above the quantity that each row solved
    {TrNoop("Batch", "Solved"), "solved", "", std::nullopt, L, K::Word,
     [](const Motor& m, const Figures&, Out& out) {
         if (m.m_solved)
             out += QuantityName(*m.m_solved);
     }},
    {"", "", "", Quantity::Speed, R, K::Figure, QuantityCell<Quantity::Speed>},
    {"", "", "", Quantity::Torque, R, K::Figure, QuantityCell<Quantity::Torque>},
    {"", "", "", Quantity::Power, R, K::Figure, QuantityCell<Quantity::Power>},
    {EstimateTitle(kEffColumn), "efficiency", "%", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) { f.AppendNumber(out, m.m_dEfficiency); }},
    {EstimateTitle(kPowerInColumn), "power_in", "W", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) {
         f.AppendNumber(out, m.m_figures.m_dPowerIn);
     },
     [](const Totals& t, const Figures& f) { return f.Total(t.m_dPowerIn); }},
    {EstimateTitle(kCurrentColumn), "current", "A", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) {
         f.AppendNumber(out, m.m_figures.m_dCurrent);
     }},
    {EstimateTitle(kLossColumn), "loss", "W", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) { f.AppendNumber(out, m.m_figures.m_dLoss); },
     [](const Totals& t, const Figures& f) { return f.Total(t.m_dLoss); }},
    //: a column title of the batch answer: the yearly energy in kWh; "kWh" stays
    {TrNoop("Batch", "Energy (kWh/yr)"), "energy", "kWh/yr", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) { f.AppendNumber(out, m.m_energy); },
     [](const Totals& t, const Figures& f) { return f.Total(t.m_dEnergy); }},
    {EstimateTitle(kCostColumn), "cost", "$/yr", std::nullopt, R, K::Figure,
     [](const Motor& m, const Figures& f, Out& out) { out += f.Cost(m.m_cost); },
     [](const Totals& t, const Figures& f) {
         return f.TotalCost(t.m_nWithCost > 0 ? std::optional<double>(t.m_dCost) : std::nullopt);
     }},
    //: a column title of the batch answer, above why a motor has no cost
    {TrNoop("Batch", "Note"), "cost_note", "", std::nullopt, L, K::Note,
     [](const Motor& m, const Figures&, Out& out) { out += m.m_strCostNote; },
     [](const Totals& t, const Figures&) { return t.Note(); }},
}};

std::string Title(const BatchTableColumn& c, const OutUnits& units) {
    if (!c.m_quantity)
        return std::string(c.m_strTitle);
    const Quantity q = *c.m_quantity;
    return std::string(QuantityTitle(q)) + " (" +
           std::string(UnitName(q, units[static_cast<std::size_t>(q)])) + ")";
}

// The solved quantity as the text answer's Solved column says it.
constexpr std::string_view kSolvedWords[] = {
    //: in the batch answer's Solved column: the speed was solved
    TrNoop("Batch", "speed"),
    //: in the batch answer's Solved column: the torque was solved
    TrNoop("Batch", "torque"),
    //: in the batch answer's Solved column: the power was solved
    TrNoop("Batch", "power"),
};

// A column's title as a person reads it in the text answer.
std::string PersonsTitle(const BatchTableColumn& c, const OutUnits& units) {
    if (c.m_quantity) {
        const Quantity q = *c.m_quantity;
        //: a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol
        return Arg(Tr("Batch", "%1 (%2)"), {Tr("Answer", QuantityTitle(q)),
                                            UnitName(q, units[static_cast<std::size_t>(q)])});
    }
    for (const EstimateColumn& e : kEstimateColumns)
        if (e.m_strTitle == c.m_strTitle)
            return std::string(Tr("Estimate", c.m_strTitle));
    return std::string(Tr("Batch", c.m_strTitle));
}

// A cell of the text answer in the user's language: the words the program
// writes (the solved quantity, why there is no cost); names and figures stay.
std::string PersonsCell(const BatchTableColumn& c, std::string cell) {
    switch (c.m_nKind) {
    case CellKind::Word:
        for (Quantity q : kQuantities)
            if (cell == QuantityName(q))
                return std::string(Tr("Batch", kSolvedWords[static_cast<std::size_t>(q)]));
        return cell;
    case CellKind::Note:
        return std::string(Tr("Estimate", cell));
    default:
        return cell;
    }
}

std::string_view Key(const BatchTableColumn& c) {
    return c.m_quantity ? QuantityName(*c.m_quantity) : c.m_strKey;
}

std::string_view Unit(const BatchTableColumn& c, const OutUnits& units) {
    if (!c.m_quantity)
        return c.m_strUnit;
    return UnitName(*c.m_quantity, units[static_cast<std::size_t>(*c.m_quantity)]);
}

std::vector<std::string> Titles(const OutUnits& units) {
    std::vector<std::string> titles;
    for (const BatchTableColumn& c : kTableColumns)
        titles.push_back(Title(c, units));
    return titles;
}

std::string Cell(const BatchTableColumn& c, const Motor& m, const Figures& f) {
    std::string cell;
    c.m_cell(m, f, cell);
    return cell;
}

std::vector<std::string> TotalCells(const Totals& t, const Figures& f) {
    std::vector<std::string> cells;
    for (const BatchTableColumn& c : kTableColumns)
        cells.push_back(c.m_total ? c.m_total(t, f) : std::string());
    return cells;
}

// A cell as JSON: a string, a number, or null for a cell with nothing.
std::string JsonCell(const BatchTableColumn& c, const std::string& cell) {
    switch (c.m_nKind) {
    case CellKind::Name:
        return JsonString(cell);
    case CellKind::Word:
    case CellKind::Note:
        return cell.empty() ? std::string("null") : JsonString(cell);
    case CellKind::Figure:
        break;
    }
    return JsonFigure(cell);
}

} // namespace

bool Totals::Add(const Motor& m) {
    Totals sum = *this;
    AddTo(sum, m);
    if (!std::isfinite(sum.m_dPowerIn) || !std::isfinite(sum.m_dLoss) ||
        !std::isfinite(sum.m_dEnergy) || !std::isfinite(sum.m_dCost))
        return false;
    *this = sum;
    return true;
}

std::string Totals::Note(bool person) const {
    if (m_nWithCost == m_nMotors)
        return {};
    //: the batch answer's totals line: the cost is the sum of %1 motors' costs of %2 motors
    constexpr std::string_view note = TrNoop("Batch", "costs of %1 of %2 motors");
    return Arg(person ? Tr("Batch", note) : note,
               {std::to_string(m_nWithCost), std::to_string(m_nMotors)});
}

Figures::Figures(const PrecisionSettings& precision, bool plain)
    : m_precision(precision), m_bPlain(plain) {
    if (plain)
        m_precision.m_bCommas = false;
}

std::string Figures::Total(double value) const {
    return m_bPlain ? ShortestText(value) : FormatTotal(value, m_precision);
}

std::string Figures::TotalCost(const std::optional<double>& cost) const {
    if (!cost)
        return {};
    if (m_bPlain)
        return ShortestText(*cost);
    if (m_precision.m_nType == PrecisionType::Fixed)
        return std::string("$").append(
            FormatTotal(*cost, {PrecisionType::Fixed, 2, m_precision.m_bCommas}));
    return CostText(*cost);
}

std::string Figures::Cost(const std::optional<double>& cost) const {
    if (!cost)
        return {};
    if (!m_bPlain)
        return CostText(*cost);
    return *cost > kScientificCostAbove ? FormatNumber(*cost, PrecisionType::Scientific, 4, false)
                                        : FormatNumber(*cost, PrecisionType::Fixed, 2, false);
}

std::span<const BatchTableColumn> BatchTableColumns() {
    return kTableColumns;
}

// A block is written when it reaches this size: small enough to stay in
// the cache and never to fault in new memory, large enough that the
// system is called a few times a megabyte.
constexpr std::size_t kSinkBlock = std::size_t{1} << 16;

CsvTable::CsvTable(const OutUnits& units, const PrecisionSettings& precision, std::size_t expected,
                   BatchSink sink)
    : m_figures(precision, true), m_titles(Titles(units)), m_sink(std::move(sink)) {
    m_strOut.reserve(m_sink ? 2 * kSinkBlock : expected);
}

// Field by field: a hundred thousand motors make no table of texts.
void CsvTable::Add(const Motor& m) {
    if (!m_titles.empty()) {
        m_strOut += CsvRecord(m_titles);
        m_titles.clear();
    }
    [ this, &m ]<std::size_t... I>(std::index_sequence<I...>) {
        (AddCell<I>(m), ...);
    }
    (std::make_index_sequence<kTableColumns.size()>());
    m_strOut += "\r\n";
    if (m_sink && m_strOut.size() >= kSinkBlock) {
        m_sink(m_strOut);
        m_strOut.clear();
    }
}

template <std::size_t I> void CsvTable::AddCell(const Motor& m) {
    constexpr BatchTableColumn c = kTableColumns[I];
    if constexpr (I > 0)
        m_strOut += ',';
    if constexpr (c.m_nKind == CellKind::Figure || c.m_nKind == CellKind::Word) {
        c.m_cell(m, m_figures, m_strOut); // the program's own number or word, plain
    } else {
        m_strCell.clear();
        c.m_cell(m, m_figures, m_strCell);
        if (c.m_nKind == CellKind::Name && StartsLikeAFormula(m_strCell))
            AppendCsvField(m_strOut, SpreadsheetText(m_strCell));
        else
            AppendCsvField(m_strOut, m_strCell);
    }
}

std::string CsvTable::Finish(const Totals& totals) {
    if (totals.m_nMotors == 0)
        return {};
    m_strOut += CsvRecord(TotalCells(totals, m_figures));
    if (!m_sink)
        return std::move(m_strOut);
    m_sink(m_strOut);
    return {};
}

std::string TextTable(const OutUnits& units, const std::vector<Motor>& motors, const Totals& totals,
                      const PrecisionSettings& precision) {
    if (motors.empty())
        return {};
    const Figures f(precision, false);
    std::vector<std::vector<std::string>> rows(1);
    for (const BatchTableColumn& c : kTableColumns)
        rows.front().push_back(PersonsTitle(c, units));
    for (const Motor& m : motors) {
        std::vector<std::string>& row = rows.emplace_back();
        for (const BatchTableColumn& c : kTableColumns)
            row.push_back(c.m_nKind == CellKind::Name ? OneLine(Cell(c, m, f))
                                                      : PersonsCell(c, Cell(c, m, f)));
    }
    std::vector<std::string>& total = rows.emplace_back(TotalCells(totals, f));
    total.front() = Tr("Batch", total.front());
    total.back() = totals.Note(true);
    std::vector<bool> left;
    for (const BatchTableColumn& c : kTableColumns)
        left.push_back(c.m_nAlign == CellAlign::Left);
    return AlignedColumns(rows, left);
}

std::string JsonTable(const OutUnits& units, const std::vector<Motor>& motors, const Totals& totals,
                      const PrecisionSettings& precision, int failed) {
    const Figures f(precision, true);
    JsonWriter json;
    json.BeginObject();
    json.BeginObject("units", true);
    for (const BatchTableColumn& c : kTableColumns)
        if (const std::string_view unit = Unit(c, units); !unit.empty())
            json.Value(Key(c), JsonString(unit));
    json.EndObject();
    json.BeginArray("motors");
    for (const Motor& m : motors) {
        json.BeginObject({}, true);
        json.Value("line", JsonInteger(m.m_nLine));
        for (const BatchTableColumn& c : kTableColumns)
            json.Value(Key(c), JsonCell(c, Cell(c, m, f)));
        json.EndObject();
    }
    json.EndArray();
    json.BeginObject("totals", true);
    json.Value("motors", JsonInteger(totals.m_nMotors));
    json.Value("motors_with_cost", JsonInteger(totals.m_nWithCost));
    // The sums of the figures; no motor, no sums: null, not 0.
    for (const BatchTableColumn& c : kTableColumns)
        if (c.m_nKind == CellKind::Figure && c.m_total)
            json.Value(Key(c), totals.m_nMotors > 0 ? JsonFigure(c.m_total(totals, f))
                                                    : std::string("null"));
    json.EndObject();
    json.Value("failed_rows", JsonInteger(failed));
    json.EndObject();
    return json.Take();
}

} // namespace vorn::batch
