/*
 * Breaks a text into lines that fit the width of a rectangle and gives each its place and
 * underlines. The text is split at line breaks into paragraphs and each paragraph into words and
 * blanks, which LayoutText joins until the next word would pass the right edge. Widths come from
 * the caller's function, so no font is needed here. Underlines are byte offsets into the text that
 * holds them and must be shifted when runs are joined.
 */
#include "platform/page/text_layout.h"

#include <utility>

namespace vorn::page {
namespace {

// A piece of display text with its underlined characters.
struct Run {
    std::string m_strText;
    std::vector<Underline> m_underlines;

    // Offsets are shifted by the length before the text grows: an underline at 0 appended to "ab"
    // ends up at 2.
    void Append(const Run& other) {
        for (Underline u : other.m_underlines) {
            u.m_nOffset += m_strText.size();
            m_underlines.push_back(u);
        }
        m_strText += other.m_strText;
    }
    bool Empty() const { return m_strText.empty(); }
};

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A character cut short by the end of the text gets only the bytes that are left, so the
    // caller's index stays within the text.
    return std::min(length, text.size() - at);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The paragraph's words and the blanks between them, prefix marks resolved.
// Each token is either all blanks or has none.
std::vector<Run> Tokenize(std::string_view paragraph) {
    std::vector<Run> tokens;
    bool underlineNext = false;
    for (std::size_t i = 0; i < paragraph.size();) {
        // "&File" gives "File" underlined at offset 0, "A && B" gives the words "A", "&" and "B",
        // and a lone "&" at the end prints nothing.
        if (paragraph[i] == '&' && !underlineNext) {
            if (i + 1 < paragraph.size() && paragraph[i + 1] == '&') {
                ++i; // "&&": the second one is printed
            } else {
                underlineNext = true;
                ++i;
                continue;
            }
        }
        const std::size_t length = CharLength(paragraph, i);
        const bool blank = IsBlank(paragraph[i]);
        // front() needs a character: a token gets its first one in the same round that adds it.
        if (tokens.empty() || IsBlank(tokens.back().m_strText.front()) != blank) {
            tokens.emplace_back();
        }
        Run& run = tokens.back();
        if (underlineNext) {
            run.m_underlines.push_back({run.m_strText.size(), length});
            underlineNext = false;
        }
        if (blank) {
            // A tab becomes a single blank.
            run.m_strText += ' ';
        } else {
            run.m_strText.append(paragraph.substr(i, length));
        }
        i += length;
    }
    return tokens;
}

// CR LF counts as one break, and a break at the end leaves an empty last paragraph: "a\r\nb\n"
// gives "a", "b" and "". The pieces are views into the text.
std::vector<std::string_view> SplitParagraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            paragraphs.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

} // namespace

std::vector<TextLine> LayoutText(std::string_view text, const Rect& rect, int lineHeight,
                                 const WidthFunction& width) {
    std::vector<TextLine> lines;
    const int maxWidth = rect.right - rect.left;
    int top = rect.top;
    bool full = false;

    const auto addLine = [&](Run&& run) {
        // A line is kept if its top is above the bottom edge, even when it is only partly inside.
        // With top -100, bottom -340 and height 120, lines start at -100 and -220; the one at -340
        // is refused.
        if (top <= rect.bottom) {
            full = true;
            return;
        }
        lines.push_back({std::move(run.m_strText), std::move(run.m_underlines), rect.left, top});
        top -= lineHeight;
    };

    for (std::string_view paragraph : SplitParagraphs(text)) {
        Run line;
        Run blanks; // blanks after the line's last word, kept only if a word follows
        for (Run& token : Tokenize(paragraph)) {
            if (IsBlank(token.m_strText.front())) {
                blanks.Append(token);
                continue;
            }
            Run candidate = line;
            candidate.Append(blanks);
            candidate.Append(token);
            // The first word of a line is taken whatever its width, so a word too wide for the
            // rectangle stays whole on its own line.
            if (!line.Empty() && width(candidate.m_strText) > maxWidth) {
                // The blanks at the break are dropped with the line's end.
                addLine(std::move(line));
                line = std::move(token);
            } else {
                line = std::move(candidate);
            }
            blanks = Run();
            if (full) {
                return lines;
            }
        }
        // An empty paragraph still adds its line, which keeps the vertical gap; blanks left at the
        // paragraph's end are dropped.
        addLine(std::move(line));
        if (full) {
            return lines;
        }
    }
    return lines;
}

} // namespace vorn::page
