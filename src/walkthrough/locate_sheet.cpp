// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "numbering/numbering_system.h"
#include "platform/named_colours.h"

#include <algorithm>
#include <array>

namespace quadrivo {

namespace {

// The size the lines found are lit at [points].
constexpr int kLitLabelSize = 16;

// The line at or below the value whose next line is above it, as TraverseOnMap finds it; -1
// for none. The trailing empty element that ended the reading is never a line.
int bandOf(const std::vector<PolyLineData> &lines, int32_t degrees)
{
    const int last = static_cast<int>(lines.size()) - 2;
    for (int i = 0; i <= last; ++i)
        if (lines[size_t(i)].LabelValue <= degrees && degrees < lines[size_t(i) + 1].LabelValue)
            return i;
    return -1;
}

// The edge of the sheets of `span` degrees counted from `origin` at or below the value.
int32_t edgeAtOrBelow(int32_t value, int32_t span, int32_t origin)
{
    const int32_t from = value - origin;
    return origin + (from >= 0 ? from / span : (from - span + 1) / span) * span;
}

// What is lit beside a line found for a sheet's edge: its value, or the sheet's own edge with an
// arrow pointing off the map, where the sheet goes on past the map's last line.
QString edgeText(int32_t line, int32_t edge, char placement)
{
    const QString value = QString::number(edge) + u'°';
    if (edge < line)
        return (placement == 'B' ? QStringLiteral("← ") : QStringLiteral("↓ ")) + value;
    if (edge > line)
        return value + (placement == 'B' ? QStringLiteral(" →") : QStringLiteral(" ↑"));
    return QString::number(line);
}

} // namespace

bool Walkthrough::sheetOnLattice(SheetOnLattice &found) const
{
    const std::vector<PolyLineData> &parallels = m_map.data().Lat4Lines;
    const std::vector<PolyLineData> &meridians = m_map.meridians();
    const int row = bandOf(parallels, m_state.PointLatitude.Degrees);
    const int column = bandOf(meridians, m_state.PointLongitude.Degrees);
    if (row < 0 || column < 0)
        return false;
    found.south = &parallels[size_t(row)];
    found.north = &parallels[size_t(row) + 1];
    found.west = &meridians[size_t(column)];
    found.east = &meridians[size_t(column) + 1];
    // The 1:1M sheets of the system whose lattice the map shows, counted from 180° W and the
    // equator. Sheets wider than the lattice's cells are whole sheets: the map ends at 68° and
    // 100° E inside the Open Series' zones 42 (66° to 72°) and 47 (96° to 102°).
    const SeriesFacts &sheet = NumberingSystems[size_t(m_map.lattice())].Series.front();
    const int32_t across = sheet.SpanAcrossSeconds / 3600;
    const int32_t down = sheet.SpanDownSeconds / 3600;
    const int32_t west = edgeAtOrBelow(found.west->LabelValue, across, -180);
    const int32_t south = edgeAtOrBelow(found.south->LabelValue, down, 0);
    found.sheet = SheetBounds{DmsAngle{west, 0, 0}, DmsAngle{west + across, 0, 0},
                              DmsAngle{south, 0, 0}, DmsAngle{south + down, 0, 0}};
    return true;
}

std::vector<Walkthrough::LitValue> Walkthrough::edgeValues() const
{
    SheetOnLattice found;
    if (!sheetOnLattice(found))
        return {};
    const struct {
        const PolyLineData *line;
        int32_t edge;
        char placement;
    } edges[] = {{found.south, found.sheet.South.Degrees, 'R'},
                 {found.north, found.sheet.North.Degrees, 'R'},
                 {found.west, found.sheet.West.Degrees, 'B'},
                 {found.east, found.sheet.East.Degrees, 'B'}};
    const int width = m_map.canvas().width();
    std::vector<LitValue> values;
    for (const auto &e : edges) {
        const QString text = edgeText(e.line->LabelValue, e.edge, e.placement);
        QRect box = m_map.labelBoxOf(*e.line, text, kLitLabelSize, e.placement);
        // A sheet's own edge stands at the map's edge, inside the picture.
        if (e.edge != e.line->LabelValue)
            box.moveLeft(std::clamp(box.left(), 0, std::max(0, width - box.width())));
        values.push_back({text, box});
    }
    return values;
}

PictureUse Walkthrough::pictureUse() const
{
    PictureUse use;
    if (m_map.mapShown()) {
        m_map.addMapUse(use);
        if (m_state.StepIndex >= 0)
            addLitSheet(use);
    } else if (m_state.StepIndex >= 0) {
        addDiagramUse(use);
    }
    return use;
}

void Walkthrough::addLitSheet(PictureUse &use) const
{
    SheetOnLattice found;
    if (!sheetOnLattice(found))
        return;
    // The cell between the lines found: its corners, and its parallels' bulge between them.
    QRect cell;
    for (const PolyLineData *parallel : {found.south, found.north}) {
        for (const PolyLineData *meridian : {found.west, found.east}) {
            PixelPoint corner;
            if (lookUpTick(parallel->LabelValue, meridian->LabelValue, corner))
                cell |= QRect(corner.x, corner.y, 1, 1);
        }
    }
    if (cell.isEmpty())
        return;
    const int left = cell.left();
    const int right = cell.right();
    for (const PolyLineData *parallel : {found.south, found.north}) {
        for (const MapPoint &point : parallel->ShpInfo.Points) {
            const PixelPoint p = m_map.MapToScreen(point);
            if (p.x >= left && p.x <= right)
                cell |= QRect(p.x, p.y, 1, 1);
        }
    }
    use.lit.push_back(cell);
    for (const LitValue &value : edgeValues())
        use.lit.push_back(value.box);
    // The lines found stay lit red across the whole map, segment by segment.
    for (const PolyLineData *line : {found.south, found.north, found.west, found.east}) {
        const std::vector<MapPoint> &points = line->ShpInfo.Points;
        for (size_t i = 1; i < points.size(); ++i) {
            const PixelPoint a = m_map.MapToScreen(points[i - 1]);
            const PixelPoint b = m_map.MapToScreen(points[i]);
            use.lit.push_back(
                QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-2, -2, 2, 2));
        }
    }
}

void Walkthrough::FindIndexNo()
{
    Canvas &c = canvas();
    const MapData &data = m_map.data();
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setPenWidth(5);
    // No brush colour: the labels stand on boxes of the outline fill that the map left.
    c.setBrushStyle(Canvas::BrushStyle::Solid);

    // A traverse sets its pair only when it finds one; -1 is no whole degree north or east.
    int32_t south = -1;
    int32_t north = -1;
    int32_t west = -1;
    int32_t east = -1;
    TraverseOnMap(data.Lat4Lines, m_state.PointLatitude, south, north, 499, 'R');
    TraverseOnMap(m_map.meridians(), m_state.PointLongitude, west, east, 499, 'B');

    // Where the sheet goes on past the map's last line, the line's lit value gives way to the
    // sheet's own edge, on a box of the same fill that covers it.
    SheetOnLattice found;
    const bool onLattice = sheetOnLattice(found);
    if (onLattice) {
        const std::vector<LitValue> values = edgeValues();
        const std::array<const PolyLineData *, 4> lines{found.south, found.north, found.west,
                                                        found.east};
        c.setFontSize(kLitLabelSize);
        c.setFontColor(clGreen);
        for (size_t i = 0; i < lines.size(); ++i)
            if (values[i].text != QString::number(lines[i]->LabelValue))
                c.textOut(values[i].box.x(), values[i].box.y(), values[i].text);
    }

    c.setPenWidth(1);
    c.setPenColor(clBlack);
    c.setPenStyle(Canvas::PenStyle::Dot);
    c.setBrushColor(kPaleGreen);
    // The pen ends dotted and in not-xor whether or not the cell is shaded.
    c.setPenMode(Canvas::PenMode::NotXor);

    // Validated input always lies between two shipped parallels and meridians; should it not,
    // the bounds of the previous walkthrough are better than a cell of zero size, and no
    // diagram is drawn from them.
    m_state.PointLocated = onLattice && south >= 0 && west >= 0;
    if (!m_state.PointLocated)
        return;

    // Every corner must exist: a missing one would repeat its neighbour and shade a sliver, so
    // such a cell is left unshaded. The shipped intersections cover every cell.
    struct Corner {
        int32_t latitude;
        int32_t longitude;
        int dx;
        int dy;
    };
    const std::array<Corner, 4> corners{{
        {north, west, 3, 3},
        {north, east, -3, 3},
        {south, east, -3, -3},
        {south, west, 3, -3},
    }};
    std::array<QPoint, 5> polygon{};
    bool everyCorner = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        PixelPoint position;
        if (!lookUpTick(corners[i].latitude, corners[i].longitude, position)) {
            everyCorner = false;
            break;
        }
        polygon[i] = QPoint(position.x + corners[i].dx, position.y + corners[i].dy);
    }
    if (everyCorner) {
        polygon[4] = polygon[0];
        m_state.MarkPolygon = polygon;
        c.polygon(m_state.MarkPolygon);
    }

    m_state.CurrentBounds = found.sheet;
    m_state.BoundsHistory[NumberingSystems[size_t(m_map.lattice())].Series.front().Series] =
        m_state.CurrentBounds;
}

void Walkthrough::TraverseOnMap(const std::vector<PolyLineData> &lines, const DmsAngle &point,
                                int32_t &lower, int32_t &upper, uint16_t ticks, char placement)
{
    Canvas &c = canvas();
    const int labelSize = RoundHalfEven(10.0 * m_map.view().ZoomFactor);
    c.setPenMode(Canvas::PenMode::NotXor);
    c.setPenWidth(5);
    int found = -1;
    int next = -1;
    // Every real line may be visited, the last one as the upper line of the last row or
    // column; the trailing empty element that ended the reading never is.
    const int last = static_cast<int>(lines.size()) - 2;
    for (int i = 0; i <= last; ++i) {
        const PolyLineData &line = lines[size_t(i)];
        m_map.WriteLatLongOnMap(line, labelSize, clWhite, placement);
        m_map.DrawLine(line, clYellow);
        m_map.WriteLatLongOnMap(line, kLitLabelSize, clGreen, placement);
        m_pacer.WaitPaced(0, ticks);
        if (line.LabelValue <= point.Degrees && point.Degrees < lines[size_t(i) + 1].LabelValue) {
            found = i;
            next = i + 1;
            lower = line.LabelValue;
            upper = lines[size_t(i) + 1].LabelValue;
        }
        if (found == -1) {
            m_map.DrawLine(line, clYellow);
            restoreLabel(line, labelSize, placement);
        }
        if (i == next)
            break;
    }
    c.setPenMode(Canvas::PenMode::Copy);
    if (found >= 0) {
        m_pacer.WaitPaced(0, ticks);
        c.setPenWidth(2);
        m_map.DrawLine(lines[size_t(found)], clRed);
        m_map.DrawLine(lines[size_t(next)], clRed);
    }
}

void Walkthrough::restoreLabel(const PolyLineData &line, int labelSize, char placement)
{
    // The lit labels stood on boxes of the brush colour, and the 16-point box sits further
    // out than the map's: both go back to the picture's white, then the label is written
    // again as the map writes it, on a clear brush.
    Canvas &c = canvas();
    const QColor brush = c.brushColor();
    const Canvas::BrushStyle style = c.brushStyle();
    const std::array<QRect, 2> erased{m_map.labelBox(line, kLitLabelSize, placement),
                                      m_map.labelBox(line, labelSize, placement)};
    c.setBrushStyle(Canvas::BrushStyle::Solid);
    c.setBrushColor(clWhite);
    m_map.WriteLatLongOnMap(line, kLitLabelSize, clWhite, placement);
    m_map.WriteLatLongOnMap(line, labelSize, clWhite, placement);
    c.setBrushStyle(Canvas::BrushStyle::Clear);
    m_map.WriteLatLongOnMap(line, labelSize, clBlack, placement);

    // Labels meet where the first parallel and the last meridian end: a neighbour the boxes
    // bit into is written again too. Black on a clear brush over its own glyphs changes
    // nothing where it was left whole.
    const MapData &data = m_map.data();
    const auto rewriteNeighbours = [&](const std::vector<PolyLineData> &lines, int count,
                                       char where) {
        const size_t n = std::min(size_t(std::max(count, 0)), lines.size());
        for (size_t i = 0; i < n; ++i) {
            const PolyLineData &other = lines[i];
            if (&other == &line)
                continue;
            const QRect cell = m_map.labelBox(other, labelSize, where);
            if (cell.intersects(erased[0]) || cell.intersects(erased[1]))
                m_map.WriteLatLongOnMap(other, labelSize, clBlack, where);
        }
    };
    rewriteNeighbours(data.Lat4Lines, data.Lat4Count, 'R');
    rewriteNeighbours(m_map.meridians(), m_map.meridianCount(), 'B');

    // The next line is lit with the brush the traverse began with.
    c.setBrushStyle(style);
    c.setBrushColor(brush);
}

bool Walkthrough::lookUpTick(int32_t latitude, int32_t longitude, PixelPoint &position) const
{
    const std::vector<TopoPointData> &ticks = m_map.ticks();
    const size_t count = std::min(size_t(std::max(m_map.tickCount(), 0)), ticks.size());
    for (size_t i = 0; i < count; ++i) {
        const TopoPointData &tick = ticks[i];
        if (tick.Lat == latitude && tick.Long == longitude) {
            position = m_map.MapToScreen(MapPoint{tick.X, tick.Y});
            return true;
        }
    }
    return false;
}

void Walkthrough::FindTickPoint(int32_t latitude, int32_t longitude, PixelPoint &position)
{
    lookUpTick(latitude, longitude, position);
}

} // namespace quadrivo
