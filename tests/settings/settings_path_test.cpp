// Where the settings file lives, and the first start that creates its folder.
// Qt's test mode and folders of the test's own keep the user's real settings
// out of reach.

#include <filesystem>
#include <span>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include "file_faults.h"
#include "settings/qt_settings_path.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

QString ToQString(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

class SettingsPathTest : public testing::Test {
protected:
    void SetUp() override {
        // On POSIX systems Qt finds the configuration folder under $HOME.
        m_savedHome = qgetenv("HOME");
        m_bHadHome = qEnvironmentVariableIsSet("HOME");
        qputenv("HOME", QFile::encodeName(ToQString(m_home.Path())));
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override {
        QStandardPaths::setTestModeEnabled(false);
        if (m_bHadHome)
            qputenv("HOME", m_savedHome);
        else
            qunsetenv("HOME");
    }

    // The folder that the platform names for settings, in the test's own
    // home: the configuration folder on POSIX, the local application data on
    // Windows.
    QString PlatformFolder() const {
        return ToQString(m_home / (faults::kWindows ? "AppData/Local" : ".config"));
    }

    TempFolder m_home;
    QByteArray m_savedHome;
    bool m_bHadHome = false;
};

TEST_F(SettingsPathTest, FileIsHalvernVornIniInTheUsersConfigurationFolder) {
    struct Case {
        const char* m_szPlatformFolder;
        const char* m_szFile;
    };
    const Case posix[] = {
        {"/home/u/.config", "/home/u/.config/Halvern/Vorn.ini"},
        {"/home/\xC3\xBC/.config", "/home/\xC3\xBC/.config/Halvern/Vorn.ini"},
    };
    const Case windows[] = {
        // The roaming application data beside the local one.
        {"C:/Users/u/AppData/Local", "C:/Users/u/AppData/Roaming/Halvern/Vorn.ini"},
        {"C:\\Users\\u\\AppData\\Local\\", "C:/Users/u/AppData/Roaming/Halvern/Vorn.ini"},
        {"C:/Users/\xC3\xBC\xC3\xA9/AppData/Local",
         "C:/Users/\xC3\xBC\xC3\xA9/AppData/Roaming/Halvern/Vorn.ini"},
        {"D:/Profiles/Local", "D:/Profiles/Roaming/Halvern/Vorn.ini"},
    };
    const std::span<const Case> cases =
        faults::kWindows ? std::span<const Case>(windows) : std::span<const Case>(posix);
    for (const Case& c : cases) {
        const fs::path expected(std::u8string(reinterpret_cast<const char8_t*>(c.m_szFile)));
        EXPECT_EQ(SettingsFilePath(QString::fromUtf8(c.m_szPlatformFolder)), expected)
            << c.m_szPlatformFolder;
    }
}

TEST_F(SettingsPathTest, UnknownFolderGivesNoPath) {
    EXPECT_TRUE(SettingsFilePath(QString()).empty());
    // ... which creates nothing anywhere.
    CreateSettingsFolder(SettingsFilePath(QString()));
    EXPECT_TRUE(m_home.Entries().empty());
}

TEST_F(SettingsPathTest, TestModeKeepsTheFileInQtsTestFolder) {
    const fs::path path = SettingsFilePath();
    const QString test = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(path, fs::path(test.toStdU16String()) / "Halvern" / "Vorn.ini");
    // The real settings are out of reach: on POSIX systems the test folder
    // lies in our home, on Windows it is not the roaming application data.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (faults::kWindows && !appData.isEmpty()) {
        EXPECT_NE(path, fs::path(appData.toStdU16String()) / "Halvern" / "Vorn.ini");
    }
    if (!faults::kWindows) {
        EXPECT_TRUE(path.string().starts_with(m_home.Path().string())) << path;
        // Where the test folder is the configuration folder itself.
        EXPECT_EQ(path, SettingsFilePath(test));
    }
}

TEST_F(SettingsPathTest, FirstStartCreatesTheFolderAndTheCloseTheFile) {
    const fs::path path = SettingsFilePath(PlatformFolder());
    ASSERT_FALSE(fs::exists(path.parent_path()));
    CreateSettingsFolder(path);
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
    EXPECT_FALSE(fs::exists(path));

    SettingsFile file(path);
    CCalcState state;
    WindowSettings window;
    LoadSettings(file, state, window);
    EXPECT_EQ(state.m_nTorqueUnit, TorqueUnit::LbIn);
    EXPECT_TRUE(SaveSettings(file, state, window));
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(SettingsPathTest, ExistingFolderIsUsedAsItIs) {
    const fs::path path = SettingsFilePath(PlatformFolder());
    fs::create_directories(path.parent_path());
    WriteBytes(path.parent_path() / "Other.txt", "mine");
    WriteBytes(path, "[CE]\nPhases=2\n");
    CreateSettingsFolder(path);
    EXPECT_EQ(ReadBytes(path.parent_path() / "Other.txt"), "mine");
    EXPECT_EQ(ReadBytes(path), "[CE]\nPhases=2\n");
}

TEST_F(SettingsPathTest, FolderThatCannotBeMadeIsSilent) {
    // A file stands where the configuration folder should be.
    const QString platform = PlatformFolder();
    const fs::path blocked = os::ConfigurationFolder(fs::path(platform.toStdU16String()));
    fs::create_directories(blocked.parent_path());
    WriteBytes(blocked, "not a folder");
    const fs::path path = SettingsFilePath(platform);
    CreateSettingsFolder(path); // must neither throw nor report
    SettingsFile file(path);
    EXPECT_EQ(file.GetProfileInt("CE", "Expand", 1), 1);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Expand", 0));
    EXPECT_EQ(ReadBytes(blocked), "not a folder");
}

// The command line finds the file without Qt; the window through Qt. Both
// must name the same file, whatever the environment says.
TEST_F(SettingsPathTest, TheLookupWithoutQtNamesTheFileThatQtNames) {
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const struct {
        const char* m_szName;
        const char* m_szConfig; // XDG_CONFIG_HOME, or nothing to unset it
    } cases[] = {
        {"the variable unset", nullptr},
        {"the variable empty", ""},
        {"a folder of its own", "/tmp/vorn-config"},
        {"a folder whose name is not ASCII", "/tmp/\xC3\xBC config"},
    };
    for (const auto& c : cases) {
        if (c.m_szConfig)
            qputenv("XDG_CONFIG_HOME", c.m_szConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
        const fs::path qt = SettingsFilePath();
        EXPECT_FALSE(qt.empty()) << c.m_szName;
        EXPECT_EQ(UserSettingsFilePath(), qt) << c.m_szName;
    }
    if (!faults::kWindows) {
        // On POSIX systems in our own home, as the lookup follows $HOME.
        qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(UserSettingsFilePath(), m_home.Path() / ".config" / "Halvern" / "Vorn.ini");
    }
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", savedConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace vorn
