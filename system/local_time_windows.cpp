/*
 * Turns the error code of Microsoft's localtime_s, which fills its first argument, into an empty
 * optional.
 */
#include "system/local_time.h"

namespace vorn::os {

std::optional<std::tm> LocalTime(std::time_t time) {
    std::tm local{};
    if (localtime_s(&local, &time) != 0)
        return std::nullopt;
    return local;
}

} // namespace vorn::os
