#pragma once
// Font files that Qt does not find by itself and the program must load.
// The dialogs are laid out for Tahoma, which every Windows has; a Linux
// desktop has it only from Wine's fonts (Debian's fonts-wine), which the
// system's font index does not list. A report drawn without a display (--report) is drawn on Qt's
// offscreen platform, whose font list on Windows is Qt's own fonts folder, which the program does
// not ship: there the report's family, Arial, comes from the system's Fonts folder. On POSIX
// systems the offscreen platform asks fontconfig, which knows every font (font_files_posix.cpp,
// font_files_windows.cpp).

#include <filesystem>
#include <vector>

namespace vorn::os {

// The dialogs' font files: Tahoma's regular face from Wine's fonts on POSIX
// systems (nothing the program shows is drawn in its bold face); none on
// Windows.
std::vector<std::filesystem::path> DialogFontFiles();

// The files of the report's fonts that exist; none where nothing is needed.
std::vector<std::filesystem::path> ReportFontFiles();

} // namespace vorn::os
