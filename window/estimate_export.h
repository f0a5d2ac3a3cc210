#pragma once
// The estimate as a CSV file (RFC 4180, UTF-8, records ended by CR LF) that
// a spreadsheet opens with its numbers as numbers:
//
//   Title, Notes, Mode        the report's title and notes, the mode
//   Speed (rpm), ...          the three fields, the unit in the title
//   Supply, Voltage (V), Power factor, Hr/Day, Day/Wk, Wk/Yr, Hr/Yr,
//   Rate ($/kWh)              what the estimate came from
//   (an empty record)
//   Eff (%), Current (Amps), ...   the list's titles and its 19 rows
//
// Every record has as many fields as the table has columns. A text that the
// window shows as a number goes out as the plain number: without its
// thousands separators, its "$" or the blanks that align it. Any other text
// ("---", "**ERROR**", "Greater Than", an empty cell) goes out as shown.

#include <string>
#include <string_view>

#include "controls/table_text.h"
#include "core/calc_state.h"

namespace vorn {

// "Speed (rpm)": the quantity and its unit label, "Speed" without a label.
std::string Titled(std::string_view quantity, std::string_view label);

// The shown text as a plain number when it is one the program writes
// ("1,000", "$20.00", " 95.0", "$4.3680e+008"); else the text unchanged.
std::string CsvNumber(std::string_view shown);

// The whole file: the inputs from the state, the table as the list shows it.
std::string EstimateCsv(const CCalcState& state, const TableText& shown);

// The name the save dialog proposes: the report's title made fit for a file
// name, or "Vorn Estimate" without one, with ".csv".
std::string ProposedFileName(std::string_view title);

} // namespace vorn
