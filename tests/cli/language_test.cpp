// The command line in another language: a fake translator stands for the
// compiled translations, and the tests read what its user reads: the usage
// laid out in a terminal's columns (a Chinese or Japanese character takes
// two, a combining mark none), and the mistakes on standard error with the
// translated sentence around the argument.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/run.h"
#include "tests/export/fake_translator.h"

namespace vorn::cli {
namespace {

using testing_support::FakeTranslator;
using testing_support::TranslationTable;

// The "ä" takes two bytes and one column; "fu\u0308r" is "für" with a
// combining diaeresis, four characters and three columns: the first two
// lines of the description fill the 79 columns exactly.
const TranslationTable kGerman = {
    {{"Help", "VOLTS"}, "VOLT"},
    {{"Help", "supply voltage; needed by the estimate"},
     "Versorgungsspannung; die Abschätzung braucht sie, um den Strom und die "
     "Leistungsaufnahmen fu\u0308r jeden Motor zu berechnen"},
    {{"Help", "e.g. %1"}, "z. B. %1"},
    {{"Help", "Estimate of the electrical input (any of these asks for it):"},
     "Abschätzung der elektrischen Aufnahme (jede dieser Optionen verlangt sie):"},
    {{"Usage", "unknown option %1"}, "unbekannte Option %1"},
    {{"Usage", "option %1 needs a value"}, "Option %1 braucht einen Wert"},
    {{"Usage", "'vorn --help' lists the options"}, "'vorn --help' zeigt die Optionen"},
    {{"Usage", "nothing to calculate: give --speed, --torque or --power, or --batch"},
     "nichts zu berechnen: --speed, --torque oder --power angeben, oder --batch"},
    {{"Usage", "%1: %2"}, "%1: %2"},
    {{"Values", "%1 does not start with a number"}, "%1 beginnt nicht mit einer Zahl"},
    {{"Usage", "the estimate on a %1 supply needs --power-factor"},
     "die Abschätzung bei %1 braucht --power-factor"},
    {{"Core", "3 Ph AC"}, "Drehstrom"},
};

// Each character of the description takes two columns: 24 of them fill a
// line beside the options.
const TranslationTable kJapanese = {
    {{"Help", "VOLTS"}, "電圧"},
    {{"Help", "supply voltage; needed by the estimate"},
     "供給電圧。推定に必要で、入力電流、入力電力、損失と年間電気料金はこの値から計算されます。"},
    {{"Help", "e.g. %1"}, "例: %1"},
    {{"Help", "show this help and exit"}, "このヘルプを表示して終了します"},
    {{"Usage", "unexpected argument %1"}, "予期しない引数 %1"},
    {{"Usage", "'vorn --help' lists the options"}, "'vorn --help' でオプションを表示します"},
    {{"Usage", "%1; %2"}, "%1。%2"},
};

// The description starts after 30 columns, which leaves 49 of the 79. The first German line, up to
// "sie,", takes exactly 49; a 25th Japanese character would need 50, so that line ends at 48. In
// both languages ten spaces follow the value's name, as "VOLT" and "電圧" both take four columns
// though their byte counts differ.
TEST(TranslatedUsage, TheDescriptionsWrapAtTheTerminalsColumnsInEveryScript) {
    const struct {
        const char* m_szName;
        const TranslationTable& m_table;
        // An excerpt of the usage, compared byte for byte, padding included. The --supply
        // description has no entry in the German table and so is expected in English between
        // translated lines.
        std::string m_strExpected;
    } cases[] = {
        {"German, a combining mark counts nothing", kGerman,
         "\nAbschätzung der elektrischen Aufnahme (jede dieser Optionen verlangt sie):\n"
         "      --supply dc|1ph|3ph     DC, single-phase or three-phase supply (dc)\n"
         "                              z. B. --supply 3ph\n"
         "      --voltage VOLT          Versorgungsspannung; die Abschätzung braucht sie,\n"
         "                              um den Strom und die Leistungsaufnahmen fu\u0308r jeden\n"
         "                              Motor zu berechnen\n"
         "                              z. B. --voltage 480\n"},
        {"Japanese, a wide character counts two", kJapanese,
         "      --voltage 電圧          供給電圧。推定に必要で、入力電流、入力電力、損失\n"
         "                              と年間電気料金はこの値から計算されます。\n"
         "                              例: --voltage 480\n"},
    };
    for (const auto& c : cases) {
        // Made before UsageText runs, since the text is translated while it is put together; it
        // ends with each turn of the loop, before the next language's is made.
        const FakeTranslator translator(c.m_table);
        const std::string usage = UsageText();
        EXPECT_NE(usage.find(c.m_strExpected), std::string::npos) << c.m_szName << "\n" << usage;
    }
}

TEST(TranslatedUsage, TheProgramsOwnOptionsKeepTheirColumnAndTheRestStaysEnglish) {
    const FakeTranslator translator(kJapanese);
    const std::string usage = UsageText();
    // These options have a narrower column than the rest: both descriptions start after 21
    // columns, nine spaces behind "--help" and six behind "--version". The second has no entry in
    // the table, so English follows Japanese directly.
    EXPECT_NE(usage.find("\n  -h, --help         このヘルプを表示して終了します\n"
                         "  -v, --version      show the name and version and exit\n"),
              std::string::npos)
        << usage;
    EXPECT_TRUE(usage.starts_with("Usage: vorn [OPTION]...\n")) << usage;
    // The option table itself, which the manual shows, stays English.
    for (const OptionSpec& entry : OptionTable())
        if (entry.m_strName == "voltage") {
            // The translation is applied when the usage is written, not stored in the table, so
            // both fields are still English while the translator is in place.
            EXPECT_EQ(entry.m_strValue, "VOLTS");
            EXPECT_EQ(entry.m_strHelp, "supply voltage; needed by the estimate");
        }
}

// What Answer writes to standard error.
std::string ErrorOf(const std::vector<std::string>& args) {
    // Answer writes to C streams, so its error text goes into a temporary file and is read back
    // from there.
    std::FILE* err = std::tmpfile();
    // An ASSERT can't be used in a function that returns a value, so the failure is recorded here
    // and the next lines return.
    EXPECT_NE(err, nullptr);
    if (!err)
        return {};
    // Parsing happens here too, so the caller's translator must already exist.
    Answer(ParseCommandLine(args), stdout, err);
    // Goes back to the start, and is also what C requires between writing to a stream and reading
    // from it.
    std::rewind(err);
    std::string text;
    // `c` is an int so that EOF stays distinct from every byte; the bytes of a UTF-8 character are
    // put together again one by one.
    for (int c = std::fgetc(err); c != EOF; c = std::fgetc(err))
        text += static_cast<char>(c);
    // Closing the file also deletes it.
    std::fclose(err);
    return text;
}

// The line is built from the mistake, with the argument in quotes, and the hint about --help,
// joined by the pattern "%1; %2". The German table has no entry for that pattern, so "; " stays;
// the Japanese one turns it into "。", even in the last case, where the mistake itself stays
// English.
TEST(TranslatedMistakes, AMistakeOnTheLineIsOneSentenceAroundTheArgument) {
    const struct {
        const char* m_szName;
        const TranslationTable& m_table;
        std::vector<std::string> m_args;
        std::string m_strLine;
    } cases[] = {
        {"an unknown option",
         kGerman,
         {"--bogus"},
         "vorn: unbekannte Option '--bogus'; 'vorn --help' zeigt die Optionen\n"},
        {"a value missing",
         kGerman,
         {"--speed"},
         "vorn: Option '--speed' braucht einen Wert; 'vorn --help' zeigt die Optionen\n"},
        {"the joining punctuation translated too",
         kJapanese,
         {"pump.csv"},
         "vorn: 予期しない引数 'pump.csv'。'vorn --help' でオプションを表示します\n"},
        {"a sentence without a translation stays English",
         kJapanese,
         {"--speed"},
         "vorn: option '--speed' needs a value。'vorn --help' でオプションを表示します\n"},
    };
    for (const auto& c : cases) {
        const FakeTranslator translator(c.m_table);
        EXPECT_EQ(ErrorOf(c.m_args), c.m_strLine) << c.m_szName;
    }
}

// These mistakes come from Run, after the command line is parsed, so the options are filled in
// directly. Their lines carry no hint about --help, unlike those of the test above.
TEST(TranslatedMistakes, TheOptionsMistakesReachStandardErrorTranslated) {
    const struct {
        const char* m_szName;
        Options m_options;
        std::string m_strLine;
    } cases[] = {
        {"nothing asked",
         {},
         "vorn: nichts zu berechnen: --speed, --torque oder --power angeben, oder --batch\n"},
        {"a value's reason within the option's sentence",
         [] {
             Options o;
             // The torque is valid, so the line names only --speed. The reason from "Values" is
             // translated first and then set behind the option's name by "%1: %2".
             o.m_speed = "fast";
             o.m_torque = "10";
             return o;
         }(),
         "vorn: --speed: 'fast' beginnt nicht mit einer Zahl\n"},
        {"the core's supply name inside the sentence",
         [] {
             Options o;
             o.m_power = "1hp";
             // "3ph" is what the user types; the sentence shows the supply's display name, "3 Ph
             // AC", which has its own translation under "Core" and becomes "Drehstrom".
             o.m_supply = "3ph";
             o.m_voltage = "480";
             return o;
         }(),
         "vorn: die Abschätzung bei Drehstrom braucht --power-factor\n"},
    };
    const FakeTranslator translator(kGerman);
    for (const auto& c : cases) {
        // New for each case, so the text of one can't run into the next.
        Streams io;
        // The qualifier is needed: a TEST body is a member of a class derived from testing::Test,
        // which has a Run of its own that would be found first.
        EXPECT_EQ(cli::Run(c.m_options, io), 2) << c.m_szName;
        EXPECT_EQ(io.m_strErr, c.m_strLine) << c.m_szName;
        // A refused calculation leaves standard output empty, so a script reading it gets no
        // partial result.
        EXPECT_EQ(io.m_strOut, "") << c.m_szName;
    }
}

} // namespace
} // namespace vorn::cli
