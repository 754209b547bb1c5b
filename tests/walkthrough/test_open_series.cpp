// SPDX-License-Identifier: MIT
// The Open Series walkthrough: step 0 on its lattice, the four diagrams and the five steps run
// by the step controller. Expected sheets from the Open Series rules: 4° bands lettered from the
// equator, 6° zones numbered from 180° W, 1° squares A to X across the rows, 15' blocks 1 to 16
// down the columns, quarters, 3' squares A to Y across the rows; ties go north and east.
#include "walkthrough_harness.h"

#include "map/map_data.h"

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

const QRgb kRed = 0xFF0000;

DmsAngle dms(int32_t degrees, int32_t minutes = 0, int32_t seconds = 0)
{
    return DmsAngle{degrees, minutes, seconds};
}

// The Open Series index map at full size, as its step 0 begins.
void drawOpenSeriesMap(Harness &h)
{
    h.map.setLattice(IndexLattice::OpenSeries);
    h.drawMapAtZoom(1);
}

struct Step0Case {
    const char *name;
    DmsAngle latitude;
    DmsAngle longitude;
    int32_t south, north;         // the parallels found
    int32_t westLine, eastLine;   // the meridians found
    int32_t sheetWest, sheetEast; // the sheet: the whole zone, also where the map ends inside it
};

void PrintTo(const Step0Case &c, std::ostream *os)
{
    *os << c.name;
}

const Step0Case kStep0Cases[] = {
    {"G43", dms(24, 10), dms(77, 40), 24, 28, 72, 78, 72, 78},
    {"OnZoneMeridianAndParallelGoesNorthEast", dms(24), dms(78), 24, 28, 78, 84, 78, 84},
    {"Zone42EndsAtTheMapEdge", dms(30, 20), dms(69, 5), 28, 32, 68, 72, 66, 72},
    {"Zone47EndsAtTheMapEdge", dms(37), dms(97, 59, 59), 36, 40, 96, 100, 96, 102},
};

class OpenSeriesStep0 : public ::testing::TestWithParam<Step0Case> {};

TEST_P(OpenSeriesStep0, FindsTheCellOnTheZoneLattice)
{
    const Step0Case &c = GetParam();
    Harness h;
    drawOpenSeriesMap(h);
    const QImage map = h.image.copy();
    h.setPoint(c.latitude, c.longitude);
    h.walk.FindIndexNo();

    const SheetBounds sheet =
        bounds(dms(c.sheetWest), dms(c.sheetEast), dms(c.south), dms(c.north));
    EXPECT_TRUE(h.state.PointLocated);
    EXPECT_EQ(h.state.CurrentBounds, sheet);
    EXPECT_EQ(h.state.BoundsHistory[OpenSeries1M], sheet);
    EXPECT_EQ(h.state.BoundsHistory[Series1M], SheetBounds{}) << "the old series' entry";

    // The lines found are red; the cell they close is tinted, corners 3 pixels inside.
    const PixelPoint nw = h.screen(c.north, c.westLine);
    const PixelPoint se = h.screen(c.south, c.eastLine);
    const int midX = (nw.x + se.x) / 2 + 7;
    const int midY = (nw.y + se.y) / 2 + 7;
    EXPECT_EQ(h.pixel(midX, se.y), kRed);
    EXPECT_EQ(h.pixel(midX, nw.y), kRed);
    EXPECT_EQ(h.pixel(nw.x, midY), kRed);
    EXPECT_EQ(h.pixel(se.x, midY), kRed);
    EXPECT_EQ(h.state.MarkPolygon[0], QPoint(nw.x + 3, nw.y + 3));
    EXPECT_EQ(h.state.MarkPolygon[2], QPoint(se.x - 3, se.y - 3));
    const QPoint inside(nw.x + 10, nw.y + 10);
    EXPECT_EQ(h.pixel(inside.x(), inside.y()),
              notXor(rgb(kPaleGreen), map.pixel(inside) & 0xFFFFFF));

    // Their labels stand green.
    const MapData &d = h.data;
    EXPECT_GT(greenLabel(h, d.Lat4Lines, d.Lat4Count, c.south, 'R'), 0);
    EXPECT_GT(greenLabel(h, d.Lat4Lines, d.Lat4Count, c.north, 'R'), 0);
    EXPECT_GT(greenLabel(h, d.ZoneLines, d.ZoneLineCount, c.westLine, 'B'), 0);
    EXPECT_GT(greenLabel(h, d.ZoneLines, d.ZoneLineCount, c.eastLine, 'B'), 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, OpenSeriesStep0, ::testing::ValuesIn(kStep0Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every meridian and parallel passed over is back as the map draws it, label and all, on the
// fixture and on the shipped lattice.
TEST(OpenSeriesStep0, LinesPassedOverLeaveNoResidue)
{
    MapData shipped;
    ASSERT_TRUE(ReadSpatialData(shipped)) << "the compiled-in map layers";
    for (const auto &[name, data] : {std::pair{"fixture", fixtureMap()}, {"shipped", shipped}}) {
        SCOPED_TRACE(name);
        Harness h(data);
        drawOpenSeriesMap(h);
        const QImage fresh = h.image.copy();
        h.setPoint(dms(24, 10), dms(77, 40));
        h.walk.FindIndexNo();
        ASSERT_EQ(h.state.CurrentBounds, bounds(dms(72), dms(78), dms(24), dms(28)));

        // Meridian 68 along its length, clear of the parallels lit across it.
        const PixelPoint top = h.map.MapToScreen(h.data.ZoneLines[0].ShpInfo.Points[0]);
        const PixelPoint at28 = h.map.MapToScreen(
            h.data.Lat4Lines[size_t((28 - kParallelSouth) / kGraticuleStep)].ShpInfo.Points[0]);
        EXPECT_EQ(differingPixels(fresh, h.image,
                                  QRect(QPoint(std::min(top.x, at28.x) - 5, top.y),
                                        QPoint(std::max(top.x, at28.x) + 5, at28.y - 6))),
                  0);

        struct Lines {
            const std::vector<PolyLineData> &lines;
            int count;
            char placement;
            std::array<int32_t, 2> found;
        };
        for (const Lines &g : {Lines{h.data.Lat4Lines, h.data.Lat4Count, 'R', {24, 28}},
                               Lines{h.data.ZoneLines, h.data.ZoneLineCount, 'B', {72, 78}}}) {
            for (int i = 0; i < g.count; ++i) {
                const PolyLineData &line = g.lines[size_t(i)];
                if (line.LabelValue == g.found[0] || line.LabelValue == g.found[1])
                    continue;
                SCOPED_TRACE(line.LabelValue);
                for (const int size : {10, 16})
                    EXPECT_EQ(differingPixels(fresh, h.image, labelBox(h, line, size, g.placement)),
                              0)
                        << size << " pt";
            }
        }
    }
}

// Block names as the picture reads them, row by row from the top.
struct DiagramCase {
    const char *name;
    SheetSeries located;
    SheetBounds sheet; // the sheet divided
    int columns, rows;
    std::vector<std::vector<const char *>> labels;
};

void PrintTo(const DiagramCase &c, std::ostream *os)
{
    *os << c.name;
}

const SheetBounds kG43 = bounds(dms(72), dms(78), dms(24), dms(28));
const SheetBounds kG43X = bounds(dms(77), dms(78), dms(24), dms(25));
const SheetBounds kG43X12 = bounds(dms(77, 30), dms(77, 45), dms(24), dms(24, 15));

const DiagramCase kDiagramCases[] = {
    {"SquaresAcrossTheRows",
     OpenSeries250K,
     kG43,
     6,
     4,
     {{"A", "B", "C", "D", "E", "F"},
      {"G", "H", "I", "J", "K", "L"},
      {"M", "N", "O", "P", "Q", "R"},
      {"S", "T", "U", "V", "W", "X"}}},
    {"BlocksDownTheColumns",
     OpenSeries50K,
     kG43X,
     4,
     4,
     {{"1", "5", "9", "13"},
      {"2", "6", "10", "14"},
      {"3", "7", "11", "15"},
      {"4", "8", "12", "16"}}},
    {"Quarters", OpenSeries25K, kG43X12, 2, 2, {{"NW", "NE"}, {"SW", "SE"}}},
    {"ThreeMinuteSquaresAcrossTheRows",
     OpenSeries10K,
     kG43X12,
     5,
     5,
     {{"A", "B", "C", "D", "E"},
      {"F", "G", "H", "I", "J"},
      {"K", "L", "M", "N", "O"},
      {"P", "Q", "R", "S", "T"},
      {"U", "V", "W", "X", "Y"}}},
};

class OpenSeriesDiagram : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(OpenSeriesDiagram, FitsThePictureAndNamesEachBlock)
{
    const DiagramCase &c = GetParam();
    Harness h;
    h.setPoint(dms(24, 10), dms(77, 40));
    ASSERT_TRUE(h.runDiagram(c.located, c.sheet));
    const WalkthroughState &s = h.state;

    // Square blocks, centred, the values beside them inside the picture.
    EXPECT_EQ(s.EdgeLabelCount, c.columns + 1);
    EXPECT_EQ(s.SideLabelCount, c.rows + 1);
    const int pitch = s.DiagramHeight / c.rows;
    EXPECT_EQ(s.DiagramWidth, pitch * c.columns);
    EXPECT_EQ(s.DiagramLeft, 644 / 2 - s.DiagramWidth / 2);
    EXPECT_EQ(s.DiagramTop, 696 / 2 - s.DiagramHeight / 2);
    EXPECT_GE(s.LeftLatLabels[1].X, 0);
    h.canvas.setFontSize(14);
    h.canvas.setFontBold(true);
    const TxtInfo &right = s.RightLatLabels[size_t(c.rows) + 1];
    EXPECT_LE(right.X + h.canvas.textWidth(right.Text), 644);
    // The values along the edges step by the blocks' span.
    const SeriesFacts &facts = *FactsOf(c.located);
    const bool seconds = facts.SpanAcrossSeconds % 60 != 0;
    EXPECT_EQ(s.TopLongLabels[2].Text,
              QString::fromStdString(FormatDms(
                  SecondsToDms(DmsToSeconds(c.sheet.West) + facts.SpanAcrossSeconds), seconds)));
    EXPECT_EQ(s.LeftLatLabels[size_t(c.rows)].Text,
              QString::fromStdString(FormatDms(
                  SecondsToDms(DmsToSeconds(c.sheet.North) - facts.SpanDownSeconds), seconds)) +
                  " ");

    // Each name in its block, as the labels alone on a clean picture draw it.
    h.map.ClearWindow();
    h.canvas.setFontBold(false); // as the corner values leave it
    h.walk.WriteTextinBox(s.DiagramLeft, s.DiagramTop);
    for (int row = 0; row < c.rows; ++row) {
        for (int col = 0; col < c.columns; ++col) {
            const QString label = QString::fromLatin1(c.labels[size_t(row)][size_t(col)]);
            SCOPED_TRACE(label.toStdString());
            const int cx = s.DiagramLeft + pitch / 2 + col * pitch;
            const int cy = s.DiagramTop + pitch / 2 + row * pitch;
            QImage expected = makeCanvasImage(644, 696);
            Canvas reference(&expected);
            reference.setFontSize(26);
            reference.setFontColor(Qt::blue);
            reference.setBrushStyle(Canvas::BrushStyle::Clear);
            reference.textOut(cx - reference.textWidth(label) / 2,
                              cy - reference.textHeight(label) / 2, label);
            const QRect block(cx - pitch / 2 + 1, cy - pitch / 2 + 1, pitch - 2, pitch - 2);
            EXPECT_EQ(differingPixels(expected, h.image, block), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, OpenSeriesDiagram, ::testing::ValuesIn(kDiagramCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OpenSeriesDiagram, NamesAppearInTheOrderTheyRun)
{
    // A to X across the rows: after two names the second stands in the top row, not below A.
    Harness h;
    h.state.CurrentSeries = OpenSeries250K;
    h.state.DiagramWidth = 480;
    h.state.DiagramHeight = 320;
    h.pacer.AnimationSpeed = 1;
    QImage afterTwo;
    int waits = 0;
    h.clock->onWait = [&](qint64) {
        if (++waits == 2)
            afterTwo = h.image.copy();
    };
    h.walk.WriteTextinBox(80, 188);
    EXPECT_EQ(waits, 24);
    ASSERT_FALSE(afterTwo.isNull());
    const QRect secondInRow(80 + 81, 188 + 1, 78, 78);
    const QRect secondInColumn(80 + 1, 188 + 81, 78, 78);
    EXPECT_GT(countColour(afterTwo, secondInRow, rgb(Qt::blue)), 0);
    EXPECT_EQ(countColour(afterTwo, secondInColumn, rgb(Qt::blue)), 0);
}

// A point on inner lines goes to the block north and east of them; the block's lines turn red,
// the block is tinted and its values turn green.
TEST(OpenSeriesDiagram, PointOnInnerLinesGoesNorthAndEast)
{
    struct Row {
        const char *name;
        SheetSeries located;
        SheetBounds sheet;
        DmsAngle latitude, longitude;
        SheetBounds block;
        const char *number;
    };
    const Row rows[] = {
        {"1 degree", OpenSeries250K, kG43, dms(25), dms(75),
         bounds(dms(75), dms(76), dms(25), dms(26)), "G43P"},
        {"3 minutes", OpenSeries10K, kG43X12, dms(24, 9), dms(77, 39),
         bounds(dms(77, 39), dms(77, 42), dms(24, 9), dms(24, 12)), "G43X12I"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setPoint(row.latitude, row.longitude);
        ASSERT_TRUE(h.runDiagram(row.located, row.sheet));
        const WalkthroughState &s = h.state;
        EXPECT_EQ(s.CurrentBounds, row.block);
        EXPECT_EQ(s.BoundsHistory[size_t(row.located)], row.block);
        EXPECT_EQ(BuildSheetNumber(row.longitude, row.latitude, row.located), row.number);

        const PixelRect &v = h.view.ViewRect; // the block, 3 pixels inside its lines
        const int pitch = s.DiagramHeight / (s.SideLabelCount - 1);
        EXPECT_EQ(v.Right - v.Left, pitch - 6);
        EXPECT_EQ(h.pixel(v.Right - 4, v.Top + 4), rgb(kPaleGreen));
        EXPECT_EQ(h.pixel(v.Left - 3 + pitch / 4, v.Bottom + 3), kRed);
        EXPECT_EQ(h.pixel(v.Left - 3 + pitch / 4, v.Top - 3), kRed);
        EXPECT_EQ(h.pixel(v.Left - 3, v.Top - 3 + pitch / 4), kRed);
        EXPECT_EQ(h.pixel(v.Right + 3, v.Top - 3 + pitch / 4), kRed);

        // Rows from the south, columns from the west: the block's four values are green.
        const size_t south =
            size_t((DmsToSeconds(row.block.South) - DmsToSeconds(row.sheet.South)) /
                   s.BlockSpanLat) +
            1;
        const size_t west = size_t((DmsToSeconds(row.block.West) - DmsToSeconds(row.sheet.West)) /
                                   s.BlockSpanLong) +
                            1;
        for (const TxtInfo &record : {s.LeftLatLabels[south], s.RightLatLabels[south + 1],
                                      s.TopLongLabels[west], s.BottomLongLabels[west + 1]}) {
            SCOPED_TRACE(record.Text.toStdString());
            h.canvas.setFontSize(14);
            h.canvas.setFontBold(false);
            const QRect box(record.X, record.Y, h.canvas.textWidth(record.Text),
                            h.canvas.textHeight(record.Text));
            EXPECT_GT(countColour(h.image, box, rgb(clGreen)), 10);
        }
    }
}

// The number grows as large as the old series' do, but no wider than the picture.
TEST(OpenSeriesDiagram, NumberRevealFitsThePicture)
{
    struct Row {
        const char *text;
        SheetSeries series;
    };
    for (const Row &row :
         {Row{"G43", OpenSeries250K}, Row{"G43X12", OpenSeries10K}, Row{"45H/16", Series50K}}) {
        SCOPED_TRACE(row.text);
        Harness h;
        h.state.CurrentSeries = row.series;
        h.walk.DisplayNumber(row.text);
        const int size = h.canvas.fontSize();
        EXPECT_LE(h.canvas.textWidth(row.text), 644 - 16);
        if (size < 140) {
            h.canvas.setFontSize(size + 1);
            EXPECT_GT(h.canvas.textWidth(row.text), 644 - 16) << "stopped short at " << size;
        }
    }
}

// The bounds after each of the five steps, from the Open Series rules.
struct RunCase {
    const char *name;
    DmsAngle latitude;
    DmsAngle longitude;
    std::array<SheetBounds, 5> steps;
    const char *number; // at 1:10,000
};

void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << c.name;
}

const RunCase kRunCases[] = {
    {"G43X12NE",
     dms(24, 10),
     dms(77, 40),
     {kG43, kG43X, kG43X12, bounds(dms(77, 37, 30), dms(77, 45), dms(24, 7, 30), dms(24, 15)),
      bounds(dms(77, 39), dms(77, 42), dms(24, 9), dms(24, 12))},
     "G43X12I"},
    {"Zone42BeyondTheMapEdge",
     dms(30, 20),
     dms(69, 5),
     {bounds(dms(66), dms(72), dms(28), dms(32)), bounds(dms(69), dms(70), dms(30), dms(31)),
      bounds(dms(69), dms(69, 15), dms(30, 15), dms(30, 30)),
      bounds(dms(69), dms(69, 7, 30), dms(30, 15), dms(30, 22, 30)),
      bounds(dms(69, 3), dms(69, 6), dms(30, 18), dms(30, 21))},
     "H42J3Q"},
    {"OnEveryLineGoesNorthEast",
     dms(24),
     dms(78),
     {bounds(dms(78), dms(84), dms(24), dms(28)), bounds(dms(78), dms(79), dms(24), dms(25)),
      bounds(dms(78), dms(78, 15), dms(24), dms(24, 15)),
      bounds(dms(78), dms(78, 7, 30), dms(24), dms(24, 7, 30)),
      bounds(dms(78), dms(78, 3), dms(24), dms(24, 3))},
     "G44S4U"},
};

class OpenSeriesRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(OpenSeriesRun, FiveStepsThroughTheController)
{
    const RunCase &c = GetParam();
    Harness h;
    h.setPoint(c.latitude, c.longitude);
    StepController &run = h.openSteps;
    ASSERT_EQ(run.stepCount(), 5);
    std::vector<QImage> pictures;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const StepView view = run.PerformAction(run.prepareNext());
        EXPECT_EQ(h.state.CurrentBounds, c.steps[size_t(i)]);
        EXPECT_TRUE(h.state.PointLocated);
        const SheetSeries located = run.plan()[size_t(i)].locatedSeries;
        EXPECT_EQ(view.number.toStdString(), BuildSheetNumber(c.longitude, c.latitude, located));
        EXPECT_TRUE(view.openSeriesNumber.isEmpty());
        EXPECT_EQ(view.next, i < 4);
        pictures.push_back(h.image.copy());
    }
    EXPECT_EQ(h.map.lattice(), IndexLattice::OpenSeries);
    EXPECT_EQ(BuildSheetNumber(c.longitude, c.latitude, OpenSeries10K), c.number);
    for (size_t i = 1; i < pictures.size(); ++i)
        EXPECT_NE(pictures[i], pictures[i - 1]) << i;

    // Previous from the 3' squares shows the quarters again, of the same 15' block; Next then
    // divides that block, not its quarter.
    run.PerformAction(run.preparePrevious());
    EXPECT_EQ(h.state.CurrentBounds, c.steps[3]);
    run.PerformAction(run.prepareNext());
    EXPECT_EQ(h.state.CurrentBounds, c.steps[4]);
    EXPECT_EQ(h.state.SavedBounds, c.steps[2]);
    EXPECT_EQ(h.image, pictures[4]);
}

INSTANTIATE_TEST_SUITE_P(Points, OpenSeriesRun, ::testing::ValuesIn(kRunCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Two plans on one map: each step 0 draws and traverses its own lattice.
TEST(OpenSeriesRun, EachPlanDrawsItsOwnIndexMap)
{
    Harness h;
    h.setPoint(dms(24, 10), dms(77, 40));
    h.openSteps.PerformAction(h.openSteps.prepareNext());
    EXPECT_EQ(h.state.CurrentBounds, kG43);

    h.state.StepIndex = -1;
    h.steps.PerformAction(h.steps.prepareNext());
    EXPECT_EQ(h.map.lattice(), IndexLattice::OldSeries);
    EXPECT_EQ(h.state.CurrentBounds, bounds(dms(76), dms(80), dms(24), dms(28)));

    h.openSteps.clear();
    EXPECT_EQ(h.map.lattice(), IndexLattice::OpenSeries);
    // The cleared map shows the zone meridian 78 E, no 76 E.
    const PixelPoint at78 = h.screen(30, 78);
    const PixelPoint at76 = h.screen(30, 76);
    EXPECT_EQ(h.pixel(at78.x, at78.y + 20), rgb(kMapGraticule));
    EXPECT_NE(h.pixel(at76.x, at76.y + 20), rgb(kMapGraticule));
}

} // namespace
} // namespace quadrivo::test
