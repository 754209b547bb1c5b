// SPDX-License-Identifier: MIT
#include "map/index_map.h"
#include "map/map_data.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quadrivo;

namespace {

// The design sizes: scroll box 969 x 700, picture 644 x 696.
struct MapFixture : ::testing::Test {
    // The map is built in the body, after the data has been read, and works on the fixture's own
    // view and canvas. Tests can therefore set the zoom directly and read back pixels and pen
    // settings.
    MapFixture() : image(makeCanvasImage(644, 696)), canvas(&image), pacer(clock)
    {
        ReadSpatialData(data);
        map = std::make_unique<IndexMap>(data, view, canvas, pacer);
        map->setScrollBoxSize([] { return QSize(969, 700); });
    }
    // Members are initialised in the order they are declared, so the clock must stand above the
    // pacer made from it, and the image above its canvas.
    std::shared_ptr<test::VirtualClock> clock = std::make_shared<test::VirtualClock>();
    MapData data;
    MapView view;
    QImage image;
    Canvas canvas;
    Pacer pacer;
    // Declared last so that it is destroyed first, before the data, view, canvas and pacer it was
    // given.
    std::unique_ptr<IndexMap> map;
};

} // namespace

// Exact halves go to the even neighbour: 2.5 gives 2 and 7.5 gives 8. Anything past the half
// rounds as usual, so 2.51 gives 3.
TEST(MapView, RoundHalfEven)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(7.5), 8);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.51), 3);
}

TEST(MapView, FitAndOffsetsAtTheDesignSizes)
{
    // Expected values: the worked sizes of the map view (height ratio 650 / 0.90092 governs).
    struct Row {
        const char *name;
        double zoom;
        int offsetX;
        int offsetY;
    } rows[] = {
        {"full size", 1.0, 15, 35}, {"zoomed in", 1.5, -138, -127}, {"shrunk", 0.0, 322, 360}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MapView view;
        view.ZoomFactor = row.zoom;
        CalculateSF(view, kWorldExtent, 969, 700, 644, 696);
        // 650 / 0.90092 is about 721.485. The tolerance shrinks with the zoom but not to nothing:
        // at zoom 0 it is 0.0001, so the scale there must be practically zero.
        EXPECT_NEAR(view.MapScale, 721.48 * row.zoom, 0.01 * std::max(row.zoom, 0.01));
        EXPECT_EQ(view.MapOffsetX, row.offsetX);
        EXPECT_EQ(view.MapOffsetY, row.offsetY);
        EXPECT_EQ(view.ViewRect, (PixelRect{1, 1, 644, 696}));
    }
    MapView view;
    view.ZoomFactor = 1;
    CalculateSF(view, kWorldExtent, 969, 700, 644, 696);
    const MapBox &w = kWorldExtent;
    // Map y grows upwards and screen y downwards. The lower left corner lands at x 15, the x
    // offset, and at y 661, the picture's 696 less the y offset of 35. The top is 650 pixels
    // higher, at 11.
    EXPECT_EQ(MapToScreen(view, w, {w.Xmin, w.Ymin}), (PixelPoint{15, 661}));
    EXPECT_EQ(MapToScreen(view, w, {w.Xmax, w.Ymax}), (PixelPoint{629, 11}));
    // At zoom 0 the scale is zero, so the point chosen does not matter: it falls on the offsets, x
    // 322 and y 696 - 360 = 336.
    view.ZoomFactor = 0;
    CalculateSF(view, kWorldExtent, 969, 700, 644, 696);
    EXPECT_EQ(MapToScreen(view, w, {0.5, 0.5}), (PixelPoint{322, 336}));
}

TEST_F(MapFixture, AppearAndDisAppearFrameCounts)
{
    pacer.AnimationSpeed = 1;
    map->Appear();
    // The zoom grows by 1/32 a frame, from 0.03125 up to 1, which makes 32 frames.
    EXPECT_EQ(map->framesDrawn(), 32);
    EXPECT_EQ(view.ZoomFactor, 1.0);
    EXPECT_EQ(clock->totalWaits(), 32); // one clock step per frame

    // With a zoom already set, Appear draws a single frame and leaves the zoom alone. The frame
    // counter runs on through the test, hence 33.
    view.ZoomFactor = 1.5;
    map->Appear();
    EXPECT_EQ(map->framesDrawn(), 33);
    EXPECT_EQ(view.ZoomFactor, 1.5);

    map->DisAppear();
    // Shrinking takes the same step of 1/32, so from 1.5 it needs 1.5 x 32 = 48 frames.
    EXPECT_EQ(map->framesDrawn(), 33 + 48);
    EXPECT_EQ(view.ZoomFactor, 0.0);

    view.ZoomFactor = 1;
    // At speed 0 DisAppear draws nothing and keeps the zoom, so the count stays at 33 + 48 = 81.
    pacer.AnimationSpeed = 0;
    map->DisAppear();
    EXPECT_EQ(map->framesDrawn(), 81);
    EXPECT_EQ(view.ZoomFactor, 1.0);
}

TEST_F(MapFixture, WheelZoomsOnlyWithCtrlAndWhileIdle)
{
    view.ZoomFactor = 1;
    // Each notch takes off 1/32, so 28 of them lead from 1 to 4/32 = 0.125. These fractions are
    // exact in binary, which is why the zoom can be compared without a tolerance.
    for (int notch = 0; notch < 28; ++notch)
        EXPECT_TRUE(map->FormMouseWheel(-1, true, -120));
    EXPECT_EQ(view.ZoomFactor, 0.125);
    // 0.125 is the smallest zoom the wheel reaches. A further notch is still reported as handled
    // but changes nothing.
    EXPECT_TRUE(map->FormMouseWheel(-1, true, 0)); // no rotation counts as towards the user
    EXPECT_EQ(view.ZoomFactor, 0.125);
    const int frames = map->framesDrawn();
    // Refused without Ctrl, and again when the first argument is 0 instead of -1. A refused notch
    // draws no frame and leaves the zoom as it was.
    EXPECT_FALSE(map->FormMouseWheel(-1, false, 120));
    EXPECT_FALSE(map->FormMouseWheel(0, true, 120));
    EXPECT_EQ(map->framesDrawn(), frames);
    EXPECT_EQ(view.ZoomFactor, 0.125);
    EXPECT_TRUE(map->FormMouseWheel(-1, true, 120));
    EXPECT_EQ(view.ZoomFactor, 0.15625);
}

TEST_F(MapFixture, SheetNumberSizeFollowsTheZoom)
{
    // Round(16 x zoom), ties to even.
    const std::pair<double, int> rows[] = {
        {1.0, 16}, {0.5, 8}, {0.25, 4}, {0.75, 12}, {0.03125, 0}};
    for (const auto &[zoom, size] : rows) {
        SCOPED_TRACE(zoom);
        view.ZoomFactor = zoom;
        // The scale and offsets are worked out from the zoom here, so this has to follow a change
        // of zoom and precede the drawing.
        map->CalculateSF();
        map->DrawMap();
        // DrawMap leaves the font at the size of the sheet numbers. At zoom 0.03125 that is 16 x
        // 0.03125 = 0.5, a tie that goes to 0.
        EXPECT_EQ(canvas.fontSize(), size);
        // Two more ties, at ten times the zoom: 2.5 goes to 2 and 7.5 to 8.
        EXPECT_EQ(RoundHalfEven(10 * zoom), zoom == 0.25   ? 2
                                            : zoom == 0.75 ? 8
                                                           : RoundHalfEven(10 * zoom));
    }
}

TEST_F(MapFixture, DrawingLandsWhereTheTransformPutsIt)
{
    view.ZoomFactor = 1;
    map->CalculateSF();
    map->DrawMap();
    // Canvas settings left behind for the locating that follows.
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.penColor(), kGray);
    EXPECT_EQ(canvas.brushStyle(), Canvas::BrushStyle::Clear);
    EXPECT_EQ(canvas.brushColor(), kOutlineFill);

    // Finds the pixel through the map's own transform, so these checks test that the drawing and
    // MapToScreen agree.
    const auto pixelAt = [&](double lat, double lon) {
        const PixelPoint p = map->MapToScreen(ProjectToMap(lat, lon));
        return image.pixel(p.x, p.y);
    };
    // The graticule lines lie 4° apart, so 23 N 77 E is clear of them and shows the land's fill.
    // The two grey checks sit on one line each: 86 E and 26 N are not multiples of 4.
    EXPECT_EQ(pixelAt(23.0, 77.0), kOutlineFill.rgb()) << "inland";
    EXPECT_EQ(pixelAt(15.0, 70.0), qRgb(255, 255, 255)) << "Arabian Sea";
    EXPECT_EQ(pixelAt(24.0, 86.0), kGray.rgb()) << "on the 24° parallel";
    EXPECT_EQ(pixelAt(26.0, 80.0), kGray.rgb()) << "on the 80° meridian";
    EXPECT_EQ(image.pixel(1, 300), qRgb(0, 0, 0)) << "the picture's frame";

    // The "45" label sits centred on its point: dark pixels near it, none far from it.
    const TopoPointData *label = nullptr;
    // The search stops at TopoNumCount, the number of labels in use, not at the container's size.
    for (int i = 0; i < data.TopoNumCount; ++i)
        if (data.TopoNums[size_t(i)].Num == "45")
            label = &data.TopoNums[size_t(i)];
    ASSERT_NE(label, nullptr);
    const PixelPoint c = map->MapToScreen({label->X, label->Y});
    // The text is measured at 16, the size numbers have at zoom 1, so the box searched below is
    // just the label's own.
    canvas.setFontSize(16);
    const int w = canvas.textWidth("45");
    const int h = canvas.textHeight("45");
    int dark = 0;
    for (int y = c.y - h / 2; y < c.y + h / 2; ++y)
        for (int x = c.x - w / 2; x < c.x + w / 2; ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    EXPECT_GT(dark, 40);
}

TEST_F(MapFixture, SmallIslandsAndCoastsShowAtFullSize)
{
    view.ZoomFactor = 1;
    map->CalculateSF();
    map->DrawMap();
    struct Row {
        const char *name;
        double lat, lon; // [degrees]
    };
    // Positions from a gazetteer, rounded.
    const Row rows[] = {
        {"Kavaratti, Lakshadweep", 10.57, 72.64},
        {"Car Nicobar", 9.16, 92.80},
        {"Kutch creek islands", 23.70, 68.15},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const PixelPoint c = map->MapToScreen(ProjectToMap(row.lat, row.lon));
        // Counts outline pixels in a square of 7 by 7 around the place, which leaves room for the
        // rounded position. Three are enough to show that a small island has not vanished.
        int outline = 0;
        for (int y = c.y - 3; y <= c.y + 3; ++y)
            for (int x = c.x - 3; x <= c.x + 3; ++x)
                outline += image.pixel(x, y) == kOutlinePen.rgb();
        EXPECT_GT(outline, 2);
    }
}

TEST_F(MapFixture, EveryNumberedCellShowsANumberAndNoOtherDoes)
{
    view.ZoomFactor = 1;
    map->CalculateSF();
    map->DrawMap();
    // "88" stands in for any two-digit number, so the numbered and the blank cells are searched
    // with a box of the same size.
    canvas.setFontSize(16);
    const int w = canvas.textWidth("88");
    const int h = canvas.textHeight("88");
    struct Row {
        // Numbers rise by one for each 4° southwards in a column. The column at 92 E starts with
        // 80 at 36 N, so eight rows down, at 4 N, stands 88.
        const char *number; // "" where the rules number no point of the cell
        int south, west;    // the cell's corner [degrees]
    };
    // Numbers from the sheet rules (column base plus row); the blank cells are refused by them.
    const Row rows[] = {
        {"37", 36, 68}, {"38", 32, 68}, {"39", 28, 68}, {"45", 24, 72}, {"51", 36, 76},
        {"60", 36, 80}, {"79", 20, 88}, {"80", 36, 92}, {"88", 4, 92},  {"97", 4, 96},
        {"", 12, 68},   {"", 4, 68},    {"", 8, 84},    {"", 12, 88},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.south << " N " << row.west << " E " << row.number);
        // Half a step from the corner is the middle of the cell, where the number is drawn: the
        // cell of 45, with its corner at 24 N 72 E, is searched around 26 N 74 E.
        const PixelPoint c = map->MapToScreen(
            ProjectToMap(row.south + kGraticuleStep / 2.0, row.west + kGraticuleStep / 2.0));
        int dark = 0;
        for (int y = c.y - h / 2; y < c.y + h / 2; ++y)
            for (int x = c.x - w / 2; x < c.x + w / 2; ++x)
                dark += qGray(image.pixel(x, y)) < 80;
        // A blank cell may not hold even one dark pixel, while a number has to leave more than 40.
        if (*row.number)
            EXPECT_GT(dark, 40);
        else
            EXPECT_EQ(dark, 0);
    }
}

TEST_F(MapFixture, TwoPartPolygonDrawsTwoSeparatePolygons)
{
    view.ZoomFactor = 1;
    map->CalculateSF();
    PolygonShpInfo shape;
    shape.NumParts = 2;
    // Each entry is the index in Points where a part begins. A closed square takes five points, so
    // the second begins at 5.
    shape.Parts = {0, 5};
    // Two squares in map units, each closed.
    const MapBox &w = kWorldExtent;
    // Gives the four corners and then the first again, since a part must end where it began.
    auto sq = [&](double x, double y, double s) {
        return std::vector<MapPoint>{{x, y}, {x, y + s}, {x + s, y + s}, {x + s, y}, {x, y}};
    };
    shape.Points = sq(w.Xmin + 0.1, w.Ymin + 0.1, 0.05);
    const auto second = sq(w.Xmin + 0.4, w.Ymin + 0.1, 0.05);
    shape.Points.insert(shape.Points.end(), second.begin(), second.end());
    shape.NumPoints = 10;
    canvas.setPenWidth(1);
    // Clears to white, so the gap between the squares can be compared with plain white.
    map->ClearWindow();
    map->DrawPolygon(shape, Qt::red, Qt::blue, true);
    const auto centre = [&](double x, double y) {
        const PixelPoint p = map->MapToScreen({x, y});
        return image.pixel(p.x, p.y);
    };
    // The middles of the squares: 0.1 + 0.05 / 2 = 0.125 and 0.4 + 0.025 = 0.425. The last check,
    // at 0.275, is halfway across the gap from 0.15 to 0.4.
    EXPECT_EQ(centre(w.Xmin + 0.125, w.Ymin + 0.125), QColor(Qt::blue).rgb());
    EXPECT_EQ(centre(w.Xmin + 0.425, w.Ymin + 0.125), QColor(Qt::blue).rgb());
    EXPECT_EQ(centre(w.Xmin + 0.275, w.Ymin + 0.125), qRgb(255, 255, 255)) << "nothing between";
}

TEST(MapView, ScreenToMapUndoesMapToScreen)
{
    // No row has zoom 0, because there the whole map falls on one pixel and no way back exists.
    struct Row {
        const char *name;
        double zoom;
        int imageWidth, imageHeight;
    } rows[] = {
        // The design picture, the opening zoom's first frame, zoomed in by the wheel, and a
        // picture wider than it is tall.
        {"full size", 1.0, 644, 696},
        {"first frame", 0.03125, 644, 696},
        {"zoomed in", 1.5, 644, 696},
        {"wide", 1.0, 1200, 500},
    };
    const MapBox &w = kWorldExtent;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MapView view;
        view.ZoomFactor = row.zoom;
        CalculateSF(view, w, 969, 700, row.imageWidth, row.imageHeight);
        // Starts 20 pixels outside the picture and ends as far beyond it, since the inverse must
        // hold off the picture too. The uneven steps sample it without visiting each pixel.
        for (int y = -20; y < row.imageHeight + 20; y += 7)
            for (int x = -20; x < row.imageWidth + 20; x += 13) {
                const PixelPoint pixel{x, y};
                ASSERT_EQ(MapToScreen(view, w, ScreenToMap(view, w, pixel)), pixel);
            }
        // A map point comes back within half a pixel.
        for (const MapPoint &m :
             {MapPoint{0.3, 0.4}, MapPoint{w.Xmin, w.Ymax}, MapPoint{0.9, 0.1}}) {
            // MapToScreen rounds to whole pixels, so up to half a pixel is lost on each axis.
            // Multiplying by the scale turns the difference from map units into pixels.
            const MapPoint back = ScreenToMap(view, w, MapToScreen(view, w, m));
            EXPECT_LE(std::abs(back.X - m.X) * view.MapScale, 0.5);
            EXPECT_LE(std::abs(back.Y - m.Y) * view.MapScale, 0.5);
        }
    }
}

TEST_F(MapFixture, PointAtFindsThePointUnderAPixelOnTheGraticuleOnly)
{
    // Before CalculateSF has run there is no scale to go back by, so the answer is empty. Once it
    // has run, pointAt works without a drawing.
    EXPECT_FALSE(map->pointAt(QPoint(300, 300))) << "no map drawn yet";
    view.ZoomFactor = 1;
    map->CalculateSF();
    // The graticule spans 4 to 40 N and 68 to 100 E. The rows off the map each miss a single edge
    // by half a degree, so each edge is tested alone.
    struct Row {
        const char *name;
        double lat, lon; // [degrees]
        bool onMap;
    } rows[] = {
        {"Udaipur", 24.42, 73.42, true},         {"south-west corner", 4.1, 68.1, true},
        {"north-east corner", 39.9, 99.9, true}, {"south of 4 N", 3.5, 80, false},
        {"west of 68 E", 20, 67.5, false},       {"east of 100 E", 20, 100.5, false},
        {"north of 40 N", 40.5, 80, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const PixelPoint p = map->MapToScreen(ProjectToMap(row.lat, row.lon));
        const std::optional<LatLon> found = map->pointAt(QPoint(p.x, p.y));
        ASSERT_EQ(found.has_value(), row.onMap);
        // The 0.05° allowed is 3', a little more than that one pixel.
        if (found) {
            // A pixel is about 2.5' across at full size.
            EXPECT_NEAR(found->Latitude, row.lat, 0.05);
            EXPECT_NEAR(found->Longitude, row.lon, 0.05);
        }
    }
    // Inside the picture but off the map, which at this zoom starts at x 15 and y 11.
    EXPECT_FALSE(map->pointAt(QPoint(2, 2))) << "the picture's corner";
}

TEST_F(MapFixture, PickMarkIsASmallRedCross)
{
    view.ZoomFactor = 1;
    map->CalculateSF();
    map->DrawMap();
    const QPoint at(300, 320);
    map->drawPickMark(at);
    const QRgb red = qRgb(255, 0, 0);
    // The arms reach at least 6 pixels each way from the point. The checks after the loop show
    // that they end before 8 and that the corners between them stay unmarked.
    for (int d = -6; d <= 6; ++d) {
        EXPECT_EQ(image.pixel(at.x() + d, at.y()), red) << d;
        EXPECT_EQ(image.pixel(at.x(), at.y() + d), red) << d;
    }
    EXPECT_NE(image.pixel(at.x() + 8, at.y()), red);
    EXPECT_NE(image.pixel(at.x() - 8, at.y()), red);
    EXPECT_NE(image.pixel(at.x() + 5, at.y() + 5), red);
    // The mark must leave the pen as DrawMap did, or later drawing would take on its settings.
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.penMode(), Canvas::PenMode::Copy);
}

// The Open Series index: its zone meridians instead of the 4° ones, its cells' numbers, the
// zone numbers and band letters in blue; the old index comes back when asked.
TEST_F(MapFixture, OpenSeriesLatticeReplacesTheOldOne)
{
    // A pixel of slack across the line for the rounding of its ends.
    const auto onLine = [&](double lat, double lon) {
        const PixelPoint p = map->MapToScreen(ProjectToMap(lat, lon));
        // Looks to the left and right only, which suits meridians; a parallel would need slack up
        // and down.
        for (int x = p.x - 1; x <= p.x + 1; ++x)
            if (image.pixel(x, p.y) == kGray.rgb())
                return true;
        return false;
    };
    // Counts the label's ink in a box of its own text size around its point. An ink of 0 means any
    // dark pixel; another value must match exactly, with the alpha bits masked off on the pixel,
    // so the caller has to pass a colour without them.
    const auto inkAround = [&](const TopoPointData &label, QRgb ink, int size) {
        canvas.setFontSize(size);
        const QString text = QString::fromStdString(label.Num);
        const PixelPoint c = map->MapToScreen({label.X, label.Y});
        const int w = canvas.textWidth(text) / 2;
        const int h = canvas.textHeight(text) / 2;
        int count = 0;
        for (int y = c.y - h; y < c.y + h; ++y)
            for (int x = c.x - w; x < c.x + w; ++x)
                count += ink == 0 ? qGray(image.pixel(x, y)) < 80
                                  : (image.pixel(x, y) & 0xFFFFFF) == ink;
        return count;
    };
    view.ZoomFactor = 1;
    map->CalculateSF();
    // Only chooses the index; the picture changes with the next DrawMap. The view stays the same,
    // so CalculateSF need not run again.
    map->setLattice(IndexLattice::OpenSeries);
    map->DrawMap();
    // Zone meridians lie 6° apart, so 78 E is one and 80 E is not. 68 E is not one either, but it
    // is drawn as the edge.
    EXPECT_TRUE(onLine(26.0, 78.0)) << "the 78° zone meridian";
    EXPECT_FALSE(onLine(26.0, 80.0)) << "no 80° meridian";
    EXPECT_TRUE(onLine(30.0, 68.0)) << "the map's western edge";
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_GT(data.OpenNumCount, 0);
    for (int i = 0; i < data.OpenNumCount; ++i)
        EXPECT_GT(inkAround(data.OpenNums[size_t(i)], 0, 16), 30) << data.OpenNums[size_t(i)].Num;
    ASSERT_GT(data.ZoneBandLabelCount, 0);
    for (int i = 0; i < data.ZoneBandLabelCount; ++i) {
        const TopoPointData &label = data.ZoneBandLabels[size_t(i)];
        const QRgb blue = kZoneBandLabel.rgb() & 0xFFFFFF;
        // The threshold is lower than for the cell numbers because only pixels of exactly this
        // blue count.
        EXPECT_GT(inkAround(label, blue, kZoneBandLabelSize), 5) << label.Num;
        // Inside the picture and clear of its frame.
        const PixelPoint c = map->MapToScreen({label.X, label.Y});
        EXPECT_GT(c.x, 10);
        EXPECT_LT(c.x, 644 - 10);
        EXPECT_GT(c.y, 10);
    }

    map->setLattice(IndexLattice::OldSeries);
    map->DrawMap();
    EXPECT_TRUE(onLine(26.0, 80.0));
    EXPECT_FALSE(onLine(26.0, 78.0));
}

TEST_F(MapFixture, TheMapDrawnAgainIsTheMapDrawnAfresh)
{
    // What a map drawn from scratch at the view leaves: its pixels and the canvas settings.
    const auto fresh = [&](IndexLattice lattice) {
        // A copy that brings the scale and offsets along, so the fresh map needs no CalculateSF
        // and cannot disturb the view under test.
        MapView freshView = view;
        QImage freshImage = makeCanvasImage(644, 696);
        Canvas freshCanvas(&freshImage);
        IndexMap freshMap(data, freshView, freshCanvas, pacer);
        freshMap.setLattice(lattice);
        freshMap.DrawMap();
        // The image is copied in full so that later drawing cannot alter what was recorded.
        return std::tuple(freshCanvas.image()->copy(), freshCanvas.fontSize(),
                          freshCanvas.fontColor(), freshCanvas.penWidth(),
                          freshCanvas.brushStyle(), freshCanvas.penPos());
    };
    const auto now = [&] {
        // Must list the same things in the same order as the fresh map's tuple, since the two are
        // compared place by place.
        return std::tuple(canvas.image()->copy(), canvas.fontSize(), canvas.fontColor(),
                          canvas.penWidth(), canvas.brushStyle(), canvas.penPos());
    };
    // Spoils both the picture and the canvas settings, including the pen's position, so a map
    // drawn afterwards has to put all of them right by itself.
    const auto scribble = [&] {
        canvas.setPenWidth(4);
        canvas.setFontSize(40);
        canvas.moveTo(10, 10);
        canvas.lineTo(300, 400);
    };
    pacer.AnimationSpeed = 0;
    map->Appear(); // keeps its last frame
    // Noted and not assumed, so the check below depends only on the one frame that the second
    // Appear adds.
    const int zoomFrames = map->framesDrawn();
    scribble();
    map->Appear(); // a step on the index map: one frame at the same view
    EXPECT_EQ(map->framesDrawn(), zoomFrames + 1);
    EXPECT_TRUE(now() == fresh(IndexLattice::OldSeries));

    // The other lattice, and another zoom, are drawn, not the kept frame.
    scribble();
    // The view is unchanged here, so a kept frame must be matched against the lattice as well as
    // the view.
    map->setLattice(IndexLattice::OpenSeries);
    map->DrawMap();
    EXPECT_TRUE(now() == fresh(IndexLattice::OpenSeries));
    map->setLattice(IndexLattice::OldSeries);
    // The wheel redraws the map itself, so no DrawMap follows. The fresh map copies the view after
    // this step and is drawn at the new zoom.
    ASSERT_TRUE(map->FormMouseWheel(-1, true, -120));
    EXPECT_TRUE(now() == fresh(IndexLattice::OldSeries));
}
