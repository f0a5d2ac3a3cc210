#pragma once
// The window's application object where no display can be opened: Qt then
// writes several warnings and aborts with a core dump. While the object is
// made, the guard holds the toolkit's messages back; if making it fails,
// it says so in one line on standard error and ends the program with
// status 1, and if it succeeds, it passes the held messages on as they came.
//
//   DisplayGuard guard; QApplication app(argc, argv); guard.Release();

#include <string>

namespace vorn::app {

// The line said when no display can be opened, in the user's language.
std::string NoDisplayLine();

class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The application object is made: the held messages go out, and the
    // toolkit's messages take their usual way again.
    void Release();

private:
    bool m_bReleased = false;
};

} // namespace vorn::app
