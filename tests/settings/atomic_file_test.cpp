// Replacing a whole file: the new bytes land whole with the right mode, or
// the old file stays exactly as it was and nothing is left beside it.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/atomic_file.h"
#include "temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class AtomicFile : public testing::Test {
protected:
    void SetUp() override { m_savedMask = ::umask(022); }
    void TearDown() override { ::umask(m_savedMask); }

    TempFolder m_folder;
    fs::path m_target = m_folder / "table.csv";
    mode_t m_savedMask = 0;
};

TEST_F(AtomicFile, NewFileGetsTheBytesAndTheModeOfAnyNewFile) {
    const std::string bytes = "a,b\r\n1,2\r\n";
    ASSERT_TRUE(WriteFileAtomically(m_target, bytes));
    EXPECT_EQ(ReadBytes(m_target), bytes);
    EXPECT_EQ(ModeOf(m_target), 0644u);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFile, NameWithoutAFolderIsWrittenInTheCurrentOne) {
    const fs::path before = fs::current_path();
    fs::current_path(m_folder.Path());
    const bool written = WriteFileAtomically("plain.csv", "x");
    fs::current_path(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadBytes(m_folder / "plain.csv"), "x");
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"plain.csv"});
}

TEST_F(AtomicFile, ReplacementKeepsTheOldModeEvenWhereTheUmaskWouldCutIt) {
    WriteBytes(m_target, "old contents, longer than the new ones");
    ASSERT_EQ(::chmod(m_target.c_str(), 0662), 0);
    struct stat old {};
    ASSERT_EQ(::stat(m_target.c_str(), &old), 0);

    ASSERT_TRUE(WriteFileAtomically(m_target, "new"));
    EXPECT_EQ(ReadBytes(m_target), "new");
    EXPECT_EQ(ModeOf(m_target), 0662u);
    // A new file took the old one's name: a reader holding the old file
    // still reads it whole.
    struct stat now {};
    ASSERT_EQ(::stat(m_target.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, old.st_ino);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFile, WritesThroughALinkAndKeepsIt) {
    // The table kept in another folder, reached through a link: the link
    // stays and the file it names is replaced in its own folder.
    fs::create_directory(m_folder / "kept");
    const fs::path real = m_folder / "kept" / "real.csv";
    WriteBytes(real, "old");
    fs::create_symlink("kept/real.csv", m_target);

    ASSERT_TRUE(WriteFileAtomically(m_target, "new"));
    EXPECT_TRUE(fs::is_symlink(m_target));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(fs::directory_iterator(m_folder / "kept")->path().filename(), "real.csv");
}

TEST_F(AtomicFile, EmptyBytesMakeAnEmptyFile) {
    WriteBytes(m_target, "something");
    ASSERT_TRUE(WriteFileAtomically(m_target, ""));
    EXPECT_EQ(fs::file_size(m_target), 0u);
}

// Targets that cannot be written: false, errno saying why, and the folder
// exactly as it was.
struct RefusedCase {
    const char* m_name;
    // Makes the situation in the folder; returns the target.
    fs::path (*m_prepare)(const TempFolder& folder);
    int m_nErrno;
    bool m_bNeedsNonRoot; // root may write where the permissions say no
};

const RefusedCase kRefused[] = {
    {"MissingFolder", [](const TempFolder& f) { return f / "missing" / "t.csv"; }, ENOENT, false},
    {"ParentIsAFile",
     [](const TempFolder& f) {
         WriteBytes(f / "file", "x");
         return f / "file" / "t.csv";
     },
     ENOTDIR, false},
    {"TargetIsAFolder",
     [](const TempFolder& f) {
         fs::create_directory(f / "t.csv");
         WriteBytes(f / "t.csv" / "inside", "kept");
         return f / "t.csv";
     },
     EISDIR, false},
    {"TargetIsAPipe",
     [](const TempFolder& f) {
         const fs::path pipe = f / "t.csv";
         EXPECT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
         return pipe;
     },
     EINVAL, false},
    {"LinkLoop",
     [](const TempFolder& f) {
         fs::create_symlink("b.csv", f / "a.csv");
         fs::create_symlink("a.csv", f / "b.csv");
         return f / "a.csv";
     },
     ELOOP, false},
    {"ReadOnlyFolder",
     [](const TempFolder& f) {
         fs::create_directory(f / "locked");
         WriteBytes(f / "locked" / "t.csv", "old");
         fs::permissions(f / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return f / "locked" / "t.csv";
     },
     EACCES, true},
};

class AtomicFileRefused : public AtomicFile, public testing::WithParamInterface<RefusedCase> {};

std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& root) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Links are recorded as links, never followed.
        const fs::file_status status = e.symlink_status();
        std::string what = "*";
        if (fs::is_symlink(status))
            what = "-> " + fs::read_symlink(e.path()).string();
        else if (fs::is_regular_file(status))
            what = ReadBytes(e.path());
        entries.emplace_back(e.path().string(), what);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST_P(AtomicFileRefused, FailsWithItsReasonAndLeavesTheFolderAsItWas) {
    const RefusedCase& c = GetParam();
    if (c.m_bNeedsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path target = c.m_prepare(m_folder);
    const auto before = Snapshot(m_folder.Path());
    errno = 0;
    EXPECT_FALSE(WriteFileAtomically(target, "new bytes"));
    EXPECT_EQ(errno, c.m_nErrno) << std::strerror(errno);
    EXPECT_EQ(Snapshot(m_folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicFileRefused, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.m_name); });

// A write that fails half-way (a full disk; here a limit on the size of the
// files this process writes) leaves the old file and nothing beside it.
TEST_F(AtomicFile, WriteFailingHalfWayLeavesTheOldFileWhole) {
    const std::string before = "Eff (%),Cost ($/yr)\r\n100.0,20.00\r\n";
    WriteBytes(m_target, before);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = before.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    errno = 0;
    const bool written = WriteFileAtomically(m_target, before + before);
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadBytes(m_target), before);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"table.csv"});
}

} // namespace
} // namespace vorn
