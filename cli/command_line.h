#pragma once
// What the command line asks of the program. With no argument it opens the
// calculator window; --help, --version and --find-manual answer on the
// terminal; the calculator's options (cli/options.h) answer without the
// window.
//
//   argv (UTF-8, system/arguments.h) -> WithoutToolkitOptions
//        -> ParseCommandLine -> --help, --version, a mistake: answered at
//           once, by either program
//        -> the calculator's options: cli::Run; the command-line program
//           hands --report over to the window program, which draws it
//        -> no option, or --find-manual: the window program; there
//           QApplication takes out Qt's own options (-platform, -style,
//           ...) and ParseCommandLine reads the rest again -> the window,
//           --find-manual, or an unknown argument: one line on standard
//           error, status 2, no window
//
// The line is read by the calculator's own table (cli::OptionTable) and the
// three options above: plain C++, the same answers with or without an
// application object or a display. One dash reads as two ("-speed" is
// "--speed"), a value follows its option after "=" or as the next argument
// whatever it looks like, and there are no short options but -h and -v.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace vorn::cli {

enum class StartAction {
    Window,      // no argument: the calculator, as always
    Help,        // -h, --help: the usage on standard output
    Version,     // -v, --version: name and version on standard output
    FindManual,  // --find-manual: where "Help" finds the manual
    Calculate,   // the calculator's options: answered without the window
    BadArgument, // anything else: one line on standard error
};

struct CommandLine {
    StartAction m_action = StartAction::Window;
    std::string m_strBadArgument; // the first argument not understood
    std::string m_strProblem;     // what is wrong with it, when it is no unknown option
    Options m_options;            // the calculator's options, for Calculate
};

// Reads the arguments after the program's name, in UTF-8. One argument that
// is not understood makes the whole line bad; otherwise help wins over
// version, and version over --find-manual and the calculator's options,
// which do not go together.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The arguments without the options that the toolkit itself reads (-platform
// offscreen, -style=fusion, --display :1, ...) and their values, so that a
// line can be judged before the toolkit connects to a display, or by the
// program that has no toolkit. The calculator's own options stay with their
// values, whatever those look like ("--title=Pump", "--notes -reverse");
// "-title" with one dash is the toolkit's. An option that needs a value and
// is the last argument is kept, to be refused. A test holds this list to
// what QGuiApplication takes out of argv.
std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& args);

// Which part of the toolkit takes an option out of argv: the application
// object (QGuiApplication), the widgets' (QApplication), or one platform.
enum class ToolkitReader { Application, Widgets, X11, Windows };
enum class ToolkitForm {
    WithValue,         // -platform offscreen; "-platform=offscreen" is no option of Qt's
    WithValueOrEquals, // -style fusion, -style=fusion
    Flag,              // -reverse
    Prefix,            // -qmljsdebugger=port:1234, the value in the same argument
};
struct ToolkitOption {
    std::string_view m_strName; // with one dash: "-style"
    ToolkitForm m_nForm;
    ToolkitReader m_nReader;
};
// The toolkit's options that WithoutToolkitOptions takes out, kept by hand.
std::span<const ToolkitOption> ToolkitOptions();

// "Vorn Calculator 1.6.1" and a line feed.
std::string VersionText();
// The usage, ending in a line feed.
std::string UsageText();

// Where a line about a mistake points to: "vorn: unknown option '--bogus';
// 'vorn --help' lists the options", in the user's language.
std::string SeeHelp();
// The line on standard error about a mistake on the command line: "vorn: ",
// what is wrong, where the options are listed, and a line feed.
std::string UsageLine(std::string_view what);

// Writes the answer of Help, Version or BadArgument and gives the exit
// status; the other actions are no answer here and write nothing (status 0).
// A mistake is one line that names the argument, made printable.
int Answer(const CommandLine& line, std::FILE* out, std::FILE* err);

} // namespace vorn::cli
