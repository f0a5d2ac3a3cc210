#include "system/arguments.h"

#include <windows.h>

#include <shellapi.h>

#include "system/wide_text_windows.h"

namespace vorn::os {

std::vector<std::string> ProgramArguments(int, const char* const*) {
    // The system's own reading of the line, by the rules every program's
    // start-up code follows (quotes and backslashes).
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> out;
    if (!args)
        return out;
    for (int i = 1; i < count; ++i)
        out.push_back(Utf8(args[i]));
    ::LocalFree(args);
    return out;
}

} // namespace vorn::os
