// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include <gtest/gtest.h>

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

    // The text is wider than half the square at full size, so the box is 400 x 400 and the
    // pale green cell of the text reaches beyond it.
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
    // The text cell, pale green too, runs past the box.
    const int halfText = h.canvas.textWidth("45H/16") / 2;
    EXPECT_EQ(at(cx - halfText + 1, cy), rgb(kPaleGreen));
    EXPECT_LT(cx - halfText + 1, cx - 200);
}

struct RevealCase {
    const char *name;
    int32_t series;
    int frames;
};

// Rows are listed by name.
void PrintTo(const RevealCase &c, std::ostream *os)
{
    *os << c.name;
}

// One frame per point size up to 140, or 100 in the 1:25,000 step.
const RevealCase kRevealCases[] = {{"Series2", 2, 140}, {"Series4", 4, 140}, {"Series5", 5, 100}};

class RevealFrames : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealFrames, OneWaitOfOneTickPerSize)
{
    Harness h;
    h.state.CurrentSeries = GetParam().series;
    h.pacer.AnimationSpeed = 1;
    h.walk.DisplayNumber("45H/6");
    EXPECT_EQ(h.clock->waits(1), GetParam().frames);
    EXPECT_EQ(h.clock->totalWaits(), GetParam().frames);
    EXPECT_EQ(h.canvas.fontSize(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Series, RevealFrames, ::testing::ValuesIn(kRevealCases),
                         [](const auto &info) { return std::string(info.param.name); });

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
