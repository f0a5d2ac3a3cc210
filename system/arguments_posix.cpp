#include "system/arguments.h"

namespace vorn::os {

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
    // The bytes as they were given, which are UTF-8 on these systems.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

} // namespace vorn::os
