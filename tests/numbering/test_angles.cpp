// SPDX-License-Identifier: MIT
#include "numbering/angles.h"

#include <gtest/gtest.h>

using namespace quadrivo;

// Pins whole-second angle arithmetic with hand-worked values: the conversion to and from seconds
// of arc, the base-60 split and the printed form.
TEST(Angles, SecondsRoundTrip)
{
    EXPECT_EQ(DmsToSeconds(24, 25, 0), 87900);
    EXPECT_EQ(SecondsToDms(87900), (DmsAngle{24, 25, 0}));
    EXPECT_EQ(SecondsToDms(450), (DmsAngle{0, 7, 30}));
    EXPECT_EQ(DmsToSeconds(DmsAngle{97, 59, 59}), 352799);
}

TEST(Angles, SplitTruncatesTowardZero)
{
    int32_t high = 0;
    int32_t low = 0;
    // -61 is -1 × 60 - 1, so both parts carry the sign; flooring would give -2 and 59 instead.
    Base60Split(-61, high, low);
    EXPECT_EQ(high, -1);
    EXPECT_EQ(low, -1);
}

TEST(Angles, FormatDms)
{
    // Examples of the numbering rules; the degree sign is UTF-8 U+00B0.
    EXPECT_EQ(FormatDms({24, 5, 0}, false), "24\u00B005'");
    EXPECT_EQ(FormatDms({73, 22, 30}, true), "73\u00B022'30\"");
    EXPECT_EQ(FormatDms({4, 0, 0}, true), "04\u00B000'00\"");
    EXPECT_EQ(FormatDms({100, 0, 0}, false), "100\u00B000'");
}
