/*
 * Both lists are fixed: one path, returned without checking that it exists, and none.
 */
#include "system/font_files.h"

namespace vorn::os {

std::vector<std::filesystem::path> DialogFontFiles() {
    return {"/usr/share/wine/fonts/tahoma.ttf"};
}

std::vector<std::filesystem::path> ReportFontFiles() {
    return {};
}

} // namespace vorn::os
