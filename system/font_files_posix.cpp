#include "system/font_files.h"

namespace vorn::os {

std::vector<std::filesystem::path> ReportFontFiles() {
    return {};
}

} // namespace vorn::os
