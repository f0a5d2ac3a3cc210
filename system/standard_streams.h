#pragma once
// The program's answers on the command line, and a batch typed or piped
// into it, as UTF-8 on every system:
//
//   a file or a pipe   the bytes as they are, both ways: Windows' C library
//                      would otherwise turn each line feed into CR LF, and a
//                      CSV record that ends in CR LF into CR CR LF
//   a Windows console  characters: the text written with WriteConsoleW and
//                      read with ReadConsoleW, so that it shows and arrives
//                      whatever the console's code pages, which are shared
//                      with the shell and never changed
//
// (standard_streams_posix.cpp, standard_streams_windows.cpp)

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::os {

// Called once, before anything is written or read. A stream that a start
// without a console does not have is left alone.
void UseBinaryStandardStreams();

// Writes the UTF-8 text whole to the stream and flushes it; false when it
// could not.
bool WriteText(std::FILE* stream, std::string_view text);

// Standard input, read to its end, in UTF-8 (a console's input ends with
// Ctrl+D on POSIX, Ctrl+Z at the start of a line on Windows); nothing when
// it cannot be read.
std::optional<std::string> ReadStandardInput();

} // namespace vorn::os
