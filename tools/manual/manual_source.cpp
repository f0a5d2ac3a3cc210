/*
 * Copies the text from left to right in one pass, swapping keys for figures; inserted figures are
 * not scanned again.
 */
#include "tools/manual/manual_source.h"

namespace vorn::manual {

namespace {

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsKey(std::string_view key) {
    // An empty key is refused, so {{}} stays in the text.
    if (key.empty())
        return false;
    for (char c : key)
        if (!IsKeyChar(c))
            return false;
    return true;
}

} // namespace

Expansion ExpandFigures(std::string_view text, const FigureMap& figures) {
    Expansion out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("{{", pos);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos)
            break;
        const std::string_view key = text.substr(open + 2, close - open - 2);
        out.m_strText.append(text.substr(pos, open - pos));
        if (!IsKey(key)) {
            // Only the opening braces are passed over, so a key further on is still found: in "{{x
            // {{a}}" the a is replaced.
            out.m_strText.append("{{");
            pos = open + 2;
            continue;
        }
        if (const auto it = figures.find(key); it != figures.end())
            out.m_strText.append(it->second);
        else
            out.m_unknownKeys.emplace_back(key);
        pos = close + 2;
    }
    // Also copies the remainder after an opening without its closing braces.
    out.m_strText.append(text.substr(pos));
    return out;
}

} // namespace vorn::manual
