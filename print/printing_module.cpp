// The printing module (vorn_printing): the print dialog and the printer, or
// a PDF file, behind the Printing interface. The only code of the program
// that needs Qt Print Support; the window program loads it on the first
// print (print/printing.h).

#include <memory>
#include <utility>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>

#include "platform/page/printer_page.h"
#include "platform/qt_text.h"
#include "print/printing.h"

namespace vorn {
namespace {

// The paper the report is laid out for: US Letter with the quarter-inch
// margins of a printer's printable area. A printer's own minimum margins
// win where they are larger.
std::unique_ptr<QPrinter> ReportPrinter(std::string_view name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(platform::ToQString(name));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return printer;
}

// The printer, made before the page that draws on it and deleted after.
struct OwnedPrinter {
    std::unique_ptr<QPrinter> m_ownPrinter;
};

class PageOnOwnPrinter : private OwnedPrinter, public page::PrinterPage {
public:
    explicit PageOnOwnPrinter(std::unique_ptr<QPrinter> printer)
        : OwnedPrinter{std::move(printer)}, PrinterPage(*m_ownPrinter) {}
};

class QtPrinting : public Printing {
public:
    std::unique_ptr<page::Page> ChoosePrinter(QWidget* parent, std::string_view name) override {
        std::unique_ptr<QPrinter> printer = ReportPrinter(name);
        QPrintDialog dialog(printer.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // Without a printer a PDF file is the only way to a page.
        dialog.setOption(QAbstractPrintDialog::PrintToFile,
                         QPrinterInfo::availablePrinters().isEmpty());
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return std::make_unique<PageOnOwnPrinter>(std::move(printer));
    }

    std::unique_ptr<page::Page> PdfFile(const QString& path, std::string_view name) override {
        std::unique_ptr<QPrinter> printer = ReportPrinter(name);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return std::make_unique<PageOnOwnPrinter>(std::move(printer));
    }
};

} // namespace
} // namespace vorn

extern "C" Q_DECL_EXPORT vorn::Printing* vorn_printing() {
    static vorn::QtPrinting printing;
    return &printing;
}
