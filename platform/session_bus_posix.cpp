#include "platform/session_bus.h"

#include <thread>

#include <QDBusConnection>

namespace vorn::platform {

struct SessionBusWarmUp::Connecting {
    // The connection is shared: the bridge later gets the same one.
    std::thread m_thread{[] { QDBusConnection::sessionBus(); }};
};

SessionBusWarmUp::SessionBusWarmUp() : m_connecting(std::make_unique<Connecting>()) {}

SessionBusWarmUp::~SessionBusWarmUp() {
    m_connecting->m_thread.join();
}

} // namespace vorn::platform
