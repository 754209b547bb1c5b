// SPDX-License-Identifier: MIT
// The quit request when the window closes while the opening zoom, Clear or a step is still on
// the stack: made once, and only after all of them have returned.
#include "app/mainform.h"
#include "support/main_form_fixture.h"
#include "support/virtual_clock.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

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
        // Every wait handles the waiting events, then the user's click planned for it.
        auto clock = std::make_shared<VirtualClock>();
        clock->processEvents = true;
        auto form = makeMainForm(clock);
        TMainForm &f = *form;
        chooseSpeed(f, Speed::Normal); // the animations wait
        clock->atWait(1, [&] { c.first(f); });
        clock->atWait(2, [&] { c.second(f); });
        int requests = 0;
        int requestsInsideAWait = 0;
        QObject::connect(&f, &TMainForm::quitRequested, [&] {
            ++requests;
            if (clock->depth() > 0 || f.stepRunning())
                ++requestsInsideAWait;
        });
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
