#include "cli/options.h"

#include <vector>

#include "cli/request.h"
#include "core/calc_state.h"
#include "export/calculation_output.h"
#include "export/typed_value.h"
#include "export/utf8.h"
#include "language/translate.h"

namespace vorn::cli {

namespace {

using language::Arg;
using language::Tr;
using language::TrNoop;

constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kLineWidth = 79;

// A piece of a description that is written whole: a run of characters up
// to a blank, or one wide (Chinese, Japanese) character, which a line may
// end after as after a word.
struct Piece {
    std::string_view m_strText;
    bool m_bAfterBlank = false;
};

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    bool afterBlank = false;
    while (!text.empty()) {
        if (text.front() == ' ') {
            afterBlank = true;
            text.remove_prefix(1);
            continue;
        }
        std::size_t end = 0;
        while (end < text.size() && text[end] != ' ') {
            const DecodedCharacter c = FirstCharacter(text.substr(end));
            if (CharacterColumns(c.m_nCode) == 2) {
                if (end == 0)
                    end = c.m_nLength;
                break;
            }
            end += c.m_nLength;
        }
        // Marks that combine with the last character stay with it.
        while (end < text.size()) {
            const DecodedCharacter c = FirstCharacter(text.substr(end));
            if (CharacterColumns(c.m_nCode) != 0)
                break;
            end += c.m_nLength;
        }
        pieces.push_back({text.substr(0, end), afterBlank});
        afterBlank = false;
        text.remove_prefix(end);
    }
    return pieces;
}

// The text broken into lines that fit beside the options, each line after
// the first indented to the column where the text starts. Columns are a
// terminal's: a Chinese or Japanese character takes two.
std::string Wrapped(std::string_view text, std::size_t indent = kHelpColumn) {
    std::string out;
    std::size_t column = indent;
    for (const Piece& piece : Pieces(text)) {
        const std::size_t width = DisplayWidth(piece.m_strText);
        const std::size_t blank = column > indent && piece.m_bAfterBlank ? 1 : 0;
        if (column > indent && column + blank + width > kLineWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (blank) {
            out += ' ';
            ++column;
        }
        out += piece.m_strText;
        column += width;
    }
    return out;
}

// An option and its value's name padded to the column of its description,
// or on a line of its own when it reaches that column.
std::string OptionColumn(std::string option, std::size_t column) {
    const std::size_t width = DisplayWidth(option);
    if (width + 1 < column)
        option.append(column - width, ' ');
    else
        option.append("\n").append(column, ' ');
    return option;
}

OptionSpec Entry(std::string_view name, std::string_view value, std::string_view help,
                 std::vector<std::string> args, std::string_view example, OptionGroup group,
                 std::optional<std::string> Options::*pValue, bool Options::*pFlag = nullptr) {
    OptionSpec option{name,   value, {},   std::string(example), group,
                      pValue, pFlag, help, std::move(args)};
    option.m_strHelp = HelpText(option, help);
    return option;
}

std::vector<OptionSpec> MakeTable() {
    const CCalcState first = FirstStartState();
    const PrecisionSettings& p = first.m_precision;
    const OperatingSchedule& s = first.m_schedule;
    using G = OptionGroup;
    const auto units = [](Quantity q) {
        return std::vector<std::string>{UnitList(q), std::string(UnitName(q, FirstStartUnit(q)))};
    };
    // The value names (VALUE[UNIT], VOLTS) are translated, the keywords
    // between bars (auto|scientific|fixed) are not: they are typed.
    // clang-format off
    return {
        //: the value's name in "--speed VALUE[UNIT]": a number, a unit symbol after it or not
        Entry(QuantityName(Quantity::Speed), TrNoop("Help", "VALUE[UNIT]"),
              //: %1 the unit symbols, %2 the unit taken when none is typed
              TrNoop("Help", "shaft speed in %1; %2 without a unit"),
              units(Quantity::Speed), "--speed 1750rpm", G::Calculation, &Options::m_speed),
        Entry(QuantityName(Quantity::Torque), TrNoop("Help", "VALUE[UNIT]"),
              //: %1 the unit symbols, %2 the unit taken when none is typed
              TrNoop("Help", "torque in %1; %2 without a unit"),
              units(Quantity::Torque), "--torque \"10 lb-in\"", G::Calculation, &Options::m_torque),
        Entry(QuantityName(Quantity::Power), TrNoop("Help", "VALUE[UNIT]"),
              //: %1 the unit symbols, %2 the unit taken when none is typed
              TrNoop("Help", "mechanical power in %1; %2 without a unit"),
              units(Quantity::Power), "--power 1hp", G::Calculation, &Options::m_power),
        Entry("notation", "auto|scientific|fixed",
              //: %1 the default notation, a keyword that stays English
              TrNoop("Help", "notation of the computed numbers (%1)"),
              {std::string(NotationOptionName(p.m_nType))}, "--notation fixed", G::Precision, &Options::m_notation),
        //: N: the value's name in "--places N", a whole number
        Entry("places", TrNoop("Help", "N"),
              //: %1 the default, as the window starts
              TrNoop("Help", "decimal places of scientific and fixed, 0 to 10 (%1)"),
              {std::to_string(p.m_nPlaces)}, "--places 2", G::Precision, &Options::m_places),
        Entry("separators", "on|off",
              //: %1 the default, "on" or "off", keywords that stay English
              TrNoop("Help", "thousands separators in fixed notation (%1)"),
              {p.m_bCommas ? "on" : "off"}, "--separators off", G::Precision, &Options::m_separators),
        Entry("use-settings", "",
              TrNoop("Help", "precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read"),
              {}, "--use-settings", G::Precision, nullptr, &Options::m_bUseSettings),
        Entry("supply", "dc|1ph|3ph",
              //: %1 the default supply, a keyword that stays English
              TrNoop("Help", "DC, single-phase or three-phase supply (%1)"),
              {std::string(SupplyOptionName(first.m_nSupply))}, "--supply 3ph", G::Estimate, &Options::m_supply),
        //: the value's name in "--voltage VOLTS"
        Entry("voltage", TrNoop("Help", "VOLTS"),
              TrNoop("Help", "supply voltage; needed by the estimate"),
              {}, "--voltage 480", G::Estimate, &Options::m_voltage),
        //: the value's name in "--power-factor PF": the power factor
        Entry("power-factor", TrNoop("Help", "PF"),
              TrNoop("Help", "power factor of an AC supply, -1 to 1, not 0"),
              {}, "--power-factor .85", G::Estimate, &Options::m_powerFactor),
        //: HOURS: the value's name in "--hours-per-day HOURS"
        Entry("hours-per-day", TrNoop("Help", "HOURS"),
              //: %1 the default, as the window starts
              TrNoop("Help", "operating hours a day, at most 24 (%1)"),
              {s.m_strHrDay}, "--hours-per-day 16", G::Estimate, &Options::m_hrDay),
        //: DAYS: the value's name in "--days-per-week DAYS"
        Entry("days-per-week", TrNoop("Help", "DAYS"),
              //: %1 the default, as the window starts
              TrNoop("Help", "operating days a week, at most 7 (%1)"),
              {s.m_strDayWk}, "--days-per-week 7", G::Estimate, &Options::m_dayWk),
        //: WEEKS: the value's name in "--weeks-per-year WEEKS"
        Entry("weeks-per-year", TrNoop("Help", "WEEKS"),
              //: %1 the default, as the window starts
              TrNoop("Help", "operating weeks a year, at most 53 (%1)"),
              {s.m_strWkYr}, "--weeks-per-year 52", G::Estimate, &Options::m_wkYr),
        //: DOLLARS: the value's name in "--rate DOLLARS"
        Entry("rate", TrNoop("Help", "DOLLARS"),
              //: %1 the default, as the window starts
              TrNoop("Help", "energy price in $ per kWh (%1)"),
              {s.m_strDollarKw}, "--rate .12", G::Estimate, &Options::m_rate),
        Entry("format", "text|csv|json",
              //: "text" is a keyword that stays English
              TrNoop("Help", "form of the answer (text)"),
              {}, "--format json", G::Output, &Options::m_format),
        //: FILE is the value's name of --output, translated the same in both places
        Entry("output", TrNoop("Help", "FILE"),
              TrNoop("Help", "write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was"),
              {}, "--output pump.csv", G::Output, &Options::m_output),
        //: the value's name in "--report FILE.pdf"; ".pdf" stays
        Entry("report", TrNoop("Help", "FILE.pdf"),
              TrNoop("Help", "write the one-page report that Print makes, as a PDF file"),
              {}, "--report pump.pdf", G::Output, &Options::m_report),
        //: TEXT: the value's name in "--title TEXT"
        Entry("title", TrNoop("Help", "TEXT"),
              TrNoop("Help", "title of the report and of the CSV file"),
              {}, "--title \"Pump 3\"", G::Output, &Options::m_title),
        Entry("notes", TrNoop("Help", "TEXT"),
              TrNoop("Help", "notes of the report and of the CSV file"),
              {}, "--notes \"Cooling water, line 2\"", G::Output, &Options::m_notes),
        //: the value's name in "--batch FILE.csv|-"; ".csv" and "|-" stay
        Entry("batch", TrNoop("Help", "FILE.csv|-"),
              TrNoop("Help", "estimate every motor of a CSV file, or of standard input (-)"),
              {}, "--batch motors.csv", G::Batch, &Options::m_batch),
        //: PERCENT: the value's name in "--efficiency PERCENT"
        Entry("efficiency", TrNoop("Help", "PERCENT"),
              TrNoop("Help", "efficiency of the motors whose row names none"),
              {}, "--efficiency 85", G::Batch, &Options::m_efficiency),
        Entry("skip-bad-rows", "",
              TrNoop("Help", "write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was"),
              {}, "--skip-bad-rows", G::Batch, nullptr, &Options::m_bSkipBadRows),
    };
    // clang-format on
}

struct GroupHeading {
    OptionGroup m_nGroup;
    std::string_view m_strHeading;
};
constexpr GroupHeading kGroups[] = {
    {OptionGroup::Calculation,
     TrNoop("Help", "Calculation (two solve the third; one alone is converted, or estimated):")},
    {OptionGroup::Precision, TrNoop("Help", "Precision of the computed numbers:")},
    {OptionGroup::Estimate,
     TrNoop("Help", "Estimate of the electrical input (any of these asks for it):")},
    {OptionGroup::Output, TrNoop("Help", "Output:")},
    {OptionGroup::Batch, TrNoop("Help", "A batch of motors, one a row:")},
};

} // namespace

std::span<const OptionSpec> OptionTable() {
    static const std::vector<OptionSpec> table = MakeTable();
    return table;
}

bool AnyGiven(const Options& options) {
    for (const OptionSpec& entry : OptionTable()) {
        if (entry.m_pValue && (options.*entry.m_pValue).has_value())
            return true;
        if (entry.m_pFlag && options.*entry.m_pFlag)
            return true;
    }
    return false;
}

std::string HelpText(const OptionSpec& entry, std::string_view pattern) {
    const std::vector<std::string>& a = entry.m_helpArgs;
    return Arg(pattern, {a.size() > 0 ? std::string_view(a[0]) : std::string_view("%1"),
                         a.size() > 1 ? std::string_view(a[1]) : std::string_view("%2")});
}

std::string OptionsUsage() {
    std::string out;
    for (const GroupHeading& group : kGroups) {
        out.append("\n").append(Tr("Help", group.m_strHeading)).append("\n");
        for (const OptionSpec& entry : OptionTable()) {
            if (entry.m_nGroup != group.m_nGroup)
                continue;
            std::string line = "      --" + std::string(entry.m_strName);
            if (!entry.m_strValue.empty())
                line.append(" ").append(Tr("Help", entry.m_strValue));
            out.append(OptionColumn(std::move(line), kHelpColumn))
                .append(Wrapped(HelpText(entry, Tr("Help", entry.m_strHelpPattern))))
                .append("\n");
            //: %1 an example of the option, as typed
            out.append(kHelpColumn, ' ')
                .append(Arg(Tr("Help", "e.g. %1"), {entry.m_strExample}))
                .append("\n");
        }
    }
    return out;
}

std::string OwnOptionLine(std::string_view option, std::string_view description) {
    constexpr std::size_t column = 21;
    return OptionColumn(std::string(option), column) + Wrapped(description, column) + "\n";
}

} // namespace vorn::cli
