// Replacing a whole file: the new bytes land whole with the right mode, or
// the old file stays exactly as it was and nothing is left beside it.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file_faults.h"
#include "system/atomic_file.h"
#include "temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public testing::Test {
protected:
    // The usual mask, where the system has one.
    void SetUp() override { (void)faults::MaskNewFiles(022, m_mask); }

    std::unique_ptr<faults::Hold> m_mask;
    TempFolder m_folder;
    fs::path m_target = m_folder / "table.csv";
};

TEST_F(AtomicFile, NewFileGetsTheBytes) {
    const std::string bytes = "a,b\r\n1,2\r\n";
    ASSERT_TRUE(os::WriteFileAtomically(m_target, bytes));
    EXPECT_EQ(ReadBytes(m_target), bytes);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFile, NewFileGetsTheModeOfAnyNewFile) {
    if (m_mask == nullptr)
        GTEST_SKIP() << *faults::MaskNewFiles(022, m_mask);
    ASSERT_TRUE(os::WriteFileAtomically(m_target, "x"));
    EXPECT_EQ(fs::status(m_target).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read);
}

TEST_F(AtomicFile, NameWithoutAFolderIsWrittenInTheCurrentOne) {
    const fs::path before = fs::current_path();
    fs::current_path(m_folder.Path());
    const bool written = os::WriteFileAtomically("plain.csv", "x");
    fs::current_path(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadBytes(m_folder / "plain.csv"), "x");
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"plain.csv"});
}

TEST_F(AtomicFile, ReplacementKeepsTheOldModeEvenWhereTheUmaskWouldCutIt) {
    WriteBytes(m_target, "old contents, longer than the new ones");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write | fs::perms::others_write;
    if (const auto why = faults::SetMode(m_target, mode))
        GTEST_SKIP() << *why;

    ASSERT_TRUE(os::WriteFileAtomically(m_target, "new"));
    EXPECT_EQ(ReadBytes(m_target), "new");
    EXPECT_EQ(fs::status(m_target).permissions(), mode);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFile, ReaderOfTheOldFileStillReadsItWhole) {
    // The new file takes the old one's name; the old one lives on for
    // whoever has it open.
    const std::string old = "old contents, longer than the new ones";
    WriteBytes(m_target, old);
    std::ifstream reader(m_target, std::ios::binary);
    ASSERT_TRUE(reader.is_open());

    std::error_code error;
    const bool written = os::WriteFileAtomically(m_target, "new", &error);
    if (!written && faults::kWindows)
        GTEST_SKIP() << "Windows replaces no file that a program holds open without sharing "
                        "its deletion, as the C++ library opens files";
    ASSERT_TRUE(written) << error.message();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old);
    EXPECT_EQ(ReadBytes(m_target), "new");
}

TEST_F(AtomicFile, WritesThroughALinkAndKeepsIt) {
    // The table kept in another folder, reached through a link: the link
    // stays and the file it names is replaced in its own folder.
    fs::create_directory(m_folder / "kept");
    const fs::path real = m_folder / "kept" / "real.csv";
    WriteBytes(real, "old");
    if (const auto why = faults::MakeLink("kept/real.csv", m_target))
        GTEST_SKIP() << *why;

    ASSERT_TRUE(os::WriteFileAtomically(m_target, "new"));
    EXPECT_TRUE(fs::is_symlink(m_target));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(fs::directory_iterator(m_folder / "kept")->path().filename(), "real.csv");
}

TEST_F(AtomicFile, EmptyBytesMakeAnEmptyFile) {
    WriteBytes(m_target, "something");
    ASSERT_TRUE(os::WriteFileAtomically(m_target, ""));
    EXPECT_EQ(fs::file_size(m_target), 0u);
}

// Targets that cannot be written: false, the reason, and the folder exactly
// as it was.
struct RefusedCase {
    const char* m_name;
    // Makes the situation in the folder and gives the target; or says why
    // the system cannot have it.
    faults::Refusal (*m_prepare)(const TempFolder& folder, fs::path& target,
                                 std::unique_ptr<faults::Hold>& hold);
    std::error_condition m_reason;
    bool m_bKeepsToPermissions; // root's power to write anywhere set aside
    // Another reason that the system may give instead.
    std::error_condition m_otherReason = {};
};

const RefusedCase kRefused[] = {
    {"MissingFolder",
     [](const TempFolder& f, fs::path& t, auto&) -> faults::Refusal {
         t = f / "missing" / "t.csv";
         return std::nullopt;
     },
     std::make_error_condition(std::errc::no_such_file_or_directory), false},
    {"ParentIsAFile",
     [](const TempFolder& f, fs::path& t, auto&) -> faults::Refusal {
         WriteBytes(f / "file", "x");
         t = f / "file" / "t.csv";
         return std::nullopt;
     },
     faults::FolderIsAFileError().default_error_condition(), false},
    {"TargetIsAFolder",
     [](const TempFolder& f, fs::path& t, auto&) -> faults::Refusal {
         fs::create_directory(f / "t.csv");
         WriteBytes(f / "t.csv" / "inside", "kept");
         t = f / "t.csv";
         return std::nullopt;
     },
     std::make_error_condition(std::errc::is_a_directory), false},
    {"TargetIsAPipe",
     [](const TempFolder& f, fs::path& t, auto&) {
         t = f / "t.csv";
         return faults::MakeFifo(t);
     },
     std::make_error_condition(std::errc::invalid_argument), false},
    {"LinkLoop",
     [](const TempFolder& f, fs::path& t, auto&) -> faults::Refusal {
         if (auto why = faults::MakeLink("b.csv", f / "a.csv"))
             return why;
         t = f / "a.csv";
         return faults::MakeLink("a.csv", f / "b.csv");
     },
     std::make_error_condition(std::errc::too_many_symbolic_link_levels), false},
    {"ReadOnlyFolder",
     [](const TempFolder& f, fs::path& t, auto&) {
         fs::create_directory(f / "locked");
         WriteBytes(f / "locked" / "t.csv", "old");
         t = f / "locked" / "t.csv";
         return faults::CloseToNewFiles(f / "locked");
     },
     std::make_error_condition(std::errc::permission_denied), true},
    // A document the user marked read-only, which the system would let
    // this user replace (Wine, root), stays as it is.
    {"ReadOnlyTarget",
     [](const TempFolder& f, fs::path& t, auto&) -> faults::Refusal {
         t = f / "t.csv";
         WriteBytes(t, "old");
         faults::MakeReadOnly(t);
         return std::nullopt;
     },
     std::make_error_condition(std::errc::permission_denied), false},
    // Another program (a spreadsheet, say) holds the file open without
    // sharing it.
    {"TargetHeldOpenByAnotherProgram",
     [](const TempFolder& f, fs::path& t, auto& hold) {
         t = f / "t.csv";
         WriteBytes(t, "old");
         return faults::HoldOpenExclusively(t, hold);
     },
     // A sharing violation, or access denied.
     std::make_error_condition(std::errc::device_or_resource_busy), false,
     std::make_error_condition(std::errc::permission_denied)},
};

class AtomicFileRefused : public AtomicFile, public testing::WithParamInterface<RefusedCase> {};

std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& root,
                                                          bool withBytes = true) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Links are recorded as links, never followed.
        const fs::file_status status = e.symlink_status();
        std::string what = "*";
        if (fs::is_symlink(status))
            what = "-> " + fs::read_symlink(e.path()).string();
        else if (fs::is_regular_file(status) && withBytes)
            what = ReadBytes(e.path());
        entries.emplace_back(e.path().string(), what);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST_P(AtomicFileRefused, FailsWithItsReasonAndLeavesTheFolderAsItWas) {
    const RefusedCase& c = GetParam();
    std::unique_ptr<faults::Hold> asUser;
    if (c.m_bKeepsToPermissions)
        if (const auto why = faults::KeepToPermissions(asUser))
            GTEST_SKIP() << *why;
    fs::path target;
    std::unique_ptr<faults::Hold> hold;
    if (const auto why = c.m_prepare(m_folder, target, hold))
        GTEST_SKIP() << *why;
    // A file held open cannot be read for the record; its bytes are
    // checked when it is free again.
    const bool held = hold != nullptr;
    const auto before = Snapshot(m_folder.Path(), !held);
    errno = 0;
    std::error_code error;
    EXPECT_FALSE(os::WriteFileAtomically(target, "new bytes", &error));
    const auto expected = [&c](const std::error_code& code) {
        return code == c.m_reason || (c.m_otherReason && code == c.m_otherReason);
    };
    EXPECT_TRUE(expected(error)) << error.message();
    EXPECT_TRUE(expected(std::error_code(errno, std::generic_category()))) << errno;
    EXPECT_EQ(Snapshot(m_folder.Path(), !held), before);
    if (held) {
        hold.reset();
        EXPECT_EQ(ReadBytes(target), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicFileRefused, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.m_name); });

// A virus scanner or an indexer holds a file open for a moment: the save
// waits for it and replaces the file.
TEST_F(AtomicFile, FileHeldForAMomentIsReplacedOnceLetGo) {
    WriteBytes(m_target, "old");
    std::unique_ptr<faults::Hold> hold;
    if (const auto why = faults::HoldOpenExclusively(m_target, hold))
        GTEST_SKIP() << *why;
    std::thread scanner([&hold] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        hold.reset();
    });
    std::error_code error;
    const bool written = os::WriteFileAtomically(m_target, "new", &error);
    scanner.join();
    EXPECT_TRUE(written) << error.message();
    EXPECT_EQ(ReadBytes(m_target), "new");
}

// A write that fails half-way (a full disk; here a limit on the size of the
// files this process writes) leaves the old file and nothing beside it.
TEST_F(AtomicFile, WriteFailingHalfWayLeavesTheOldFileWhole) {
    const std::string before = "Eff (%),Cost ($/yr)\r\n100.0,20.00\r\n";
    WriteBytes(m_target, before);

    std::error_code error;
    bool written = false;
    {
        std::unique_ptr<faults::Hold> limit;
        if (const auto why = faults::LimitFileSize(before.size(), limit))
            GTEST_SKIP() << *why;
        written = os::WriteFileAtomically(m_target, before + before, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(m_target), before);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

} // namespace
} // namespace vorn
