#pragma once
// The printed report: one page with the frame, the print date, the title and
// notes, the speed, torque and power in every unit and, when the window is
// expanded, the electrical estimate with its 19 efficiencies.
//
//   "&Print" -> PrintReport: FormatPrintDate -> the printing module's print
//   dialog and page (print/printing.h) -> PrintReportOn: start document and page -> DrawReportPage:
//   footer, then the content top to bottom -> end page and document
//
// The page is a function of the calculator state, the window's expanded flag
// and the few things the window keeps for printing (ReportMembers); it needs
// no window, so a RecordingPage can check every position.

#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include <QtGlobal>

#include "core/calc_state.h"
#include "platform/page/page.h"
#include "print/report_frame.h"

class QString;
class QWidget;

namespace vorn {

// What the window keeps for its report: the date and year texts and the
// three headline values, which each print refreshes and which keep their last
// contents in between, and the frame's bitmap objects.
struct ReportMembers {
    std::string m_strPrintDate; // "03/04/11" in English, "04.03.11" in German, ...
    std::string m_strPrintYear; // "%Y", read by the footer
    std::string m_strSpeedHeadline;
    std::string m_strTorqueHeadline;
    std::string m_strPowerHeadline;
    ReportBitmaps m_bitmaps;
};

enum class ReportFont { Table, TableBold, Detail, DetailBold, Date, DateBold, Heading, Title };

const page::FontSpec& ReportFontSpec(ReportFont font);

inline constexpr page::PenSpec kReportPen{15, {0, 0, 0}};
// The print job's name and the printer's failures, in English; the printer
// and the user get them translated (PrintingText).
//: The print job's name in the printer's queue; the program's name stays.
inline constexpr std::string_view kReportDocName =
    QT_TRANSLATE_NOOP("Printing", "Vorn Plus Printout");
inline constexpr std::string_view kPrinterInitError =
    QT_TRANSLATE_NOOP("Printing", "Printer wouldn't initalize");
inline constexpr std::string_view kStartPageError =
    QT_TRANSLATE_NOOP("Printing", "Could not start page");

// A text of printing (marked in English in the context "Printing") as the
// user reads it.
std::string PrintingText(std::string_view text);

// Sets the date and year texts from the local time `now`: the date in the
// short form of the installed language ("%m/%d/%y" in English, translated
// in the context "Report"), the year as "%Y" in every language; a text that
// cannot be made is empty.
void FormatPrintDate(ReportMembers& members, std::time_t now);
void FormatPrintDate(ReportMembers& members);

// Sets each headline value to the pane text of the selected unit; a unit
// outside its table leaves its value as it was.
void UpdateHeadlineValues(ReportMembers& members, const CCalcState& state);

// The whole page on a page that has been started: footer first, then the
// content. Leaves the page's font and pen as it found them.
void DrawReportPage(page::Page& page, const CCalcState& state, bool bExpanded,
                    ReportMembers& members);

// One document of one page: starts both, draws, ends both. A document or
// page that cannot be started is reported and nothing is drawn; false then.
bool PrintReportOn(page::Page& page, const CCalcState& state, bool bExpanded,
                   ReportMembers& members);

// The handler of the "&Print" button: the print dialog, then the page on the
// chosen printer. Cancel prints nothing and says nothing. Where no printer
// is installed the dialog offers a PDF file instead. Both this and the PDF
// file below load the printing module first, and say so when they cannot.
void PrintReport(QWidget* parent, const CCalcState& state, bool bExpanded, ReportMembers& members);

// The report as a PDF file at `path`, dated now; false when the file cannot
// be made.
bool WriteReportPdf(const QString& path, const CCalcState& state, bool bExpanded,
                    ReportMembers& members);

} // namespace vorn
