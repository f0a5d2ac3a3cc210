#pragma once
// The window program in the user's language: Qt's translators for the
// program's own texts (built into the program) and for Qt's dialogs and
// buttons (Qt's own translation, from Qt's translations folder), the same
// translations for the code without Qt, which looks its texts up through
// language::Tr, and the pictures with words in that language.

#include <string_view>

#include <QString>

namespace vorn::platform {

// Installs the translations of `language` ("de", "pt_BR", ...) into the
// running application, after removing any installed before; "en" or an
// empty code leaves the program English. False when the program has no
// translation of that language (it stays English then).
bool InstallTranslations(std::string_view language);

// The language whose translations are installed; "en" when none are.
QString InstalledLanguage();

} // namespace vorn::platform
