// Where the settings file lives, and the first start that creates its folder.
// Qt's test mode and a home folder of our own keep the user's real settings
// out of reach.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class SettingsPathTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* home = std::getenv("HOME"))
            m_savedHome = home;
        ::setenv("HOME", m_home.Path().c_str(), 1);
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override {
        QStandardPaths::setTestModeEnabled(false);
        if (m_savedHome)
            ::setenv("HOME", m_savedHome->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

    TempFolder m_home;
    std::optional<std::string> m_savedHome;
};

TEST_F(SettingsPathTest, FileIsHalvernVornIniInTheConfigurationFolder) {
    EXPECT_EQ(SettingsFilePath(QStringLiteral("/home/u/.config")),
              fs::path("/home/u/.config/Halvern/Vorn.ini"));
    const QString folder = QString::fromUtf8("/home/\xC3\xBC/.config");
    EXPECT_EQ(SettingsFilePath(folder), fs::path("/home/\xC3\xBC/.config/Halvern/Vorn.ini"));
}

TEST_F(SettingsPathTest, UnknownFolderGivesNoPath) {
    EXPECT_TRUE(SettingsFilePath(QString()).empty());
    // ... which creates nothing anywhere.
    CreateSettingsFolder(SettingsFilePath(QString()));
    EXPECT_TRUE(m_home.Entries().empty());
}

TEST_F(SettingsPathTest, PlatformFolderIsTheGenericConfigurationFolder) {
    const fs::path path = SettingsFilePath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(path, SettingsFilePath(config));
    EXPECT_EQ(path.filename(), "Vorn.ini");
    EXPECT_EQ(path.parent_path().filename(), "Halvern");
    // Test mode and our home folder: the real settings are out of reach.
    EXPECT_TRUE(path.string().starts_with(m_home.Path().string())) << path;
}

TEST_F(SettingsPathTest, FirstStartCreatesTheFolderAndTheCloseTheFile) {
    const fs::path path = SettingsFilePath();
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
    const fs::path path = SettingsFilePath();
    fs::create_directories(path.parent_path());
    WriteBytes(path.parent_path() / "Other.txt", "mine");
    WriteBytes(path, "[CE]\nPhases=2\n");
    CreateSettingsFolder(path);
    EXPECT_EQ(ReadBytes(path.parent_path() / "Other.txt"), "mine");
    EXPECT_EQ(ReadBytes(path), "[CE]\nPhases=2\n");
}

TEST_F(SettingsPathTest, FolderThatCannotBeMadeIsSilent) {
    // A file stands where a parent folder should be.
    WriteBytes(m_home / "config", "not a folder");
    const fs::path path = SettingsFilePath(QString::fromStdString((m_home / "config").string()));
    CreateSettingsFolder(path); // must neither throw nor report
    SettingsFile file(path);
    EXPECT_EQ(file.GetProfileInt("CE", "Expand", 1), 1);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Expand", 0));
    EXPECT_EQ(ReadBytes(m_home / "config"), "not a folder");
}

} // namespace
} // namespace vorn
