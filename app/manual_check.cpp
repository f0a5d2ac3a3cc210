#include "app/manual_check.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string_view>

#include <QAbstractButton>
#include <QDir>
#include <QUrl>

#include "language/translate.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/settings_file.h"
#include "system/standard_streams.h"
#include "window/vorn_dlg.h"

namespace vorn::app {

HelpOutcome PressHelp(CVornDlg& dialog) {
    HelpOutcome outcome;
    platform::SetOpenHook([&outcome](const QUrl& url) {
        outcome.m_strOpened = url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
        return !outcome.m_strOpened.isEmpty();
    });
    platform::SetMessageHook(
        [&outcome](const QString& text, platform::MessageIcon) { outcome.m_strMessage = text; });
    if (auto* help = dialog.Item<QAbstractButton>(idc::kHelp))
        help->click();
    platform::SetOpenHook({});
    platform::SetMessageHook({});
    return outcome;
}

int PrintManualPath() {
    // An empty path is a settings file that reads as defaults and takes no
    // writes: the check leaves the user's settings alone.
    SettingsFile noSettings{std::filesystem::path()};
    CVornDlg dialog(noSettings);
    dialog.OnInitDialog();
    const HelpOutcome outcome = PressHelp(dialog);
    if (outcome.m_strOpened.isEmpty()) {
        //: Said on the terminal by --find-manual when pressing Help opened no file and
        //: showed no message.
        const std::string_view nothing = language::Tr("Start", "Help opened nothing.");
        const QString message = outcome.m_strMessage.isEmpty()
                                    ? QString::fromUtf8(nothing.data(), std::ssize(nothing))
                                    : outcome.m_strMessage;
        os::WriteText(stderr, "vorn: " + message.toStdString() + "\n");
        return 1;
    }
    // As the system writes paths (backslashes on Windows), in UTF-8 like
    // every answer of the program.
    std::printf("%s\n", QDir::toNativeSeparators(outcome.m_strOpened).toUtf8().constData());
    return 0;
}

} // namespace vorn::app
