// SPDX-License-Identifier: MIT
#include "platform/beep.h"
#include "support/beep_counter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

// Outlives every counter, so a hook left behind would still be seen counting here.
int g_beepsHeard = 0;

void beepThenFailAnAssertion()
{
    BeepCounter beeps([] { ++g_beepsHeard; });
    Beep();
    ASSERT_EQ(beeps.count(), 2) << "failing on purpose";
}

TEST(BeepCounter, LetsGoOfTheHookWhenAnAssertionEndsTheTestEarly)
{
    g_beepsHeard = 0;
    EXPECT_FATAL_FAILURE(beepThenFailAnAssertion(), "failing on purpose");
    EXPECT_EQ(g_beepsHeard, 1);
    Beep(); // no hook any more: the system's beep, silent offscreen
    EXPECT_EQ(g_beepsHeard, 1);
}

} // namespace
} // namespace quadrivo::test
