#include "system/standard_streams.h"

namespace vorn::os {

void UseBinaryStandardStreams() {}

Utf8Console::Utf8Console() = default;

Utf8Console::~Utf8Console() = default;

} // namespace vorn::os
