// SPDX-License-Identifier: MIT
#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace quadrivo::test {
namespace {

constexpr qint64 kStep = Pacer::kClockStepUs;

TEST(VirtualClock, ActsInsideTheNumberedWaitAndNeverRunsBack)
{
    auto clock = std::make_shared<VirtualClock>();
    Pacer pacer(clock);
    pacer.AnimationSpeed = 1;
    int depthInAction = 0;
    int actions = 0;
    // A step started in the middle of another: its long wait ends after the outer deadline.
    clock->atWait(2, [&] {
        ++actions;
        depthInAction = clock->depth();
        pacer.WaitPaced(0, 499);
    });
    for (int frame = 0; frame < 3; ++frame)
        pacer.WaitPaced(0, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(depthInAction, 1);
    EXPECT_EQ(clock->waitCount(), 4);
    EXPECT_EQ(clock->durations(), (std::vector<qint64>{kStep, kStep, 32 * kStep, kStep}));
    EXPECT_EQ(clock->waits(1), 3);
    EXPECT_EQ(clock->waits(499), 1);
    EXPECT_EQ(clock->totalUs(), 35 * kStep);
    // The second frame's wait ended where the nested one did, not back at its own deadline.
    EXPECT_EQ(clock->nowUs(), 34 * kStep);

    clock->reset();
    pacer.WaitPaced(0, 1);
    EXPECT_EQ(clock->totalWaits(), 1);
    EXPECT_EQ(clock->waitCount(), 5);
}

TEST(VirtualClock, HandlesPendingEventsBeforeTheActionOnlyWhenAsked)
{
    for (const bool processEvents : {false, true}) {
        SCOPED_TRACE(processEvents);
        VirtualClock clock;
        clock.processEvents = processEvents;
        bool handled = false;
        bool handledBeforeAction = false;
        QTimer::singleShot(0, [&] { handled = true; });
        clock.atWait(1, [&] { handledBeforeAction = handled; });
        clock.sleepUntil(kStep);
        EXPECT_EQ(handledBeforeAction, processEvents);
        EXPECT_EQ(clock.nowUs(), kStep);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace quadrivo::test
