#pragma once
// A message about someone else's text (an argument, a file name, a cell of a
// batch file) goes to a terminal, where a control byte could end the line,
// rewrite it or drive the terminal. PrintableText keeps what prints as it is
// and writes every other byte as "\xNN":
//
//   "name\0a\0" -> "name\x00a\x00"      "line 1\nline 2" -> "line 1\x0Aline 2"
//
// What prints: the visible ASCII characters and the blank, and UTF-8
// sequences of characters that are not controls. The C0 controls, DEL, the
// C1 controls (U+0080 to U+009F) and bytes that form no UTF-8 character
// are written as escapes, one per byte. Plain C++.

#include <string>
#include <string_view>

namespace vorn {

std::string PrintableText(std::string_view text);

} // namespace vorn
