// The user's languages on POSIX systems, environment by environment, as
// GNU gettext reads them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "system/user_languages.h"

namespace vorn::os {
namespace {

// The order counts: entry i here goes with values[i], with m_saved[i] and with column i of the
// case table, so a reordering has to be made in all of them.
const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the four variables for the life of the object (nullptr: unset), and
// puts back what was there.
class LanguageVariables {
public:
    // Needs at least four values, as they are read by index without a check. Each old value is
    // saved before it is replaced.
    explicit LanguageVariables(const std::vector<const char*>& values) {
        for (std::size_t i = 0; i < 4; ++i) {
            const char* old = std::getenv(kVariables[i]);
            // Copied into a string because the pointer from getenv may go stale once setenv or
            // unsetenv runs; nullopt keeps "not set" apart from "set but empty".
            m_saved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            Set(kVariables[i], values[i]);
        }
    }
    ~LanguageVariables() {
        for (std::size_t i = 0; i < 4; ++i)
            Set(kVariables[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
    }
    // A copy would put the old values back a second time, perhaps over what a later object had
    // set.
    LanguageVariables(const LanguageVariables&) = delete;
    LanguageVariables& operator=(const LanguageVariables&) = delete;

private:
    // nullptr removes the variable, while "" leaves it set but empty, a difference the case "empty
    // ones count as unset" depends on.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::optional<std::string>> m_saved;
};

// The first non-empty one of LC_ALL, LC_MESSAGES and LANG names the locale, and LANGUAGE replaces
// it unless the locale is unset, C or POSIX. With LANGUAGE "de", LC_MESSAGES "POSIX" and LANG
// "fr_FR" the locale is POSIX, so "de" is ignored and the answer is "C".
TEST(UserLanguages, ReadsTheEnvironmentAsGettextDoes) {
    const struct {
        const char* m_name;
        // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr: not set.
        std::vector<const char*> m_variables;
        std::vector<std::string> m_languages;
    } cases[] = {
        {"nothing set", {nullptr, nullptr, nullptr, nullptr}, {"C"}},
        {"LANG", {nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de_DE"}},
        {"LANG with a modifier", {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro"}, {"de_AT"}},
        {"LANG with a modifier alone", {nullptr, nullptr, nullptr, "sr_RS@latin"}, {"sr_RS"}},
        {"LANG of a language alone", {nullptr, nullptr, nullptr, "ja"}, {"ja"}},
        {"LC_MESSAGES before LANG", {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR"}},
        {"LC_ALL before LC_MESSAGES", {nullptr, "es_ES", "fr_FR", "de_DE"}, {"es_ES"}},
        {"empty ones count as unset", {"", "", "", "pt_BR.UTF-8"}, {"pt_BR"}},
        {"the C locale", {nullptr, nullptr, nullptr, "C"}, {"C"}},
        {"the POSIX locale", {nullptr, nullptr, nullptr, "POSIX"}, {"C"}},
        {"C.UTF-8", {nullptr, nullptr, nullptr, "C.UTF-8"}, {"C"}},
        {"LANGUAGE before the locale", {"fr:de", nullptr, nullptr, "ja_JP.UTF-8"}, {"fr", "de"}},
        {"LANGUAGE of locale names",
         {"zh_TW.UTF-8:pt_PT@x:zh_CN", nullptr, nullptr, "de_DE"},
         {"zh_TW", "pt_PT", "zh_CN"}},
        {"LANGUAGE with empty names", {":de::fr:", nullptr, nullptr, "de_DE"}, {"de", "fr"}},
        {"LANGUAGE of no names", {"::", nullptr, nullptr, "de_DE"}, {"C"}},
        {"LANGUAGE with C", {"C:de", nullptr, nullptr, "de_DE"}, {"C", "de"}},
        {"LANGUAGE under the C locale", {"de", nullptr, nullptr, "C"}, {"C"}},
        {"LANGUAGE under the POSIX locale", {"de", nullptr, "POSIX", "fr_FR"}, {"C"}},
        {"LANGUAGE without a locale", {"de", nullptr, nullptr, nullptr}, {"C"}},
        {"LANGUAGE under C.UTF-8", {"de:fr", nullptr, nullptr, "C.UTF-8"}, {"de", "fr"}},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        EXPECT_TRUE(names.insert(c.m_name).second) << "twice: " << c.m_name;
        // Destroyed at the end of each round, after UserLanguages has read the environment, so one
        // case's variables do not reach the next.
        const LanguageVariables variables(c.m_variables);
        EXPECT_EQ(UserLanguages(), c.m_languages) << c.m_name;
    }
}

} // namespace
} // namespace vorn::os
