/*
 * Decodes strerror's words from the locale's 8-bit encoding into a QString.
 */
#include "platform/os_error.h"

#include <cstring>

namespace vorn::platform {

QString ErrorText(const std::error_code& error) {
    return QString::fromLocal8Bit(std::strerror(error.value()));
}

} // namespace vorn::platform
