/*
 * Defines the release call as doing nothing on this platform.
 */
#include "platform/console_companion.h"

namespace vorn::platform {

void ReleaseConsoleCompanion() {}

} // namespace vorn::platform
