#pragma once
// The session bus of a Linux desktop. The toolkit's bridge to screen
// readers connects to it the first time a widget reports to it, which a
// text field does as it is made: in the middle of building the window, and
// waiting for the bus. SessionBusWarmUp connects on a thread of its own
// while the program does other work (loading the fonts), and waits for the
// thread when it goes (session_bus_posix.cpp). Windows has no such bus, and
// nothing is done there (session_bus_windows.cpp).

#include <memory>

namespace vorn::platform {

class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    struct Connecting;
    std::unique_ptr<Connecting> m_connecting;
};

} // namespace vorn::platform
