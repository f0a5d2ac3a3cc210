/*
 * Follows the Enter key through an event filter on the application object, which keeps its last
 * press or release in a global flag; Alt is asked of Qt at each call. Until InstallKeyboardState
 * has run with an application object in place, IsEnterDown stays false.
 */
#include "platform/keyboard_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace vorn::platform {

namespace {

bool g_bEnterDown = false;

class EnterWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat can send releases while the key is still held; skipping them keeps the
            // flag at true.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !key->isAutoRepeat())
                g_bEnterDown = event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InstallKeyboardState() {
    static EnterWatcher* watcher = nullptr;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new EnterWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool IsAltDown() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

bool IsEnterDown() {
    return g_bEnterDown;
}

} // namespace vorn::platform
