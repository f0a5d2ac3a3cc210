// The calculator's process: one application, one modal calculator window.
// The settings file lives in the user's configuration folder; the window
// reads it when it starts and writes it when it closes, then the process ends.
// The options of the command line (app/command_line.h) answer on the
// terminal and open no window.

#include <cstdio>

#include <QApplication>

#include "app/command_line.h"
#include "app/identity.h"
#include "app/manual_check.h"
#include "platform/console_companion.h"
#include "platform/standard_streams.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "window/vorn_dlg.h"

int main(int argc, char* argv[]) {
    using vorn::app::StartAction;
    vorn::platform::UseBinaryStandardStreams();
    vorn::app::SetApplicationIdentity();

    // Help, version and a mistake need no display, so they are answered
    // before the application connects to one; Qt's own options are left
    // for Qt.
    const vorn::app::CommandLine early = vorn::app::ParseCommandLine(
        vorn::app::WithoutToolkitOptions(vorn::app::Arguments(argc, argv)));
    if (early.m_action != StartAction::Window && early.m_action != StartAction::FindManual)
        return vorn::app::Answer(early, stdout, stderr);

    QApplication app(argc, argv);
    const vorn::app::CommandLine line =
        vorn::app::ParseCommandLine(vorn::app::Arguments(argc, argv));
    if (line.m_action != StartAction::Window && line.m_action != StartAction::FindManual)
        return vorn::app::Answer(line, stdout, stderr);

    QApplication::setWindowIcon(vorn::res::Icon(vorn::res::kIdiVorn));
    if (line.m_action == StartAction::FindManual)
        return vorn::app::PrintManualPath();

    const std::filesystem::path path = vorn::SettingsFilePath();
    vorn::CreateSettingsFolder(path);
    vorn::SettingsFile settings(path);

    vorn::CVornDlg dialog(settings);
    // From here on the program answers in its window only.
    vorn::platform::ReleaseConsoleCompanion();
    dialog.DoModal();
    return 0;
}
