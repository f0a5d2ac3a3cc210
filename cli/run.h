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
// the same atomic replacement as the settings file, or not at all. Plain
// C++: the report is drawn by whoever gives the run a way to draw it
// (cli/report_pdf.h, in the window program), and the settings file is found
// without Qt unless the caller names it.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/options.h"

namespace vorn {
class CCalcState;
}

namespace vorn::cli {

// The report of one calculation as the bytes of its PDF file, or why there
// is none.
struct DrawnReport {
    std::optional<std::string> m_pdf;
    std::string m_strProblem;
};

// The streams of one run: standard input read on demand (for --batch -),
// the two outputs collected, to be written when the run ends.
struct Streams {
    std::function<std::optional<std::string>()> m_readInput;
    // Writes to standard output at once; a batch's CSV table then goes out
    // as it is made. Without it, or when the answer may yet go elsewhere
    // (--output), the answer is gathered here.
    std::function<void(std::string_view)> m_writeOut;
    std::string m_strOut;
    std::string m_strErr;
    // Draws the report (the state typed in, and whether the estimate is
    // part of it); without it a report cannot be made.
    std::function<DrawnReport(const CCalcState&, bool)> m_drawReport;
    // The settings file that --use-settings reads; without it, the user's
    // (UserSettingsFilePath).
    std::function<std::filesystem::path()> m_settingsFile;
};

// Answers the options; the exit status.
int Run(const Options& options, Streams& streams);

// Whether the options ask for something that draws (the report): the
// command line hands those over to the window program.
bool NeedsGraphics(const Options& options);

} // namespace vorn::cli
