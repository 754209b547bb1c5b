// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quadrivo::test {
namespace {

constexpr int L = 644 / 2 - 200;
constexpr int T = 696 / 2 - 200;

const SheetBounds kSheet45 = bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0});
const SheetBounds kSheet45H = bounds({73, 0, 0}, {74, 0, 0}, {24, 0, 0}, {25, 0, 0});
const SheetBounds kSheet45H7 = bounds({73, 15, 0}, {73, 30, 0}, {24, 15, 0}, {24, 30, 0});

const QRgb kRed = 0xFF0000;
const QRgb kYellow = 0xFFFF00;

// The marker circle: pixels of `colour` in a ring around (mx, my), off its cross-hairs.
struct Ring {
    int count = 0;
    double cx = 0;
    double cy = 0;
    int outside = 0; // pixels of the colour a little beyond the ring
};

Ring findRing(const QImage &image, int mx, int my, QRgb colour)
{
    Ring ring;
    for (int y = my - 9; y <= my + 9; ++y) {
        for (int x = mx - 9; x <= mx + 9; ++x) {
            if (std::abs(x - mx) <= 1 || std::abs(y - my) <= 1)
                continue;
            if ((image.pixel(x, y) & 0xFFFFFF) != colour)
                continue;
            if (std::hypot(x - mx, y - my) < 7.5) {
                ++ring.count;
                ring.cx += x;
                ring.cy += y;
            } else {
                ++ring.outside;
            }
        }
    }
    if (ring.count > 0) {
        ring.cx /= ring.count;
        ring.cy /= ring.count;
    }
    return ring;
}

void expectMarkerAt(const Harness &h, int mx, int my)
{
    // Inside the tinted block the red circle reads through the not-xor tint.
    const Ring ring = findRing(h.image, mx, my, notXor(rgb(kPaleGreen), kRed));
    EXPECT_GE(ring.count, 16);
    EXPECT_EQ(ring.outside, 0);
    // The circle's box runs from mx - 5 to mx + 4, so its centre is half a pixel up and left of
    // the marker pixel; allow a pixel for the pen geometry.
    EXPECT_NEAR(ring.cx, mx - 0.5, 1.0);
    EXPECT_NEAR(ring.cy, my - 0.5, 1.0);
}

// Green pixels of one value record, measured with the style it was written in.
int greenIn(Harness &h, const TxtInfo &record, bool bold)
{
    h.canvas.setFontSize(14);
    h.canvas.setFontBold(bold);
    const QRect box(record.X, record.Y, h.canvas.textWidth(record.Text),
                    h.canvas.textHeight(record.Text));
    return countColour(h.image, box, rgb(clGreen));
}

TEST(LocateBlock, Step1DefaultPoint)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    EXPECT_TRUE(h.runDiagram(2, kSheet45));
    const WalkthroughState &s = h.state;

    EXPECT_TRUE(s.PointLocated);
    EXPECT_EQ(s.CurrentBounds, kSheet45H);
    EXPECT_EQ(s.BoundsHistory[2], kSheet45H);
    EXPECT_EQ(s.SavedBounds, kSheet45);
    // Block H: the second column, bottom row; ViewRect and the outline 3 pixels inside it.
    EXPECT_EQ(h.view.ViewRect, (PixelRect{L + 103, T + 303, L + 197, T + 397}));
    const std::array<QPoint, 5> polygon{QPoint(L + 103, T + 303), QPoint(L + 197, T + 303),
                                        QPoint(L + 197, T + 397), QPoint(L + 103, T + 397),
                                        QPoint(L + 103, T + 303)};
    EXPECT_EQ(s.MarkPolygon, polygon);

    expectMarkerAt(h, L + 142, T + 358);
    // The cross-hairs, dotted red across the square, pure red outside the block.
    EXPECT_GT(countColour(h.image, QRect(L + 142, T + 5, 1, 90), kRed), 20);
    EXPECT_GT(countColour(h.image, QRect(L + 210, T + 358, 80, 1), kRed), 20);

    // The band's lines in red: 24 and 25 N, 73 and 74 E.
    EXPECT_EQ(h.pixel(L + 50, T + 400), kRed);
    EXPECT_EQ(h.pixel(L + 350, T + 300), kRed);
    EXPECT_EQ(h.pixel(L + 100, T + 50), kRed);
    EXPECT_EQ(h.pixel(L + 200, T + 250), kRed);
    // Still lit in yellow beside the red; 72 E was lit and put out again.
    EXPECT_EQ(h.pixel(L + 50, T + 304), kYellow);
    EXPECT_EQ(h.pixel(L + 204, T + 50), kYellow);
    EXPECT_EQ(h.pixel(L + 4, T + 50), rgb(Qt::white));
    EXPECT_EQ(h.pixel(L + 350, T + 204), rgb(Qt::white));

    // The tint inside the block, not-xor over white.
    EXPECT_EQ(h.pixel(L + 110, T + 310), rgb(kPaleGreen));
    EXPECT_EQ(h.pixel(L + 90, T + 310), rgb(Qt::white));

    // The four values of the band turn green, corner values bold; the others do not.
    EXPECT_GT(greenIn(h, s.LeftLatLabels[1], true), 10);
    EXPECT_GT(greenIn(h, s.RightLatLabels[1], true), 10);
    EXPECT_GT(greenIn(h, s.LeftLatLabels[2], false), 10);
    EXPECT_GT(greenIn(h, s.RightLatLabels[2], false), 10);
    EXPECT_GT(greenIn(h, s.TopLongLabels[2], false), 10);
    EXPECT_GT(greenIn(h, s.BottomLongLabels[3], false), 10);
    EXPECT_EQ(greenIn(h, s.TopLongLabels[1], true), 0);
    EXPECT_EQ(greenIn(h, s.LeftLatLabels[3], false), 0);
    EXPECT_EQ(greenIn(h, s.TopLongLabels[4], false), 0);

    // Left as the tint left it, but in copy mode.
    EXPECT_EQ(h.canvas.penMode(), Canvas::PenMode::Copy);
    EXPECT_EQ(h.canvas.penStyle(), Canvas::PenStyle::Dot);
    EXPECT_EQ(h.canvas.penColor(), clGreen);
    EXPECT_EQ(h.canvas.brushStyle(), Canvas::BrushStyle::Solid);
}

TEST(LocateBlock, Step2DefaultPoint)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(4, kSheet45H);
    EXPECT_EQ(h.state.CurrentBounds, kSheet45H7);
    EXPECT_EQ(h.state.BoundsHistory[4], kSheet45H7);
    // Block 7: second column, third row from the top.
    const int left = L + 100;
    const int bottom = T + 300;
    EXPECT_EQ(h.view.ViewRect, (PixelRect{left + 3, bottom - 97, left + 97, bottom - 3}));
    // 10' into a 15' block of 100 pixels.
    expectMarkerAt(h, left + 67, bottom - 67);
}

TEST(LocateBlock, Step3DefaultPoint)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(5, kSheet45H7);
    // NE: the upper row and the right column.
    EXPECT_EQ(h.state.CurrentBounds, bounds({73, 22, 30}, {73, 30, 0}, {24, 22, 30}, {24, 30, 0}));
    EXPECT_EQ(h.state.BoundsHistory[5], h.state.CurrentBounds);
    EXPECT_EQ(h.view.ViewRect, (PixelRect{L + 203, T + 3, L + 397, T + 197}));
    // 150 seconds into a block of 450 seconds and 200 pixels.
    expectMarkerAt(h, L + 200 + 67, T + 200 - 67);
    // Index 3 is a corner value there: the north and east values are green and bold.
    EXPECT_GT(greenIn(h, h.state.LeftLatLabels[3], true), 10);
    EXPECT_GT(greenIn(h, h.state.TopLongLabels[3], true), 10);
    EXPECT_GT(greenIn(h, h.state.TopLongLabels[2], false), 10);
}

TEST(LocateBlock, PointOnInnerGridLinesGoesNorthAndEast)
{
    Harness h;
    h.setPoint({25, 0, 0}, {73, 0, 0});
    h.runDiagram(2, kSheet45);
    EXPECT_EQ(h.state.CurrentBounds, bounds({73, 0, 0}, {74, 0, 0}, {25, 0, 0}, {26, 0, 0}));
    // Three lines stay lit each way: 24, 25, 26 N and 72, 73, 74 E; 27 N and 75 E do not.
    for (const int y : {T + 400, T + 300, T + 200})
        EXPECT_EQ(h.pixel(L + 350, y + 4), kYellow) << y - T;
    EXPECT_EQ(h.pixel(L + 350, T + 104), rgb(Qt::white));
    for (const int x : {L, L + 100, L + 200})
        EXPECT_EQ(h.pixel(x + 4, T + 50), kYellow) << x - L;
    EXPECT_EQ(h.pixel(L + 304, T + 50), rgb(Qt::white));
    // The red band is the northern one: 25 and 26 N.
    EXPECT_EQ(h.pixel(L + 350, T + 200), kRed);
    // 24 N stays lit over the black edge, not red.
    EXPECT_EQ(h.pixel(L + 350, T + 400), notXor(kYellow, rgb(Qt::black)));
    EXPECT_EQ(h.view.ViewRect, (PixelRect{L + 103, T + 203, L + 197, T + 297}));
}

TEST(LocateBlock, PointOnSouthWestCorner)
{
    Harness h;
    h.pacer.AnimationSpeed = 1;
    h.setPoint({24, 0, 0}, {72, 0, 0});
    h.runDiagram(2, kSheet45);
    EXPECT_EQ(h.state.CurrentBounds, bounds({72, 0, 0}, {73, 0, 0}, {24, 0, 0}, {25, 0, 0}));
    EXPECT_EQ(h.view.ViewRect, (PixelRect{L + 3, T + 303, L + 97, T + 397}));
    // Two lines each way, one pause each.
    EXPECT_EQ(h.clock->waits(400), 4);
    EXPECT_EQ(h.pixel(L + 50, T + 300), kRed);
    EXPECT_EQ(h.pixel(L + 100, T + 50), kRed);
    EXPECT_EQ(h.pixel(L + 204, T + 50), rgb(Qt::white));
}

TEST(LocateBlock, LinesPassedOverLeaveThePictureAsItWas)
{
    Harness h;
    h.pacer.AnimationSpeed = 1;
    QImage diagram;
    h.clock->onWait = [&](qint64 us) {
        if (us == 453125) // the pause after each block label; the last precedes the locating
            diagram = h.image.copy();
    };
    h.setPoint({26, 30, 0}, {75, 30, 0});
    h.runDiagram(2, kSheet45);
    EXPECT_EQ(h.state.CurrentBounds, bounds({75, 0, 0}, {76, 0, 0}, {26, 0, 0}, {27, 0, 0}));
    // Rows 24 and 25 N and columns 72, 73 and 74 E were lit and put out again.
    for (const QRect &area : {QRect(L + 10, T + 394, 280, 13), QRect(L + 10, T + 294, 280, 13),
                              QRect(L - 6, T + 210, 13, 80), QRect(L + 94, T + 210, 13, 80),
                              QRect(L + 194, T + 210, 13, 80)})
        EXPECT_EQ(differingPixels(diagram, h.image, area), 0)
            << area.x() - L << "," << area.y() - T;
}

// Points moved off the sheet between steps (the fields stay editable): the lines lit on the
// way are put out, nothing is marked, the bounds stay and the step says so.
struct OffSheetCase {
    const char *name;
    SheetBounds sheet;
    int32_t series;
    DmsAngle latitude;
    DmsAngle longitude;
    bool oneWayFound; // one direction still finds its band and turns it red
};

// Rows are listed by name.
void PrintTo(const OffSheetCase &c, std::ostream *os)
{
    *os << c.name;
}

const OffSheetCase kOffSheetCases[] = {
    {"SouthOfSheet", kSheet45, 2, {20, 0, 0}, {73, 25, 0}, true},
    {"FarAway", kSheet45H, 4, {30, 0, 0}, {80, 0, 0}, false},
    {"OnNorthEdge", kSheet45, 2, {28, 0, 0}, {73, 25, 0}, true},
    {"NorthEastCorner", kSheet45H7, 5, {24, 30, 0}, {73, 30, 0}, false},
    {"OnEastEdge", kSheet45, 2, {25, 30, 0}, {76, 0, 0}, true},
    {"WestOfSheet", kSheet45H, 4, {24, 25, 0}, {72, 59, 59}, true},
};

class OffSheet : public ::testing::TestWithParam<OffSheetCase> {};

TEST_P(OffSheet, NothingMarkedAndBoundsKept)
{
    const OffSheetCase &c = GetParam();
    Harness h;
    h.pacer.AnimationSpeed = 1;
    QImage diagram;
    h.clock->onWait = [&](qint64 us) {
        if (us == 453125)
            diagram = h.image.copy();
    };
    const SheetBounds sentinel = bounds({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0});
    h.state.BoundsHistory[size_t(c.series)] = sentinel;
    const PixelRect view = h.view.ViewRect;
    const std::array<QPoint, 5> polygon = h.state.MarkPolygon;
    h.setPoint(c.latitude, c.longitude);
    EXPECT_FALSE(h.runDiagram(c.series, c.sheet));

    EXPECT_FALSE(h.state.PointLocated);
    EXPECT_EQ(h.state.CurrentBounds, c.sheet);
    EXPECT_EQ(h.state.BoundsHistory[size_t(c.series)], sentinel);
    EXPECT_EQ(h.view.ViewRect, view);
    EXPECT_EQ(h.state.MarkPolygon, polygon);
    EXPECT_EQ(h.canvas.penMode(), Canvas::PenMode::Copy);
    EXPECT_EQ(countColour(h.image, h.image.rect(), rgb(clGreen)), 0);
    EXPECT_EQ(countColour(h.image, h.image.rect(), rgb(kPaleGreen)), 0);
    if (c.oneWayFound) {
        // That band's lines are red and still lit.
        EXPECT_GT(countColour(h.image, h.image.rect(), kRed), 300);
        EXPECT_GT(countColour(h.image, h.image.rect(), kYellow), 0);
    } else {
        EXPECT_EQ(differingPixels(diagram, h.image, h.image.rect()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, OffSheet, ::testing::ValuesIn(kOffSheetCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The point leaves the sheet the next diagram divides: that diagram reports it, and the one after
// it draws nothing from bounds that do not hold the point. Repeat, which restores the bounds
// of the diagram on show, carries on once the point is back. The walkthrough itself, as the
// controller runs it: the controller starts again from the map for a changed point.
struct MovedAwayCase {
    const char *name;
    int32_t locatedBy;   // 0: step 0 on the map; else the series of the diagram that located it
    SheetBounds located; // what that step narrowed the bounds to
    int32_t next;        // the series of the step the point is moved out of
    SheetBounds block;   // what that step finds with the point back
    int32_t following;
};

// Rows are listed by name.
void PrintTo(const MovedAwayCase &c, std::ostream *os)
{
    *os << c.name;
}

const MovedAwayCase kMovedAwayCases[] = {
    {"OutOfTheMillionSheet", 0, kSheet45, 2, kSheet45H, 4},
    {"OutOfTheBlock", 2, kSheet45H, 4, kSheet45H7, 5},
};

class PointMovedAway : public ::testing::TestWithParam<MovedAwayCase> {};

TEST_P(PointMovedAway, ReportedAndNoDiagramFromBoundsNotLocated)
{
    const MovedAwayCase &c = GetParam();
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    if (c.locatedBy == 0) {
        h.drawMapAtZoom(1);
        h.walk.FindIndexNo();
    } else {
        h.runDiagram(c.locatedBy, kSheet45);
    }
    ASSERT_TRUE(h.state.PointLocated);
    ASSERT_EQ(h.state.CurrentBounds, c.located);
    const auto history = h.state.BoundsHistory;

    const auto diagram = [&h](SheetSeries series) {
        h.state.CurrentSeries = series;
        return h.walk.FindNumberAfterIndexNo(series);
    };
    h.setPoint({30, 0, 0}, {80, 0, 0});
    EXPECT_FALSE(diagram(c.next));
    EXPECT_FALSE(h.state.PointLocated);
    EXPECT_EQ(h.state.CurrentBounds, c.located);
    EXPECT_EQ(h.state.BoundsHistory, history);
    EXPECT_FALSE(h.walk.LocateColRow()) << "asked again on the same diagram";
    EXPECT_EQ(h.state.CurrentBounds, c.located);

    h.pacer.AnimationSpeed = 1;
    h.clock->reset();
    const QImage shown = h.image.copy();
    EXPECT_FALSE(diagram(c.following));
    EXPECT_EQ(h.image, shown) << "no diagram drawn";
    EXPECT_EQ(h.clock->totalWaits(), 0);
    EXPECT_EQ(h.state.CurrentBounds, c.located);
    EXPECT_EQ(h.state.SavedBounds, c.located);

    h.setPoint({24, 25, 0}, {73, 25, 0});
    EXPECT_TRUE(h.runDiagram(c.next, h.state.SavedBounds));
    EXPECT_TRUE(h.state.PointLocated);
    EXPECT_EQ(h.state.CurrentBounds, c.block);
}

INSTANTIATE_TEST_SUITE_P(Steps, PointMovedAway, ::testing::ValuesIn(kMovedAwayCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LocateBlock, HighlightLineIsRedCopyWidthThree)
{
    Harness h;
    h.canvas.setPenMode(Canvas::PenMode::NotXor);
    h.walk.HighlightLine(100, 100, 200, 100, 300, 50, 300, 150);
    EXPECT_EQ(h.pixel(150, 99), kRed);
    EXPECT_EQ(h.pixel(150, 100), kRed);
    EXPECT_EQ(h.pixel(150, 101), kRed);
    EXPECT_EQ(h.pixel(150, 103), rgb(Qt::white));
    EXPECT_EQ(h.pixel(300, 120), kRed);
    EXPECT_EQ(h.canvas.penMode(), Canvas::PenMode::Copy);
    EXPECT_EQ(h.canvas.penWidth(), 3);
}

} // namespace
} // namespace quadrivo::test
