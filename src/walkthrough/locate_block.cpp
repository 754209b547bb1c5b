// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "numbering/angles.h"
#include "platform/named_colours.h"

#include <functional>
#include <vector>

namespace quadrivo {

namespace {

// The point's offset into its block [seconds of arc] and the block's span. Blocks of every
// series start on whole multiples of their span from the degree line, so the offset within the
// degree, taken modulo the span, is the offset within the block.
struct MarkerOffset {
    int32_t s = 0;
    double q = 1;
};

MarkerOffset markerOffset(const DmsAngle &angle, int32_t blockSpan)
{
    return {DmsToSeconds(0, angle.Minutes, angle.Seconds) % blockSpan, double(blockSpan)};
}

} // namespace

bool Walkthrough::LocateColRow()
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    const Division d = division();
    if (d.columns <= 0 || d.rows <= 0 || s.BlockSpanLat <= 0 || s.BlockSpanLong <= 0) {
        s.PointLocated = false;
        return false;
    }
    const int32_t W = d.width;
    const int32_t H = d.height;
    const int32_t L = s.DiagramLeft;
    const int32_t T = s.DiagramTop;
    const int32_t step = d.pitch;

    // Rows from the bottom edge up, then columns from the left edge eastward.
    const int32_t south = DmsToSeconds(s.CurrentBounds.South);
    const int32_t rowBand = traverseBands(
        d.rows + 1, south, s.BlockSpanLat, DmsToSeconds(s.PointLatitude),
        [&](int32_t k) { return QLine(L, T + H - k * step, L + W, T + H - k * step); });
    const int32_t west = DmsToSeconds(s.CurrentBounds.West);
    const int32_t columnBand =
        traverseBands(d.columns + 1, west, s.BlockSpanLong, DmsToSeconds(s.PointLongitude),
                      [&](int32_t k) { return QLine(L + k * step, T, L + k * step, T + H); });
    if (rowBand < 0 || columnBand < 0) {
        // The point has left the sheet (the fields stay editable during a walkthrough): the
        // block stays unmarked, the bounds stay the sheet's and the caller is told.
        c.setPenMode(Canvas::PenMode::Copy);
        s.PointLocated = false;
        return false;
    }
    // Row counted from the top edge (0) to the band's lower line; column from the left edge (1).
    const int32_t row = d.rows - rowBand;
    const int32_t column = columnBand + 1;
    const int32_t bandSouth = south + rowBand * s.BlockSpanLat;
    const int32_t bandNorth = bandSouth + s.BlockSpanLat;
    const int32_t bandWest = west + columnBand * s.BlockSpanLong;
    const int32_t bandEast = bandWest + s.BlockSpanLong;

    s.CurrentBounds.South = SecondsToDms(bandSouth);
    s.CurrentBounds.North = SecondsToDms(bandNorth);
    s.CurrentBounds.West = SecondsToDms(bandWest);
    s.CurrentBounds.East = SecondsToDms(bandEast);
    s.BoundsHistory.at(size_t(s.CurrentSeries)) = s.CurrentBounds;
    s.PointLocated = true;

    PixelRect &view = m_map.view().ViewRect;
    view.Left = L + (column - 1) * step;
    view.Right = view.Left + step;
    view.Bottom = T + row * step;
    view.Top = view.Bottom - step;

    c.setPenWidth(1);
    c.setFontSize(14);
    c.setFontColor(clGreen);
    const size_t r = size_t(d.rows + 1 - row); // the band's lower line, from the south
    const size_t col = size_t(column);
    const int32_t latitudes = d.rows + 1;
    const int32_t longitudes = d.columns + 1;
    HighlightltlnVal(int32_t(r), s.LeftLatLabels.at(r), s.RightLatLabels.at(r), latitudes);
    HighlightltlnVal(int32_t(r + 1), s.LeftLatLabels.at(r + 1), s.RightLatLabels.at(r + 1),
                     latitudes);
    HighlightltlnVal(column, s.TopLongLabels.at(col), s.BottomLongLabels.at(col), longitudes);
    HighlightltlnVal(column + 1, s.TopLongLabels.at(col + 1), s.BottomLongLabels.at(col + 1),
                     longitudes);

    const MarkerOffset east = markerOffset(s.PointLongitude, s.BlockSpanLong);
    const MarkerOffset north = markerOffset(s.PointLatitude, s.BlockSpanLat);
    const int32_t markerX = RoundHalfEven(view.Left + step / east.q * east.s);
    const int32_t markerY = RoundHalfEven(view.Bottom - step / north.q * north.s);
    // Red, copy mode and the transparent brush as the lines and values left them.
    c.ellipse(markerX - 5, markerY - 5, markerX + 5, markerY + 5);
    c.setPenStyle(Canvas::PenStyle::Dot);
    drawLine(QLine(markerX, T, markerX, T + H));
    drawLine(QLine(L, markerY, L + W, markerY));

    c.setPenColor(clGreen);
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
    return true;
}

int32_t Walkthrough::traverseBands(int32_t lines, int32_t first, int32_t span, int32_t point,
                                   const std::function<QLine(int32_t)> &lineAt)
{
    Canvas &c = canvas();
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setPenWidth(9);
    c.setPenColor(clYellow);
    int32_t found = -1;
    std::vector<QLine> lit;
    for (int32_t k = 0; k < lines; ++k) {
        const QLine line = lineAt(k);
        drawLine(line);
        m_pacer.WaitPaced(0, 400);
        // Both lines of a band pass the test, so a point on a line goes to the band beyond it.
        const int32_t lower = first + k * span;
        if (lower <= point && point <= lower + span)
            found = k;
        if (found == -1)
            drawLine(line); // not it: the light goes off again
        else
            lit.push_back(line);
        if (found >= 0 && k == found + 1)
            break; // the line above the band is lit too
    }
    // The strip beyond the last line is no block: a point on the north or east edge belongs to
    // the sheet beyond it, like a point outside the square. Such a direction keeps no light.
    if (found >= 0 && found < lines - 1) {
        const QLine a = lineAt(found);
        const QLine b = lit.back();
        HighlightLine(a.x1(), a.y1(), a.x2(), a.y2(), b.x1(), b.y1(), b.x2(), b.y2());
        return found;
    }
    for (const QLine &line : lit)
        drawLine(line);
    return -1;
}

void Walkthrough::HighlightLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                int32_t Y3, int32_t X4, int32_t Y4)
{
    Canvas &c = canvas();
    c.setPenMode(Canvas::PenMode::Copy);
    c.setPenWidth(3);
    c.setPenColor(clRed);
    drawLine(QLine(X1, Y1, X2, Y2));
    drawLine(QLine(X3, Y3, X4, Y4));
}

void Walkthrough::HighlightltlnVal(int32_t Index, TxtInfo First, TxtInfo Second, int32_t Count)
{
    Canvas &c = canvas();
    // The corner values were written bold; the same style makes the redraw cover them exactly.
    c.setFontBold(Index == 1 || Index == Count);
    for (const QColor &colour : {clWhite, clGreen}) {
        c.setFontColor(colour);
        c.textOut(First.X, First.Y, First.Text);
        c.textOut(Second.X, Second.Y, Second.Text);
    }
}

} // namespace quadrivo
