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

} // namespace vorn
