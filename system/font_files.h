#pragma once
// Font files that Qt does not find by itself and the program must load.
// A report drawn without a display (--report) is drawn on Qt's offscreen
// platform, whose font list on Windows is Qt's own fonts folder, which the
// program does not ship: there the report's family, Arial, comes from the
// system's Fonts folder. On POSIX systems the offscreen platform asks
// fontconfig, which knows every font (font_files_posix.cpp,
// font_files_windows.cpp).

#include <filesystem>
#include <vector>

namespace vorn::os {

// The files of the report's fonts that exist; none where nothing is needed.
std::vector<std::filesystem::path> ReportFontFiles();

} // namespace vorn::os
