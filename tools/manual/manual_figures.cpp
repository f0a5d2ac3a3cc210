/*
 * Computes the manual's figures from the calculator's own tables and state, and returns them as
 * Markdown under dotted keys. Figures calls one Add function per topic, and each fills its own
 * keys in the shared map, mostly with tables put together by Header and Row. The worked example
 * goes through ExampleState, which enters the values in a fresh calculator state by the edit
 * calls, so its numbers come from the same calculation as the program's.
 */
#include "tools/manual/manual_figures.h"

#include <charconv>
#include <vector>

#include "export/estimate_table.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace vorn::manual {

namespace {

// An empty cell holds a no-break space: the Markdown reader would otherwise
// run the row's cells together.
std::string Row(std::initializer_list<std::string_view> cells) {
    // Cells are escaped here, so callers pass plain text; text escaped beforehand would show its
    // backslashes.
    std::string row = "|";
    for (std::string_view cell : cells)
        row.append(" ").append(cell.empty() ? "\u00a0" : MarkdownText(cell)).append(" |");
    return row + "\n";
}

// The header row and the alignment row; 'l' or 'r' per column.
std::string Header(std::initializer_list<std::string_view> cells, std::string_view align) {
    // The leading newline leaves a blank line between the table and the text before it. The
    // alignment string needs one letter per cell: "llr" gives |---|---|---:|.
    std::string header(1, '\n');
    header += Row(cells);
    header += '|';
    for (char a : align)
        header += a == 'r' ? "---:|" : "---|";
    header += '\n';
    return header;
}

// Strips leading blanks only; a text of nothing but blanks becomes empty.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Auto with separators, as the window shows a number under the default
// precision.
std::string Shown(double value) {
    return FormatNumber(value, PrecisionType::Auto, 0, true);
}

// Relies on the label being wrapped in one character at each end. The result is a view into that
// label, not a copy.
template <class Unit> std::string_view Name(Unit unit) {
    const UnitInfo* info = Info(unit);
    const std::string_view label = info->m_strLabel;
    return label.substr(1, label.size() - 2); // "(oz-in)" -> "oz-in"
}

void AddUnits(FigureMap& f) {
    std::string speed = Header({"Unit", "Meaning", "rpm in one unit", "rad/s in one unit"}, "llrr");
    for (SpeedUnit u : {SpeedUnit::Rpm, SpeedUnit::RadPerSec})
        speed += Row({Name(u), Info(u)->m_strTooltip, ExactText(SpeedPaneFactor(SpeedUnit::Rpm, u)),
                      ExactText(SpeedPaneFactor(SpeedUnit::RadPerSec, u))});
    f["units.speed"] = speed;

    // The pane of unit t shows a torque T of the selected unit s as T / D(t, s).
    std::string torque =
        Header({"Unit", "Meaning", "lb-ft in one unit", "N-m in one unit"}, "llrr");
    for (std::size_t i = 0; i < kTorqueUnits; ++i) {
        const auto u = static_cast<TorqueUnit>(i);
        // With T = 1 in unit u, the N-m pane shows 1 / D(Nm, u), which is the number of N-m in one
        // u.
        torque += Row({Name(u), Info(u)->m_strTooltip, ExactText(TorqueFactor(u)),
                       ExactText(1.0 / TorquePaneDivisor(TorqueUnit::Nm, u))});
    }
    f["units.torque"] = torque;

    std::string pairs = Header({"Unit of the field", "Unit of the pane", "Divisor"}, "llr");
    for (std::size_t s = 0; s < kTorqueUnits; ++s) {
        for (std::size_t t = 0; t < kTorqueUnits; ++t) {
            const auto selected = static_cast<TorqueUnit>(s);
            const auto pane = static_cast<TorqueUnit>(t);
            const double divisor = TorquePaneDivisor(pane, selected);
            // The comparison is exact on purpose: a pair is listed when its divisor differs from
            // the quotient of the two factors even in the last bit. A tolerance would drop such
            // pairs from the table. A unit paired with itself is left out.
            if (t != s && divisor != TorqueFactor(pane) / TorqueFactor(selected))
                pairs += Row({Name(selected), Name(pane), ExactText(divisor)});
        }
    }
    f["units.exact-pairs"] = pairs;

    std::string power = Header({"Unit", "Meaning", "W in one unit"}, "llr");
    for (PowerUnit u : {PowerUnit::W, PowerUnit::KW, PowerUnit::Hp})
        power += Row({Name(u), Info(u)->m_strTooltip, ExactText(PowerFactor(u))});
    f["units.power"] = power;

    f["const.k"] = ExactText(kK);
    f["const.h"] = ExactText(kH);
    f["const.sqrt3"] = ExactText(kSqrt3);
}

void AddNotation(FigureMap& f) {
    struct Example {
        std::string_view m_strValue;
        double m_dValue;
    };
    // Each value stands twice, as the text for the first column and as the number to format, and
    // the two must be changed together.
    constexpr Example examples[] = {
        {"1750", 1750},
        {"1234.5", 1234.5},
        {"0.5", 0.5},
        {"0.0123456", 0.0123456},
        {"0.0005", 0.0005},
        {"745.6998715822702", 745.6998715822702},
        {"123456789.123", 123456789.123},
        {"20000000000", 20000000000.0},
        {"-1234.5678", -1234.5678},
    };
    std::string table = Header({"Value", "Auto", "Auto, no separators", "Fixed, 2 places",
                                "Scientific, 3 places", "Fixed, 0 places"},
                               "rrrrrr");
    for (const Example& e : examples) {
        const double v = e.m_dValue;
        table += Row({e.m_strValue, FormatNumber(v, PrecisionType::Auto, 0, true),
                      FormatNumber(v, PrecisionType::Auto, 0, false),
                      FormatNumber(v, PrecisionType::Fixed, 2, true),
                      FormatNumber(v, PrecisionType::Scientific, 3, true),
                      FormatNumber(v, PrecisionType::Fixed, 0, true)});
    }
    f["notation.examples"] = table;
}

// Keys ending in "-typed" hold the text exactly as entered, such as ".85"; most of the others hold
// what the calculator made of it. A chapter can thus tell the reader what to type and then what
// appears.
void AddExample(FigureMap& f) {
    const WorkedExample& x = kExample;
    const CCalcState s = ExampleState();
    // The row index counts from 0, so 4 is the fifth row; at() throws if the table has no such
    // row.
    const EstimateRow& row = s.m_rows.at(static_cast<std::size_t>(x.m_nRow));

    f["example.speed"] = Shown(s.m_dSpeed);
    f["example.speed-typed"] = std::string(x.m_strSpeed);
    f["example.power-typed"] = std::string(x.m_strPower);
    f["example.power"] = Shown(s.m_dPower);
    f["example.torque"] = s.m_strTorque;
    f["example.torque-lbft"] = s.m_strTorquePane[static_cast<std::size_t>(TorqueUnit::LbFt)];
    f["example.torque-nm"] = s.m_strTorquePane[static_cast<std::size_t>(TorqueUnit::Nm)];
    f["example.watts"] = s.m_strPowerPane[static_cast<std::size_t>(PowerUnit::W)];
    f["example.voltage"] = Shown(s.m_dVoltage);
    f["example.pf"] = Shown(s.m_dPowerFactor);
    f["example.pf-typed"] = std::string(x.m_strPowerFactor);
    f["example.hrday"] = std::string(x.m_strHrDay);
    f["example.daywk"] = std::string(x.m_strDayWk);
    f["example.wkyr"] = std::string(x.m_strWkYr);
    // Fixed at two places instead of Shown, so that the price is always given to the cent.
    f["example.price"] = FormatNumber(s.m_schedule.m_dDollarKw, PrecisionType::Fixed, 2, true);
    f["example.price-typed"] = std::string(x.m_strDollarKw);
    f["example.hours"] = s.m_schedule.m_strHrYr;
    f["example.eff"] = Shown(RowEfficiency(x.m_nRow));
    f["example.current"] = row.m_strCurrent;
    f["example.power-in"] = row.m_strPowerIn;
    f["example.loss"] = row.m_strLoss;
    f["example.cost"] = row.m_strCost;

    // The titles come from the estimate's own column table, and the cells below must follow its
    // order.
    const auto& t = kEstimateColumns;
    std::string table = Header(
        {t[0].m_strTitle, t[1].m_strTitle, t[2].m_strTitle, t[3].m_strTitle, t[4].m_strTitle},
        "rrrrr");
    for (const EstimateRow& r : s.m_rows)
        table += Row({r.m_strEff, r.m_strCurrent, r.m_strPowerIn, r.m_strLoss, r.m_strCost});
    f["example.table"] = table;

    // Reads example.eff, which must be set by now: operator[] would otherwise add an empty entry
    // and the title would lose its number.
    std::string supplies = Header(
        {"Supply", "Voltage", "Power factor", "Current at " + f["example.eff"] + " %"}, "lrrr");
    for (const SupplyCase& c : kSupplyCases) {
        // Each supply gets a fresh state, so nothing entered for one case carries over to the
        // next. The caption is found by using the enum value as an index, which needs the supply
        // table in the order of the enum.
        const CCalcState on = ExampleState(c);
        const auto& info = kSupplyTable.at(static_cast<std::size_t>(c.m_nSupply));
        supplies += Row({info.m_strCaption, Shown(on.m_dVoltage), Shown(on.m_dPowerFactor),
                         on.m_rows.at(static_cast<std::size_t>(x.m_nRow)).m_strCurrent});
    }
    f["example.supplies"] = supplies;
}

void AddScheduleErrors(FigureMap& f) {
    std::string table =
        Header({"Eff (%)", "Hr/Day above 24", "Day/Wk above 7", "Wk/Yr above 53"}, "rlll");
    // The same r selects the efficiency and the error text, so each line pairs an efficiency row
    // with what the schedule shows in that row.
    for (int r = 0; r <= 9; ++r)
        table += Row({Trimmed(EfficiencyText(r)), ScheduleErrorText(HrDayError, r),
                      ScheduleErrorText(DayWkError, r), ScheduleErrorText(WkYrError, r)});
    f["schedule.errors"] = table;
}

// The kind of a control of the calculator window, as the user knows it.
std::string_view Kind(int id) {
    // The tables are searched in turn and an id found in none of them counts as a button. The
    // words returned are also the groups that AddMnemonics prints; a new word must be added to its
    // list, or those controls drop out of the table.
    for (const ModeInfo& m : kModeTable)
        if (m.m_nButtonId == id)
            return "mode";
    for (const UnitInfo& u : kSpeedUnitTable)
        if (u.m_nButtonId == id)
            return "speed unit";
    for (const UnitInfo& u : kTorqueUnitTable)
        if (u.m_nButtonId == id)
            return "torque unit";
    for (const UnitInfo& u : kPowerUnitTable)
        if (u.m_nButtonId == id)
            return "power unit";
    return "button";
}

void AddMnemonics(FigureMap& f) {
    const res::DialogTemplate* dialog = res::FindDialogTemplate(res::kIddVornDialog);
    struct Entry {
        std::string m_strKeys;
        std::string m_strCaption;
        std::string_view m_strKind;
    };
    std::vector<Entry> entries;
    for (const res::DialogControl& c : dialog->m_controls) {
        // The mnemonic is the character after the first '&'. Controls without one, with '&' as the
        // last character, or with the NoPrefix style, where '&' is an ordinary character, are
        // passed over.
        const std::size_t amp = c.m_strCaption.find('&');
        if (amp == std::string_view::npos || amp + 1 >= c.m_strCaption.size() ||
            res::Has(c.m_style, res::Style::NoPrefix))
            continue;
        const char key = c.m_strCaption[amp + 1];
        // Upper case for ASCII letters only, independent of the locale: 'r' becomes 'R', and a
        // digit stays as it is.
        const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
        entries.push_back(
            {std::string("Alt+") + upper, res::StripMnemonic(c.m_strCaption), Kind(c.m_nId)});
    }
    std::string table = Header({"Keys", "Control", "Kind"}, "lll");
    // One pass per kind groups the lines while keeping the dialog's order within each group.
    for (std::string_view kind : {"mode", "speed unit", "torque unit", "power unit", "button"})
        for (const Entry& e : entries)
            if (e.m_strKind == kind)
                table += Row({e.m_strKeys, e.m_strCaption, e.m_strKind});
    f["keys.mnemonics"] = table;
}

} // namespace

// Puts a backslash before each special character, so "a|b" becomes "a\|b". Working byte by byte is
// fine for UTF-8, because the special characters are all ASCII and never occur inside a longer
// sequence. Applying it twice would escape the backslashes as well.
std::string MarkdownText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("\\`*_[]<>|").find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// Without a precision, to_chars writes the shortest text that reads back as the same value, for
// example 0.1 and not a long run of digits. Such a text needs at most 24 characters, so the buffer
// cannot run out. No terminating null is written, hence the end pointer.
std::string ExactText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Follows a user's steps: precision and units first, then mode and supply, and only then the
// fields, so that "1750" and "1" are entered with rpm and hp already selected. The callback given
// to the state does nothing.
CCalcState ExampleState(const SupplyCase& supply) {
    const WorkedExample& x = kExample;
    CCalcState s([](const std::string&) {});
    s.m_precision = {PrecisionType::Auto, 0, true};
    s.m_nSpeedUnit = x.m_nSpeedUnit;
    s.m_nTorqueUnit = x.m_nTorqueUnit;
    s.m_nPowerUnit = x.m_nPowerUnit;
    s.UpdateUnitLabels();
    s.SetMode(x.m_nMode);
    s.SetSupply(supply.m_nSupply);
    s.OnVoltageEdited(supply.m_strVoltage);
    // A DC case carries an empty power factor, which must not be entered as if the user had
    // cleared the field.
    if (supply.m_nSupply != SupplyType::DC)
        s.OnPowerFactorEdited(supply.m_strPowerFactor);
    s.OnScheduleEdited(x.m_strHrDay, x.m_strDayWk, x.m_strWkYr, x.m_strDollarKw);
    s.OnSpeedEdited(x.m_strSpeed);
    s.OnPowerEdited(x.m_strPower);
    s.m_strTitle = x.m_strTitle;
    s.m_strNotes = x.m_strNotes;
    return s;
}

// Uses the supply of kExample, whose 480 V and .85 also stand in the three-phase entry of
// kSupplyCases; change both together.
CCalcState ExampleState() {
    return ExampleState({kExample.m_nSupply, kExample.m_strVoltage, kExample.m_strPowerFactor});
}

// The key prefixes do not overlap, so the order of these calls does not matter.
FigureMap Figures() {
    FigureMap f;
    AddUnits(f);
    AddNotation(f);
    AddExample(f);
    AddScheduleErrors(f);
    AddMnemonics(f);
    return f;
}

} // namespace vorn::manual
