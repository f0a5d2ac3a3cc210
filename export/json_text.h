#pragma once
// JSON text (RFC 8259) for the command line's answers: strings escaped,
// numbers as numbers, and a small writer that lays out objects and arrays
// with two blanks of indent, or an object on one line where a table has a
// row per object.

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The text in double quotes, escaped; bytes that are not valid UTF-8 become
// U+FFFD, so that the result is always valid JSON.
std::string JsonString(std::string_view utf8);

// A double as the shortest digits that read back as it; null for a value
// beyond the finite doubles, which JSON has no number for.
std::string JsonNumber(double value);
// A count or a line number: all its digits, never an exponent ("100000",
// where the shortest double would be "1e+05").
std::string JsonInteger(long long value);

// A figure as the window shows it, as a JSON value: the number for a text
// that shows one ("1,750" is 1750, "$20.00" is 20.00), null for "---", no
// text or the window's "Infinity" and "Undefined", and any other text as a
// string.
std::string JsonFigure(std::string_view shown);

class JsonWriter {
public:
    // Members of an object take a key; elements of an array take none.
    void BeginObject(std::string_view key = {}, bool oneLine = false);
    void EndObject();
    void BeginArray(std::string_view key = {});
    void EndArray();
    // A value that is already JSON text (JsonString, JsonNumber, "null", ...).
    void Value(std::string_view key, std::string_view json);
    void Value(std::string_view json) { Value({}, json); }

    // The document, ended by a line feed.
    std::string Take();

private:
    struct Level {
        bool m_bArray = false;
        bool m_bOneLine = false;
        bool m_bEmpty = true;
    };
    void Open(std::string_view key);
    void Close(char bracket);
    bool OneLine() const;

    std::string m_strOut;
    std::vector<Level> m_levels;
};

} // namespace vorn
