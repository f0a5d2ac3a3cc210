// The way from the "&Print" button to paper: the print dialog and the
// printer, or a PDF file.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/page/printer_page.h"
#include "platform/qt_text.h"
#include "print/report.h"

namespace vorn {

// The starting point for both the dialog and the PDF file. In PrintReport the user can still
// change these settings in the dialog.
void SetUpReportPrinter(QPrinter& printer) {
    printer.setDocName(platform::ToQString(kReportDocName));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    // On Letter paper, 8.5 by 11 inches, this leaves 8 by 10.5 inches to print on.
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

void PrintReport(QWidget* parent, const CCalcState& state, bool bExpanded, ReportMembers& members) {
    // Runs before the dialog opens, so it has been done even when the user cancels.
    FormatPrintDate(members);

    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer);
    // The dialog works on this same printer object and puts the user's choices into it, so the
    // printer must outlive it.
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Without a printer a PDF file is the only way to a page.
    dialog.setOption(QAbstractPrintDialog::PrintToFile,
                     QPrinterInfo::availablePrinters().isEmpty());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }

    // Made only after the dialog is accepted, when the printer holds its final settings.
    page::PrinterPage page(printer);
    PrintReportOn(page, state, bExpanded, members);
}

bool WriteReportPdf(const QString& path, const CCalcState& state, bool bExpanded,
                    ReportMembers& members) {
    FormatPrintDate(members);
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer);
    // Format and file name are fixed before the page takes the printer, as QPrinter does not let
    // them change once printing has begun.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    page::PrinterPage page(printer);
    return PrintReportOn(page, state, bExpanded, members);
}

} // namespace vorn
