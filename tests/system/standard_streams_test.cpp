// The command line's text as the user reads it: a file or a pipe gets the
// UTF-8 bytes as they are, a Windows console shows the characters whatever
// its code page, and that code page, shared with the shell, stays as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "file_faults.h"
#include "system/standard_streams.h"
#include "temp_folder.h"

namespace vorn::os {
namespace {

// "Pump – 1 750 tr/min, 7,5 kW à 400 V" with a dash, a no-break space and an
// accent, none of them ASCII, in the CR LF lines a CSV record ends with.
const std::string kLine = "Pump \xE2\x80\x93 1\xC2\xA0"
                          "750 tr/min, 7,5 kW \xC3\xA0 400 V\r\n";

TEST(StandardStreams, AFileGetsTheBytesAsTheyAre) {
    TempFolder folder;
    const auto path = folder / "answer.csv";
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(WriteText(file, kLine));
    EXPECT_TRUE(WriteText(file, kLine));
    std::fclose(file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kLine + kLine);
}

TEST(StandardStreams, AConsoleShowsTheCharactersAndKeepsItsCodePage) {
    std::unique_ptr<faults::TestConsole> console;
    if (const auto why = faults::OpenConsole(850, console))
        GTEST_SKIP() << *why;
    EXPECT_TRUE(WriteText(console->Stream(), "Pump \xE2\x80\x93 1\xC2\xA0"
                                             "750 tr/min, 7,5 kW "
                                             "\xC3\xA0 400 V"));
    EXPECT_EQ(console->FirstLine(), L"Pump \u2013 1\u00A0"
                                    L"750 tr/min, 7,5 kW \u00E0 400 V");
    EXPECT_EQ(console->OutputCodePage(), 850u);
}

} // namespace
} // namespace vorn::os
