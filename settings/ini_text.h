#pragma once
// IniText: the text of an ini file held in memory, with the lookups and the
// edits that SettingsFile makes on it. It never touches the disk.
//
// Every line is kept as it came, so that a rewrite changes only the lines of
// the keys that were written: comments, foreign keys and foreign sections,
// blank lines and each line's own LF or CRLF ending survive as they are.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class IniText {
public:
    // Longest value a lookup returns; longer ones are cut.
    static constexpr std::size_t kMaxValue = 4095;

    IniText() = default;
    // Splits the bytes into lines. A UTF-8 byte-order mark at the start is
    // skipped and written back by Text().
    explicit IniText(std::string_view bytes);

    // The value of the first key of that name in a section of that name
    // (names compared without regard to ASCII case, duplicates searched in
    // file order), trimmed of blanks and of one pair of enclosing quotes,
    // cut at a NUL byte and to kMaxValue characters; nothing when there is
    // no such key.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Makes the key hold the value: replaces the first such key, or adds it
    // at the end of the first section of that name, or adds the section at
    // the end of the text. The value is cut at its first CR, LF or NUL so it
    // stays one line. False, and nothing changed, for a name that could not
    // be read back (empty, with blanks around it, or holding a line break,
    // a NUL, "]" in a section or "=" in a key, or a key that opens with "[").
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, every line ended.
    std::string Text() const;

    // Reads a decimal integer from the start of the text: an optional sign
    // and the digits that follow, saturated at the limits of int. Text that
    // does not begin with a number reads as 0.
    static int ToInt(std::string_view text);

    static bool IsValidSection(std::string_view section);
    static bool IsValidKey(std::string_view key);

private:
    enum class LineKind { Other, Section, Key };

    struct Line {
        std::string m_strRaw; // as in the file, without its LF (a CRLF's CR stays)
        LineKind m_nKind = LineKind::Other;
        std::string m_strName;     // section or key name, trimmed
        std::size_t m_nValuePos{}; // Key: where the value starts in m_strRaw
    };

    static Line Classify(std::string raw);
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    std::string NewLine(std::string text) const;

    std::vector<Line> m_lines;
    bool m_bByteOrderMark = false;
    bool m_bCrLf = false; // new lines copy the ending of the first line
};

} // namespace vorn
