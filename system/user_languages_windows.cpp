// On Windows the user's languages are the user's preferred languages for
// the user interface, as the system lists them (the language of Windows
// itself last, where the user named others first).

#include "system/user_languages.h"

#include <windows.h>

#include <string_view>

#include "system/wide_text_windows.h"

namespace vorn::os {

std::vector<std::string> UserLanguages() {
    ULONG count = 0;
    ULONG length = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
        return {};
    // The names one after another, each ended by a zero, the list by one
    // more.
    std::wstring names(length, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length))
        return {};
    names.resize(length);
    std::vector<std::string> languages;
    std::wstring_view rest(names);
    while (!rest.empty() && rest.front() != L'\0') {
        const std::size_t end = rest.find(L'\0');
        languages.push_back(Utf8(rest.substr(0, end)));
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    }
    return languages;
}

} // namespace vorn::os
