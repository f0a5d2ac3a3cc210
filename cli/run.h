#pragma once
// The calculator without its window: the checked options answered on
// standard output or in files.
//
//   Options -> MakeRequest (settings read, never written) -> one
//   calculation: text, CSV or JSON; a report as PDF -> or a batch: its file
//   or standard input read, its table written -> exit status
//
// Nothing here opens a window or a message box. Every failure is one line
// on standard error that starts with "vorn: "; a file is written whole, by
// the same atomic replacement as the settings file, or not at all. The
// report needs a QGuiApplication (the program makes one on the offscreen
// platform for that run); everything else only a QCoreApplication, for the
// settings file's place.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "cli/exit_status.h"
#include "cli/options.h"

namespace vorn::cli {

// The streams of one run: standard input read on demand (for --batch -),
// the two outputs collected, to be written when the run ends.
struct Streams {
    std::function<std::optional<std::string>()> m_readInput;
    std::string m_strOut;
    std::string m_strErr;
};

// Standard input, read to its end; nothing when it cannot be read.
std::optional<std::string> ReadStandardInput();

// Answers the options; the exit status.
int Run(const Options& options, Streams& streams);

// Writes the whole text to the stream and flushes it; false when it could
// not. Plain stdio, so that it works wherever the streams are inherited.
bool WriteAll(std::FILE* stream, const std::string& text);

// Whether the options ask for something that draws (the report).
bool NeedsGraphics(const Options& options);

} // namespace vorn::cli
