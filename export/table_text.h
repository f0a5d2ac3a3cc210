#pragma once
// The texts of a table as they leave the program: a title per column, the
// cells row by row, and each column's alignment. Three forms of it:
//
//   TabSeparated  plain text, a line per row: spreadsheets split it into
//                 columns, and in a mail set in a fixed font it stays a table
//   HtmlTable     an HTML table with the columns aligned as on screen, for
//                 programs that take formatted text
//   CsvRecord     one record of a CSV file (RFC 4180)
//
// Cells go out as they are; nothing here changes a text, except that
// SpreadsheetText defuses a text someone else wrote before it goes into a
// file a spreadsheet opens. Plain C++, UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

enum class CellAlign { Left, Center, Right };

struct TableText {
    std::vector<std::string> m_titles;
    std::vector<CellAlign> m_align; // one per column; a missing one is Left
    std::vector<std::vector<std::string>> m_rows;
};

// The titles, then each row, cells separated by a tab and every line ended
// by a line feed. A tab or a line break inside a cell becomes a blank, so
// that it cannot split the cell.
std::string TabSeparated(const TableText& table);

// A complete HTML table, titles as header cells; every text escaped.
std::string HtmlTable(const TableText& table);

// The rows as columns for a terminal: each column as wide as its widest
// cell in characters, a cell right-aligned unless its column is in
// `leftAligned`, two blanks between columns and none at a line's end.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                           const std::vector<bool>& leftAligned);

// The field as RFC 4180 writes it: in double quotes, with its quotes
// doubled, when it holds a comma, a quote, a line break or a blank at
// either end; else as it is.
std::string CsvField(std::string_view text);
// The same, appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);
// The fields joined by commas and ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

// A text that someone typed (a name, a title, notes), made safe for a cell
// of a spreadsheet: one that a spreadsheet would take for a formula (it
// starts with "=", "+", "-", "@", a tab or a carriage return) gets a leading
// apostrophe, which spreadsheets show as text and do not evaluate. Any
// other text stays as it is. Never for the program's own figures.
std::string SpreadsheetText(std::string_view text);
// Whether SpreadsheetText would add the apostrophe.
bool StartsLikeAFormula(std::string_view text);

} // namespace vorn
