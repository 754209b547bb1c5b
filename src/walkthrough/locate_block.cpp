// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "numbering/angles.h"

#include <vector>

namespace quadrivo {

namespace {

// The point's offset into its block [seconds of arc] and the block's span, by the block series.
struct MarkerOffset {
    int32_t s = 0;
    double q = 1;
};

MarkerOffset markerOffset(int32_t series, const DmsAngle &angle, int32_t blockSpan)
{
    switch (series) {
    case 4:
        return {DmsToSeconds(0, angle.Minutes % 15, angle.Seconds), double(blockSpan)};
    case 5: {
        const int32_t quarter = DmsToSeconds(0, 7, 30);
        return {DmsToSeconds(0, angle.Minutes, angle.Seconds) % quarter, double(quarter)};
    }
    default:
        return {DmsToSeconds(0, angle.Minutes, angle.Seconds), double(blockSpan)};
    }
}

} // namespace

void Walkthrough::LocateColRow()
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    const int32_t n = s.EdgeLabelCount - 1;
    if (n <= 0 || s.BlockSpanLat <= 0 || s.BlockSpanLong <= 0)
        return;
    const int32_t S = s.DiagramSide;
    const int32_t L = s.DiagramLeft;
    const int32_t T = s.DiagramTop;
    const int32_t step = S / n;

    // Rows, lit from the bottom edge up. A band is the strip above line i (counted from the
    // top edge, 0, to the bottom edge, n); both of its lines pass the test and the later wins.
    const int32_t pointLatitude = DmsToSeconds(s.PointLatitude);
    int32_t h = DmsToSeconds(s.CurrentBounds.South);
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setPenWidth(9);
    c.setPenColor(Qt::yellow);
    int32_t found = -1;
    int32_t row = 0;
    int32_t bandSouth = 0;
    int32_t bandNorth = 0;
    QLine firstLine;
    std::vector<QLine> lit;
    int32_t y = T + S;
    for (int32_t i = n; i >= 0; --i) {
        const QLine line(L, y, L + S, y);
        drawLine(line);
        m_pacer.WaitPaced(0, 400);
        if (h <= pointLatitude && pointLatitude <= h + s.BlockSpanLat) {
            found = i;
            bandSouth = h;
            bandNorth = h + s.BlockSpanLat;
            row = i;
            firstLine = line;
        }
        if (found == -1)
            drawLine(line);
        else
            lit.push_back(line);
        if (i == found - 1)
            break;
        h += s.BlockSpanLat;
        y -= step;
    }
    // The strip above the top edge is no block: a point on the north edge belongs to the sheet
    // beyond it, like a point north of the square. Such a direction keeps no light.
    const bool rowFound = found >= 1;
    if (rowFound) {
        HighlightLine(firstLine.x1(), firstLine.y1(), firstLine.x2(), firstLine.y2(),
                      lit.back().x1(), lit.back().y1(), lit.back().x2(), lit.back().y2());
    } else {
        for (const QLine &line : lit)
            drawLine(line);
    }

    // Columns, lit from the left edge eastward; line j counts from the left edge, 1.
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setPenWidth(9);
    const int32_t pointLongitude = DmsToSeconds(s.PointLongitude);
    int32_t k = DmsToSeconds(s.CurrentBounds.West);
    int32_t x = L;
    found = -1;
    c.setPenColor(Qt::yellow);
    int32_t column = 0;
    int32_t bandWest = 0;
    int32_t bandEast = 0;
    lit.clear();
    for (int32_t j = 1; j <= n + 1; ++j) {
        const QLine line(x, T, x, T + S);
        drawLine(line);
        m_pacer.WaitPaced(0, 400);
        if (k <= pointLongitude && pointLongitude <= k + s.BlockSpanLong) {
            found = j;
            bandWest = k;
            bandEast = k + s.BlockSpanLong;
            column = j;
            firstLine = line;
        }
        if (found == -1)
            drawLine(line);
        else
            lit.push_back(line);
        if (j == found + 1)
            break;
        k += s.BlockSpanLong;
        x += step;
    }
    const bool columnFound = found >= 1 && found <= n;
    if (columnFound) {
        HighlightLine(firstLine.x1(), firstLine.y1(), firstLine.x2(), firstLine.y2(),
                      lit.back().x1(), lit.back().y1(), lit.back().x2(), lit.back().y2());
    } else {
        for (const QLine &line : lit)
            drawLine(line);
    }

    if (!rowFound || !columnFound) {
        // The point has left the sheet (the fields stay editable during a walkthrough): the
        // block stays unmarked and the bounds stay those of the last block found.
        c.setPenMode(Canvas::PenMode::Copy);
        return;
    }

    s.CurrentBounds.South = SecondsToDms(bandSouth);
    s.CurrentBounds.North = SecondsToDms(bandNorth);
    s.CurrentBounds.West = SecondsToDms(bandWest);
    s.CurrentBounds.East = SecondsToDms(bandEast);
    s.BoundsHistory.at(size_t(s.CurrentSeries)) = s.CurrentBounds;

    PixelRect &view = m_map.view().ViewRect;
    view.Left = L + (column - 1) * step;
    view.Right = view.Left + step;
    view.Bottom = T + row * step;
    view.Top = view.Bottom - step;

    c.setPenWidth(1);
    c.setFontSize(14);
    c.setFontColor(kGreen);
    const size_t r = size_t(s.EdgeLabelCount - row); // the band's lower line, from the south
    const size_t col = size_t(column);
    HighlightltlnVal(int32_t(r), s.LeftLatLabels.at(r), s.RightLatLabels.at(r));
    HighlightltlnVal(int32_t(r + 1), s.LeftLatLabels.at(r + 1), s.RightLatLabels.at(r + 1));
    HighlightltlnVal(column, s.TopLongLabels.at(col), s.BottomLongLabels.at(col));
    HighlightltlnVal(column + 1, s.TopLongLabels.at(col + 1), s.BottomLongLabels.at(col + 1));

    const MarkerOffset east = markerOffset(s.CurrentSeries, s.PointLongitude, s.BlockSpanLong);
    const MarkerOffset north = markerOffset(s.CurrentSeries, s.PointLatitude, s.BlockSpanLat);
    const int32_t markerX = RoundHalfEven(view.Left + step / east.q * east.s);
    const int32_t markerY = RoundHalfEven(view.Bottom - step / north.q * north.s);
    // Red, copy mode and the transparent brush as the lines and values left them.
    c.ellipse(markerX - 5, markerY - 5, markerX + 5, markerY + 5);
    c.setPenStyle(Canvas::PenStyle::Dot);
    drawLine(QLine(markerX, T, markerX, T + S));
    drawLine(QLine(L, markerY, L + S, markerY));

    c.setPenColor(kGreen);
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setBrushStyle(Canvas::BrushStyle::Solid);
    c.setBrushColor(kPaleGreen);
    view.Left += 3;
    view.Top += 3;
    view.Right -= 3;
    view.Bottom -= 3;
    s.MarkPolygon = {QPoint(view.Left, view.Top), QPoint(view.Right, view.Top),
                     QPoint(view.Right, view.Bottom), QPoint(view.Left, view.Bottom),
                     QPoint(view.Left, view.Top)};
    c.polygon(s.MarkPolygon);
    c.setPenMode(Canvas::PenMode::Copy);
}

void Walkthrough::HighlightLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                int32_t Y3, int32_t X4, int32_t Y4)
{
    Canvas &c = canvas();
    c.setPenMode(Canvas::PenMode::Copy);
    c.setPenWidth(3);
    c.setPenColor(Qt::red);
    drawLine(QLine(X1, Y1, X2, Y2));
    drawLine(QLine(X3, Y3, X4, Y4));
}

void Walkthrough::HighlightltlnVal(int32_t Index, TxtInfo First, TxtInfo Second)
{
    Canvas &c = canvas();
    // The corner values were written bold; the same style makes the redraw cover them exactly.
    c.setFontBold(Index == 1 || Index == m_state.EdgeLabelCount);
    for (const QColor &colour : {QColor(Qt::white), kGreen}) {
        c.setFontColor(colour);
        c.textOut(First.X, First.Y, First.Text);
        c.textOut(Second.X, Second.Y, Second.Text);
    }
}

} // namespace quadrivo
