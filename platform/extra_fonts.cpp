/*
 * Registers the font files listed by the system layer with Qt's font database, one list for the
 * dialogs and one for reports, each at most once per process.
 */
#include "platform/extra_fonts.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <QFontDatabase>
#include <QString>

#include "system/font_files.h"

namespace vorn::platform {

namespace {

void AddFontFiles(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files)
        QFontDatabase::addApplicationFont(QString::fromStdU16String(file.u16string()));
}

} // namespace

void LoadExtraFonts() {
    static bool loaded = false;
    // The flag is set before the files are added, so a later call does not try them again.
    if (!std::exchange(loaded, true))
        AddFontFiles(os::DialogFontFiles());
}

void LoadReportFonts() {
    static bool loaded = false;
    if (!std::exchange(loaded, true))
        AddFontFiles(os::ReportFontFiles());
}

} // namespace vorn::platform
