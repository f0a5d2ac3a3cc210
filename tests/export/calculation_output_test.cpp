// One calculation as the command line answers it: the text for a terminal
// and the JSON, read back by Qt's JSON reader, against the state's own texts.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/calc_state.h"
#include "export/calculation_output.h"
#include "export/estimate_csv.h"
#include "export/typed_value.h"
#include "tests/csv_records.h"

namespace vorn {
namespace {

// The window's first start: Auto, separators on, rpm, lb-in and W.
CCalcState FirstStart() {
    CCalcState s;
    // Auto with the separator flag on is what puts the commas into expected texts such as
    // 11,521.2462. A change here would alter the expected strings below.
    s.m_precision = {PrecisionType::Auto, 0, true};
    s.UpdateUnitLabels();
    s.UpdateSchedule();
    return s;
}

// A parse failure is recorded with EXPECT because ASSERT cannot be used in a function that returns
// a value. The caller then goes on with an empty object, so its own checks fail as well, and the
// first message, which carries the JSON, is the one to read.
QJsonObject Parsed(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << json;
    return doc.object();
}

// Power is the product of the two inputs in SI units: 1750 rpm is 183.2596 rad/s, 10 lb-in is
// 1.1298 N-m, and the unrounded product is 207.0555 W. The word "given" stands on the row of the
// unit the value was typed in, here the second torque row, while "solved" stands on the row of the
// selected power unit.
TEST(CalculationText, TheQuantitiesInEveryUnitAlignedWithWhatWasGivenAndSolved) {
    CCalcState s = FirstStart();
    s.SetMode(CalcMode::SpeedAndTorque);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
    // With empty options the estimate is left out, so the expected text ends after the last power
    // unit. The whole string is compared, which makes column widths and blank lines part of the
    // contract.
    EXPECT_EQ(CalculationText(s, {}), "Speed and Torque\n"
                                      "\n"
                                      "Speed          1,750  rpm     given\n"
                                      "            183.2596  rad/s\n"
                                      "Torque           160  oz-in\n"
                                      "                  10  lb-in   given\n"
                                      "              0.8333  lb-ft\n"
                                      "         11,521.2462  g-cm\n"
                                      "             11.5212  kg-cm\n"
                                      "        11,298,482.9  dyn-cm\n"
                                      "          1,129.8483  mN-m\n"
                                      "            112.9848  N-cm\n"
                                      "              1.1298  N-m\n"
                                      "Power       207.0555  W       solved\n"
                                      "              0.2071  kW\n"
                                      "              0.2777  hp\n");
}

TEST(CalculationText, TheEstimateAsTheWindowShowsItWithItsNotesOnce) {
    CCalcState s = FirstStart();
    s.SetMode(CalcMode::EstimationOnly);
    s.SetSupply(SupplyType::DC);
    s.OnVoltageEdited("24");
    // 25 hours a day is over the limit of 24, so the costs cannot be computed, while current,
    // input power and loss do not depend on the schedule and are still expected.
    s.OnScheduleEdited("25", "5", "50", ".10");
    s.OnPowerEdited("100");
    const std::string text = CalculationText(s, {true});
    EXPECT_EQ(text.find("Speed"), std::string::npos) << "only the power is known";
    EXPECT_NE(text.find("Power     100  W   given\n"), std::string::npos) << text;
    // The inputs are echoed as typed: the rate stays .10 and the 25 hours appear although they are
    // out of range.
    EXPECT_NE(text.find("Supply    DC, 24 V, power factor 1.0\n"
                        "Schedule  25 Hr/Day, 5 Day/Wk, 50 Wk/Yr\n"
                        "Rate      .10 $/kWh\n"),
              std::string::npos)
        << text;
    // At 100 % the current is 100 W / 24 V = 4.1667 A. At 95 % the input is 100 / 0.95 = 105.2632
    // W, which gives 4.386 A and a loss of 5.2632 W.
    EXPECT_NE(text.find("Eff (%)  Current (Amps)  Power In (Watts)  Loss (Watts)  Cost ($/yr)\n"
                        "  100.0          4.1667               100             0          ---\n"
                        "   95.0           4.386          105.2632        5.2632          ---\n"),
              std::string::npos)
        << text;
    // The window's own rows spell a schedule error down the cost column. Here the cells hold
    // dashes instead, and the reason follows as the last line.
    EXPECT_EQ(text.find("ERROR"), std::string::npos);
    EXPECT_TRUE(text.ends_with("No costs: Hr/Day Greater Than 24\n")) << text;
}

TEST(CalculationJson, NumbersAsNumbersUnitsNamedInputsEchoedAndNullsWithTheirReason) {
    CCalcState s = FirstStart();
    // The unit is chosen before the power is typed, so the "1" below counts as 1 hp. The member is
    // written directly, hence the second call to refresh the labels.
    s.m_nPowerUnit = PowerUnit::Hp;
    s.UpdateUnitLabels();
    s.SetMode(CalcMode::EstimationOnly);
    // The three-phase texts are stored before SetSupply selects that supply. OnVoltageEdited is
    // not called here, yet the inputs must report 480 and 0.85.
    s.m_strThreeVoltage = "480";
    s.m_strThreePF = ".85";
    s.SetSupply(SupplyType::ThreePhase);
    s.OnScheduleEdited("8", "8", "50", ".10");
    s.OnPowerEdited("1");
    s.m_strTitle = "Pump \"3\"";

    const QJsonObject o = Parsed(CalculationJson(s, {true}));
    EXPECT_EQ(o["mode"].toString(), "Estimation Only");
    // The object is const, so a missing key would read as undefined, for which isNull() is false.
    // The key must therefore be present and hold null; the same goes for the note, the hours and
    // the row costs below.
    EXPECT_TRUE(o["solved"].isNull());
    const QJsonObject inputs = o["inputs"].toObject();
    EXPECT_EQ(inputs["power"].toObject()["value"].toDouble(), 1);
    EXPECT_EQ(inputs["power"].toObject()["unit"].toString(), "hp");
    EXPECT_FALSE(inputs.contains("speed"));
    EXPECT_EQ(inputs["supply"].toString(), "3ph");
    EXPECT_EQ(inputs["voltage"].toDouble(), 480);
    EXPECT_EQ(inputs["power_factor"].toDouble(), 0.85);
    EXPECT_EQ(inputs["rate"].toDouble(), 0.1);
    EXPECT_EQ(inputs["separators"].toBool(), true);
    EXPECT_EQ(inputs["title"].toString(), "Pump \"3\"");
    // The figures are the rounded ones on display: 1 hp is 745.69987 W and goes out as 745.6999.
    EXPECT_EQ(o["power"].toObject()["W"].toDouble(), 745.6999);
    EXPECT_EQ(o["power"].toObject()["kW"].toDouble(), 0.7457);
    EXPECT_FALSE(o.contains("speed"));

    const QJsonObject estimate = o["estimate"].toObject();
    // 8 hours a day is within its limit and 8 days a week is not, so the cost note names the days.
    // The separate "note" stays null because the rest of the estimate can be computed.
    EXPECT_EQ(estimate["cost_note"].toString(), "Day/Wk Greater Than 7");
    EXPECT_TRUE(estimate["note"].isNull());
    // Beyond its limits the schedule has no hours a year, though the window
    // shows 0.
    EXPECT_EQ(s.m_schedule.m_strHrYr, "0");
    EXPECT_TRUE(estimate["hours_per_year"].isNull());
    EXPECT_EQ(estimate["units"].toObject()["current"].toString(), "A");
    const QJsonArray rows = estimate["rows"].toArray();
    // Efficiencies run from 100 % down to 10 % in steps of 5, which makes 19 rows. ASSERT ends the
    // test on another size, before the loop indexes both lists.
    ASSERT_EQ(rows.size(), 19);
    for (int r = 0; r < 19; ++r) {
        const QJsonObject row = rows[r].toObject();
        EXPECT_EQ(row["efficiency"].toDouble(), 100 - 5 * r);
        EXPECT_TRUE(row["cost"].isNull()) << r;
        EXPECT_EQ(row["current"].toDouble(),
                  QString::fromStdString(s.m_rows[static_cast<std::size_t>(r)].m_strCurrent)
                      .remove(',')
                      .toDouble())
            << r;
    }
    // Three-phase current is the power over √3 × voltage × power factor: 745.69987 / (1.73205 ×
    // 480 × 0.85) = 1.0552 A.
    EXPECT_EQ(rows[0].toObject()["current"].toDouble(), 1.0552);
    // Row 4 is 100 - 5 × 4 = 80 %: the input is 745.69987 / 0.8 = 932.125 W, so 186.425 W is lost.
    EXPECT_EQ(rows[4].toObject()["loss"].toDouble(), 186.425);
}

TEST(CalculationJson, FiguresBeyondTheDoublesAreNull) {
    // The command line refuses such values; the JSON stays valid all the
    // same, without the words the window shows.
    CCalcState s = FirstStart();
    s.SetMode(CalcMode::UnitConversion);
    // The largest double is about 1.8e308, so 1e400 has no finite value, and JSON has no way to
    // write an infinity.
    s.OnSpeedEdited("1e400");
    const std::string json = CalculationJson(s, {});
    EXPECT_EQ(json.find("Infinity"), std::string::npos) << json;
    QJsonObject o = Parsed(json);
    EXPECT_TRUE(o["speed"].toObject()["rpm"].isNull());
    EXPECT_TRUE(o["inputs"].toObject()["speed"].toObject()["value"].isNull());
    EXPECT_FALSE(o.contains("estimate"));
}

TEST(CalculationOutput, AQuantityThatCannotBeSolvedHasNoFigureInAnyForm) {
    const struct {
        const char* m_name;
        CalcMode m_nMode;
        // A null text marks the quantity to be solved, whose edit handler is then not called. It
        // differs from "0", which is typed and is what makes the solution impossible.
        const char* m_speed;
        const char* m_torque;
        const char* m_power;
        Quantity m_nSolved;
        const char* m_solved; // its key in JSON
        const char* m_title;  // its name in the text and CSV
        // The note names the zero input and not the quantity that fails. Power at zero torque also
        // counts as not solved, so no figure of 0 W is expected.
        const char* m_note;
    } cases[] = {
        {"torque at no speed", CalcMode::SpeedAndPower, "0", nullptr, "1", Quantity::Torque,
         "torque", "Torque", "not solved: the speed is 0"},
        {"speed at no torque", CalcMode::TorqueAndPower, nullptr, "0", "1", Quantity::Speed,
         "speed", "Speed", "not solved: the torque is 0"},
        {"power at no torque", CalcMode::SpeedAndTorque, "1750", "0", nullptr, Quantity::Power,
         "power", "Power", "not solved: the torque is 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        CCalcState s = FirstStart();
        s.SetMode(c.m_nMode);
        if (c.m_speed)
            s.OnSpeedEdited(c.m_speed);
        if (c.m_torque)
            s.OnTorqueEdited(c.m_torque);
        if (c.m_power)
            s.OnPowerEdited(c.m_power);
        const std::string solved = c.m_solved;
        const std::string title = c.m_title;

        // JSON: every unit null, and why once.
        const QJsonObject o = Parsed(CalculationJson(s, {}));
        EXPECT_EQ(o["solved"].toString().toStdString(), solved);
        EXPECT_EQ(o["solved_note"].toString().toStdString(), c.m_note);
        const QJsonObject figures = o[QString::fromStdString(solved)].toObject();
        // Without this check an empty object would pass, since the loop below would have no units
        // to look at.
        EXPECT_FALSE(figures.isEmpty());
        for (const QString& unit : figures.keys())
            EXPECT_TRUE(figures[unit].isNull()) << unit.toStdString();

        // Text: one line that says why, and no line of the quantity's units.
        const std::string text = CalculationText(s, {});
        // The line break in front keeps the search off the mode heading, which is the first line
        // and may begin with the same word, as "Speed and Torque" does.
        const std::size_t at = text.find("\n" + title + " ");
        ASSERT_NE(at, std::string::npos) << text;
        // The line starts one past the found line break and runs up to the next one. The check
        // after it skips the padding behind the title, so the note is compared without depending
        // on the column width.
        const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.substr(line.find_first_not_of(' ', title.size())), c.m_note) << line;
        // UnitName gives an empty name past the last unit, which ends the loop without a count
        // kept here.
        for (int unit = 0; !UnitName(c.m_nSolved, unit).empty(); ++unit) {
            const std::string name(UnitName(c.m_nSolved, unit));
            // A unit row has two blanks before the unit and then either ends or goes on with
            // blanks and a word such as "given". The two searches cover both shapes.
            EXPECT_EQ(text.find("  " + name + "\n"), std::string::npos) << text;
            EXPECT_EQ(text.find("  " + name + " "), std::string::npos) << text;
        }

        // CSV: the solved field is empty.
        bool found = false;
        for (const std::vector<std::string>& record : test::ReadCsv(EstimateCsv(s))) {
            // The first field holds title and unit, as in "Torque (lb-in)", so matching up to the
            // bracket works whichever unit is selected.
            if (record[0].starts_with(title + " (")) {
                EXPECT_EQ(record[1], "");
                found = true;
            }
        }
        // A record that is absent altogether must fail too, not pass because nothing was compared.
        EXPECT_TRUE(found);
    }
}

} // namespace
} // namespace vorn
