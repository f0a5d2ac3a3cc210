// libFuzzer harness for the settings reader: any bytes as a settings file.
// Besides crashes and undefined behaviour it checks that the text is written
// back as it was read, that a value written is read back as the profile
// functions promise, and that every lookup and edit gives what a plain list
// of lines, searched from the top each time, gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_text.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

namespace {

// Aborts when IniText and a much simpler model of it disagree on the same bytes. The harness first
// looks up values, writes the text out and reads it again, and compares two stored values with
// Expected. It then starts afresh from the input with an IniText and a PlainIni, applies the same
// edits to both and compares lookups and full text before and after. PlainIni defines the expected
// behaviour, so a deliberate change to IniText's rules has to be made there, and in Expected, as
// well.
constexpr std::string_view kBlanks = " \t\v\f\r";

// What a lookup must give for a value written: one line, trimmed, one pair
// of quotes off, at most the limit.
std::string Expected(std::string_view written) {
    // The length of 3 is given because the set contains a NUL, which would otherwise end the
    // literal early.
    written = written.substr(0, written.find_first_of(std::string_view("\r\n\0", 3)));
    const auto first = written.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    written = written.substr(first, written.find_last_not_of(kBlanks) - first + 1);
    // A lone quote must not count as its own pair, hence the size. Quotes come off after the
    // trimming, so blanks inside them survive, and before the limit, so they do not use it up.
    if (written.size() >= 2 && written.front() == written.back() &&
        (written.front() == '"' || written.front() == '\''))
        written = written.substr(1, written.size() - 2);
    return std::string(written.substr(0, vorn::IniText::kMaxValue));
}

// The result points into the argument and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so other bytes must match exactly and the locale plays no
        // part.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The reader as simply as it can be written: a list of lines, and every
// lookup and edit walks it from the top.
class PlainIni {
public:
    explicit PlainIni(std::string_view bytes) {
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            m_bByteOrderMark = true;
            bytes.remove_prefix(3);
        }
        // The first line alone decides the ending given to added lines. The check for end > 0
        // keeps a text that starts with a line feed from being read before its beginning.
        if (const auto end = bytes.find('\n'); end != std::string_view::npos)
            m_bCrLf = end > 0 && bytes[end - 1] == '\r';
        while (!bytes.empty()) {
            const auto end = bytes.find('\n');
            m_lines.push_back(Classify(std::string(bytes.substr(0, end))));
            // Leaves after a last line without a line feed. A text ending in one leaves by the
            // loop's condition, so "a" and "a\n" give the same single line.
            if (end == std::string_view::npos)
                break;
            bytes.remove_prefix(end + 1);
        }
    }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const {
        const auto index = FindKey(section, key);
        if (!index)
            return std::nullopt;
        std::string_view value = m_lines[*index].m_strRaw;
        value.remove_prefix(m_lines[*index].m_nValuePos);
        // The value stops at a NUL, and trimming also removes the CR still kept in the raw line.
        value = Trim(value.substr(0, value.find('\0')));
        if (value.size() >= 2 && value.front() == value.back() &&
            (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return std::string(value.substr(0, vorn::IniText::kMaxValue));
    }

    bool Set(std::string_view section, std::string_view key, std::string_view value) {
        if (!vorn::IniText::IsValidSection(section) || !vorn::IniText::IsValidKey(key))
            return false;
        // Cut at the first line break or NUL, so that a value cannot add lines of its own.
        value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
        if (const auto index = FindKey(section, key)) {
            Line& line = m_lines[*index];
            // Keeps the file's spelling of the key but drops indentation and the blanks around
            // "=": setting K to 2 on "  k = 1" gives "k=2".
            std::string raw = line.m_strName + "=" + std::string(value);
            // A replaced line keeps its own ending, whatever the rest of the text uses.
            if (line.m_strRaw.ends_with('\r'))
                raw += '\r';
            line = Classify(std::move(raw));
            return true;
        }
        const std::string keyLine = std::string(key) + "=" + std::string(value);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            // A new key goes into the first section of that name, even if the name occurs again
            // further down.
            if (!m_lines[i].m_bSection || !EqualNoCase(m_lines[i].m_strName, section))
                continue;
            std::size_t insertAt = i + 1;
            // Inserts after the section's last line that is not blank, so blank lines before the
            // next heading stay there. With [A], k=1, a blank line and [B], the new key becomes
            // the third line.
            for (std::size_t j = i + 1; j < m_lines.size() && !m_lines[j].m_bSection; ++j)
                if (!Trim(m_lines[j].m_strRaw).empty())
                    insertAt = j + 1;
            m_lines.insert(m_lines.begin() + std::ptrdiff_t(insertAt), Classify(Ended(keyLine)));
            return true;
        }
        // A new section is set off by one blank line, unless the text is empty or already ends in
        // a blank one.
        if (!m_lines.empty() && !Trim(m_lines.back().m_strRaw).empty())
            m_lines.push_back(Classify(Ended("")));
        m_lines.push_back(Classify(Ended("[" + std::string(section) + "]")));
        m_lines.push_back(Classify(Ended(keyLine)));
        return true;
    }

    std::string Text() const {
        std::string text = m_bByteOrderMark ? "\xEF\xBB\xBF" : "";
        // Every line gets a line feed, including a last one that was read without it.
        for (const Line& line : m_lines)
            text += line.m_strRaw + "\n";
        return text;
    }

private:
    struct Line {
        std::string m_strRaw; // without its LF
        bool m_bSection = false;
        bool m_bKey = false;
        std::string m_strName;
        // Counted from the start of the raw line, indentation included.
        std::size_t m_nValuePos = 0;
    };

    static Line Classify(std::string raw) {
        Line line;
        line.m_strRaw = std::move(raw);
        std::string_view text = line.m_strRaw;
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        // Only blanks and tabs may stand before a heading, fewer than Trim removes: a vertical tab
        // before "[A]" makes it no section.
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            return line;
        text.remove_prefix(start);
        // A bracket that is never closed falls through to the key test, so "[a=1" is a key named
        // "[a". Anything after the first closing bracket is ignored.
        if (text.front() == '[' && text.find(']') != std::string_view::npos) {
            line.m_bSection = true;
            line.m_strName = Trim(text.substr(1, text.find(']') - 1));
        } else if (const auto equals = text.find('='); equals != std::string_view::npos) {
            line.m_bKey = true;
            line.m_strName = Trim(text.substr(0, equals));
            // For "  k = 1" the start is 2 and "=" lies 2 further on, so the value begins at 5.
            // Only the first "=" splits, so "a=b=c" has the value "b=c".
            line.m_nValuePos = start + equals + 1;
        }
        return line;
    }

    // Adds just the CR; Text supplies the line feed.
    std::string Ended(std::string text) const { return m_bCrLf ? text + "\r" : text; }

    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const {
        if (!vorn::IniText::IsValidSection(section) || !vorn::IniText::IsValidKey(key))
            return std::nullopt;
        bool inSection = false;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            // Each heading decides anew, so sections repeating a name are searched as one and the
            // first match wins. Keys above the first heading are never found.
            if (m_lines[i].m_bSection)
                inSection = EqualNoCase(m_lines[i].m_strName, section);
            else if (inSection && m_lines[i].m_bKey && EqualNoCase(m_lines[i].m_strName, key))
                return i;
        }
        return std::nullopt;
    }

    std::vector<Line> m_lines;
    bool m_bByteOrderMark = false;
    bool m_bCrLf = false;
};

// The pairs differing only in case, "A" and "a", "k" and "K", must reach the same section and key
// in both readers.
constexpr const char* kSections[] = {"Selections", "CE", "Window", "A", "a", "B", "Brand"};
constexpr const char* kKeys[] = {"CalcSorTorW", "StrDCVoltage", "position", "k", "K", "New"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    vorn::IniText text{std::string(bytes)};
    for (const auto* key : {"CalcSorTorW", "PrecisionNumber", "StrDCVoltage", "position"})
        for (const auto* section : {"Selections", "Precision", "CE", "Window"})
            if (const auto value = text.Value(section, key)) {
                Check(value->size() <= vorn::IniText::kMaxValue);
                (void)vorn::IniText::ToInt(*value);
            }

    // Written text reads back to the same lines.
    const std::string once = text.Text();
    Check(vorn::IniText(once).Text() == once);

    // The last bytes of the input are written as a value into the text.
    const std::string_view value = bytes.substr(size > 64 ? size - 64 : 0);
    // The value is at most the last 64 bytes of the input. Both names are valid, so Set must
    // succeed whatever those bytes are.
    Check(text.Set("CE", "StrDCVoltage", value));
    Check(text.Set("Window", "position", value));
    // Looked up in a fresh reader, so the values must survive being written out, not just sit in
    // the edited object.
    const vorn::IniText reread(text.Text());
    Check(reread.Value("CE", "StrDCVoltage") == Expected(value));
    Check(reread.Value("Window", "position") == Expected(value));

    // Lookups and a series of edits, the same as on a plain list of lines.
    vorn::IniText indexed{std::string(bytes)};
    // Starts from the input again, not from the text edited above, so both readers begin alike.
    PlainIni plain(bytes);
    const auto same = [&] {
        for (const auto* section : kSections)
            for (const auto* key : kKeys)
                Check(indexed.Value(section, key) == plain.Value(section, key));
        Check(indexed.Text() == plain.Text());
    };
    same();
    std::size_t step = 0;
    for (const auto* section : kSections)
        for (const auto* key : kKeys)
            if (++step % 5 == size % 5)
                Check(indexed.Set(section, key, value) == plain.Set(section, key, value));
    // Comparing after the whole series also shows an edit that upset the lookup of another key.
    same();
    return 0;
}
