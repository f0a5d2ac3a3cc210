// The calculator's process: one application, one modal calculator window.
// The settings file lives in the user's configuration folder; the window
// reads it when it starts and writes it when it closes, then the process ends.

#include <QApplication>

#include "res/resource_ids.h"
#include "res/resources.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "window/vorn_dlg.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorn"));
    QApplication::setWindowIcon(vorn::res::Icon(vorn::res::kIdiVorn));

    const std::filesystem::path path = vorn::SettingsFilePath();
    vorn::CreateSettingsFolder(path);
    vorn::SettingsFile settings(path);

    vorn::CVornDlg dialog(settings);
    dialog.DoModal();
    return 0;
}
