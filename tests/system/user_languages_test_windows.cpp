// The user's languages on Windows: the system's list of the user's
// languages for the user interface, as language tags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/user_languages.h"

namespace vorn::os {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// "de" or "de-DE".
bool IsLanguageTag(const std::string& tag) {
    const bool language = tag.size() >= 2 && IsLower(tag[0]) && IsLower(tag[1]);
    if (tag.size() == 2)
        return language;
    return language && tag.size() == 5 && tag[2] == '-' && IsUpper(tag[3]) && IsUpper(tag[4]);
}

TEST(UserLanguages, AreTheSystemsLanguageTags) {
    const std::vector<std::string> languages = UserLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& tag : languages)
        EXPECT_TRUE(IsLanguageTag(tag)) << tag;
}

} // namespace
} // namespace vorn::os
