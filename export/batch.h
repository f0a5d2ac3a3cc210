#pragma once
// A batch of motors: a CSV file with one motor a row in, a table with one
// row a motor and a totals row out.
//
//   CSV text -> CsvReader (',' or, from a spreadsheet that writes the
//   decimal comma, ';' with "7,5" read as 7.5) -> heading: which column is
//   what, units in it
//   each row -> its cells, or the defaults where a cell or column is
//   missing -> the third quantity solved as the window solves it ->
//   EstimateAt(the motor's efficiency) -> cost -> a row of the table
//   a row that cannot be read -> an error with its line number; the other
//   rows are still written
//
// The figures are the window's: at one of its 19 efficiencies a motor gets
// the texts of that row of the window's table for the same inputs and
// precision. Plain C++; the one allocation per motor that matters is its
// name. The heading is read in batch_heading.h, a motor in batch_motor.h,
// and the table's columns and writers are batch_table.h.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_state.h"

namespace vorn {

enum class OutputFormat { Text, Csv, Json };

// What a missing column or an empty cell takes: the command line's options
// as typed, or the window's first start (or its stored settings). Each text
// is read as a cell is. The speed, torque and power come from the file
// alone: a default for them would change which quantity a row solves.
struct BatchDefaults {
    std::string m_strSupply = "dc";
    std::string m_strVoltage;
    std::string m_strPowerFactor;
    // What the settings keep for each supply (by SupplyType; DC keeps no
    // power factor): a row's supply takes its own when neither its cell nor
    // the option above gives one.
    std::array<std::string, 3> m_keptVoltage;
    std::array<std::string, 3> m_keptPowerFactor;
    std::string m_strEfficiency;
    OperatingSchedule m_schedule; // its four texts
    PrecisionSettings m_precision{PrecisionType::Auto, 0, true};
};

// The names of the columns a batch file may have, in the order the manual
// lists them.
std::vector<std::string_view> BatchColumnNames();

struct BatchResult {
    std::string m_strOutput;           // the table; empty when the file failed or
                                       // the table went to a sink
    std::string m_strFileError;        // why the whole file cannot be read
    std::vector<std::string> m_errors; // "line 4: ...", a bad row each
    int m_nMotors = 0;                 // rows written
};

// Where a CSV table goes as it is made, a block at a time, instead of into
// BatchResult::m_strOutput: a table of a million motors is then never held
// whole. The blocks end at the end of a row.
using BatchSink = std::function<void(std::string_view)>;

// With a sink, a CSV table goes to it; the text and JSON forms, which need
// every row before the first is written, are always returned whole.
BatchResult RunBatch(std::string_view csv, const BatchDefaults& defaults, OutputFormat format,
                     const BatchSink& csvSink = {});

} // namespace vorn
