// SPDX-License-Identifier: MIT
#include "virtual_clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace quadrivo::test {

// Replaces sleeping with bookkeeping: a wait is numbered and its length recorded before events,
// onWait and the planned action run, and only then does time jump. Nested waits therefore get
// later numbers.
bool VirtualClock::sleepUntil(qint64 whenUs)
{
    const qint64 duration = whenUs - m_now;
    const int wait = ++m_waitCount;
    ++m_depth;
    m_durations.push_back(duration);
    if (processEvents)
        QCoreApplication::processEvents();
    if (onWait)
        onWait(duration);
    if (const auto it = m_actions.find(wait); it != m_actions.end()) {
        // Taken out of the map first, so the action runs once and may plan others.
        const std::function<void()> action = std::move(it->second);
        m_actions.erase(it);
        action();
    }
    // Waits nested in the action may have gone past this deadline; time never runs back.
    m_now = std::max(m_now, whenUs);
    --m_depth;
    return true;
}

int VirtualClock::waits(int ticks) const
{
    const qint64 step = Pacer::kClockStepUs;
    // With steps of 15625 us, 499 ticks round up to 32 steps, 500000 us.
    return waitsOfUs((qint64(ticks) * 1000 + step - 1) / step * step);
}

int VirtualClock::waitsOfUs(qint64 us) const
{
    return int(std::count(m_durations.begin(), m_durations.end(), us));
}

qint64 VirtualClock::totalUs() const
{
    return std::accumulate(m_durations.begin(), m_durations.end(), qint64(0));
}

} // namespace quadrivo::test
