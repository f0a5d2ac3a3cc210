#pragma once
// A new settings file ends its lines as the system's own ini files do: LF on
// POSIX systems, CR LF on Windows. Expected texts are written with LF and
// given the system's line ends here.

#include <string>
#include <string_view>

#include "system/file_system.h"

namespace vorn {

inline std::string NativeLines(std::string_view text) {
    std::string native;
    for (char c : text) {
        if (c == '\n')
            native += os::NativeLineEnd();
        else
            native += c;
    }
    return native;
}

} // namespace vorn
