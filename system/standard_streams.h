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
// (standard_streams.cpp for the bytes, standard_streams_posix.cpp and
// standard_streams_windows.cpp for what differs)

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

// The bytes as they are, whatever the stream: written whole and flushed
// (false when they could not be), or read to the end (nothing when the
// stream could not be read). Every system's file or pipe takes these.
bool WriteBytes(std::FILE* stream, std::string_view bytes);
std::optional<std::string> ReadBytesToEnd(std::FILE* stream);

// Standard input, read to its end, in UTF-8 (a console's input ends with
// Ctrl+D on POSIX, Ctrl+Z at the start of a line on Windows); nothing when
// it cannot be read.
std::optional<std::string> ReadStandardInput();

} // namespace vorn::os
