#include "export/csv_reader.h"

#include <algorithm>

#include "export/text.h"
#include "language/translate.h"

namespace vorn {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the field that starts at `from` ends: at the separator or a line
// end.
std::size_t FieldEnd(std::string_view text, std::size_t from, char separator) {
    while (from < text.size()) {
        const char c = text[from];
        if (c == separator || c == '\r' || c == '\n')
            break;
        ++from;
    }
    return from;
}

bool Blank(std::string_view field) {
    return TrimBlanks(field).empty();
}

} // namespace

char CsvSeparator(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // The first line that is not blank, quotes skipped: a spreadsheet that
    // writes the decimal comma separates by ';', and a heading names no
    // number, so it has commas only inside quotes.
    const std::size_t first = text.find_first_not_of("\r\n");
    if (first == std::string_view::npos)
        return ',';
    bool quoted = false;
    bool semicolon = false;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == ',' || c == '\r' || c == '\n')
            return c == ',' || !semicolon ? ',' : ';';
        else if (c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

CsvReader::CsvReader(std::string_view text, char separator)
    : m_text(text), m_cSeparator(separator) {
    if (m_text.starts_with(kByteOrderMark))
        m_nPos = kByteOrderMark.size();
}

bool CsvReader::SkipLineEnd() {
    if (m_nPos >= m_text.size())
        return false;
    if (m_text[m_nPos] == '\r') {
        ++m_nPos;
        if (m_nPos < m_text.size() && m_text[m_nPos] == '\n')
            ++m_nPos;
    } else if (m_text[m_nPos] == '\n') {
        ++m_nPos;
    } else {
        return false;
    }
    ++m_nLine;
    return true;
}

bool CsvReader::ReadRecord(Record& record) {
    record.m_nLine = m_nLine;
    record.m_strError.clear();
    record.m_fields.clear();
    std::size_t quoted = 0;

    for (;;) {
        // Blanks before an opening quote, as "a, \"b\"" is written by many
        // tools, belong to no field; before any other text they stay.
        std::size_t start = m_nPos;
        while (start < m_text.size() && IsBlank(m_text[start]))
            ++start;
        if (start < m_text.size() && m_text[start] == '"') {
            if (quoted == record.m_unquoted.size())
                record.m_unquoted.emplace_back();
            std::string& field = record.m_unquoted[quoted++];
            field.clear();
            m_nPos = start + 1;
            bool closed = false;
            while (m_nPos < m_text.size()) {
                const std::size_t quote = m_text.find('"', m_nPos);
                const std::size_t stop = quote == std::string_view::npos ? m_text.size() : quote;
                // Line breaks inside the quotes still count as lines.
                for (std::size_t i = m_nPos; i < stop; ++i)
                    if (m_text[i] == '\n' ||
                        (m_text[i] == '\r' && (i + 1 >= m_text.size() || m_text[i + 1] != '\n')))
                        ++m_nLine;
                field.append(m_text.substr(m_nPos, stop - m_nPos));
                m_nPos = stop;
                if (quote == std::string_view::npos)
                    break;
                if (quote + 1 < m_text.size() && m_text[quote + 1] == '"') {
                    field += '"';
                    m_nPos = quote + 2;
                    continue;
                }
                m_nPos = quote + 1;
                closed = true;
                break;
            }
            record.m_fields.emplace_back(field);
            if (!closed) {
                record.m_strError = language::Tr("Batch", "a quoted field is not closed");
                break;
            }
            // Blanks may follow the closing quote; anything else is a fault.
            while (m_nPos < m_text.size() && IsBlank(m_text[m_nPos]))
                ++m_nPos;
            if (m_nPos < m_text.size() && m_text[m_nPos] != m_cSeparator &&
                m_text[m_nPos] != '\r' && m_text[m_nPos] != '\n') {
                record.m_strError =
                    language::Tr("Batch", "text after the closing quote of a field");
                // Go on with the next line.
                while (m_nPos < m_text.size() && m_text[m_nPos] != '\r' && m_text[m_nPos] != '\n')
                    ++m_nPos;
                break;
            }
        } else {
            const std::size_t stop = FieldEnd(m_text, m_nPos, m_cSeparator);
            record.m_fields.push_back(m_text.substr(m_nPos, stop - m_nPos));
            m_nPos = stop;
        }
        if (m_nPos < m_text.size() && m_text[m_nPos] == m_cSeparator) {
            ++m_nPos;
            continue;
        }
        break;
    }
    SkipLineEnd();
    if (!record.m_strError.empty())
        record.m_fields.clear();
    return true;
}

bool CsvReader::Next(Record& record) {
    while (m_nPos < m_text.size()) {
        ReadRecord(record);
        if (!record.m_strError.empty())
            return true;
        if (!std::all_of(record.m_fields.begin(), record.m_fields.end(), Blank))
            return true;
    }
    return false;
}

} // namespace vorn
