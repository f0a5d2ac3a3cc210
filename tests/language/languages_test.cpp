// The choice of the language: the setting first, then the system's
// languages in order, each fitting a shipped language or not.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "language/languages.h"

namespace vorn::language {
namespace {

// The whole vectors are compared, so a language added, dropped, renamed or moved to another place
// fails the test. The pseudo-language en_XA is not in this table, though the test below shows that
// a setting can choose it.
TEST(Languages, ShipsSixTranslationsBesideEnglish) {
    std::vector<std::string> table;
    for (const ShippedLanguage& language : kLanguages)
        table.push_back(std::string(language.m_code) + " " + std::string(language.m_name));
    EXPECT_EQ(table, (std::vector<std::string>{"en English", "de Deutsch", "fr Français",
                                               "es Español", "pt_BR Português (Brasil)",
                                               "zh_CN 简体中文", "ja 日本語"}));
}

// An entry of the system's list fits loosely: de-AT gives de and pt-PT gives pt_BR. For Chinese
// the script counts before the region, so zh-Hans-HK fits zh_CN and zh-Hant-CN does not. English
// and the C locale end the search, so {"C", "de"} gives en, while a language not shipped is passed
// over.
TEST(Languages, ChoosesTheFirstThatFits) {
    const struct {
        const char* m_name;
        std::vector<std::string> m_preferred;
        // Empty means no setting. A setting must name a shipped language in full, apart from
        // capitals and a dash for the underscore: zh-CN gives zh_CN, but de_AT or pt is ignored
        // and the system's list decides, here giving ja.
        std::string_view m_setting;
        // Never empty: when neither the setting nor the list fits, English is chosen.
        std::string_view m_chosen;
    } cases[] = {
        // The system's list alone.
        {"a language", {"de"}, "", "de"},
        {"a language of a region", {"de-AT"}, "", "de"},
        {"a POSIX locale name", {"de_DE"}, "", "de"},
        {"a POSIX name with encoding and modifier", {"de_DE.UTF-8@euro"}, "", "de"},
        {"Swiss German", {"de-CH"}, "", "de"},
        {"Canadian French", {"fr-CA"}, "", "fr"},
        {"Mexican Spanish", {"es-MX"}, "", "es"},
        {"Japanese", {"ja"}, "", "ja"},
        {"Japanese with a script", {"ja-Jpan-JP"}, "", "ja"},
        {"Portuguese of Brazil", {"pt-BR"}, "", "pt_BR"},
        {"Portuguese of Portugal", {"pt-PT"}, "", "pt_BR"},
        {"Portuguese alone", {"pt"}, "", "pt_BR"},
        {"Chinese of China", {"zh-CN"}, "", "zh_CN"},
        {"Chinese of Singapore", {"zh_SG"}, "", "zh_CN"},
        {"simplified Chinese", {"zh-Hans"}, "", "zh_CN"},
        {"simplified Chinese of China", {"zh-Hans-CN"}, "", "zh_CN"},
        {"simplified Chinese of Hong Kong", {"zh-Hans-HK"}, "", "zh_CN"},
        {"Chinese alone", {"zh"}, "", "zh_CN"},
        {"Chinese of Taiwan", {"zh-TW"}, "", "en"},
        {"Chinese of Hong Kong", {"zh_HK.UTF-8"}, "", "en"},
        {"Chinese of Macau", {"zh-MO"}, "", "en"},
        {"traditional Chinese", {"zh-Hant"}, "", "en"},
        {"traditional Chinese of China", {"zh-Hant-CN"}, "", "en"},
        {"traditional Chinese, then Japanese", {"zh-Hant-TW", "ja-JP"}, "", "ja"},
        {"a language not shipped, then one", {"it-IT", "fr-FR"}, "", "fr"},
        {"English first", {"en-US", "de-DE"}, "", "en"},
        {"English after", {"de-DE", "en-US"}, "", "de"},
        {"British English", {"en-GB"}, "", "en"},
        {"the C locale", {"C"}, "", "en"},
        {"the POSIX locale", {"POSIX"}, "", "en"},
        {"the C locale before a language", {"C", "de"}, "", "en"},
        {"nothing fits", {"it", "nl-NL", "ru"}, "", "en"},
        {"no list", {}, "", "en"},
        {"an empty tag", {"", "es"}, "", "es"},
        {"a language code in capitals", {"DE-de"}, "", "de"},
        {"a longer code that starts the same", {"den", "ja"}, "", "ja"},
        // The setting.
        {"a setting", {"de-DE"}, "fr", "fr"},
        {"a setting of English", {"de-DE"}, "en", "en"},
        {"a setting of a region's language", {"en-US"}, "pt_BR", "pt_BR"},
        {"a setting with a dash", {"en-US"}, "zh-CN", "zh_CN"},
        {"a setting in capitals", {"en-US"}, "JA", "ja"},
        {"an unknown setting", {"de-DE"}, "it", "de"},
        {"a setting of a language's region", {"ja"}, "de_AT", "ja"},
        {"a setting of Portuguese", {"ja"}, "pt", "ja"},
        {"an unknown setting, nothing fits", {"it"}, "xx", "en"},
        {"a setting of the pseudo-language", {"de-DE"}, "en_XA", "en_XA"},
        {"the pseudo-language is never the system's", {"en-XA", "fr"}, "", "en"},
    };
    // A failure is known only by its case's name, so two cases of one name could not be told
    // apart.
    std::set<std::string> names;
    for (const auto& c : cases) {
        // insert gives false in second for a name already there. EXPECT lets the remaining cases
        // run, so one run shows all that fail.
        EXPECT_TRUE(names.insert(c.m_name).second) << "twice: " << c.m_name;
        EXPECT_EQ(ChooseLanguage(c.m_preferred, c.m_setting), c.m_chosen) << c.m_name;
    }
}

} // namespace
} // namespace vorn::language
