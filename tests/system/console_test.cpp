// The command line's text in a Windows console, which holds characters, not
// bytes: what the program writes shows as the characters it is, what the
// user types arrives as the same characters in UTF-8, whatever the
// console's code pages, and those code pages, shared with the shell, stay
// as they were. The console is a window, so under Wine these tests run on an
// X server of their own (run_on_display.sh); where no console can be made
// (POSIX, Wine without a display) they are skipped with the reason.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "file_faults.h"
#include "system/standard_streams.h"

namespace vorn::os {
namespace {

// A command prompt of Western Europe: code page 850 in and out, which holds
// "ö", "ß" and "à" but neither dashes nor Chinese.
constexpr unsigned kOemCodePage = 850;

class Console : public testing::Test {
protected:
    void SetUp() override {
        if (const auto why = faults::OpenConsole(kOemCodePage, m_console))
            GTEST_SKIP() << *why;
    }

    std::unique_ptr<faults::TestConsole> m_console;
};

TEST_F(Console, ShowsTheCharactersWrittenAndKeepsItsCodePages) {
    EXPECT_TRUE(WriteText(m_console->Stream(), "Pump \xE2\x80\x93 1\xC2\xA0"
                                               "750 tr/min, 7,5 kW "
                                               "\xC3\xA0 400 V"));
    EXPECT_EQ(m_console->FirstLine(), L"Pump \u2013 1\u00A0"
                                      L"750 tr/min, 7,5 kW \u00E0 400 V");
    EXPECT_EQ(m_console->InputCodePage(), kOemCodePage);
    EXPECT_EQ(m_console->OutputCodePage(), kOemCodePage);
}

// Two lines of a batch typed at the keyboard, ended with Ctrl+Z on a line
// of its own, as "vorn --batch -" reads them.
TEST_F(Console, TypedTextArrivesAsUtf8AndTheCodePagesStay) {
    std::unique_ptr<faults::Hold> input;
    ASSERT_EQ(m_console->ReadStandardInputFromHere(input), std::nullopt);
    ASSERT_TRUE(m_console->Type(L"Pumpe Gr\u00F6\u00DFe 3 \u2014 \u96FB\u52D5\u6A5F\n"
                                L"1750,10\n"
                                L"\x1A\n"));
    EXPECT_EQ(ReadStandardInput(), "Pumpe Gr\xC3\xB6\xC3\x9F"
                                   "e 3 \xE2\x80\x94 \xE9\x9B\xBB\xE5\x8B\x95\xE6\xA9\x9F\r\n"
                                   "1750,10\r\n");
    EXPECT_EQ(m_console->InputCodePage(), kOemCodePage);
    EXPECT_EQ(m_console->OutputCodePage(), kOemCodePage);
}

} // namespace
} // namespace vorn::os
