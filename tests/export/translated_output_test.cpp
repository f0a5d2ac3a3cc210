// The exports in another language: a fake translator stands for the
// compiled translations. What a person reads (the text answer, the batch's
// text table and its errors) arrives translated and still aligned; what a
// program reads (CSV, JSON) stays English whatever the language.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/calc_state.h"
#include "export/batch.h"
#include "export/calculation_output.h"
#include "tests/csv_records.h"
#include "tests/export/fake_translator.h"

namespace vorn {
namespace {

using testing_support::FakeTranslator;
using testing_support::TranslationTable;

// The tests fill a calculator state, put a FakeTranslator over one of the tables in scope, and
// only then call the exports. The translator is never handed to them, so it must be constructed
// before the call and outlive it. Both tables go from a context and an English source to the
// translation. The German one also covers texts that reach CSV and JSON, which gives the English
// checks something to catch, while the Japanese one is short, so its answer is expected to mix
// languages.
const TranslationTable kGermanExports = {
    {{"Core", "Speed and Torque"}, "Drehzahl und Drehmoment"},
    {{"Core", "DC"}, "Gleichstrom"},
    {{"Answer", "Speed"}, "Drehzahl"},
    {{"Answer", "Torque"}, "Drehmoment"},
    {{"Answer", "Power"}, "Leistung"},
    {{"Answer", "given"}, "gegeben"},
    {{"Answer", "solved"}, "berechnet"},
    {{"Answer", "Supply"}, "Versorgung"},
    {{"Answer", "Schedule"}, "Betriebszeit"},
    {{"Answer", "Rate"}, "Strompreis"},
    {{"Answer", "%1, %2 V, power factor %3"}, "%1, %2 V, Leistungsfaktor %3"},
    {{"Answer", "%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr"}, "%1 Std./Tag, %2 Tage/Wo., %3 Wo./Jahr"},
    {{"Answer", "No costs: %1"}, "Keine Kosten: %1"},
    {{"Estimate", "Hr/Day Greater Than 24"}, "Std./Tag größer als 24"},
    {{"Estimate", "Eff (%)"}, "Wirkungsgr. (%)"},
    {{"Batch", "line %1: %2"}, "%2 (Zeile %1)"},
    {{"Batch", "the speed is 0"}, "die Drehzahl ist 0"},
    {{"Batch", "Solved"}, "Berechnet"},
    {{"Batch", "power"}, "Leistung"},
    {{"Batch", "Total"}, "Summe"},
    {{"Values", "%1 does not start with a number"}, "%1 beginnt nicht mit einer Zahl"},
};

// The quantities' names take two columns a character.
const TranslationTable kJapaneseExports = {
    {{"Answer", "Speed"}, "回転速度"},
    {{"Answer", "Torque"}, "トルク"},
    {{"Answer", "Power"}, "出力"},
};

// The window's first start: Auto, separators on, rpm, lb-in and W.
CCalcState StartForTranslation() {
    // The states in these tests start here, and the mode and typed values are laid on top.
    CCalcState s;
    s.m_precision = {PrecisionType::Auto, 0, true};
    s.UpdateUnitLabels();
    s.UpdateSchedule();
    return s;
}

// Leaves the power to be solved: 1750 rpm is 183.2596 rad/s and 10 lb-in is about 1.1298 N-m, and
// their product is the 207.0555 W expected in the answer.
CCalcState SpeedAndTorqueTyped() {
    CCalcState s = StartForTranslation();
    s.SetMode(CalcMode::SpeedAndTorque);
    s.OnSpeedEdited("1750");
    s.OnTorqueEdited("10");
    return s;
}

// Estimation only from 100 W on 24 V DC, 25 hours a day: no costs.
CCalcState EstimateTooManyHours() {
    CCalcState s = StartForTranslation();
    s.SetMode(CalcMode::EstimationOnly);
    s.SetSupply(SupplyType::DC);
    s.OnVoltageEdited("24");
    // The 25 hours bring up the cost note, while the voltage and power still give the table of
    // currents figures to check.
    s.OnScheduleEdited("25", "5", "50", ".10");
    s.OnPowerEdited("100");
    return s;
}

// The values must end in one column whatever the names' width. In German that is column 24:
// "Drehzahl" takes 8, 11 blanks follow, then the 5 of "1,750". In Japanese it is 22: the four
// characters of the speed's name take 8 columns, followed by 9 blanks and 5. Counting bytes or
// characters instead of columns would shift the Japanese rows against each other.
TEST(TranslatedText, TheAnswersHeadingNamesAndMarksAlignedByTheirColumns) {
    const struct {
        const char* m_szName;
        const TranslationTable& m_table;
        // The leading and closing line feeds pin both ends of a line, so a wrong indent or a
        // trailing blank fails too. The first entry has no leading one because it opens the
        // answer.
        std::vector<std::string> m_lines; // each a whole line of the answer
    } cases[] = {
        {"German",
         kGermanExports,
         {"Drehzahl und Drehmoment\n\n", "\nDrehzahl           1,750  rpm     gegeben\n",
          "\n                183.2596  rad/s\n", "\nDrehmoment           160  oz-in\n",
          "\n                      10  lb-in   gegeben\n",
          "\nLeistung        207.0555  W       berechnet\n"}},
        {"Japanese, two columns a character",
         kJapaneseExports,
         {"Speed and Torque\n\n", "\n回転速度         1,750  rpm     given\n",
          "\nトルク             160  oz-in\n", "\n出力          207.0555  W       solved\n"}},
    };
    // Filled before a translator exists and shared by both cases, so the words have to be
    // translated while the answer is written.
    const CCalcState s = SpeedAndTorqueTyped();
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the German translator is gone before the Japanese one
        // is built.
        const FakeTranslator translator(c.m_table);
        const std::string text = CalculationText(s, {});
        EXPECT_TRUE(text.starts_with(c.m_lines.front())) << c.m_szName << "\n" << text;
        for (const std::string& line : c.m_lines)
            EXPECT_NE(text.find(line), std::string::npos) << c.m_szName << ": " << line << text;
    }
}

// The label column is as wide as its longest label plus two blanks: "Betriebszeit" takes 12, so
// the values start after 14 columns.
TEST(TranslatedText, TheEstimatesLabelsMakeTheirOwnColumnAndTheNotesAreTranslated) {
    const FakeTranslator translator(kGermanExports);
    const std::string text = CalculationText(EstimateTooManyHours(), {true});
    EXPECT_NE(text.find("Versorgung    Gleichstrom, 24 V, Leistungsfaktor 1.0\n"
                        "Betriebszeit  25 Std./Tag, 5 Tage/Wo., 50 Wo./Jahr\n"
                        "Strompreis    .10 $/kWh\n"),
              std::string::npos)
        << text;
    // "Current (Amps)" has no entry in the table and stays English beside its translated
    // neighbour.
    EXPECT_NE(text.find("Wirkungsgr. (%)  Current (Amps)"), std::string::npos) << text;
    // At 100 % efficiency the current is 100 W / 24 V = 4.1667 A.
    EXPECT_NE(text.find("\n          100.0          4.1667"), std::string::npos) << text;
    // Two lookups meet here: the reason is translated by itself and then fills the %1 of the
    // translated "No costs: %1".
    EXPECT_TRUE(text.ends_with("Keine Kosten: Std./Tag größer als 24\n")) << text;
}

TEST(TranslatedText, CsvAndJsonStayEnglishUnderATranslation) {
    const FakeTranslator translator(kGermanExports);
    CCalcState conversion = StartForTranslation();
    conversion.SetMode(CalcMode::UnitConversion);
    conversion.OnSpeedEdited("1750");
    const test::Records records = test::ReadCsv(CalculationCsv(conversion, {}));
    // Stops the test before records 0 and 1 are indexed.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Quantity", "Value", "Unit", "Note"}));
    // The state has separators on, yet the value is expected as 1750, not as the 1,750 of the text
    // answer.
    EXPECT_EQ(records[1], (std::vector<std::string>{"Speed", "1750", "rpm", "given"}));

    const std::string csv = CalculationCsv(EstimateTooManyHours(), {true});
    EXPECT_NE(csv.find("Eff (%)"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Hr/Day Greater Than 24"), std::string::npos) << csv;
    // Finding the English is not enough, since a file could hold both. "Std./Tag" occurs in the
    // translated schedule and in the translated cost note, so one search covers both.
    EXPECT_EQ(csv.find("Wirkungsgr."), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Std./Tag"), std::string::npos) << csv;

    // A text that does not parse gives an empty object, whose lookups give empty strings and fail
    // the comparisons below.
    const auto json = [](const std::string& text) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    };
    const QJsonObject answer = json(CalculationJson(SpeedAndTorqueTyped(), {}));
    EXPECT_EQ(answer["mode"].toString(), "Speed and Torque");
    EXPECT_EQ(answer["solved"].toString(), "power");
    const QJsonObject estimate =
        json(CalculationJson(EstimateTooManyHours(), {true}))["estimate"].toObject();
    // Holds the bare reason, without the "No costs:" the text answer puts before it.
    EXPECT_EQ(estimate["cost_note"].toString(), "Hr/Day Greater Than 24");
}

TEST(TranslatedBatch, ErrorsKeepTheirLineWhereTheTranslationPutsItAndTheCsvStaysEnglish) {
    const std::string csv = "name,speed,torque,supply,voltage,efficiency\n"
                            "Fan,1750,10,dc,24,85\n"   // 2
                            "Still,0,10,dc,24,85\n"    // 3
                            "Typo,fast,10,dc,24,85\n"; // 4
    const FakeTranslator translator(kGermanExports);

    const BatchResult text = RunBatch(csv, {}, OutputFormat::Text);
    EXPECT_EQ(text.m_errors, (std::vector<std::string>{
                                 "die Drehzahl ist 0 (Zeile 3)",
                                 "speed: 'fast' beginnt nicht mit einer Zahl (Zeile 4)",
                             }));
    // Columns fit their widest cell: "Summe" takes 5 and two blanks follow, which leaves three
    // after "Name".
    EXPECT_TRUE(
        text.m_strOutput.starts_with("Name   Berechnet  Drehzahl (rpm)  Drehmoment (lb-in)"))
        << text.m_strOutput;
    EXPECT_NE(text.m_strOutput.find("\nFan    Leistung "), std::string::npos) << text.m_strOutput;
    EXPECT_NE(text.m_strOutput.find("\nSumme  "), std::string::npos) << text.m_strOutput;

    const test::Records records = test::ReadCsv(RunBatch(csv, {}, OutputFormat::Csv).m_strOutput);
    // The heading, the one motor that was solved and the totals; the refused rows leave no record.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0][0], "Name");
    EXPECT_EQ(records[0][1], "Solved");
    EXPECT_EQ(records[0][2], "Speed (rpm)");
    EXPECT_EQ(records[1][1], "power");
    EXPECT_EQ(records[2][0], "Total");
}

} // namespace
} // namespace vorn
