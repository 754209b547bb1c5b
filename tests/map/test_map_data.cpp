// SPDX-License-Identifier: MIT
// Invariants of the committed map layers, read as the program reads them.
#include "map/map_data.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "numbering/angles.h"
#include "numbering/sheet_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

using namespace quadrivo;

namespace {

// Allows for rounding where a point lies right on the border of the world extent. The tests that
// need tighter or exact agreement use their own tolerances.
constexpr double kSlack = 1e-8; // map units

// The layers are read once, on the first call, and shared read-only by the tests. A failed read is
// reported in whichever test calls first; later tests get the same data without reading again.
const MapData &mapData()
{
    static const MapData data = [] {
        MapData d;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // lambda has to return the data.
        EXPECT_TRUE(ReadSpatialData(d));
        return d;
    }();
    return data;
}

// Exact comparison on purpose: points that two layers share must have identical coordinates, not
// merely close ones. A NaN coordinate never matches.
bool samePoint(const MapPoint &a, const MapPoint &b)
{
    return a.X == b.X && a.Y == b.Y;
}

// Copies one part out of the shared point list. Parts holds the index where each part begins, so a
// part ends where the next begins, and the last ends with the list: with Parts {0, 5} and 12
// points, part 0 is points 0 to 4 and part 1 is points 5 to 11. The part must exist.
std::vector<MapPoint> partOf(const PolygonShpInfo &info, size_t part)
{
    const size_t begin = static_cast<size_t>(info.Parts[part]);
    const size_t end = part + 1 < info.Parts.size() ? static_cast<size_t>(info.Parts[part + 1])
                                                    : info.Points.size();
    return {info.Points.begin() + static_cast<ptrdiff_t>(begin),
            info.Points.begin() + static_cast<ptrdiff_t>(end)};
}

// Positive when counter-clockwise with Y north-up; the ring repeats its first point at the end.
double signedArea(const std::vector<MapPoint> &ring)
{
    // Shoelace sum. The clockwise unit square (0,0), (0,1), (1,1), (1,0), (0,0) gives 0 - 1 - 1 +
    // 0 = -2, so an area of -1.
    double sum = 0;
    // Written as i + 1 < size because size - 1 would wrap round for an empty ring, which here
    // simply has area 0.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i].X * ring[i + 1].Y - ring[i + 1].X * ring[i].Y;
    return sum / 2;
}

// Even-odd rule: counts the edges that a ray from p towards larger X meets, and an odd count means
// inside. The ring must repeat its first point, or the closing edge is missed. Points exactly on
// an edge may fall either way.
bool contains(const std::vector<MapPoint> &ring, const MapPoint &p)
{
    bool inside = false;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const MapPoint &a = ring[i];
        const MapPoint &b = ring[i + 1];
        // The strict > on both ends makes a vertex level with p belong to only one side, so the
        // ray does not count it twice where the ring passes through. The same test drops
        // horizontal edges before the division by b.Y - a.Y, which would otherwise be zero.
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y))
            inside = !inside;
    }
    return inside;
}

// Twice the signed area of the triangle o, a, b: positive when b lies left of the direction from o
// to a (Y north-up), zero when the three are in line. Divided by the length of o to a, it is the
// distance of b from that line.
double cross(const MapPoint &o, const MapPoint &a, const MapPoint &b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// True only for a proper crossing, where each segment has its ends strictly on opposite sides of
// the other. Segments that touch at an end or overlap in line give a zero product and do not
// count.
bool segmentsCross(const MapPoint &a, const MapPoint &b, const MapPoint &c, const MapPoint &d)
{
    return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
}

// Needs at least one point. Starting from the first point instead of zeros keeps the origin from
// being drawn into the box.
MapBox boxOf(const std::vector<MapPoint> &points)
{
    MapBox box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const MapPoint &p : points) {
        box.Xmin = std::min(box.Xmin, p.X);
        box.Ymin = std::min(box.Ymin, p.Y);
        box.Xmax = std::max(box.Xmax, p.X);
        box.Ymax = std::max(box.Ymax, p.Y);
    }
    return box;
}

// Pixels per map unit at full size: zoom 1 with the design's scroll box and picture.
double fullSizeScale()
{
    // The zoom has to be set before the call, and the scale is read back from the same view
    // afterwards.
    MapView view;
    view.ZoomFactor = 1;
    CalculateSF(view, kWorldExtent, 969, 700, 644, 696);
    return view.MapScale;
}

// A 4° cell of the lattice: rows from 4° N northward, columns from 68° E eastward.
using Cell = std::pair<int, int>;

// A point on a shared edge belongs to the cell north or east of it. 22° N 84° E gives (22 - 4) / 4
// = 4.5, so row 4, and (84 - 68) / 4 = 4, so column 4.
Cell cellOf(double latDeg, double lonDeg)
{
    // floor, not a bare cast: a cast rounds towards zero, so 3° N, at -0.25, would land in row 0
    // instead of row -1.
    return {static_cast<int>(std::floor((latDeg - kParallelSouth) / kGraticuleStep)),
            static_cast<int>(std::floor((lonDeg - kMeridianWest) / kGraticuleStep))};
}

// The shipped index numbers by the cell they sit in.
std::map<Cell, std::string> labelsByCell()
{
    const MapData &d = mapData();
    std::map<Cell, std::string> labels;
    // Runs to the count, not the vector's size, because the vector ends with one extra blank
    // element that is not a label.
    for (int32_t i = 0; i < d.TopoNumCount; ++i) {
        const TopoPointData &num = d.TopoNums[static_cast<size_t>(i)];
        double lat = 0, lon = 0;
        EXPECT_TRUE(MapToLatLon({num.X, num.Y}, lat, lon));
        // emplace refuses a cell that is already taken, so a second label in one cell fails here
        // and names itself, while the first stays in the map.
        EXPECT_TRUE(labels.emplace(cellOf(lat, lon), num.Num).second) << num.Num;
    }
    return labels;
}

// Compares exactly: the stored box must be made of the points' own coordinates, with no margin or
// rounding.
void expectBoxIsExtent(const PolygonShpInfo &info)
{
    // Guards the reads of Points[0] below. A fatal assertion leaves only this helper, and the
    // calling test carries on.
    ASSERT_FALSE(info.Points.empty());
    MapBox extent{info.Points[0].X, info.Points[0].Y, info.Points[0].X, info.Points[0].Y};
    for (const MapPoint &p : info.Points) {
        extent.Xmin = std::min(extent.Xmin, p.X);
        extent.Ymin = std::min(extent.Ymin, p.Y);
        extent.Xmax = std::max(extent.Xmax, p.X);
        extent.Ymax = std::max(extent.Ymax, p.Y);
    }
    EXPECT_EQ(info.Box.Xmin, extent.Xmin);
    EXPECT_EQ(info.Box.Ymin, extent.Ymin);
    EXPECT_EQ(info.Box.Xmax, extent.Xmax);
    EXPECT_EQ(info.Box.Ymax, extent.Ymax);
}

// The bounds are inclusive, widened by the slack. A NaN coordinate fails too, since every
// comparison with it is false.
void expectWithinWorld(const MapPoint &p)
{
    EXPECT_GE(p.X, kWorldExtent.Xmin - kSlack);
    EXPECT_LE(p.X, kWorldExtent.Xmax + kSlack);
    EXPECT_GE(p.Y, kWorldExtent.Ymin - kSlack);
    EXPECT_LE(p.Y, kWorldExtent.Ymax + kSlack);
}

// Checks what partOf relies on: the stored counts match the vectors, the first part starts at
// point 0 and the starts never go backwards. Equal starts pass here, so an empty part has to be
// caught by the caller, as the ring size check of the outline does.
void expectShapeConsistent(const PolygonShpInfo &info)
{
    EXPECT_EQ(info.NumParts, static_cast<int32_t>(info.Parts.size()));
    EXPECT_EQ(info.NumPoints, static_cast<int32_t>(info.Points.size()));
    ASSERT_FALSE(info.Parts.empty());
    EXPECT_EQ(info.Parts[0], 0);
    EXPECT_TRUE(std::is_sorted(info.Parts.begin(), info.Parts.end()));
    expectBoxIsExtent(info);
    for (const MapPoint &p : info.Points)
        expectWithinWorld(p);
}

} // namespace

// The line, tick and number layers each hold one blank element beyond their count, so loops over
// them stop at the count or at end() - 1. The polygon layer has no such element.
TEST(MapData, CountsAndTrailingElements)
{
    const MapData &d = mapData();
    EXPECT_EQ(d.WorldExtent.Xmin, kWorldExtent.Xmin);
    EXPECT_EQ(d.WorldExtent.Ymax, kWorldExtent.Ymax);
    EXPECT_EQ(d.MapPolygonCount, 1);
    EXPECT_EQ(d.MapPolygons.size(), 1u);
    EXPECT_EQ(d.Lat4Count, 10);
    EXPECT_EQ(d.Lat4Lines.size(), 11u);
    EXPECT_EQ(d.Long4Count, 9);
    EXPECT_EQ(d.Long4Lines.size(), 10u);
    // One tick for each crossing of the 10 parallels and 9 meridians.
    EXPECT_EQ(d.TopoTickCount, 90);
    EXPECT_EQ(d.TopoTicks.size(), 91u);
    // One per cell the sheet rules number: 5 + 9 + 9 + 9 + 6 + 5 + 9 + 9 down the columns
    // from 68° E (the rest of 68° E lies south of 20° N, the rest of 84° E and 88° E in the
    // refused part of the Bay of Bengal).
    EXPECT_EQ(d.TopoNumCount, 61);
    EXPECT_EQ(d.TopoNums.size(), 62u);
    // The list holds pointers, so the two vectors are not copied.
    for (const auto *lines : {&d.Lat4Lines, &d.Long4Lines}) {
        EXPECT_EQ(lines->back().ShapeType, 0);
        EXPECT_TRUE(lines->back().ShpInfo.Points.empty());
        EXPECT_EQ(lines->back().LabelValue, 0);
    }
    EXPECT_EQ(d.TopoTicks.back().Lat, 0);
    EXPECT_EQ(d.TopoNums.back().Num, "");
}

TEST(MapData, OutlineRingsAreClosedClockwiseAndBoxed)
{
    const PolyGonData &outline = mapData().MapPolygons[0];
    EXPECT_EQ(outline.ShapeType, 5);
    expectShapeConsistent(outline.ShpInfo);
    for (size_t part = 0; part < outline.ShpInfo.Parts.size(); ++part) {
        SCOPED_TRACE(part);
        const std::vector<MapPoint> ring = partOf(outline.ShpInfo, part);
        // The smallest closed ring is a triangle, three corners and the first one repeated. Fatal,
        // so that front and back are never taken from an empty ring.
        ASSERT_GE(ring.size(), 4u);
        EXPECT_TRUE(samePoint(ring.front(), ring.back()));
        EXPECT_LT(signedArea(ring), 0);
    }
    // The mainland comes first and is by far the largest ring.
    const std::vector<MapPoint> mainland = partOf(outline.ShpInfo, 0);
    EXPECT_GT(mainland.size(), 1000u);
    // The rings are clockwise and their areas negative, so both sides are negated to compare
    // sizes. Each other ring must be smaller than a hundredth of the mainland.
    for (size_t part = 1; part < outline.ShpInfo.Parts.size(); ++part)
        EXPECT_LT(-signedArea(partOf(outline.ShpInfo, part)), -signedArea(mainland) / 100);
}

// Tests each pair of segments within a ring once, so the work grows with the square of the ring's
// length: 1000 segments make about half a million pairs. Crossings between different rings are not
// looked for.
TEST(MapData, OutlineRingsDoNotCrossThemselves)
{
    const PolygonShpInfo &info = mapData().MapPolygons[0].ShpInfo;
    for (size_t part = 0; part < info.Parts.size(); ++part) {
        SCOPED_TRACE(part);
        const std::vector<MapPoint> ring = partOf(info, part);
        int crossings = 0;
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            // Starting at i + 2 skips the next segment, which shares a vertex with this one. The
            // last segment also meets the first at the closing point, but that gives a cross
            // product of zero and is not counted.
            for (size_t j = i + 2; j + 1 < ring.size(); ++j)
                crossings += segmentsCross(ring[i], ring[i + 1], ring[j], ring[j + 1]);
        }
        EXPECT_EQ(crossings, 0);
    }
}

TEST(MapData, MainlandHoldsTheRightPlaces)
{
    // Only part 0 is tested, so a place on an island would count as outside.
    const std::vector<MapPoint> mainland = partOf(mapData().MapPolygons[0].ShpInfo, 0);
    struct Row {
        const char *name;
        double lat, lon; // [degrees]
        bool inside;
    };
    // Positions from a gazetteer, rounded.
    const Row rows[] = {
        {"Delhi", 28.61, 77.21, true},      {"inland of Kanyakumari", 8.3, 77.4, true},
        {"Mumbai", 19.08, 72.88, true},     {"Guwahati", 26.14, 91.74, true},
        {"Colombo", 6.93, 79.85, false},    {"Bay of Bengal", 15.0, 88.0, false},
        {"Arabian Sea", 15.0, 70.0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(contains(mainland, ProjectToMap(row.lat, row.lon)), row.inside);
    }
}

TEST(MapData, GraticuleLinesRunInOrderWithinTheWorld)
{
    const MapData &d = mapData();
    for (int32_t i = 0; i < d.Lat4Count; ++i) {
        const PolyLineData &parallel = d.Lat4Lines[static_cast<size_t>(i)];
        SCOPED_TRACE(parallel.LabelValue);
        EXPECT_EQ(parallel.ShapeType, 3);
        // The lines are stored from south to north, one step apart: with 4° steps from 4° N, index
        // 9 is 40° N.
        EXPECT_EQ(parallel.LabelValue, kParallelSouth + kGraticuleStep * i);
        expectShapeConsistent(parallel.ShpInfo);
        const auto &points = parallel.ShpInfo.Points;
        ASSERT_EQ(points.size(), 33u);
        // Strictly increasing, so a repeated vertex fails as well.
        for (size_t k = 0; k + 1 < points.size(); ++k)
            EXPECT_LT(points[k].X, points[k + 1].X); // west to east
    }
    for (int32_t i = 0; i < d.Long4Count; ++i) {
        const PolyLineData &meridian = d.Long4Lines[static_cast<size_t>(i)];
        SCOPED_TRACE(meridian.LabelValue);
        EXPECT_EQ(meridian.ShapeType, 3);
        EXPECT_EQ(meridian.LabelValue, kMeridianWest + kGraticuleStep * i);
        expectShapeConsistent(meridian.ShpInfo);
        ASSERT_EQ(meridian.ShpInfo.Points.size(), 2u);
        // The tick test reads point 0 as the north end and point 1 as the south end, so this order
        // matters beyond drawing.
        EXPECT_GT(meridian.ShpInfo.Points[0].Y, meridian.ShpInfo.Points[1].Y); // north to south
    }
}

TEST(MapData, ParallelsSpanTheWorldExtentFromBottomToTop)
{
    // Starts inside out so that the first points replace it. This works as long as the smallest
    // coordinate is at most 1 and the largest at least 0.
    MapBox extent{1, 1, 0, 0};
    for (const PolyLineData &parallel : mapData().Lat4Lines) {
        for (const MapPoint &p : parallel.ShpInfo.Points) {
            extent.Xmin = std::min(extent.Xmin, p.X);
            extent.Ymin = std::min(extent.Ymin, p.Y);
            extent.Xmax = std::max(extent.Xmax, p.X);
            extent.Ymax = std::max(extent.Ymax, p.Y);
        }
    }
    EXPECT_NEAR(extent.Ymin, kWorldExtent.Ymin, 1e-12);
    EXPECT_NEAR(extent.Ymax, kWorldExtent.Ymax, 1e-12);
    // Across the map only the middle has to agree: the parallels may stop short of the sides, but
    // by the same amount on each. The check below then keeps the left end from passing the edge.
    EXPECT_NEAR((extent.Xmin + extent.Xmax) / 2, (kWorldExtent.Xmin + kWorldExtent.Xmax) / 2,
                1e-12);
    EXPECT_GE(extent.Xmin, kWorldExtent.Xmin);
}

// Every tick must be unique and lie on a known parallel and a known meridian. With 10 parallels
// and 9 meridians, 90 distinct ticks therefore cover every intersection.
TEST(MapData, TicksSitOnBothOfTheirLines)
{
    const MapData &d = mapData();
    std::set<std::pair<int32_t, int32_t>> seen;
    for (int32_t i = 0; i < d.TopoTickCount; ++i) {
        const TopoPointData &tick = d.TopoTicks[static_cast<size_t>(i)];
        SCOPED_TRACE(testing::Message() << tick.Lat << " N " << tick.Long << " E");
        EXPECT_TRUE(seen.insert({tick.Lat, tick.Long}).second);
        const MapPoint p{tick.X, tick.Y};
        expectWithinWorld(p);

        // Searching up to end() - 1 leaves out the blank last element, whose label of 0 is no real
        // line. That same position then means "not found", so it must be ruled out before the
        // iterator is used.
        const auto parallel = std::find_if(d.Lat4Lines.begin(), d.Lat4Lines.end() - 1,
                                           [&](const auto &l) { return l.LabelValue == tick.Lat; });
        ASSERT_NE(parallel, d.Lat4Lines.end() - 1);
        const auto &along = parallel->ShpInfo.Points;
        EXPECT_TRUE(std::any_of(along.begin(), along.end(),
                                [&](const MapPoint &v) { return samePoint(v, p); }));

        // Meridians are straight: the tick lies on the segment, and on its end where it is one.
        const auto meridian =
            std::find_if(d.Long4Lines.begin(), d.Long4Lines.end() - 1,
                         [&](const auto &l) { return l.LabelValue == tick.Long; });
        ASSERT_NE(meridian, d.Long4Lines.end() - 1);
        const MapPoint &north = meridian->ShpInfo.Points[0];
        const MapPoint &south = meridian->ShpInfo.Points[1];
        const double length = std::hypot(south.X - north.X, south.Y - north.Y);
        // The distance from the tick to the meridian's line. A tolerance is needed because a
        // meridian has only its two ends as vertices, so a tick between them is not one of its
        // stored points.
        EXPECT_LT(std::abs(cross(north, south, p)) / length, 1e-12);
        EXPECT_LE(p.Y, north.Y);
        EXPECT_GE(p.Y, south.Y);
        if (tick.Lat == kParallelNorth) {
            EXPECT_TRUE(samePoint(p, north));
        }
        if (tick.Lat == kParallelSouth) {
            EXPECT_TRUE(samePoint(p, south));
        }
    }
    EXPECT_EQ(seen.size(), 90u);
}

TEST(MapData, OutlineReachesTheExtremesOfTheSource)
{
    const PolygonShpInfo &info = mapData().MapPolygons[0].ShpInfo;
    enum Side { West, East, North, South };
    struct Row {
        const char *name;
        bool mainlandOnly;
        Side side;
        double expected; // [degrees]
    };
    // The source outline's extreme vertices, converted by its Mercator frame (see
    // tools/mapgen/README.md). West of the mainland's Kutch coast lie the creek islands.
    const Row rows[] = {
        {"mainland, Kutch", true, West, 68.413},
        {"mainland, Arunachal Pradesh", true, East, 97.410},
        {"mainland, Jammu and Kashmir", true, North, 37.080},
        {"mainland, Kanyakumari", true, South, 8.072},
        {"whole outline, Kutch creek islands", false, West, 68.110},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The mainland is part 0, so it ends where part 1 starts. at() throws if the outline has
        // no second part.
        const size_t end =
            row.mainlandOnly ? static_cast<size_t>(info.Parts.at(1)) : info.Points.size();
        // Starts far outside any angle in degrees, on the side that lets the first point replace
        // it.
        double extreme = row.side == West || row.side == South ? 1e9 : -1e9;
        for (size_t i = 0; i < end; ++i) {
            double lat = 0, lon = 0;
            ASSERT_TRUE(MapToLatLon(info.Points[i], lat, lon));
            const double value = row.side == West || row.side == East ? lon : lat;
            extreme = row.side == West || row.side == South ? std::min(extreme, value)
                                                            : std::max(extreme, value);
        }
        EXPECT_NEAR(extreme, row.expected, 0.005);
    }
}

TEST(MapData, EveryIslandShowsAtFullSize)
{
    const PolygonShpInfo &info = mapData().MapPolygons[0].ShpInfo;
    const double scale = fullSizeScale();
    std::vector<MapBox> islands;
    for (size_t part = 1; part < info.Parts.size(); ++part) {
        SCOPED_TRACE(part);
        const MapBox box = boxOf(partOf(info, part));
        // Only the longer side has to reach 3 pixels, so a long, thin island passes.
        EXPECT_GE(std::max(box.Xmax - box.Xmin, box.Ymax - box.Ymin) * scale, 3.0);
        islands.push_back(box);
    }
    struct Row {
        const char *name;
        double lat, lon; // [degrees]
    };
    // Positions from a gazetteer, rounded.
    const Row rows[] = {
        {"Kavaratti, Lakshadweep", 10.57, 72.64},
        {"Minicoy, Lakshadweep", 8.28, 73.05},
        {"Car Nicobar", 9.16, 92.80},
        {"Port Blair, South Andaman", 11.62, 92.73},
        {"Rameswaram, Pamban Island", 9.29, 79.31},
    };
    // The source places small islands a few kilometres off; a pixel is about 6 km.
    const double reach = 2.0 / scale;
    // A place passes if it lies in the bounding box of some island, widened by 2 pixels, about 12
    // km, on every side. The box is looser than the ring, so this shows that an island is near,
    // not that the place is on land.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const MapPoint p = ProjectToMap(row.lat, row.lon);
        EXPECT_TRUE(std::any_of(islands.begin(), islands.end(), [&](const MapBox &box) {
            return p.X >= box.Xmin - reach && p.X <= box.Xmax + reach && p.Y >= box.Ymin - reach &&
                   p.Y <= box.Ymax + reach;
        }));
    }
}

TEST(MapData, SheetNumbersSitAtTheCentresOfTheirCells)
{
    const MapData &d = mapData();
    for (int32_t i = 0; i < d.TopoNumCount; ++i) {
        const TopoPointData &num = d.TopoNums[static_cast<size_t>(i)];
        SCOPED_TRACE(num.Num);
        EXPECT_EQ(num.Lat, 0);
        EXPECT_EQ(num.Long, 0);
        expectWithinWorld({num.X, num.Y});
        double lat = 0, lon = 0;
        ASSERT_TRUE(MapToLatLon({num.X, num.Y}, lat, lon));
        // The cell comes from the label's own position, so this test checks only that the label is
        // centred in some cell. Whether the number suits that cell is left to the next test. Row
        // 4, column 4 has its centre at 22° N 86° E.
        const auto [row, column] = cellOf(lat, lon);
        EXPECT_NEAR(lat, kParallelSouth + kGraticuleStep * row + kGraticuleStep / 2.0, 1e-6);
        EXPECT_NEAR(lon, kMeridianWest + kGraticuleStep * column + kGraticuleStep / 2.0, 1e-6);
    }
}

// Compares both ways: each cell that gets a number from the rules needs a label with that number,
// and each label needs such a cell.
TEST(MapData, EveryPointTheRulesNumberLiesInACellLabelledWithItsNumber)
{
    const std::map<Cell, std::string> labels = labelsByCell();
    // The rules' 1:1M numbers over the whole lattice, every 15'.
    std::map<Cell, std::set<std::string>> numbered;
    constexpr int kStep = 15; // [minutes]
    // Counting in whole minutes keeps the steps exact. The north and east edges are left out,
    // because a point on them would fall into a row or column beyond the lattice. A 4° cell gets
    // 16 by 16 samples.
    for (int lat = kParallelSouth * 60; lat < kParallelNorth * 60; lat += kStep) {
        for (int lon = kMeridianWest * 60; lon < kMeridianEast * 60; lon += kStep) {
            // Longitude comes first here, while cellOf takes latitude first. A latitude of 1695
            // minutes becomes 28° 15'.
            const std::string number = BuildSheetNumber(DmsAngle{lon / 60, lon % 60, 0},
                                                        DmsAngle{lat / 60, lat % 60, 0}, 1);
            // "#" is the answer for a point without a number; skipping it keeps cells the rules
            // leave out absent from the map.
            if (number != "#")
                numbered[cellOf(lat / 60.0, lon / 60.0)].insert(number);
        }
    }
    for (const auto &[cell, numbers] : numbered) {
        SCOPED_TRACE(testing::Message()
                     << "cell from " << kParallelSouth + kGraticuleStep * cell.first << " N "
                     << kMeridianWest + kGraticuleStep * cell.second << " E");
        // One label can only be right if all samples in the cell agree on one number.
        ASSERT_EQ(numbers.size(), 1u);
        const auto label = labels.find(cell);
        if (label == labels.end()) {
            // Reports and goes on, so that one run lists every cell without a label.
            ADD_FAILURE() << "no label for " << *numbers.begin();
            continue;
        }
        EXPECT_EQ(label->second, *numbers.begin());
    }
    // Cells the rules leave out stay blank.
    for (const auto &[cell, text] : labels)
        EXPECT_TRUE(numbered.contains(cell)) << text;
}

TEST(MapProjection, InverseUndoesTheProjection)
{
    // Corners and middle of the graticule, and points off whole degrees.
    const std::pair<double, double> rows[] = {
        {4, 68},       {4, 100},     {40, 68},       {40, 100}, {22, 84}, {8.3, 77.4},
        {37.08, 74.5}, {6.75, 93.8}, {28.61, 77.21}, {-10, 50}, {60, 120}};
    // The rows include points outside the lattice, such as 10° S 50° E, so the inverse has to hold
    // beyond the map's edges too.
    for (const auto &[lat, lon] : rows) {
        SCOPED_TRACE(testing::Message() << lat << " N " << lon << " E");
        double backLat = 0, backLon = 0;
        ASSERT_TRUE(MapToLatLon(ProjectToMap(lat, lon), backLat, backLon));
        EXPECT_NEAR(backLat, lat, 1e-9);
        EXPECT_NEAR(backLon, lon, 1e-9);
    }
    double lat = 0, lon = 0;
    // A coordinate that is not a number must be refused through the return value.
    EXPECT_FALSE(MapToLatLon({std::nan(""), 0.5}, lat, lon));
}

// The Open Series lattice: its own meridians over the old parallels, each intersection on the
// parallel's own vertex, and every label where the Open Series rules put it.
TEST(MapData, OpenSeriesLatticeFollowsTheRules)
{
    const MapData &d = mapData();
    // Six zones need seven boundaries. The outer two are cut by the map: zone 42 runs from 66° to
    // 72° E but starts here at 68°, and zone 47 runs from 96° to 102° E but ends at 100°.
    ASSERT_EQ(d.ZoneLineCount, 7);
    ASSERT_EQ(d.ZoneLines.size(), 8u);
    std::vector<int32_t> meridians;
    for (int32_t i = 0; i < d.ZoneLineCount; ++i) {
        const PolyLineData &line = d.ZoneLines[size_t(i)];
        meridians.push_back(line.LabelValue);
        expectShapeConsistent(line.ShpInfo);
        ASSERT_EQ(line.ShpInfo.NumPoints, 2);
        EXPECT_TRUE(
            samePoint(line.ShpInfo.Points[0], ProjectToMap(kParallelNorth, line.LabelValue)));
        EXPECT_TRUE(
            samePoint(line.ShpInfo.Points[1], ProjectToMap(kParallelSouth, line.LabelValue)));
    }
    // The zone boundaries, 6° apart from 180° W, and the map's edges.
    EXPECT_EQ(meridians, (std::vector<int32_t>{68, 72, 78, 84, 90, 96, 100}));
    EXPECT_EQ(d.ZoneLines.back().ShapeType, 0);

    std::set<std::pair<int32_t, int32_t>> ticks;
    for (int32_t i = 0; i < d.ZoneTickCount; ++i) {
        const TopoPointData &tick = d.ZoneTicks[size_t(i)];
        SCOPED_TRACE(testing::Message() << tick.Lat << " N " << tick.Long << " E");
        EXPECT_TRUE(ticks.insert({tick.Lat, tick.Long}).second);
        EXPECT_NE(std::find(meridians.begin(), meridians.end(), tick.Long), meridians.end());
        const auto parallel = std::find_if(d.Lat4Lines.begin(), d.Lat4Lines.end() - 1,
                                           [&](const auto &l) { return l.LabelValue == tick.Lat; });
        ASSERT_NE(parallel, d.Lat4Lines.end() - 1);
        const auto &along = parallel->ShpInfo.Points;
        EXPECT_TRUE(std::any_of(along.begin(), along.end(), [&](const MapPoint &v) {
            return samePoint(v, {tick.X, tick.Y});
        }));
    }
    // 10 parallels by 7 meridians. All ticks are distinct and on known lines, so every
    // intersection has one.
    EXPECT_EQ(ticks.size(), 70u);

    // Each cell's number, read back where it stands, is the rules' number of that point; every
    // cell has one.
    std::set<std::string> numbers;
    for (int32_t i = 0; i < d.OpenNumCount; ++i) {
        const TopoPointData &num = d.OpenNums[size_t(i)];
        double lat = 0, lon = 0;
        ASSERT_TRUE(MapToLatLon({num.X, num.Y}, lat, lon));
        // The cast drops fractions of a second, which moves the point by less than one second of
        // arc.
        EXPECT_EQ(BuildSheetNumber(SecondsToDms(int32_t(lon * 3600)),
                                   SecondsToDms(int32_t(lat * 3600)), OpenSeries1M),
                  num.Num);
        // A set, so a number used twice adds nothing and the count below would fall short.
        numbers.insert(num.Num);
    }
    EXPECT_EQ(numbers.size(), 54u) << "9 bands B to J by 6 zones 42 to 47";
    EXPECT_TRUE(numbers.contains("B42") && numbers.contains("J47") && numbers.contains("G43"));

    // Zone numbers in the top row of cells, band letters beyond the eastern edge.
    std::vector<std::string> zones, bands;
    for (int32_t i = 0; i < d.ZoneBandLabelCount; ++i) {
        const TopoPointData &label = d.ZoneBandLabels[size_t(i)];
        SCOPED_TRACE(label.Num);
        double lat = 0, lon = 0;
        ASSERT_TRUE(MapToLatLon({label.X, label.Y}, lat, lon));
        // Band letters stand east of the map's edge at 100° E. Pulling their longitude back to
        // 99.9° puts the point in the last column of cells, where the number starts with the
        // band's letter.
        const std::string number =
            BuildSheetNumber(SecondsToDms(int32_t(std::min(lon, 99.9) * 3600)),
                             SecondsToDms(int32_t(lat * 3600)), OpenSeries1M);
        if (lon < kMeridianEast) {
            EXPECT_GT(lat, kParallelNorth - 1);
            EXPECT_LT(lat, kParallelNorth);
            // A number is a band letter followed by a zone: "G43" without its first character is
            // "43", and its first character alone is "G".
            EXPECT_EQ(number.substr(1), label.Num);
            zones.push_back(label.Num);
        } else {
            EXPECT_LT(lon, kMeridianEast + 1);
            EXPECT_EQ(number.substr(0, 1), label.Num);
            bands.push_back(label.Num);
        }
    }
    // The order counts as well as the content: zones are stored from west to east, bands from
    // north to south.
    EXPECT_EQ(zones, (std::vector<std::string>{"42", "43", "44", "45", "46", "47"}));
    EXPECT_EQ(bands, (std::vector<std::string>{"J", "I", "H", "G", "F", "E", "D", "C", "B"}));
}
