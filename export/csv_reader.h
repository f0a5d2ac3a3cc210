#pragma once
// Records of a CSV file as spreadsheets write them: fields separated by
// commas, or by semicolons where the decimal comma is the custom; a field in
// double quotes when it holds the separator, a quote (doubled) or a line
// break, with blanks before or after the quotes; lines ended by CR LF, LF
// or CR; a UTF-8 byte-order mark at the start; blank lines, and lines of
// empty fields only, between the records.
//
//   text -> CsvReader::Next -> the fields of one record and the line it
//   starts on -> ... -> false at the end
//
// A record that breaks the rules (text after a closing quote, a quote that
// is never closed) is given with a reason and no fields; reading goes on
// after it where it can.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The separator of the file's cells, ',' or ';', as its heading line shows.
char CsvSeparator(std::string_view text);

class CsvReader {
public:
    explicit CsvReader(std::string_view text, char separator = ',');

    struct Record {
        int m_nLine = 0; // where the record starts, from 1
        // Views into the text, or for a quoted field into m_unquoted; valid
        // until the next call of Next with this record.
        std::vector<std::string_view> m_fields;
        std::string m_strError; // why the record cannot be read; empty if it can
        // The quoted fields without their quotes, reused from record to
        // record (a deque, so that a field stays where its view points).
        std::deque<std::string> m_unquoted;
    };

    // The next record that is not blank; false after the last. The fields of
    // `record` are reused, so a loop over a file allocates little.
    bool Next(Record& record);

private:
    // Moves past one line end (CR LF, LF or CR) at the current place.
    bool SkipLineEnd();
    bool ReadRecord(Record& record);

    std::string_view m_text;
    char m_cSeparator = ',';
    std::size_t m_nPos = 0;
    int m_nLine = 1;
};

} // namespace vorn
