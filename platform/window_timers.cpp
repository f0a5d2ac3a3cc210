/*
 * Keeps one QTimer per number, created by the first SetTimer and afterwards only restarted or
 * stopped, and passes each timeout to the one handler. The connections capture `this`, so the
 * object has to stay at its address, which the deleted copy operations ensure.
 */
#include "platform/window_timers.h"

#include <QTimer>

namespace vorn::platform {

CWindowTimers::CWindowTimers(Handler onTimer) : m_onTimer(std::move(onTimer)) {}

// Defined here because destroying the map's pointers needs the complete QTimer, which the header
// only declares.
CWindowTimers::~CWindowTimers() = default;

void CWindowTimers::SetTimer(int id, int ms) {
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
            if (m_onTimer)
                m_onTimer(id);
        });
    }
    timer->start(ms);
}

void CWindowTimers::KillTimer(int id) {
    const auto found = m_timers.find(id);
    if (found != m_timers.end())
        found->second->stop();
}

bool CWindowTimers::IsTimerSet(int id) const {
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second->isActive();
}

int CWindowTimers::Interval(int id) const {
    return IsTimerSet(id) ? m_timers.find(id)->second->interval() : 0;
}

} // namespace vorn::platform
