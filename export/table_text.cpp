/*
 * Writes tables as tab-separated text, HTML, padded terminal columns or CSV records. Each format
 * keeps a cell's content from breaking its layout in its own way: tabs and line ends become
 * blanks, HTML characters become entities, and CSV fields are quoted. SpreadsheetText is a
 * separate step that the CSV functions do not take themselves, so a caller applies it to a text
 * before making a field of it.
 */
#include "export/table_text.h"

#include <algorithm>

#include "export/utf8.h"

namespace vorn {

namespace {

std::string OneCell(std::string_view text) {
    std::string cell(text);
    // A tab or line end inside a cell would start a new column or row. Each becomes one blank, so
    // a CR LF pair leaves two.
    for (char& c : cell)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return cell;
}

void AppendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += OneCell(cells[i]);
    }
    out += '\n';
}

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the source text, so the ampersand of an entity just written is not escaped
    // again.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

const char* AlignAttribute(const TableText& table, std::size_t column) {
    // A column beyond the end of m_align counts as Left, so the list may be shorter than the rows.
    const CellAlign align = column < table.m_align.size() ? table.m_align[column] : CellAlign::Left;
    switch (align) {
    case CellAlign::Center:
        return " align=\"center\"";
    case CellAlign::Right:
        return " align=\"right\"";
    case CellAlign::Left:
        break;
    }
    return "";
}

void AppendHtmlRow(std::string& out, const TableText& table, const std::vector<std::string>& cells,
                   const char* tag) {
    out += "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += '<';
        out += tag;
        out += AlignAttribute(table, i);
        out += '>';
        out += Escaped(cells[i]);
        out += "</";
        out += tag;
        out += '>';
    }
    out += "</tr>\n";
}

} // namespace

std::string TabSeparated(const TableText& table) {
    std::string out;
    AppendLine(out, table.m_titles);
    for (const auto& row : table.m_rows)
        AppendLine(out, row);
    return out;
}

std::string HtmlTable(const TableText& table) {
    std::string out = "<meta charset=\"utf-8\">\n<table border=\"1\" cellspacing=\"0\" "
                      "cellpadding=\"3\">\n";
    AppendHtmlRow(out, table, table.m_titles, "th");
    for (const auto& row : table.m_rows)
        AppendHtmlRow(out, table, row, "td");
    out += "</table>\n";
    return out;
}

std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                           const std::vector<bool>& leftAligned) {
    // Columns of a terminal, not bytes: a translated title may be Chinese.
    const auto width = [](const std::string& text) { return DisplayWidth(text); };
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Only ever grows, so rows may differ in length; a column's width comes from the rows that
        // have it.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], width(row[i]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += "  ";
            // Cannot go below zero, because widths[i] is the largest width over these same rows.
            // In a column 5 wide, "abc" gets two blanks, after it when left-aligned and before it
            // otherwise.
            const std::string pad(widths[i] - width(row[i]), ' ');
            const bool left = i < leftAligned.size() && leftAligned[i];
            line += left ? row[i] + pad : pad + row[i];
        }
        // Removes the padding of a left-aligned last column, along with blanks that end the cell
        // itself.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line;
        out += '\n';
    }
    return out;
}

void AppendCsvField(std::string& out, std::string_view text) {
    // Blanks at either end are quoted too, so that a reader that trims bare fields keeps them.
    bool quoted = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    for (std::size_t i = 0; i < text.size() && !quoted; ++i)
        quoted = text[i] == ',' || text[i] == '"' || text[i] == '\r' || text[i] == '\n';
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    // Each inner quote is doubled: the four characters a"b" become a""b"" and, with the outer
    // pair, "a""b""".
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string CsvField(std::string_view text) {
    std::string out;
    AppendCsvField(out, text);
    return out;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string out;
    // Empty fields keep their commas: three empty fields give ",," and the line end, so the column
    // count holds.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
    return out;
}

bool StartsLikeAFormula(std::string_view text) {
    // The test for empty text comes first because front() needs a character.
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string SpreadsheetText(std::string_view text) {
    std::string safe;
    // The apostrophe makes a spreadsheet take the cell as text: "=A1" goes out as "'=A1". "-5"
    // would get one too, so a figure meant to stay a number must not pass through here.
    if (StartsLikeAFormula(text))
        safe += '\'';
    safe += text;
    return safe;
}

} // namespace vorn
