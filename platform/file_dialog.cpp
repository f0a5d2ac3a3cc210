/*
 * Gets a save path from the installed hook or, without one, from a modal file dialog, and returns
 * an empty string when that dialog is cancelled.
 */
#include "platform/file_dialog.h"

#include <QFileDialog>

namespace vorn::platform {

namespace {
SaveFileHook& Hook() {
    static SaveFileHook hook;
    return hook;
}
} // namespace

void SetSaveFileHook(SaveFileHook hook) {
    // An empty function removes the hook, and the next request opens the dialog again.
    Hook() = std::move(hook);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter, const QString& suffix) {
    if (Hook())
        return Hook()(proposed);
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace vorn::platform
