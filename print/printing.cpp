/*
 * Prints the report through a library loaded at run time. PrintReport and WriteReportPdf both get
 * a Printing object from LoadPrinting, ask it for a page and hand that page to PrintReportOn.
 * LoadPrinting takes the path from PrintingModuleFile and remembers each module it has loaded by
 * that path, so SetPrintingModuleFile affects the next print and not a page already in use.
 */
#include "print/printing.h"

#include <map>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include "platform/qt_text.h"
#include "print/report.h"
#include "print/report_message.h"

namespace vorn {
namespace {

// A module stays loaded for good: its pages and dialogs may still be in use
// when the next print asks for it, and QLibrary unloads nothing when it is
// destroyed.
struct LoadedModule {
    std::unique_ptr<QLibrary> m_library;
    // Comes from the module's factory and is not deleted here; it is usable as long as the module
    // stays loaded.
    Printing* m_printing = nullptr;
};

// A local static is built on first use, so the path can be set at any point of start-up.
QString& ModuleFileGiven() {
    static QString file;
    return file;
}

// arg() with two values fills both places in one pass, so a "%2" within the path is left as it is.
void SayNotLoaded(const QString& file, const QString& reason) {
    //: %1 is the module's file, %2 the system's reason, such as "the file is missing".
    ShowReportMessage(
        platform::Utf8(QCoreApplication::translate(
                           "Printing", "Printing is not available: %1 could not be loaded (%2).")
                           .arg(QDir::toNativeSeparators(file), reason)));
}

} // namespace

QString PrintingModuleFile() {
    // Setting an empty path brings back the default, a file beside the application.
    if (!ModuleFileGiven().isEmpty())
        return ModuleFileGiven();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" VORN_PRINTING_MODULE);
}

void SetPrintingModuleFile(const QString& path) {
    ModuleFileGiven() = path;
}

Printing* LoadPrinting() {
    // Only successes are stored, so after a failure the next print tries the file again.
    static std::map<QString, LoadedModule> loaded;
    const QString file = PrintingModuleFile();
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second.m_printing;
    // Tested first to give a missing file a translated reason; later failures use the library's
    // own text.
    if (!QFileInfo(file).isFile()) {
        SayNotLoaded(file, QCoreApplication::translate("Printing", "the file is missing"));
        return nullptr;
    }
    auto library = std::make_unique<QLibrary>(file);
    // resolve() loads the library if needed and returns null when either the loading or the lookup
    // fails.
    const auto factory = reinterpret_cast<PrintingFactory>(library->resolve(kPrintingFactory));
    Printing* printing = factory ? factory() : nullptr;
    if (printing == nullptr) {
        SayNotLoaded(file, library->errorString());
        return nullptr;
    }
    loaded.emplace(file, LoadedModule{std::move(library), printing});
    return printing;
}

void PrintReport(QWidget* parent, const CCalcState& state, bool bExpanded, ReportMembers& members) {
    FormatPrintDate(members);
    Printing* printing = LoadPrinting();
    if (printing == nullptr)
        return;
    // The page may run code from the module even in its destructor on return, which is one reason
    // the module must stay loaded.
    const std::unique_ptr<page::Page> page =
        printing->ChoosePrinter(parent, PrintingText(kReportDocName));
    // Without a page nothing is printed, and no message is shown here.
    if (page)
        PrintReportOn(*page, state, bExpanded, members);
}

bool WriteReportPdf(const QString& path, const CCalcState& state, bool bExpanded,
                    ReportMembers& members) {
    FormatPrintDate(members);
    Printing* printing = LoadPrinting();
    if (printing == nullptr)
        return false;
    const std::unique_ptr<page::Page> page = printing->PdfFile(path, PrintingText(kReportDocName));
    return PrintReportOn(*page, state, bExpanded, members);
}

} // namespace vorn
