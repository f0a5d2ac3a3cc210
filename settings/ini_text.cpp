#include "settings/ini_text.h"

#include <algorithm>
#include <climits>

namespace vorn {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Blanks around names and values. A CR is among them so that a stray one
// before a CRLF ending does not become part of a value.
constexpr std::string_view kBlanks = " \t\v\f\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are ASCII words; bytes beyond ASCII must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

bool IsPlainName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

bool IsBlankLine(std::string_view raw) {
    return Trim(raw).empty();
}

} // namespace

IniText::IniText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool firstEnding = true;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const auto raw = bytes.substr(0, end);
        if (end != std::string_view::npos && firstEnding) {
            m_bCrLf = raw.ends_with('\r');
            firstEnding = false;
        }
        m_lines.push_back(Classify(std::string(raw)));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
}

IniText::Line IniText::Classify(std::string raw) {
    Line line;
    line.m_strRaw = std::move(raw);
    std::string_view text = line.m_strRaw;
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return line;
    text.remove_prefix(start);

    if (text.front() == '[') {
        const auto close = text.find(']');
        if (close != std::string_view::npos) {
            line.m_nKind = LineKind::Section;
            line.m_strName = Trim(text.substr(1, close - 1));
            return line;
        }
    }
    const auto equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.m_nKind = LineKind::Key;
        line.m_strName = Trim(text.substr(0, equals));
        line.m_nValuePos = start + equals + 1;
    }
    return line;
}

bool IniText::IsValidSection(std::string_view section) {
    return IsPlainName(section, std::string_view("\r\n\0]", 4));
}

bool IniText::IsValidKey(std::string_view key) {
    return IsPlainName(key, std::string_view("\r\n\0=", 4)) && key.front() != '[';
}

std::optional<std::size_t> IniText::FindKey(std::string_view section, std::string_view key) const {
    if (!IsValidSection(section) || !IsValidKey(key))
        return std::nullopt;
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.m_nKind == LineKind::Section)
            inSection = EqualNoCase(line.m_strName, section);
        else if (inSection && line.m_nKind == LineKind::Key && EqualNoCase(line.m_strName, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    const auto index = FindKey(section, key);
    if (!index)
        return std::nullopt;
    std::string_view value = m_lines[*index].m_strRaw;
    value.remove_prefix(m_lines[*index].m_nValuePos);
    value = value.substr(0, value.find('\0'));
    value = Trim(value);
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    return std::string(value.substr(0, kMaxValue));
}

std::string IniText::NewLine(std::string text) const {
    if (m_bCrLf)
        text += '\r';
    return text;
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSection(section) || !IsValidKey(key))
        return false;
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));

    if (const auto index = FindKey(section, key)) {
        Line& line = m_lines[*index];
        // The file's spelling of the name and the line's own ending stay.
        std::string raw = line.m_strName + "=" + std::string(value);
        if (line.m_strRaw.ends_with('\r'))
            raw += '\r';
        line = Classify(std::move(raw));
        return true;
    }

    const std::string keyLine = std::string(key) + "=" + std::string(value);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].m_nKind != LineKind::Section || !EqualNoCase(m_lines[i].m_strName, section))
            continue;
        // After the section's last line that is not blank, so that the blank
        // lines which part it from the next section stay below the new key.
        std::size_t insertAt = i + 1;
        for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
            if (m_lines[j].m_nKind == LineKind::Section)
                break;
            if (!IsBlankLine(m_lines[j].m_strRaw))
                insertAt = j + 1;
        }
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                       Classify(NewLine(keyLine)));
        return true;
    }

    if (!m_lines.empty() && !IsBlankLine(m_lines.back().m_strRaw))
        m_lines.push_back(Classify(NewLine("")));
    m_lines.push_back(Classify(NewLine("[" + std::string(section) + "]")));
    m_lines.push_back(Classify(NewLine(keyLine)));
    return true;
}

std::string IniText::Text() const {
    std::string text;
    std::size_t size = m_bByteOrderMark ? kByteOrderMark.size() : 0;
    for (const Line& line : m_lines)
        size += line.m_strRaw.size() + 1;
    text.reserve(size);
    if (m_bByteOrderMark)
        text += kByteOrderMark;
    for (const Line& line : m_lines) {
        text += line.m_strRaw;
        text += '\n';
    }
    return text;
}

int IniText::ToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One past INT_MAX is enough to know that the value saturates either way.
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(kCap, magnitude * 10 + (text[i] - '0'));
    if (negative)
        return static_cast<int>(-magnitude);
    return static_cast<int>(std::min(magnitude, kCap - 1));
}

} // namespace vorn
