// The estimate's CSV file: the texts of numbers, the name proposed for it,
// and the file from a calculator state, read back by the tests' own reader:
// typed text made safe for a spreadsheet, the program's figures as they are,
// and a schedule error said once instead of spelled down the cost column.

#include <gtest/gtest.h>

#include <array>

#include <QByteArray>
#include <QString>

#include "core/calc_state.h"
#include "export/estimate_csv.h"
#include "tests/csv_records.h"

namespace vorn {
namespace {

using test::ReadCsv;
using test::Records;

TEST(CsvNumber, ShownNumbersBecomePlainAndEveryOtherTextStays) {
    const struct {
        const char* m_shown;
        const char* m_csv;
    } cases[] = {
        {"1,000", "1000"},
        {"1,234,567.8912", "1234567.8912"},
        {"$20.00", "20.00"},
        {"$4.3680e+008", "4.3680e+008"},
        {"$-1,200.50", "-1200.50"},
        {" 100.0", "100.0"},
        {"  95.0", "95.0"},
        {"-4.1667", "-4.1667"},
        {".85", ".85"},
        {"1.2346E-05", "1.2346E-05"},
        {"0", "0"},
        // Texts that are not numbers the program writes go out as shown.
        {"---", "---"},
        {"**ERROR**", "**ERROR**"},
        {"Greater Than", "Greater Than"},
        {"", ""},
        {"Infinity", "Infinity"},
        {"12,34", "12,34"},
        {"1,5", "1,5"},
        {",100", ",100"},
        {"1234,567", "1234,567"},
        {"$", "$"},
        {".", "."},
        {"1e", "1e"},
        {"10 kW", "10 kW"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvNumber(c.m_shown), c.m_csv) << '"' << c.m_shown << '"';
}

TEST(ProposedFileName, TheTitleMadeFitForAFileName) {
    const struct {
        const char* m_title;
        const char* m_name;
    } cases[] = {
        {"", "Vorn Estimate.csv"},
        {"Fan 3", "Fan 3.csv"},
        {"Pump 3/4 hp", "Pump 3_4 hp.csv"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.csv"},
        {"tab\there", "tab_here.csv"},
        {".profile", "profile.csv"},
        {" Mixer v2. ", "Mixer v2.csv"},
        {"...", "Vorn Estimate.csv"},
        {"Gebl\xC3\xA4se", "Gebl\xC3\xA4se.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedFileName(c.m_title), c.m_name) << '"' << c.m_title << '"';
}

TEST(ProposedFileName, ALongTitleIsCutBetweenCharacters) {
    std::string title = "a";
    for (int i = 0; i < 150; ++i)
        title += "\xC3\xA4"; // two bytes each, so byte 200 is inside one
    const std::string name = ProposedFileName(title);
    ASSERT_EQ(name.substr(name.size() - 4), ".csv");
    const std::string stem = name.substr(0, name.size() - 4);
    EXPECT_EQ(stem.size(), 199u);
    const QByteArray bytes(stem.data(), static_cast<qsizetype>(stem.size()));
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes); // whole characters only
}

// The value of the record whose first field is `title`.
std::string Field(const Records& records, std::string_view title) {
    for (const auto& record : records)
        if (!record.empty() && record[0] == title)
            return record.size() > 1 ? record[1] : std::string();
    ADD_FAILURE() << "no record " << title;
    return {};
}

// Speed and Torque on a DC supply of 24 V with the given schedule texts,
// under Auto with separators.
CCalcState Typed(const char* speed, const char* torque, const char* voltage,
                 const std::array<const char*, 4>& schedule = {"8", "5", "50", ".10"}) {
    CCalcState s;
    s.m_precision = {PrecisionType::Auto, 0, true};
    s.UpdateUnitLabels();
    s.SetMode(CalcMode::SpeedAndTorque);
    s.SetSupply(SupplyType::DC);
    s.OnVoltageEdited(voltage);
    s.OnScheduleEdited(schedule[0], schedule[1], schedule[2], schedule[3]);
    s.OnSpeedEdited(speed);
    s.OnTorqueEdited(torque);
    return s;
}

TEST(EstimateCsv, TypedTextIsMadeSafeAndTheProgramsFiguresStayAsTheyAre) {
    CCalcState s = Typed("1750", "-10", "=24");
    s.m_strTitle = "=HYPERLINK(\"http://example.invalid\",\"x\")";
    s.m_strNotes = "@SUM(1)";
    const Records records = ReadCsv(EstimateCsv(s));
    ASSERT_EQ(records.size(), 16u + 1u + 19u);
    for (const auto& record : records)
        EXPECT_EQ(record.size(), 5u);

    EXPECT_EQ(Field(records, "Title"), "'=HYPERLINK(\"http://example.invalid\",\"x\")");
    EXPECT_EQ(Field(records, "Notes"), "'@SUM(1)");
    EXPECT_EQ(Field(records, "Voltage (V)"), "'=24"); // typed, and no number
    // A typed negative number and the solved figure with its sign stay numbers.
    EXPECT_EQ(Field(records, "Torque (lb-in)"), "-10");
    EXPECT_EQ(Field(records, "Power (W)"), "-207.0555");
    EXPECT_EQ(Field(records, "Speed (rpm)"), "1750");
    EXPECT_EQ(Field(records, "Mode"), "Speed and Torque");
    EXPECT_EQ(Field(records, "Supply"), "DC");
}

TEST(EstimateCsv, ATypedValueIsANumberOnlyWhereTheWindowReadsItWhole) {
    const struct {
        const char* m_typed;
        const char* m_csv;
    } cases[] = {
        {"24", "24"},
        {" 24 ", "24"},
        {"-24", "-24"},
        {"24.", "24."},
        {"2.4e1", "2.4e1"},
        // Read in part, or as nothing, by the window: the text as typed.
        {"1,234", "1,234"},
        {"1,234.5", "1,234.5"},
        {"$24", "$24"},
        {"24 V", "24 V"},
        {"1d1", "1d1"}, // 10 to the window, but no number to a spreadsheet
        {"-2,400", "'-2,400"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const Records records = ReadCsv(EstimateCsv(Typed("1750", "10", c.m_typed)));
        EXPECT_EQ(Field(records, "Voltage (V)"), c.m_csv) << '"' << c.m_typed << '"';
    }
}

TEST(EstimateCsv, ACostThatCannotBeComputedSaysWhyOnce) {
    const struct {
        const char* m_name;
        std::array<const char*, 4> m_schedule;
        const char* m_note;
        const char* m_firstCost; // the 100 % row
        const char* m_hrYr;      // never the window's 0 for a schedule beyond its limits
    } cases[] = {
        {"costs", {"8", "5", "50", ".10"}, "", "41.41", "2000"},
        {"hours above 24", {"25", "5", "50", ".10"}, "Hr/Day Greater Than 24", "---", ""},
        {"days above 7", {"8", "8", "50", ".10"}, "Day/Wk Greater Than 7", "---", ""},
        {"weeks above 53", {"8", "5", "54", ".10"}, "Wk/Yr Greater Than 53", "---", ""},
        {"hours win over days", {"25", "8", "50", ".10"}, "Hr/Day Greater Than 24", "---", ""},
        {"no hours",
         {"0", "5", "50", ".10"},
         "Hr/Day, Day/Wk and Wk/Yr must be above 0",
         "---",
         ""},
        {"no price", {"8", "5", "50", "0"}, "$/kWh must be above 0", "---", "2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        CCalcState s = Typed("1750", "10", "24", c.m_schedule);
        // The window's own list still spells the error.
        if (s.m_schedule.m_nError != NoError) {
            EXPECT_EQ(s.m_rows[1].m_strCost, "**ERROR**");
        }
        const Records records = ReadCsv(EstimateCsv(s));
        ASSERT_EQ(records.size(), 36u);
        EXPECT_EQ(Field(records, "Cost note"), c.m_note);
        EXPECT_EQ(Field(records, "Hr/Yr"), c.m_hrYr);
        EXPECT_EQ(records[17][4], c.m_firstCost);
        for (std::size_t r = 18; r < records.size(); ++r) {
            const std::string& cost = records[r][4];
            if (std::string(c.m_note).empty()) {
                EXPECT_NE(cost, "---");
            } else {
                EXPECT_EQ(cost, "---") << "row " << r - 17;
            }
        }
    }
}

} // namespace
} // namespace vorn
