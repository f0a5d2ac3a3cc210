// The window program: one application, one modal calculator window. The
// settings file lives in the user's configuration folder; the window reads
// it when it starts and writes it when it closes, then the process ends.
// The command line (cli/main.cpp, `vorn`) starts it with no option, with
// --find-manual and with --report, its arguments unchanged; the options
// (cli/command_line.h) answer on the terminal and open no window here as
// there: --help and --version at once, the calculator's options through
// cli::Run, with the report drawn by Qt.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include "app/application_arguments.h"
#include "app/display_guard.h"
#include "app/identity.h"
#include "app/manual_check.h"
#include "cli/command_line.h"
#include "cli/report_pdf.h"
#include "cli/run.h"
#include "cli/user_language.h"
#include "export/printable_text.h"
#include "language/languages.h"
#include "platform/extra_fonts.h"
#include "platform/qt_text.h"
#include "platform/session_bus.h"
#include "platform/translations.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "settings/qt_settings_path.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "system/arguments.h"
#include "system/console_companion.h"
#include "system/standard_streams.h"
#include "window/vorn_dlg.h"

namespace {

// On the command line the answer and its own failures own standard error:
// the toolkit's notes (a runtime folder not set, a font substituted) are
// left out there, and only its errors are said, in the program's form, one
// line each. After a fatal one (no platform plugin for the report) Qt would
// abort with a core dump; the program ends here instead, as a failure.
void ToolkitErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    const std::string line = vorn::PrintableText(vorn::platform::Utf8(message.simplified()));
    vorn::os::WriteText(stderr, "vorn: " + line + "\n");
    if (type == QtFatalMsg)
        std::_Exit(vorn::cli::kExitFailed);
}

// The calculator's options, answered without the window. The arguments are
// read again from an application object, which has them whole; a report
// then gets an application of its own on the offscreen platform, whatever
// the environment says, so that it needs no display.
int Calculate(int argc, char* argv[], std::string_view language) {
    using namespace vorn;
    qInstallMessageHandler(ToolkitErrorsOnly);
    cli::CommandLine line;
    {
        QCoreApplication core(argc, argv);
        line = cli::ParseCommandLine(cli::WithoutToolkitOptions(app::ApplicationArguments()));
    }
    if (line.m_action != cli::StartAction::Calculate)
        return cli::Answer(line, stdout, stderr);

    std::unique_ptr<QCoreApplication> application;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* drawArgv[] = {argv[0], platform, offscreen, nullptr};
    int drawArgc = 3;
    if (cli::NeedsGraphics(line.m_options)) {
        application = std::make_unique<QApplication>(drawArgc, drawArgv);
        platform::LoadReportFonts();
        // The report in the language of the answers around it.
        platform::InstallTranslations(language);
    } else
        application = std::make_unique<QCoreApplication>(argc, argv);

    cli::Streams streams;
    streams.m_readInput = os::ReadStandardInput;
    if (cli::NeedsGraphics(line.m_options))
        streams.m_drawReport = cli::DrawReportPdf;
    streams.m_settingsFile = [] { return SettingsFilePath(); };
    const int status = cli::Run(line.m_options, streams);
    const bool written = os::WriteText(stdout, streams.m_strOut);
    os::WriteText(stderr, streams.m_strErr);
    return written ? status : cli::kExitFailed;
}

} // namespace

int main(int argc, char* argv[]) {
    using vorn::cli::StartAction;
    vorn::os::UseBinaryStandardStreams();
    vorn::app::SetApplicationIdentity();

    // The terminal's answers speak the language the command line speaks.
    const std::string_view terminalLanguage =
        vorn::cli::UseTheUsersLanguage(vorn::UserSettingsFilePath());

    // Help, version and a mistake need no display, so they are answered
    // before the application connects to one; Qt's own options are left
    // for Qt.
    const vorn::cli::CommandLine early = vorn::cli::ParseCommandLine(
        vorn::cli::WithoutToolkitOptions(vorn::os::ArgumentsAsGiven(argc, argv)));
    if (early.m_action == StartAction::Calculate)
        return Calculate(argc, argv, terminalLanguage);
    if (early.m_action != StartAction::Window && early.m_action != StartAction::FindManual)
        return vorn::cli::Answer(early, stdout, stderr);

    // For the window, the font index is read while the application
    // connects to the display.
    std::optional<vorn::platform::FontIndexWarmUp> fontIndex;
    if (early.m_action == StartAction::Window)
        fontIndex.emplace();
    vorn::app::DisplayGuard guard;
    QApplication app(argc, argv);
    guard.Release();
    const vorn::cli::CommandLine line =
        vorn::cli::ParseCommandLine(vorn::os::ArgumentsAsGiven(argc, argv));
    if (line.m_action != StartAction::Window && line.m_action != StartAction::FindManual)
        return vorn::cli::Answer(line, stdout, stderr);

    QApplication::setWindowIcon(vorn::res::WindowIcon(vorn::res::kIdiVorn));
    if (line.m_action == StartAction::FindManual)
        return vorn::app::PrintManualPath();

    {
        // The fonts load while the session bus connects.
        const vorn::platform::SessionBusWarmUp bus;
        fontIndex.reset();
        vorn::platform::LoadExtraFonts();
    }
    const std::filesystem::path path = vorn::SettingsFilePath();
    vorn::CreateSettingsFolder(path);
    vorn::SettingsFile settings(path);
    // The window's language: the settings file's, else the desktop's.
    std::vector<std::string> uiLanguages;
    for (const QString& tag : QLocale::system().uiLanguages())
        uiLanguages.push_back(tag.toStdString());
    vorn::platform::InstallTranslations(
        vorn::language::ChooseLanguage(uiLanguages, vorn::LanguageSetting(settings)));

    vorn::CVornDlg dialog(settings);
    // From here on the program answers in its window only.
    vorn::os::ReleaseConsoleCompanion();
    dialog.DoModal();
    return 0;
}
