#pragma once
// On Windows the program can be started through its console companion,
// vorn.com, which waits for it so that the command line gets its answers
// and its exit status. Once the program opens its window it answers nothing
// more there, and lets the companion go: the shell's prompt comes back as
// for any windowed program. Elsewhere there is no companion and nothing to
// do (console_companion_posix.cpp, console_companion_windows.cpp).

namespace vorn::os {

void ReleaseConsoleCompanion();

} // namespace vorn::os
