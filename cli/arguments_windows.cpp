#include "cli/arguments.h"

#include <windows.h>

#include <shellapi.h>

namespace vorn::cli {

namespace {

std::string Utf8(const wchar_t* text) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}

} // namespace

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

} // namespace vorn::cli
