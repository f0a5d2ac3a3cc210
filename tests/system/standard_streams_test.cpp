// The command line's text as the user reads it in a file or a pipe: the
// UTF-8 bytes as they are. (A Windows console, which shows characters
// rather than bytes, has tests of its own: console_test.cpp.)

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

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

} // namespace
} // namespace vorn::os
