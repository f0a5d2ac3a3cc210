// The calculator on the command line, run in this process: every mistake
// with its one line and status, the files it reads and writes (whole or not
// at all), the settings it only reads, the batch from a file and from
// standard input, and the report read back by poppler.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli/report_pdf.h"
#include "cli/run.h"
#include "file_faults.h"
#include "settings/qt_settings_path.h"
#include "settings/settings_path.h"
#include "tests/csv_records.h"
#include "tests/poppler_tool.h"

namespace vorn::cli {
namespace {

namespace fs = std::filesystem;
using O = Options;

// What one run leaves behind: its exit status and the whole text of both streams, so that a test
// can compare them exactly and not just search them.
struct Outcome {
    // Starts at -1, a status these tests never expect, so an outcome that was not filled in cannot
    // pass for success (0), a failed run (1) or a mistake in the options (2).
    int m_nStatus = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// Runs the calculator without a process or a console: the streams are an object with functions for
// what comes from outside and strings for what goes out. The input has two kinds of "nothing": an
// empty string is standard input that was read and held no text, while nullopt, the default, is
// standard input that could not be read. A test of a batch from "-" must therefore pass a text.
Outcome RunWith(const Options& options, std::optional<std::string> input = std::nullopt) {
    Streams io;
    // The input is captured by value, so the function owns its text and gives the same answer
    // however often it is called.
    io.m_readInput = [input] { return input; };
    // As the window program runs it: the report drawn by Qt, the settings
    // in Qt's test folder.
    io.m_drawReport = DrawReportPdf;
    // The path is asked for when the function is called, not when the streams are set up. A
    // fixture that moves HOME must have done so before the run.
    io.m_settingsFile = [] { return SettingsFilePath(); };
    Outcome outcome;
    // The texts are copied out only after this call, because the run puts its output and its
    // errors into the streams object.
    outcome.m_nStatus = Run(options, io);
    outcome.m_strOut = io.m_strOut;
    outcome.m_strErr = io.m_strErr;
    return outcome;
}

// Builds options from pairs of a member pointer and a text, the way a command line would give
// them. Members that are not named stay without a value, which is not the same as an empty text: a
// speed of "" is answered with "--speed: no value". Only the optional texts fit the pointer type,
// so flags such as m_bSkipBadRows and m_bUseSettings are set separately.
Options
Opts(std::initializer_list<std::pair<std::optional<std::string> O::*, std::string>> values) {
    Options options;
    // The pairs are applied in order, so if a member were named twice the later value would win.
    for (const auto& [member, value] : values)
        options.*member = value;
    return options;
}

// Reads the bytes as they are. Without the binary mode Windows would turn CRLF into LF, and the
// comparisons with the CSV output, whose lines end in CRLF, would fail. A file that cannot be
// opened reads as an empty string, so a test that expects text notices a missing file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names only, without their folder, so that the result can be compared with a plain list. The
// folder must exist, or the iterator throws and the test fails.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The order in which a directory is walked is not specified; without sorting, two listings of
    // the same folder could differ.
    std::sort(names.begin(), names.end());
    return names;
}

// What the system says of a file in a folder that is not there.
const std::string kNoFolder =
    faults::kWindows ? "The system cannot find the path specified" : "No such file or directory";

// The messages as Windows words them: Wine, where the Windows tests run,
// has words of its own for the same error.
std::string InWindowsWords(std::string text) {
    // Each place found is overwritten with kNoFolder, and the search goes on behind the inserted
    // text, so the loop cannot find its own replacement and always ends.
    constexpr std::string_view wine = "Path not found";
    if (faults::kWindows)
        for (std::size_t at = text.find(wine); at != std::string::npos;
             at = text.find(wine, at + kNoFolder.size()))
            text.replace(at, wine.size(), kNoFolder);
    // On other systems the text comes back unchanged, which lets the tests pass every message
    // through here without asking for the platform.
    return text;
}

// Takes the options by value and returns the changed copy, so a test can run the same batch with
// and without the flag, as AFailedRunLeavesTheOutputFileAsItWas does.
Options SkippingBadRows(Options options) {
    options.m_bSkipBadRows = true;
    return options;
}

// A table of bad options and the one message each must give. Status 2 is kept for what the user
// has to change in the options, and that includes an answer too large to print: 1e300 times 1e300
// overflows a double although both values read well. A new case needs only the text between the
// "vorn: " prefix and the line's end, which the loop adds.
TEST(Run, EveryMistakeIsOneLineWithStatusTwoAndNoAnswer) {
    const struct {
        const char* m_name;
        Options m_options;
        const char* m_line;
    } cases[] = {
        {"nothing to calculate", Opts({{&O::m_format, "json"}}),
         "nothing to calculate: give --speed, --torque or --power, or --batch"},
        {"three quantities", Opts({{&O::m_speed, "1"}, {&O::m_torque, "2"}, {&O::m_power, "3"}}),
         "give two of --speed, --torque and --power, not three"},
        {"a unit of another quantity", Opts({{&O::m_speed, "10 N-m"}}),
         "--speed: 'N-m' is not a speed unit (rpm, rad/s)"},
        {"read only in part", Opts({{&O::m_power, "12abc"}}),
         "--power: 'abc' is not a power unit (W, kW, hp)"},
        {"thousands separators", Opts({{&O::m_torque, "1,500"}}),
         "--torque: '1,500' is not a number: the decimal point is \".\", and thousands "
         "separators are not read"},
        {"an empty value", Opts({{&O::m_speed, ""}}), "--speed: no value"},
        {"the estimate without the power", Opts({{&O::m_speed, "1750"}, {&O::m_voltage, "24"}}),
         "the estimate needs --power, or two of --speed, --torque and --power"},
        {"the estimate without a voltage", Opts({{&O::m_power, "1hp"}, {&O::m_rate, ".2"}}),
         "the estimate needs --voltage"},
        {"a voltage with its unit", Opts({{&O::m_power, "1hp"}, {&O::m_voltage, "24V"}}),
         "--voltage: '24V' is not a number"},
        {"no voltage at all", Opts({{&O::m_power, "1hp"}, {&O::m_voltage, "0"}}),
         "--voltage: must not be 0"},
        {"a power factor on DC",
         Opts({{&O::m_power, "1hp"}, {&O::m_voltage, "24"}, {&O::m_powerFactor, ".8"}}),
         "--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph"},
        {"no power factor on AC",
         Opts({{&O::m_power, "1hp"}, {&O::m_voltage, "480"}, {&O::m_supply, "3ph"}}),
         "the estimate on a 3 Ph AC supply needs --power-factor"},
        {"a power factor above 1, in the window's words",
         Opts({{&O::m_power, "1hp"},
               {&O::m_voltage, "480"},
               {&O::m_supply, "3PH"},
               {&O::m_powerFactor, "1.5"}}),
         "--power-factor: Power Factor can not be larger than 1.0"},
        {"a power factor below -1",
         Opts({{&O::m_power, "1hp"},
               {&O::m_voltage, "480"},
               {&O::m_supply, "1ph"},
               {&O::m_powerFactor, "-1.01"}}),
         "--power-factor: Power Factor can not be larger than 1.0"},
        {"a power factor of 0",
         Opts({{&O::m_power, "1hp"},
               {&O::m_voltage, "480"},
               {&O::m_supply, "1ph"},
               {&O::m_powerFactor, "0"}}),
         "--power-factor: must not be 0"},
        {"a supply", Opts({{&O::m_power, "1"}, {&O::m_supply, "ac"}}),
         "--supply: 'ac' is not dc, 1ph or 3ph"},
        {"hours with a unit",
         Opts({{&O::m_power, "1"}, {&O::m_voltage, "24"}, {&O::m_hrDay, "8h"}}),
         "--hours-per-day: '8h' is not a number"},
        {"a rate with a decimal comma",
         Opts({{&O::m_power, "1"}, {&O::m_voltage, "24"}, {&O::m_rate, "0,12"}}),
         "--rate: '0,12' is not a number: the decimal point is \".\", and thousands separators "
         "are not read"},
        {"a notation", Opts({{&O::m_power, "1"}, {&O::m_notation, "engineering"}}),
         "--notation: 'engineering' is not auto, scientific or fixed"},
        {"places", Opts({{&O::m_power, "1"}, {&O::m_places, "2.5"}}),
         "--places: '2.5' is not a whole number from 0 to 10"},
        {"too many places", Opts({{&O::m_power, "1"}, {&O::m_places, "11"}}),
         "--places: '11' is not a whole number from 0 to 10"},
        {"separators", Opts({{&O::m_power, "1"}, {&O::m_separators, "yes"}}),
         "--separators: 'yes' is not off or on"},
        {"a format", Opts({{&O::m_power, "1"}, {&O::m_format, "xml"}}),
         "--format: 'xml' is not text, csv or json"},
        {"no output file", Opts({{&O::m_power, "1"}, {&O::m_output, ""}}),
         "--output: no file name"},
        {"a report that is no PDF", Opts({{&O::m_power, "1"}, {&O::m_report, "report.txt"}}),
         "--report: 'report.txt' does not end in .pdf"},
        {"a report of a batch", Opts({{&O::m_batch, "m.csv"}, {&O::m_report, "r.pdf"}}),
         "--report makes the report of one calculation, not of --batch"},
        {"a title of a batch", Opts({{&O::m_batch, "m.csv"}, {&O::m_title, "x"}}),
         "--title and --notes belong to one calculation, not to --batch"},
        {"an efficiency without a batch", Opts({{&O::m_power, "1"}, {&O::m_efficiency, "80"}}),
         "--efficiency belongs to --batch; one calculation shows all 19 efficiencies"},
        {"an efficiency beyond 100", Opts({{&O::m_batch, "-"}, {&O::m_efficiency, "120%"}}),
         "--efficiency: '120%' is not a percentage above 0 and at most 100"},
        {"a torque with a batch", Opts({{&O::m_batch, "-"}, {&O::m_torque, "ten"}}),
         "--torque belongs to one calculation; a batch takes the speed, torque and power from "
         "its columns"},
        {"a power with a batch", Opts({{&O::m_batch, "m.csv"}, {&O::m_power, "1hp"}}),
         "--power belongs to one calculation; a batch takes the speed, torque and power from "
         "its columns"},
        {"skipping bad rows without a batch", SkippingBadRows(Opts({{&O::m_power, "1"}})),
         "--skip-bad-rows belongs to --batch"},
        {"a power beyond the range of numbers", Opts({{&O::m_power, "1e400"}}),
         "--power: '1e400' is beyond the range of numbers"},
        {"a negative speed beyond the range of numbers", Opts({{&O::m_speed, "-1e309 rpm"}}),
         "--speed: '-1e309' is beyond the range of numbers"},
        {"a voltage beyond the range of numbers",
         Opts({{&O::m_power, "1"}, {&O::m_voltage, "1e400"}}),
         "--voltage: '1e400' is beyond the range of numbers"},
        {"a rate beyond the range of numbers",
         Opts({{&O::m_power, "1"}, {&O::m_voltage, "24"}, {&O::m_rate, "1e400"}}),
         "--rate: '1e400' is beyond the range of numbers"},
        {"a batch's voltage beyond the range of numbers",
         Opts({{&O::m_batch, "-"}, {&O::m_voltage, "1e400"}}),
         "--voltage: '1e400' is beyond the range of numbers"},
        {"a solved power beyond the range of numbers",
         Opts({{&O::m_speed, "1e300"}, {&O::m_torque, "1e300"}, {&O::m_format, "json"}}),
         "the answer is beyond the range of numbers; give smaller values"},
        {"a conversion beyond the range of numbers", Opts({{&O::m_power, "1e308hp"}}),
         "the answer is beyond the range of numbers; give smaller values"},
        {"a current beyond the range of numbers",
         Opts({{&O::m_power, "1e300"}, {&O::m_voltage, "1e-300"}}),
         "the answer is beyond the range of numbers; give smaller values"},
        {"a value that does not print", Opts({{&O::m_power, "1"}, {&O::m_format, "x\ny\x1B[0m"}}),
         "--format: 'x\\x0Ay\\x1B[0m' is not text, csv or json"},
    };
    // Standard input holds a small readable batch in these runs. The cases with --batch "-" thus
    // cannot fail for want of input, and the message must come from the options.
    for (const auto& c : cases) {
        const Outcome run = RunWith(c.m_options, "power\n1\n");
        EXPECT_EQ(run.m_nStatus, 2) << c.m_name;
        // Compared as a whole, not searched: a second message, a missing line end or a raw control
        // byte would fail here.
        EXPECT_EQ(run.m_strErr, "vorn: " + std::string(c.m_line) + "\n") << c.m_name;
        // Nothing may reach standard output, so a program reading a pipe never takes half an
        // answer for a whole one.
        EXPECT_EQ(run.m_strOut, "") << c.m_name;
    }
}

// A home of the test's own, where Qt's test mode keeps the settings.
class OwnHome : public testing::Test {
protected:
    // HOME is saved before it is changed, and changed before the test body asks for the settings
    // path; a path taken earlier would point into the home of whoever runs the tests.
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_before = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    // Runs before the members are destroyed, so HOME no longer names the temporary folder when
    // that folder is removed.
    void TearDown() override { qputenv("HOME", m_before); }
    // A new folder for each test, deleted with the fixture, so settings stored by one test are not
    // found by the next.
    QTemporaryDir m_home;
    QByteArray m_before;
};

using Settings = OwnHome;

// Three runs over one settings file: without the flag the stored values must have no effect, with
// it they fill in what the options leave open, and an option given as well beats them. At the end
// the file and its folder must be just as they were before the first run.
TEST_F(Settings, TheFirstStartsDefaultsAndTheStoredOnesOnlyWhenAskedFor) {
    // The settings of this user: fixed notation, three phases at 480 V.
    const fs::path settings = SettingsFilePath();
    // In Qt's test folder, which on POSIX systems lies in our own home.
    const QString testFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The path is checked before anything is written to it. If the test mode were not on, this
    // stops the test before it could overwrite a user's real settings.
    ASSERT_EQ(settings, fs::path(testFolder.toStdU16String()) / "Halvern" / "Vorn.ini");
    if (!faults::kWindows) {
        // A search backwards from position 0 can match only at the very start, so the result 0
        // means that the path begins with our home.
        ASSERT_EQ(settings.string().rfind(m_home.path().toStdString(), 0), 0u) << settings;
    }
    // The folder has to be there first: a file stream creates a file but not the folders above it.
    CreateSettingsFolder(settings);
    const std::string stored = "[Precision]\nPrecisionType=2\nPrecisionNumber=1\n"
                               "CommaSeperation=0\n[CE]\nPhases=2\nStrThreeVoltage=480\n"
                               "StrThreePF=.85\n[AOC]\nHrDay=16\n";
    // The stream is a temporary, closed at the end of this statement. The text is therefore on
    // disk before the next line takes the file's time; a named stream could write later and change
    // it.
    std::ofstream(settings, std::ios::binary) << stored;
    const auto before = fs::last_write_time(settings);
    const std::vector<std::string> files = FilesIn(settings.parent_path());

    // Four decimal places here, 745.6999, are the default notation. The stored one would give
    // 745.7, so the figure shows which of the two was used.
    const Outcome first = RunWith(Opts({{&O::m_power, "1hp"}}));
    EXPECT_NE(first.m_strOut.find("745.6999  W"), std::string::npos) << first.m_strOut;

    Options use = Opts({{&O::m_power, "1hp"}, {&O::m_rate, ".10"}});
    // A flag and not a text, so it cannot be given through Opts.
    use.m_bUseSettings = true;
    const Outcome kept = RunWith(use);
    EXPECT_EQ(kept.m_nStatus, 0) << kept.m_strErr;
    // PrecisionType=2 with PrecisionNumber=1 is fixed notation with one place: 745.6999 W is shown
    // as 745.7.
    EXPECT_NE(kept.m_strOut.find("745.7  W"), std::string::npos) << kept.m_strOut;
    EXPECT_NE(kept.m_strOut.find("Supply    3 Ph AC, 480 V, power factor .85\n"), std::string::npos)
        << kept.m_strOut;
    // Stored and default values meet in this line: the 16 hours come from the file, while the 5
    // days and 50 weeks are in neither the file nor the options. 16 x 5 x 50 gives the 4,000
    // hours.
    EXPECT_NE(kept.m_strOut.find("Schedule  16 Hr/Day, 5 Day/Wk, 50 Wk/Yr: 4,000 Hr/Yr\n"),
              std::string::npos)
        << kept.m_strOut;
    // The row for 100 % efficiency: 745.7 W / (1.732 x 480 V x .85) is 1.055 A, shown as 1.1 with
    // one place, and there is no loss.
    EXPECT_NE(kept.m_strOut.find("  100.0             1.1             745.7           0.0"),
              std::string::npos)
        << kept.m_strOut;

    // An option still wins over the stored value.
    Options over = use;
    // Only the voltage is replaced. The three phases in the expected text still come from the
    // file, so an option overrides its own value and not the whole group.
    over.m_voltage = "400";
    EXPECT_NE(RunWith(over).m_strOut.find("3 Ph AC, 400 V"), std::string::npos);

    // Three checks, since one alone would miss something: the text shows a changed value, the time
    // a rewrite with the same bytes, and the listing a lock or temporary file left beside it.
    EXPECT_EQ(ReadFile(settings), stored);
    EXPECT_EQ(fs::last_write_time(settings), before);
    EXPECT_EQ(FilesIn(settings.parent_path()), files);
}

// In a batch the supply can differ from row to row, so the stored voltage and power factor have to
// be looked up by the row's supply and not once for the run. The stored 1 Ph voltage is spoiled on
// purpose, to show that it harms only the row that uses it.
TEST_F(Settings, ABatchTakesTheStoredVoltageAndPowerFactorOfEachRowsSupply) {
    const fs::path settings = SettingsFilePath();
    CreateSettingsFolder(settings);
    std::ofstream(settings, std::ios::binary)
        << "[CE]\nPhases=2\nStrDCVoltage=24\nStrOneVoltage=230x\nStrOnePF=.8\n"
           "StrThreeVoltage=480\nStrThreePF=.85\n";
    const std::string motors = "name,power,efficiency,supply\n"
                               "fan,1hp,85,\n"
                               "pump,1hp,85,dc\n"
                               "mixer,1hp,85,1ph\n";
    Options options = Opts({{&O::m_batch, "-"}, {&O::m_format, "csv"}});

    // A first start keeps no voltage.
    const Outcome first = RunWith(options, motors);
    // Status 1, not 2: the options are in order and it is the rows that could not be calculated.
    EXPECT_EQ(first.m_nStatus, 1);
    EXPECT_EQ(first.m_strErr.find("vorn: standard input: line 2: no voltage"), 0u)
        << first.m_strErr;

    // The stored supply, and each supply's stored voltage and power factor;
    // a stored text that does not read whole is refused, and said to be
    // stored.
    options.m_bUseSettings = true;
    const Outcome kept = RunWith(options, motors);
    EXPECT_EQ(kept.m_nStatus, 1);
    EXPECT_EQ(kept.m_strErr, "vorn: standard input: line 4: voltage (the settings' value for 1 "
                             "Ph AC): '230x' is not a number\n");
    const test::Records table = test::ReadCsv(kept.m_strOut);
    // Four records: the heading, the fan, the pump and the total. The mixer's row is left out, but
    // the rows before it are still answered.
    ASSERT_EQ(table.size(), 4u);
    // Column 7 is the current. 745.6999 W at 85 % takes 877.294 W in; divided by 1.732 x 480 x .85
    // that is 1.2414 A, and the pump's 877.294 / 24 is 36.5539 A.
    EXPECT_EQ(table[1][7], "1.2414");  // 3 Ph AC, 480 V, .85
    EXPECT_EQ(table[2][7], "36.5539"); // DC, 24 V

    // An option still wins over the stored value.
    options.m_voltage = "230";
    const Outcome over = RunWith(options, motors);
    EXPECT_EQ(over.m_nStatus, 0) << over.m_strErr;
    // One record more than before: the mixer is now calculated too.
    EXPECT_EQ(test::ReadCsv(over.m_strOut).size(), 5u);
}

// Gives each test an empty folder of its own, removed afterwards. Because nothing else writes
// there, a listing of it shows exactly what the runs created or left behind.
class Files : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // An empty name gives the folder itself. The tests use this both to list the folder and to
    // hand a directory to the program as if it were a file.
    fs::path Path(const char* name) const { return fs::path(m_dir.path().toStdString()) / name; }
    // The file's name as typed on the command line, in UTF-8.
    std::string Name(const char* name) const {
        // Converted through UTF-8 on purpose: on Windows string() would use the system's code
        // page. The bytes are then copied one by one, as char8_t text does not convert to
        // std::string by itself.
        const std::u8string utf8 = Path(name).u8string();
        return {utf8.begin(), utf8.end()};
    }
    QTemporaryDir m_dir;
};

// A file that exists must be replaced completely, and a write that fails must leave no trace: no
// answer on standard output, no folder made for it and no half-written file.
TEST_F(Files, OutputIsWrittenWholeOrNotAtAll) {
    // Old content, so that the test covers replacing a file and not only creating one.
    std::ofstream(Path("estimate.csv")) << "old";
    const Outcome written = RunWith(Opts({{&O::m_speed, "1750"},
                                          {&O::m_torque, "10"},
                                          {&O::m_format, "csv"},
                                          {&O::m_output, Name("estimate.csv")}}));
    EXPECT_EQ(written.m_nStatus, 0) << written.m_strErr;
    EXPECT_EQ(written.m_strOut, "");
    const test::Records records = test::ReadCsv(ReadFile(Path("estimate.csv")));
    ASSERT_EQ(records.size(), 36u);
    // The solved power in W: 10 lb-in at 1750 rpm is 1.12985 N-m x 183.26 rad/s, or 207.0555.
    EXPECT_EQ(records[5][1], "207.0555");

    // The folder "missing" is never created, which makes the write fail on every system without
    // changing any permissions.
    const std::string missing = Name("missing/estimate.json");
    const Outcome failed =
        RunWith(Opts({{&O::m_power, "1"}, {&O::m_format, "json"}, {&O::m_output, missing}}));
    EXPECT_EQ(failed.m_nStatus, 1);
    EXPECT_EQ(InWindowsWords(failed.m_strErr),
              "vorn: cannot write '" + missing + "': " + kNoFolder + "\n");
    EXPECT_EQ(failed.m_strOut, "");
    // The listing would show a temporary file or a newly made folder as well as a partial
    // estimate.json.
    EXPECT_EQ(FilesIn(Path("")), std::vector<std::string>{"estimate.csv"});

    // "-" is standard output.
    EXPECT_NE(RunWith(Opts({{&O::m_power, "1"}, {&O::m_output, "-"}})).m_strOut, "");
}

// Writing the answer over the batch's own file would destroy the user's input. The refusal must go
// by which file it is, not by how its name is spelled, so the same file is offered under several
// names, and a copy with equal content must be accepted.
TEST_F(Files, AnOutputThatIsTheBatchsOwnFileIsRefusedBeforeAnythingIsWritten) {
    const std::string motors = "name,power,efficiency\r\nfan,1hp,85\r\n";
    std::ofstream(Path("motors.csv"), std::ios::binary) << motors;
    fs::create_hard_link(Path("motors.csv"), Path("linked.csv"));
    // With the error code the call does not throw where links are not allowed; the code is then
    // set, and the case below gets an empty name.
    std::error_code noSymlinks; // Windows makes them only for some users
    fs::create_symlink(Path("motors.csv"), Path("pointer.csv"), noSymlinks);
    std::ofstream(Path("copy.csv"), std::ios::binary) << motors;
    // Joining paths does not tidy them, so the "." stays in the text and the name differs from the
    // one given to --batch.
    const std::string dotted = (Path("") / "." / "motors.csv").string();
    const struct {
        const char* m_name;
        std::string m_output;
        bool m_bRefused;
    } cases[] = {
        {"the same name", Name("motors.csv"), true},
        {"through ./", dotted, true},
        {"a hard link", Name("linked.csv"), true},
        {"a symbolic link", noSymlinks ? "" : Name("pointer.csv"), true},
        {"a copy", Name("copy.csv"), false},
        {"a new file", Name("new.csv"), false},
    };
    for (const auto& c : cases) {
        // An empty name marks the symbolic link that could not be made here. It must not reach the
        // program, where it would be refused for another reason: "--output: no file name".
        if (c.m_output.empty())
            continue;
        const Outcome run = RunWith(Opts({{&O::m_batch, Name("motors.csv")},
                                          {&O::m_voltage, "24"},
                                          {&O::m_format, "csv"},
                                          {&O::m_output, c.m_output}}));
        // Refused with status 2, as a mistake in the options, and with the name as it was typed
        // and not the one it resolves to.
        if (c.m_bRefused) {
            EXPECT_EQ(run.m_nStatus, 2) << c.m_name;
            EXPECT_EQ(run.m_strErr, "vorn: --output: '" + c.m_output +
                                        "' is the file of --batch; write the answer to another "
                                        "file\n")
                << c.m_name;
        } else {
            EXPECT_EQ(run.m_nStatus, 0) << c.m_name << run.m_strErr;
        }
        EXPECT_EQ(run.m_strOut, "") << c.m_name;
        // Checked after every case, the accepted ones too, so a batch file that was emptied or
        // replaced is blamed on the right case.
        EXPECT_EQ(ReadFile(Path("motors.csv")), motors) << c.m_name;
    }
}

// When part of the work fails, the old output file is worth more than an incomplete new one, so
// the answer goes to standard output instead and a second message says that the file was kept.
// This is tried with a bad row and with a report that cannot be written.
TEST_F(Files, AFailedRunLeavesTheOutputFileAsItWas) {
    std::ofstream(Path("motors.csv"), std::ios::binary)
        << "name,power,efficiency\r\nfan,1hp,85\r\npump,x,85\r\n";
    const std::string table = Name("table.csv");
    const std::string rowError = "vorn: " + Name("motors.csv") +
                                 ": line 3: power: 'x' does not start with "
                                 "a number\n";
    // The fan's row in figures: 745.6999 / .85 is 877.294 W in, of which 131.5941 are lost; over
    // the default 2,000 hours that is 1754.5879 kWh, and at .10 a kWh 175.46. The text stops after
    // "Total," because it is compared only as the beginning of the output.
    const std::string goodRows = "Name,Solved,Speed (rpm),Torque (lb-in),Power (W),Eff (%),Power "
                                 "In (Watts),Current (Amps),Loss (Watts),Energy (kWh/yr),Cost "
                                 "($/yr),Note\r\n"
                                 "fan,,,,745.6999,85,877.294,36.5539,131.5941,1754.5879,175.46,"
                                 "\r\n"
                                 "Total,";
    const Options batch = Opts({{&O::m_batch, Name("motors.csv")},
                                {&O::m_voltage, "24"},
                                {&O::m_format, "csv"},
                                {&O::m_output, Name("table.csv")}});

    // The good rows go to the terminal, and the file stays.
    std::ofstream(Path("table.csv"), std::ios::binary) << "old";
    // The flag is not set in this run, which is the only difference from the run below.
    const Outcome kept = RunWith(batch);
    EXPECT_EQ(kept.m_nStatus, 1);
    EXPECT_EQ(kept.m_strErr, rowError + "vorn: '" + table +
                                 "' is left as it was; --skip-bad-rows writes the good rows to "
                                 "it\n");
    EXPECT_TRUE(kept.m_strOut.starts_with(goodRows)) << kept.m_strOut;
    EXPECT_EQ(ReadFile(Path("table.csv")), "old");

    // Asked for, the good rows go to the file, and the status still says
    // that rows failed.
    const Outcome skipped = RunWith(SkippingBadRows(batch));
    EXPECT_EQ(skipped.m_nStatus, 1);
    // Only the row's message remains: the file was written, so there is nothing to say about
    // leaving it.
    EXPECT_EQ(skipped.m_strErr, rowError);
    EXPECT_EQ(skipped.m_strOut, "");
    // The file must hold byte for byte what the terminal got before; asking to skip bad rows
    // changes where the answer goes, not what it says.
    EXPECT_EQ(ReadFile(Path("table.csv")), kept.m_strOut);

    // A report that fails leaves the answer's file too.
    std::ofstream(Path("answer.txt"), std::ios::binary) << "old";
    // The calculation itself succeeds here and only the report fails, so two lines are expected:
    // the cause, and then that the answer's file was kept.
    const std::string missing = Name("missing/report.pdf");
    const Outcome report = RunWith(
        Opts({{&O::m_power, "1"}, {&O::m_report, missing}, {&O::m_output, Name("answer.txt")}}));
    EXPECT_EQ(report.m_nStatus, 1);
    EXPECT_EQ(InWindowsWords(report.m_strErr), "vorn: cannot write '" + missing +
                                                   "': " + kNoFolder + "\nvorn: '" +
                                                   Name("answer.txt") + "' is left as it was\n");
    EXPECT_TRUE(report.m_strOut.starts_with("Unit Conversion Only\n")) << report.m_strOut;
    EXPECT_EQ(ReadFile(Path("answer.txt")), "old");
}

// Given a single quantity, the answer lists it once per unit and marks the one that was typed with
// "given". 100 rad/s x 60 / 2π is 954.9297 rpm; 2 kW is 2.68 hp, which one fixed place rounds to
// 2.7.
TEST(Answers, AConversionInCsvIsTheQuantityInEveryUnit) {
    const struct {
        const char* m_name;
        Options m_options;
        const char* m_csv;
    } cases[] = {
        {"a speed", Opts({{&O::m_speed, "100 rad/s"}, {&O::m_format, "csv"}}),
         "Quantity,Value,Unit,Note\r\n"
         "Speed,954.9297,rpm,\r\n"
         "Speed,100,rad/s,given\r\n"},
        {"a power in fixed notation",
         Opts({{&O::m_power, "2kW"},
               {&O::m_format, "csv"},
               {&O::m_notation, "fixed"},
               {&O::m_places, "1"}}),
         "Quantity,Value,Unit,Note\r\n"
         "Power,2000.0,W,\r\n"
         "Power,2.0,kW,given\r\n"
         "Power,2.7,hp,\r\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWith(c.m_options);
        EXPECT_EQ(run.m_nStatus, 0) << c.m_name;
        EXPECT_EQ(run.m_strOut, c.m_csv) << c.m_name;
    }
}

// The same batch is read from a file and from standard input, and each way of having no usable
// input has its own message: an empty text, a stream that cannot be read, a file that is absent
// and a folder in place of a file.
TEST_F(Files, ABatchFromAFileOrStandardInputWithItsBadRowsNamed) {
    std::ofstream(Path("motors.csv"), std::ios::binary)
        << "name,power,efficiency\r\nfan,1hp,85\r\npump,x,85\r\n";
    Options options =
        Opts({{&O::m_batch, Name("motors.csv")}, {&O::m_voltage, "24"}, {&O::m_format, "csv"}});
    const Outcome fromFile = RunWith(options);
    EXPECT_EQ(fromFile.m_nStatus, 1);
    EXPECT_EQ(fromFile.m_strErr, "vorn: " + Name("motors.csv") +
                                     ": line 3: power: 'x' does not start with a number\n");
    const test::Records table = test::ReadCsv(fromFile.m_strOut);
    // The heading, the fan and the total; the pump's row is missing from the table and is named in
    // the error instead.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][0], "fan");
    EXPECT_EQ(table[1][7], "36.5539"); // 1 hp at 85 % from 24 V DC

    options.m_batch = "-";
    const Outcome fromInput = RunWith(options, "name,power,efficiency\nfan,1hp,85\n");
    EXPECT_EQ(fromInput.m_nStatus, 0) << fromInput.m_strErr;
    // This input ends its lines with LF and the file with CRLF, and the row must come out the
    // same.
    EXPECT_EQ(test::ReadCsv(fromInput.m_strOut)[1], table[1]);
    // An empty text was read successfully, so the complaint is about the missing heading and not
    // about reading. The 32 characters compared are just the length of the expected beginning.
    const Outcome badInput = RunWith(options, "");
    EXPECT_EQ(badInput.m_nStatus, 1);
    EXPECT_EQ(badInput.m_strErr.substr(0, 32), "vorn: standard input: no heading");
    const Outcome noInput = RunWith(options, std::nullopt);
    EXPECT_EQ(noInput.m_strErr, "vorn: cannot read standard input\n");

    // The empty name becomes the test's own folder, which exists but cannot be read as a file;
    // hence the different reason expected below.
    for (const char* name : {"absent.csv", ""}) {
        options.m_batch = Name(name);
        const Outcome unreadable = RunWith(options);
        EXPECT_EQ(unreadable.m_nStatus, 1) << name;
        EXPECT_EQ(unreadable.m_strErr,
                  "vorn: cannot read '" + Name(name) +
                      "': " + (*name ? "No such file or directory" : "Is a directory") + "\n");
        EXPECT_EQ(unreadable.m_strOut, "");
    }
}

// Files that are not plain CSV text must be turned away with advice instead of being read as odd
// rows, and bytes that could steer a terminal must be shown as \x escapes and never passed on.
TEST_F(Files, AUtf16FileOrOneWithControlBytesIsRefusedInOnePrintableLine) {
    // Excel's "Unicode Text": UTF-16 with its byte-order mark.
    const std::u16string heading = u"\uFEFFname,power\r\nfan,1\r\n";
    // Written as raw memory, two bytes for each char16_t, so the file begins with the byte-order
    // mark in this machine's own order.
    std::ofstream(Path("unicode.csv"), std::ios::binary)
        .write(reinterpret_cast<const char*>(heading.data()),
               static_cast<std::streamsize>(heading.size() * sizeof(char16_t)));
    // Text with a terminal's escape in its heading.
    std::ofstream(Path("control.csv"), std::ios::binary) << "na\x1B[2Jme\x7F,power\n";
    // A picture or a spreadsheet's own file.
    std::ofstream(Path("binary.csv"), std::ios::binary)
        << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    const struct {
        const char* m_file;
        std::string m_error;
    } cases[] = {
        {"unicode.csv",
         "the file is UTF-16 text; save it as \"CSV UTF-8\" (or \"CSV\") and try again"},
        {"control.csv",
         "line 1: unknown column 'na\\x1B[2Jme\\x7F'; the columns are name, speed, torque, "
         "power, supply, voltage, power_factor, efficiency, hours_per_day, days_per_week, "
         "weeks_per_year, rate"},
        {"binary.csv",
         "line 3: not a CSV text file: it holds NUL bytes; save it as \"CSV UTF-8\" and try "
         "again"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWith(Opts({{&O::m_batch, Name(c.m_file)}, {&O::m_voltage, "24"}}));
        EXPECT_EQ(run.m_nStatus, 1) << c.m_file;
        // The exact comparison also proves that the control bytes were escaped, since a raw one
        // would make the texts differ.
        EXPECT_EQ(run.m_strErr, "vorn: " + Name(c.m_file) + ": " + c.m_error + "\n");
        EXPECT_EQ(run.m_strOut, "");
    }
}

// Checks the report by what a reader would see, from text extracted from the PDF, and not by its
// bytes. It also covers when the answer appears on standard output: a report alone replaces it,
// and a format or a failure is treated separately.
TEST_F(Files, TheReportIsThePrintedPageAsAPdfFile) {
    // The title holds a dash outside ASCII, given as its UTF-8 bytes, so a wrong conversion on the
    // way to the page would be noticed.
    Options options = Opts({{&O::m_power, "1hp"},
                            {&O::m_supply, "3ph"},
                            {&O::m_voltage, "480"},
                            {&O::m_powerFactor, ".85"},
                            {&O::m_report, Name("pump.pdf")},
                            {&O::m_title, "Pump 3 \xE2\x80\x93 line 2"},
                            {&O::m_notes, "Cooling water."}});
    const Outcome made = RunWith(options);
    EXPECT_EQ(made.m_nStatus, 0) << made.m_strErr;
    EXPECT_EQ(made.m_strOut, ""); // the answer is the file
    EXPECT_TRUE(ReadFile(Path("pump.pdf")).starts_with("%PDF-"));
    // The page's text is read with poppler's pdftotext, a Linux program.
    const bool readable = !faults::kWindows;
    // Runs of spaces and line breaks become single spaces, so the phrases below are found wherever
    // the page's layout breaks or spaces them.
    const QByteArray text =
        readable ? test::RunTool("pdftotext",
                                 {QString::fromStdString(Name("pump.pdf")), QStringLiteral("-")})
                       .m_out.simplified()
                 : QByteArray();
    // The cost is that of the 100 % row: 745.6999 W over 2,000 hours is 1,491.4 kWh, which at .10
    // comes to $149.14. Where poppler is not used the check passes without looking at the text.
    for (const char* expected :
         {"Pump 3 \xE2\x80\x93 line 2", "Cooling water.", "745.6999",
          "Estimation of Electrical Inputs and Losses:",
          "Three phase, 480 volts, 0.85 power factor", "Total Hr/Yr: 2,000 $/kWh: .10", "$149.14"})
        EXPECT_TRUE(!readable || text.contains(expected)) << expected;

    // Without the estimate the page ends after the results, and a format
    // asked for is answered as well.
    options = Opts({{&O::m_speed, "1750"},
                    {&O::m_torque, "10"},
                    {&O::m_report, Name("fan.pdf")},
                    {&O::m_format, "text"}});
    // No voltage is given, so there is no estimate to print. Unlike the run above, this one names
    // a format and must therefore write the answer to standard output as well as the report.
    const Outcome collapsed = RunWith(options);
    EXPECT_EQ(collapsed.m_nStatus, 0) << collapsed.m_strErr;
    EXPECT_TRUE(collapsed.m_strOut.starts_with("Speed and Torque\n"));
    if (readable) {
        const QByteArray page = test::RunTool("pdftotext", {QString::fromStdString(Name("fan.pdf")),
                                                            QStringLiteral("-")})
                                    .m_out.simplified();
        EXPECT_TRUE(page.contains("207.0555"));
        EXPECT_FALSE(page.contains("Estimation of Electrical Inputs"));
    }

    const std::string missing = Name("missing/report.pdf");
    options.m_report = missing;
    // Back to a report alone. No --output is set either, so the message is a single line, without
    // the note that a file was left as it was.
    options.m_format.reset();
    const Outcome failed = RunWith(options);
    EXPECT_EQ(failed.m_nStatus, 1);
    EXPECT_EQ(InWindowsWords(failed.m_strErr),
              "vorn: cannot write '" + missing + "': " + kNoFolder + "\n");
    // Only the two reports that succeeded are there; the failed one left neither a file nor its
    // folder.
    EXPECT_EQ(FilesIn(Path("")), (std::vector<std::string>{"fan.pdf", "pump.pdf"}));
    // Skipping comes last because it leaves the test at once. The checks that need no poppler have
    // run by then, and their failures still count.
    if (!readable)
        GTEST_SKIP() << "the report's text is read with poppler, a Linux program; the files "
                        "were made, and the failure reported";
}

} // namespace
} // namespace vorn::cli
