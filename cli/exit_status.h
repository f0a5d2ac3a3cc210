#pragma once
// The exit statuses of the program, the one place scripts can read them
// from: 0 answered, 1 something failed (a file, a row of a batch, the
// window's display), 2 the command line was not understood. The manual and
// docs/command-line.md list them; the tests spell the numbers out.

namespace vorn::cli {

inline constexpr int kExitFailed = 1;   // a file or a row of a batch failed
inline constexpr int kExitBadUsage = 2; // an option or its value is wrong
// No display for the window: a failure like any other, in one line.
inline constexpr int kExitNoDisplay = kExitFailed;

} // namespace vorn::cli
