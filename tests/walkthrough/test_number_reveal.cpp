// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quadrivo::test {
namespace {

TEST(NumberReveal, LeavesPaleNumberOnWhiteAndTheCanvasSettings)
{
    Harness h;
    h.drawMapAtZoom(1);
    h.state.CurrentSeries = 2;
    h.walk.DisplayNumber("45");

    // The black frame of the cleared picture; inside only white and the pale number.
    EXPECT_EQ(h.pixel(0, 300), rgb(Qt::black));
    EXPECT_EQ(h.pixel(643, 300), rgb(Qt::black));
    int pale = 0;
    for (int y = 3; y < h.image.height() - 3; ++y) {
        for (int x = 3; x < h.image.width() - 3; ++x) {
            const QRgb p = h.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 0xEE)
                << x << "," << y << " " << std::hex << p;
            pale += p == rgb(kPaleGrey);
        }
    }
    EXPECT_GT(pale, 100);

    const Canvas &c = h.canvas;
    EXPECT_EQ(c.brushStyle(), Canvas::BrushStyle::Solid);
    EXPECT_EQ(c.brushColor(), QColor(Qt::white));
    EXPECT_EQ(c.penStyle(), Canvas::PenStyle::Solid);
    EXPECT_EQ(c.penColor(), QColor(Qt::white));
    EXPECT_EQ(c.penWidth(), 1);
    EXPECT_EQ(c.fontSize(), 140);
    EXPECT_FALSE(c.fontBold());
    EXPECT_EQ(c.fontColor(), kPaleGrey);
}

TEST(NumberReveal, BoxStopsAtTheDiagramSquare)
{
    Harness h;
    h.state.CurrentSeries = 2;
    h.pacer.AnimationSpeed = 1;
    QImage lastFrame;
    h.clock->onWait = [&](qint64) { lastFrame = h.image.copy(); };
    h.walk.DisplayNumber("45H/16");

    // The text is wider than half the square at full size, so the box is 400 x 400; the text
    // runs past it on no pale green cell of its own.
    h.canvas.setFontSize(140);
    ASSERT_GT(h.canvas.textWidth("45H/16"), 400);
    const int cx = 322;
    const int cy = 348;
    const auto at = [&](int x, int y) { return lastFrame.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(cx - 198, cy - 190), rgb(kPaleGreen));
    EXPECT_EQ(at(cx + 198, cy + 190), rgb(kPaleGreen));
    EXPECT_EQ(at(cx - 202, cy - 190), rgb(Qt::white));
    EXPECT_EQ(at(cx + 202, cy + 190), rgb(Qt::white));
    EXPECT_EQ(at(cx, cy - 202), rgb(Qt::white));
    // Dotted outline along the box's left edge, above the text cell that covers its middle.
    int dots = 0;
    for (int y = cy - 199; y < cy - 109; ++y)
        dots += at(cx - 200, y) == rgb(Qt::black);
    EXPECT_GT(dots, 15);
    EXPECT_LT(dots, 75);
    const int halfText = h.canvas.textWidth("45H/16") / 2;
    EXPECT_LT(cx - halfText + 1, cx - 200);
    EXPECT_EQ(at(cx - halfText + 1, cy), rgb(Qt::white));
}

// Rows read whole and every other one: a pixel at a time, 140 frames take too long.
const QRgb *row(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

// The bounds of the pixels of the colour, from every other row.
QRect boundsOf(const QImage &image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb *line = row(image, y);
        const QRgb *end = line + image.width();
        const QRgb *first = std::find(line, end, colour);
        if (first == end)
            continue;
        const QRgb *last = end - 1;
        while (*last != colour)
            --last;
        bounds |= QRect(QPoint(int(first - line), y), QPoint(int(last - line), y));
    }
    return bounds;
}

// The number's backing is the growing box alone: in every frame the pale green is one
// rectangle (nothing white inside its bounds) no larger than the diagram, however wide the
// number grows. At Normal pace, on the diagrams of both series.
TEST(NumberReveal, BackingStaysInsideTheBoxAtEveryFrame)
{
    const struct {
        const char *name;
        SheetSeries series;
        const char *number;
        int width, height; // the diagram's [pixels]
    } cases[] = {
        {"OldSeries1to50000", Series50K, "45H/16", 400, 400},
        {"OpenSeries1to250000", OpenSeries250K, "G43", 504, 336},
        {"OpenSeries1to50000", OpenSeries50K, "G43X", 400, 400},
        {"OpenSeries1to25000", OpenSeries25K, "G43X12", 400, 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.state.CurrentSeries = c.series;
        h.state.DiagramWidth = c.width;
        h.state.DiagramHeight = c.height;
        h.pacer.AnimationSpeed = 1;
        int frames = 0;
        int faults = 0;
        h.clock->onWait = [&](qint64) {
            ++frames;
            const QRect green = boundsOf(h.image, kPaleGreen.rgb());
            if (green.isEmpty())
                return;
            // The dotted outline may leave the edges white.
            int white = 0;
            for (int y = green.top() + 2; y < green.bottom() - 1; y += 2)
                white +=
                    int(std::count(row(h.image, y) + green.left() + 2,
                                   row(h.image, y) + green.right() - 1, QColor(Qt::white).rgb()));
            if ((white > 0 || green.width() > c.width + 1 || green.height() > c.height + 2) &&
                faults++ < 3)
                ADD_FAILURE() << "frame " << frames << ": green " << green.x() << "," << green.y()
                              << " " << green.width() << "x" << green.height() << ", " << white
                              << " white inside";
        };
        h.walk.DisplayNumber(c.number);
        EXPECT_EQ(frames, h.canvas.fontSize()) << "one frame a size";
        EXPECT_EQ(faults, 0);
    }
}

TEST(NumberReveal, EmptyTextStillRunsEveryFrame)
{
    Harness h;
    h.state.CurrentSeries = 2;
    h.pacer.AnimationSpeed = 1;
    h.walk.DisplayNumber(QString());
    EXPECT_EQ(h.clock->waits(1), 140);
    EXPECT_EQ(countColour(h.image, QRect(3, 3, 638, 690), rgb(Qt::white)), 638 * 690);
}

} // namespace
} // namespace quadrivo::test
