#pragma once
// The arguments after the program's name as the application object has
// them: whole on every platform (UTF-16 on Windows, where main's argv
// holds only what the ANSI code page can), here in UTF-8 for
// cli::ParseCommandLine. Needs a QCoreApplication.

#include <string>
#include <vector>

namespace vorn::app {

std::vector<std::string> ApplicationArguments();

} // namespace vorn::app
