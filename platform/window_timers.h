#pragma once
// CWindowTimers: a window's numbered timers. SetTimer starts timer `id` to
// tick every `ms` (a running timer of that number starts over with the new
// period), KillTimer stops it, and every tick calls the window's handler with
// the timer's number on the GUI thread, between other events, so a tick never
// interrupts a mouse or key handler.

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace vorn::platform {

class CWindowTimers {
public:
    using Handler = std::function<void(int id)>;

    explicit CWindowTimers(Handler onTimer);
    ~CWindowTimers();

    CWindowTimers(const CWindowTimers&) = delete;
    CWindowTimers& operator=(const CWindowTimers&) = delete;

    void SetTimer(int id, int ms);
    void KillTimer(int id);

    bool IsTimerSet(int id) const;
    // The period of a running timer in milliseconds; 0 when it is not set.
    int Interval(int id) const;

private:
    Handler m_onTimer;
    // Stopped timers are kept, so a handler may kill the timer that called it.
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};

} // namespace vorn::platform
