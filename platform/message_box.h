#pragma once
// Every message of the program goes through ShowMessage: a modal box with the
// application's title as caption, an icon (or none) and an OK button. Tests
// install a hook that takes the text instead of opening a box.

#include <functional>

#include <QString>

class QWidget;

namespace vorn::platform {

// The caption of every message box: the program's title.
inline constexpr const char* kApplicationTitle = "Vorn";

enum class MessageIcon { Exclamation, Information, Error, None };

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Exclamation);

// While a hook is set, ShowMessage hands it the text and opens nothing.
using MessageHook = std::function<void(const QString& text, MessageIcon icon)>;
void SetMessageHook(MessageHook hook);

} // namespace vorn::platform
