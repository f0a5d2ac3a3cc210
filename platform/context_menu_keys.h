#pragma once
// Context menus from the keyboard. Within a window that routes them, the
// Menu key and Shift+F10 open the menu a right click would open: that of the
// focused control when the control has a menu of the program's own, else
// the window's own menu. The control or the window gets a context-menu event
// of the keyboard kind, placed under the focused control (or at the window's
// top-left corner), and opens its menu there.
//
// A control with a menu of its own marks itself with MarkOwnContextMenu and
// opens the menu in its contextMenuEvent; Qt's standard menus of the text
// fields are not the program's, so from the keyboard the window's menu
// opens over them.

class QWidget;

namespace vorn::platform {

// Routes the two keys for the window and everything in it, for as long as
// the window lives.
void RouteContextMenuKeys(QWidget* window);

// A control's menu may be its own only at times (a field while it is
// read-only): the mark can be taken back.
void MarkOwnContextMenu(QWidget* control, bool own = true);
bool HasOwnContextMenu(const QWidget* control);

} // namespace vorn::platform
