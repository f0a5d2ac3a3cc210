#include "system/error_text.h"

#include <string_view>

#include <windows.h>

#include "system/wide_text_windows.h"

namespace vorn::os {

namespace {

// The system's texts are sentences ending in a full stop and a line break.
std::string SentencePart(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string ErrorText(const std::error_code& error) {
    // errno's values (the generic category) have the C library's texts,
    // which are English and ASCII on Windows.
    if (error.category() != std::system_category())
        return error.message();
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0,
        nullptr);
    std::string message =
        length ? Utf8(std::wstring_view(text, length)) : "error " + std::to_string(error.value());
    ::LocalFree(text);
    return SentencePart(std::move(message));
}

} // namespace vorn::os
