/*
 * Hands argc and argv unchanged to Arguments, with no re-encoding here.
 */
#include "cli/arguments.h"

#include "cli/command_line.h"

namespace vorn::cli {

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
    return Arguments(argc, argv);
}

} // namespace vorn::cli
