// "Help": where it looks for the manual, and that it opens the manual the
// build made through the desktop's opener, or says so when there is none.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "window/manual_lookup.h"
#include "window_fixture.h"

namespace vorn {

namespace {

using HelpButton = WindowTest;

TEST_F(HelpButton, OpensTheBuiltManualAndSaysNothing) {
    Start();
    Click(idc::kHelp);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(m_opened[0].isLocalFile());
    EXPECT_EQ(QFileInfo(m_opened[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(QStringLiteral(VORN_MANUAL_PDF)).canonicalFilePath());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HelpButton, WithoutAManualSaysThatNoViewerCouldBeLaunched) {
    QTemporaryDir empty;
    Start();
    m_dlg->m_manualFolders = {empty.path() + QLatin1Char('/')};
    Click(idc::kHelp);
    EXPECT_TRUE(m_opened.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Unable to launch PDF viewer.");
}

TEST(ManualLookup, LooksBesideTheProgramThenInTheInstalledTreeThenInTheBuild) {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    QStringList folders = ManualFolders(bin);
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0], bin + QLatin1Char('/'));
    EXPECT_EQ(QDir::cleanPath(folders[1]), root.filePath(QStringLiteral("share/doc/vorn")));
    EXPECT_EQ(QDir::cleanPath(folders[2]), QDir::cleanPath(QStringLiteral(VORN_MANUAL_BUILD_DIR)));
    for (const QString& folder : folders)
        EXPECT_TRUE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();

    // The same order over folders of this test's own.
    const QString installed = root.filePath(QStringLiteral("share/doc/vorn"));
    const QString build = root.filePath(QStringLiteral("build"));
    folders[2] = build + QLatin1Char('/');
    struct Case {
        const char* m_strName;
        QStringList m_holding; // folders that hold a manual
        QString m_strFound;    // the folder whose manual is opened; empty for none
    };
    const Case cases[] = {
        {"nowhere", {}, {}},
        {"only in the build", {build}, build},
        {"installed and in the build", {installed, build}, installed},
        {"everywhere", {bin, installed, build}, bin},
        {"beside the program only", {bin}, bin},
    };
    for (const Case& c : cases) {
        for (const QString& folder : {bin, installed, build}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        for (const QString& folder : c.m_holding) {
            QFile manual(QDir(folder).filePath(QLatin1String(kManualName)));
            ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        }
        const QString found = FindManual(folders);
        if (c.m_strFound.isEmpty())
            EXPECT_TRUE(found.isEmpty()) << c.m_strName << ": " << found.toStdString();
        else
            EXPECT_EQ(QDir::cleanPath(found),
                      QDir(c.m_strFound).filePath(QLatin1String(kManualName)))
                << c.m_strName;
    }

    // A folder that bears the manual's name is no manual.
    QDir(bin).removeRecursively();
    QDir(installed).removeRecursively();
    QDir(build).removeRecursively();
    QDir().mkpath(QDir(bin).filePath(QLatin1String(kManualName)));
    EXPECT_TRUE(FindManual(folders).isEmpty());
}

} // namespace

} // namespace vorn
