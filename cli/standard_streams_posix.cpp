/*
 * POSIX streams have no separate text mode, so nothing needs switching.
 */
#include "cli/standard_streams.h"

namespace vorn::cli {

void UseBinaryStandardStreams() {}

Utf8Console::Utf8Console() = default;

Utf8Console::~Utf8Console() = default;

} // namespace vorn::cli
