#include "system/arguments.h"

namespace vorn::os {

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
    // The bytes as they were given, which are UTF-8 on these systems.
    return ArgumentsAsGiven(argc, argv);
}

} // namespace vorn::os
