#pragma once
// The command-line program links no GUI library; what needs one (the
// window, the report, --find-manual, which asks the window's "Help") it
// hands over to the window program beside it, with the arguments unchanged.
//
//   POSIX: vorn (bin/) -> execv the window program, found in the installed
//          tree (VORN_WINDOW_FROM_CLI, relative to the command line's own
//          folder) or beside it, as built: the window program takes over
//          the process, its streams and its exit status
//   Windows: vorn.com -> starts vorn.exe beside it with this console's
//          streams, waits for it and exits with its status; once vorn.exe
//          opens its window it lets vorn.com go (system/console_companion.h)
//          and the prompt comes back at once
//
// window_program_posix.cpp and window_program_windows.cpp do each.

namespace vorn::cli {

// Runs the window program with this program's arguments. Returns the exit
// status to end with: the window program's, or 1 after one line on
// standard error when it could not be started.
int HandOverToWindow(int argc, char* argv[]);

} // namespace vorn::cli
