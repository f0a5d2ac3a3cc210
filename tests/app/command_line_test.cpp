// The command line read into an action, and the answers written for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "system/arguments.h"

namespace vorn::cli {
namespace {

// One command line and the reading expected of it. The bad argument is compared in every row, so
// an accepted line must leave it empty.
struct ParseCase {
    const char* m_szName;
    std::vector<std::string> m_args;
    StartAction m_action;
    std::string m_strBad;
};

// An unknown argument refuses the line even after --help. Among the known ones help outranks
// version and version outranks the manual, also where the lesser one comes first:
// {"--find-manual", "-v"} gives Version.
TEST(CommandLine, ReadsEachArgumentAndRefusesWhatItDoesNotKnow) {
    // For the empty argument only the action tells refusal from success, as the argument reported
    // is itself empty.
    const ParseCase cases[] = {
        {"no argument opens the window", {}, StartAction::Window, ""},
        {"long help", {"--help"}, StartAction::Help, ""},
        {"short help", {"-h"}, StartAction::Help, ""},
        {"long version", {"--version"}, StartAction::Version, ""},
        {"short version", {"-v"}, StartAction::Version, ""},
        {"find the manual", {"--find-manual"}, StartAction::FindManual, ""},
        {"help wins over version", {"--version", "--help"}, StartAction::Help, ""},
        {"version wins over the manual", {"--find-manual", "-v"}, StartAction::Version, ""},
        {"a repeated option", {"-v", "--version"}, StartAction::Version, ""},
        {"unknown option", {"--bogus"}, StartAction::BadArgument, "--bogus"},
        {"unknown after a known one", {"--help", "--bogus"}, StartAction::BadArgument, "--bogus"},
        {"the first unknown is named", {"-x", "-y"}, StartAction::BadArgument, "-x"},
        {"a file name", {"motor.ini"}, StartAction::BadArgument, "motor.ini"},
        {"a flag with a value", {"--version=2"}, StartAction::BadArgument, "--version=2"},
        {"another case", {"--HELP"}, StartAction::BadArgument, "--HELP"},
        {"no short form of the manual", {"-f"}, StartAction::BadArgument, "-f"},
        {"an empty argument", {""}, StartAction::BadArgument, ""},
        {"a lone double dash", {"--"}, StartAction::BadArgument, "--"},
        // Qt takes its own options out before the second reading; one left
        // in is unknown here.
        {"a Qt option left in", {"-platform", "offscreen"}, StartAction::BadArgument, "-platform"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's name
    // says which one failed.
    for (const ParseCase& c : cases) {
        const CommandLine line = ParseCommandLine(c.m_args);
        EXPECT_EQ(line.m_action, c.m_action) << c.m_szName;
        EXPECT_EQ(line.m_strBadArgument, c.m_strBad) << c.m_szName;
    }
}

// Values pass through as text, with no number or unit read at this stage: "1750 rpm" keeps its
// space and "10lb-in" gains none.
TEST(CommandLine, ReadsTheCalculatorsOptionsWithTheirValuesAsTyped) {
    // Both ways of giving a value are mixed here: in the next argument, and after "=" in the same
    // one.
    const CommandLine line = ParseCommandLine(
        std::vector<std::string>{"--speed", "1750 rpm", "--torque=10lb-in", "--power-factor",
                                 "-0.5", "--use-settings", "--title", "--help", "--notes="});
    // The "--help" in the list is the title's value, so it must not turn the action into Help.
    EXPECT_EQ(line.m_action, StartAction::Calculate);
    EXPECT_EQ(line.m_options.m_speed, "1750 rpm");
    EXPECT_EQ(line.m_options.m_torque, "10lb-in");
    // A value that looks like an option is the value.
    EXPECT_EQ(line.m_options.m_powerFactor, "-0.5");
    EXPECT_EQ(line.m_options.m_title, "--help");
    // Nothing after "=" is an empty value, not a missing one, so the line is still accepted.
    EXPECT_EQ(line.m_options.m_notes, "");
    EXPECT_TRUE(line.m_options.m_bUseSettings);
    // An option that was not given holds no value at all.
    EXPECT_FALSE(line.m_options.m_power.has_value());
}

// The bad argument and the problem work as a pair. A doubled option is named without its value
// ("--speed=2" is reported as "--speed"), but a flag that was given a value is reported whole
// ("--use-settings=yes").
TEST(CommandLine, RefusesTheCalculatorsOptionsWhenMisused) {
    // Case matters in a name, but a single dash serves for a calculator option: "-power" is read
    // as "--power", while "--Speed" is refused.
    const struct {
        const char* m_szName;
        std::vector<std::string> m_args;
        StartAction m_action;
        std::string m_strBad;
        // Empty for an accepted line and also for an argument that is not known at all; it has
        // words only where a known option is misused.
        std::string m_strProblem;
    } cases[] = {
        {"help wins", {"--speed", "1", "--help"}, StartAction::Help, "", ""},
        {"version wins", {"--version", "--batch", "-"}, StartAction::Version, "", ""},
        {"a value missing", {"--speed"}, StartAction::BadArgument, "--speed", "needs a value"},
        {"a value given twice",
         {"--speed", "1", "--speed=2"},
         StartAction::BadArgument,
         "--speed",
         "is given more than once"},
        {"a flag with a value",
         {"--use-settings=yes"},
         StartAction::BadArgument,
         "--use-settings=yes",
         "takes no value"},
        {"with the manual",
         {"--find-manual", "--power", "1"},
         StartAction::BadArgument,
         "--find-manual",
         "does not go with the calculator's options"},
        {"a file name after an option",
         {"--power", "1", "motors.csv"},
         StartAction::BadArgument,
         "motors.csv",
         ""},
        {"another case", {"--Speed", "1"}, StartAction::BadArgument, "--Speed", ""},
        {"one dash reads as two", {"-power", "1"}, StartAction::Calculate, "", ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.m_args);
        EXPECT_EQ(line.m_action, c.m_action) << c.m_szName;
        EXPECT_EQ(line.m_strBadArgument, c.m_strBad) << c.m_szName;
        EXPECT_EQ(line.m_strProblem, c.m_strProblem) << c.m_szName;
    }
}

// The filter has to know which of the calculator's options take a value. In {"--notes",
// "-reverse"} the second argument is the note and stays; after "--power=1", which already carries
// its value, "-reverse" is the toolkit's and goes.
TEST(CommandLine, LeavesTheToolkitItsOwnOptions) {
    struct FilterCase {
        const char* m_szName;
        std::vector<std::string> m_args;
        // What remains for ParseCommandLine, in the order given.
        std::vector<std::string> m_left;
    };
    // For the title the number of dashes decides the owner: "-title" goes together with the
    // argument after it, so {"-title", "--help"} leaves nothing, while "--title" and its value
    // stay. For "platform" both spellings are the toolkit's.
    const FilterCase cases[] = {
        {"nothing", {}, {}},
        {"ours stay", {"--help", "-v"}, {"--help", "-v"}},
        {"a platform and its value", {"-platform", "offscreen", "--version"}, {"--version"}},
        {"two dashes", {"--platform", "offscreen"}, {}},
        {"a value after =", {"-style=fusion", "-x"}, {"-x"}},
        {"a flag", {"-reverse", "--find-manual"}, {"--find-manual"}},
        {"the X display", {"-display", ":1", "-geometry", "100x100"}, {}},
        {"a prefixed option", {"-qmljsdebugger=port:1234"}, {}},
        {"a value that looks like ours", {"-title", "--help"}, {}},
        {"the calculator's --title stays", {"--title", "Pump"}, {"--title", "Pump"}},
        {"and with its value after =",
         {"--title=Pump", "--notes=x"},
         {"--title=Pump", "--notes=x"}},
        // As Qt reads them: only the widgets' options take a value after "=".
        {"the toolkit's -title takes no value after =",
         {"-title=Pump", "--version"},
         {"-title=Pump", "--version"}},
        {"nor does -platform", {"-platform=offscreen"}, {"-platform=offscreen"}},
        {"a value of ours that looks like the toolkit's",
         {"--notes", "-reverse", "--title", "-style", "-speed", "--platform"},
         {"--notes", "-reverse", "--title", "-style", "-speed", "--platform"}},
        {"the toolkit's after a value of ours",
         {"--notes", "n", "-style", "fusion", "--power=1", "-reverse"},
         {"--notes", "n", "--power=1"}},
        {"a missing value is left to refuse", {"-platform"}, {"-platform"}},
        {"a near miss is not the toolkit's", {"-platforms", "x"}, {"-platforms", "x"}},
        {"a file name stays", {"motor.ini"}, {"motor.ini"}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(WithoutToolkitOptions(c.m_args), c.m_left) << c.m_szName;
}

// Filter and parser run in a row and must agree on where a value stands. If the filter dropped the
// note "-reverse" as a flag, "--notes" would take "--title" for its value.
TEST(CommandLine, TheCalculatorsValuesSurviveTheToolkitsOptions) {
    // A value begins after the first "=", so "--notes=a=b" gives "a=b". In the last row
    // "--title=-display" is complete in itself: the "-reverse" after it is the toolkit's and goes,
    // and ":1" is left to be the note.
    const struct {
        const char* m_szName;
        std::vector<std::string> m_args;
        std::string m_title;
        std::string m_notes;
    } cases[] = {
        {"values after =", {"--power", "1", "--title=Pump", "--notes=a=b"}, "Pump", "a=b"},
        {"values like the toolkit's flags",
         {"--power", "1", "--notes", "-reverse", "--title", "-sync"},
         "-sync",
         "-reverse"},
        {"values like the toolkit's options with a value",
         {"--power", "1", "--title", "-style", "--notes", "-platform"},
         "-style",
         "-platform"},
        {"beside the toolkit's own",
         {"-style", "fusion", "--power", "1", "--title=-display", "-reverse", "--notes", ":1"},
         "-display",
         ":1"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(WithoutToolkitOptions(c.m_args));
        // A refused argument is printed too, as it shows where the two readings disagreed.
        EXPECT_EQ(line.m_action, StartAction::Calculate) << c.m_szName << line.m_strBadArgument;
        EXPECT_EQ(line.m_options.m_title, c.m_title) << c.m_szName;
        EXPECT_EQ(line.m_options.m_notes, c.m_notes) << c.m_szName;
    }
}

// Arguments are not split again: "x y" stays one argument with its space.
TEST(CommandLine, ArgumentsLeaveOutTheProgramName) {
    const char* argv[] = {"/usr/bin/vorn", "--help", "x y"};
    EXPECT_EQ(os::ArgumentsAsGiven(3, argv), (std::vector<std::string>{"--help", "x y"}));
    // The count, not the array, bounds the reading: with 1 there is only the program's name,
    // though the array holds more.
    EXPECT_TRUE(os::ArgumentsAsGiven(1, argv).empty());
}

// What Answer writes to each stream, read back from temporary files.
struct Answered {
    // No case expects -1, so an Answered returned because a temporary file could not be opened
    // fails the status check instead of passing for empty output.
    int m_nStatus = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// The file has just been written to, and C requires a repositioning such as rewind before the same
// stream may be read.
std::string ReadBack(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[256];
    // Appending by count keeps a zero byte from cutting the text short.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

// Answer writes to C streams, so it gets real ones. tmpfile opens them in binary mode, which
// brings line feeds back as they were written, and the files are removed when closed.
Answered AnswerOf(const CommandLine& line) {
    // unique_ptr calls its deleter only for a pointer that is not null, so a failed tmpfile never
    // reaches fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), std::fclose);
    if (!out || !err)
        return {};
    Answered answered;
    answered.m_nStatus = Answer(line, out.get(), err.get());
    answered.m_strOut = ReadBack(out.get());
    answered.m_strErr = ReadBack(err.get());
    return answered;
}

// The action, the bad argument and the problem make up the command line; the last three fields are
// what Answer must return and write for it.
struct AnswerCase {
    const char* m_szName;
    StartAction m_action;
    const char* m_szBad;
    const char* m_szProblem;
    int m_nStatus;
    std::string m_strOut;
    std::string m_strErr;
};

// At most one stream gets text: standard output for help and version, with status 0, or standard
// error for a mistake, with status 2. The actions that are not answers write nothing and return 0.
TEST(CommandLine, AnswersHelpAndVersionOnStandardOutputAndMistakesOnStandardError) {
    // Built from the project's version macro, so a new version needs no change here.
    const std::string version = std::string("Vorn Calculator ") + VORN_PROJECT_VERSION + "\n";
    // With a problem the message reads "option '--speed' needs a value"; without one, "--bogus" is
    // an unknown option and "motor.ini" an unexpected argument. Bytes that do not print appear as
    // \x and two hex digits, a line feed as \x0A, so the message stays on one line.
    const AnswerCase cases[] = {
        {"help", StartAction::Help, "", "", 0, UsageText(), ""},
        {"version", StartAction::Version, "", "", 0, version, ""},
        {"unknown option", StartAction::BadArgument, "--bogus", "", 2, "",
         "vorn: unknown option '--bogus'; 'vorn --help' lists the options\n"},
        {"misused option", StartAction::BadArgument, "--speed", "needs a value", 2, "",
         "vorn: option '--speed' needs a value; 'vorn --help' lists the options\n"},
        {"repeated option", StartAction::BadArgument, "--speed", "is given more than once", 2, "",
         "vorn: option '--speed' is given more than once; 'vorn --help' lists the options\n"},
        {"unexpected argument", StartAction::BadArgument, "motor.ini", "", 2, "",
         "vorn: unexpected argument 'motor.ini'; 'vorn --help' lists the options\n"},
        {"an argument that does not print", StartAction::BadArgument, "a\nb\x1B[2J", "", 2, "",
         "vorn: unexpected argument 'a\\x0Ab\\x1B[2J'; 'vorn --help' lists the options\n"},
        {"the window is no answer", StartAction::Window, "", "", 0, "", ""},
        {"nor is the manual check", StartAction::FindManual, "", "", 0, "", ""},
        {"nor is a calculation", StartAction::Calculate, "", "", 0, "", ""},
    };
    for (const AnswerCase& c : cases) {
        // The braces fill CommandLine by position. The bad argument and the problem are both text,
        // so swapping those members would still compile and mix up the messages.
        const Answered answered = AnswerOf({c.m_action, c.m_szBad, c.m_szProblem, {}});
        EXPECT_EQ(answered.m_nStatus, c.m_nStatus) << c.m_szName;
        EXPECT_EQ(answered.m_strOut, c.m_strOut) << c.m_szName;
        EXPECT_EQ(answered.m_strErr, c.m_strErr) << c.m_szName;
    }
}

// Keeps the help text in step with the parser. The calculator's options come from OptionTable, so
// a new one is checked by itself; the other options are listed by hand below and have to be added
// there.
TEST(CommandLine, UsageNamesEveryOptionItReads) {
    const std::string usage = UsageText();
    EXPECT_TRUE(usage.starts_with("Usage: vorn [OPTION]...\n"));
    EXPECT_TRUE(usage.ends_with("\n"));
    // Each line of the list names the short form, if any, and the long one.
    for (const char* forms : {"-h, --help ", "-v, --version ", "    --find-manual "}) {
        // The four spaces before "--find-manual" take the place of "-h, ", which lines up the long
        // names.
        EXPECT_NE(usage.find(std::string("  ") + forms), std::string::npos) << forms;
    }
    // Every calculator option with its value and an example of it.
    for (const OptionSpec& entry : OptionTable()) {
        // Six spaces: two of indent and four where a short form would stand.
        std::string line = "      --" + std::string(entry.m_strName);
        if (!entry.m_strValue.empty())
            line.append(" ").append(entry.m_strValue);
        EXPECT_NE(usage.find(line), std::string::npos) << entry.m_strName;
        // The line feed in the search requires the example to end its line.
        EXPECT_NE(usage.find("e.g. " + entry.m_strExample + "\n"), std::string::npos)
            << entry.m_strName;
        EXPECT_TRUE(entry.m_strExample.starts_with("--" + std::string(entry.m_strName)));
    }
    // Which unit a number without one is in.
    for (const char* unit : {"rpm without a unit", "lb-in without a unit", "W without a unit"})
        EXPECT_NE(usage.find(unit), std::string::npos) << unit;
    // No line is wider than a terminal.
    std::size_t start = 0;
    // The length leaves out the line feed and is counted in bytes; 79 fits a terminal of 80
    // columns. Text after the last line feed would escape this loop, but the usage was found above
    // to end with one.
    for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    // The reverse check: each option is parsed alone, so a refusal can only be its own.
    for (const char* option : {"-h", "--help", "-v", "--version", "--find-manual"}) {
        EXPECT_NE(ParseCommandLine(std::vector<std::string>{option}).m_action,
                  StartAction::BadArgument)
            << option;
    }
}

} // namespace
} // namespace vorn::cli
