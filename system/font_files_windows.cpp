/*
 * Builds the report's font paths from the system's Fonts folder and keeps those that exist; a
 * failed lookup gives an empty list, not an error.
 */
#include "system/font_files.h"

#include <system_error>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace vorn::os {

std::vector<std::filesystem::path> DialogFontFiles() {
    return {};
}

std::vector<std::filesystem::path> ReportFontFiles() {
    wchar_t* folder = nullptr;
    std::filesystem::path fonts;
    // The string must be released with CoTaskMemFree whether or not the call succeeds.
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder)))
        fonts = folder;
    ::CoTaskMemFree(folder);
    std::vector<std::filesystem::path> files;
    if (fonts.empty())
        return files;
    for (const wchar_t* name : {L"arial.ttf", L"arialbd.ttf"}) {
        std::error_code error;
        // With an error_code nothing is thrown: a file that cannot be examined is left out.
        if (std::filesystem::is_regular_file(fonts / name, error))
            files.push_back(fonts / name);
    }
    return files;
}

} // namespace vorn::os
