#pragma once
// The text of an error of the system, as the system itself words it, in
// UTF-8, for a message to the user in the window or on the command line:
// strerror's on POSIX systems, FormatMessageW's on Windows
// (error_text_posix.cpp, error_text_windows.cpp). std::error_code::message
// is not that on Windows: its C library words a Windows error in the ANSI
// code page ("Acc\xE8s refus\xE9" under a French system).

#include <string>
#include <system_error>

namespace vorn::os {

// A sentence part without the system's line break or final full stop, so
// that a message can put it after a colon.
std::string ErrorText(const std::error_code& error);

} // namespace vorn::os
