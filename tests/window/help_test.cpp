// "Help": where it looks for the manual, and that it opens the manual the
// build made through the desktop's opener, or says so when there is none.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_faults.h"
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
    // The window program of an installed tree lies in lib/vorn/.
    const QString bin = root.filePath(QStringLiteral("lib/vorn"));
    const QString installed = root.filePath(QStringLiteral("share/doc/vorn"));
    QStringList folders = ManualFolders(bin);
    // A Windows program looks beside itself only.
    const QStringList expected =
        faults::kWindows
            ? QStringList{bin}
            : QStringList{bin, installed, QDir::cleanPath(QStringLiteral(VORN_MANUAL_BUILD_DIR))};
    ASSERT_EQ(folders.size(), expected.size());
    for (qsizetype i = 0; i < folders.size(); ++i) {
        EXPECT_EQ(QDir::cleanPath(folders[i]), expected[i]);
        EXPECT_TRUE(folders[i].endsWith(QLatin1Char('/'))) << folders[i].toStdString();
    }

    // The same order over folders of this test's own.
    const QString build = root.filePath(QStringLiteral("build"));
    if (folders.size() == 3)
        folders[2] = build + QLatin1Char('/');
    const auto looked = [&folders](const QString& folder) {
        return std::any_of(folders.begin(), folders.end(), [&folder](const QString& f) {
            return QDir::cleanPath(f) == QDir::cleanPath(folder);
        });
    };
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
        // Where the program does not look, it finds nothing.
        if (c.m_strFound.isEmpty() || !looked(c.m_strFound))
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
