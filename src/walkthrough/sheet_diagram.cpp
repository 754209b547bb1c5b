// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "numbering/angles.h"
#include "numbering/sheet_rules.h"
#include "platform/named_colours.h"

namespace quadrivo {

namespace {

QString formatAngle(const DmsAngle &angle, bool withSeconds)
{
    return QString::fromStdString(FormatDms(angle, withSeconds));
}

// Values along the edges need seconds once a block's side is not whole minutes (7'30").
bool valuesWithSeconds(SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    return facts && facts->SpanSeconds % 60 != 0;
}

} // namespace

bool Walkthrough::FindNumberAfterIndexNo(int32_t series)
{
    // Bounds the point was not located in would be divided with the next series' spans into
    // values that contradict the corners.
    if (!m_state.PointLocated)
        return false;
    Canvas &c = canvas();
    DisplayNumber(QString::fromStdString(m_state.SheetNumberText));
    m_state.CurrentSeries = series;
    const SeriesFacts *facts = FactsOf(series);
    m_state.EdgeLabelCount = facts ? facts->DivisionsPerSide + 1 : 0;
    SetBlockSpan(static_cast<uint8_t>(series), m_state.BlockSpanLong, m_state.BlockSpanLat);

    c.setBrushStyle(Canvas::BrushStyle::Clear);
    c.setPenWidth(3);
    c.setPenColor(clBlack);
    c.setFontSize(14);

    // Centred on the picture as it is now.
    const int32_t side = m_state.DiagramSide;
    const int32_t left = c.width() / 2 - side / 2;
    const int32_t top = c.height() / 2 - side / 2;
    m_state.DiagramLeft = left;
    m_state.DiagramTop = top;

    DrawOuterrect(left, top, 1);
    c.setFontColor(clBlack);
    WriteCornerVal(499);
    DrawDivisions(left, top);
    WriteTextinBox(left, top);
    return LocateColRow();
}

void Walkthrough::DrawOuterrect(int32_t left, int32_t top, int16_t ticks)
{
    Canvas &c = canvas();
    const int32_t side = m_state.DiagramSide;
    const int32_t segments = side / 4;
    c.moveTo(left, top);
    for (int32_t j = 1; j <= segments; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(left + 4 * j, top);
    }
    const int32_t right = left + side;
    for (int32_t j = 1; j <= segments; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(right, top + 4 * j);
    }
    const int32_t bottom = top + side;
    for (int32_t j = 1; j <= segments; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(right - 4 * j, bottom);
    }
    for (int32_t j = 1; j <= segments; ++j) {
        m_pacer.WaitPaced(0, ticks);
        c.lineTo(left, bottom - 4 * j);
    }
}

void Walkthrough::WriteCornerVal(int16_t ticks)
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    s.SavedBounds = s.CurrentBounds;
    const bool withSeconds = valuesWithSeconds(s.CurrentSeries);
    const int32_t L = s.DiagramLeft;
    const int32_t T = s.DiagramTop;
    const int32_t S = s.DiagramSide;
    const size_t k = size_t(s.EdgeLabelCount);

    m_pacer.WaitPaced(0, ticks);
    c.setFontBold(true);
    c.setFontSize(14);

    auto write = [&](TxtInfo &record, int32_t x, int32_t y, const QString &text) {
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
    write(s.LeftLatLabels.at(k), L - w, T - h / 2, text);
    write(s.RightLatLabels.at(k), L + S, T - h / 2, u' ' + north + u' ');
    text = south + u' ';
    w = c.textWidth(text);
    h = c.textHeight(text);
    write(s.LeftLatLabels.at(1), L - w, T + S - h / 2, text);
    write(s.RightLatLabels.at(1), L + S, T + S - h / 2, u' ' + south + u' ');

    // Longitudes stand centred on their corner, above and below the square.
    w = c.textWidth(west);
    h = c.textHeight(west);
    write(s.TopLongLabels.at(1), L - w / 2, T - (h + h / 4), west);
    write(s.BottomLongLabels.at(1), L - w / 2, T + S + h / 2, west);
    w = c.textWidth(east);
    h = c.textHeight(east);
    write(s.TopLongLabels.at(k), L + S - w / 2, T - (h + h / 4), east);
    write(s.BottomLongLabels.at(k), L + S - w / 2, T + S + h / 2, east);

    c.setFontBold(false);
}

void Walkthrough::DrawDivisions(int32_t left, int32_t top)
{
    Canvas &c = canvas();
    WalkthroughState &s = m_state;
    c.setFontColor(clGray);
    c.setPenColor(clGray);
    const int32_t S = s.DiagramSide;
    const int32_t n = s.EdgeLabelCount - 1;
    if (n <= 0)
        return;
    const int32_t pitch = S / n;
    const int32_t m = n - 1;
    const bool withSeconds = valuesWithSeconds(s.CurrentSeries);

    for (int32_t i = 1; i <= m; ++i) {
        const int32_t x = left + i * pitch;
        s.DivLongSeconds = DmsToSeconds(s.CurrentBounds.West) + i * s.BlockSpanLong;
        const QString t = formatAngle(SecondsToDms(s.DivLongSeconds), withSeconds);
        const int32_t w = c.textWidth(t);
        const int32_t h = c.textHeight(t);
        s.TopLongLabels.at(size_t(i) + 1) = writeValue(x - w / 2, top - (h + h / 4), t);
        c.moveTo(x, top);
        for (int32_t j = 1; j <= S / 4; ++j) {
            m_pacer.WaitPaced(0, 1);
            c.lineTo(x, top + 4 * j);
        }
        s.BottomLongLabels.at(size_t(i) + 1) = writeValue(x - w / 2, top + S + h / 2, t);
    }

    for (int32_t i = 1; i <= m; ++i) {
        const int32_t y = top + S - i * pitch;
        s.DivLatSeconds = DmsToSeconds(s.CurrentBounds.South) + i * s.BlockSpanLat;
        QString t = formatAngle(SecondsToDms(s.DivLatSeconds), withSeconds) + u' ';
        const int32_t w = c.textWidth(t);
        const int32_t h = c.textHeight(t);
        s.LeftLatLabels.at(size_t(i) + 1) = writeValue(left - w, y - h / 2, t);
        c.moveTo(left, y);
        for (int32_t j = 1; j <= S / 4; ++j) {
            m_pacer.WaitPaced(0, 1);
            c.lineTo(left + 4 * j, y);
        }
        t = u' ' + t;
        s.RightLatLabels.at(size_t(i) + 1) = writeValue(left + S, y - h / 2, t);
    }
}

void Walkthrough::WriteTextinBox(int32_t left, int32_t top)
{
    Canvas &c = canvas();
    c.setFontSize(26);
    c.setFontColor(clBlue);
    c.setBrushStyle(Canvas::BrushStyle::Clear);
    const int32_t n = m_state.EdgeLabelCount - 1;
    if (n <= 0)
        return;
    const int32_t pitch = m_state.DiagramSide / n;
    const int32_t half = pitch / 2;
    for (int32_t col = 0; col < n; ++col) {
        for (int32_t row = 0; row < n; ++row) {
            const QString label =
                QString::fromStdString(BlockLabel(m_state.CurrentSeries, col * n + row));
            const int32_t cx = left + half + col * pitch;
            const int32_t cy = top + half + row * pitch;
            c.textOut(cx - c.textWidth(label) / 2, cy - c.textHeight(label) / 2, label);
            m_pacer.WaitPaced(0, 450);
        }
    }
}

} // namespace quadrivo
