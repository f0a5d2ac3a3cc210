// `--find-manual` presses the window's Help button and reports what Help
// would open, or what it would say, without a viewer or a message box.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/manual_check.h"
#include "settings/settings_file.h"
#include "window/manual_lookup.h"
#include "window/vorn_dlg.h"

namespace vorn::app {
namespace {

class PressingHelp : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_dialog.OnInitDialog();
    }

    QTemporaryDir m_dir;
    SettingsFile m_settings{std::filesystem::path(m_dir.filePath("Vorn.ini").toStdString())};
    CVornDlg m_dialog{m_settings};
};

TEST_F(PressingHelp, GivesTheManualThatHelpWouldOpen) {
    const QString folder = m_dir.filePath("doc");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile manual(QDir(folder).filePath(QLatin1String(kManualName)));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    m_dialog.m_manualFolders = {folder + "/../doc/"};

    const HelpOutcome outcome = PressHelp(m_dialog);
    // The path comes back clean, as the check prints it.
    EXPECT_EQ(outcome.m_strOpened, manual.fileName());
    EXPECT_TRUE(outcome.m_strMessage.isEmpty()) << outcome.m_strMessage.toStdString();
}

TEST_F(PressingHelp, GivesTheMessageWhenThereIsNoManual) {
    m_dialog.m_manualFolders = {m_dir.path() + "/"};
    const HelpOutcome outcome = PressHelp(m_dialog);
    EXPECT_TRUE(outcome.m_strOpened.isEmpty()) << outcome.m_strOpened.toStdString();
    EXPECT_EQ(outcome.m_strMessage, "Unable to launch PDF viewer.");
}

} // namespace
} // namespace vorn::app
