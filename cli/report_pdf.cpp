/*
 * Writes the report into a temporary folder and returns its bytes in memory, or a problem text, so
 * no file outlives the call.
 */
#include "cli/report_pdf.h"

#include <string>
#include <string_view>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_text.h"
#include "print/report.h"
#include "print/report_message.h"

namespace vorn::cli {

DrawnReport DrawReportPdf(const CCalcState& state, bool estimate) {
    DrawnReport drawn;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        drawn.m_strProblem = platform::Utf8(folder.errorString());
        return drawn;
    }
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    std::string message;
    // The hook holds a reference to the local message, so the earlier hook must be back in place
    // before this function returns.
    const ReportMessageHook before =
        SetReportMessageHook([&message](std::string_view text) { message = text; });
    ReportMembers members;
    const bool made = WriteReportPdf(file, state, estimate, members);
    SetReportMessageHook(before);
    QFile pdf(file);
    if (!made || !pdf.open(QIODevice::ReadOnly)) {
        drawn.m_strProblem = message;
        return drawn;
    }
    // Copied out now because the folder's destructor deletes the file.
    drawn.m_pdf = pdf.readAll().toStdString();
    return drawn;
}

} // namespace vorn::cli
