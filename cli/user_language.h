#pragma once
// The command line in the user's language: the language chosen from the
// settings file's Language and the system's languages (the same rule as the
// window's, language/languages.h), its compiled translation, built into the
// program, read without Qt, and language::Tr pointed at it for the rest of
// the process.

#include <filesystem>
#include <string_view>

namespace vorn::cli {

// Chooses and installs the language; gives its code ("en" for English).
// `settingsFile` may be empty (no settings folder): the system decides.
std::string_view UseTheUsersLanguage(const std::filesystem::path& settingsFile);

} // namespace vorn::cli
