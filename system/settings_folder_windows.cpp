// On Windows the platform names the local application data
// (C:\Users\<user>\AppData\Local); the settings have always lived in the
// roaming one beside it (C:\Users\<user>\AppData\Roaming), which follows the
// user from machine to machine. The last folder of the local path is
// replaced by "Roaming".

#include "system/settings_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace vorn::os {

std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder) {
    std::filesystem::path local = platformFolder;
    // "C:\Users\u\AppData\Local\" names the same folder as without the
    // separator.
    if (!local.has_filename() && local.has_parent_path())
        local = local.parent_path();
    return local.parent_path() / L"Roaming";
}

std::filesystem::path PlatformSettingsFolder() {
    // The folder Qt names for the window (QStandardPaths asks the same
    // question, without checking that the folder exists).
    wchar_t* folder = nullptr;
    std::filesystem::path path;
    if (SUCCEEDED(
            ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        path = folder;
    ::CoTaskMemFree(folder);
    return path;
}

} // namespace vorn::os
