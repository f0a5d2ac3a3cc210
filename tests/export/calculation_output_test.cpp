// One calculation as the command line answers it: the text for a terminal
// and the JSON, read back by Qt's JSON reader, against the state's own texts.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/calc_state.h"
#include "export/calculation_output.h"

namespace vorn {
namespace {

// The window's first start: Auto, separators on, rpm, lb-in and W.
CCalcState FirstStart() {
    CCalcState s;
    s.m_precision = {PrecisionType::Auto, 0, true};
    s.UpdateUnitLabels();
    s.UpdateSchedule();
    return s;
}

QJsonObject Parsed(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << json;
    return doc.object();
}

TEST(CalculationText, TheQuantitiesInEveryUnitAlignedWithWhatWasGivenAndSolved) {
    CCalcState s = FirstStart();
    s.SetMode(CalcMode::SpeedAndTorque);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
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
    s.OnScheduleEdited("25", "5", "50", ".10");
    s.OnPowerEdited("100");
    const std::string text = CalculationText(s, {true});
    EXPECT_EQ(text.find("Speed"), std::string::npos) << "only the power is known";
    EXPECT_NE(text.find("Power     100  W   given\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Supply    DC, 24 V, power factor 1.0\n"
                        "Schedule  25 Hr/Day, 5 Day/Wk, 50 Wk/Yr: 0 Hr/Yr\n"
                        "Rate      .10 $/kWh\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Eff (%)  Current (Amps)  Power In (Watts)  Loss (Watts)  Cost ($/yr)\n"
                        "  100.0          4.1667               100             0          ---\n"
                        "   95.0           4.386          105.2632        5.2632          ---\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("ERROR"), std::string::npos);
    EXPECT_TRUE(text.ends_with("No costs: Hr/Day Greater Than 24\n")) << text;
}

TEST(CalculationJson, NumbersAsNumbersUnitsNamedInputsEchoedAndNullsWithTheirReason) {
    CCalcState s = FirstStart();
    s.m_nPowerUnit = PowerUnit::Hp;
    s.UpdateUnitLabels();
    s.SetMode(CalcMode::EstimationOnly);
    s.m_strThreeVoltage = "480";
    s.m_strThreePF = ".85";
    s.SetSupply(SupplyType::ThreePhase);
    s.OnScheduleEdited("8", "8", "50", ".10");
    s.OnPowerEdited("1");
    s.m_strTitle = "Pump \"3\"";

    const QJsonObject o = Parsed(CalculationJson(s, {true}));
    EXPECT_EQ(o["mode"].toString(), "Estimation Only");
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
    EXPECT_EQ(o["power"].toObject()["W"].toDouble(), 745.6999);
    EXPECT_EQ(o["power"].toObject()["kW"].toDouble(), 0.7457);
    EXPECT_FALSE(o.contains("speed"));

    const QJsonObject estimate = o["estimate"].toObject();
    EXPECT_EQ(estimate["cost_note"].toString(), "Day/Wk Greater Than 7");
    EXPECT_TRUE(estimate["note"].isNull());
    EXPECT_EQ(estimate["hours_per_year"].toDouble(), 0);
    EXPECT_EQ(estimate["units"].toObject()["current"].toString(), "A");
    const QJsonArray rows = estimate["rows"].toArray();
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
    EXPECT_EQ(rows[0].toObject()["current"].toDouble(), 1.0552);
    EXPECT_EQ(rows[4].toObject()["loss"].toDouble(), 186.425);
}

TEST(CalculationJson, FiguresBeyondTheDoublesAreStringsAndAnUnsolvedQuantityIsNull) {
    CCalcState s = FirstStart();
    s.SetMode(CalcMode::UnitConversion);
    s.OnSpeedEdited("1e400");
    QJsonObject o = Parsed(CalculationJson(s, {}));
    EXPECT_EQ(o["speed"].toObject()["rpm"].toString(), "Infinity");
    EXPECT_EQ(o["inputs"].toObject()["speed"].toObject()["value"].toString(), "Infinity");
    EXPECT_FALSE(o.contains("estimate"));

    CCalcState solving = FirstStart();
    solving.SetMode(CalcMode::SpeedAndPower);
    solving.OnPowerEdited("1");
    o = Parsed(CalculationJson(solving, {}));
    EXPECT_EQ(o["solved"].toString(), "torque");
    EXPECT_EQ(o["solved_note"].toString(), "not solved: the speed is 0");
}

} // namespace
} // namespace vorn
