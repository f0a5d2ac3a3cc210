/*
 * Shows a message in a modal box and returns when the user closes it, or passes text and icon to
 * the hook when one is set. The parent plays no part in the hook's case.
 */
#include "platform/message_box.h"

#include <QMessageBox>

namespace vorn::platform {

namespace {
MessageHook& MessageHookSlot() {
    static MessageHook hook;
    return hook;
}
} // namespace

void SetMessageHook(MessageHook hook) {
    MessageHookSlot() = std::move(hook);
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    if (MessageHookSlot()) {
        MessageHookSlot()(text, icon);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromLatin1(kApplicationTitle));
    box.setText(text);
    // Exclamation has no branch of its own and gets the warning icon from the last one.
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information
                : icon == MessageIcon::Error     ? QMessageBox::Critical
                : icon == MessageIcon::None      ? QMessageBox::NoIcon
                                                 : QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace vorn::platform
