#pragma once
// Printing as a module of its own: everything that needs Qt Print Support
// (the printer, the print dialog, the PDF file through the printer) lives in
// vorn_printing.so / vorn_printing.dll, which the window program loads when
// it first prints, so that no start pays for loading and relocating Qt
// Print Support. The report itself is drawn here, on the page the module
// gives; this header needs no Print Support header.
//
//   PrintReport / WriteReportPdf -> LoadPrinting: the module beside the
//   program, loaded once -> its factory -> Printing -> a Page on the printer
//   or the PDF file -> PrintReportOn
//
// A module that cannot be loaded is reported in one line that names its
// file and the reason; nothing is printed then.

#include <memory>
#include <string_view>

#include "platform/page/page.h"

class QString;
class QWidget;

namespace vorn {

class Printing {
public:
    virtual ~Printing() = default;

    // The print dialog over `parent` for the document `name`, on the paper
    // the report is laid out for; the page on the printer chosen, or none
    // when the user cancels.
    virtual std::unique_ptr<page::Page> ChoosePrinter(QWidget* parent, std::string_view name) = 0;

    // A page whose document is the PDF file at `path`, on the same paper.
    virtual std::unique_ptr<page::Page> PdfFile(const QString& path, std::string_view name) = 0;
};

// The module's one exported function, which gives its Printing; it lives as
// long as the process.
inline constexpr const char* kPrintingFactory = "vorn_printing";
using PrintingFactory = Printing* (*)();

// The module's file: beside the program, as built and as installed, unless
// SetPrintingModuleFile named another.
QString PrintingModuleFile();

// For programs that are not the window program (the tests, the benchmarks):
// the module to load instead; an empty path brings back the one beside the
// program.
void SetPrintingModuleFile(const QString& path);

// The module's Printing, loaded at the first call for each file; when the
// module cannot be loaded, a report message says which file and why, and
// the result is null (a later call tries again).
Printing* LoadPrinting();

} // namespace vorn
