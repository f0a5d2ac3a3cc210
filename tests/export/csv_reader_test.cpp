// Records of CSV files as spreadsheets write them, each with the line it
// starts on.

#include <gtest/gtest.h>

#include "export/csv_reader.h"

namespace vorn {
namespace {

// The fields are strings of its own, so the collected records stay valid after the reader and its
// text are gone. The defaulted comparison covers line, fields and error together.
struct Read {
    int m_nLine;
    std::vector<std::string> m_fields;
    std::string m_strError;
    friend bool operator==(const Read&, const Read&) = default;
};

// GoogleTest finds this overload by the argument's namespace and uses it in failure messages. Each
// field stands in angle brackets, so an empty one or a stray blank can be seen: fields a and ""
// print as <a><>.
void PrintTo(const Read& r, std::ostream* os) {
    *os << "line " << r.m_nLine << " [";
    for (const std::string& f : r.m_fields)
        *os << '<' << f << '>';
    *os << "] " << r.m_strError;
}

// One Record is reused for all calls of Next, so its contents are copied out before the next call.
// A malformed record comes back with its error text and does not end the loop.
std::vector<Read> ReadAll(std::string_view text, char separator = ',') {
    CsvReader reader(text, separator);
    CsvReader::Record record;
    std::vector<Read> all;
    while (reader.Next(record))
        all.push_back(
            {record.m_nLine, {record.m_fields.begin(), record.m_fields.end()}, record.m_strError});
    return all;
}

TEST(CsvReader, ReadsFilesAsSpreadsheetsWriteThem) {
    const struct {
        const char* m_name;
        std::string m_text;
        std::vector<Read> m_records;
    } cases[] = {
        {"plain", "a,b\nc,d\n", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        {"no line end at the end", "a,b", {{1, {"a", "b"}, ""}}},
        {"CR LF", "a,b\r\nc,d\r\n", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        {"CR alone", "a\rb\r", {{1, {"a"}, ""}, {2, {"b"}, ""}}},
        {"byte-order mark", "\xEF\xBB\xBFname\r\nx\r\n", {{1, {"name"}, ""}, {2, {"x"}, ""}}},
        {"blank lines and empty records are skipped",
         "a\r\n\r\n,,\r\n , \r\nb\r\n",
         {{1, {"a"}, ""}, {5, {"b"}, ""}}},
        {"quoted comma and quote",
         "\"a,b\",\"say \"\"hi\"\"\"\n",
         {{1, {"a,b", "say \"hi\""}, ""}}},
        {"line break inside quotes counts as a line",
         "\"one\r\ntwo\",x\r\nnext\r\n",
         {{1, {"one\r\ntwo", "x"}, ""}, {3, {"next"}, ""}}},
        {"empty fields", "a,,c,\n", {{1, {"a", "", "c", ""}, ""}}},
        {"empty quoted field", "\"\",x\n", {{1, {"", "x"}, ""}}},
        {"blank after the closing quote", "\"a\"  ,b\n", {{1, {"a", "b"}, ""}}},
        {"blanks before the opening quote",
         "Pump 1, \"1,750 rpm\",\t \"x\"\n",
         {{1, {"Pump 1", "1,750 rpm", "x"}, ""}}},
        {"blanks before a field without quotes stay", " a, b\n", {{1, {" a", " b"}, ""}}},
        {"text after the closing quote",
         "\"a\"b,c\nnext\n",
         {{1, {}, "text after the closing quote of a field"}, {2, {"next"}, ""}}},
        {"quote never closed",
         "x\n\"open,\nrest\n",
         {{1, {"x"}, ""}, {2, {}, "a quoted field is not closed"}}},
        {"a bare quote inside a field is kept", "5\" pipe\n", {{1, {"5\" pipe"}, ""}}},
        {"nothing", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAll(c.m_text), c.m_records) << c.m_name;
}

// With ';' as separator a comma is ordinary text, so "Fan, north" stays one cell without quotes,
// and the blank before 7,5 kW is kept.
TEST(CsvReader, ReadsFilesWithSemicolonsBetweenTheCells) {
    // As a German or French spreadsheet saves them: the comma is the
    // decimal comma there, and a cell with a semicolon is quoted.
    EXPECT_EQ(
        ReadAll("\xEF\xBB\xBFname;power\r\nFan, north; 7,5 kW;\"a;b\"\r\n", ';'),
        (std::vector<Read>{{1, {"name", "power"}, ""}, {2, {"Fan, north", " 7,5 kW", "a;b"}, ""}}));
}

// The first line that is not blank decides, so the semicolon in the second line of
// "name,power\n1;2\n" has no effect. Separators inside quotes are not counted, and the comma wins
// when both occur or neither does.
TEST(CsvReader, TheSeparatorIsTheOneOfTheHeadingLine) {
    const struct {
        const char* m_name;
        std::string m_text;
        char m_separator;
    } cases[] = {
        {"commas", "name,power\n1;2\n", ','},
        {"semicolons after a byte-order mark", "\xEF\xBB\xBFname;power\r\n1,5;2\r\n", ';'},
        {"semicolons after blank lines", "\r\n\r\nname;power\n", ';'},
        {"a semicolon inside quotes", "\"a;b\",c\n", ','},
        {"a comma inside quotes", "\"a,b\";c\n", ';'},
        {"both: the comma", "name;x,power\n", ','},
        {"neither", "name\n", ','},
        {"nothing", "", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvSeparator(c.m_text), c.m_separator) << c.m_name;
}

} // namespace
} // namespace vorn
