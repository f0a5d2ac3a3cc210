/*
 * Breaks a time into local calendar fields with the reentrant POSIX localtime_r, giving nullopt
 * when that fails.
 */
#include "print/local_time.h"

namespace vorn {

std::optional<std::tm> LocalTime(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    return local;
}

} // namespace vorn
