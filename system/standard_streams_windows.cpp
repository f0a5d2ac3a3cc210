#include "system/standard_streams.h"

#include <cstdio>
#include <initializer_list>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace vorn::os {

void UseBinaryStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

Utf8Console::Utf8Console() : m_nSavedPage(::GetConsoleOutputCP()) {
    // 0 without a console: the output goes to a pipe or a file, as it is.
    if (m_nSavedPage != 0)
        ::SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    if (m_nSavedPage != 0)
        ::SetConsoleOutputCP(m_nSavedPage);
}

} // namespace vorn::os
