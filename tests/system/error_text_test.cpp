// The system's words for an error, as the window and the command line put
// them after a colon: the system's own sentence, in UTF-8, without its line
// break and full stop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "file_faults.h"
#include "system/error_text.h"

namespace vorn::os {
namespace {

TEST(ErrorText, IsTheSystemsSentenceWithoutItsEnd) {
    const struct {
        const char* m_name;
        std::error_code m_error;
        std::string m_posix;
        // Windows' words, and Wine's where it has its own for the same error.
        std::vector<std::string> m_windows;
    } cases[] = {
        {"no such file (errno)",
         std::make_error_code(std::errc::no_such_file_or_directory),
         "No such file or directory",
         {"No such file or directory"}},
        {"folder (errno)",
         std::make_error_code(std::errc::is_a_directory),
         "Is a directory",
         {"Is a directory"}},
        {"access (the system's own)",
         std::error_code(faults::kWindows ? 5 : EACCES, std::system_category()),
         "Permission denied",
         {"Access is denied", "Access denied"}},
        {"path (the system's own)",
         std::error_code(faults::kWindows ? 3 : ENOENT, std::system_category()),
         "No such file or directory",
         {"The system cannot find the path specified", "Path not found"}},
    };
    for (const auto& c : cases) {
        const std::string text = ErrorText(c.m_error);
        if (faults::kWindows)
            EXPECT_NE(std::find(c.m_windows.begin(), c.m_windows.end(), text), c.m_windows.end())
                << c.m_name << ": " << text;
        else
            EXPECT_EQ(text, c.m_posix) << c.m_name;
    }
}

} // namespace
} // namespace vorn::os
