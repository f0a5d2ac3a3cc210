// On Windows the platform names the local application data
// (C:\Users\<user>\AppData\Local); the settings have always lived in the
// roaming one beside it (C:\Users\<user>\AppData\Roaming), which follows the
// user from machine to machine. The last folder of the local path is
// replaced by "Roaming".

#include "settings/settings_path.h"

namespace vorn {

std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder) {
    std::filesystem::path local = platformFolder;
    // "C:\Users\u\AppData\Local\" names the same folder as without the
    // separator.
    if (!local.has_filename() && local.has_parent_path())
        local = local.parent_path();
    return local.parent_path() / L"Roaming";
}

} // namespace vorn
