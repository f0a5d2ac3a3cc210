// On POSIX systems the user's languages are in the environment, read the
// way GNU gettext reads them for a program's messages. A locale that names
// no installed locale still counts (gettext would fall back to the
// untranslated texts there, as setlocale fails): the program reads its
// translations itself, and the name says what the user wants.

#include "system/user_languages.h"

#include <cstdlib>
#include <string_view>

namespace vorn::os {
namespace {

std::string_view NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// "de_DE.UTF-8@euro" -> "de_DE".
std::string_view WithoutEncoding(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

} // namespace

std::vector<std::string> UserLanguages() {
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = NonEmptyVariable(variable);
        if (!locale.empty())
            break;
    }
    // gettext compares the whole name: under "C.UTF-8" LANGUAGE counts.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {"C"};
    std::string_view list = NonEmptyVariable("LANGUAGE");
    if (list.empty()) {
        const std::string_view name = WithoutEncoding(locale);
        return {std::string(name.empty() ? "C" : name)};
    }
    std::vector<std::string> languages;
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        if (const std::string_view name = WithoutEncoding(list.substr(0, end)); !name.empty())
            languages.emplace_back(name);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    // A list without a name leaves the texts untranslated, as "C" does.
    if (languages.empty())
        languages.emplace_back("C");
    return languages;
}

} // namespace vorn::os
