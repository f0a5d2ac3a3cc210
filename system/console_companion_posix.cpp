/*
 * Lets callers release the companion unconditionally, with no platform check, at no cost.
 */
#include "system/console_companion.h"

namespace vorn::os {

void ReleaseConsoleCompanion() {}

} // namespace vorn::os
