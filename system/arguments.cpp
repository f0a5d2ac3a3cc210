/*
 * Copies main's arguments from index 1 on, a null entry becoming an empty string.
 */
#include "system/arguments.h"

namespace vorn::os {

std::vector<std::string> ArgumentsAsGiven(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

} // namespace vorn::os
