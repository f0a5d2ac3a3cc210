#include "system/standard_streams.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "system/wide_text_windows.h"

namespace vorn::os {

namespace {

// The console behind a stream, or nothing when it is a file, a pipe or no
// stream at all.
HANDLE ConsoleOf(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

std::wstring Wide(std::string_view text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = Wide(text);
    // In pieces, as a console takes them; a piece never ends between the
    // two halves of a surrogate pair.
    constexpr std::size_t kPiece = 8192;
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t count = std::min(kPiece, wide.size() - at);
        if (at + count < wide.size() && IS_HIGH_SURROGATE(wide[at + count - 1]))
            --count;
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(count), &written,
                             nullptr) ||
            written == 0)
            return false;
        at += written;
    }
    return true;
}

std::optional<std::string> ReadFromConsole(HANDLE console) {
    std::wstring typed;
    wchar_t buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!::ReadConsoleW(console, buffer, static_cast<DWORD>(std::size(buffer)), &read, nullptr))
            return std::nullopt;
        if (read == 0)
            break;
        const std::wstring_view piece(buffer, read);
        // Ctrl+Z at the start of a line ends the input, as it does for the
        // C library.
        const bool lineStart = typed.empty() || typed.back() == L'\n';
        if (lineStart && piece.front() == L'\x1A')
            break;
        typed.append(piece);
    }
    return Utf8(std::wstring_view(typed));
}

} // namespace

void UseBinaryStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr})
        if (_fileno(stream) >= 0)
            _setmode(_fileno(stream), _O_BINARY);
}

bool WriteText(std::FILE* stream, std::string_view text) {
    // What the C library holds of the stream goes first, in its order.
    if (const HANDLE console = ConsoleOf(stream))
        return std::fflush(stream) == 0 && WriteToConsole(console, text);
    return WriteBytes(stream, text);
}

std::optional<std::string> ReadStandardInput() {
    if (const HANDLE console = ConsoleOf(stdin))
        return ReadFromConsole(console);
    return ReadBytesToEnd(stdin);
}

} // namespace vorn::os
