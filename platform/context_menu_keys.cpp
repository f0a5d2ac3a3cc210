/*
 * Turns the Menu key and Shift+F10 into a keyboard context-menu event. RouteContextMenuKeys hangs
 * an application-wide filter on a window, which acts on key presses bound for that window's
 * widgets. The filter sends the event to the focused control if MarkOwnContextMenu has marked it,
 * else to the window.
 */
#include "platform/context_menu_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace vorn::platform {

namespace {

constexpr const char* kOwnMenu = "vornOwnContextMenu";

bool IsContextMenuKey(const QKeyEvent& key) {
    // The keypad flag is ignored; Ctrl+Shift+F10 still fails the exact match.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// Sees every key press of the application before its widget does, and turns
// the two keys of its window into a context-menu event.
class ContextMenuKeys : public QObject {
public:
    explicit ContextMenuKeys(QWidget* window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget->window() != m_window || !IsContextMenuKey(*key))
            return false;

        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() != m_window)
            focus = nullptr;
        QWidget* target = focus && HasOwnContextMenu(focus) ? focus : m_window.data();
        // The place follows the focused control even when the window is the target: a control 20
        // high gives its own point (0, 20).
        const QPoint global = focus ? focus->mapToGlobal(QPoint(0, focus->height()))
                                    : m_window->mapToGlobal(QPoint(0, 0));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, target->mapFromGlobal(global), global,
                               key->modifiers());
        QCoreApplication::sendEvent(target, &menu);
        // The press ends here, whether or not a menu opened.
        return true;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void RouteContextMenuKeys(QWidget* window) {
    // The window owns the filter and deletes it with itself.
    if (window)
        new ContextMenuKeys(window);
}

void MarkOwnContextMenu(QWidget* control, bool own) {
    if (control)
        control->setProperty(kOwnMenu, own);
}

bool HasOwnContextMenu(const QWidget* control) {
    // An unset property reads as false.
    return control && control->property(kOwnMenu).toBool();
}

} // namespace vorn::platform
