// Loading and saving the calculator's settings: the defaults of a first
// start, every key there and back, and what a hand-edited file can hold.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "native_lines.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "temp_folder.h"

namespace vorn {
namespace {

// Checks loading and saving against real files in a temporary folder, so each assertion covers the
// state in memory, the bytes on disk or both. The fixture holds the path, the calculator state and
// the window settings that the plain and the table-driven tests share. Most tests write a file or
// call SaveSettings, then read it back through a new SettingsFile. FillEveryMember supplies values
// that differ from the defaults, so a key that is skipped in either direction shows up as a wrong
// value. The two parameterized suites derive from the fixture and feed it one small file text per
// row.
class SettingsTest : public testing::Test {
protected:
    // Loads from a file that holds the given text into a fresh state.
    void LoadFrom(std::string_view text) {
        // The file is written before the load and stays on disk, so a test can save over the same
        // path afterwards and look at what became of the text.
        WriteBytes(m_path, text);
        LoadSettings(SettingsFile(m_path), m_state, m_window);
    }

    // Must stay above m_path: members are initialized in the order of declaration, and m_path is
    // built from this folder.
    TempFolder m_folder;
    std::filesystem::path m_path = m_folder / "Vorn.ini";
    CCalcState m_state;
    WindowSettings m_window;
};

// Every member the file fills, set away from its default.
void FillEveryMember(CCalcState& state, WindowSettings& window) {
    // Each value here differs from the one that NoFileGivesTheDefaultsOfAFirstStart expects; a
    // value equal to its default would let a round trip pass even if its key were never written or
    // read. The texts m_strVoltage and m_strPowerFactor are left out because no key of their own
    // stores them: a load derives them from the supply. A new setting belongs here, in the
    // expected text of the new file and in the round trip.
    state.m_nMode = CalcMode::EstimationOnly;
    state.m_nTorqueUnit = TorqueUnit::Nm;
    state.m_nPowerUnit = PowerUnit::Hp;
    state.m_nSpeedUnit = SpeedUnit::RadPerSec;
    state.m_precision = {PrecisionType::Fixed, 3, false};
    state.m_strDCVoltage = "12";
    state.m_strOneVoltage = "230";
    state.m_strOnePF = ".8";
    state.m_strThreeVoltage = "480";
    state.m_strThreePF = ".85";
    state.m_nSupply = SupplyType::ThreePhase;
    window.m_bExpanded = 0;
    state.m_schedule.m_strHrDay = "24";
    state.m_schedule.m_strDayWk = "7";
    state.m_schedule.m_strWkYr = "52";
    state.m_schedule.m_strDollarKw = "0.1575";
    window.m_strRatePage = "https://example.org/rates";
}

// The state is filled with other values first, so the test proves that a load without a file
// overwrites old contents and does not merely leave a new object alone.
TEST_F(SettingsTest, NoFileGivesTheDefaultsOfAFirstStart) {
    FillEveryMember(m_state, m_window);
    // FillEveryMember does not set this field, so it needs a stale value of its own to show that
    // the load clears it.
    m_state.m_strVoltage = "junk";
    LoadSettings(SettingsFile(m_path), m_state, m_window);

    EXPECT_EQ(m_state.m_nMode, CalcMode::SpeedAndTorque);
    EXPECT_EQ(m_state.m_nTorqueUnit, TorqueUnit::LbIn);
    EXPECT_EQ(m_state.m_nPowerUnit, PowerUnit::W);
    EXPECT_EQ(m_state.m_nSpeedUnit, SpeedUnit::Rpm);
    EXPECT_EQ(m_state.m_precision, (PrecisionSettings{PrecisionType::Auto, 0, true}));
    EXPECT_EQ(m_state.m_nSupply, SupplyType::DC);
    for (const auto* text :
         {&m_state.m_strDCVoltage, &m_state.m_strOneVoltage, &m_state.m_strOnePF,
          &m_state.m_strThreeVoltage, &m_state.m_strThreePF, &m_state.m_strVoltage})
        EXPECT_EQ(*text, "");
    // Direct current has no stored power factor, so the field shows 1.0 even though the voltage
    // beside it is empty.
    EXPECT_EQ(m_state.m_strPowerFactor, "1.0");
    EXPECT_EQ(m_window.m_bExpanded, 1);
    EXPECT_EQ(m_state.m_schedule.m_strHrDay, "8");
    EXPECT_EQ(m_state.m_schedule.m_strDayWk, "5");
    EXPECT_EQ(m_state.m_schedule.m_strWkYr, "50");
    EXPECT_EQ(m_state.m_schedule.m_strDollarKw, ".10");
    EXPECT_EQ(m_window.m_strRatePage, kDefaultRatePage);
    // Loading alone must not create the file; only a save does.
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(SettingsTest, RatePageDefaultFitsTheButtonsTooltip) {
    // The tooltip shows at most 79 characters of the address.
    EXPECT_TRUE(kDefaultRatePage.starts_with("https://"));
    // The size counts bytes, which equals the number of characters as long as the address is plain
    // ASCII.
    EXPECT_LE(kDefaultRatePage.size(), 79u);
}

// Compares the whole file, so a renamed key, a changed order or a lost blank line between sections
// fails here. Existing files depend on these exact key names, their spelling included.
TEST_F(SettingsTest, NewFileHoldsEveryKeyInOrder) {
    FillEveryMember(m_state, m_window);
    SettingsFile file(m_path);
    EXPECT_TRUE(SaveSettings(file, m_state, m_window));
    // Choices are stored as numbers and flags as 0 or 1: EstimationOnly becomes 4, Nm becomes 8,
    // Hp becomes 2, and ThreePhase is written as Phases=2. Changing the number behind an
    // enumerator would therefore change the meaning of files already stored.
    EXPECT_EQ(ReadBytes(m_path), NativeLines("[Selections]\n"
                                             "CalcSorTorW=4\n"
                                             "TorqueUnits=8\n"
                                             "PowerUnits=2\n"
                                             "SpeedUnits=1\n"
                                             "\n"
                                             "[Precision]\n"
                                             "PrecisionType=2\n"
                                             "PrecisionNumber=3\n"
                                             "CommaSeperation=0\n"
                                             "\n"
                                             "[CE]\n"
                                             "StrDCVoltage=12\n"
                                             "StrOneVoltage=230\n"
                                             "StrOnePF=.8\n"
                                             "StrThreeVoltage=480\n"
                                             "StrThreePF=.85\n"
                                             "Phases=2\n"
                                             "Expand=0\n"
                                             "\n"
                                             "[AOC]\n"
                                             "HrDay=24\n"
                                             "DayWk=7\n"
                                             "WkYr=52\n"
                                             "DollarKw=0.1575\n"
                                             "KWhRate=https://example.org/rates\n"));
    // The settings file must be the only entry, so a save may leave no helper file behind.
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"Vorn.ini"});
}

// Compares member by member, so a new setting needs its own line here; otherwise losing it in the
// round trip would go unnoticed.
TEST_F(SettingsTest, EveryKeyComesBackAsItWasSaved) {
    CCalcState saved;
    WindowSettings savedWindow;
    FillEveryMember(saved, savedWindow);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, saved, savedWindow));

    // A new SettingsFile on the same path makes the values come from the disk and not from
    // anything the saving object might hold.
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    EXPECT_EQ(m_state.m_nMode, saved.m_nMode);
    EXPECT_EQ(m_state.m_nTorqueUnit, saved.m_nTorqueUnit);
    EXPECT_EQ(m_state.m_nPowerUnit, saved.m_nPowerUnit);
    EXPECT_EQ(m_state.m_nSpeedUnit, saved.m_nSpeedUnit);
    EXPECT_EQ(m_state.m_precision, saved.m_precision);
    EXPECT_EQ(m_state.m_strDCVoltage, saved.m_strDCVoltage);
    EXPECT_EQ(m_state.m_strOneVoltage, saved.m_strOneVoltage);
    EXPECT_EQ(m_state.m_strOnePF, saved.m_strOnePF);
    EXPECT_EQ(m_state.m_strThreeVoltage, saved.m_strThreeVoltage);
    EXPECT_EQ(m_state.m_strThreePF, saved.m_strThreePF);
    EXPECT_EQ(m_state.m_nSupply, saved.m_nSupply);
    EXPECT_EQ(m_window.m_bExpanded, savedWindow.m_bExpanded);
    EXPECT_EQ(m_state.m_schedule.m_strHrDay, saved.m_schedule.m_strHrDay);
    EXPECT_EQ(m_state.m_schedule.m_strDayWk, saved.m_schedule.m_strDayWk);
    EXPECT_EQ(m_state.m_schedule.m_strWkYr, saved.m_schedule.m_strWkYr);
    EXPECT_EQ(m_state.m_schedule.m_strDollarKw, saved.m_schedule.m_strDollarKw);
    EXPECT_EQ(m_window.m_strRatePage, savedWindow.m_strRatePage);
    // The supply's kept texts are in the fields.
    EXPECT_EQ(m_state.m_strVoltage, "480");
    // Both fields are compared with literals because the saved state never had them set. The
    // stored supply is ThreePhase, so the load takes 480 and .85 from the three-phase texts.
    EXPECT_EQ(m_state.m_strPowerFactor, ".85");
}

// Loading and saving must settle at once: the defaults are written, read back and written again,
// and the second file must equal the first byte for byte. A default that reads back differently
// from how it is written would break this.
TEST_F(SettingsTest, DefaultsSurviveASaveUnchanged) {
    SettingsFile file(m_path);
    LoadSettings(file, m_state, m_window);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    const std::string first = ReadBytes(m_path);
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    EXPECT_EQ(ReadBytes(m_path), first);
    EXPECT_NE(first.find(NativeLines("CommaSeperation=1\n")), std::string::npos);
    EXPECT_NE(first.find(NativeLines("Expand=1\n")), std::string::npos);
}

// A flag counts as on for a nonzero number, and the number itself is not kept: 7 is held as true
// or 1 and goes back to the file as 1.
TEST_F(SettingsTest, SeparatorFlagSevenReadsOnAndIsWrittenAsOne) {
    LoadFrom("[Precision]\nCommaSeperation=7\n[CE]\nExpand=7\n");
    EXPECT_TRUE(m_state.m_precision.m_bCommas);
    EXPECT_EQ(m_window.m_bExpanded, 1);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    const std::string text = ReadBytes(m_path);
    // Searched with a plain line feed, not through NativeLines as for a new file: LoadFrom wrote
    // this text with line feeds, and the save is expected to keep to them.
    EXPECT_NE(text.find("CommaSeperation=1\n"), std::string::npos);
    EXPECT_NE(text.find("Expand=1\n"), std::string::npos);
}

// A save edits the file in place. Known keys are updated where they stand, and missing ones are
// added at the end of their section.
TEST_F(SettingsTest, SaveKeepsWhatElseTheFileHolds) {
    WriteBytes(m_path, "; hand notes\n[Selections]\nCalcSorTorW=1\nFavourite=N-m\n"
                       "[Window]\nposition=0,5,120,80,520,380\n");
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    const std::string text = ReadBytes(m_path);
    // The file had no TorqueUnits, so the load chose LbIn and the save writes its number, 1, after
    // the last line of [Selections] and before [Window]. The comment and the unknown key Favourite
    // keep their places.
    EXPECT_TRUE(text.starts_with("; hand notes\n[Selections]\nCalcSorTorW=1\nFavourite=N-m\n"
                                 "TorqueUnits=1\n"));
    EXPECT_NE(text.find("[Window]\nposition=0,5,120,80,520,380\n"), std::string::npos);
}

// The value carries a blank on either side. Reading trims them, while the save must leave the line
// as it was, blanks included, which would fail if SaveSettings rewrote this key.
TEST_F(SettingsTest, LanguageIsReadAsWrittenAndASaveKeepsIt) {
    WriteBytes(m_path, "[Selections]\nCalcSorTorW=1\nLanguage= pt_BR \n");
    EXPECT_EQ(LanguageSetting(SettingsFile(m_path)), "pt_BR");
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    EXPECT_NE(ReadBytes(m_path).find("Language= pt_BR \n"), std::string::npos);
    EXPECT_EQ(LanguageSetting(SettingsFile(m_path)), "pt_BR");
}

// An absent key reads as an empty text, which the caller can take as no choice made. The save must
// not turn that into a stored key.
TEST_F(SettingsTest, WithoutALanguageKeyTheFileLeavesItToTheSystem) {
    WriteBytes(m_path, "[Selections]\nCalcSorTorW=1\n");
    EXPECT_EQ(LanguageSetting(SettingsFile(m_path)), "");
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, m_state, m_window));
    EXPECT_EQ(ReadBytes(m_path).find("Language"), std::string::npos) << "a save adds no key";
}

TEST_F(SettingsTest, FailedSaveLeavesTheFileIntact) {
    const std::string before = "[Selections]\nCalcSorTorW=2\n";
    WriteBytes(m_path, before);
    // Takes the write permission from the file alone; the folder keeps its own. The owner can
    // still read the file, which the last comparison needs.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    m_state.m_nMode = CalcMode::UnitConversion;
    SettingsFile file(m_path);
    // The failure must come back as false, with no partial write: the file has to match its old
    // bytes exactly.
    EXPECT_FALSE(SaveSettings(file, m_state, m_window));
    EXPECT_EQ(ReadBytes(m_path), before);
}

// An empty value is a choice of the user and differs from a missing key. HrDay= and DollarKw=""
// both give an empty text, the quotes being stripped, and only the absent DayWk takes its default.
TEST_F(SettingsTest, PresentButEmptyTextsStayEmpty) {
    LoadFrom("[AOC]\nHrDay=\nDollarKw=\"\"\nKWhRate=\n");
    EXPECT_EQ(m_state.m_schedule.m_strHrDay, "");
    EXPECT_EQ(m_state.m_schedule.m_strDollarKw, "");
    EXPECT_EQ(m_window.m_strRatePage, "");
    EXPECT_EQ(m_state.m_schedule.m_strDayWk, "5"); // absent: the default
}

// One hand-edited file and what a load must make of it. The name becomes the end of the test's
// name, so it must be unique in the table and hold only letters, digits and underscores.
struct StoredCase {
    const char* m_szName;
    std::string m_strText;
    // Receives both results because a key may end up in either one; the lambdas take auto& and so
    // fit the const references.
    std::function<void(const CCalcState&, const WindowSettings&)> m_check;
};

// Uses WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one from SettingsTest.
class StoredNumberTest : public SettingsTest, public testing::WithParamInterface<StoredCase> {};

// The row's lambda holds the expectations, so a failure points at the line of its row in the
// table.
TEST_P(StoredNumberTest, IsReadAsTheWindowCanUseIt) {
    LoadFrom(GetParam().m_strText);
    GetParam().m_check(m_state, m_window);
}

// A number outside its table takes the default: TorqueUnits=12 lies past the last row, 8, and
// gives LbIn. Text that is no number does not: lb-ft counts as 0 and gives OzIn. A number too
// large for an int, such as 99999999999999 for the speed unit, also ends at the default. The rows
// on both sides of a limit belong together, such as 99 and 100 places.
const StoredCase kStoredCases[] = {
    // Numbers that name no row of their table fall back to the default.
    {"ModeMinusOne", "[Selections]\nCalcSorTorW=-1\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nMode, CalcMode::SpeedAndTorque); }},
    {"ModeFive", "[Selections]\nCalcSorTorW=5\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nMode, CalcMode::SpeedAndTorque); }},
    {"LastMode", "[Selections]\nCalcSorTorW=4\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nMode, CalcMode::EstimationOnly); }},
    {"TorqueUnitTwelve", "[Selections]\nTorqueUnits=12\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::LbIn); }},
    {"LastTorqueUnit", "[Selections]\nTorqueUnits=8\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::Nm); }},
    {"TorqueUnitText", "[Selections]\nTorqueUnits=lb-ft\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::OzIn); }},
    {"PowerUnitThree", "[Selections]\nPowerUnits=3\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nPowerUnit, PowerUnit::W); }},
    {"SpeedUnitTwo", "[Selections]\nSpeedUnits=2\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nSpeedUnit, SpeedUnit::Rpm); }},
    {"SpeedUnitHuge", "[Selections]\nSpeedUnits=99999999999999\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_nSpeedUnit, SpeedUnit::Rpm); }},
    {"PrecisionTypeSeven", "[Precision]\nPrecisionType=7\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nType, PrecisionType::Auto); }},
    {"PrecisionTypeFixed", "[Precision]\nPrecisionType=2\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nType, PrecisionType::Fixed); }},
    {"SupplyFive", "[CE]\nPhases=5\nStrDCVoltage=24\nStrThreeVoltage=480\n",
     [](auto& s, auto&) {
         // The supply has to be settled before the fields are filled. Phases=5 falls back to DC,
         // so the voltage shown is the 24 kept for DC and not the 480 kept for three phases.
         EXPECT_EQ(s.m_nSupply, SupplyType::DC);
         EXPECT_EQ(s.m_strVoltage, "24");
         EXPECT_EQ(s.m_strPowerFactor, "1.0");
     }},
    // Places stay as stored where numbers can be written with them, 0..99,
    // so that the dialog and the window can tell the user; outside, the
    // key's default.
    {"PlacesSix", "[Precision]\nPrecisionNumber=6\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 6); }},
    {"PlacesTwelve", "[Precision]\nPrecisionNumber=12\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 12); }},
    {"PlacesFourteen", "[Precision]\nPrecisionNumber=14\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 14); }},
    {"PlacesNinetyNine", "[Precision]\nPrecisionNumber=99\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 99); }},
    {"PlacesHundred", "[Precision]\nPrecisionNumber=100\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 0); }},
    {"PlacesMillions", "[Precision]\nPrecisionNumber=2147483647\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 0); }},
    {"PlacesNegative", "[Precision]\nPrecisionNumber=-1\n",
     [](auto& s, auto&) { EXPECT_EQ(s.m_precision.m_nPlaces, 0); }},
    {"SeparatorsOff", "[Precision]\nCommaSeperation=0\n",
     [](auto& s, auto&) { EXPECT_FALSE(s.m_precision.m_bCommas); }},
    {"SeparatorsNegative", "[Precision]\nCommaSeperation=-3\n",
     [](auto& s, auto&) { EXPECT_TRUE(s.m_precision.m_bCommas); }},
    {"CollapsedWindow", "[CE]\nExpand=0\n", [](auto&, auto& w) { EXPECT_EQ(w.m_bExpanded, 0); }},
};

INSTANTIATE_TEST_SUITE_P(HandEdited, StoredNumberTest, testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// Pairs the number stored under Phases with the supply it is read as and the two texts that the
// fields must then show.
struct SupplyCase {
    const char* m_szName;
    int m_nPhases;
    SupplyType m_nSupply;
    const char* m_szVoltage;
    const char* m_szPowerFactor;
};

class SupplyFieldsTest : public SettingsTest, public testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyFieldsTest, ShowTheTextsKeptForTheSupply) {
    // The kept texts all differ, so a field filled from the wrong key is noticed: Phases=1 must
    // show 230 and .8, never 480 or .85. The adjacent literals are joined before the plus, which
    // then adds a std::string.
    LoadFrom("[CE]\nStrDCVoltage=24\nStrOneVoltage=230\nStrOnePF=.8\n"
             "StrThreeVoltage=480\nStrThreePF=.85\nPhases=" +
             std::to_string(GetParam().m_nPhases) + "\n");
    EXPECT_EQ(m_state.m_nSupply, GetParam().m_nSupply);
    EXPECT_EQ(m_state.m_strVoltage, GetParam().m_szVoltage);
    EXPECT_EQ(m_state.m_strPowerFactor, GetParam().m_szPowerFactor);
    // The kept texts themselves are not touched.
    EXPECT_EQ(m_state.m_strOnePF, ".8");
    EXPECT_EQ(m_state.m_strThreePF, ".85");
}

// The rows for direct current expect a power factor of 1.0, which no key in the file supplies. The
// last row shows that an unknown number gives the same fields as 0.
const SupplyCase kSupplyCases[] = {
    {"DirectCurrent", 0, SupplyType::DC, "24", "1.0"},
    {"SinglePhase", 1, SupplyType::SinglePhase, "230", ".8"},
    {"ThreePhase", 2, SupplyType::ThreePhase, "480", ".85"},
    {"NoSuchSupply", 5, SupplyType::DC, "24", "1.0"},
};

INSTANTIATE_TEST_SUITE_P(Supplies, SupplyFieldsTest, testing::ValuesIn(kSupplyCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

TEST_F(SettingsTest, GarbageFileGivesDefaultsAndStillTakesTheSave) {
    std::string garbage;
    // Builds one mebibyte that is the same on every run. The unsigned product wraps and its top
    // byte is taken, so the first bytes are 0, 158 and 60. Zero bytes occur from the start, which
    // is why the text is passed with its length and not as a C string.
    for (unsigned i = 0; i < 1u << 20; ++i)
        garbage += static_cast<char>((i * 2654435761u) >> 24);
    LoadFrom(garbage);
    EXPECT_EQ(m_state.m_nTorqueUnit, TorqueUnit::LbIn);
    EXPECT_EQ(m_window.m_strRatePage, kDefaultRatePage);

    // A separate state is saved, so the values checked after the next load can only have come from
    // the file.
    CCalcState saved;
    WindowSettings savedWindow;
    FillEveryMember(saved, savedWindow);
    SettingsFile file(m_path);
    ASSERT_TRUE(SaveSettings(file, saved, savedWindow));
    LoadSettings(SettingsFile(m_path), m_state, m_window);
    EXPECT_EQ(m_state.m_nTorqueUnit, TorqueUnit::Nm);
    EXPECT_EQ(m_window.m_strRatePage, "https://example.org/rates");
    // The save must add its sections behind the garbage without changing a byte of it, and the
    // load above has to find them there.
    EXPECT_TRUE(ReadBytes(m_path).starts_with(garbage));
}

} // namespace
} // namespace vorn
