/*
 * Hands the report's font files to Qt's font database.
 */
#include "platform/report_fonts.h"

#include <filesystem>

#include <QFontDatabase>
#include <QString>

#include "system/font_files.h"

namespace vorn::platform {

void LoadReportFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the loop, so files that fail to load are not tried again.
    loaded = true;
    for (const std::filesystem::path& file : os::ReportFontFiles())
        QFontDatabase::addApplicationFont(QString::fromStdU16String(file.u16string()));
}

} // namespace vorn::platform
