/*
 * Builds the warm-up with a null m_connecting, so its destructor waits for nothing.
 */
#include "platform/session_bus.h"

namespace vorn::platform {

struct SessionBusWarmUp::Connecting {};

SessionBusWarmUp::SessionBusWarmUp() = default;

SessionBusWarmUp::~SessionBusWarmUp() = default;

} // namespace vorn::platform
