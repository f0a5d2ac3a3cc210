// The stored window position: its text both ways, what is stored for each
// way the window was shown, and the trip through the settings file.

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "native_lines.h"
#include "settings/settings_file.h"
#include "settings/window_position.h"
#include "temp_folder.h"

namespace vorn {
namespace {

// Checks the way of a window position from the values found on screen to the settings file and
// back. PositionToStore first reduces flags and show state to what may be stored, FormatPosition
// writes six numbers, and ParsePosition reads the first four and works out the right and bottom
// edges from the size it is given. The last suite runs these steps together through
// SaveWindowPosition and LoadWindowPosition on a file in a temporary folder.
TEST(FormatPosition, SixSignedNumbersWithoutSpaces) {
    EXPECT_EQ(FormatPosition({0, 5, 120, 80, 520, 380}), "0,5,120,80,520,380");
    EXPECT_EQ(FormatPosition({2, 3, -1200, -8, -900, 300}), "2,3,-1200,-8,-900,300");
    const std::string extreme =
        FormatPosition({INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    EXPECT_EQ(extreme, "-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648");
    // The longest text has six numbers of 11 characters and five commas, 71 in all, so it also
    // stays within the 199 characters that ParsePosition looks at.
    EXPECT_LE(extreme.size(), 99u);
}

// The flags and show state as found on the window, then as they must be stored.
struct StoreCase {
    const char* m_szName;
    int m_nFlagsFound;
    int m_nShowFound;
    int m_nFlagsStored;
    int m_nShowStored;
};

class PositionToStoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(PositionToStoreTest, DerivesFlagsAndShowStateAndKeepsTheRectangle) {
    const StoreCase& c = GetParam();
    const WindowPosition found{c.m_nFlagsFound, c.m_nShowFound, -1200, 80, -800, 380};
    const WindowPosition stored = PositionToStore(found, SW_SHOW);
    EXPECT_EQ(stored, (WindowPosition{c.m_nFlagsStored, c.m_nShowStored, -1200, 80, -800, 380}));
}

// Only a minimized window makes use of the flags found: nonzero ones, even 1, become
// WPF_RESTORETOMAXIMIZED, and 0 stays 0. A maximized window gets that flag in any case. Show
// states other than normal, maximized and minimized, SW_SHOW among them, are stored as
// SW_SHOWNORMAL with flags 0.
const StoreCase kStoreCases[] = {
    {"Normal", 0, SW_SHOWNORMAL, 0, SW_SHOW},
    {"NormalDropsStaleFlags", 2, SW_SHOWNORMAL, 0, SW_SHOW},
    {"Maximized", 0, SW_SHOWMAXIMIZED, WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED},
    {"MinimizedFromMaximized", WPF_RESTORETOMAXIMIZED, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED,
     SW_SHOWMINNOACTIVE},
    {"MinimizedAnyFlags", 1, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, SW_SHOWMINNOACTIVE},
    {"MinimizedFromNormal", 0, SW_SHOWMINIMIZED, 0, SW_SHOWMINNOACTIVE},
    {"Hidden", 2, SW_HIDE, 0, SW_SHOWNORMAL},
    {"ShownPlainly", 0, SW_SHOW, 0, SW_SHOWNORMAL},
    {"NoShowCommand", 2, 42, 0, SW_SHOWNORMAL},
};

INSTANTIATE_TEST_SUITE_P(ShowCommands, PositionToStoreTest, testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// The table passes SW_SHOW throughout; this shows that a normal window takes the caller's second
// argument and not a fixed value. The suite name does not clash, as the table's tests run under
// the prefix ShowCommands/.
TEST(PositionToStoreTest, NormalWindowTakesTheGivenShowState) {
    EXPECT_EQ(PositionToStore({0, SW_SHOWNORMAL, 1, 2, 3, 4}, SW_SHOWNORMAL).m_nShowCmd,
              SW_SHOWNORMAL);
}

struct ParseCase {
    const char* m_szName;
    std::string m_strText;
    WindowPosition m_expected; // for a window of 300 x 200
};

class ParsePositionTest : public testing::TestWithParam<ParseCase> {};

// Commas and line breaks separate fields, and a run of them counts as one; blanks do not separate,
// so "0 5 120 80" is a single field. The edges come from the corner and the size: 120,80 gives
// 420,280 whatever edges the text holds.
TEST_P(ParsePositionTest, ReadsFlagsShowStateAndCornerAndKeepsTheSize) {
    EXPECT_EQ(ParsePosition(GetParam().m_strText, 300, 200), GetParam().m_expected);
}

// Missing fields and text count as 0, and a show state outside 1 to 11 becomes 1. In the rows
// about the limit, "0,5,120," takes 8 characters. With 195 more commas the 80 starts at character
// 204 and is not read, so the top is 0; with 190 the 8 is character 199 and still counts.
const ParseCase kParseCases[] = {
    {"Default", "0,1,400,400,400,400", {0, 1, 400, 400, 700, 600}},
    {"StoredEdgesIgnored", "0,5,120,80,9999,-9999", {0, 5, 120, 80, 420, 280}},
    {"FourNumbers", "0,1,100,50", {0, 1, 100, 50, 400, 250}},
    {"LeftOfThePrimaryScreen", "0,5,-1200,-40,-900,160", {0, 5, -1200, -40, -900, 160}},
    {"Maximized", "2,3,10,20,310,220", {2, 3, 10, 20, 310, 220}},
    {"Minimized", "2,7,10,20", {2, 7, 10, 20, 310, 220}},
    {"RunsOfSeparators", ",,0,\r\n,5,,,120\n\r80,", {0, 5, 120, 80, 420, 280}},
    {"LineBreaksAsSeparators", "0\r\n5\r\n120\n80", {0, 5, 120, 80, 420, 280}},
    {"BlanksBeforeNumbersAndSigns", " 0, +5,\t-7, 8", {0, 5, -7, 8, 293, 208}},
    {"BlankFieldIsAField", "0, ,100,50", {0, 1, 100, 50, 400, 250}},
    {"SpacesAreNoSeparators", "0 5 120 80", {0, 1, 0, 0, 300, 200}},
    {"TextReadsZero", "a,b,c,d", {0, 1, 0, 0, 300, 200}},
    {"TrailingTextIgnored", "0,5,120px,80px", {0, 5, 120, 80, 420, 280}},
    {"Empty", "", {0, 1, 0, 0, 300, 200}},
    {"OnlySeparators", ",\r\n,", {0, 1, 0, 0, 300, 200}},
    {"TwoNumbers", "2,3", {2, 3, 0, 0, 300, 200}},
    {"MissingShowState", "0", {0, 1, 0, 0, 300, 200}},
    {"HiddenBecomesNormal", "0,0,120,80", {0, 1, 120, 80, 420, 280}},
    {"NegativeShowState", "0,-3,120,80", {0, 1, 120, 80, 420, 280}},
    {"NoSuchShowState", "0,12,120,80", {0, 1, 120, 80, 420, 280}},
    {"HighestShowState", "0,11,120,80", {0, 11, 120, 80, 420, 280}},
    {"Saturated",
     "99999999999,5,99999999999,-99999999999",
     {INT_MAX, 5, INT_MAX, INT_MIN, INT_MAX, INT_MIN + 200}},
    {"OnlyTheFirst199CharactersCount",
     "0,5,120," + std::string(195, ',') + "80",
     {0, 5, 120, 0, 420, 200}},
    {"LastCharacterWithinTheLimit",
     "0,5,120," + std::string(190, ',') + "8",
     {0, 5, 120, 8, 420, 208}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParsePositionTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// Adding the size must not overflow: 2147483000 + 1000 passes INT_MAX and stops there, and a
// negative height takes the bottom edge below INT_MIN in the same way.
TEST(ParsePositionTest, EdgesSaturateWithTheSize) {
    const WindowPosition position = ParsePosition("0,1,2147483000,-2147483000", 1000, -1000);
    EXPECT_EQ(position.m_nRight, INT_MAX);
    EXPECT_EQ(position.m_nBottom, INT_MIN);
}

class PositionInFileTest : public testing::Test {
protected:
    // Declared before m_file, whose path is built from it.
    TempFolder m_folder;
    SettingsFile m_file{m_folder / "Vorn.ini"};
};

TEST_F(PositionInFileTest, NoFilePlacesTheWindowAt400And400ShownNormally) {
    EXPECT_EQ(LoadWindowPosition(m_file, kPositionKey, 300, 200),
              (WindowPosition{0, SW_SHOWNORMAL, 400, 400, 700, 600}));
}

// The stored rectangle is 300 high, but the load asks for 500, so the bottom edge comes back as
// 580 and not 380. The normal show state is stored as 5, the SW_SHOW passed in.
TEST_F(PositionInFileTest, WindowLeftOfThePrimaryScreenComesBackThere) {
    ASSERT_TRUE(SaveWindowPosition(m_file, kPositionKey, {0, SW_SHOWNORMAL, -1200, 80, -900, 380},
                                   SW_SHOW));
    EXPECT_EQ(ReadBytes(m_folder / "Vorn.ini"),
              NativeLines("[Window]\nposition=0,5,-1200,80,-900,380\n"));
    EXPECT_EQ(LoadWindowPosition(SettingsFile(m_folder / "Vorn.ini"), kPositionKey, 300, 500),
              (WindowPosition{0, SW_SHOW, -1200, 80, -900, 580}));
}

TEST_F(PositionInFileTest, MinimizedWindowStartsMinimizedWithoutActivation) {
    ASSERT_TRUE(SaveWindowPosition(m_file, kPositionKey, {0, SW_SHOWMINIMIZED, 120, 80, 420, 380},
                                   SW_SHOW));
    EXPECT_EQ(LoadWindowPosition(m_file, kPositionKey, 300, 300)->m_nShowCmd, SW_SHOWMINNOACTIVE);
}

// Section and key match in either case, and blanks and quotes around the value are dropped. The
// file is written after m_file was constructed, so the load has to look at the disk when it is
// called.
TEST_F(PositionInFileTest, HandWrittenValueIsReadLikeAnyText) {
    WriteBytes(m_folder / "Vorn.ini", "[window]\r\nPOSITION = \"0,1,100,50\" \r\n");
    EXPECT_EQ(LoadWindowPosition(m_file, kPositionKey, 10, 10),
              (WindowPosition{0, SW_SHOWNORMAL, 100, 50, 110, 60}));
}

// An empty key is not treated like a missing file: the load gives no position at all instead of
// 400,400, and the save returns false without creating a file.
TEST_F(PositionInFileTest, EmptyKeyDoesNothing) {
    EXPECT_EQ(LoadWindowPosition(m_file, "", 300, 200), std::nullopt);
    EXPECT_FALSE(SaveWindowPosition(m_file, "", {0, SW_SHOWNORMAL, 1, 2, 3, 4}, SW_SHOW));
    EXPECT_TRUE(m_folder.Entries().empty());
}

} // namespace
} // namespace vorn
