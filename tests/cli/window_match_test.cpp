// The command line answers with the window's own texts: the same inputs
// typed into the real window (offscreen, on a first start) and given as
// options show the same figure in every unit, and --format csv writes the
// bytes that "Save Table As…" writes (a conversion: the window's panes).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <QContextMenuEvent>

#include "cli/run.h"
#include "controls/skin_list_ctrl.h"
#include "core/units.h"
#include "export/typed_value.h"
#include "tests/csv_records.h"
#include "tests/window/window_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using O = cli::Options;

// One input for both: an option, and a click or a text in the window.
struct Option {
    // Says which option to set as a pointer to member, so a table row can address any text option.
    // Answer assigns through it, and TypeIntoTheWindow compares it to find the options that no
    // step covers.
    std::optional<std::string> O::*m_member;
    const char* m_value;
};
// Steps are replayed in list order. The mode and unit clicks stand before the texts they apply to,
// because a change of mode rewrites or clears the fields.
struct Step {
    int m_nId;
    const char* m_text; // nullptr: a click
};

// The two lists must describe the same calculation, since nothing else ties an option to its
// steps. The name also becomes the test's name, so it must stay distinct once its punctuation is
// replaced.
struct MatchCase {
    const char* m_name;
    std::vector<Option> m_options;
    std::vector<Step> m_steps;
};

// An option may carry its unit in the text ("2500 mN-m"), while the window needs a click on the
// unit's button before the bare number. A case without such a click relies on the unit a first
// start selects: the first one matches only if the window begins in rpm and lb-in.
const MatchCase kCases[] = {
    {"speed and torque",
     {{&O::m_speed, "1750rpm"}, {&O::m_torque, "10 lb-in"}},
     {{idc::kModeSpeedTorque, nullptr}, {idc::kSpeed, "1750"}, {idc::kTorque, "10"}}},
    {"speed and power in hp",
     {{&O::m_speed, "1750"}, {&O::m_power, "1hp"}},
     {{idc::kModeSpeedPower, nullptr},
      {idc::kPowerHp, nullptr},
      {idc::kSpeed, "1750"},
      {idc::kPower, "1"}}},
    {"torque and power, the speed solved in rpm",
     {{&O::m_torque, "10"}, {&O::m_power, "0.5 HP"}},
     {{idc::kModeTorquePower, nullptr},
      {idc::kPowerHp, nullptr},
      {idc::kTorque, "10"},
      {idc::kPower, "0.5"}}},
    {"rad/s and mN-m",
     {{&O::m_speed, "100rad/s"}, {&O::m_torque, "2500 mN-m"}},
     {{idc::kModeSpeedTorque, nullptr},
      {idc::kSpeedRadPerSec, nullptr},
      {idc::kTorqueMNm, nullptr},
      {idc::kSpeed, "100"},
      {idc::kTorque, "2500"}}},
    {"a torque converted",
     {{&O::m_torque, "1N-m"}},
     {{idc::kModeUnitConversion, nullptr}, {idc::kTorqueNm, nullptr}, {idc::kTorque, "1"}}},
    {"a large power in kW",
     {{&O::m_power, "12345678.9kW"}},
     {{idc::kModeUnitConversion, nullptr}, {idc::kPowerKW, nullptr}, {idc::kPower, "12345678.9"}}},
    {"fixed notation without separators",
     {{&O::m_speed, "1750"},
      {&O::m_torque, "1000"},
      {&O::m_notation, "fixed"},
      {&O::m_places, "3"},
      {&O::m_separators, "off"}},
     {{idc::kModeSpeedTorque, nullptr}, {idc::kSpeed, "1750"}, {idc::kTorque, "1000"}}},
    {"the estimate on three phases",
     {{&O::m_power, "1hp"},
      {&O::m_supply, "3ph"},
      {&O::m_voltage, "480"},
      {&O::m_powerFactor, ".85"}},
     {{idc::kModeEstimationOnly, nullptr},
      {idc::kPowerHp, nullptr},
      {idc::kSupplyThree, nullptr},
      {idc::kVoltage, "480"},
      {idc::kPowerFactor, ".85"},
      {idc::kPower, "1"}}},
    {"a schedule beyond its limit and a title",
     {{&O::m_speed, "1750"},
      {&O::m_torque, "10"},
      {&O::m_voltage, "24"},
      {&O::m_hrDay, "25"},
      {&O::m_rate, ".12"},
      {&O::m_title, "=Fan \"3\""},
      {&O::m_notes, "line 1\nline 2"}},
     {{idc::kModeSpeedTorque, nullptr},
      {idc::kVoltage, "24"},
      {idc::kHrDay, "25"},
      {idc::kDollarKw, ".12"},
      {idc::kSpeed, "1750"},
      {idc::kTorque, "10"}}},
    {"single phase, a negative power factor, a long week",
     {{&O::m_speed, "3000"},
      {&O::m_power, "2.2kW"},
      {&O::m_supply, "1ph"},
      {&O::m_voltage, "230"},
      {&O::m_powerFactor, "-0.8"},
      {&O::m_dayWk, "7"},
      {&O::m_wkYr, "53"},
      {&O::m_hrDay, "24"}},
     {{idc::kModeSpeedPower, nullptr},
      {idc::kPowerKW, nullptr},
      {idc::kSupplySingle, nullptr},
      {idc::kVoltage, "230"},
      {idc::kPowerFactor, "-0.8"},
      {idc::kHrDay, "24"},
      {idc::kDayWk, "7"},
      {idc::kWkYr, "53"},
      {idc::kSpeed, "3000"},
      {idc::kPower, "2.2"}}},
};

// Indexes the table by the enum's value, so the rows of kModeTable must stand in the order of
// CalcMode.
int ModeButton(CalcMode mode) {
    return kModeTable[static_cast<std::size_t>(mode)].m_nButtonId;
}

// The names of the buttons above are those of the tables that make them.
TEST(ButtonNames, AreTheModesAndUnitsOfTheTables) {
    // Each pair holds the constant that the cases use and the id that the table gives to the same
    // mode or unit. If they drifted apart, a case would click another button than its option asks
    // for, and the figures would differ for a reason that has nothing to do with the calculation.
    const std::pair<int, int> buttons[] = {
        {idc::kModeSpeedTorque, ModeButton(CalcMode::SpeedAndTorque)},
        {idc::kModeSpeedPower, ModeButton(CalcMode::SpeedAndPower)},
        {idc::kModeTorquePower, ModeButton(CalcMode::TorqueAndPower)},
        {idc::kModeUnitConversion, ModeButton(CalcMode::UnitConversion)},
        {idc::kModeEstimationOnly, ModeButton(CalcMode::EstimationOnly)},
        {idc::kSpeedRpm, Info(SpeedUnit::Rpm)->m_nButtonId},
        {idc::kSpeedRadPerSec, Info(SpeedUnit::RadPerSec)->m_nButtonId},
        {idc::kTorqueOzIn, Info(TorqueUnit::OzIn)->m_nButtonId},
        {idc::kTorqueLbIn, Info(TorqueUnit::LbIn)->m_nButtonId},
        {idc::kTorqueLbFt, Info(TorqueUnit::LbFt)->m_nButtonId},
        {idc::kTorqueGCm, Info(TorqueUnit::GCm)->m_nButtonId},
        {idc::kTorqueKgCm, Info(TorqueUnit::KgCm)->m_nButtonId},
        {idc::kTorqueDynCm, Info(TorqueUnit::DynCm)->m_nButtonId},
        {idc::kTorqueMNm, Info(TorqueUnit::MNm)->m_nButtonId},
        {idc::kTorqueNCm, Info(TorqueUnit::NCm)->m_nButtonId},
        {idc::kTorqueNm, Info(TorqueUnit::Nm)->m_nButtonId},
        {idc::kPowerW, Info(PowerUnit::W)->m_nButtonId},
        {idc::kPowerKW, Info(PowerUnit::KW)->m_nButtonId},
        {idc::kPowerHp, Info(PowerUnit::Hp)->m_nButtonId},
    };
    // EXPECT lets the loop run on, so one run reports each pair that differs.
    for (const auto& [named, made] : buttons)
        EXPECT_EQ(named, made) << "made as " << made;
}

// Adds the parameter interface to the window fixture. TestWithParam would not do here, as it would
// bring in a second testing::Test base.
class WindowMatch : public WindowTest, public testing::WithParamInterface<MatchCase> {
protected:
    // The inputs typed into a window on its first start; a precision is
    // set where the Set Precision dialog keeps it.
    void TypeIntoTheWindow() {
        // The precision has no step of its own, so it goes into the settings before Start, where
        // the window finds it when it comes up. The case with "fixed", "3" and "off" stores type
        // 2, number 3 and separators 0; a notation other than fixed or scientific stores type 0.
        for (const Option& o : GetParam().m_options) {
            const std::string_view value = o.m_value;
            if (o.m_member == &O::m_notation)
                WriteSetting("Precision", "PrecisionType",
                             value == "fixed"        ? "2"
                             : value == "scientific" ? "1"
                                                     : "0");
            if (o.m_member == &O::m_places)
                WriteSetting("Precision", "PrecisionNumber", o.m_value);
            if (o.m_member == &O::m_separators)
                WriteSetting("Precision", "CommaSeperation", value == "on" ? "1" : "0");
        }
        Start();
        for (const Step& step : GetParam().m_steps) {
            // Only a null pointer means a click. An empty string would still be typed and would
            // replace the field's text with nothing.
            if (step.m_text)
                Replace(step.m_nId, step.m_text);
            else
                Click(step.m_nId);
        }
        // Title and notes are written straight into the state, and only after the steps: a switch
        // to conversion or estimation empties both, so an earlier value could be lost.
        for (const Option& o : GetParam().m_options) {
            if (o.m_member == &O::m_title)
                m_dlg->State().m_strTitle = o.m_value;
            if (o.m_member == &O::m_notes)
                m_dlg->State().m_strNotes = o.m_value;
        }
    }

    // The command line's answer to the same inputs.
    std::string Answer(const char* format) {
        // Starts from fresh options on each call, so an option that the case does not name stays
        // at its default.
        cli::Options options;
        for (const Option& o : GetParam().m_options)
            options.*o.m_member = o.m_value;
        options.m_format = format;
        cli::Streams io;
        // A schedule beyond its limit must pass here too: 25 hours a day belongs in the answer and
        // is no failure of the command. These are EXPECT checks because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_EQ(cli::Run(options, io), 0) << io.m_strErr;
        EXPECT_EQ(io.m_strErr, "");
        return io.m_strOut;
    }
};

// The figure of each unit in the text answer: "Speed  1,750  rpm  given".
std::map<std::string, std::string> FiguresByUnit(const std::string& text) {
    // The unit alone is the key, which works only while no two quantities share a unit name; a
    // later line with the same unit would overwrite the earlier figure.
    std::map<std::string, std::string> figures;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // the mode
    std::getline(lines, line); // a blank line
    // Stops at the first blank line after the figures, so whatever the answer prints below that
    // block is ignored.
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream words(line);
        std::string first, figure, unit;
        words >> first;
        // Only some lines open with the quantity's name; on the others the first word is already
        // the figure. The sample line gives figures["rpm"] = "1,750", and its last word, "given",
        // is never read.
        if (first == "Speed" || first == "Torque" || first == "Power")
            words >> figure;
        else
            figure = first;
        words >> unit;
        figures[unit] = figure;
    }
    return figures;
}

TEST_P(WindowMatch, EveryUnitShowsTheWindowsText) {
    TypeIntoTheWindow();
    const std::map<std::string, std::string> figures = FiguresByUnit(Answer("text"));
    ASSERT_FALSE(figures.empty());
    // Counts the units found in both places. The loops walk the window's tables and pass over what
    // the answer lacks, so a unit that only the answer knows would go unnoticed without the count
    // at the end.
    int compared = 0;
    // Generic because the three tables have different types. The index serves both the table and
    // UnitName, so the two must list the units in the same order.
    const auto compare = [&](Quantity q, const auto& table) {
        for (std::size_t u = 0; u < table.size(); ++u) {
            const std::string unit(UnitName(q, static_cast<int>(u)));
            const auto found = figures.find(unit);
            if (found == figures.end())
                continue; // a quantity the answer does not know
            // Compares texts, not numbers: rounding, separators and notation have to agree as well
            // as the value.
            EXPECT_EQ(found->second, Text(table[u].m_nPaneId)) << unit;
            ++compared;
        }
    };
    compare(Quantity::Speed, kSpeedUnitTable);
    compare(Quantity::Torque, kTorqueUnitTable);
    compare(Quantity::Power, kPowerUnitTable);
    EXPECT_EQ(static_cast<std::size_t>(compared), figures.size());
}

TEST_P(WindowMatch, TheCsvIsWhatSaveTableAsWrites) {
    TypeIntoTheWindow();
    const fs::path saved = fs::path(m_dir.path().toStdString()) / "saved.csv";
    // Set before the menu opens, since the file is read as soon as AnswerMenu returns and the save
    // must therefore happen within that call.
    m_strSaveAs = QString::fromStdString(saved.string());
    CSkinListCtrl& list = m_dlg->EstimateList();
    AnswerMenu(
        [&list] {
            const QPoint at(20, 20);
            // The event needs the same point twice, in the viewport's coordinates and on the
            // screen. sendEvent delivers it within the call, so an event on the stack is enough.
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
            QApplication::sendEvent(list.viewport(), &click);
        },
        QString::fromUtf8(CSkinListCtrl::kSaveTableAs));
    // Read as binary so that line ends are not translated and the comparison covers the exact
    // bytes.
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that was never written also reads as empty, so this stops the test before an empty
    // result is compared.
    ASSERT_FALSE(bytes.empty());
    if (m_dlg->State().m_nMode != CalcMode::UnitConversion) {
        EXPECT_EQ(Answer("csv"), bytes);
        return;
    }
    // A conversion saves an estimate without figures; the command line
    // answers the conversion: every unit's pane as a plain number.
    const test::Records records = test::ReadCsv(Answer("csv"));
    // Without a row below the header the loop would check nothing and the test would pass.
    ASSERT_GT(records.size(), 1u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Quantity", "Value", "Unit", "Note"}));
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::string& unit = records[i][2];
        std::string pane;
        // Looks for the pane whose quantity and unit both match the record. A record that fits no
        // table leaves the pane text empty, which the ASSERT after the three calls reports.
        const auto find = [&](Quantity q, const auto& table) {
            for (std::size_t u = 0; u < table.size(); ++u)
                if (records[i][0] == (q == Quantity::Speed    ? "Speed"
                                      : q == Quantity::Torque ? "Torque"
                                                              : "Power") &&
                    UnitName(q, static_cast<int>(u)) == unit)
                    pane = Text(table[u].m_nPaneId);
        };
        find(Quantity::Speed, kSpeedUnitTable);
        find(Quantity::Torque, kTorqueUnitTable);
        find(Quantity::Power, kPowerUnitTable);
        ASSERT_FALSE(pane.empty()) << unit;
        // The record holds a plain number while the pane groups its digits: a pane reading
        // 3,151.2679 is compared as 3151.2679.
        std::erase(pane, ','); // the thousands separators
        EXPECT_EQ(records[i][1], pane) << unit;
    }
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores: "rad/s and mN-m" turns into rad_s_and_mN_m. The ranges are spelled out, which keeps
// the result independent of the locale.
INSTANTIATE_TEST_SUITE_P(Inputs, WindowMatch, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char c : std::string_view(info.param.m_name))
        name +=
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
});

} // namespace
} // namespace vorn
