// On POSIX systems the configuration folder is the one that the platform
// names ($XDG_CONFIG_HOME, by default ~/.config).

#include "settings/settings_path.h"

namespace vorn {

std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder) {
    return platformFolder;
}

} // namespace vorn
