/*
 * Sends printing messages to the one process-wide hook if it is set, else to a message box over
 * the active window.
 */
#include "print/report_message.h"

#include <utility>

#include <QApplication>
#include <QString>

#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace vorn {
namespace {

// Built on first use, so it is ready even when called during another file's static initialisation.
ReportMessageHook& Hook() {
    static ReportMessageHook hook;
    return hook;
}

void Show(std::string_view text, platform::MessageIcon icon) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    platform::ShowMessage(QApplication::activeWindow(), platform::ToQString(text), icon);
}

} // namespace

void ShowReportMessage(std::string_view text) {
    Show(text, platform::MessageIcon::Exclamation);
}

void ShowPrinterMessage(std::string_view text) {
    Show(text, platform::MessageIcon::None);
}

ReportMessageHook SetReportMessageHook(ReportMessageHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace vorn
