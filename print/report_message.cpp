#include "print/report_message.h"

#include <utility>

#include <QApplication>
#include <QString>

#include "platform/message_box.h"
#include "platform/qt_text.h"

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
    platform::ShowMessage(QApplication::activeWindow(), platform::ToQString(text));
}

ReportMessageHook SetReportMessageHook(ReportMessageHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace vorn
