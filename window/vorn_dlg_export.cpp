// What leaves the window: every computed value can be copied as it is shown
// (Ctrl+C or "Copy" on the field), the estimate list copies itself
// (CSkinListCtrl), and "Save Table As…" writes the estimate with the inputs
// it came from to a CSV file, replaced atomically so that a failure never
// leaves half a file.

#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "controls/skin_list_ctrl.h"
#include "core/units.h"
#include "export/estimate_csv.h"
#include "platform/edit.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "system/atomic_file.h"
#include "system/error_text.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {

constexpr const char* kCsvSuffix = "csv";

// Where the first save of a run proposes to go.
QString DefaultSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

void CVornDlg::ConnectExport() {
    // The computed values: each unit pane, the hours per year, and the three
    // main fields, which are values of their own while the mode solves them
    // (read-only) and inputs otherwise.
    std::vector<int> values = {idc::kSpeed, idc::kTorque, idc::kPower, idc::kHrYr};
    for (const UnitInfo& u : kSpeedUnitTable)
        values.push_back(u.m_nPaneId);
    for (const UnitInfo& u : kTorqueUnitTable)
        values.push_back(u.m_nPaneId);
    for (const UnitInfo& u : kPowerUnitTable)
        values.push_back(u.m_nPaneId);
    for (int id : values)
        if (platform::CEdit* edit = Edit(id))
            edit->SetCopiesValue(true);

    connect(m_listEstimate, &CSkinListCtrl::saveTableRequested, this, &CVornDlg::OnSaveTable);
}

void CVornDlg::OnSaveTable() {
    const QString name = QString::fromStdString(ProposedFileName(m_calc.m_strTitle));
    const QString folder = m_strSaveFolder.isEmpty() ? DefaultSaveFolder() : m_strSaveFolder;
    const QString path = platform::GetSaveFileName(
        this, QCoreApplication::translate("Messages", kSaveTableCaption),
        QDir(folder).filePath(name), QCoreApplication::translate("Messages", kCsvFilter),
        QString::fromLatin1(kCsvSuffix));
    if (path.isEmpty())
        return;
    m_strSaveFolder = QFileInfo(path).absolutePath();

    const std::string bytes = EstimateCsv(m_calc);
    // The path stays in UTF-16 on its way to the system, so that every name
    // the dialog offers can be written, whatever the system's code page.
    std::error_code error;
    if (!os::WriteFileAtomically(std::filesystem::path(path.toStdU16String()), bytes, &error)) {
        platform::ShowMessage(this, QCoreApplication::translate("Messages", kSaveFailed)
                                        .arg(QDir::toNativeSeparators(path),
                                             QString::fromStdString(os::ErrorText(error))));
    }
}

} // namespace vorn
