// On POSIX systems the configuration folder is the one that the platform
// names ($XDG_CONFIG_HOME, by default ~/.config).

#include "system/settings_folder.h"

#include <cstdlib>
#include <string_view>

namespace vorn::os {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder) {
    return platformFolder;
}

std::filesystem::path PlatformSettingsFolder() {
    // As Qt finds it for the window, so that both read the same file.
    if (const std::string_view config = Variable("XDG_CONFIG_HOME"); !config.empty())
        return std::filesystem::path(config);
    std::string_view home = Variable("HOME");
    if (home.empty())
        home = "/";
    return std::filesystem::path(home) / ".config";
}

} // namespace vorn::os
