// SPDX-License-Identifier: MIT
#include "numbering/open_series.h"

#include <gtest/gtest.h>

using namespace quadrivo;

TEST(OpenSeries, Table)
{
    struct Row {
        const char *Name;
        DmsAngle Latitude;
        DmsAngle Longitude;
        int Scale;
        const char *Expected;
    };
    // Worked cases of the Open Series issue; the rest worked by hand from its rules.
    const Row rows[] = {
        {"WorkedPoint1M", {24, 7, 11}, {77, 39, 18}, 1, "G43"},
        {"WorkedPoint250K", {24, 7, 11}, {77, 39, 18}, 2, "G43X"},
        {"WorkedPoint50K", {24, 7, 11}, {77, 39, 18}, 4, "G43X12"},
        {"SquareC43I", {10, 30, 0}, {74, 30, 0}, 2, "C43I"},
        {"SquareC43ISouthWestCorner", {10, 0, 0}, {74, 0, 0}, 2, "C43I"},
        {"ZoneEdgeBelongsEast", {24, 0, 0}, {72, 0, 0}, 1, "G43"},
        {"JustWestOfZone", {24, 0, 0}, {71, 59, 59}, 1, "G42"},
        {"NextZoneEdge", {24, 0, 0}, {78, 0, 0}, 1, "G44"},
        {"BandEdgeBelongsNorth", {4, 0, 0}, {80, 0, 0}, 1, "B44"},
        {"SouthOfArea", {3, 59, 59}, {80, 0, 0}, 1, ""},
        {"NorthernmostBand", {39, 59, 59}, {80, 0, 0}, 1, "J44"},
        {"NorthOfArea", {40, 0, 0}, {80, 0, 0}, 1, ""},
        {"WesternmostZone", {30, 0, 0}, {64, 0, 0}, 1, "H41"},
        {"WestOfArea", {30, 0, 0}, {63, 59, 59}, 1, ""},
        {"EasternmostZone", {30, 0, 0}, {99, 59, 59}, 1, "H47"},
        {"EastOfArea", {30, 0, 0}, {100, 0, 0}, 1, ""},
        {"NorthWestSquare", {27, 30, 0}, {72, 30, 0}, 2, "G43A"},
        {"NorthEastSquare", {27, 30, 0}, {77, 30, 0}, 2, "G43F"},
        {"SouthWestSquare", {24, 30, 0}, {72, 30, 0}, 2, "G43S"},
        {"TopLeftBlock", {24, 59, 59}, {72, 0, 0}, 4, "G43S1"},
        {"BottomRightBlock", {24, 0, 0}, {72, 59, 59}, 4, "G43S16"},
        {"BlockTiesNorthEast", {24, 45, 0}, {72, 15, 0}, 4, "G43S5"},
        {"Scale125KNotNumbered", {24, 7, 11}, {77, 39, 18}, 3, ""},
        {"Scale25KNotNumbered", {24, 7, 11}, {77, 39, 18}, 5, ""},
        {"ScaleZero", {24, 7, 11}, {77, 39, 18}, 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(OpenSeriesNumber(row.Longitude, row.Latitude, row.Scale), row.Expected);
    }
}
