#pragma once
// The text of an error of the system, as the system itself words it, for a
// message to the user: strerror's on POSIX systems, FormatMessage's on
// Windows (os_error_posix.cpp, os_error_windows.cpp).

#include <system_error>

#include <QString>

namespace vorn::platform {

QString ErrorText(const std::error_code& error);

} // namespace vorn::platform
