#include "platform/extra_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace vorn::platform {

void LoadExtraFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

} // namespace vorn::platform
