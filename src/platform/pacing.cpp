// SPDX-License-Identifier: MIT
#include "platform/pacing.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace quadrivo {

namespace {
// Supplies two clocks for paced waiting and the wait itself. Both clocks read one process-wide
// timer, started at its first use. WaitPaced turns its arguments into a deadline on a clock
// rounded down to whole steps, asks the clock to sleep until the step that reaches it, then reads
// the time again, so an early wake-up only leads to another sleep.
QElapsedTimer &monotonic()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

SystemPaceClock::SystemPaceClock(qint64 speedUp) : m_speedUp(qMax<qint64>(1, speedUp)) {}

qint64 SystemPaceClock::nowUs()
{
    return monotonic().nsecsElapsed() / 1000 * m_speedUp;
}

bool SystemPaceClock::sleepUntil(qint64 whenUs)
{
    const qint64 remainingUs = (whenUs - nowUs()) / m_speedUp;
    if (remainingUs <= 0)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounds up to whole milliseconds: 1200 us left gives a 2 ms timer, where rounding down would
    // wake early and loop again.
    timer.start(static_cast<int>((remainingUs + 999) / 1000));
    // exec() refuses to run once the application has begun to quit.
    return loop.exec() == 0;
}

qint64 SleepingPaceClock::nowUs()
{
    return monotonic().nsecsElapsed() / 1000;
}

bool SleepingPaceClock::sleepUntil(qint64 whenUs)
{
    const qint64 remainingUs = whenUs - nowUs();
    if (remainingUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(remainingUs));
    return true;
}

Pacer::Pacer(std::shared_ptr<PaceClock> clock) : m_clock(std::move(clock)) {}

qint64 Pacer::steppedNowUs()
{
    const qint64 now = m_clock->nowUs();
    // With steps of 15625 us, a reading of 40000 becomes 31250.
    return now - now % kClockStepUs;
}

void Pacer::WaitPaced(int Seconds, int Ticks)
{
    const qint64 milliseconds = qint64(Ticks) * AnimationSpeed;
    const qint64 durationUs = (qint64(Seconds) * 1000 + milliseconds) * 1000;
    const qint64 deadline = steppedNowUs() + durationUs;
    for (;;) {
        if (steppedNowUs() >= deadline)
            return;
        // Wake at the first clock step at or after the deadline.
        const qint64 wake = (deadline + kClockStepUs - 1) / kClockStepUs * kClockStepUs;
        if (!m_clock->sleepUntil(wake))
            return;
    }
}

} // namespace quadrivo
