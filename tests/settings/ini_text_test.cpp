// The ini text as a user's editor may leave it: what each lookup finds, and
// what each edit changes (and what it must leave alone).

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "settings/ini_text.h"

namespace vorn {
namespace {

using namespace std::string_literals;

// Runs IniText over small texts written out in full. Three tables drive the lookups through Value,
// the number reading through ToInt and the names that Set must refuse; the remaining tests call
// Set and compare the complete resulting text, so that an unwanted change to any other line shows.
// Several edits are checked by parsing the produced text again, which proves that what was written
// can also be read. Value and Set have to agree on which section and which key they mean, and the
// cases with duplicates hold them to that.
struct LookupCase {
    const char* m_szName;
    std::string m_strText;
    std::optional<std::string> m_expected; // the value of [CE] StrDCVoltage
};

class IniLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsTheValueAsTheUserMeantIt) {
    const IniText text(GetParam().m_strText);
    // The names are asked for in one fixed spelling; the table varies the spelling in the text,
    // since matching ignores case.
    EXPECT_EQ(text.Value("CE", "StrDCVoltage"), GetParam().m_expected);
}

// nullopt means that no such key was found, while a key with nothing after its equals sign gives
// an empty string. Blanks are trimmed first, then one matching pair of quotes comes off, so blanks
// inside the quotes survive. An unclosed bracket does not end the section before it: the key after
// "[AOC" still belongs to [CE]. Texts with a NUL need the s suffix, as a plain literal would be
// cut at the NUL and lose the lines after it.
const LookupCase kLookupCases[] = {
    {"EmptyText", "", std::nullopt},
    {"OnlyBlankLines", "\n\n  \n", std::nullopt},
    {"Plain", "[CE]\nStrDCVoltage=24\n", "24"},
    {"NoFinalLineEnd", "[CE]\nStrDCVoltage=24", "24"},
    {"MissingSection", "[AOC]\nHrDay=8\n", std::nullopt},
    {"MissingKey", "[CE]\nStrOnePF=.8\n", std::nullopt},
    {"KeyOfAnotherSection", "[AOC]\nStrDCVoltage=1\n[CE]\nPhases=1\n", std::nullopt},
    {"KeyBeforeAnySection", "StrDCVoltage=1\n[CE]\n", std::nullopt},
    {"NamesIgnoreCase", "[ce]\nSTRdcVOLTAGE=24\n", "24"},
    {"BlanksAroundNamesAndValue", "  [ CE ]  \n \t StrDCVoltage \t=  24 V \t\n", "24 V"},
    {"EmptyValue", "[CE]\nStrDCVoltage=\n", ""},
    {"BlankValue", "[CE]\nStrDCVoltage=  \t\n", ""},
    {"EqualsInValue", "[CE]\nStrDCVoltage=a=b\n", "a=b"},
    {"DoubleQuotesRemoved", "[CE]\nStrDCVoltage=\"24\"\n", "24"},
    {"SingleQuotesRemoved", "[CE]\nStrDCVoltage='24'\n", "24"},
    {"BlanksInsideQuotesKept", "[CE]\nStrDCVoltage=\" 24 \"\n", " 24 "},
    {"OnlyOnePairOfQuotesRemoved", "[CE]\nStrDCVoltage=\"\"24\"\"\n", "\"24\""},
    {"UnmatchedQuoteKept", "[CE]\nStrDCVoltage=\"24\n", "\"24"},
    {"MixedQuotesKept", "[CE]\nStrDCVoltage=\"24'\n", "\"24'"},
    {"LoneQuoteKept", "[CE]\nStrDCVoltage=\"\n", "\""},
    {"EmptyQuotes", "[CE]\nStrDCVoltage=\"\"\n", ""},
    {"LineWithoutEqualsIsNoKey", "[CE]\nStrDCVoltage\nStrDCVoltage=24\n", "24"},
    {"OnlyALineWithoutEquals", "[CE]\nStrDCVoltage\n", std::nullopt},
    {"DuplicateKeyFirstWins", "[CE]\nStrDCVoltage=1\nStrDCVoltage=2\n", "1"},
    {"DuplicateSectionFirstWins", "[CE]\nStrDCVoltage=1\n[CE]\nStrDCVoltage=2\n", "1"},
    {"KeyOnlyInSecondDuplicateSection", "[CE]\nStrOnePF=1\n[AOC]\n[ce]\nStrDCVoltage=2\n", "2"},
    {"CommentLineIsNoMatch", "[CE]\n;StrDCVoltage=1\n# StrDCVoltage=3\nStrDCVoltage=2\n", "2"},
    {"TextAfterSectionBracket", "[CE] ; the supply\nStrDCVoltage=24\n", "24"},
    {"UnclosedBracketOpensNoSection", "[CE]\nStrOnePF=1\n[AOC\nStrDCVoltage=2\n", "2"},
    {"UnclosedBracketBeforeKey", "[CE\nStrDCVoltage=2\n", std::nullopt},
    {"CrLf", "[CE]\r\nStrDCVoltage=24\r\n", "24"},
    {"CrLfAfterQuotes", "[CE]\r\nStrDCVoltage=\"24 \"\r\n", "24 "},
    {"CrLfAfterBlanks", "[CE]\r\nStrDCVoltage=24  \r\n", "24"},
    {"MixedLineEnds", "[AOC]\r\nHrDay=8\n[CE]\r\nStrDCVoltage=24\n", "24"},
    {"ByteOrderMark", "\xEF\xBB\xBF[CE]\nStrDCVoltage=24\n", "24"},
    {"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF[CE]\r\nStrDCVoltage=24\r\n", "24"},
    {"NulEndsTheValue", "[CE]\nStrDCVoltage=24\0junk\n"s, "24"},
    {"NulInAnotherLine", "[CE]\nJunk=\0\x01\x02\nStrDCVoltage=24\n"s, "24"},
    {"NulRightAfterEquals", "[CE]\nStrDCVoltage=\0 24\n"s, ""},
    {"HighBytesKept", "[CE]\nStrDCVoltage=\x01\xFF\x80 V\n", "\x01\xFF\x80 V"},
};

// The last argument names each test after its case instead of its index. gtest requires these
// names to be unique and free of blanks and punctuation such as dashes, which binds the names in
// the table.
INSTANTIATE_TEST_SUITE_P(HandEdited, IniLookup, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// A plain test may share the name IniLookup because the table's tests are registered as
// HandEdited/IniLookup.
TEST(IniLookup, LongValueIsCutTo4095Characters) {
    const std::string value(10000, 'x');
    const IniText text("[CE]\nStrDCVoltage=" + value + "\n");
    EXPECT_EQ(text.Value("CE", "StrDCVoltage"), value.substr(0, IniText::kMaxValue));
    EXPECT_EQ(IniText::kMaxValue, 4095u);
}

// The quoted value is 5002 characters long. Cutting first would lose the closing quote, and the
// opening one, now unmatched, would stay: a quote and 4094 letters instead of 4095 letters.
TEST(IniLookup, QuotesComeOffBeforeTheCut) {
    const std::string value(5000, 'x');
    const IniText text("[CE]\nStrDCVoltage=\"" + value + "\"\n");
    EXPECT_EQ(text.Value("CE", "StrDCVoltage"), value.substr(0, IniText::kMaxValue));
}

struct IntCase {
    const char* m_szName;
    std::string_view m_strText;
    int m_nExpected;
};

class IniToInt : public testing::TestWithParam<IntCase> {};

// Leading blanks and one sign are accepted, then digits up to the first other character. Text
// without a leading number gives 0, so a caller cannot tell it from a real zero.
TEST_P(IniToInt, ReadsTheLeadingDecimalNumber) {
    EXPECT_EQ(IniText::ToInt(GetParam().m_strText), GetParam().m_nExpected);
}

// Values out of range stop at the nearest limit and do not wrap: 2147483648 gives INT_MAX. The
// FarBeyond rows do not fit 64 bits either, so a wider accumulator with a clamp at the end would
// not be enough. "0x10" gives 0 because reading stops at the x.
const IntCase kIntCases[] = {
    {"Zero", "0", 0},
    {"Digits", "42", 42},
    {"Negative", "-1", -1},
    {"Plus", "+7", 7},
    {"LeadingZeros", "007", 7},
    {"TrailingText", "12abc", 12},
    {"DecimalPoint", "1.9", 1},
    {"HexIsNotRead", "0x10", 0},
    {"NoNumber", "abc", 0},
    {"Empty", "", 0},
    {"SignAlone", "-", 0},
    {"BlankAfterSign", "- 5", 0},
    {"LeadingBlanks", " \t5", 5},
    {"Max", "2147483647", INT_MAX},
    {"BeyondMax", "2147483648", INT_MAX},
    {"FarBeyondMax", "99999999999999999999999", INT_MAX},
    {"Min", "-2147483648", INT_MIN},
    {"BeyondMin", "-2147483649", INT_MIN},
    {"FarBeyondMin", "-99999999999999999999999", INT_MIN},
};

INSTANTIATE_TEST_SUITE_P(Texts, IniToInt, testing::ValuesIn(kIntCases),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// --- Edits -------------------------------------------------------------------

TEST(IniEdit, NewTextGetsSectionsAndKeysInTheOrderOfFirstWrite) {
    IniText text;
    EXPECT_TRUE(text.Set("Selections", "CalcSorTorW", "0"));
    EXPECT_TRUE(text.Set("Precision", "PrecisionType", "2"));
    // Goes back to a section that is no longer the last one: the key must join [Selections] and
    // not open a second section of that name.
    EXPECT_TRUE(text.Set("Selections", "TorqueUnits", "1"));
    EXPECT_TRUE(text.Set("Window", "position", "0,5,1,2,3,4"));
    EXPECT_TRUE(text.Set("Precision", "PrecisionNumber", "3"));
    EXPECT_EQ(text.Text(), "[Selections]\n"
                           "CalcSorTorW=0\n"
                           "TorqueUnits=1\n"
                           "\n"
                           "[Precision]\n"
                           "PrecisionType=2\n"
                           "PrecisionNumber=3\n"
                           "\n"
                           "[Window]\n"
                           "position=0,5,1,2,3,4\n");
}

TEST(IniEdit, RewriteChangesOnlyTheWrittenKeys) {
    const std::string before = "; written by hand\n"
                               "[Plugins]\n"
                               "Path = /opt/x\n"
                               "\n"
                               "[CE]\n"
                               "  strdcvoltage = \"12\"  \n"
                               "Colour=blue\n"
                               "stray line\n"
                               "\n"
                               "[AOC]\n"
                               "HrDay=8\n";
    IniText text(before);
    // The whole line is written anew: its indentation, the blanks round the equals sign and the
    // quotes go. Lines that are not set, such as "Path = /opt/x" and the stray one, keep every
    // character.
    EXPECT_TRUE(text.Set("CE", "StrDCVoltage", "24"));
    EXPECT_TRUE(text.Set("CE", "Phases", "2"));
    EXPECT_TRUE(text.Set("AOC", "HrDay", "10"));
    // The file's spelling of a name stays; a new key goes after the last
    // line of its section, above the blank line before the next one.
    EXPECT_EQ(text.Text(), "; written by hand\n"
                           "[Plugins]\n"
                           "Path = /opt/x\n"
                           "\n"
                           "[CE]\n"
                           "strdcvoltage=24\n"
                           "Colour=blue\n"
                           "stray line\n"
                           "Phases=2\n"
                           "\n"
                           "[AOC]\n"
                           "HrDay=10\n");
}

TEST(IniEdit, NewKeyGoesIntoTheFirstOfDuplicateSections) {
    IniText text("[CE]\nA=1\n[AOC]\nB=2\n[CE]\nC=3\n");
    // No [CE] section has this key, so it is added to the first. The next call shows that all
    // sections of the name are searched before a key counts as new.
    EXPECT_TRUE(text.Set("CE", "Phases", "1"));
    EXPECT_TRUE(text.Set("CE", "C", "4")); // the key exists in the second one only
    EXPECT_EQ(text.Text(), "[CE]\nA=1\nPhases=1\n[AOC]\nB=2\n[CE]\nC=4\n");
}

TEST(IniEdit, DuplicateKeyIsWrittenWhereItIsRead) {
    IniText text("[CE]\nPhases=1\nPhases=2\n");
    // Value returns the first of two equal keys, so Set must change that one; had it changed the
    // second, the old 1 would still be read.
    EXPECT_TRUE(text.Set("CE", "Phases", "0"));
    EXPECT_EQ(text.Value("CE", "Phases"), "0");
    EXPECT_EQ(text.Text(), "[CE]\nPhases=0\nPhases=2\n");
}

TEST(IniEdit, CrLfFileKeepsItsLineEndsAndByteOrderMark) {
    IniText text("\xEF\xBB\xBF[CE]\r\nPhases=1\r\nOther=x\r\n");
    EXPECT_TRUE(text.Set("CE", "Phases", "2"));
    EXPECT_TRUE(text.Set("CE", "Expand", "1"));
    EXPECT_TRUE(text.Set("AOC", "HrDay", "8"));
    // The line ends already in the file are used for added lines too, including the blank line
    // before a new section. The byte order mark stays in front of the first header.
    EXPECT_EQ(text.Text(), "\xEF\xBB\xBF[CE]\r\nPhases=2\r\nOther=x\r\nExpand=1\r\n\r\n"
                           "[AOC]\r\nHrDay=8\r\n");
}

TEST(IniEdit, TextWithoutFinalLineEndGetsOne) {
    IniText text("[CE]\nPhases=1");
    // The unfinished last line has to be closed first, or the new text would run on from
    // "Phases=1".
    EXPECT_TRUE(text.Set("AOC", "HrDay", "8"));
    EXPECT_EQ(text.Text(), "[CE]\nPhases=1\n\n[AOC]\nHrDay=8\n");
}

TEST(IniEdit, EmptyValueKeepsTheKey) {
    IniText text;
    EXPECT_TRUE(text.Set("CE", "StrOnePF", ""));
    EXPECT_EQ(text.Text(), "[CE]\nStrOnePF=\n");
    // The key is still there, so the result is an empty string and not nullopt.
    EXPECT_EQ(text.Value("CE", "StrOnePF"), "");
}

TEST(IniEdit, ValueCannotBreakTheLayout) {
    IniText text;
    // Set accepts such a value but only the part before the first line break or NUL counts, unlike
    // a bad name, which is refused outright.
    EXPECT_TRUE(text.Set("CE", "StrDCVoltage", "24\n[Selections]\nCalcSorTorW=4"));
    EXPECT_TRUE(text.Set("CE", "StrOnePF", ".8\r\nPhases=2"));
    EXPECT_TRUE(text.Set("CE", "StrThreePF", ".9\0x"s));
    // Parsing the output afresh would reveal any line that slipped in through a value, as a
    // [Selections] section or a Phases key.
    const IniText reread(text.Text());
    EXPECT_EQ(reread.Value("CE", "StrDCVoltage"), "24");
    EXPECT_EQ(reread.Value("CE", "StrOnePF"), ".8");
    EXPECT_EQ(reread.Value("CE", "StrThreePF"), ".9");
    EXPECT_EQ(reread.Value("Selections", "CalcSorTorW"), std::nullopt);
    EXPECT_EQ(reread.Value("CE", "Phases"), std::nullopt);
}

TEST(IniEdit, LongValueIsWrittenWhole) {
    const std::string value(10000, 'v');
    IniText text;
    EXPECT_TRUE(text.Set("AOC", "KWhRate", value));
    EXPECT_NE(text.Text().find(value), std::string::npos);
    // The limit applies to reading only: the text holds all 10000 characters while Value hands out
    // 4095.
    EXPECT_EQ(text.Value("AOC", "KWhRate")->size(), IniText::kMaxValue);
}

struct NameCase {
    const char* m_szName;
    std::string m_strSection;
    std::string m_strKey;
};

class IniBadName : public testing::TestWithParam<NameCase> {};

// A refused Set returns false before touching the text. Value finds nothing either, even for
// "Phases ", since blanks are trimmed from the names in the file but not from the names asked for.
TEST_P(IniBadName, IsRefusedAndChangesNothing) {
    const std::string before = "[CE]\nPhases=1\n";
    IniText text(before);
    EXPECT_FALSE(text.Set(GetParam().m_strSection, GetParam().m_strKey, "x"));
    EXPECT_EQ(text.Text(), before);
    EXPECT_EQ(text.Value(GetParam().m_strSection, GetParam().m_strKey), std::nullopt);
}

// None of these names could be read back as given: outer blanks are trimmed, a bracket would close
// the header early, an equals sign would end the key, a line break would split the line, and a key
// that opens with a bracket would look like a section.
const NameCase kBadNames[] = {
    {"EmptySection", "", "Phases"},          {"EmptyKey", "CE", ""},
    {"BlankAroundSection", " CE", "Phases"}, {"BlankAroundKey", "CE", "Phases "},
    {"BracketInSection", "C]E", "Phases"},   {"LineBreakInSection", "C\nE", "Phases"},
    {"NulInSection", "C\0E"s, "Phases"},     {"EqualsInKey", "CE", "Pha=ses"},
    {"LineBreakInKey", "CE", "Pha\r\nses"},  {"NulInKey", "CE", "Pha\0ses"s},
    {"KeyOpensWithBracket", "CE", "[CE]"},
};

INSTANTIATE_TEST_SUITE_P(Names, IniBadName, testing::ValuesIn(kBadNames),
                         [](const auto& info) { return std::string(info.param.m_szName); });

TEST(IniEdit, WrittenValuesReadBackAfterReparsing) {
    // Values read back trimmed of blanks and of a pair of quotes, as every
    // value of the file is read; everything else survives the trip.
    const struct {
        std::string_view m_strWritten;
        // Differs from the written text in two rows only, the one with outer blanks and the one in
        // paired quotes. The lone quote stays, and signs such as = ; # inside a value have no
        // special meaning.
        std::string_view m_strRead;
    } cases[] = {
        {"480", "480"},
        {".85", ".85"},
        {"", ""},
        {"  24  ", "24"},
        {"\"x\"", "x"},
        {"a=b;c#d[e]", "a=b;c#d[e]"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"'quoted", "'quoted"},
    };
    for (const auto& c : cases) {
        // A new text for each row, so no value from an earlier row can be read by mistake.
        IniText text;
        ASSERT_TRUE(text.Set("AOC", "DollarKw", c.m_strWritten));
        EXPECT_EQ(IniText(text.Text()).Value("AOC", "DollarKw"), std::string(c.m_strRead))
            << "written: " << c.m_strWritten;
    }
}

} // namespace
} // namespace vorn
