// SPDX-License-Identifier: MIT
#include "platform/pacing.h"
#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quadrivo;
using quadrivo::test::VirtualClock;

namespace {

constexpr qint64 kOnAClockStep = 1'000'000;

} // namespace

TEST(WaitPaced, DurationsFollowSpeedAndTheClockStep)
{
    // Expected values: Ticks x AnimationSpeed ms, rounded up to the next 1/64 s step.
    struct Row {
        const char *name;
        int speed;
        int ticks;
        qint64 expectedUs;
    } rows[] = {
        {"one tick at Normal is one clock step", 1, 1, 15625},
        {"499 ticks at Normal", 1, 499, 500000},
        {"499 ticks at Slow", 2, 499, 1000000},
        {"400 ticks at Normal", 1, 400, 406250},
        {"anything at Fast", 0, 499, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto clock = std::make_shared<VirtualClock>(kOnAClockStep);
        Pacer pacer(clock);
        pacer.AnimationSpeed = row.speed;
        const qint64 start = clock->nowUs();
        pacer.WaitPaced(0, row.ticks);
        EXPECT_EQ(clock->nowUs() - start, row.expectedUs);
    }
}

TEST(WaitPaced, ConsecutiveOneTickFramesRunAt64PerSecond)
{
    auto clock = std::make_shared<VirtualClock>(kOnAClockStep + 3000); // between two steps
    Pacer pacer(clock);
    const qint64 start = clock->nowUs();
    for (int frame = 0; frame < 64; ++frame)
        pacer.WaitPaced(0, 1);
    // The first frame ends at the next step; the rest take one step each.
    EXPECT_EQ(clock->nowUs() - start, 64 * Pacer::kClockStepUs - 3000);
}

TEST(WaitPaced, FastReturnsWithoutHandlingEvents)
{
    Pacer pacer; // the real clock
    pacer.AnimationSpeed = 0;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    pacer.WaitPaced(0, 499);
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

TEST(WaitPaced, RealWaitHandlesEventsMeanwhile)
{
    Pacer pacer;
    pacer.AnimationSpeed = 1;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    pacer.WaitPaced(0, 1);
    EXPECT_TRUE(handled);
}

TEST(WaitPaced, SleepingClockWaitsWithoutHandlingEvents)
{
    // The clock of runs without a window: the wait still lasts to the step after the deadline,
    // but nothing queued meanwhile runs.
    Pacer pacer(std::make_shared<SleepingPaceClock>());
    pacer.AnimationSpeed = 1;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    const qint64 start = pacer.steppedNowUs();
    pacer.WaitPaced(0, 1);
    EXPECT_GE(pacer.steppedNowUs(), start + Pacer::kClockStepUs);
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}
