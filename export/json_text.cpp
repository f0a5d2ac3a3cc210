/*
 * Builds JSON text in two layers. JsonString, JsonNumber, JsonInteger and JsonFigure each turn one
 * value into a finished token, and JsonWriter sets such tokens into objects and arrays without
 * looking inside them. The writer keeps a stack of open levels: Open puts the comma, the layout
 * and the key before a member, and Close pops the level and writes its bracket. Begin and End
 * calls must pair up, with Take last.
 */
#include "export/json_text.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/number_format.h"
#include "export/estimate_csv.h"
#include "export/typed_value.h"
#include "export/utf8.h"

namespace vorn {

namespace {

// The grammar of a JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    // Moves the shared index past a run of digits and returns its length, so 0 means that a
    // required digit is absent.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t start = i;
    const std::size_t whole = digits();
    // A zero may only stand alone before the point: "0.5" has one whole digit and passes, "007"
    // has three and is refused.
    if (whole == 0 || (whole > 1 && text[start] == '0'))
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

} // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    while (!utf8.empty()) {
        const char c = utf8.front();
        const std::size_t length = Utf8SequenceLength(utf8);
        if (length == 0) {
            // Only one byte is dropped for each U+FFFD, so reading resumes at the very next byte
            // and a valid character after a bad byte survives.
            out += "\xEF\xBF\xBD";
            utf8.remove_prefix(1);
            continue;
        }
        if (length > 1) {
            out.append(utf8.substr(0, length));
            utf8.remove_prefix(length);
            continue;
        }
        utf8.remove_prefix(1);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value) {
    return std::isfinite(value) ? ShortestText(value) : "null";
}

std::string JsonInteger(long long value) {
    return std::to_string(value);
}

std::string JsonFigure(std::string_view shown) {
    const std::string_view text = TrimBlanks(shown);
    if (text.empty() || text == "---")
        return "null";
    // The window's words for values beyond the doubles, with or without
    // the cost's "$": no figure.
    const std::string_view word = text.starts_with('$') ? text.substr(1) : text;
    if (word == kTextInfinite || word == kTextNegInfinite || word == kTextUndefined)
        return "null";
    if (const std::optional<std::string> number = ShownNumber(text)) {
        // A number that fits the grammar keeps its spelling, so "20.00" keeps both decimals. One
        // that does not, such as a number with a leading zero, is read as a double and spelled
        // anew.
        if (IsJsonNumber(*number))
            return *number;
        return JsonNumber(ParseNumber(*number));
    }
    return JsonString(text);
}

bool JsonWriter::OneLine() const {
    return !m_levels.empty() && m_levels.back().m_bOneLine;
}

void JsonWriter::Open(std::string_view key) {
    if (!m_levels.empty()) {
        Level& level = m_levels.back();
        if (!level.m_bEmpty)
            m_strOut += ',';
        level.m_bEmpty = false;
        if (level.m_bOneLine) {
            m_strOut += ' ';
        } else {
            m_strOut += '\n';
            // Two blanks for each open level: a member inside two levels starts after four. At the
            // top level no branch here runs, and the key is ignored.
            m_strOut.append(2 * m_levels.size(), ' ');
        }
        if (!level.m_bArray) {
            m_strOut += JsonString(key);
            m_strOut += ": ";
        }
    }
}

void JsonWriter::Close(char bracket) {
    const Level level = m_levels.back();
    // Popped before the indent is measured, so the bracket lines up with the line that opened the
    // level. An empty level gets no layout at all and closes as "{}" or "[]".
    m_levels.pop_back();
    if (!level.m_bEmpty) {
        if (level.m_bOneLine) {
            m_strOut += ' ';
        } else {
            m_strOut += '\n';
            m_strOut.append(2 * m_levels.size(), ' ');
        }
    }
    m_strOut += bracket;
}

void JsonWriter::BeginObject(std::string_view key, bool oneLine) {
    Open(key);
    m_strOut += '{';
    // Pushed after Open, which must still see the parent level. An object inside a one-line level
    // stays on that line whatever the argument says.
    m_levels.push_back({false, oneLine || OneLine(), true});
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray(std::string_view key) {
    Open(key);
    m_strOut += '[';
    m_levels.push_back({true, OneLine(), true});
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Value(std::string_view key, std::string_view json) {
    Open(key);
    m_strOut += json;
}

std::string JsonWriter::Take() {
    // Levels still open get no closing bracket here; they are just forgotten.
    m_strOut += '\n';
    m_levels.clear();
    return std::move(m_strOut);
}

} // namespace vorn
