#pragma once
// The estimate as a CSV file (RFC 4180, UTF-8, records ended by CR LF) that
// a spreadsheet opens with its numbers as numbers; "Save Table As…" and
// `vorn --format csv` write it:
//
//   Title, Notes, Mode        the report's title and notes, the mode
//   Speed (rpm), ...          the three fields, the unit in the title
//   Supply, Voltage (V), Power factor, Hr/Day, Day/Wk, Wk/Yr, Hr/Yr,
//   Rate ($/kWh)              what the estimate came from
//   Cost note                 why the cost column has no figures, or empty
//   (an empty record)
//   Eff (%), Current (Amps), ...   the table's titles and its 19 rows
//
// Every record has as many fields as the table has columns. A text that the
// window shows as a number goes out as the plain number: without its
// thousands separators, its "$" or the blanks that align it; "---" and an
// empty cell go out as shown. A typed field is a number only where the
// window reads it whole ("1,234" is 1 to the window, so it is no number
// here). The window spells a schedule error down the cost column
// ("**ERROR**", "Hr/Day", "Greater Than", "24") and shows 0 hours a year;
// the file has "---" in every cost cell then, no hours a year, and the
// reason once, in "Cost note", so that no spreadsheet reads a cost of 24.
// Text that someone typed (the title, the notes, a field that is no number)
// goes out through SpreadsheetText.

#include <optional>
#include <string>
#include <string_view>

#include "core/calc_state.h"

namespace vorn {

// "Speed (rpm)": the quantity and its unit label, "Speed" without a label.
std::string Titled(std::string_view quantity, std::string_view label);

// The shown text as a plain number when it is one the program writes
// ("1,000", "$20.00", " 95.0", "$4.3680e+008"), else nothing.
std::optional<std::string> ShownNumber(std::string_view shown);
// ShownNumber, or the text unchanged when it is no such number.
std::string CsvNumber(std::string_view shown);

// The whole file: the inputs and the table from the state.
std::string EstimateCsv(const CCalcState& state);

// The name the save dialog proposes: the report's title made fit for a file
// name, or "Vorn Estimate" without one, with ".csv".
std::string ProposedFileName(std::string_view title);

} // namespace vorn
