#pragma once
// The calculator's options: one table that the reading of the command line,
// the usage text and the completion's check all walk.
//
//   argv -> app/command_line (QCommandLineParser over this table) -> Options,
//   each value as typed -> cli/request.h checks them -> cli/run.h answers

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QString>

namespace vorn::cli {

// Every calculator option as typed; nothing is checked yet.
struct Options {
    std::optional<QString> m_speed;
    std::optional<QString> m_torque;
    std::optional<QString> m_power;
    std::optional<QString> m_notation;
    std::optional<QString> m_places;
    std::optional<QString> m_separators;
    bool m_bUseSettings = false;
    std::optional<QString> m_supply;
    std::optional<QString> m_voltage;
    std::optional<QString> m_powerFactor;
    std::optional<QString> m_hrDay;
    std::optional<QString> m_dayWk;
    std::optional<QString> m_wkYr;
    std::optional<QString> m_rate;
    std::optional<QString> m_efficiency;
    std::optional<QString> m_format;
    std::optional<QString> m_output;
    std::optional<QString> m_report;
    std::optional<QString> m_title;
    std::optional<QString> m_notes;
    std::optional<QString> m_batch;
    bool m_bSkipBadRows = false;
};

enum class OptionGroup { Calculation, Precision, Estimate, Output, Batch };

struct OptionSpec {
    std::string_view m_strName;  // without its dashes: "speed"
    std::string_view m_strValue; // the value's name in the usage, "" for a flag
    std::string m_strHelp;       // what it does, one line or two
    std::string m_strExample;    // e.g. "--speed 1750rpm"
    OptionGroup m_nGroup;
    std::optional<QString> Options::*m_pValue = nullptr; // for an option with a value
    bool Options::*m_pFlag = nullptr;                    // for a flag
};

// Every calculator option, in the order of the usage.
std::span<const OptionSpec> OptionTable();

// True when any calculator option is given.
bool AnyGiven(const Options& options);

// The calculator's part of the usage: each option with what it does and an
// example, under a heading per group.
std::string OptionsUsage();

} // namespace vorn::cli
