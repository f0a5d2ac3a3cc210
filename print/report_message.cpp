#include "print/report_message.h"

#include <utility>

#include <QApplication>
#include <QString>

#include "platform/message_box.h"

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
    platform::ShowMessage(QApplication::activeWindow(),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ReportMessageHook SetReportMessageHook(ReportMessageHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace vorn
