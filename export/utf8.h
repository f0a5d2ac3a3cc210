#pragma once
// UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing
// above U+10FFFF. The one check of the texts that leave the program (JSON,
// the lines on standard error) and of the files it reads (a batch).

#include <cstddef>
#include <string_view>

namespace vorn {

// The length of the well-formed sequence at the start of the text (1 to
// 4), or 0 when it starts with none.
std::size_t Utf8SequenceLength(std::string_view text);

// Where the first byte that starts no well-formed sequence is; npos when
// the whole text is UTF-8.
std::size_t FirstNonUtf8(std::string_view text);

// How many columns of a terminal a character takes: 2 for East Asian Wide
// and Fullwidth characters (Chinese, Japanese, Korean, full-width forms),
// 0 for combining marks and zero-width characters, 1 for the rest.
int CharacterColumns(char32_t c);

// The first character of the text and its length in bytes; a byte that
// starts no well-formed sequence counts as one character of its own.
struct DecodedCharacter {
    char32_t m_nCode = 0;
    std::size_t m_nLength = 0;
};
DecodedCharacter FirstCharacter(std::string_view text);

// The columns the text takes on a terminal: the sum of its characters'
// (a byte that is not UTF-8 takes one). A translation's width, not its size.
std::size_t DisplayWidth(std::string_view text);

} // namespace vorn
