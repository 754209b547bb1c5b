// SPDX-License-Identifier: MIT
// Sheet geometry: the outline's vertices, the neighbours and the sheets of a box.
#include "numbering/sheet_geometry.h"

#include "numbering/sheet_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace quadrivo;

namespace {

SheetLookup sheetNumbered(const std::string &number)
{
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(number, error);
    EXPECT_TRUE(sheet) << number;
    return sheet.value_or(SheetLookup{});
}

double degrees(const DmsAngle &angle)
{
    return DmsToSeconds(angle) / 3600.0;
}

std::vector<std::string> numbersOf(const std::vector<SheetLookup> &sheets)
{
    std::vector<std::string> numbers;
    for (const SheetLookup &sheet : sheets)
        numbers.push_back(sheet.Normalised);
    return numbers;
}

std::vector<std::string> sheetsInBox(const DegreeBox &box, SheetSeries series)
{
    std::vector<std::string> numbers;
    ForEachSheetInBox(box, series,
                      [&](const SheetLookup &sheet) { numbers.push_back(sheet.Normalised); });
    return numbers;
}

} // namespace

// Corners exactly on the sheet's edges, counter-clockwise from the south-west one, the sides
// cut into equal segments: 16 a side, or one every 3' on the 1° and 4° sheets; the Open Series,
// drawn in its own datum, keeps its four corners.
TEST(SheetGeometry, OutlineRingRunsRoundTheEdges)
{
    const struct {
        const char *number;
        int32_t segments;
    } rows[] = {
        {"45", 80}, {"45H", 20}, {"45H/SW", 16}, {"45H/7", 16},  {"53H/6/SW", 16},
        {"G43", 1}, {"G43T", 1}, {"G43X12", 1},  {"G43T7NE", 1}, {"G43T7I", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.number);
        const SheetLookup sheet = sheetNumbered(row.number);
        ASSERT_EQ(OutlineSegmentsPerSide(sheet), row.segments);
        const std::vector<DegreePoint> ring = SheetOutlineRing(sheet);
        ASSERT_EQ(ring.size(), size_t(4 * row.segments));
        const double west = degrees(sheet.Bounds.West), east = degrees(sheet.Bounds.East);
        const double south = degrees(sheet.Bounds.South), north = degrees(sheet.Bounds.North);
        const size_t n = size_t(row.segments);
        EXPECT_EQ(ring[0], (DegreePoint{south, west}));
        EXPECT_EQ(ring[n], (DegreePoint{south, east}));
        EXPECT_EQ(ring[2 * n], (DegreePoint{north, east}));
        EXPECT_EQ(ring[3 * n], (DegreePoint{north, west}));
        for (size_t i = 0; i < ring.size(); ++i) {
            const DegreePoint &p = ring[i];
            const bool onEdge = p.Latitude == south || p.Latitude == north || p.Longitude == west ||
                                p.Longitude == east;
            EXPECT_TRUE(onEdge) << "vertex " << i;
            // Each step one segment's length along its side.
            const DegreePoint &next = ring[(i + 1) % ring.size()];
            const double step =
                std::abs(next.Latitude - p.Latitude) + std::abs(next.Longitude - p.Longitude);
            const double side = i / n % 2 == 0 ? east - west : north - south;
            EXPECT_NEAR(step, side / row.segments, 1e-9) << "vertex " << i;
        }
    }
}

// Blocks count down each column of 45H: 7 has 2, 3, 4 to its west and 10, 11, 12 to its east.
TEST(SheetGeometry, NeighboursFromTheNorthWestAcrossEachRow)
{
    EXPECT_EQ(numbersOf(SheetAndNeighbours(sheetNumbered("45H/7"))),
              (std::vector<std::string>{"45H/7", "45H/2", "45H/6", "45H/10", "45H/3", "45H/11",
                                        "45H/4", "45H/8", "45H/12"}));

    // Across the corner of a 1:250,000 sheet the neighbours lie in three other sheets.
    std::set<std::string> parents;
    for (const std::string &n : numbersOf(SheetAndNeighbours(sheetNumbered("45H/1"))))
        parents.insert(n.substr(0, n.find('/')));
    EXPECT_EQ(parents.size(), 4u);

    // On the edge of the Open Series' cover (band B starts at 4° N) the southern row is left out.
    const auto edge = SheetAndNeighbours(sheetNumbered("B44"));
    EXPECT_EQ(edge.size(), 6u);
    for (const SheetLookup &sheet : edge)
        EXPECT_GE(DmsToSeconds(sheet.Bounds.South), kIndexArea.South * 3600) << sheet.Normalised;
}

// The cells a box shares ground with, clipped to the index map; an edge only touched is not
// shared, a box of no width still holds its point.
TEST(SheetGeometry, CellsOfABox)
{
    const double nan = std::nan("");
    const struct {
        const char *name;
        DegreeBox box; // south, west, north, east
        SheetSeries series;
        int64_t cells;
    } rows[] = {
        {"touching 25° N", {24, 73, 25, 74.5}, Series250K, 2},
        {"one point", {24.5, 73.5, 24.5, 73.5}, Series50K, 1},
        {"point on a corner", {25, 74, 25, 74}, Series250K, 1},
        {"edges as decimals", {4.1, 77.6, 4.15, 77.65}, OpenSeries10K, 1},
        {"half outside", {0, 60, 6, 66}, Series1M, 1},
        {"whole index map", {4, 64, 40, 100}, OpenSeries10K, 720 * 720},
        {"whole earth", {-90, -180, 90, 180}, Series1M, 9 * 9},
        {"outside", {50, 73, 51, 74}, Series1M, 0},
        {"upside down", {25, 73, 24, 74}, Series1M, 0},
        {"not a number", {nan, 73, 25, 74}, Series1M, 0},
        {"no such series", {24, 73, 25, 74}, 99, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CountCellsInBox(row.box, row.series), row.cells);
    }
}

TEST(SheetGeometry, SheetsOfABoxFromTheNorthWest)
{
    EXPECT_EQ(sheetsInBox({24, 73, 25, 74.5}, Series250K),
              (std::vector<std::string>{"45H", "45L"}));
    EXPECT_EQ(sheetsInBox({24.1, 77.6, 24.2, 77.7}, OpenSeries50K),
              (std::vector<std::string>{"G43X12"}));

    // Rows from the north, each from the west.
    const std::vector<std::string> four = sheetsInBox({24.2, 73.2, 24.3, 73.3}, Series50K);
    ASSERT_EQ(four.size(), 4u);
    std::vector<SheetLookup> sheets;
    for (const std::string &n : four)
        sheets.push_back(sheetNumbered(n));
    EXPECT_EQ(sheets[0].Bounds.North, sheets[1].Bounds.North);
    EXPECT_EQ(sheets[0].Bounds.East, sheets[1].Bounds.West);
    EXPECT_EQ(sheets[2].Bounds.North, sheets[0].Bounds.South);
    EXPECT_EQ(sheets[2].Bounds.East, sheets[3].Bounds.West);

    // Cells are counted whether a sheet covers them or not, but only sheets are visited: the
    // old series' index leaves out some 4° cells of the index map.
    const DegreeBox all{4, 64, 40, 100};
    const std::vector<std::string> millions = sheetsInBox(all, Series1M);
    EXPECT_LT(int64_t(millions.size()), CountCellsInBox(all, Series1M));
    EXPECT_EQ(std::set<std::string>(millions.begin(), millions.end()).size(), millions.size());
}
