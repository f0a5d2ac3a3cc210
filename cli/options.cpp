#include "cli/options.h"

#include <vector>

#include "cli/request.h"
#include "core/calc_state.h"
#include "export/calculation_output.h"
#include "export/typed_value.h"

namespace vorn::cli {

namespace {

constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kLineWidth = 79;

// The text broken at blanks into lines that fit beside the options, each
// line after the first indented to the column of the help.
std::string Wrapped(std::string_view text) {
    std::string out;
    std::size_t column = kHelpColumn;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        if (column > kHelpColumn && column + 1 + word.size() > kLineWidth) {
            out += "\n" + std::string(kHelpColumn, ' ');
            column = kHelpColumn;
        } else if (column > kHelpColumn) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return out;
}

std::string QuantityHelp(Quantity quantity, std::string_view what) {
    return std::string(what) + " in " + UnitList(quantity) + "; " +
           std::string(UnitName(quantity, FirstStartUnit(quantity))) + " without a unit";
}

std::vector<OptionSpec> MakeTable() {
    const CCalcState first = FirstStartState();
    const PrecisionSettings& p = first.m_precision;
    const OperatingSchedule& s = first.m_schedule;
    const auto dflt = [](std::string_view value) { return " (" + std::string(value) + ")"; };
    using G = OptionGroup;
    // clang-format off
    return {
        {QuantityName(Quantity::Speed), "VALUE[UNIT]", QuantityHelp(Quantity::Speed, "shaft speed"), "--speed 1750rpm", G::Calculation, &Options::m_speed},
        {QuantityName(Quantity::Torque), "VALUE[UNIT]", QuantityHelp(Quantity::Torque, "torque"), "--torque \"10 lb-in\"", G::Calculation, &Options::m_torque},
        {QuantityName(Quantity::Power), "VALUE[UNIT]", QuantityHelp(Quantity::Power, "mechanical power"), "--power 1hp", G::Calculation, &Options::m_power},
        {"notation", "auto|scientific|fixed", "notation of the computed numbers" + dflt(NotationOptionName(p.m_nType)), "--notation fixed", G::Precision, &Options::m_notation},
        {"places", "N", "decimal places of scientific and fixed, 0 to 10" + dflt(std::to_string(p.m_nPlaces)), "--places 2", G::Precision, &Options::m_places},
        {"separators", "on|off", std::string("thousands separators in fixed notation") + dflt(p.m_bCommas ? "on" : "off"), "--separators off", G::Precision, &Options::m_separators},
        {"use-settings", "", "precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read", "--use-settings", G::Precision, nullptr, &Options::m_bUseSettings},
        {"supply", "dc|1ph|3ph", "DC, single-phase or three-phase supply" + dflt(SupplyOptionName(first.m_nSupply)), "--supply 3ph", G::Estimate, &Options::m_supply},
        {"voltage", "VOLTS", "supply voltage; needed by the estimate", "--voltage 480", G::Estimate, &Options::m_voltage},
        {"power-factor", "PF", "power factor of an AC supply, -1 to 1, not 0", "--power-factor .85", G::Estimate, &Options::m_powerFactor},
        {"hours-per-day", "HOURS", "operating hours a day, at most 24" + dflt(s.m_strHrDay), "--hours-per-day 16", G::Estimate, &Options::m_hrDay},
        {"days-per-week", "DAYS", "operating days a week, at most 7" + dflt(s.m_strDayWk), "--days-per-week 7", G::Estimate, &Options::m_dayWk},
        {"weeks-per-year", "WEEKS", "operating weeks a year, at most 53" + dflt(s.m_strWkYr), "--weeks-per-year 52", G::Estimate, &Options::m_wkYr},
        {"rate", "DOLLARS", "energy price in $ per kWh" + dflt(s.m_strDollarKw), "--rate .12", G::Estimate, &Options::m_rate},
        {"format", "text|csv|json", "form of the answer (text)", "--format json", G::Output, &Options::m_format},
        {"output", "FILE", "write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was", "--output pump.csv", G::Output, &Options::m_output},
        {"report", "FILE.pdf", "write the one-page report that Print makes, as a PDF file", "--report pump.pdf", G::Output, &Options::m_report},
        {"title", "TEXT", "title of the report and of the CSV file", "--title \"Pump 3\"", G::Output, &Options::m_title},
        {"notes", "TEXT", "notes of the report and of the CSV file", "--notes \"Cooling water, line 2\"", G::Output, &Options::m_notes},
        {"batch", "FILE.csv|-", "estimate every motor of a CSV file, or of standard input (-)", "--batch motors.csv", G::Batch, &Options::m_batch},
        {"efficiency", "PERCENT", "efficiency of the motors whose row names none", "--efficiency 85", G::Batch, &Options::m_efficiency},
        {"skip-bad-rows", "", "write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was", "--skip-bad-rows", G::Batch, nullptr, &Options::m_bSkipBadRows},
    };
    // clang-format on
}

struct GroupHeading {
    OptionGroup m_nGroup;
    std::string_view m_strHeading;
};
constexpr GroupHeading kGroups[] = {
    {OptionGroup::Calculation,
     "Calculation (two solve the third; one alone is converted, or estimated):"},
    {OptionGroup::Precision, "Precision of the computed numbers:"},
    {OptionGroup::Estimate, "Estimate of the electrical input (any of these asks for it):"},
    {OptionGroup::Output, "Output:"},
    {OptionGroup::Batch, "A batch of motors, one a row:"},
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

std::string OptionsUsage() {
    std::string out;
    for (const GroupHeading& group : kGroups) {
        out.append("\n").append(group.m_strHeading).append("\n");
        for (const OptionSpec& entry : OptionTable()) {
            if (entry.m_nGroup != group.m_nGroup)
                continue;
            std::string line = "      --" + std::string(entry.m_strName);
            if (!entry.m_strValue.empty())
                line.append(" ").append(entry.m_strValue);
            if (line.size() + 1 < kHelpColumn)
                line.append(kHelpColumn - line.size(), ' ');
            else
                line.append("\n").append(kHelpColumn, ' ');
            out.append(line).append(Wrapped(entry.m_strHelp)).append("\n");
            out.append(kHelpColumn, ' ').append("e.g. ").append(entry.m_strExample).append("\n");
        }
    }
    return out;
}

} // namespace vorn::cli
