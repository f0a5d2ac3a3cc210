// The three forms of a table as it leaves the program, and the guard for
// text someone else wrote on its way into a spreadsheet.

#include <gtest/gtest.h>

#include "export/table_text.h"

namespace vorn {
namespace {

TEST(TableText, EachFormKeepsTheCellsWhole) {
    TableText table;
    table.m_titles = {"Name", "Cost ($/yr)"};
    table.m_align = {CellAlign::Left, CellAlign::Right};
    // These cells hold characters that are markup or separators in one form or another: a tab, a
    // line break, a comma, quotes and angle brackets.
    table.m_rows = {{"a\tb", "$1,000.00"}, {"<b>&\"x\"", "two\nlines"}};

    // This form has no quoting, so a tab or line break inside a cell becomes a blank; left in, it
    // would start a new column or row.
    EXPECT_EQ(TabSeparated(table), "Name\tCost ($/yr)\n"
                                   "a b\t$1,000.00\n"
                                   "<b>&\"x\"\ttwo lines\n");

    const std::string html = HtmlTable(table);
    EXPECT_NE(html.find("<tr><th>Name</th><th align=\"right\">Cost ($/yr)</th></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>&lt;b&gt;&amp;&quot;x&quot;</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td align=\"right\">$1,000.00</td>"), std::string::npos) << html;

    // A comma, a quote, a line break or a leading blank puts the field in quotes, and a quote
    // inside is doubled. The line break itself is kept.
    const struct {
        const char* m_text;
        const char* m_field;
    } fields[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"one\r\ntwo", "\"one\r\ntwo\""},
        {" padded", "\" padded\""},
        {"$/kWh", "$/kWh"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(CsvField(f.m_text), f.m_field) << f.m_text;
    // The empty last field still has its comma, so the record keeps three columns, and it ends in
    // CR LF.
    EXPECT_EQ(CsvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// The first character alone decides: "=", "+", "-", "@", a tab or a carriage return gets the
// apostrophe. An "=" after a blank or a letter does not, nor does a leading line feed.
TEST(SpreadsheetText, TextThatAFormulaWouldStartGetsAnApostrophe) {
    const struct {
        const char* m_text;
        const char* m_cell;
    } cases[] = {
        {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rReturn", "'\rReturn"},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        // Anything else stays as it is.
        {"Fan 3", "Fan 3"},
        {"", ""},
        {" =padded", " =padded"},
        {"a=b", "a=b"},
        {"'quoted", "'quoted"},
        {"\nLine", "\nLine"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetText(c.m_text), c.m_cell) << c.m_text;
}

} // namespace
} // namespace vorn
