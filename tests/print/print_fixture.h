#pragma once
// The fixture of the print tests: every message box of printing is captured
// through the program's own hook, and a test fails on any message it did
// not expect.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "print/report_message.h"

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousHook = vorn::SetReportMessageHook(
            [this](std::string_view text) { m_messages.emplace_back(text); });
    }
    void TearDown() override {
        vorn::SetReportMessageHook(m_previousHook);
        EXPECT_EQ(m_messages, m_expectedMessages) << "messages shown by the test";
    }

    // The messages the test expects to be shown, in order.
    void ExpectMessages(std::vector<std::string> messages) {
        m_expectedMessages = std::move(messages);
    }
    const std::vector<std::string>& Messages() const { return m_messages; }
    // The messages seen so far have been checked.
    void ClearMessages() { m_messages.clear(); }

private:
    vorn::ReportMessageHook m_previousHook;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_expectedMessages;
};
