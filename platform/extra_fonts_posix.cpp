#include "platform/extra_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace vorn::platform {

void LoadExtraFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

} // namespace vorn::platform
