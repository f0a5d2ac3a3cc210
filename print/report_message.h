#pragma once
// The message boxes of printing: an OK button and the application's name as
// caption. Those of the bitmap class ("Read error", ...) carry the usual
// exclamation icon; the two of the printer ("Printer wouldn't initalize",
// "Could not start page") no icon. Tests and tools redirect both with
// SetReportMessageHook.

#include <functional>
#include <string_view>

namespace vorn {

using ReportMessageHook = std::function<void(std::string_view)>;

void ShowReportMessage(std::string_view text);
void ShowPrinterMessage(std::string_view text);

// Messages go to `hook` instead of a message box until it is replaced; an
// empty hook brings the message box back. Returns the hook it replaced.
ReportMessageHook SetReportMessageHook(ReportMessageHook hook);

} // namespace vorn
