#pragma once
// The calculator's options: one table that the reading of the command line,
// the usage text and the completion's check all walk.
//
//   argv -> cli/command_line.h (reads the line by this table) -> Options,
//   each value as typed, in UTF-8 -> cli/request.h checks them -> cli/run.h
//   answers

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cli {

// Every calculator option as typed (UTF-8); nothing is checked yet.
struct Options {
    std::optional<std::string> m_speed;
    std::optional<std::string> m_torque;
    std::optional<std::string> m_power;
    std::optional<std::string> m_notation;
    std::optional<std::string> m_places;
    std::optional<std::string> m_separators;
    bool m_bUseSettings = false;
    std::optional<std::string> m_supply;
    std::optional<std::string> m_voltage;
    std::optional<std::string> m_powerFactor;
    std::optional<std::string> m_hrDay;
    std::optional<std::string> m_dayWk;
    std::optional<std::string> m_wkYr;
    std::optional<std::string> m_rate;
    std::optional<std::string> m_efficiency;
    std::optional<std::string> m_format;
    std::optional<std::string> m_output;
    std::optional<std::string> m_report;
    std::optional<std::string> m_title;
    std::optional<std::string> m_notes;
    std::optional<std::string> m_batch;
    bool m_bSkipBadRows = false;
};

enum class OptionGroup { Calculation, Precision, Estimate, Output, Batch };

struct OptionSpec {
    std::string_view m_strName;  // without its dashes: "speed"
    std::string_view m_strValue; // the value's name in the usage (English), "" for a flag
    std::string m_strHelp;       // what it does, one line or two, in English
    std::string m_strExample;    // e.g. "--speed 1750rpm"
    OptionGroup m_nGroup;
    std::optional<std::string> Options::*m_pValue = nullptr; // for an option with a value
    bool Options::*m_pFlag = nullptr;                        // for a flag
    // What it does as the translators see it, %1 and %2 for the arguments
    // (units, defaults) that stay as they are in every language.
    std::string_view m_strHelpPattern;
    std::vector<std::string> m_helpArgs;
};

// Every calculator option, in the order of the usage.
std::span<const OptionSpec> OptionTable();

// True when any calculator option is given.
bool AnyGiven(const Options& options);

// The calculator's part of the usage: each option with what it does and an
// example, under a heading per group, in the user's language.
std::string OptionsUsage();

// What the option does, `pattern` (its help pattern or that translated)
// with the option's arguments filled in.
std::string HelpText(const OptionSpec& entry, std::string_view pattern);

// A line of the usage for one of the program's own options ("  -h, --help")
// with its description beside it, in the same columns as each other.
std::string OwnOptionLine(std::string_view option, std::string_view description);

} // namespace vorn::cli
