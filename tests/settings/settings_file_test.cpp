// The settings file on the disk: what reads find in every shape of file, and
// that a write either replaces the whole file or leaves it exactly as it was.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "file_faults.h"
#include "native_lines.h"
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
    EXPECT_EQ(ReadBytes(m_path), NativeLines("[Selections]\nTorqueUnits=4\n"));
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
    EXPECT_EQ(ReadBytes(m_path), NativeLines("[AOC]\nKWhRate=" + value + "\n"));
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
    faults::MakeReadOnly(m_path);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, ReplacementKeepsThePermissions) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    if (const auto why = faults::SetMode(m_path, perms))
        GTEST_SKIP() << *why;
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_EQ(fs::status(m_path).permissions(), perms);
}

TEST_F(SettingsFileTest, ReplacementKeepsTheHiddenMark) {
    SettingsFile file = Open("[CE]\nPhases=1\n");
    if (const auto why = faults::MakeHidden(m_path))
        GTEST_SKIP() << *why;
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_TRUE(faults::IsHidden(m_path));
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=2\n");
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, FileHeldOpenByAnotherProgramIsLeftAlone) {
    // An editor that locks the file while it is open: reads give defaults,
    // writes fail, and the file is as it was once the editor lets go.
    const std::string before = "[CE]\nPhases=1\n";
    WriteBytes(m_path, before);
    std::unique_ptr<faults::Hold> editor;
    if (const auto why = faults::HoldOpenExclusively(m_path, editor))
        GTEST_SKIP() << *why;
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 0);
    EXPECT_FALSE(file.WriteProfileInt("CE", "Phases", 2));
    editor.reset();
    EXPECT_EQ(ReadBytes(m_path), before);
    ExpectOnlyTheFile();
    // Free again: read as it is.
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);
}

TEST_F(SettingsFileTest, FileOpenInAnotherProgramThatSharesItIsReplaced) {
    // A viewer that keeps the file open but lets others replace it.
    WriteBytes(m_path, "[CE]\nPhases=1\n");
    std::ifstream viewer(m_path, std::ios::binary);
    ASSERT_TRUE(viewer.is_open());
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", 0), 1);
    const bool written = file.WriteProfileInt("CE", "Phases", 2);
    viewer.close();
    if (faults::kWindows && !written) {
        // The C++ library opens files without sharing their deletion.
        EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=1\n");
        ExpectOnlyTheFile();
        GTEST_SKIP() << "a file open in the C++ library cannot be replaced on Windows; it was "
                        "left as it was";
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=2\n");
}

TEST_F(SettingsFileTest, LinkedFileIsReplacedWhereItLives) {
    const fs::path real = m_folder / "dotfiles.ini";
    WriteBytes(real, "[CE]\nPhases=1\n");
    if (const auto why = faults::MakeLink(real, m_path))
        GTEST_SKIP() << *why;
    SettingsFile file(m_path);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(ReadBytes(real), "[CE]\nPhases=2\n");
}

// --- Files in odd shapes and odd places ------------------------------------

constexpr std::size_t kCap = SettingsFile::kMaxFileBytes;

// What a folder holds, one text per entry (recursively): the target of a
// link, the kind of anything else, and the bytes of a plain file.
std::map<std::string, std::string> Snapshot(const fs::path& folder, bool withBytes = true) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        const auto status = entry.symlink_status();
        if (fs::is_symlink(status))
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_directory(status))
            entries[name] = "folder";
        else if (fs::is_fifo(status))
            entries[name] = "fifo";
        else
            entries[name] = withBytes ? ReadBytes(entry.path()) : "file";
    }
    return entries;
}

// A file of the given size that sets [CE] Phases=2 and fills the rest with
// one comment line.
std::string FileOfSize(std::size_t size) {
    std::string text = "[CE]\nPhases=2\n;";
    text.resize(size - 1, 'x');
    return text + "\n";
}

struct OddFileCase {
    const char* m_szName;
    // Puts something at the settings file's path in the folder, or says why
    // the system cannot have it.
    std::function<faults::Refusal(const fs::path& folder, const fs::path& path)> m_make;
    int m_nPhases;            // what [CE] Phases reads; -1 is the default
    bool m_bWritten;          // a write of Phases=1 lands
    const char* m_szCreated;  // a file that the write creates, if any
    bool m_bTooLarge = false; // one line on stderr says the file is too large
};

class OddFileTest : public SettingsFileTest, public testing::WithParamInterface<OddFileCase> {};

// Whatever stands at the path: a read gives what can be read and never
// hangs; a write either lands whole where the file lives or changes nothing
// at all; no temporary file is left, no link is replaced.
TEST_P(OddFileTest, ReadsWhatItCanAndLosesNothing) {
    const OddFileCase& c = GetParam();
    if (const auto why = c.m_make(m_folder.Path(), m_path))
        GTEST_SKIP() << *why;
    const auto before = Snapshot(m_folder.Path());
    const auto beforeLayout = Snapshot(m_folder.Path(), false);

    testing::internal::CaptureStderr();
    SettingsFile file(m_path);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", -1), c.m_nPhases);
    EXPECT_EQ(file.GetProfileString("AOC", "HrDay", "8"), "8");
    EXPECT_EQ(file.WriteProfileInt("CE", "Phases", 1), c.m_bWritten);
    const std::string errors = testing::internal::GetCapturedStderr();

    if (c.m_bTooLarge) {
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(m_path.string()), std::string::npos) << errors;
        EXPECT_NE(errors.find("too large"), std::string::npos) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }

    if (!c.m_bWritten) {
        EXPECT_EQ(Snapshot(m_folder.Path()), before);
        return;
    }
    EXPECT_EQ(SettingsFile(m_path).GetProfileInt("CE", "Phases", -1), 1);
    // The same entries of the same kinds, links to the same targets, and
    // only the file that the write creates besides.
    auto expected = beforeLayout;
    if (*c.m_szCreated)
        expected[c.m_szCreated] = "file";
    EXPECT_EQ(Snapshot(m_folder.Path(), false), expected);
}

faults::Refusal Fill(const fs::path& path, std::string_view bytes) {
    WriteBytes(path, bytes);
    return std::nullopt;
}

const OddFileCase kOddFiles[] = {
    {"AtTheCap", [](auto&, auto& path) { return Fill(path, FileOfSize(kCap)); }, 2, true, ""},
    {"OneByteOverTheCap", [](auto&, auto& path) { return Fill(path, FileOfSize(kCap + 1)); }, -1,
     false, "", true},
    {"BlankLinesUpToTheCap",
     [](auto&, auto& path) {
         std::string text = "[CE]\nPhases=2\n";
         return Fill(path, text + std::string(kCap - text.size(), '\n'));
     },
     2, true, ""},
    {"TenMillionBlankLines",
     [](auto&, auto& path) {
         return Fill(path, "[CE]\nPhases=2\n" + std::string(10'000'000, '\n'));
     },
     -1, false, "", true},
    {"OneLineOfTenMegabytes",
     [](auto&, auto& path) {
         return Fill(path, "[CE]\nPhases=2\nStrDCVoltage=" + std::string(10 << 20, '9'));
     },
     -1, false, "", true},
    {"LongestValueUnderTheCap",
     [](auto&, auto& path) {
         return Fill(path, "[CE]\nPhases=2\nStrDCVoltage=" + std::string(kCap - 100, '9'));
     },
     2, true, ""},
    {"SectionHeaderOfAMegabyte",
     [](auto&, auto& path) {
         return Fill(path, "[" + std::string(1 << 20, 'S') + "]\nPhases=3\n[CE]\nPhases=2\n");
     },
     2, true, ""},
    {"HundredThousandSections",
     [](auto&, auto& path) {
         std::string text;
         for (int i = 0; i < 100'000; ++i)
             text += "[S" + std::to_string(i) + "]\nk=1\n";
         return Fill(path, text + "[ce]\nPhases=2\n");
     },
     2, true, ""},
    {"Fifo", [](auto&, auto& path) { return faults::MakeFifo(path); }, -1, false, ""},
    {"DeviceThatNeverEnds", [](auto&, auto& path) { return faults::MakeEndlessDevice(path); }, -1,
     false, ""},
    {"LinkToAFileElsewhere",
     [](auto& folder, auto& path) {
         fs::create_directory(folder / "dotfiles");
         Fill(folder / "dotfiles" / "vorn.ini", "[CE]\nPhases=2\n");
         return faults::MakeLink(folder / "dotfiles" / "vorn.ini", path);
     },
     2, true, ""},
    {"RelativeLinkElsewhere",
     [](auto& folder, auto& path) {
         fs::create_directory(folder / "dotfiles");
         Fill(folder / "dotfiles" / "Vorn.ini", "[CE]\nPhases=2\n");
         return faults::MakeLink("dotfiles/Vorn.ini", path);
     },
     2, true, ""},
    {"ChainOfLinks",
     [](auto& folder, auto& path) {
         fs::create_directory(folder / "dotfiles");
         Fill(folder / "dotfiles" / "real.ini", "[CE]\nPhases=2\n");
         if (auto why = faults::MakeLink("dotfiles/real.ini", folder / "middle.ini"))
             return why;
         return faults::MakeLink("middle.ini", path);
     },
     2, true, ""},
    {"DanglingLink",
     [](auto& folder, auto& path) {
         fs::create_directory(folder / "dotfiles");
         return faults::MakeLink("dotfiles/Vorn.ini", path);
     },
     -1, true, "dotfiles/Vorn.ini"},
    {"DanglingLinkIntoNoFolder",
     [](auto&, auto& path) { return faults::MakeLink("gone/Vorn.ini", path); }, -1, false, ""},
    {"LoopOfLinks",
     [](auto& folder, auto& path) {
         if (auto why = faults::MakeLink("Vorn.ini", folder / "other.ini"))
             return why;
         return faults::MakeLink("other.ini", path);
     },
     -1, false, ""},
    // Written whether the folder takes the temporary (root) or not, when
    // the file is rewritten in place.
    {"ReadOnlyFolderWithWritableFile",
     [](auto& folder, auto& path) {
         Fill(path, "[CE]\nPhases=2\n");
         return faults::CloseToNewFiles(folder);
     },
     2, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Shapes, OddFileTest, testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// A folder that takes no new file, though the file in it may be written (a
// folder the user may not add to): the file is rewritten in place, whole,
// and nothing else is made in the folder.
struct InPlaceCase {
    const char* m_szName;
    std::string_view m_strBefore;
    std::function<bool(SettingsFile&)> m_write;
    // Besides the closed folder: a full disk, a read-only file.
    std::function<faults::Refusal(const fs::path& file, std::unique_ptr<faults::Hold>&)> m_fault;
    bool m_bWritten;
    std::string_view m_strAfter; // for a failed write, the file as before
};

void PrintTo(const InPlaceCase& c, std::ostream* out) {
    *out << c.m_szName;
}

class InPlaceTest : public SettingsFileTest, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlaceTest, RewritesTheFileWhereNoTemporaryCanBeMade) {
    const InPlaceCase& c = GetParam();
    WriteBytes(m_path, c.m_strBefore);
    std::unique_ptr<faults::Hold> asUser;
    std::unique_ptr<faults::Hold> fault;
    if (const auto why = faults::KeepToPermissions(asUser))
        GTEST_SKIP() << *why;
    if (const auto why = faults::CloseToNewFiles(m_folder.Path()))
        GTEST_SKIP() << *why;
    if (c.m_fault)
        if (const auto why = c.m_fault(m_path, fault))
            GTEST_SKIP() << *why;
    const os::FileStamp before = os::StampOf(m_path);

    SettingsFile file(m_path);
    EXPECT_EQ(c.m_write(file), c.m_bWritten);
    fault.reset();
    EXPECT_EQ(ReadBytes(m_path), c.m_strAfter);
    EXPECT_EQ(SettingsFile(m_path).GetProfileInt("CE", "Phases", -1), c.m_bWritten ? 1 : 2);
    ExpectOnlyTheFile();
    // The same file, not a new one under the old name.
    const os::FileStamp after = os::StampOf(m_path);
    EXPECT_EQ(after.m_nDevice, before.m_nDevice);
    EXPECT_EQ(after.m_nFile, before.m_nFile);
}

const InPlaceCase kInPlaceCases[] = {
    {"OneValueChanged", "[CE]\nPhases=2\n; my note\n",
     [](SettingsFile& f) { return f.WriteProfileInt("CE", "Phases", 1); }, nullptr, true,
     "[CE]\nPhases=1\n; my note\n"},
    {"ShorterThanBefore", "[CE]\nStrDCVoltage=480000000\nPhases=2\n",
     [](SettingsFile& f) {
         f.BeginBatch();
         f.WriteProfileString("CE", "StrDCVoltage", "24");
         f.WriteProfileInt("CE", "Phases", 1);
         return f.EndBatch();
     },
     nullptr, true, "[CE]\nStrDCVoltage=24\nPhases=1\n"},
    {"LongerThanBefore", "[CE]\nPhases=2\n",
     [](SettingsFile& f) {
         f.BeginBatch();
         f.WriteProfileInt("CE", "Phases", 1);
         f.WriteProfileString("AOC", "HrDay", "7.5");
         return f.EndBatch();
     },
     nullptr, true, "[CE]\nPhases=1\n\n[AOC]\nHrDay=7.5\n"},
    // No room for the longer text: the old one stays whole.
    {"FullDisk", "[CE]\nPhases=2\n",
     [](SettingsFile& f) {
         f.BeginBatch();
         f.WriteProfileInt("CE", "Phases", 1);
         f.WriteProfileString("AOC", "HrDay", "7.5");
         return f.EndBatch();
     },
     [](const fs::path&, std::unique_ptr<faults::Hold>& hold) {
         return faults::LimitFileSize(20, hold);
     },
     false, "[CE]\nPhases=2\n"},
    {"ReadOnlyFile", "[CE]\nPhases=2\n",
     [](SettingsFile& f) { return f.WriteProfileInt("CE", "Phases", 1); },
     [](const fs::path& file, std::unique_ptr<faults::Hold>&) -> faults::Refusal {
         faults::MakeReadOnly(file);
         return std::nullopt;
     },
     false, "[CE]\nPhases=2\n"},
};

INSTANTIATE_TEST_SUITE_P(ClosedFolder, InPlaceTest, testing::ValuesIn(kInPlaceCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

TEST_F(SettingsFileTest, TooLargeFileIsReportedOncePerChange) {
    WriteBytes(m_path, FileOfSize(kCap + 1));
    testing::internal::CaptureStderr();
    SettingsFile file(m_path);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(file.GetProfileInt("CE", "Phases", -1), -1);
    // Once it is cut down by hand, it is read.
    fs::resize_file(m_path, 14);
    EXPECT_EQ(file.GetProfileInt("CE", "Phases", -1), 2);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST_F(SettingsFileTest, WriteThatWouldPassTheCapFails) {
    const std::string before = FileOfSize(kCap);
    SettingsFile file = Open(before);
    EXPECT_FALSE(file.WriteProfileString("CE", "StrDCVoltage", "480"));
    EXPECT_EQ(ReadBytes(m_path), before);
    ExpectOnlyTheFile();
}

TEST_F(SettingsFileTest, StaleTemporariesOfOursAreRemovedAndNothingElse) {
    SettingsFile file = Open("[CE]\nPhases=2\n");
    const auto hourAgo = [&](const char* name) {
        WriteBytes(m_folder / name, "left over");
        faults::SetModifiedAgo(m_folder / name, 3600);
    };
    hourAgo(".Vorn.ini.Q2xw9Lr0Ta7uZb3K.tmp"); // a crash of this version
    hourAgo(".Vorn.ini.4711.3.tmp");           // ... and of an earlier one
    hourAgo(".Vorn.ini.bak");
    hourAgo("Vorn.ini.tmp");
    hourAgo(".Vorn.ini.has blank.tmp");
    hourAgo(".Other.ini.Q2xw9Lr0Ta7uZb3K.tmp");
    // Another copy of the program may be writing this one right now.
    WriteBytes(m_folder / ".Vorn.ini.Fr3shWr1teInPr0g.tmp", "[CE]\n");
    fs::create_directory(m_folder / ".Vorn.ini.folder.tmp");
    faults::SetModifiedAgo(m_folder / ".Vorn.ini.folder.tmp", 3600);
    // A link, where the system has them.
    const bool linked = !faults::MakeLink("Vorn.ini", m_folder / ".Vorn.ini.link.tmp");
    if (linked)
        faults::SetModifiedAgo(m_folder / ".Vorn.ini.link.tmp", 3600);

    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 1));
    std::vector<std::string> kept = {".Other.ini.Q2xw9Lr0Ta7uZb3K.tmp",
                                     ".Vorn.ini.Fr3shWr1teInPr0g.tmp",
                                     ".Vorn.ini.bak",
                                     ".Vorn.ini.folder.tmp",
                                     ".Vorn.ini.has blank.tmp",
                                     "Vorn.ini",
                                     "Vorn.ini.tmp"};
    if (linked)
        kept.insert(kept.begin() + 5, ".Vorn.ini.link.tmp");
    EXPECT_EQ(m_folder.Entries(), kept);
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=1\n");
}

TEST_F(SettingsFileTest, TemporaryNamesCannotBeTakenInAdvance) {
    // Every name that a process id and a counter would give.
    SettingsFile file = Open("[CE]\nPhases=2\n");
    for (int n = 0; n <= 200; ++n)
        WriteBytes(m_folder / (".Vorn.ini." + std::to_string(faults::ProcessId()) + "." +
                               std::to_string(n) + ".tmp"),
                   "");
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 1));
    EXPECT_EQ(ReadBytes(m_path), "[CE]\nPhases=1\n");
    EXPECT_EQ(m_folder.Entries().size(), 202u);
}

// The umask for the length of a test, where the system has one.
class UmaskTest : public SettingsFileTest {
protected:
    void SetUp() override {
        if (const auto why = faults::MaskNewFiles(022, m_mask))
            GTEST_SKIP() << *why;
    }
    void SetUmask(unsigned mask) {
        m_mask.reset();
        (void)faults::MaskNewFiles(mask, m_mask);
    }
    std::unique_ptr<faults::Hold> m_mask;
};

TEST_F(UmaskTest, NewFileIsPrivate) {
    SetUmask(002);
    SettingsFile file(m_path);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 1));
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(UmaskTest, NewFileFollowsAStricterUmask) {
    SetUmask(0277);
    SettingsFile file(m_path);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 1));
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms::owner_read);
}

TEST_F(UmaskTest, ReplacementKeepsModesTheUmaskWouldTake) {
    SetUmask(077);
    SettingsFile file = Open("[CE]\nPhases=1\n");
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_read;
    fs::permissions(m_path, shared);
    EXPECT_TRUE(file.WriteProfileInt("CE", "Phases", 2));
    EXPECT_EQ(fs::status(m_path).permissions(), shared);
}

// A write that fails half-way (a full disk, here a limit on the file size)
// must leave the old file as it was and no temporary file behind.
class FailingDiskTest : public SettingsFileTest {
protected:
    void LimitFileSize(std::uintmax_t bytes) {
        if (const auto why = faults::LimitFileSize(bytes, m_limit))
            GTEST_SKIP() << *why;
    }
    void TearDown() override { m_limit.reset(); }

    std::unique_ptr<faults::Hold> m_limit;
};

TEST_F(FailingDiskTest, FailedWriteLeavesThePreviousFileIntact) {
    const std::string before = "[CE]\nPhases=1\nStrDCVoltage=24\n";
    SettingsFile file = Open(before);
    LimitFileSize(before.size() + 4);
    if (IsSkipped())
        return;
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
    if (IsSkipped())
        return;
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
