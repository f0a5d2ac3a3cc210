#pragma once
// The languages the program speaks and the rule for choosing one, the same
// for the window and the command line: the settings file's Language, when
// it names one of them, else the first of the system's preferred languages
// (os::UserLanguages(), or QLocale::uiLanguages() in the window) that one
// of them fits, else English.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vorn::language {

struct ShippedLanguage {
    std::string_view m_code; // as in the file names: translations/vorn_<code>.ts
    std::string_view m_name; // in the language itself, for a menu of languages
};

// English, the language of the source texts, first; then the translations.
inline constexpr std::array<ShippedLanguage, 7> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"zh_CN", "简体中文"},
    {"ja", "日本語"},
}};

inline constexpr std::string_view kEnglish = "en";

// The pseudo-language the build makes for testing (every letter accented,
// every text longer and bracketed): never the system's, chosen only by the
// settings file's Language.
inline constexpr std::string_view kPseudoLanguage = "en_XA";

// The code of the language to speak (one of kLanguages).
//
// `setting` is the settings file's Language: a code of kLanguages or
// kPseudoLanguage (case and "-" for "_" do not matter) chooses that
// language; an empty or unknown one follows the system.
//
// `preferred` holds the system's languages, most wanted first, as BCP 47
// tags ("de-AT", "zh-Hans-CN") or POSIX locale names ("de_DE.UTF-8",
// "C"). The first that fits a language of kLanguages wins: any region of a
// language fits it (de-CH: de), and any Portuguese fits pt_BR. Chinese fits
// zh_CN unless it is written in traditional characters: zh-Hant*, or
// without a script zh-TW, zh-HK and zh-MO, do not fit. An English tag, and
// the locales "C" and "POSIX" (the system's untranslated texts), choose
// English; so does a list in which nothing fits.
std::string_view ChooseLanguage(std::span<const std::string> preferred, std::string_view setting);

} // namespace vorn::language
