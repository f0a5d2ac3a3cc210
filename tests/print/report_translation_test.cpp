// The report in another language: its texts come translated in the context
// "Report", the print job's name and the printer's failures in "Printing";
// numbers, units and the maker's name stay as they are.

#include <gtest/gtest.h>

#include <ctime>

#include <QByteArray>

#include "platform/page/recording_page.h"
#include "platform/translations.h"
#include "print/report.h"
#include "print_fixture.h"
#include "report_states.h"
#include "table_translator.h"

using namespace vorn;
using namespace vorn::page;

namespace {

const test::TableTranslator::Entry kReportGerman[] = {
    {"Report", "Date: ", "Datum: "},
    {"Report", "SPEED:", "DREHZAHL:"},
    {"Report", "DC,   %1 volts,   %2 power factor", "Gleichstrom,   %1 V,   Leistungsfaktor %2"},
    {"Report", "Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3",
     "h/Tag: %1    Tage/Wo.: %2    Wo./Jahr: %3"},
    {"Report", "Input Power(Watts)", "Eingangsleistung(Watt)"},
    {"Report", "Annual Operating Cost:", "Jährliche Energiekosten:"},
    {"Report", "Copyright \u00a9 %1 %2. All rights reserved.",
     "Copyright \u00a9 %1 %2. Alle Rechte vorbehalten."},
    {"Printing", "Vorn Plus Printout", "Vorn Plus Ausdruck"},
    {"Printing", "Printer wouldn't initalize", "Der Drucker startet nicht"},
};

using TranslatedReport = PrintTest;

TEST_F(TranslatedReport, LinesArriveTranslatedOnThePage) {
    const test::TableTranslator german{kReportGerman};
    RecordingPage page;
    ReportMembers members;
    members.m_strPrintDate = "03/04/11";
    members.m_strPrintYear = "2011";
    ASSERT_TRUE(
        PrintReportOn(page, MakeState("1750", "10", {SupplyType::DC, "24", ""}), true, members));
    EXPECT_EQ(page.OpsOf<DocOp>().at(0).m_strName, "Vorn Plus Ausdruck");
    for (const char* text :
         {"Datum: ", "DREHZAHL:", "Gleichstrom,   24 V,   Leistungsfaktor 1.0",
          "h/Tag: 8    Tage/Wo.: 5    Wo./Jahr: 50", "Eingangsleistung(Watt)",
          "Jährliche Energiekosten:", "Copyright \u00a9 2011 Halvern. Alle Rechte vorbehalten.",
          // Not in this translation: as in English.
          "TORQUE:", "Estimation of Electrical Inputs and Losses:"}) {
        EXPECT_TRUE(page.FindText(text).has_value()) << text;
    }
    EXPECT_FALSE(page.FindText("Date: ").has_value());
}

TEST_F(TranslatedReport, PrinterFailureIsTranslated) {
    const test::TableTranslator german{kReportGerman};
    RecordingPage page;
    page.FailStartDoc();
    ReportMembers members;
    EXPECT_FALSE(
        PrintReportOn(page, MakeState("1750", "10", {SupplyType::DC, "24", ""}), true, members));
    ExpectMessages({"Der Drucker startet nicht"});
}

// The print date in each language's usual short form, with the program's
// own translations: month first in English, day first in German, French,
// Spanish and Portuguese, year first in Chinese and Japanese. The footer's
// year is the same in every language.
struct DateCase {
    const char* m_language;
    std::string_view m_strMarch4; // 2011-03-04
    std::string_view m_strDec31;  // 2000-12-31, day and month apart
};

class TranslatedPrintDate : public PrintTest, public testing::WithParamInterface<DateCase> {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // UTC, as both the C library of Linux and that of Windows read it.
        m_bHadTz = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", "UTC0");
        tzset();
        ASSERT_TRUE(platform::InstallTranslations(GetParam().m_language));
    }
    void TearDown() override {
        platform::InstallTranslations("en");
        if (m_bHadTz) {
            qputenv("TZ", m_savedTz);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        PrintTest::TearDown();
    }

private:
    bool m_bHadTz = false;
    QByteArray m_savedTz;
};

TEST_P(TranslatedPrintDate, InTheLanguagesShortFormWithTheYearUnchanged) {
    ReportMembers members;
    FormatPrintDate(members, 1299196800);
    EXPECT_EQ(members.m_strPrintDate, GetParam().m_strMarch4);
    EXPECT_EQ(members.m_strPrintYear, "2011");
    FormatPrintDate(members, 978220800);
    EXPECT_EQ(members.m_strPrintDate, GetParam().m_strDec31);
    EXPECT_EQ(members.m_strPrintYear, "2000");

    // On the page, ending at its margin as in English.
    RecordingPage page;
    DrawReportPage(page, MakeState("1750", "10", {SupplyType::DC, "24", ""}), false, members);
    const std::optional<TextOp> date = page.FindText(GetParam().m_strDec31);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->m_pos.x + date->m_extent.cx, 10530);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPrintDate,
                         testing::Values(DateCase{"en", "03/04/11", "12/31/00"},
                                         DateCase{"de", "04.03.11", "31.12.00"},
                                         DateCase{"fr", "04/03/11", "31/12/00"},
                                         DateCase{"es", "04/03/11", "31/12/00"},
                                         DateCase{"pt_BR", "04/03/11", "31/12/00"},
                                         DateCase{"zh_CN", "2011/03/04", "2000/12/31"},
                                         DateCase{"ja", "2011/03/04", "2000/12/31"}),
                         [](const auto& info) { return std::string(info.param.m_language); });

} // namespace
