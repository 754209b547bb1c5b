// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "numbering/angles.h"
#include "numbering/sheet_rules.h"
#include "platform/named_colours.h"

#include <algorithm>

namespace quadrivo {

namespace {

QString formatAngle(const DmsAngle &angle, bool withSeconds)
{
    return QString::fromStdString(FormatDms(angle, withSeconds));
}

// Values along the edges need seconds once a block's side is not whole minutes (7'30").
bool valuesWithSeconds(SheetSeries series)
{
    // A series without facts counts as whole minutes. A side of 450 seconds leaves 30 over after
    // whole minutes and so asks for seconds.
    const SeriesFacts *facts = FactsOf(series);
    return facts && (facts->SpanAcrossSeconds % 60 != 0 || facts->SpanDownSeconds % 60 != 0);
}

} // namespace

// The columns and rows come from the current series, the size from what fitDiagram stored. The
// pitch is taken from the width alone yet serves the rows too, which holds because fitDiagram
// makes both sides multiples of one pitch.
Walkthrough::Division Walkthrough::division() const
{
    Division d;
    const SeriesFacts *facts = FactsOf(m_state.CurrentSeries);
    if (facts && facts->DivisionsAcross > 0 && facts->DivisionsDown > 0) {
        d.columns = facts->DivisionsAcross;
        d.rows = facts->DivisionsDown;
    } else {
        // Without a usable division the grid is square, one less than the edge's labels. A label
        // count of 0 gives -1 here, so callers must test for zero or less, not just zero.
        d.columns = d.rows = m_state.EdgeLabelCount - 1;
    }
    d.width = m_state.DiagramWidth > 0 ? m_state.DiagramWidth : m_state.DiagramSide;
    d.height = m_state.DiagramHeight > 0 ? m_state.DiagramHeight : m_state.DiagramSide;
    d.pitch = d.columns > 0 ? d.width / d.columns : 0;
    return d;
}

// Works from the facts passed in, not from CurrentSeries, because FindNumberAfterIndexNo calls it
// before it switches the series. Missing facts or divisions leave a square of DiagramSide and a
// label count of 0 for the direction concerned.
void Walkthrough::fitDiagram(const SeriesFacts *facts)
{
    const int32_t columns = facts ? facts->DivisionsAcross : 0;
    const int32_t rows = facts ? facts->DivisionsDown : 0;
    m_state.EdgeLabelCount = columns > 0 ? columns + 1 : 0;
    m_state.SideLabelCount = rows > 0 ? rows + 1 : 0;
    if (columns <= 0 || rows <= 0) {
        m_state.DiagramWidth = m_state.DiagramHeight = m_state.DiagramSide;
        return;
    }
    // Rows as tall as a square diagram's; a wider diagram narrows its blocks until its
    // latitudes, written beside it at the corners' size, fit the picture on either side.
    int32_t pitch = m_state.DiagramSide / rows;
    // Measuring needs the font that WriteCornerVal will use, 14 points bold, so the caller's size
    // and weight are kept here and put back afterwards.
    Canvas &c = canvas();
    const int fontSize = c.fontSize();
    const bool fontBold = c.fontBold();
    c.setFontSize(14);
    c.setFontBold(true);
    const bool withSeconds = valuesWithSeconds(facts->Series);
    int32_t room = 0;
    for (const DmsAngle &latitude : {m_state.CurrentBounds.North, m_state.CurrentBounds.South})
        room = std::max(room, c.textWidth(u' ' + formatAngle(latitude, withSeconds) + u' '));
    c.setFontSize(fontSize);
    c.setFontBold(fontBold);
    // The room is taken twice because the diagram is centred. In a picture 644 wide with 90 pixels
    // of room, 464 remain; six columns get 77 each, cut to 76, so the diagram becomes 456 wide.
    // The rows take the same 76, which keeps the blocks square.
    const int32_t widest = (c.width() - 2 * room) / columns;
    if (pitch * columns > c.width() - 2 * room && widest > 0)
        pitch = widest - widest % 4; // the lines grow in 4-pixel segments
    m_state.DiagramWidth = pitch * columns;
    m_state.DiagramHeight = pitch * rows;
}

// Reports the rectangles the diagram occupies, without drawing. It recomputes the position from
// the picture's present size instead of reading DiagramLeft and DiagramTop, so the arithmetic must
// stay the same as in FindNumberAfterIndexNo.
void Walkthrough::addDiagramUse(PictureUse &use) const
{
    const Division d = division();
    if (d.width <= 0 || d.height <= 0)
        return;
    // Centred, as FindNumberAfterIndexNo places it; the number grows to the same box.
    Canvas &c = m_map.canvas();
    // One pixel more each way, since the lines at both the first and the last coordinate belong to
    // the diagram.
    const QRect diagram(c.width() / 2 - d.width / 2, c.height() / 2 - d.height / 2, d.width + 1,
                        d.height + 1);
    use.lit.push_back(diagram);
    const auto addValues = [&](const std::array<TxtInfo, 8> &records, int32_t count) {
        // Records count from 1, and index 7 is the last of the eight, so the clamp keeps a larger
        // count inside the array.
        for (size_t i = 1; i <= size_t(std::clamp(count, 0, 7)); ++i) {
            const TxtInfo &value = records[i];
            if (value.Text.isEmpty())
                continue;
            // Measured bold for every value, as the corners are written, although DrawDivisions
            // writes the inner ones plain.
            use.lit.push_back(
                QRect(QPoint(value.X, value.Y), m_map.textSize(value.Text, 14, true)));
        }
    };
    // The values of the diagram drawn; while the next one grows, those of the one before, which
    // stand about the same box.
    addValues(m_state.TopLongLabels, m_state.EdgeLabelCount);
    addValues(m_state.BottomLongLabels, m_state.EdgeLabelCount);
    addValues(m_state.LeftLatLabels, m_state.SideLabelCount);
    addValues(m_state.RightLatLabels, m_state.SideLabelCount);
}

// Draws one level of the walkthrough: it divides CurrentBounds into the blocks of the given series
// and returns whether the point was found in one. A success narrows CurrentBounds to that block,
// which the next call then divides.
bool Walkthrough::FindNumberAfterIndexNo(int32_t series)
{
    // Bounds the point was not located in would be divided with the next series' spans into
    // values that contradict the corners.
    if (!m_state.PointLocated)
        return false;
    Canvas &c = canvas();
    const SeriesFacts *facts = FactsOf(series);
    // Sized first: the number grows up to the diagram's rectangle.
    fitDiagram(facts);
    DisplayNumber(QString::fromStdString(m_state.SheetNumberText));
    // Switched only after the reveal, because DisplayNumber picks its largest size by the series
    // before this one. The drawing below reads the new series.
    m_state.CurrentSeries = series;
    // Must precede DrawDivisions, which steps the bounds by these spans, and LocateColRow, which
    // gives up on a span of zero or less.
    SetBlockSpan(static_cast<uint8_t>(series), m_state.BlockSpanLong, m_state.BlockSpanLat);

    // DisplayNumber leaves a solid white brush and a white pen, so both are set anew; the clear
    // brush keeps the values from covering lines.
    c.setBrushStyle(Canvas::BrushStyle::Clear);
    c.setPenWidth(3);
    c.setPenColor(clBlack);
    c.setFontSize(14);

    // Centred on the picture as it is now.
    const int32_t left = c.width() / 2 - m_state.DiagramWidth / 2;
    const int32_t top = c.height() / 2 - m_state.DiagramHeight / 2;
    // Stored as well as passed on, since WriteCornerVal and LocateColRow read the position from
    // the state.
    m_state.DiagramLeft = left;
    m_state.DiagramTop = top;

    DrawOuterrect(left, top, 1);
    c.setFontColor(clBlack);
    WriteCornerVal(499);
    DrawDivisions(left, top);
    WriteTextinBox(left, top);
    // Comes last because it overwrites CurrentBounds, from which the corner and division values
    // are computed.
    return LocateColRow();
}

// Runs clockwise from the top left corner in 4-pixel segments with a wait before each; a side of
// 456 pixels takes 114. The pen's position carries over from side to side, so only the first needs
// a moveTo.
void Walkthrough::DrawOuterrect(int32_t left, int32_t top, int16_t ticks)
{
    Canvas &c = canvas();
    const Division d = division();
    const int32_t across = d.width / 4;
    const int32_t down = d.height / 4;
    c.moveTo(left, top);
    for (int32_t j = 1; j <= across; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(left + 4 * j, top);
    }
    const int32_t right = left + d.width;
    for (int32_t j = 1; j <= down; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(right, top + 4 * j);
    }
    const int32_t bottom = top + d.height;
    for (int32_t j = 1; j <= across; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(right - 4 * j, bottom);
    }
    for (int32_t j = 1; j <= down; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(left, bottom - 4 * j);
    }
}

// Fills the first and last record of each edge and leaves those between to DrawDivisions. Index 1
// is south or west, the last is north or east; LocateColRow relies on this order to find the
// values to highlight.
void Walkthrough::WriteCornerVal(int16_t ticks)
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    // Keeps the whole sheet's bounds, as LocateColRow later replaces CurrentBounds with the
    // block's.
    s.SavedBounds = s.CurrentBounds;
    const bool withSeconds = valuesWithSeconds(s.CurrentSeries);
    const Division d = division();
    const int32_t L = s.DiagramLeft;
    const int32_t T = s.DiagramTop;
    const int32_t W = d.width;
    const int32_t H = d.height;
    const size_t k = size_t(d.columns + 1); // the last longitude
    const size_t r = size_t(d.rows + 1);    // the last latitude

    m_pacer.WaitPaced(0, ticks);
    c.setFontBold(true);
    c.setFontSize(14);

    auto write = [&](TxtInfo &record, int32_t x, int32_t y, const QString &text) {
        // The record keeps text and position so that HighlightltlnVal can write over the value at
        // the same place.
        record = writeValue(x, y, text);
        m_pacer.WaitPaced(0, ticks);
    };

    const QString north = formatAngle(s.CurrentBounds.North, withSeconds);
    const QString south = formatAngle(s.CurrentBounds.South, withSeconds);
    const QString west = formatAngle(s.CurrentBounds.West, withSeconds);
    const QString east = formatAngle(s.CurrentBounds.East, withSeconds);

    // Latitudes stand centred on their edge, ending at the left edge or starting at the right.
    QString text = north + u' ';
    int32_t w = c.textWidth(text);
    int32_t h = c.textHeight(text);
    write(s.LeftLatLabels.at(r), L - w, T - h / 2, text);
    write(s.RightLatLabels.at(r), L + W, T - h / 2, u' ' + north + u' ');
    text = south + u' ';
    w = c.textWidth(text);
    h = c.textHeight(text);
    write(s.LeftLatLabels.at(1), L - w, T + H - h / 2, text);
    write(s.RightLatLabels.at(1), L + W, T + H - h / 2, u' ' + south + u' ');

    // Longitudes stand centred on their corner, above and below the rectangle.
    w = c.textWidth(west);
    h = c.textHeight(west);
    // With a text height of 20, the upper value starts 25 pixels above the edge, leaving 5 clear,
    // and the lower one starts 10 below it.
    write(s.TopLongLabels.at(1), L - w / 2, T - (h + h / 4), west);
    write(s.BottomLongLabels.at(1), L - w / 2, T + H + h / 2, west);
    w = c.textWidth(east);
    h = c.textHeight(east);
    write(s.TopLongLabels.at(k), L + W - w / 2, T - (h + h / 4), east);
    write(s.BottomLongLabels.at(k), L + W - w / 2, T + H + h / 2, east);

    // The division values that follow are plain; HighlightltlnVal counts on only the corners being
    // bold.
    c.setFontBold(false);
}

void Walkthrough::DrawDivisions(int32_t left, int32_t top)
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    c.setFontColor(clGray);
    c.setPenColor(clGray);
    const Division d = division();
    if (d.columns <= 0 || d.rows <= 0)
        return;
    const int32_t pitch = d.pitch;
    const bool withSeconds = valuesWithSeconds(s.CurrentSeries);

    // The outer edges are already drawn, so only the inner lines are visited. Line i goes to
    // record i + 1: six columns fill records 2 to 6, between the corners at 1 and 7.
    for (int32_t i = 1; i < d.columns; ++i) {
        const int32_t x = left + i * pitch;
        // Reckoned in seconds so that spans below a minute add up exactly: from 0°, the third line
        // at 450 seconds each is 1350, or 22'30".
        s.DivLongSeconds = DmsToSeconds(s.CurrentBounds.West) + i * s.BlockSpanLong;
        const QString t = formatAngle(SecondsToDms(s.DivLongSeconds), withSeconds);
        const int32_t w = c.textWidth(t);
        const int32_t h = c.textHeight(t);
        s.TopLongLabels.at(size_t(i) + 1) = writeValue(x - w / 2, top - (h + h / 4), t);
        c.moveTo(x, top);
        for (int32_t j = 1; j <= d.height / 4; ++j) {
            m_pacer.WaitPaced(0, 1);
            c.lineTo(x, top + 4 * j);
        }
        s.BottomLongLabels.at(size_t(i) + 1) = writeValue(x - w / 2, top + d.height + h / 2, t);
    }

    for (int32_t i = 1; i < d.rows; ++i) {
        // Screen y grows downward while latitude grows northward, so the lines are counted up from
        // the bottom edge.
        const int32_t y = top + d.height - i * pitch;
        s.DivLatSeconds = DmsToSeconds(s.CurrentBounds.South) + i * s.BlockSpanLat;
        QString t = formatAngle(SecondsToDms(s.DivLatSeconds), withSeconds) + u' ';
        const int32_t w = c.textWidth(t);
        const int32_t h = c.textHeight(t);
        s.LeftLatLabels.at(size_t(i) + 1) = writeValue(left - w, y - h / 2, t);
        c.moveTo(left, y);
        for (int32_t j = 1; j <= d.width / 4; ++j) {
            m_pacer.WaitPaced(0, 1);
            c.lineTo(left + 4 * j, y);
        }
        // The leading space sets the value off from the right edge. It starts there, so its width
        // need not be measured again.
        t = u' ' + t;
        s.RightLatLabels.at(size_t(i) + 1) = writeValue(left + d.width, y - h / 2, t);
    }
}

void Walkthrough::WriteTextinBox(int32_t left, int32_t top)
{
    Canvas &c = canvas();
    c.setFontSize(26);
    c.setFontColor(clBlue);
    c.setBrushStyle(Canvas::BrushStyle::Clear);
    const Division d = division();
    if (d.columns <= 0 || d.rows <= 0)
        return;
    const int32_t pitch = d.pitch;
    const int32_t half = pitch / 2;
    // In the order the names run: down each column, or across each row.
    const SeriesFacts *facts = FactsOf(m_state.CurrentSeries);
    const bool acrossRows = facts && facts->Label == BlockLabelKind::LetterAcross;
    for (int32_t i = 0; i < d.columns * d.rows; ++i) {
        // With six columns and four rows, step 7 is column 1, row 1 when running across, but
        // column 1, row 3 when running down.
        const int32_t col = acrossRows ? i % d.columns : i / d.rows;
        const int32_t row = acrossRows ? i / d.columns : i % d.rows;
        // The index passed counts down the columns in either case, so the running order changes
        // only when a name appears, not which block it names. Row 0 is the top one here, unlike
        // the latitude records.
        const QString label =
            QString::fromStdString(BlockLabel(m_state.CurrentSeries, col * d.rows + row));
        const int32_t cx = left + half + col * pitch;
        const int32_t cy = top + half + row * pitch;
        c.textOut(cx - c.textWidth(label) / 2, cy - c.textHeight(label) / 2, label);
        m_pacer.WaitPaced(0, 450);
    }
}

} // namespace quadrivo
