// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

constexpr int L = 644 / 2 - 200; // the square on the design picture of 644 x 696
constexpr int T = 696 / 2 - 200;

const SheetBounds kSheet45 = bounds({72, 0, 0}, {76, 0, 0}, {24, 0, 0}, {28, 0, 0});
const SheetBounds kSheet45H7 = bounds({73, 15, 0}, {73, 30, 0}, {24, 15, 0}, {24, 30, 0});

TEST(SheetDiagram, GeometryFromThePictureSize)
{
    Harness h;
    // In the bottom-right block the top and left edges and the first division lines keep
    // their own colours (the block's lines turn red).
    h.setPoint({24, 30, 0}, {75, 30, 0});
    h.runDiagram(2, kSheet45);
    EXPECT_EQ(h.state.DiagramLeft, L);
    EXPECT_EQ(h.state.DiagramTop, T);
    EXPECT_EQ(h.state.EdgeLabelCount, 5);
    EXPECT_EQ(h.state.SavedBounds, kSheet45);
    // The square's sides, black and 3 pixels wide.
    for (const QPoint &p : {QPoint(L + 50, T - 1), QPoint(L + 50, T), QPoint(L + 50, T + 1),
                            QPoint(L - 1, T + 50), QPoint(L + 1, T + 250)})
        EXPECT_EQ(h.pixel(p.x(), p.y()), rgb(Qt::black)) << p.x() - L << "," << p.y() - T;
    EXPECT_EQ(h.pixel(L + 50, T - 3), rgb(Qt::white));
    // Division lines, grey.
    EXPECT_EQ(h.pixel(L + 100, T + 50), rgb(clGray));
    EXPECT_EQ(h.pixel(L + 200, T + 250), rgb(clGray));
    EXPECT_EQ(h.pixel(L + 50, T + 100), rgb(clGray));
    EXPECT_EQ(h.pixel(L + 250, T + 201), rgb(clGray));
}

// Expected texts: the worked example of the 1:1M sheet 45 (72-76 E, 24-28 N), and of the
// 1:50,000 sheet 45H/7 whose diagram shows seconds.
TEST(SheetDiagram, ValueRecordsHoldTheTextsAsDrawn)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(2, kSheet45);
    const WalkthroughState &s = h.state;
    const char *longitudes[] = {"", "72°00'", "73°00'", "74°00'", "75°00'", "76°00'"};
    const char *latitudes[] = {"", "24°00'", "25°00'", "26°00'", "27°00'", "28°00'"};
    for (size_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.TopLongLabels[i].Text, QString::fromUtf8(longitudes[i]));
        EXPECT_EQ(s.BottomLongLabels[i].Text, QString::fromUtf8(longitudes[i]));
        EXPECT_EQ(s.LeftLatLabels[i].Text, QString::fromUtf8(latitudes[i]) + " ");
        EXPECT_EQ(s.RightLatLabels[i].Text, " " + QString::fromUtf8(latitudes[i]) + " ");

        // Positions: centred on the corner or division line, corners bold, all 14 points.
        Canvas &c = h.canvas;
        c.setFontSize(14);
        c.setFontBold(i == 1 || i == 5);
        const int x = L + int(i - 1) * 100;
        const int y = T + 400 - int(i - 1) * 100;
        const int wl = c.textWidth(s.TopLongLabels[i].Text);
        const int hl = c.textHeight(s.TopLongLabels[i].Text);
        EXPECT_EQ(s.TopLongLabels[i].X, x - wl / 2);
        EXPECT_EQ(s.TopLongLabels[i].Y, T - (hl + hl / 4));
        EXPECT_EQ(s.BottomLongLabels[i].X, x - wl / 2);
        EXPECT_EQ(s.BottomLongLabels[i].Y, T + 400 + hl / 2);
        EXPECT_EQ(s.LeftLatLabels[i].X, L - c.textWidth(s.LeftLatLabels[i].Text));
        EXPECT_EQ(s.LeftLatLabels[i].Y, y - hl / 2);
        EXPECT_EQ(s.RightLatLabels[i].X, L + 400);
        EXPECT_EQ(s.RightLatLabels[i].Y, y - hl / 2);
    }

    // The next diagram of 2 x 2 blocks writes records 1 to 3 only.
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(5, kSheet45H7);
    EXPECT_EQ(s.EdgeLabelCount, 3);
    EXPECT_EQ(s.TopLongLabels[1].Text, QString::fromUtf8("73°15'00\""));
    EXPECT_EQ(s.TopLongLabels[2].Text, QString::fromUtf8("73°22'30\""));
    EXPECT_EQ(s.TopLongLabels[3].Text, QString::fromUtf8("73°30'00\""));
    EXPECT_EQ(s.LeftLatLabels[2].Text, QString::fromUtf8("24°22'30\" "));
    EXPECT_EQ(s.RightLatLabels[3].Text, QString::fromUtf8(" 24°30'00\" "));
    EXPECT_EQ(s.TopLongLabels[4].Text, QString::fromUtf8("75°00'"));
    EXPECT_EQ(s.RightLatLabels[5].Text, QString::fromUtf8(" 28°00' "));
}

TEST(SheetDiagram, RecordRedrawnInWhiteErasesItsText)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(2, kSheet45);
    // Records that no highlight touches and whose boxes overlap nothing: a corner value (bold)
    // and a division value (regular).
    for (const auto &[record, bold] : {std::pair{h.state.BottomLongLabels[5], true},
                                       {h.state.TopLongLabels[4], false},
                                       {h.state.BottomLongLabels[4], false}}) {
        SCOPED_TRACE(record.Text.toStdString());
        Canvas &c = h.canvas;
        c.setFontSize(14);
        c.setFontBold(bold);
        const QRect box(record.X, record.Y, c.textWidth(record.Text), c.textHeight(record.Text));
        // Corner values are black, division values grey.
        ASSERT_GT(countColour(h.image, box, rgb(bold ? QColor(Qt::black) : clGray)), 20);
        c.setBrushStyle(Canvas::BrushStyle::Clear);
        c.setFontColor(Qt::white);
        c.textOut(record.X, record.Y, record.Text);
        // Every glyph pixel is covered: a text moved by one pixel or in the other weight would
        // leave some behind.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ASSERT_EQ(h.image.pixel(x, y), qRgb(255, 255, 255))
                    << x - record.X << "," << y - record.Y;
    }
}

// The labels run down each column from the top-left block (worked lettering of the sheets).
struct LabelCase {
    const char *name;
    int32_t series;
    std::vector<const char *> labels; // by column, then by row from the north
};

// Rows are listed by name.
void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << c.name;
}

const LabelCase kLabelCases[] = {
    {"Letters",
     2,
     {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"}},
    {"Numbers",
     4,
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    {"Quarters", 5, {"NW", "SW", "NE", "SE"}},
};

class BlockLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BlockLabels, CentredInTheirBlocks)
{
    const LabelCase &lc = GetParam();
    Harness h;
    h.state.CurrentSeries = lc.series;
    h.state.EdgeLabelCount = lc.series == 5 ? 3 : 5;
    h.pacer.AnimationSpeed = 1;
    h.walk.WriteTextinBox(L, T);
    EXPECT_EQ(h.clock->waits(450), int(lc.labels.size()));
    EXPECT_EQ(h.clock->totalWaits(), int(lc.labels.size()));

    const int n = h.state.EdgeLabelCount - 1;
    const int pitch = 400 / n;
    for (int q = 0; q < int(lc.labels.size()); ++q) {
        const QString label = QString::fromLatin1(lc.labels[size_t(q)]);
        SCOPED_TRACE(label.toStdString());
        const int cx = L + pitch / 2 + (q / n) * pitch;
        const int cy = T + pitch / 2 + (q % n) * pitch;
        QImage expected = makeCanvasImage(644, 696);
        Canvas reference(&expected);
        reference.setFontSize(26);
        reference.setFontColor(Qt::blue);
        reference.setBrushStyle(Canvas::BrushStyle::Clear);
        reference.textOut(cx - reference.textWidth(label) / 2, cy - reference.textHeight(label) / 2,
                          label);
        const QRect block(cx - pitch / 2 + 1, cy - pitch / 2 + 1, pitch - 2, pitch - 2);
        EXPECT_EQ(differingPixels(expected, h.image, block), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Series, BlockLabels, ::testing::ValuesIn(kLabelCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct PacingCase {
    const char *name;
    int32_t series;
    int divisionWaits;
};

// Rows are listed by name.
void PrintTo(const PacingCase &c, std::ostream *os)
{
    *os << c.name;
}

// Pacing table of the diagram: 100 one-tick segments per division line.
const PacingCase kPacingCases[] = {{"FourByFour", 2, 600}, {"TwoByTwo", 5, 200}};

class StagePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(StagePacing, WaitsPerStage)
{
    Harness h;
    h.pacer.AnimationSpeed = 1;
    h.state.CurrentSeries = GetParam().series;
    h.state.EdgeLabelCount = GetParam().series == 5 ? 3 : 5;
    h.state.BlockSpanLong = h.state.BlockSpanLat = 3600;
    h.state.DiagramLeft = L;
    h.state.DiagramTop = T;
    h.state.CurrentBounds = kSheet45;

    h.walk.DrawOuterrect(L, T, 1);
    EXPECT_EQ(h.clock->waits(1), 400);
    EXPECT_EQ(h.clock->totalWaits(), 400);
    h.clock->reset();
    h.walk.WriteCornerVal(499);
    EXPECT_EQ(h.clock->waits(499), 9);
    EXPECT_EQ(h.clock->totalWaits(), 9);
    h.clock->reset();
    h.walk.DrawDivisions(L, T);
    EXPECT_EQ(h.clock->waits(1), GetParam().divisionWaits);
    EXPECT_EQ(h.clock->totalWaits(), GetParam().divisionWaits);
}

INSTANTIATE_TEST_SUITE_P(Series, StagePacing, ::testing::ValuesIn(kPacingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SheetDiagram, SquareGrowsClockwiseInFourPixelSegments)
{
    Harness h;
    h.pacer.AnimationSpeed = 1;
    h.canvas.setPenWidth(3);
    int frame = 0;
    std::vector<QImage> frames;
    h.clock->onWait = [&](qint64) {
        if (++frame == 2 || frame == 101 || frame == 201 || frame == 301)
            frames.push_back(h.image.copy());
    };
    h.walk.DrawOuterrect(L, T, 1);
    ASSERT_EQ(frames.size(), 4u);
    // Before the second segment: the first one, 4 pixels of the top edge.
    EXPECT_EQ(frames[0].pixel(L + 2, T) & 0xFFFFFF, rgb(Qt::black));
    EXPECT_EQ(frames[0].pixel(L + 6, T) & 0xFFFFFF, rgb(Qt::white));
    // Each side starts after the one before it is complete.
    EXPECT_EQ(frames[1].pixel(L + 398, T) & 0xFFFFFF, rgb(Qt::black));
    EXPECT_EQ(frames[1].pixel(L + 400, T + 10) & 0xFFFFFF, rgb(Qt::white));
    EXPECT_EQ(frames[2].pixel(L + 400, T + 398) & 0xFFFFFF, rgb(Qt::black));
    EXPECT_EQ(frames[3].pixel(L + 2, T + 400) & 0xFFFFFF, rgb(Qt::black));
    EXPECT_EQ(frames[3].pixel(L, T + 390) & 0xFFFFFF, rgb(Qt::white));
    EXPECT_EQ(h.pixel(L, T + 6), rgb(Qt::black));
}

TEST(SheetDiagram, WholeStepPacing)
{
    Harness h;
    h.pacer.AnimationSpeed = 1;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(2, kSheet45);
    // The index map zooms away in 32 one-tick frames first, as the first diagram follows it.
    // Then reveal 140 + square 400 + divisions 600 one-tick waits; 9 corner, 16 label and,
    // for the default point, 2 row and 3 column waits.
    EXPECT_EQ(h.clock->waits(1), 32 + 140 + 400 + 600);
    EXPECT_EQ(h.clock->waits(499), 9);
    EXPECT_EQ(h.clock->waits(450), 16);
    EXPECT_EQ(h.clock->waits(400), 5);
    EXPECT_EQ(h.clock->totalWaits(), 32 + 1140 + 9 + 16 + 5);
}

TEST(SheetDiagram, RepeatDrawsTheSameDiagramAndFindsTheSameBlock)
{
    Harness h;
    h.setPoint({24, 25, 0}, {73, 25, 0});
    h.runDiagram(2, kSheet45);
    const QImage first = h.image.copy();
    const WalkthroughState after = h.state;

    h.repeatDiagram();
    EXPECT_EQ(differingPixels(first, h.image, h.image.rect()), 0);
    EXPECT_EQ(h.state.CurrentBounds, after.CurrentBounds);
    EXPECT_EQ(h.state.BoundsHistory, after.BoundsHistory);
    EXPECT_EQ(h.state.MarkPolygon, after.MarkPolygon);
    EXPECT_EQ(h.state.LeftLatLabels, after.LeftLatLabels);
}

} // namespace
} // namespace quadrivo::test
