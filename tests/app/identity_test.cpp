// The identity the program gives Qt, and that it leaves the settings file
// where it was: the file's place is built from the configuration folder,
// "Halvern" and "Vorn.ini", not from the names Qt is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/build_info.h"
#include "app/identity.h"
#include "file_faults.h"
#include "res/maker.h"
#include "settings/qt_settings_path.h"

namespace vorn::app {
namespace {

// Restores the environment and the names that a test changes.
class Identity : public testing::Test {
protected:
    void SetUp() override {
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        m_bHadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        if (m_bHadConfig)
            qputenv("XDG_CONFIG_HOME", m_savedConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        for (void (*set)(const QString&) :
             {&QCoreApplication::setApplicationName, &QCoreApplication::setApplicationVersion,
              &QCoreApplication::setOrganizationName, &QCoreApplication::setOrganizationDomain,
              &QGuiApplication::setDesktopFileName})
            set(QString());
    }

    QByteArray m_savedConfig;
    bool m_bHadConfig = false;
};

TEST_F(Identity, TellsQtTheNameVersionMakerAndDesktopIdentity) {
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "Vorn");
    EXPECT_EQ(QCoreApplication::applicationVersion(), VORN_PROJECT_VERSION);
    EXPECT_EQ(QCoreApplication::organizationName(), "Halvern");
    EXPECT_EQ(QCoreApplication::organizationDomain(), "halvern.example");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.halvern.Vorn");
}

TEST_F(Identity, DesktopIdentityIsTheMakersDomainReversedThenTheProgram) {
    std::vector<std::string> labels;
    std::string domain(maker::kDomain);
    for (std::size_t dot; (dot = domain.find('.')) != std::string::npos; domain.erase(0, dot + 1))
        labels.push_back(domain.substr(0, dot));
    labels.push_back(domain);
    std::reverse(labels.begin(), labels.end());
    std::string id;
    for (const std::string& label : labels)
        id += label + ".";
    EXPECT_EQ(std::string(kDesktopId), id + "Vorn");
    EXPECT_EQ(std::string(kVersion), VORN_PROJECT_VERSION);
}

TEST_F(Identity, LeavesTheSettingsFileWhereItWas) {
    // The real lookup, not Qt's test folders; the path is only worked out,
    // nothing is created. On POSIX systems over a configuration folder of
    // the test's own; on Windows the file is where the system says the
    // user's roaming application data lies.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QStandardPaths::setTestModeEnabled(false);
    const QString folder = faults::kWindows ? qEnvironmentVariable("APPDATA") : config.path();
    ASSERT_FALSE(folder.isEmpty());
    const std::filesystem::path expected =
        std::filesystem::path(folder.toStdU16String()) / "Halvern" / "Vorn.ini";

    EXPECT_EQ(SettingsFilePath(), expected);
    SetApplicationIdentity();
    EXPECT_EQ(SettingsFilePath(), expected);
    // What the identity does move, and the settings must not follow.
    const QString moved = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    EXPECT_TRUE(moved.endsWith(QStringLiteral("/Halvern/Vorn"))) << moved.toStdString();
    EXPECT_NE(std::filesystem::path(moved.toStdU16String()), expected.parent_path());
    if (!faults::kWindows) {
        EXPECT_EQ(moved, QDir(config.path()).filePath("Halvern/Vorn"));
        EXPECT_TRUE(QDir(config.path()).isEmpty());
    }
}

} // namespace
} // namespace vorn::app
