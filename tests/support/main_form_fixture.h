// SPDX-License-Identifier: MIT
#pragma once

#include "app/mainform.h"
#include "virtual_clock.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace quadrivo::test {

// The items of the speed choice.
enum class Speed { Slow = 0, Normal = 1, Fast = 2 };

// A main window at the design size, not shown yet; a null clock is the system clock.
std::unique_ptr<TMainForm> makeMainForm(std::shared_ptr<PaceClock> clock = nullptr);
void chooseSpeed(TMainForm &form, Speed speed);
// Shows the window, lets the opening zoom run and then chooses the speed. False if the window
// never got exposed.
[[nodiscard]] bool showMainForm(TMainForm &form, Speed speed);

// A shown main window at the design size, at Fast speed, where every wait is zero and the
// drawing is deterministic.
class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() = default;
    // Another speed and clock for the window, for fixtures made from this one.
    MainFormTest(Speed speed, std::shared_ptr<PaceClock> clock)
        : m_speed(speed), m_clock(std::move(clock))
    {
    }

    void SetUp() override;
    void TearDown() override { form.reset(); }

    // Writes the six input fields: latitude D, M, S, longitude D, M, S.
    void setPoint(const QStringList &texts);
    void expectButtons(bool previous, bool next, bool repeat, bool clear);
    // The six fields' texts; the datum and series chosen as a learner chooses them.
    QStringList fields() const;
    void chooseDatum(int index);
    void chooseSeries(int index);

    std::unique_ptr<TMainForm> form;

private:
    Speed m_speed = Speed::Fast;
    std::shared_ptr<PaceClock> m_clock;
};

// The window at Normal speed on a virtual clock: every wait is recorded and takes no time, and
// a test can act inside one, as a click in the middle of a step would.
class MainFormOnVirtualClockTest : public MainFormTest {
protected:
    MainFormOnVirtualClockTest() : MainFormOnVirtualClockTest(std::make_shared<VirtualClock>()) {}

    std::shared_ptr<VirtualClock> clock;

private:
    explicit MainFormOnVirtualClockTest(std::shared_ptr<VirtualClock> c)
        : MainFormTest(Speed::Normal, c), clock(std::move(c))
    {
    }
};

} // namespace quadrivo::test
