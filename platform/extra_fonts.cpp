#include "platform/extra_fonts.h"

#include <filesystem>

#include <QFontDatabase>
#include <QString>

#include "system/font_files.h"

namespace vorn::platform {

void LoadExtraFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const std::filesystem::path& file : os::DialogFontFiles())
        QFontDatabase::addApplicationFont(QString::fromStdU16String(file.u16string()));
}

} // namespace vorn::platform
