#pragma once
// The command line's arguments as the program reads them: UTF-8 on every
// system. POSIX systems hand them over as bytes, which are UTF-8 already;
// Windows keeps the line in UTF-16, and main's argv would lose what the
// ANSI code page cannot hold (arguments.cpp, arguments_posix.cpp, arguments_windows.cpp).

#include <string>
#include <vector>

namespace vorn::os {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, const char* const* argv);

// The arguments after the program's name, as main was given them.
std::vector<std::string> ArgumentsAsGiven(int argc, const char* const* argv);

} // namespace vorn::os
