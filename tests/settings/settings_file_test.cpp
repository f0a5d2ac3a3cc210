// The settings file on the disk: what reads find in every shape of file, and
// that a write either replaces the whole file or leaves it exactly as it was.

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "settings/settings_file.h"
#include "temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public testing::Test {
protected:
    // Writes the text as the settings file and opens it.
    SettingsFile Open(std::string_view bytes) {
        WriteBytes(m_path, bytes);
        return SettingsFile(m_path);
    }

    // The folder holds the settings file and nothing else: no temporary
    // file is left behind, whatever happened.
    void ExpectOnlyTheFile() const {
        EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"Vorn.ini"});
    }

    TempFolder m_folder;
    fs::path m_path = m_folder / "Vorn.ini";
};

TEST_F(SettingsFileTest, MissingFileReadsDefaultsAndTheFirstWriteCreatesIt) {
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("Selections", "TorqueUnits", 1), 1);
    EXPECT_EQ(file.GetProfileString("AOC", "HrDay", "8"), "8");
    EXPECT_FALSE(fs::exists(m_path)); // reading creates nothing

    EXPECT_TRUE(file.WriteProfileInt("Selections", "TorqueUnits", 4));
    EXPECT_EQ(ReadBytes(m_path), "[Selections]\nTorqueUnits=4\n");
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, EmptyFileReadsDefaults) {
    const SettingsFile file = Open("");
    EXPECT_EQ(file.GetProfileInt("CE", "Expand", 1), 1);
    EXPECT_EQ(file.GetProfileString("CE", "StrOnePF", "dflt"), "dflt");
}

TEST_F(SettingsFileTest, IntegersAndTextsAsTheProfileFunctionsReadThem) {
    const SettingsFile file = Open("[Selections]\r\n"
                                   "CalcSorTorW = 3 \r\n"
                                   "TorqueUnits=abc\r\n"
                                   "PowerUnits=\r\n"
                                   "SpeedUnits=\"1\"\r\n"
                                   "[AOC]\r\n"
                                   "HrDay=  7.5 \r\n");
    EXPECT_EQ(file.GetProfileInt("selections", "calcsortorw", 0), 3);
    EXPECT_EQ(file.GetProfileInt("Selections", "TorqueUnits", 1), 0); // present, no number
    EXPECT_EQ(file.GetProfileInt("Selections", "PowerUnits", 2), 0);  // present, empty
    EXPECT_EQ(file.GetProfileInt("Selections", "SpeedUnits", 0), 1);
    EXPECT_EQ(file.GetProfileInt("Selections", "Missing", -7), -7);
    EXPECT_EQ(file.GetProfileString("AOC", "HrDay", "8"), "7.5");
}

TEST_F(SettingsFileTest, WriteKeepsEverythingElseOfAHandEditedFile) {
    const std::string before = "\xEF\xBB\xBF; my notes\r\n"
                               "[Selections]\r\n"
                               "CalcSorTorW=3\r\n"
                               "Mine=keep me\r\n"
                               "\r\n"
                               "[Other Program]\r\n"
                               "Key=\"quoted\"\r\n";
    SettingsFile file = Open(before);
    EXPECT_TRUE(file.WriteProfileInt("Selections", "CalcSorTorW", 1));
    EXPECT_EQ(ReadBytes(m_path), "\xEF\xBB\xBF; my notes\r\n"
                                 "[Selections]\r\n"
                                 "CalcSorTorW=1\r\n"
                                 "Mine=keep me\r\n"
                                 "\r\n"
                                 "[Other Program]\r\n"
                                 "Key=\"quoted\"\r\n");
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, ChangesMadeByAnotherProgramAreSeenAndKept) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);

    // Another copy of the program replaces the file meanwhile.
    WriteBytes(m_folder / "other.ini", "[CE]\nPhases=2\nStrOnePF=.7\n");
    fs::rename(m_folder / "other.ini", m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 2);

    // ... and once more; our write must not bring back what we read first.
    WriteBytes(m_folder / "other.ini", "[CE]\nPhases=2\nStrOnePF=.6\n");
    fs::rename(m_folder / "other.ini", m_path);
    EXPECT_TRUE(file.WriteProfileString("CE", "StrDCVoltage", "24"));
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=2\nStrOnePF=.6\nStrDCVoltage=24\n");
}

TEST_F(SettingsFileTest, TextLongerThanTheLimitIsCutOnReadingOnly) {
    const std::string value(10000, '7');
    SettingsFile file(m_path);
    EXPECT_TRUE(file.WriteProfileString("AOC", "KWhRate", value));
    EXPECT_EQ(ReadBytes(m_path), "[AOC]\nKWhRate=" + value + "\n");
    EXPECT_EQ(file.GetProfileString("AOC", "KWhRate", ""), value.substr(0, 4095));
    EXPECT_EQ(SettingsFile(m_path).GetProfileString("AOC", "KWhRate", ""), value.substr(0, 4095));
}

TEST_F(SettingsFileTest, BinaryGarbageReadsDefaultsAndSurvivesAWrite) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    SettingsFile file = Open(garbage);
    EXPECT_EQ(file.GetProfileInt("Selections", "CalcSorTorW", 3), 3);
    EXPECT_TRUE(file.WriteProfileInt("Selections", "CalcSorTorW", 2));
    const std::string after = ReadBytes(m_path);
    EXPECT_EQ(after.substr(0, garbage.size()), garbage);
    EXPECT_EQ(SettingsFile(m_path).GetProfileInt("Selections", "CalcSorTorW", 3), 2);
}

TEST_F(SettingsFileTest, HundredMegabytesOfGarbageReadDefaults) {
    // Random bytes with a line end now and then, as a wrong file renamed to
    // the settings file would be.
    std::string garbage(100u << 20, '\0');
    unsigned long long x = 0x9E3779B97F4A7C15ull;
    for (auto& byte : garbage) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        byte = static_cast<char>(x >> 56);
    }
    SettingsFile file = Open(garbage);
    EXPECT_EQ(file.GetProfileInt("Selections", "CalcSorTorW", 0), 0);
    EXPECT_EQ(file.GetProfileInt("Selections", "TorqueUnits", 1), 1);
    EXPECT_EQ(file.GetProfileString("AOC", "DollarKw", ".10"), ".10");

    EXPECT_EQ(fs::file_size(m_path), garbage.size()); // reading changes nothing
}

TEST_F(SettingsFileTest, OversizedFileIsNeitherReadNorReplaced) {
    // Sparse: it takes no room on the disk.
    WriteBytes(m_path, "[CE]\nPhases=2\n");
    fs::resize_file(m_path, SettingsFile::kMaxFileBytes + 1);
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 0);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Phases", 1));
    EXPECT_EQ(fs::file_size(m_path), SettingsFile::kMaxFileBytes + 1);
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, FolderWhereTheFileShouldBe) {
    fs::create_directory(m_path);
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 2), 2);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Phases", 1));
    EXPECT_TRUE(fs::is_directory(m_path));
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, MissingFolderFailsWritesSilently) {
    SettingsFile file(m_folder / "Halvern" / "Vorn.ini");
    EXPECT_EQ(file.GetProfileString("AOC", "WkYr", "50"), "50");
    EXPECT_FALSE(file.WriteProfileString("AOC", "WkYr", "52"));
    EXPECT_FALSE(fs::exists(m_folder / "Halvern"));
}

TEST_F(SettingsFileTest, EmptyPathReadsDefaultsAndFailsWrites) {
    SettingsFile file{fs::path()};
    EXPECT_EQ(file.GetProfileInt("CE", "Expand", 1), 1);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Expand", 0));
    file.BeginBatch();
    file.WriteProfileInt("CE", "Expand", 0);
    EXPECT_FALSE(file.EndBatch());
}

TEST_F(SettingsFileTest, ReadOnlyFileStaysAsItIs) {
    // The file's write bits decide, even for root, whom the system would let
    // write it anyway.
    const std::string before = "[CE]\nPhases=1\n";
    SettingsFile file = Open(before);
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, ReplacementKeepsThePermissions) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(m_path, perms);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_EQ(fs::status(m_path).permissions(), perms);
}

TEST_F(SettingsFileTest, LinkedFileIsReplacedWhereItLives) {
    const fs::path real = m_folder / "dotfiles.ini";
    WriteBytes(real, "[CE]\nPhases=1\n");
    fs::create_symlink(real, m_path);
    SettingsFile file(m_path);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(ReadBytes(real), "[CE]\nPhases=2\n");
}

// A write that fails half-way (a full disk, here a limit on the file size)
// must leave the old file as it was and no temporary file behind.
class FailingDiskTest : public SettingsFileTest {
protected:
    void LimitFileSize(rlim_t bytes) {
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        m_bLimited = true;
    }
    void TearDown() override {
        if (m_bLimited) {
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_previousHandler);
        }
    }

    rlimit m_saved{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_bLimited = false;
};

TEST_F(FailingDiskTest, FailedWriteLeavesThePreviousFileIntact) {
    const std::string before = "[CE]\nPhases=1\nStrDCVoltage=24\n";
    SettingsFile file = Open(before);
    LimitFileSize(before.size() + 4);
    EXPECT_FALSE(file.WriteProfileString("CE", "StrOneVoltage", "a long enough value"));
    EXPECT_EQ(ReadBytes(m_path), before);
    ExpectOnlyTheFile();
    // What failed to reach the disk is not read back either.
    EXPECT_EQ(file.GetProfileString("CE", "StrOneVoltage", "none"), "none");
}

TEST_F(FailingDiskTest, FailedBatchLeavesThePreviousFileIntact) {
    const std::string before = "[CE]\nPhases=1\n";
    SettingsFile file = Open(before);
    LimitFileSize(before.size() + 4);
    file.BeginBatch();
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_TRUE(file.WriteProfileString("CE", "StrDCVoltage", "480"));
    EXPECT_FALSE(file.EndBatch());
    EXPECT_EQ(ReadBytes(m_path), before);
    ExpectOnlyTheFile();
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);
}

TEST_F(SettingsFileTest, BatchReplacesTheFileOnceWithAllItsWrites) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    file.BeginBatch();
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_TRUE(file.WriteProfileString("AOC", "HrDay", "10"));
    // Nothing has reached the disk yet, but the batch reads its own writes.
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=1\n");
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 2);
    EXPECT_TRUE(file.EndBatch());
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=2\n\n[AOC]\nHrDay=10\n");
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, BatchReportsABadWriteAndKeepsTheGoodOnes) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    file.BeginBatch();
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_FALSE(file.WriteProfileInt("CE", "", 3));
    EXPECT_FALSE(file.EndBatch());
    // The good write still landed; only the bad one is missing.
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=2\n");
}

} // namespace
} // namespace vorn
