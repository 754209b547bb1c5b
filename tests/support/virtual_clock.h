// SPDX-License-Identifier: MIT
#pragma once

#include "platform/pacing.h"

#include <functional>
#include <map>
#include <vector>

namespace quadrivo::test {

// Time for tests: it never sleeps but jumps to each deadline, and it records every wait. A test
// can run an action inside wait N (a click in the middle of an animation) and have each wait
// handle the pending events first, so timers and queued handlers run nested as they would.
class VirtualClock : public PaceClock {
public:
    explicit VirtualClock(qint64 startUs = 0) : m_now(startUs) {}

    qint64 nowUs() override { return m_now; }
    bool sleepUntil(qint64 whenUs) override;

    // Waits are numbered from 1 since the clock was made; reset() keeps the numbering.
    int waitCount() const { return m_waitCount; }
    // Runs `action` inside wait number `wait`, after the events and before the jump.
    void atWait(int wait, std::function<void()> action) { m_actions[wait] = std::move(action); }
    // Called in every wait with its length [microseconds].
    std::function<void(qint64 durationUs)> onWait;
    // Each wait handles the pending events, as the real clock's nested loop does.
    bool processEvents = false;
    // How many waits are running now, nested ones included.
    int depth() const { return m_depth; }

    // Waits of `ticks` at Normal speed: each starts on a clock step, so it lasts the tick count
    // in milliseconds rounded up to whole steps of 1/64 s.
    int waits(int ticks) const;
    int waitsOfUs(qint64 us) const;
    int totalWaits() const { return int(m_durations.size()); }
    qint64 totalUs() const;
    // Lengths of the waits since the last reset, in order [microseconds].
    const std::vector<qint64> &durations() const { return m_durations; }
    // Forgets the waits recorded so far (not the time, the numbering or the planned actions).
    void reset() { m_durations.clear(); }

private:
    qint64 m_now;
    int m_waitCount = 0;
    int m_depth = 0;
    std::vector<qint64> m_durations;
    std::map<int, std::function<void()>> m_actions;
};

} // namespace quadrivo::test
