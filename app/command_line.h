#pragma once
// What the command line asks of the program. With no argument it opens the
// calculator window; the few options it knows answer on the terminal.
//
//   argv -> WithoutToolkitOptions -> ParseCommandLine -> --help, --version,
//           an unknown argument: answered before a display is needed
//        -> QApplication takes out Qt's own options (-platform, -style, ...)
//        -> ParseCommandLine again -> the window, --find-manual, or an
//           unknown argument: the usage on standard error, status 2, no window
//
// Plain C++, so that the answers are the same with or without a display.

#include <cstdio>
#include <string>
#include <vector>

namespace vorn::app {

enum class StartAction {
    Window,      // no argument: the calculator, as always
    Help,        // -h, --help: the usage on standard output
    Version,     // -v, --version: name and version on standard output
    FindManual,  // --find-manual: where "Help" finds the manual
    BadArgument, // anything else: the usage on standard error
};

struct CommandLine {
    StartAction m_action = StartAction::Window;
    std::string m_strBadArgument; // the first argument not understood
};

// Reads the arguments after the program's name. One argument that is not
// understood makes the whole line bad; otherwise help wins over version,
// and version over --find-manual.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The arguments after the program's name.
std::vector<std::string> Arguments(int argc, const char* const* argv);

// The arguments without the options that the toolkit itself reads (-platform
// offscreen, -style=fusion, --display :1, ...) and their values, so that a
// line can be judged before the toolkit connects to a display. An option
// that needs a value and is the last argument is kept, to be refused.
std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& args);

// "Vorn Calculator 1.6.1" and a line feed.
std::string VersionText();
// The usage, ending in a line feed.
std::string UsageText();

// The exit status of a command line that is not understood.
inline constexpr int kExitBadUsage = 2;

// Writes the answer of Help, Version or BadArgument and gives the exit
// status; the other actions are no answer and write nothing (status 0).
int Answer(const CommandLine& line, std::FILE* out, std::FILE* err);

} // namespace vorn::app
