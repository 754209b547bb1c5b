// SPDX-License-Identifier: MIT
// The quit request when the window closes while the opening zoom, Clear or a step is still on
// the stack: made once, and only after all of them have returned.
#include "app/mainform.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace quadrivo;

namespace {

// Virtual time: every wait handles the waiting events, runs the action planned for it (the
// user's click in the middle of an animation) and then jumps to its deadline.
class ScriptedClock : public PaceClock {
public:
    qint64 nowUs() override { return m_now; }
    bool sleepUntil(qint64 whenUs) override
    {
        ++m_depth;
        ++m_sleeps;
        QApplication::processEvents();
        if (auto it = actions.find(m_sleeps); it != actions.end())
            it->second();
        m_now = std::max(m_now, whenUs);
        --m_depth;
        return true;
    }
    int depth() const { return m_depth; }

    std::map<int, std::function<void()>> actions; // by the number of the wait

private:
    qint64 m_now = 0;
    int m_depth = 0;
    int m_sleeps = 0;
};

struct QuitCase {
    const char *name;
    // What the user does in the first wait of the opening zoom and in the wait after it.
    std::function<void(TMainForm &)> first;
    std::function<void(TMainForm &)> second;
};

TEST(MainFormQuitNesting, CloseInsideNestedAnimationsRequestsQuitOnceAtTheEnd)
{
    const QuitCase cases[] = {
        {"close box in Clear inside the opening zoom", [](TMainForm &f) { f.ClearBtnClick(); },
         [](TMainForm &f) { f.close(); }},
        {"Exit in step 0 inside the opening zoom", [](TMainForm &f) { f.NextBtnClick(); },
         [](TMainForm &f) { f.exitbtnClick(); }},
        {"close box twice in the opening zoom", [](TMainForm &f) { f.close(); },
         [](TMainForm &f) { f.close(); }},
    };
    for (const QuitCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ScriptedClock>();
        auto form = std::make_unique<TMainForm>(clock);
        TMainForm &f = *form;
        f.SpeedItems[1]->click(); // Normal: the animations wait
        clock->actions[1] = [&] { c.first(f); };
        clock->actions[2] = [&] { c.second(f); };
        int requests = 0;
        int requestsInsideAWait = 0;
        QObject::connect(&f, &TMainForm::quitRequested, [&] {
            ++requests;
            if (clock->depth() > 0 || f.stepRunning())
                ++requestsInsideAWait;
        });
        f.resize(969, 746);
        f.show();
        for (int i = 0; i < 100 && requests == 0; ++i)
            QApplication::processEvents();
        f.close(); // closing again after the request changes nothing
        QApplication::processEvents();
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(requestsInsideAWait, 0);
        EXPECT_FALSE(f.stepRunning());
    }
}

} // namespace
