#include "system/error_text.h"

#include <cstring>

namespace vorn::os {

std::string ErrorText(const std::error_code& error) {
    // The generic category is errno's; a system error on POSIX is one too.
    // The C library's texts are those of the locale's language, in its
    // encoding, which on every system this program runs on is UTF-8.
    return std::strerror(error.value());
}

} // namespace vorn::os
