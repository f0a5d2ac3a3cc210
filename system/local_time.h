#pragma once
// The calendar time in the user's time zone, as the report prints its date:
// localtime_r on POSIX systems, localtime_s on Windows
// (local_time_posix.cpp, local_time_windows.cpp).

#include <ctime>
#include <optional>

namespace vorn::os {

// Nothing when the time cannot be told in the local zone.
std::optional<std::tm> LocalTime(std::time_t time);

} // namespace vorn::os
