#include "system/standard_streams.h"

namespace vorn::os {

void UseBinaryStandardStreams() {}

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

std::optional<std::string> ReadStandardInput() {
    std::string text;
    char buffer[1 << 16];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin))
        text.append(buffer, n);
    if (std::ferror(stdin))
        return std::nullopt;
    return text;
}

} // namespace vorn::os
