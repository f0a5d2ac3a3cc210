#include "print/report_message.h"

#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace vorn {
namespace {

ReportMessageHook& Hook() {
    static ReportMessageHook hook;
    return hook;
}

} // namespace

void ShowReportMessage(std::string_view text) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

ReportMessageHook SetReportMessageHook(ReportMessageHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace vorn
