// SPDX-License-Identifier: MIT
#include "numbering/sheet_geometry.h"

#include "numbering/sheet_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace quadrivo {

namespace {

int32_t seconds(const DmsAngle &angle)
{
    return DmsToSeconds(angle);
}

double degrees(const DmsAngle &angle)
{
    return DmsToSeconds(angle) / 3600.0;
}

// Degrees to seconds of arc, without the float noise of 73.25 * 3600 landing a hair below a
// cell edge.
double toSeconds(double degrees)
{
    // Rounds to a ten-thousandth of a second, so 73.25 becomes exactly 263700 and the floor and
    // ceil in cellsOf see a whole multiple wherever an edge lies on a cell line.
    return std::round(degrees * 3600.0 * 1e4) / 1e4;
}

// A block of lattice cells with both ends inclusive. The defaults put the last index below the
// first, which means empty: count() gives 0 and loops over it never run, so the zero spans are
// never used.
struct CellRange {
    int64_t col0 = 0, col1 = -1, row0 = 0, row1 = -1;
    int32_t spanAcross = 0, spanDown = 0;
    int64_t count() const
    {
        return col1 < col0 || row1 < row0 ? 0 : (col1 - col0 + 1) * (row1 - row0 + 1);
    }
};

CellRange cellsOf(const DegreeBox &box, SheetSeries series)
{
    CellRange range;
    const SeriesFacts *facts = FactsOf(series);
    // The negated comparisons also turn away a NaN edge, since every comparison with NaN is false.
    if (!facts || !(box.South <= box.North) || !(box.West <= box.East))
        return range;
    // Clamping to the index area keeps the range finite however large the box is.
    const double south = std::max(toSeconds(box.South), double(kIndexArea.South) * 3600);
    const double north = std::min(toSeconds(box.North), double(kIndexArea.North) * 3600);
    const double west = std::max(toSeconds(box.West), double(kIndexArea.West) * 3600);
    const double east = std::min(toSeconds(box.East), double(kIndexArea.East) * 3600);
    // A box wholly outside the index area has its edges crossed by the clamping.
    if (south > north || west > east)
        return range;
    range.spanAcross = facts->SpanAcrossSeconds;
    range.spanDown = facts->SpanDownSeconds;
    // Cells that share ground with the box; a box of no width picks the cell holding its edge,
    // as the south and west edges belong to the sheet.
    range.col0 = int64_t(std::floor(west / range.spanAcross));
    // An east edge lying on a cell line must not pull in the next column: with cells of 3600
    // seconds, 73.25° to 75° gives columns 73 to 74, as ceil(75) - 1 is 74. Rows work alike.
    range.col1 = east > west ? int64_t(std::ceil(east / range.spanAcross)) - 1 : range.col0;
    range.row0 = int64_t(std::floor(south / range.spanDown));
    range.row1 = north > south ? int64_t(std::ceil(north / range.spanDown)) - 1 : range.row0;
    return range;
}

// The sheet of the cell whose centre is (x, y) [seconds of arc], if the series covers it.
std::optional<SheetLookup> sheetAt(int64_t x, int64_t y, SheetSeries series)
{
    // Neighbour steps and caller-supplied cells can leave the globe, so this must come before the
    // narrowing to int32_t.
    if (x < 0 || y < 0 || x > 180 * 3600 || y > 90 * 3600)
        return std::nullopt;
    // The centre alone decides whether the whole cell counts as covered.
    const std::string number =
        BuildSheetNumber(SecondsToDms(int32_t(x)), SecondsToDms(int32_t(y)), series);
    if (number.empty() || number == "#")
        return std::nullopt;
    // Reading the number back supplies the bounds, scale and normalised text; a failure just means
    // no sheet, so the reason is dropped.
    SheetNumberError error;
    return SheetBoundsFromNumber(number, error);
}

} // namespace

int32_t OutlineSegmentsPerSide(const SheetLookup &sheet)
{
    if (sheet.OpenSeries)
        return 1;
    const int32_t side = std::max(seconds(sheet.Bounds.East) - seconds(sheet.Bounds.West),
                                  seconds(sheet.Bounds.North) - seconds(sheet.Bounds.South));
    // The division rounds up: a 1° side is 3600 seconds and gets 20 segments, while a 15' side
    // would get 5 and is raised to 16.
    return std::max<int32_t>(16, (side + 179) / 180);
}

std::vector<DegreePoint> SheetOutlineRing(const SheetLookup &sheet)
{
    const double west = degrees(sheet.Bounds.West), east = degrees(sheet.Bounds.East);
    const double south = degrees(sheet.Bounds.South), north = degrees(sheet.Bounds.North);
    const DegreePoint corners[4] = {{south, west}, {south, east}, {north, east}, {north, west}};
    const int32_t segments = OutlineSegmentsPerSide(sheet);
    std::vector<DegreePoint> ring;
    // Room for the closing vertex the caller adds.
    ring.reserve(size_t(4 * segments + 1));
    for (int side = 0; side < 4; ++side) {
        const DegreePoint &from = corners[side];
        const DegreePoint &to = corners[(side + 1) % 4];
        // Stops short of the far corner, which the next side adds as its own first vertex, so no
        // corner appears twice.
        for (int32_t i = 0; i < segments; ++i) {
            const double t = double(i) / segments;
            ring.push_back({from.Latitude + (to.Latitude - from.Latitude) * t,
                            from.Longitude + (to.Longitude - from.Longitude) * t});
        }
    }
    return ring;
}

std::vector<SheetLookup> SheetAndNeighbours(const SheetLookup &sheet)
{
    std::vector<SheetLookup> found{sheet};
    const int64_t across = seconds(sheet.Bounds.East) - seconds(sheet.Bounds.West);
    const int64_t down = seconds(sheet.Bounds.North) - seconds(sheet.Bounds.South);
    // Starting from the centre, a step of one whole span lands on the centre of the adjoining
    // cell, clear of any shared edge.
    const int64_t x = seconds(sheet.Bounds.West) + across / 2;
    const int64_t y = seconds(sheet.Bounds.South) + down / 2;
    for (int dy = 1; dy >= -1; --dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            if (auto next = sheetAt(x + dx * across, y + dy * down, sheet.Series))
                found.push_back(std::move(*next));
        }
    }
    return found;
}

std::optional<SheetLookup> SheetOfCell(int64_t col, int64_t row, SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    if (!facts)
        return std::nullopt;
    // Half a span moves from the cell's south-west corner to its centre: column 73 of 3600-second
    // cells gives 264600, or 73.5°.
    return sheetAt(col * facts->SpanAcrossSeconds + facts->SpanAcrossSeconds / 2,
                   row * facts->SpanDownSeconds + facts->SpanDownSeconds / 2, series);
}

int64_t CountCellsInBox(const DegreeBox &box, SheetSeries series)
{
    // Pure arithmetic on the range; no sheet number is built, so the cost doesn't grow with the
    // box.
    return cellsOf(box, series).count();
}

void ForEachSheetInBox(const DegreeBox &box, SheetSeries series,
                       const std::function<void(const SheetLookup &)> &visit)
{
    const CellRange range = cellsOf(box, series);
    // Rows are numbered northwards from the equator, so counting down visits the north first.
    for (int64_t row = range.row1; row >= range.row0; --row) {
        for (int64_t col = range.col0; col <= range.col1; ++col) {
            // The sheet lives only for this pass of the loop, so visit must copy whatever it wants
            // to keep.
            if (auto sheet = sheetAt(col * range.spanAcross + range.spanAcross / 2,
                                     row * range.spanDown + range.spanDown / 2, series))
                visit(*sheet);
        }
    }
}

} // namespace quadrivo
