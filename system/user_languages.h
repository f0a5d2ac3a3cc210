#pragma once
// The languages the user wants the program's texts in, most wanted first,
// as the system keeps them (user_languages_posix.cpp,
// user_languages_windows.cpp); language::ChooseLanguage picks the one to
// speak from them.

#include <string>
#include <vector>

namespace vorn::os {

// The user's languages for the texts of programs, most wanted first.
//
// POSIX: as GNU gettext reads them. The locale of messages is the first
// non-empty one of LC_ALL, LC_MESSAGES and LANG ("C" when none is set).
// When that is "C" or "POSIX" the list is just {"C"}: the programs' own
// texts, whatever LANGUAGE says. Otherwise it is LANGUAGE's colon-separated
// list when that is set and not empty, else the locale. Each name loses its
// encoding and modifier: "de_DE.UTF-8@euro" gives "de_DE".
//
// Windows: the user's preferred languages for the user interface, as tags
// like "de-DE" (GetUserPreferredUILanguages).
std::vector<std::string> UserLanguages();

} // namespace vorn::os
