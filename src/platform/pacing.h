// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <memory>

namespace quadrivo {

// Time source and sleeper of the pacing wait; tests inject one that never sleeps.
class PaceClock {
public:
    virtual ~PaceClock() = default;
    virtual qint64 nowUs() = 0; // [microseconds], monotonic
    // Handles events until nowUs() reaches whenUs. Returns false when no event loop can run any
    // more (the application is quitting), so the caller stops waiting.
    virtual bool sleepUntil(qint64 whenUs) = 0;
};

// The real clock: a nested event loop woken by a precise timer, so waiting costs no CPU.
// A speed-up above 1 makes its time run that many times faster than the wall clock (for stress
// runs that still wait in nested loops, only shorter).
class SystemPaceClock : public PaceClock {
public:
    explicit SystemPaceClock(qint64 speedUp = 1);
    qint64 nowUs() override;
    bool sleepUntil(qint64 whenUs) override;

private:
    qint64 m_speedUp;
};

// For runs without a window: the thread simply sleeps, as no event needs handling meanwhile.
// A nested event loop per frame cost more CPU than drawing the frame.
class SleepingPaceClock : public PaceClock {
public:
    qint64 nowUs() override;
    bool sleepUntil(qint64 whenUs) override;
};

// The speed choice and the wait every animation frame calls.
class Pacer {
public:
    // The platform clock the animations were paced for advances in steps of 1/64 s.
    static constexpr qint64 kClockStepUs = 15625;

    explicit Pacer(std::shared_ptr<PaceClock> clock = std::make_shared<SystemPaceClock>());

    // 2 Slow, 1 Normal, 0 Fast: one tick lasts AnimationSpeed milliseconds.
    int AnimationSpeed = 1;

    // Waits Seconds s plus Ticks * AnimationSpeed ms, handling events meanwhile. A wait ends at
    // the first clock step at or after its deadline. With a zero duration it returns at once
    // without handling any event.
    void WaitPaced(int Seconds, int Ticks);

    PaceClock &clock() { return *m_clock; }
    void setClock(std::shared_ptr<PaceClock> clock) { m_clock = std::move(clock); }

    // Reading of the stepped clock [microseconds].
    qint64 steppedNowUs();

private:
    std::shared_ptr<PaceClock> m_clock;
};

} // namespace quadrivo
