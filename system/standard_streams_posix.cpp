/*
 * Hands text straight to the byte functions, since POSIX streams have no separate text mode to
 * switch off.
 */
#include "system/standard_streams.h"

namespace vorn::os {

void UseBinaryStandardStreams() {}

bool WriteText(std::FILE* stream, std::string_view text) {
    return WriteBytes(stream, text);
}

std::optional<std::string> ReadStandardInput() {
    return ReadBytesToEnd(stdin);
}

} // namespace vorn::os
