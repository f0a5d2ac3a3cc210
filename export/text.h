#pragma once
// Small rules for the texts that someone else wrote (a typed value, a cell of
// a batch file, a file name), kept once for every reader and writer of them:
// what a blank is, a word in any case, a text quoted in a message, and a
// cell kept on one line of a terminal's table. Plain C++, UTF-8; only ASCII
// bytes are looked at, so a character of several bytes passes as it is.

#include <string>
#include <string_view>

namespace vorn {

// A blank between or around the words of a value: a space or a tab.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text without blanks at either end. Inline: every cell of a batch
// passes here, several times.
constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// An ASCII letter in lower case; any other byte as it is.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The same word in any case of its ASCII letters: "HP" and "hp", "V" and
// "v"; units and supplies are named so.
bool SameWord(std::string_view a, std::string_view b);

// The text in single quotes, as the messages name what was given: 'fast'.
std::string Quoted(std::string_view text);

// The text for one line of a terminal's table: every control byte below the
// blank (a tab, a line break, an escape) becomes a blank, so that a cell can
// neither break its row nor drive the terminal. A message line escapes them
// instead (PrintableText), where the byte itself is the news.
std::string OneLine(std::string_view text);

} // namespace vorn
