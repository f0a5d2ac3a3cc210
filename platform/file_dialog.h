#pragma once
// Asking the user where to save a file, with the desktop's file dialog.
// Tests install a hook that answers in the dialog's place.

#include <functional>

#include <QString>

class QWidget;

namespace vorn::platform {

// The dialog opens at `proposed` (a folder and a file name), shows the files
// that match `filter` and asks before it lets the user pick an existing
// file. A name typed without an extension gets `suffix`. The chosen path,
// or an empty text when the user cancelled.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter, const QString& suffix);

// While a hook is set, it gets the proposed path and its answer is the
// dialog's; no dialog opens.
using SaveFileHook = std::function<QString(const QString& proposed)>;
void SetSaveFileHook(SaveFileHook hook);

} // namespace vorn::platform
