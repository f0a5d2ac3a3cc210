#pragma once
// UTF-16 text of the Windows API as the command line writes it: UTF-8.
// Only the *_windows.cpp files of cli/ include it.

#include <windows.h>

#include <string>

namespace vorn::cli {

inline std::string Utf8(const wchar_t* text) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}

} // namespace vorn::cli
