// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include "map/map_data.h"

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

struct Step0Case {
    const char *name;
    DmsAngle latitude;
    DmsAngle longitude;
    int32_t south, north, west, east;
    // Lines visited up to the upper one, plus the pause before the red lines.
    int latitudeWaits;
    int longitudeWaits;
};

// Rows are listed by name.
void PrintTo(const Step0Case &c, std::ostream *os)
{
    *os << c.name;
}

// Expected cells from the fixture's 4-degree graticule (4..40 N, 68..100 E); a line's own
// value belongs to the cell north or east of it. A cell between lines k and k + 1 from the
// south or west edge costs k + 3 pauses that way.
const Step0Case kStep0Cases[] = {
    {"DefaultPoint", {24, 25, 0}, {73, 25, 0}, 24, 28, 72, 76, 8, 4},
    {"OnParallelAndMeridian", {24, 0, 0}, {72, 0, 0}, 24, 28, 72, 76, 8, 4},
    {"MinutesIgnored", {27, 59, 59}, {75, 59, 59}, 24, 28, 72, 76, 8, 4},
    {"NorthernmostRow", {37, 0, 0}, {73, 25, 0}, 36, 40, 72, 76, 11, 4},
    {"EasternmostColumn", {24, 25, 0}, {97, 0, 0}, 24, 28, 96, 100, 8, 10},
    {"NorthEastCell", {37, 0, 0}, {97, 0, 0}, 36, 40, 96, 100, 11, 10},
    {"SouthernmostRow", {4, 0, 0}, {68, 0, 0}, 4, 8, 68, 72, 3, 3},
};

class Step0Test : public ::testing::TestWithParam<Step0Case> {};

TEST_P(Step0Test, FindsCellShadesItAndRecordsBounds)
{
    const Step0Case &c = GetParam();
    Harness h;
    h.drawMapAtZoom(1);
    h.pacer.AnimationSpeed = 1;
    const QImage map = h.image.copy();
    h.setPoint(c.latitude, c.longitude);
    h.state.CurrentBounds = bounds({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0});

    h.walk.FindIndexNo();

    const SheetBounds expected =
        bounds({c.west, 0, 0}, {c.east, 0, 0}, {c.south, 0, 0}, {c.north, 0, 0});
    EXPECT_EQ(h.state.CurrentBounds, expected);
    EXPECT_EQ(h.state.BoundsHistory[1], expected);
    EXPECT_TRUE(h.state.PointLocated);

    // Corners from the intersections, each moved 3 pixels into the cell.
    const PixelPoint nw = h.screen(c.north, c.west);
    const PixelPoint se = h.screen(c.south, c.east);
    const std::array<QPoint, 5> polygon{QPoint(nw.x + 3, nw.y + 3), QPoint(se.x - 3, nw.y + 3),
                                        QPoint(se.x - 3, se.y - 3), QPoint(nw.x + 3, se.y - 3),
                                        QPoint(nw.x + 3, nw.y + 3)};
    EXPECT_EQ(h.state.MarkPolygon, polygon);

    // The tint is not-xor over what the map shows there.
    const QPoint inside(nw.x + 10, nw.y + 10);
    EXPECT_EQ(h.pixel(inside.x(), inside.y()),
              notXor(rgb(kPaleGreen), map.pixel(inside) & 0xFFFFFF));

    // The two parallels and two meridians found are red.
    const int midX = (nw.x + se.x) / 2 + 7;
    const int midY = (nw.y + se.y) / 2 + 7;
    EXPECT_EQ(h.pixel(midX, se.y), rgb(Qt::red));
    EXPECT_EQ(h.pixel(midX, nw.y), rgb(Qt::red));
    EXPECT_EQ(h.pixel(nw.x, midY), rgb(Qt::red));
    EXPECT_EQ(h.pixel(se.x, midY), rgb(Qt::red));

    // Both bounds each way were lit, the last row's and column's upper line too: their labels
    // stand green at 16 points.
    const MapData &d = h.data;
    EXPECT_GT(greenLabel(h, d.Lat4Lines, d.Lat4Count, c.south, 'R'), 0);
    EXPECT_GT(greenLabel(h, d.Lat4Lines, d.Lat4Count, c.north, 'R'), 0);
    EXPECT_GT(greenLabel(h, d.Long4Lines, d.Long4Count, c.west, 'B'), 0);
    EXPECT_GT(greenLabel(h, d.Long4Lines, d.Long4Count, c.east, 'B'), 0);

    // Each line visited is a pause of 499 ticks.
    EXPECT_EQ(h.clock->waits(499), c.latitudeWaits + c.longitudeWaits);
    EXPECT_EQ(h.clock->totalWaits(), h.clock->waits(499));
}

INSTANTIATE_TEST_SUITE_P(Cells, Step0Test, ::testing::ValuesIn(kStep0Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Step0, LinesPassedOverAreRestoredAndTheirLabelsRewritten)
{
    Harness h;
    h.drawMapAtZoom(1);
    const QImage map = h.image.copy();
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.walk.FindIndexNo();

    // Parallel 12 was lit and put out again: along its length the picture is as it was, save
    // where the meridians found (72, 76, now lit and red) cross it.
    const PixelPoint west = h.screen(12, 68);
    const PixelPoint east = h.screen(12, 100);
    const int x72 = h.screen(12, 72).x;
    const int x76 = h.screen(12, 76).x;
    for (const QRect &band : {QRect(QPoint(west.x - 4, west.y - 5), QPoint(x72 - 5, west.y + 5)),
                              QRect(QPoint(x72 + 5, west.y - 5), QPoint(x76 - 5, west.y + 5)),
                              QRect(QPoint(x76 + 5, west.y - 5), QPoint(east.x, west.y + 5))})
        EXPECT_EQ(differingPixels(map, h.image, band), 0) << band.x();

    // Meridian 68 likewise, between the parallels 28 and 24 that cross it lit.
    const PixelPoint top68 = h.screen(40, 68);
    const int y28 = h.screen(28, 68).y;
    EXPECT_EQ(differingPixels(map, h.image,
                              QRect(QPoint(top68.x - 5, top68.y), QPoint(top68.x + 5, y28 - 5))),
              0);

    // Their labels are back in black at the map's size; the green of the lit label is gone.
    const QRect label12(east.x, east.y - 14, 40, 28);
    EXPECT_EQ(countColour(h.image, label12, rgb(clGreen)), 0);
    EXPECT_GT(countColour(h.image, label12, rgb(Qt::black)), 0);
    // The labels of the lines found stay green, on the outline fill left in the brush.
    const PixelPoint east24 = h.screen(24, 100);
    const QRect label24(east24.x, east24.y - 14, 40, 28);
    EXPECT_GT(countColour(h.image, label24, rgb(clGreen)), 0);
    EXPECT_GT(countColour(h.image, label24, rgb(kMapOutlineFill)), 0);
}

// Every label passed over looks as a fresh drawing of the map writes it: the boxes the lit
// labels stood on are gone, and so is their bite out of a neighbouring label (4 N and 100 E
// meet at one corner). On the fixture and on the shipped map.
TEST(Step0, LabelsPassedOverLeaveNoBoxes)
{
    MapData shipped;
    ASSERT_TRUE(ReadSpatialData(shipped)) << "the compiled-in map layers";
    for (const auto &[name, data] : {std::pair{"fixture", fixtureMap()}, {"shipped", shipped}}) {
        SCOPED_TRACE(name);
        Harness h(data);
        h.drawMapAtZoom(1);
        const QImage fresh = h.image.copy();
        h.setPoint({24, 25, 0}, {73, 25, 0});
        h.walk.FindIndexNo();
        ASSERT_EQ(h.state.CurrentBounds, bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0}));

        struct Graticule {
            const std::vector<PolyLineData> &lines;
            int count;
            char placement;
            std::array<int32_t, 2> found;
        };
        const int labelSize = 10; // the map's at zoom 1
        for (const Graticule &g :
             {Graticule{h.data.Lat4Lines, h.data.Lat4Count, 'R', {24, 28}},
              Graticule{h.data.Long4Lines, h.data.Long4Count, 'B', {72, 76}}}) {
            for (int i = 0; i < g.count; ++i) {
                const PolyLineData &line = g.lines[size_t(i)];
                if (line.LabelValue == g.found[0] || line.LabelValue == g.found[1])
                    continue;
                SCOPED_TRACE(line.LabelValue);
                for (const int size : {labelSize, 16})
                    EXPECT_EQ(differingPixels(fresh, h.image, labelBox(h, line, size, g.placement)),
                              0)
                        << size << " pt";
            }
        }
    }
}

// Dark cores of the glyphs: the red channel reads the same over white and over the fill.
QImage darkMask(const QImage &image, const QRect &area)
{
    QImage mask(area.size(), QImage::Format_Mono);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            mask.setPixel(x, y, qRed(image.pixel(area.x() + x, area.y() + y)) < 0x80 ? 1 : 0);
    return mask;
}

TEST(Step0, LabelsRestoredAtTheZoomedMapSize)
{
    // Zoom 0.75: the map writes its degree values at Round(7.5) = 8 points.
    Harness h;
    h.drawMapAtZoom(0.75);
    const QImage map = h.image.copy();
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.walk.FindIndexNo();

    const PixelPoint east = h.screen(12, 100);
    const QRect label12(east.x + 1, east.y - 12, 30, 24);
    EXPECT_EQ(darkMask(h.image, label12), darkMask(map, label12));
    const PixelPoint south = h.screen(4, 68);
    const QRect label68(south.x - 20, south.y + 1, 40, 20);
    EXPECT_EQ(darkMask(h.image, label68), darkMask(map, label68));
}

TEST(Step0, CellWithAMissingCornerIsNotShadedButRecorded)
{
    // Each corner in turn: any missing one leaves the whole cell unshaded.
    for (const auto &[lat, lon] : {std::pair{28, 72}, {28, 76}, {24, 76}, {24, 72}}) {
        SCOPED_TRACE(testing::Message() << lat << " N " << lon << " E");
        MapData data = fixtureMap();
        removeTick(data, lat, lon);
        Harness h(data);
        h.drawMapAtZoom(1);
        const QImage map = h.image.copy();
        const std::array<QPoint, 5> before = h.state.MarkPolygon;
        h.setPoint({24, 25, 0}, {73, 25, 0});
        h.walk.FindIndexNo();

        const SheetBounds expected = bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0});
        EXPECT_EQ(h.state.CurrentBounds, expected);
        EXPECT_EQ(h.state.BoundsHistory[1], expected);
        EXPECT_EQ(h.state.MarkPolygon, before);
        // Inside the cell, away from its lit edges, nothing has changed.
        const PixelPoint nw = h.screen(28, 72);
        const PixelPoint se = h.screen(24, 76);
        const QRect inner(QPoint(nw.x + 6, nw.y + 6), QPoint(se.x - 6, se.y - 6));
        EXPECT_EQ(differingPixels(map, h.image, inner), 0);
    }
}

TEST(Step0, PointOffTheGraticuleKeepsTheBounds)
{
    Harness h;
    h.drawMapAtZoom(1);
    const SheetBounds before = bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0});
    h.state.CurrentBounds = before;
    h.state.PointLocated = true; // as an earlier walkthrough left it
    h.setPoint({2, 0, 0}, {73, 0, 0});
    h.walk.FindIndexNo();
    EXPECT_FALSE(h.state.PointLocated);
    EXPECT_EQ(h.state.CurrentBounds, before);
    EXPECT_EQ(h.state.BoundsHistory[1], SheetBounds{});
    // Every parallel was put out again; only the meridians found are red.
    const PixelPoint p = h.screen(12, 90);
    EXPECT_EQ(h.pixel(p.x, p.y), rgb(kMapGraticule));
}

TEST(Step0, FindTickPointLeavesPositionWhenNoIntersection)
{
    Harness h;
    PixelPoint position{7, 9};
    h.walk.FindTickPoint(44, 72, position);
    EXPECT_EQ(position, (PixelPoint{7, 9}));
    h.walk.FindTickPoint(28, 72, position);
    EXPECT_EQ(position, h.screen(28, 72));
}

// Step 0 lights the sheet's own edges. The Open Series' zones 42 (66° to 72° E) and 47 (96° to
// 102° E) go on past the map's first and last meridians, so their edges stand at the map's edge
// with an arrow off it; the old series' 4° columns there (68° to 72°, 96° to 100°) end on the
// map's edges, so its values are the lines'. Edges from the series table; on the fixture and on
// the shipped map.
TEST(Step0, LightsTheSheetsOwnEdges)
{
    MapData shipped;
    ASSERT_TRUE(ReadSpatialData(shipped)) << "the compiled-in map layers";
    const struct {
        const char *name;
        IndexLattice lattice;
        DmsAngle latitude;
        DmsAngle longitude;
        std::array<const char *, 4> values; // south, north, west, east
        int32_t west, east;                 // the sheet's [whole degrees]
    } cases[] = {
        {"OpenSeriesZone42",
         IndexLattice::OpenSeries,
         {30, 20, 0},
         {69, 5, 0},
         {"28", "32", "← 66°", "72"},
         66,
         72},
        {"OpenSeriesZone47",
         IndexLattice::OpenSeries,
         {37, 0, 0},
         {97, 59, 59},
         {"36", "40", "96", "102° →"},
         96,
         102},
        {"OldSeriesColumn68",
         IndexLattice::OldSeries,
         {30, 20, 0},
         {69, 5, 0},
         {"28", "32", "68", "72"},
         68,
         72},
        {"OldSeriesColumn96",
         IndexLattice::OldSeries,
         {37, 0, 0},
         {97, 59, 59},
         {"36", "40", "96", "100"},
         96,
         100},
    };
    for (const auto &[mapName, data] : {std::pair{"fixture", fixtureMap()}, {"shipped", shipped}}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(mapName) + " " + c.name);
            Harness h(data);
            h.map.setLattice(c.lattice);
            h.drawMapAtZoom(1);
            h.setPoint(c.latitude, c.longitude);
            h.walk.FindIndexNo();
            EXPECT_EQ(h.state.CurrentBounds.West, (DmsAngle{c.west, 0, 0}));
            EXPECT_EQ(h.state.CurrentBounds.East, (DmsAngle{c.east, 0, 0}));

            const std::vector<Walkthrough::LitValue> values = h.walk.edgeValues();
            ASSERT_EQ(values.size(), 4u);
            for (size_t i = 0; i < values.size(); ++i) {
                SCOPED_TRACE(c.values[i]);
                EXPECT_EQ(values[i].text, QString::fromUtf8(c.values[i]));
                EXPECT_TRUE(h.image.rect().contains(values[i].box));
                // The picture shows that text, lit, and nothing else green in its box: the
                // green glyphs are those of the text written there alone.
                QImage alone = makeCanvasImage(h.image.width(), h.image.height());
                Canvas write(&alone);
                write.setBrushStyle(Canvas::BrushStyle::Clear);
                write.setFontSize(16);
                write.setFontColor(clGreen);
                write.textOut(values[i].box.x(), values[i].box.y(), QString::fromUtf8(c.values[i]));
                write.flush();
                int differing = 0;
                int glyphs = 0;
                for (int y = values[i].box.top(); y <= values[i].box.bottom(); ++y)
                    for (int x = values[i].box.left(); x <= values[i].box.right(); ++x) {
                        const bool expected = (alone.pixel(x, y) & 0xFFFFFF) == rgb(clGreen);
                        glyphs += expected;
                        differing += expected != (h.pixel(x, y) == rgb(clGreen));
                    }
                EXPECT_GT(glyphs, 20);
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

TEST(Step0, ShippedDataDefaultPoint)
{
    MapData data;
    ASSERT_TRUE(ReadSpatialData(data)) << "the compiled-in map layers";
    Harness h(data);
    h.drawMapAtZoom(1);
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.walk.FindIndexNo();
    EXPECT_EQ(h.state.CurrentBounds, bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0}));
    // The shipped intersections cover this cell: it is shaded.
    EXPECT_NE(h.state.MarkPolygon[0], QPoint());
    EXPECT_EQ(h.state.MarkPolygon[4], h.state.MarkPolygon[0]);
}

} // namespace
} // namespace quadrivo::test
