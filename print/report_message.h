#pragma once
// The message boxes of printing ("Printer wouldn't initalize", "Read error",
// ...): an OK button, the application's name as caption, no icon. Tests and
// tools redirect them with SetReportMessageHook.

#include <functional>
#include <string_view>

namespace vorn {

using ReportMessageHook = std::function<void(std::string_view)>;

void ShowReportMessage(std::string_view text);

// Messages go to `hook` instead of a message box until it is replaced; an
// empty hook brings the message box back. Returns the hook it replaced.
ReportMessageHook SetReportMessageHook(ReportMessageHook hook);

} // namespace vorn
