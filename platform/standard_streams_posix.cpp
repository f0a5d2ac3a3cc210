/*
 * Leaves the streams alone, since POSIX has no separate text mode.
 */
#include "platform/standard_streams.h"

namespace vorn::platform {

void UseBinaryStandardStreams() {}

} // namespace vorn::platform
