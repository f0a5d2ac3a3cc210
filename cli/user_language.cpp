/*
 * Picks a language code, loads its compiled catalog into one static object and points the
 * translator at a function that searches it.
 */
#include "cli/user_language.h"

#include <span>

#include "language/languages.h"
#include "language/qm_catalog.h"
#include "language/translate.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "system/user_languages.h"
#include "translations/compiled_translations.h"

namespace vorn::cli {
namespace {

language::QmCatalog& Catalog() {
    // Static, so the catalog outlives the call that fills it.
    static language::QmCatalog catalog;
    return catalog;
}

std::string_view FindInCatalog(std::string_view context, std::string_view text) {
    return Catalog().Find(context, text);
}

} // namespace

std::string_view UseTheUsersLanguage(const std::filesystem::path& settingsFile) {
    const std::string setting = settingsFile.empty() ? std::string() : LanguageSetting(SettingsFile(settingsFile));
    const std::string_view code = language::ChooseLanguage(os::UserLanguages(), setting);
    const std::span<const unsigned char> compiled = translations::Compiled(code);
    // A code without compiled bytes leaves the text untranslated, and English is returned whatever
    // was chosen.
    if (compiled.empty()) {
        language::SetTranslator(nullptr);
        return language::kEnglish;
    }
    // Filled before the translator is first installed, so lookups never meet an unloaded catalog.
    Catalog() = language::QmCatalog(std::span(reinterpret_cast<const char*>(compiled.data()), compiled.size()));
    language::SetTranslator(&FindInCatalog);
    return code;
}

} // namespace vorn::cli
