// SPDX-License-Identifier: MIT
#include "numbering/open_series.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace quadrivo;

// Checks the sheet number built for a point, from the 1:1M sheet down to the smallest divisions,
// and the block labels it is made of. A first table pins hand-worked points, with many on sheet
// edges, where a point belongs to the sheet to its north or east. The second test walks the
// divisions listed in OpenSeriesTable and expects the parent's number followed by BlockLabel. The
// last one checks labels and block indexes against each other in both directions.
TEST(OpenSeries, Table)
{
    // Worked for 24°07'11" N, 77°39'18" E: the 4° band from 24° is G and the 6° zone from 72° is
    // 43. Of the 1° squares, column 5 and row 3 from the top give 3 × 6 + 5 = 23, letter X. Of the
    // 15' blocks, column 2 and row 3 give 2 × 4 + 3 + 1 = 12. The point lies east of 77°37'30" and
    // south of 24°07'30", hence SE; in 3' squares, column 3 of row 2 is 2 × 5 + 3 = 13, letter N.
    struct Row {
        const char *Name;
        DmsAngle Latitude;
        DmsAngle Longitude;
        int Scale;
        // Empty where there is no number, either because the point is outside the area or because
        // the scale is not one that is numbered.
        const char *Expected;
    };
    // Worked by hand from the Open Series rules.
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
        // The Open Series' own rows, at every scale.
        {"Open1M", {24, 7, 11}, {77, 39, 18}, OpenSeries1M, "G43"},
        {"Open250K", {24, 7, 11}, {77, 39, 18}, OpenSeries250K, "G43X"},
        {"Open50K", {24, 7, 11}, {77, 39, 18}, OpenSeries50K, "G43X12"},
        {"Open25K", {24, 7, 11}, {77, 39, 18}, OpenSeries25K, "G43X12SE"},
        {"Open10K", {24, 7, 11}, {77, 39, 18}, OpenSeries10K, "G43X12N"},
        // G43X12NE is 77°37'30"–77°45' E, 24°07'30"–24°15' N.
        {"QuarterSouthWestCornerBelongs", {24, 7, 30}, {77, 37, 30}, OpenSeries25K, "G43X12NE"},
        {"QuarterInsideNorthEastCorner", {24, 14, 59}, {77, 44, 59}, OpenSeries25K, "G43X12NE"},
        {"QuarterNorthEdgeGoesNorth", {24, 15, 0}, {77, 40, 0}, OpenSeries25K, "G43X11SE"},
        {"QuarterEastEdgeGoesEast", {24, 10, 0}, {77, 45, 0}, OpenSeries25K, "G43X16NW"},
        {"QuarterJustSouth", {24, 7, 29}, {77, 40, 0}, OpenSeries25K, "G43X12SE"},
        {"QuarterJustWest", {24, 10, 0}, {77, 37, 29}, OpenSeries25K, "G43X12NW"},
        // The 3' squares of G43X12 (77°30'–77°45' E, 24°00'–24°15' N), A at the top left.
        {"SmallSquareTopLeft", {24, 14, 59}, {77, 30, 0}, OpenSeries10K, "G43X12A"},
        {"SmallSquareTopRight", {24, 12, 0}, {77, 44, 59}, OpenSeries10K, "G43X12E"},
        {"SmallSquareSecondRow", {24, 11, 59}, {77, 30, 0}, OpenSeries10K, "G43X12F"},
        {"SmallSquareBottomLeft", {24, 0, 0}, {77, 30, 0}, OpenSeries10K, "G43X12U"},
        {"SmallSquareBottomRight", {24, 2, 59}, {77, 44, 59}, OpenSeries10K, "G43X12Y"},
        {"SmallSquareTiesNorthEast", {24, 3, 0}, {77, 33, 0}, OpenSeries10K, "G43X12Q"},
        // Zone and band edges carry down to the smallest sheets.
        {"ZoneEdge10K", {24, 0, 0}, {72, 0, 0}, OpenSeries10K, "G43S4U"},
        {"JustWestOfZone10K", {24, 0, 0}, {71, 59, 59}, OpenSeries10K, "G42X16Y"},
        {"ZoneEdge78", {27, 59, 59}, {78, 0, 0}, OpenSeries25K, "G44A1NW"},
        {"BandEdge4North", {4, 0, 0}, {80, 0, 0}, OpenSeries25K, "B44U4SW"},
        {"OutsideArea25K", {3, 59, 59}, {80, 0, 0}, OpenSeries25K, ""},
        {"OutsideArea10K", {30, 0, 0}, {100, 0, 0}, OpenSeries10K, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Longitude goes first in the call, although the rows list latitude first; both are
        // DmsAngle, so the compiler would not notice a swap.
        EXPECT_EQ(OpenSeriesNumber(row.Longitude, row.Latitude, row.Scale), row.Expected);
        // From OpenSeries1M upward BuildSheetNumber must agree, except that it answers "#" where
        // OpenSeriesNumber gives an empty string.
        if (row.Scale >= OpenSeries1M) {
            EXPECT_EQ(BuildSheetNumber(row.Longitude, row.Latitude, row.Scale),
                      *row.Expected ? row.Expected : "#");
        }
    }
}

// Inside one sheet of each parent, every block of the division must be named once, by the
// label BlockLabel gives it, after the parent's number, from each of its four corners.
TEST(OpenSeries, EveryBlockOfADivisionFromItsCorners)
{
    // G43's south-west corner [seconds of arc]: 24° N, 72° E; its squares, blocks and quarters
    // are each walked in the south-west one of their parents.
    for (const SeriesFacts &facts : OpenSeriesTable) {
        // A series without a parent is not a division of a larger sheet, so there are no blocks to
        // walk.
        if (facts.Parent == 0)
            continue;
        SCOPED_TRACE(facts.Series);
        const int32_t south = 24 * 3600;
        const int32_t west = 72 * 3600;
        // A corner on the west and south edges belongs to the sheet that starts there, so the same
        // point finds the right parent at each level: G43 for the squares, G43S for the 50K
        // blocks, and G43S4 for the quarters and small squares.
        const std::string parent =
            OpenSeriesNumber(SecondsToDms(west), SecondsToDms(south), facts.Parent);
        std::set<std::string> seen;
        for (int32_t column = 0; column < facts.DivisionsAcross; ++column) {
            for (int32_t row = 0; row < facts.DivisionsDown; ++row) {
                const int32_t blockWest = west + column * facts.SpanAcrossSeconds;
                // Rows count down from the north while latitude grows upward, hence the reversal:
                // of four 1° rows, row 0 starts 3 × 3600 seconds above the parent's south edge, at
                // 27°.
                const int32_t blockSouth =
                    south + (facts.DivisionsDown - 1 - row) * facts.SpanDownSeconds;
                const std::string expected =
                    parent + BlockLabel(facts.Series, column * facts.DivisionsDown + row);
                // The far corners lie one second inside, since a point exactly on the north or
                // east edge already belongs to the neighbouring block.
                for (const auto &[dx, dy] :
                     {std::pair{0, 0},
                      {facts.SpanAcrossSeconds - 1, 0},
                      {0, facts.SpanDownSeconds - 1},
                      {facts.SpanAcrossSeconds - 1, facts.SpanDownSeconds - 1}}) {
                    EXPECT_EQ(OpenSeriesNumber(SecondsToDms(blockWest + dx),
                                               SecondsToDms(blockSouth + dy), facts.Series),
                              expected);
                }
                seen.insert(expected);
            }
        }
        // A label given to two blocks would be stored once and leave the set short; the squares,
        // for example, must give 6 × 4 = 24 different numbers.
        EXPECT_EQ(seen.size(), size_t(facts.DivisionsAcross * facts.DivisionsDown));
    }
}

TEST(OpenSeries, LabelsOfTheDivisions)
{
    // Letters run across the rows, numbers down the columns; quarters are named for where
    // they lie. Blocks count down each column.
    struct Row {
        SheetSeries Series;
        int32_t Column;
        // Counted from the north, as Column is from the west, both starting at 0.
        int32_t Row;
        const char *Label;
    };
    const Row rows[] = {
        {OpenSeries250K, 0, 0, "A"}, {OpenSeries250K, 5, 0, "F"}, {OpenSeries250K, 0, 1, "G"},
        {OpenSeries250K, 0, 3, "S"}, {OpenSeries250K, 5, 3, "X"}, {OpenSeries50K, 0, 0, "1"},
        {OpenSeries50K, 0, 3, "4"},  {OpenSeries50K, 1, 0, "5"},  {OpenSeries50K, 3, 3, "16"},
        {OpenSeries25K, 0, 0, "NW"}, {OpenSeries25K, 1, 0, "NE"}, {OpenSeries25K, 0, 1, "SW"},
        {OpenSeries25K, 1, 1, "SE"}, {OpenSeries10K, 0, 0, "A"},  {OpenSeries10K, 4, 0, "E"},
        {OpenSeries10K, 0, 1, "F"},  {OpenSeries10K, 4, 4, "Y"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Label);
        // The index runs down the columns even where letters run across the rows: the 10K square
        // in column 4, row 0 is block 4 × 5 + 0 = 20, yet its label is E.
        const int32_t block = row.Column * FactsOf(row.Series)->DivisionsDown + row.Row;
        EXPECT_EQ(BlockLabel(row.Series, block), row.Label);
        // The reverse lookup has to return the same index, so a change to one labelling function
        // needs the matching change in the other.
        EXPECT_EQ(BlockOfLabel(row.Series, row.Label), block);
    }
    // Indexes start at 0, so 24 is one past the last of 6 × 4 squares, as 25 is for the 5 × 5
    // small squares; both give an empty label.
    EXPECT_EQ(BlockLabel(OpenSeries250K, 24), "");
    EXPECT_EQ(BlockLabel(OpenSeries10K, 25), "");
    // Y is the last of the 25 letters, so Z names no block and gives -1.
    EXPECT_EQ(BlockOfLabel(OpenSeries10K, "Z"), -1);
    // Labels are matched in lower case too: y is column 4, row 4, or 4 × 5 + 4 = 24.
    EXPECT_EQ(BlockOfLabel(OpenSeries10K, "y"), 24);
}
