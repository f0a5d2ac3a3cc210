// The report in another language: its texts come translated in the context
// "Report", the print job's name and the printer's failures in "Printing";
// numbers, units and the maker's name stay as they are.

#include <gtest/gtest.h>

#include "platform/page/recording_page.h"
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

} // namespace
