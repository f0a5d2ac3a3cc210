// A document read whole: every byte of a file of megabytes, of an empty
// one and of a pipe, and the system's reason when there is nothing to read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <thread>

#include "system/file_system.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"

namespace vorn::os {
namespace {

std::string Motors(int count) {
    std::string text = "name,speed,torque\n";
    for (int i = 0; i < count; ++i)
        text += "Pump " + std::to_string(i) + ",1750,10\n";
    return text;
}

class ReadWhole : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = m_dir.Path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TempFolder m_dir;
};

TEST_F(ReadWhole, GivesEveryByteOfTheFile) {
    const struct {
        const char* m_name;
        std::string m_bytes;
    } cases[] = {
        {"empty", ""},
        {"one line", "name,power\r\n"},
        // Past two large pages, and not a whole number of them.
        {"megabytes", Motors(300'000)},
    };
    for (const auto& c : cases) {
        FileBytes bytes;
        EXPECT_FALSE(ReadWholeFile(Write(c.m_name, c.m_bytes), bytes)) << c.m_name;
        EXPECT_EQ(bytes.View().size(), c.m_bytes.size()) << c.m_name;
        EXPECT_TRUE(bytes.View() == c.m_bytes) << c.m_name;
    }
}

// A pipe has no size to read up to: what comes through it is read until
// the writer closes it (a batch from "<(generate-motors)").
TEST_F(ReadWhole, ReadsAPipeToItsEnd) {
    const std::filesystem::path pipe = m_dir.Path() / "motors";
    if (const auto why = faults::MakeFifo(pipe))
        GTEST_SKIP() << *why;
    const std::string motors = Motors(20'000);
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << motors; });
    FileBytes bytes;
    const std::error_code error = ReadWholeFile(pipe, bytes);
    if (error) // the writer waits for a reader
        std::ifstream{pipe}.ignore(std::numeric_limits<std::streamsize>::max());
    writer.join();
    EXPECT_FALSE(error) << error.message();
    EXPECT_TRUE(bytes.View() == motors);
}

TEST_F(ReadWhole, NamesWhyNothingCanBeRead) {
    FileBytes bytes;
    EXPECT_EQ(ReadWholeFile(m_dir.Path() / "missing.csv", bytes),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(m_dir.Path(), bytes), std::errc::is_a_directory);
    EXPECT_TRUE(bytes.View().empty());
}

} // namespace
} // namespace vorn::os
