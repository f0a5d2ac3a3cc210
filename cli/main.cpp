// vorn, the calculator on the command line: a program of plain C++ that
// links no GUI library, so that it starts as fast as any Unix tool.
//
//   argv -> ProgramArguments (UTF-8) -> WithoutToolkitOptions ->
//   ParseCommandLine -> --help, --version, a mistake: answered here
//                    -> the calculator's options: cli::Run, answered here
//                    -> no option, --find-manual, --report: the window
//                       program (cli/window_program.h), arguments unchanged

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/run.h"
#include "cli/user_language.h"
#include "cli/window_program.h"
#include "settings/settings_path.h"
#include "system/arguments.h"
#include "system/standard_streams.h"

int main(int argc, char* argv[]) {
    using namespace vorn::cli;
    vorn::os::UseBinaryStandardStreams();
    UseTheUsersLanguage(vorn::UserSettingsFilePath());

    const CommandLine line =
        ParseCommandLine(WithoutToolkitOptions(vorn::os::ProgramArguments(argc, argv)));
    switch (line.m_action) {
    case StartAction::Window:
    case StartAction::FindManual:
        return HandOverToWindow(argc, argv);
    case StartAction::Calculate:
        if (NeedsGraphics(line.m_options))
            return HandOverToWindow(argc, argv);
        break;
    case StartAction::Help:
    case StartAction::Version:
    case StartAction::BadArgument:
        return Answer(line, stdout, stderr);
    }

    Streams streams;
    streams.m_readInput = vorn::os::ReadStandardInput;
    bool written = true;
    streams.m_writeOut = [&written](std::string_view text) {
        written = written && vorn::os::WriteText(stdout, text);
    };
    const int status = Run(line.m_options, streams);
    written = vorn::os::WriteText(stdout, streams.m_strOut) && written;
    vorn::os::WriteText(stderr, streams.m_strErr);
    return written ? status : kExitFailed;
}
