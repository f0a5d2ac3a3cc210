/*
 * Moves bytes through C streams and reports failures that the C library may show late.
 */
#include "system/standard_streams.h"

namespace vorn::os {

bool WriteBytes(std::FILE* stream, std::string_view bytes) {
    // fwrite may only fill the buffer, so a failed write can first show in fflush.
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

std::optional<std::string> ReadBytesToEnd(std::FILE* stream) {
    std::string bytes;
    char buffer[1 << 16];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream))
        bytes.append(buffer, n);
    // fread gives 0 both at the end and on an error; ferror tells them apart.
    if (std::ferror(stream))
        return std::nullopt;
    return bytes;
}

} // namespace vorn::os
