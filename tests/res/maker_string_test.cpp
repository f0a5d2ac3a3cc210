// The string table and the maker's constants.

#include <gtest/gtest.h>

#include <ostream>

#include <regex>
#include <string>

#include "res/maker.h"
#include "res/resources.h"

namespace vorn::res {
namespace {

// Checks the fixed texts that come out of StringResource and the maker constants. A table of ids
// and expected texts drives the string lookups, with one further test on the two-part button text.
// The maker tests work by pattern and by comparing the constants with one another, so a changed
// street or number passes as long as it keeps to the example domain and the 555-01 range.
struct ExpectedString {
    const char* m_szName;
    int m_nId;
    std::string_view m_strText;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExpectedString. A failing case is then reported by its name.
void PrintTo(const ExpectedString& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResString : public ::testing::TestWithParam<ExpectedString> {};

TEST_P(ResString, HoldsItsText) {
    EXPECT_EQ(StringResource(GetParam().m_nId), GetParam().m_strText);
}

INSTANTIATE_TEST_SUITE_P(All, ResString,
                         ::testing::Values(ExpectedString{"AboutBox", 101, "&About Vorne..."},
                                           ExpectedString{"License", 102, "&License..."},
                                           ExpectedString{"MoreLess", 1060,
                                                          "Open Estimator>>>\n<<< Close Estimator"},
                                           ExpectedString{"Unknown", 103, ""}));

TEST(ResString, MoreLessSplitsIntoOpenAndCloseAtTheLineFeed) {
    const std::string_view text = StringResource(1060);
    const auto lf = text.find('\n');
    // Must stop the test here: with npos, lf + 1 wraps round to 0 and the second half would be the
    // whole text.
    ASSERT_NE(lf, std::string_view::npos);
    EXPECT_EQ(text.substr(0, lf), "Open Estimator>>>");
    EXPECT_EQ(text.substr(lf + 1), "<<< Close Estimator");
    EXPECT_EQ(text.find('\n', lf + 1), std::string_view::npos);
}

// Nothing the program shows or opens may reach a real party.
TEST(ResMaker, AddressesLieUnderTheReservedExampleDomain) {
    EXPECT_EQ(maker::kName, "Halvern");
    const std::regex host(R"(([a-z0-9-]+\.)*halvern\.example)");
    EXPECT_TRUE(std::regex_match(std::string(maker::kWebHost), host)) << maker::kWebHost;
    EXPECT_EQ(maker::kWebUrl, "http://" + std::string(maker::kWebHost) + "/");
    const std::string mail(maker::kSalesMail);
    // Without an @, npos + 1 would be 0 and a bare host name would pass as a mail address.
    ASSERT_NE(mail.find('@'), std::string::npos);
    EXPECT_TRUE(std::regex_match(mail.substr(mail.find('@') + 1), host)) << mail;
}

// The desktop identity is built from the domain, so the addresses must lie
// under that same domain.
TEST(ResMaker, WebHostAndMailLieUnderTheMakersDomain) {
    EXPECT_EQ(maker::kDomain, "halvern.example");
    const std::string domain(maker::kDomain);
    // The joining dot makes the match start at a label boundary; the bare domain, which the
    // pattern in the test above accepts, fails here.
    EXPECT_TRUE(std::string(maker::kWebHost).ends_with("." + domain)) << maker::kWebHost;
    EXPECT_TRUE(std::string(maker::kSalesMail).ends_with("@" + domain)) << maker::kSalesMail;
}

TEST(ResMaker, NumbersComeFromTheFictionalRange) {
    const std::regex fictional(R"(.*\(\d{3}\) 555-01\d\d)");
    for (std::string_view number : {maker::kTelephone, maker::kTollFree, maker::kFax}) {
        EXPECT_TRUE(std::regex_match(std::string(number), fictional)) << number;
    }
}

TEST(ResMaker, FooterLines) {
    const std::string address = maker::AddressLine();
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(address.rfind("Halvern, ", 0), 0u) << address;
    EXPECT_NE(address.find(maker::kStreet), std::string::npos);
    EXPECT_NE(address.find(maker::kCity), std::string::npos);

    // Three items joined by a blank, a middle dot (U+00B7) and a blank.
    const std::string dot = " \xC2\xB7 ";
    EXPECT_EQ(maker::PhoneLine(), std::string(maker::kTelephone) + dot +
                                      std::string(maker::kTollFree) + dot +
                                      std::string(maker::kFax));

    const std::string rights = maker::ReportRightsNotice("2031");
    EXPECT_NE(rights.find("2031"), std::string::npos);
    EXPECT_NE(rights.find("Halvern"), std::string::npos);
    EXPECT_NE(std::string(maker::kRightsNotice).find("Halvern"), std::string::npos);
}

} // namespace
} // namespace vorn::res
