// A batch of motors: rows read as spreadsheets write them, bad rows named by
// their line with the reason while the others are still written, the
// window's figures at the window's efficiencies, and the table read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "core/calc_state.h"
#include "export/batch.h"
#include "export/estimate_csv.h"
#include "tests/csv_records.h"

namespace vorn {
namespace {

using test::ReadCsv;
using test::Records;

// Columns of the table out.
enum Out : std::size_t {
    // Positions within a record, counted from 0 in the order of the table's heading: kPower is 4
    // and kNote is 11, the last of twelve. A column added or moved in the table has to be moved
    // here too, or the checks below read a neighbour's figure.
    kName,
    kSolved,
    kSpeed,
    kTorque,
    kPower,
    kEff,
    kPowerIn,
    kCurrent,
    kLoss,
    kEnergy,
    kCost,
    kNote,
};

Records Table(const BatchResult& result) {
    // EXPECT and not ASSERT, because a function that returns a value can't use ASSERT. After a
    // file error the records come back empty, so callers check their number before they index.
    EXPECT_EQ(result.m_strFileError, "");
    return ReadCsv(result.m_strOutput);
}

TEST(Batch, BadRowsAreNamedByTheirLineAndTheOthersAreStillWritten) {
    // A spreadsheet's file: a byte-order mark, CR LF, quoted fields, blank
    // lines and rows of empty cells.
    const std::string csv =
        "\xEF\xBB\xBF"
        "Name,Speed (rpm),Torque,Power,Supply,Voltage,Power Factor,Efficiency\r\n"
        "Fan 1,1750,10lb-in,,dc,24,,85\r\n"               // 2
        "\"Pump, \"\"big\"\"\",,,1hp,3ph,480,.85,90%\r\n" // 3
        "\r\n"                                            // 4
        "=HYPERLINK(\"x\"),1750,,2kW,1ph,230,.8,80\r\n"   // 5
        ",,,,,,,\r\n"                                     // 6
        "-minus,fast,,1,dc,24,,80\r\n"                    // 7
        "three,1,2,3,dc,24,,80\r\n"                       // 8
        "none,,,,dc,24,,80\r\n"                           // 9
        "speed only,1750,,,dc,24,,80\r\n"                 // 10
        "no speed,0,10,,dc,24,,80\r\n"                    // 11
        "four phases,,,1,4ph,24,,80\r\n"                  // 12
        "no voltage,,,1,dc,,,80\r\n"                      // 13
        "zero volts,,,1,dc,0,,80\r\n"                     // 14
        "pf above one,,,1,3ph,480,1.5,80\r\n"             // 15
        "dc with pf,,,1,dc,24,.8,80\r\n"                  // 16
        "dc with pf 1,,,1,dc,24,1.0,80\r\n"               // 17, good
        "ac without pf,,,1,1ph,230,,80\r\n"               // 18
        "zero efficiency,,,1,dc,24,,0\r\n"                // 19
        "too efficient,,,1,dc,24,,101\r\n"                // 20
        "percent sign,,,1,dc,24,,85 %\r\n"                // 21, good
        "typo,,,1,dc,24,,85x\r\n"                         // 22
        "wide,,,1,dc,24,,80,extra\r\n"                    // 23
        "trailing empty cells,,,1,dc,24,,80,,\r\n"        // 24, good
        "\"broken\"x,,,1,dc,24,,80\r\n"                   // 25
        "@at,,,1,dc,24,,80\r\n";                          // 26, good

    const BatchResult result = RunBatch(csv, {}, OutputFormat::Csv);
    const std::vector<std::string> errors = {
        "line 7: speed: 'fast' does not start with a number",
        "line 8: give two of speed, torque and power, not three",
        "line 9: no speed, torque or power",
        "line 10: the estimate needs the power, or two of speed, torque and power",
        "line 11: the speed is 0",
        "line 12: supply: '4ph' is not a supply (dc, 1ph, 3ph)",
        "line 13: no voltage: give a voltage column or --voltage",
        "line 14: voltage: must not be 0",
        "line 15: power_factor: Power Factor can not be larger than 1.0",
        "line 16: power_factor: a DC supply has the power factor 1.0",
        "line 18: no power factor: give a power_factor column or --power-factor",
        "line 19: efficiency: '0' is not a percentage above 0 and at most 100",
        "line 20: efficiency: '101' is not a percentage above 0 and at most 100",
        "line 22: efficiency: '85x' is not a number",
        "line 23: more cells than the heading has columns",
        "line 25: text after the closing quote of a field",
    };
    EXPECT_EQ(result.m_errors, errors);
    EXPECT_EQ(result.m_nMotors, 7);

    const Records records = Table(result);
    // The heading, the seven good rows and the totals. ASSERT, since the lines below index into
    // the records.
    ASSERT_EQ(records.size(), 1u + 7u + 1u);
    std::vector<std::string> names;
    for (const auto& record : records) {
        // The totals row is checked for its width as well: it has to fill all twelve columns, with
        // empty cells where nothing is summed.
        EXPECT_EQ(record.size(), 12u);
        names.push_back(record[kName]);
    }
    // Names a spreadsheet would take for a formula are made text.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Fan 1", "Pump, \"big\"",
                                               "'=HYPERLINK(\"x\")", "dc with pf 1", "percent sign",
                                               "trailing empty cells", "'@at", "Total"}));
    EXPECT_EQ(records[0], (std::vector<std::string>{
                              "Name", "Solved", "Speed (rpm)", "Torque (lb-in)", "Power (W)",
                              "Eff (%)", "Power In (Watts)", "Current (Amps)", "Loss (Watts)",
                              "Energy (kWh/yr)", "Cost ($/yr)", "Note"}));
    // Traced through: 10 lb-in is 1.12985 N-m, and at 1750 rpm (183.26 rad/s) that makes 207.0555
    // W. Divided by .85 it is 243.5947 W in, a loss of 36.5392 W, and over 24 V 10.1498 A. 2,000
    // hours give 487.1894 kWh, at $.10 a price of $48.72.
    EXPECT_EQ(records[1], (std::vector<std::string>{"Fan 1", "power", "1750", "10", "207.0555",
                                                    "85", "243.5947", "10.1498", "36.5392",
                                                    "487.1894", "48.72", ""}));
    // The power alone: no speed or torque, nothing solved.
    EXPECT_EQ(records[2][kSolved], "");
    EXPECT_EQ(records[2][kSpeed], "");
    // The cell says "1hp" under a heading without a unit: the cell's unit is read, and the column
    // is still written in watts.
    EXPECT_EQ(records[2][kPower], "745.6999");
    EXPECT_EQ(records[2][kEff], "90");
    EXPECT_EQ(records[3][kSolved], "torque");
    EXPECT_EQ(records[3][kPower], "2000");
}

// Sends the same motors through the batch and through the window's state and compares the texts.
// The batch gets one row for each efficiency the window lists, so a motor makes 19 rows, from 100
// % down to 10 % in steps of five.
TEST(Batch, AtTheWindowsEfficienciesEveryFigureIsTheWindows) {
    struct Motor {
        const char* m_speed;
        const char* m_torque;
        const char* m_power; // in hp
        SupplyType m_nSupply;
        const char* m_supply;
        const char* m_voltage;
        const char* m_pf;
    };
    // The four rows cover the ways a motor can be given: speed and torque, torque and power, speed
    // and power, and power alone. The three supplies occur too, and a negative power factor.
    const Motor motors[] = {
        {"1750", "10", "", SupplyType::DC, "dc", "24", ""},
        {"", "36", "1", SupplyType::SinglePhase, "1ph", "230", ".8"},
        {"1750", "", "0.5", SupplyType::ThreePhase, "3ph", "480", ".85"},
        {"", "", "2.5", SupplyType::ThreePhase, "3ph", "415", "-0.9"},
    };
    // The comparison is of written text, so it is repeated for three notations; the last member
    // switches the grouping of thousands.
    for (const PrecisionSettings precision :
         {PrecisionSettings{PrecisionType::Auto, 0, true},
          PrecisionSettings{PrecisionType::Fixed, 3, false},
          PrecisionSettings{PrecisionType::Scientific, 5, true}}) {
        // The power heading is in hp because the window's state below is set to PowerUnit::Hp;
        // changing one without the other compares different figures.
        std::string csv = "speed,torque,power (hp),supply,voltage,power_factor,efficiency\n";
        for (const Motor& m : motors)
            for (int r = 0; r < kEstimateRows; ++r)
                csv += std::string(m.m_speed) + "," + m.m_torque + "," + m.m_power + "," +
                       m.m_supply + "," + m.m_voltage + "," + m.m_pf + "," +
                       std::to_string(100 - 5 * r) + "\n";
        BatchDefaults defaults;
        defaults.m_precision = precision;
        const BatchResult result = RunBatch(csv, defaults, OutputFormat::Csv);
        EXPECT_TRUE(result.m_errors.empty());
        const Records records = Table(result);
        ASSERT_EQ(records.size(), 1u + 4u * 19u + 1u);

        // Starts after the heading and runs on through all the motors. It works only while the
        // rows of the CSV text are built in the same order as here: motor by motor, and within a
        // motor from 100 % downwards.
        std::size_t at = 1;
        for (const Motor& m : motors) {
            // The same motor typed into the window's state.
            CCalcState s;
            s.m_precision = precision;
            s.m_nPowerUnit = PowerUnit::Hp;
            s.UpdateUnitLabels();
            const std::string_view speed = m.m_speed, torque = m.m_torque;
            // The mode follows from which texts are empty. The second motor has a torque and a
            // power but no speed, so it becomes TorqueAndPower; the last has neither speed nor
            // torque and only estimates.
            s.SetMode(speed.empty() && torque.empty() ? CalcMode::EstimationOnly
                      : speed.empty()                 ? CalcMode::TorqueAndPower
                      : torque.empty()                ? CalcMode::SpeedAndPower
                                                      : CalcMode::SpeedAndTorque);
            s.SetSupply(m.m_nSupply);
            s.OnVoltageEdited(m.m_voltage);
            // DC has no power factor to type in; its cell in the CSV text is empty as well.
            if (m.m_nSupply != SupplyType::DC)
                s.OnPowerFactorEdited(m.m_pf);
            s.UpdateSchedule();
            // Only the given values are entered, so the missing one is left for the state to
            // solve, as it is for the batch.
            if (!speed.empty())
                s.OnSpeedEdited(speed);
            if (!torque.empty())
                s.OnTorqueEdited(torque);
            if (!std::string_view(m.m_power).empty())
                s.OnPowerEdited(m.m_power);
            for (const EstimateRow& row : s.m_rows) {
                const std::vector<std::string>& out = records[at++];
                SCOPED_TRACE(std::string(m.m_supply) + " at " + out[kEff]);
                // The window's texts are brought into the CSV's way of writing numbers by
                // CsvNumber before they are compared.
                EXPECT_EQ(out[kCurrent], CsvNumber(row.m_strCurrent));
                EXPECT_EQ(out[kPowerIn], CsvNumber(row.m_strPowerIn));
                EXPECT_EQ(out[kLoss], CsvNumber(row.m_strLoss));
                EXPECT_EQ(out[kCost], CsvNumber(row.m_strCost));
                EXPECT_EQ(out[kPower], CsvNumber(s.m_strPowerPane[2]));
            }
        }
    }
}

TEST(Batch, AtOneHundredPercentTheLossIsExactlyZero) {
    // A power whose input at 100 % is not the power itself in doubles.
    const double watts = 118.41126541799807;
    // Guards the choice of number: multiplied by 100 and divided again, it does not come back the
    // same in doubles. A loss taken as input minus output would then leave a tiny remainder, and
    // with a number that does come back the test would prove nothing.
    ASSERT_NE((watts * 100) / 100.0 - watts, 0.0);
    BatchDefaults defaults;
    // Scientific notation shows a remainder of any size; with a few fixed places it would be
    // rounded to 0 and go unseen.
    defaults.m_precision = {PrecisionType::Scientific, 10, false};
    const BatchResult result = RunBatch("power,voltage,efficiency\n118.41126541799807,24,100\n",
                                        defaults, OutputFormat::Csv);
    const Records records = Table(result);
    ASSERT_EQ(records.size(), 3u);
    // A row follows the chosen notation, down to its zero. The total below ignores it and is
    // written as a plain 0.
    EXPECT_EQ(records[1][kLoss], "0.0000000000e+000");
    EXPECT_EQ(records[2][kLoss], "0"); // the total, in full
}

// A unit in a cell beats the one in the heading, but the column out keeps the heading's. Speed
// names no unit and is read and written in rpm, so the cell in rad/s is converted.
TEST(Batch, UnitsInTheHeadingOrTheCellAndTheOutputInTheHeadingsUnits) {
    // A unit is named in any case, in a quantity's heading or another's.
    const BatchResult result = RunBatch("name,speed,torque [n-M],POWER (HP),voltage (v),"
                                        "efficiency (%),rate ($/KWH)\n"
                                        "a,1750,,1,24,80,.1\n"
                                        "b,1750,100 lb-in,,24,80,.1\n"
                                        "c,183.2595714594046 rad/s,10,,24,80,.1\n",
                                        {}, OutputFormat::Csv);
    EXPECT_TRUE(result.m_errors.empty());
    const Records records = Table(result);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0][kSpeed], "Speed (rpm)");
    EXPECT_EQ(records[0][kTorque], "Torque (N-m)");
    EXPECT_EQ(records[0][kPower], "Power (hp)");
    EXPECT_EQ(records[1][kTorque], "4.0691");  // 1 hp at 1750 rpm, solved in N-m
    EXPECT_EQ(records[2][kTorque], "11.2985"); // 100 lb-in shown in N-m
    // 11.2985 N-m at 183.26 rad/s is 2070.6 W, and 745.7 W make one hp. The power is worked out
    // from the converted torque.
    EXPECT_EQ(records[2][kPower], "2.7767");
    EXPECT_EQ(records[3][kSpeed], "1750");   // rad/s shown in rpm
    EXPECT_EQ(records[3][kPower], "2.4576"); // 10 N-m at 1750 rpm
}

// Covers both ways a value can be missing: the power factor has no column at all, while supply,
// voltage and efficiency have columns whose cells are empty in the first row.
TEST(Batch, AMissingColumnOrCellTakesTheDefault) {
    BatchDefaults defaults;
    defaults.m_strSupply = "3ph";
    defaults.m_strVoltage = "480";
    defaults.m_strPowerFactor = ".85";
    defaults.m_strEfficiency = "80";
    defaults.m_schedule.m_strDollarKw = ".20";
    const BatchResult result = RunBatch("name,speed,power,supply,voltage,efficiency\n"
                                        "defaults,1750,1hp,,,\n"
                                        "own cells,,1hp,dc,24,100\n",
                                        defaults, OutputFormat::Csv);
    EXPECT_TRUE(result.m_errors.empty());
    const Records records = Table(result);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1][kSolved], "torque");
    // 745.6999 W at 80 % takes 932.125 W; divided by 480 V, .85 and the square root of 3 that is
    // 1.319 A.
    EXPECT_EQ(records[1][kCurrent], "1.319");   // 3 Ph AC, 480 V, .85 at 80 %
    EXPECT_EQ(records[1][kCost], "372.85");     // 2,000 hours at .20
    // The default power factor of .85 must not reach a DC row. With it the current would be
    // higher, or the row refused; 745.6999 W over 24 V alone gives 31.0708 A.
    EXPECT_EQ(records[2][kCurrent], "31.0708"); // DC, 24 V at 100 %
    EXPECT_EQ(records[2][kLoss], "0");
}

// A voltage is looked for in the row's cell, then in the option, then in what is kept for the
// row's supply. The test goes through these in turn with the same four rows.
TEST(Batch, ARowsSupplyTakesTheVoltageAndPowerFactorKeptForIt) {
    const std::string csv = "name,power,supply,voltage,efficiency\n"
                            "dc,1000,dc,,100\n"
                            "one,1000,1ph,,100\n"
                            "three,1000,3ph,,100\n"
                            "own,1000,3ph,400,100\n";
    BatchDefaults defaults;
    // One entry for each supply, in the order DC, 1 Ph, 3 Ph. DC has no kept power factor, so its
    // place in the second list stays empty.
    defaults.m_keptVoltage = {"24", "230", "480"};
    defaults.m_keptPowerFactor = {"", ".8", ".85"};
    const BatchResult kept = RunBatch(csv, defaults, OutputFormat::Csv);
    EXPECT_TRUE(kept.m_errors.empty());
    Records records = Table(kept);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[1][kCurrent], "41.6667"); // 1 kW from 24 V DC
    EXPECT_EQ(records[2][kCurrent], "5.4348");  // 230 V at .8
    EXPECT_EQ(records[3][kCurrent], "1.4151");  // 480 V at .85 on three phases
    // Only the voltage comes from the row here; the power factor is still the kept one. Each value
    // falls back by itself.
    EXPECT_EQ(records[4][kCurrent], "1.6981");  // the row's own 400 V at .85

    // The option wins over what is kept for any supply.
    defaults.m_strVoltage = "100";
    // The voltage option is now 100 for the dc and one rows, while the kept power factor goes on
    // counting: 1000 W over 100 V and .8 is 12.5 A.
    records = Table(RunBatch(csv, defaults, OutputFormat::Csv));
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[1][kCurrent], "10");
    EXPECT_EQ(records[2][kCurrent], "12.5");

    // A kept text is read as strictly as an option, and said to be kept.
    defaults = {};
    // The reset above also drops the option of 100 V, which would win over the kept voltages and
    // hide their errors.
    defaults.m_keptVoltage = {"0", "230x", "480"};
    defaults.m_keptPowerFactor = {"", ".8", "1.2"};
    const BatchResult bad = RunBatch(csv, defaults, OutputFormat::Csv);
    EXPECT_EQ(bad.m_errors,
              (std::vector<std::string>{
                  "line 2: voltage (the settings' value for DC): must not be 0",
                  "line 3: voltage (the settings' value for 1 Ph AC): '230x' is not a number",
                  "line 4: power_factor (the settings' value for 3 Ph AC): Power Factor can not "
                  "be larger than 1.0",
                  "line 5: power_factor (the settings' value for 3 Ph AC): Power Factor can not "
                  "be larger than 1.0"}));
}

TEST(Batch, AScheduleBeyondItsLimitLeavesTheCostOutAndSaysWhy) {
    // 100 W at 80 % takes 125 W, and 2,000 hours of that are 250 kWh, or $25. The second row asks
    // for 25 hours a day, the third has a price of 0.
    const BatchResult result = RunBatch("name,power,voltage,efficiency,hours_per_day,rate\n"
                                        "day shift,100,24,80,8,\n"
                                        "too long,100,24,80,25,\n"
                                        "free,100,24,80,,0\n",
                                        {}, OutputFormat::Csv);
    // A bad schedule is not a failed row: the current, the input and the loss do not depend on it
    // and are still written. The reason goes into the note.
    EXPECT_TRUE(result.m_errors.empty());
    const Records records = Table(result);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[1][kCost], "25.00");
    EXPECT_EQ(records[1][kEnergy], "250");
    EXPECT_EQ(records[2][kCost], "");
    EXPECT_EQ(records[2][kEnergy], "");
    EXPECT_EQ(records[2][kNote], "Hr/Day Greater Than 24");
    EXPECT_EQ(records[3][kCost], "");
    EXPECT_EQ(records[3][kEnergy], "250"); // hours but no price
    EXPECT_EQ(records[3][kNote], "$/kWh must be above 0");
    // The sums take what there is: input 3 x 125 W, loss 3 x 25 W, energy of the two rows that
    // have one, cost of a single row. The note says how few costs the sum holds, so it can't be
    // read as the price of all three motors.
    EXPECT_EQ(records[4], (std::vector<std::string>{"Total", "", "", "", "", "", "375", "", "75",
                                                    "500", "25", "costs of 1 of 3 motors"}));
}

// These faults concern the file as a whole or its heading, so they end up in m_strFileError and
// not in the list of row errors.
TEST(Batch, AFileThatCannotBeReadIsOneErrorAndNoTable) {
    const struct {
        const char* m_name;
        // The two texts with NUL bytes are built with their length, 18 and 23, because a plain
        // literal would end at the first NUL. Whoever edits them has to count the bytes again.
        std::string m_csv; // NUL bytes too
        const char* m_error;
    } cases[] = {
        {"empty", "",
         "no heading: the first line names the columns (name, speed, torque, power, "
         "supply, voltage, power_factor, efficiency, hours_per_day, days_per_week, "
         "weeks_per_year, rate)"},
        {"blank lines only", "\r\n\r\n",
         "no heading: the first line names the columns (name, "
         "speed, torque, power, supply, voltage, power_factor, "
         "efficiency, hours_per_day, days_per_week, "
         "weeks_per_year, rate)"},
        {"unknown column", "\n\nname,volts\n",
         "line 3: unknown column 'volts'; the columns are "
         "name, speed, torque, power, supply, voltage, "
         "power_factor, efficiency, hours_per_day, "
         "days_per_week, weeks_per_year, rate"},
        {"a column twice", "power,Power (W)\n", "line 1: the column 'power' is there twice"},
        {"no such unit", "speed (rps)\n",
         "line 1: the heading 'speed (rps)' names no speed unit (rpm, rad/s)"},
        {"another unit", "voltage (kV)\n",
         "line 1: the heading 'voltage (kV)' names a unit other "
         "than 'V'"},
        {"a unit where none belongs", "name (m)\n",
         "line 1: the heading 'name (m)' names a unit where none belongs"},
        {"broken heading", "\"name\"x\n", "line 1: text after the closing quote of a field"},
        {"UTF-16, little end first", "\xFF\xFEn",
         "the file is UTF-16 text; save it as \"CSV UTF-8\" (or \"CSV\") and try again"},
        {"UTF-16, big end first", "\xFE\xFF",
         "the file is UTF-16 text; save it as \"CSV UTF-8\" (or \"CSV\") and try again"},
        {"a spreadsheet's own file",
         std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00name", 18),
         "line 1: not a CSV text file: it holds NUL bytes; save it as \"CSV UTF-8\" and try "
         "again"},
        {"a NUL after good rows", std::string("name,power\n\"a\",1\n\nb\x00,2\n", 23),
         "line 4: not a CSV text file: it holds NUL bytes; save it as \"CSV UTF-8\" and try "
         "again"},
        {"Latin-1", "name,power\nM\xFCller,1\n",
         "line 2: not a CSV text file: it holds bytes that are not UTF-8; save it as \"CSV "
         "UTF-8\" and try again"},
    };
    for (const auto& c : cases) {
        const BatchResult result = RunBatch(c.m_csv, {}, OutputFormat::Csv);
        EXPECT_EQ(result.m_strFileError, c.m_error) << c.m_name;
        // No partial table is left behind, even when the fault sits further down than the heading.
        EXPECT_EQ(result.m_strOutput, "") << c.m_name;
    }
}

// Two ways to end up without a motor: no rows at all, or none that could be used. In the second
// case the first row has a power that is no number and the other no efficiency, for which no
// default is set.
TEST(Batch, NoMotorsMakeNoTable) {
    BatchDefaults defaults;
    defaults.m_strVoltage = "24";
    const struct {
        const char* m_name;
        const char* m_csv;
        std::size_t m_nErrors;
    } cases[] = {
        {"only a heading", "name,power,efficiency\r\n", 0},
        {"every row failed", "name,power,efficiency\r\na,x,80\r\nb,1,\r\n", 2},
    };
    for (const auto& c : cases) {
        for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Csv}) {
            const BatchResult result = RunBatch(c.m_csv, defaults, format);
            EXPECT_EQ(result.m_strFileError, "") << c.m_name;
            // The failed rows are still reported one by one, although there is no table to go with
            // them.
            EXPECT_EQ(result.m_errors.size(), c.m_nErrors) << c.m_name;
            EXPECT_EQ(result.m_strOutput, "") << c.m_name;
        }
        std::string written;
        // The same through a sink: it must not receive even the heading, so the heading can't be
        // sent before a first good row is known.
        RunBatch(c.m_csv, defaults, OutputFormat::Csv,
                 [&written](std::string_view block) { written += block; });
        EXPECT_EQ(written, "") << c.m_name;
        // JSON stays a document for a script, with nothing summed.
        const BatchResult json = RunBatch(c.m_csv, defaults, OutputFormat::Json);
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.m_strOutput)).object();
        EXPECT_EQ(o["motors"].toArray().size(), 0) << c.m_name;
        // Compared as text, because the sums have to be null and not 0: a script could take 0 for
        // a measured result. The counts beside them stay plain zeros.
        EXPECT_NE(json.m_strOutput.find("{ \"motors\": 0, \"motors_with_cost\": 0, \"power_in\": "
                                        "null, \"loss\": null, \"energy\": null, \"cost\": null }"),
                  std::string::npos)
            << json.m_strOutput;
        EXPECT_EQ(o["failed_rows"].toInt(), static_cast<int>(c.m_nErrors)) << c.m_name;
    }
}

// A large table goes out in blocks as it is made: each block ends with a
// whole row, the heading comes first, the totals last, and no row is lost
// or written twice where one block ends and the next begins.
TEST(Batch, ACsvTableGoesToItsSinkInWholeRows) {
    std::string csv = "name,speed,torque,supply,voltage,efficiency\n";
    for (int line = 2; line <= 3001; ++line)
        csv += line == 1501 ? "Fan,1750,10lb-in,dc,24,0\n" : "Fan,1750,10lb-in,dc,24,85\n";
    std::vector<std::string> blocks;
    // Each block is copied into a string, since a string_view does not own its text and the sink
    // may be handed the same buffer again.
    const BatchResult result = RunBatch(csv, {}, OutputFormat::Csv,
                                        [&blocks](std::string_view b) { blocks.emplace_back(b); });
    // With a sink the table goes there alone; m_strOutput stays empty and only the errors come
    // back in the result.
    EXPECT_EQ(result.m_strOutput, "");
    EXPECT_EQ(result.m_errors, std::vector<std::string>{"line 1501: efficiency: '0' is not a "
                                                        "percentage above 0 and at most 100"});
    // With fewer blocks there would be hardly a seam to test. If the table were ever sent in
    // larger blocks, this text would have to grow.
    ASSERT_GT(blocks.size(), 2u);
    std::string table;
    for (const std::string& block : blocks) {
        EXPECT_TRUE(block.ends_with("\r\n"));
        table += block;
    }
    std::string expected =
        "Name,Solved,Speed (rpm),Torque (lb-in),Power (W),Eff (%),Power In "
        "(Watts),Current (Amps),Loss (Watts),Energy (kWh/yr),Cost ($/yr),Note\r\n";
    for (int motor = 0; motor < 2999; ++motor)
        expected += "Fan,power,1750,10,207.0555,85,243.5947,10.1498,36.5392,487.1894,48.72,\r\n";
    // The totals add the figures before they are rounded: 2,999 times the $48.72 shown would be
    // 146,111.28, while the sum is 146,108.11. They are written with all their digits.
    expected += "Total,,,,,,730540.5705376032,,109581.08558064509,1461081.1410752065,"
                "146108.1141075198,\r\n";
    EXPECT_EQ(table, expected);
}

TEST(Batch, ACellOrAFigureBeyondTheRangeOfNumbersFailsItsRow) {
    const std::string csv = "name,speed,torque,power,voltage,efficiency,hours_per_day,"
                            "days_per_week,weeks_per_year\n"
                            "huge power,,,1e400,24,100,1,1,1\n"         // 2
                            "huge negative,,,-1e400 kW,24,100,1,1,1\n"  // 3
                            "huge voltage,,,1,1e999,100,1,1,1\n"        // 4
                            "huge hours,,,1,24,100,1e400,1,1\n"         // 5
                            "solved beyond,1e300,1e300,,24,100,1,1,1\n" // 6
                            "current beyond,,,1e10,1e-307,100,1,1,1\n"  // 7
                            "big,,,1e306,1e10,1,1,1,1\n"                // 8, good
                            "bigger,,,1e306,1e10,1,1,1,1\n"             // 9
                            "small,,,1,24,100,1,1,1\n";                 // 10, good
    const std::vector<std::string> errors = {
        "line 2: power: '1e400' is beyond the range of numbers",
        "line 3: power: '-1e400' is beyond the range of numbers",
        "line 4: voltage: '1e999' is beyond the range of numbers",
        "line 5: hours_per_day: '1e400' is beyond the range of numbers",
        "line 6: its figures are beyond the range of numbers",
        "line 7: its figures are beyond the range of numbers",
        "line 9: the totals with this motor are beyond the range of numbers",
    };
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json}) {
        const BatchResult result = RunBatch(csv, {}, format);
        EXPECT_EQ(result.m_errors, errors);
        EXPECT_EQ(result.m_nMotors, 2);
        // The whole output is searched, names included, so the names of the good rows must not
        // contain one of these words.
        for (const char* word : {"Infinity", "inf", "NaN", "nan", "Undefined"})
            EXPECT_EQ(result.m_strOutput.find(word), std::string::npos) << word;
    }
}

// 99,999 motors of 261,816.75 W and one of 1,000.5 W make 26,181,414,183.75 W. Quarters and halves
// have an exact binary form, so the order of adding can't change a digit and the totals can be
// compared as text.
TEST(Batch, CountsAreIntegersAndTotalsAreWrittenWhole) {
    // 100,000 motors whose sums are exact in doubles.
    std::string csv = "name,power,voltage,efficiency,rate\n";
    for (int i = 1; i < 100000; ++i)
        csv += "m,261816.75,1000,100,.5\n";
    csv += "last,1000.5,1000,100,.5\n";
    BatchDefaults defaults;

    const Records records = Table(RunBatch(csv, defaults, OutputFormat::Csv));
    ASSERT_EQ(records.size(), 100002u);
    // At 100 % the loss is 0, 2,000 hours turn each watt into 2 kWh, and a rate of .5 brings the
    // cost back to the same figure as the input.
    EXPECT_EQ(records.back(),
              (std::vector<std::string>{"Total", "", "", "", "", "", "26181414183.75", "", "0",
                                        "52362828367.5", "26181414183.75", ""}));

    const std::string json = RunBatch(csv, defaults, OutputFormat::Json).m_strOutput;
    EXPECT_NE(json.find("\"totals\": { \"motors\": 100000, \"motors_with_cost\": 100000, "
                        "\"power_in\": 26181414183.75, \"loss\": 0, \"energy\": "
                        "52362828367.5, \"cost\": 26181414183.75 }"),
              std::string::npos);
    EXPECT_NE(json.find("{ \"line\": 100001, \"name\": \"last\""), std::string::npos);
    EXPECT_NE(json.find("\"failed_rows\": 0"), std::string::npos);

    // The text follows the chosen notation: Auto's own rule, or all digits.
    const struct {
        // The third member groups the thousands: with it 26,181,414,183.75 is written with commas,
        // and one place rounds it to .8. Without it the digits run together.
        PrecisionSettings m_precision;
        const char* m_total;
    } notations[] = {
        {{PrecisionType::Auto, 0, true}, "2.6181e+010"},
        {{PrecisionType::Fixed, 1, true}, "26,181,414,183.8"},
        {{PrecisionType::Fixed, 2, false}, "26181414183.75"},
        {{PrecisionType::Scientific, 3, true}, "2.618e+010"},
    };
    for (const auto& n : notations) {
        defaults.m_precision = n.m_precision;
        const std::string text = RunBatch(csv, defaults, OutputFormat::Text).m_strOutput;
        // The text ends with a line end; starting the search at size() - 2 steps over it and finds
        // the one before the last row.
        const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_TRUE(last.starts_with("Total ")) << last;
        // The blanks on both sides make it match a whole cell and not the tail of a longer number.
        EXPECT_NE(last.find("  " + std::string(n.m_total) + "  "), std::string::npos)
            << n.m_total << "\n"
            << last;
    }
}

// The JSON text of the number after the last `"key": `: Qt reads "1e+05"
// and "100000" alike, so a count's digits are looked at as written.
std::string NumberAfter(const std::string& json, const std::string& key) {
    // The last match is wanted: "motors" is first the key of the list and later the count in the
    // totals, and the last "line" belongs to the last motor. The closing quote keeps "motors" from
    // matching "motors_with_cost". A key that is not there gives an empty text, which fails the
    // comparison.
    const std::size_t at = json.rfind("\"" + key + "\": ");
    if (at == std::string::npos)
        return {};
    // The 4 stands for the two quotes, the colon and the blank around the key.
    const std::size_t from = at + key.size() + 4;
    return json.substr(from, json.find_first_of(",}\n", from) - from);
}

TEST(Batch, AHundredThousandMotorsInJsonSumToTheirTotals) {
    // Figures of every size, each row written with three places.
    constexpr int kMotors = 100000;
    std::string csv = "name,power,voltage,efficiency\n";
    // Powers repeat after 997 rows and efficiencies, 70 to 96 %, after 27. The two share no
    // factor, so a pair comes back only after 26,919 rows and the rounding errors are well mixed.
    for (int i = 0; i < kMotors; ++i)
        csv.append("m")
            .append(std::to_string(i))
            .append(",")
            .append(std::to_string(5000 + (i % 997) * 7.3))
            .append(",480,")
            .append(std::to_string(70 + i % 27))
            .append("\n");
    BatchDefaults defaults;
    // Three places here belong to the half places of 0.0005 in the list below; change them
    // together.
    defaults.m_precision = {PrecisionType::Fixed, 3, false};
    const BatchResult result = RunBatch(csv, defaults, OutputFormat::Json);
    ASSERT_TRUE(result.m_errors.empty());

    QJsonParseError error;
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.m_strOutput), &error).object();
    // Stops here on broken JSON, because an empty object would give zeros and nulls that say
    // nothing about the cause.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    // The counts as integers, never "1e+05".
    const QJsonObject totals = o["totals"].toObject();
    EXPECT_EQ(totals["motors"].toInteger(), 100000);
    EXPECT_EQ(totals["motors_with_cost"].toInteger(), 100000);
    EXPECT_EQ(o["failed_rows"].toInteger(), 0);
    const QJsonArray motors = o["motors"].toArray();
    // The list has to be complete before its last entry is read and its rows are summed.
    ASSERT_EQ(motors.size(), kMotors);
    EXPECT_EQ(motors.last().toObject()["line"].toInteger(), 100001);
    const std::string& json = result.m_strOutput;
    EXPECT_EQ(NumberAfter(json, "motors"), "100000");
    EXPECT_EQ(NumberAfter(json, "motors_with_cost"), "100000");
    EXPECT_EQ(NumberAfter(json, "line"), "100001");
    EXPECT_EQ(NumberAfter(json, "failed_rows"), "0");

    // Each row is its figure rounded to its places: the sum of the rows is
    // the total within half a last place a row.
    const struct {
        const char* m_key;
        double m_halfPlace;
    } sums[] = {
        {"power_in", 0.0005},
        {"loss", 0.0005},
        {"energy", 0.0005},
        {"cost", 0.005}, // dollars and cents
    };
    for (const auto& s : sums) {
        double sum = 0;
        for (const QJsonValue& motor : motors)
            sum += motor.toObject()[s.m_key].toDouble();
        ASSERT_TRUE(totals[s.m_key].isDouble()) << s.m_key;
        const double total = totals[s.m_key].toDouble();
        EXPECT_GT(total, 0) << s.m_key;
        // A row is off by at most half its last place, so 100,000 rows by at most 50, or 500 for
        // the cost with its two places. The total is summed from unrounded figures and need not
        // equal the sum of the rows.
        EXPECT_NEAR(sum, total, kMotors * s.m_halfPlace) << s.m_key;
    }
}

TEST(Batch, TheTextCsvAndJsonFormsAgreeColumnByColumn) {
    // One motor: 1,750 rpm at 10 lb-in from 24 V DC at 85 %, the window's
    // first schedule (2,000 hours at $.10).
    const std::string csv = "name,speed,torque,power,voltage,efficiency\n"
                            "Fan 1,1750,10lb-in,,24,85\n";
    // One line for each column, with its title, its JSON key and its value in the three forms. A
    // new column needs a line here, or the size checks below fail.
    const struct {
        const char* m_title; // text and CSV
        const char* m_key;   // JSON
        const char* m_text;  // as the terminal shows it
        const char* m_csv;
        QJsonValue m_json;
        const char* m_unit; // JSON's units; nullptr: none
    } columns[] = {
        {"Name", "name", "Fan 1", "Fan 1", "Fan 1", nullptr},
        {"Solved", "solved", "power", "power", "power", nullptr},
        {"Speed (rpm)", "speed", "1,750", "1750", 1750, "rpm"},
        {"Torque (lb-in)", "torque", "10", "10", 10, "lb-in"},
        {"Power (W)", "power", "207.0555", "207.0555", 207.0555, "W"},
        {"Eff (%)", "efficiency", "85", "85", 85, "%"},
        {"Power In (Watts)", "power_in", "243.5947", "243.5947", 243.5947, "W"},
        {"Current (Amps)", "current", "10.1498", "10.1498", 10.1498, "A"},
        {"Loss (Watts)", "loss", "36.5392", "36.5392", 36.5392, "W"},
        {"Energy (kWh/yr)", "energy", "487.1894", "487.1894", 487.1894, "kWh/yr"},
        {"Cost ($/yr)", "cost", "$48.72", "48.72", 48.72, "$/yr"},
        {"Note", "cost_note", "", "", QJsonValue::Null, nullptr},
    };

    // The text: columns apart by two blanks or more; the row ends at its
    // last cell.
    const auto split = [](std::string_view line) {
        // A single blank belongs to the cell, as in "Power In (Watts)". An empty cell in the
        // middle would vanish into the gap and shift the rest, so the motor is chosen to have a
        // value in each column but the last.
        std::vector<std::string> cells;
        while (!line.empty()) {
            const std::size_t gap = line.find("  ");
            cells.emplace_back(line.substr(0, gap));
            if (gap == std::string_view::npos)
                break;
            // Relies on a line having no blanks after its last cell: there would be no next
            // character to find, and substr would throw.
            line = line.substr(line.find_first_not_of(' ', gap));
        }
        return cells;
    };
    const std::string text = RunBatch(csv, {}, OutputFormat::Text).m_strOutput;
    const std::size_t firstEnd = text.find('\n');
    const std::vector<std::string> textTitles = split(text.substr(0, firstEnd));
    // The second line, from after the first line end up to the next one; the totals that follow
    // are left out.
    const std::vector<std::string> textRow =
        split(text.substr(firstEnd + 1, text.find('\n', firstEnd + 1) - firstEnd - 1));

    const Records records = Table(RunBatch(csv, {}, OutputFormat::Csv));
    ASSERT_EQ(records.size(), 3u);

    const QJsonObject o =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(RunBatch(csv, {}, OutputFormat::Json).m_strOutput))
            .object();
    const QJsonObject motor = o["motors"].toArray()[0].toObject();
    const QJsonObject units = o["units"].toObject();

    ASSERT_EQ(textTitles.size(), std::size(columns));
    ASSERT_EQ(records[0].size(), std::size(columns));
    EXPECT_EQ(motor.size(), static_cast<qsizetype>(std::size(columns)) + 1); // and "line"
    for (const auto& c : columns) {
        SCOPED_TRACE(c.m_title);
        // Columns are found by title and not by position, so their order is free here. A title
        // that is not found gives the size of the list, which ASSERT_LT catches before it is used
        // as an index.
        const auto at = [&c](const std::vector<std::string>& titles) {
            return static_cast<std::size_t>(std::find(titles.begin(), titles.end(), c.m_title) -
                                            titles.begin());
        };
        const std::size_t t = at(textTitles);
        ASSERT_LT(t, textTitles.size());
        // The note is empty and the line ends before it, so the row has eleven cells for twelve
        // titles; a cell beyond the end counts as empty.
        EXPECT_EQ(t < textRow.size() ? textRow[t] : std::string(), c.m_text);
        const std::size_t f = at(records[0]);
        ASSERT_LT(f, records[0].size());
        EXPECT_EQ(records[1][f], c.m_csv);
        EXPECT_EQ(motor[c.m_key], c.m_json);
        // A text column must not appear among the units at all; an empty unit would be a
        // difference a script could trip over.
        if (c.m_unit)
            EXPECT_EQ(units[c.m_key].toString().toStdString(), c.m_unit);
        else
            EXPECT_FALSE(units.contains(c.m_key));
    }
    // Nine of the twelve columns have a unit. The count finds a unit listed under a key that is
    // not in the table above.
    EXPECT_EQ(units.size(), 9);
}

TEST(Batch, ASemicolonFileReadsItsDecimalCommasAndRefusesWhatItCannotTell) {
    // As a German spreadsheet saves it.
    const std::string csv = "\xEF\xBB\xBFName;Speed (rpm);Power;Voltage;Efficiency\r\n"
                            "Fan, north;1750;7,5kW;400;85,5\r\n" // 2
                            "a;1750;1,250 kW;400;85\r\n"         // 3
                            "b;1.750;1kW;400;85\r\n"             // 4
                            "c;1750;1.234,5;400;85\r\n"          // 5
                            "d;;0,750 kW;400;85\r\n"             // 6
                            "e;;-2,5e3;400;85\r\n"               // 7
                            "f;1,5;1;400;85,0 %\r\n"             // 8
                            "g;;1.234.567;400;85\r\n"            // 9
                            "h;;1;400,000;85\r\n";               // 10
    // A mark followed by exactly three digits could be either kind, so "1,250" and "1.750" are
    // refused and not guessed at. "0,750" can only be a decimal, as no thousands group follows a
    // lone 0, and "7,5" has too few digits for one. Two different marks, or one repeated, are
    // refused too.
    const BatchResult result = RunBatch(csv, {}, OutputFormat::Csv);
    const std::vector<std::string> errors = {
        "line 3: power: '1,250 kW' could be 1250 or 1.250; write the number without a "
        "thousands separator",
        "line 4: speed: '1.750' could be 1750 or 1.750; write the number without a thousands "
        "separator",
        "line 5: power: '1.234,5' has both '.' and ','; write the number without a thousands "
        "separator",
        "line 9: power: '1.234.567' has thousands separators; write the number without them",
        "line 10: voltage: '400,000' could be 400000 or 400.000; write the number without a "
        "thousands separator",
    };
    EXPECT_EQ(result.m_errors, errors);
    const Records records = Table(result);
    ASSERT_EQ(records.size(), 6u);
    // The comma in the name is plain text in a file parted by semicolons. The table out is parted
    // by commas, so the name has to come back from there in one piece.
    EXPECT_EQ(records[1][kName], "Fan, north");
    EXPECT_EQ(records[1][kPower], "7500");
    EXPECT_EQ(records[1][kEff], "85.5");
    EXPECT_EQ(records[2][kPower], "750");
    // "-2,5e3": a decimal comma goes together with a sign and an exponent, giving -2500 W.
    EXPECT_EQ(records[3][kPower], "-2500");
    EXPECT_EQ(records[4][kSpeed], "1.5");
    EXPECT_EQ(records[4][kEff], "85");

    // A comma file keeps its decimal point, and no decimal comma.
    const BatchResult comma =
        RunBatch("name,speed,power,voltage,efficiency\na,1.750,1,24,80\nb,,\"7,5\",24,80\n", {},
                 OutputFormat::Csv);
    // "7,5" is quoted in the file so that it arrives as one cell; unquoted it would be two cells
    // and fail for another reason.
    EXPECT_EQ(comma.m_errors,
              (std::vector<std::string>{"line 3: power: '7,5' is not a number: the decimal point "
                                        "is \".\", and thousands separators are not read"}));
    // The text refused as "1.750" in the semicolon file is 1.75 here without doubt, because in a
    // comma file the point can only be the decimal one.
    EXPECT_EQ(Table(comma)[1][kSpeed], "1.75");
}

TEST(Batch, TheExampleFilesOfBothDialectsGiveTheSameTable) {
    const auto read = [](const char* name) {
        // Read as binary, so line ends and a byte-order mark reach RunBatch as they are in the
        // file.
        std::ifstream in(std::string(VORN_EXAMPLES_DIR) + "/" + name, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    BatchDefaults defaults;
    defaults.m_strVoltage = "480";
    defaults.m_strPowerFactor = ".85";
    const std::string comma = read("motors.csv");
    const std::string semicolon = read("motors-semicolon.csv");
    // Makes sure the example still has semicolons and a decimal comma; without them both files
    // could agree and the test would show nothing.
    ASSERT_NE(semicolon.find(';'), std::string::npos);
    ASSERT_NE(semicolon.find("2,2kW"), std::string::npos);
    const BatchResult a = RunBatch(comma, defaults, OutputFormat::Csv);
    const BatchResult b = RunBatch(semicolon, defaults, OutputFormat::Csv);
    EXPECT_TRUE(a.m_errors.empty());
    EXPECT_TRUE(b.m_errors.empty());
    // The dialect of the input must leave no trace: the output is the same text, byte for byte.
    EXPECT_EQ(a.m_strOutput, b.m_strOutput);
    const Records records = Table(b);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[2][kName], "Mixer");
    EXPECT_EQ(records[2][kPower], "2200");
    EXPECT_EQ(records[3][kName], "Fan, north");
    // Half a horsepower in watts, written with the four places of the other figures.
    EXPECT_EQ(records[3][kPower], "372.8499");
}

TEST(Batch, TheTextAndJsonTablesHoldTheSameMotors) {
    // The first name holds a tab and the second row fails, so the two forms can be compared on a
    // changed name and on a gap in the lines.
    const std::string csv = "name,speed,power,voltage,efficiency\n"
                            "Fan\t1,1750,2kW,24,85\n"
                            "bad,x,1,24,85\n"
                            "Pump,,1hp,24,85\n";
    const BatchResult text = RunBatch(csv, {}, OutputFormat::Text);
    ASSERT_EQ(text.m_errors.size(), 1u);
    const std::string expected =
        "Name   Solved  Speed (rpm)  Torque (lb-in)  Power (W)  Eff (%)  Power In (Watts)  "
        "Current (Amps)  Loss (Watts)  Energy (kWh/yr)  Cost ($/yr)  Note\n"
        "Fan 1  torque        1,750         96.5925      2,000       85        2,352.9412  "
        "       98.0392      352.9412       4,705.8824      $470.59\n"
        "Pump                                         745.6999       85           877.294  "
        "       36.5539      131.5941       1,754.5879      $175.46\n"
        "Total                                                                 3,230.2351  "
        "                    484.5353       6,460.4703      $646.05\n";
    // Compared whole, with the padding. The tab in the name has become a blank, since a tab would
    // push the columns out of line, and the pump's unknown speed and torque are left blank.
    EXPECT_EQ(text.m_strOutput, expected);

    const BatchResult json = RunBatch(csv, {}, OutputFormat::Json);
    QJsonParseError error;
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.m_strOutput), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.m_strOutput;
    const QJsonArray motors = o["motors"].toArray();
    ASSERT_EQ(motors.size(), 2);
    // JSON keeps the name as it was given, tab and all; nothing has to line up there.
    EXPECT_EQ(motors[0].toObject()["name"].toString(), "Fan\t1");
    EXPECT_EQ(motors[0].toObject()["line"].toInt(), 2);
    EXPECT_EQ(motors[0].toObject()["torque"].toDouble(), 96.5925);
    EXPECT_EQ(motors[1].toObject()["line"].toInt(), 4);
    // What the text leaves blank is null here, so a speed that was not given can't be taken for 0.
    EXPECT_TRUE(motors[1].toObject()["speed"].isNull());
    EXPECT_TRUE(motors[1].toObject()["cost_note"].isNull());
    EXPECT_EQ(motors[1].toObject()["cost"].toDouble(), 175.46);
    // The rows have four places and the text shows 3,230.2351, but the total keeps the digits of
    // the unrounded sum.
    EXPECT_EQ(o["totals"].toObject()["power_in"].toDouble(), 3230.235143037965); // in full
    EXPECT_EQ(o["totals"].toObject()["motors"].toInt(), 2);
    EXPECT_EQ(o["failed_rows"].toInt(), 1);
    EXPECT_EQ(o["units"].toObject()["torque"].toString(), "lb-in");
}

} // namespace
} // namespace vorn
