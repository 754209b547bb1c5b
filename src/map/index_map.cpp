// SPDX-License-Identifier: MIT
#include "map/index_map.h"

#include <algorithm>
#include <span>

namespace quadrivo {

// Draws the index map at the zoom held in the view and turns pixels back into positions.
// CalculateSF fits the view to the zoom factor, and MapToScreen and ScreenToMap read that same
// view, so it has to run after a zoom change and before drawing or picking. DrawMap restores the
// kept frame when its key still matches, and otherwise paints the map and then the route. The
// lattice selects the meridians, ticks, numbers and route cells used. Const size queries measure
// on a separate one-pixel canvas, so the picture's own settings stay as they are.
IndexMap::IndexMap(const MapData &data, MapView &view, Canvas &canvas, Pacer &pacer)
    : m_data(data), m_view(view), m_canvas(canvas), m_pacer(pacer),
      m_measureImage(makeCanvasImage(1, 1)), m_measure(&m_measureImage)
{
}

const std::vector<PolyLineData> &IndexMap::meridians() const
{
    return m_lattice == IndexLattice::OpenSeries ? m_data.ZoneLines : m_data.Long4Lines;
}

int IndexMap::meridianCount() const
{
    return m_lattice == IndexLattice::OpenSeries ? m_data.ZoneLineCount : m_data.Long4Count;
}

const std::vector<TopoPointData> &IndexMap::ticks() const
{
    return m_lattice == IndexLattice::OpenSeries ? m_data.ZoneTicks : m_data.TopoTicks;
}

int IndexMap::tickCount() const
{
    return m_lattice == IndexLattice::OpenSeries ? m_data.ZoneTickCount : m_data.TopoTickCount;
}

void IndexMap::CalculateSF()
{
    // Without a scroll box callback the map is fitted to the whole canvas, so box and picture have
    // the same size.
    const QSize box =
        m_scrollBoxSize ? m_scrollBoxSize() : QSize(m_canvas.width(), m_canvas.height());
    quadrivo::CalculateSF(m_view, m_data.WorldExtent, box.width(), box.height(), m_canvas.width(),
                          m_canvas.height());
}

PixelPoint IndexMap::MapToScreen(const MapPoint &point) const
{
    return quadrivo::MapToScreen(m_view, m_data.WorldExtent, point);
}

MapPoint IndexMap::ScreenToMap(const PixelPoint &pixel) const
{
    return quadrivo::ScreenToMap(m_view, m_data.WorldExtent, pixel);
}

std::optional<LatLon> IndexMap::pointAt(QPoint pixel) const
{
    // A view that has not been fitted has no positive scale, and a pixel cannot be traced back
    // through it.
    if (m_view.MapScale <= 0)
        return std::nullopt;
    LatLon point;
    // The conversion stands first because the range tests read the latitude and longitude it fills
    // in. The ranges take in their south and west limits but not the north and east ones.
    if (!MapToLatLon(ScreenToMap(PixelPoint{pixel.x(), pixel.y()}), point.Latitude,
                     point.Longitude) ||
        point.Latitude < kParallelSouth || point.Latitude >= kParallelNorth ||
        point.Longitude < kMeridianWest || point.Longitude >= kMeridianEast)
        return std::nullopt;
    return point;
}

void IndexMap::drawPickMark(QPoint pixel)
{
    m_canvas.setPenMode(Canvas::PenMode::Copy);
    m_canvas.setPenStyle(Canvas::PenStyle::Solid);
    m_canvas.setPenWidth(2);
    m_canvas.setPenColor(QColor(0xFF, 0x00, 0x00));
    m_canvas.moveTo(pixel.x() - 6, pixel.y());
    m_canvas.lineTo(pixel.x() + 7, pixel.y());
    m_canvas.moveTo(pixel.x(), pixel.y() - 6);
    m_canvas.lineTo(pixel.x(), pixel.y() + 7);
    m_canvas.setPenWidth(1);
}

void IndexMap::Appear()
{
    m_canvas.setPenStyle(Canvas::PenStyle::Solid);
    m_canvas.setPenMode(Canvas::PenMode::Copy);
    // textSize, by default, and labelBoxOf measure in regular weight; bold left on here would make
    // the drawn text wider than the boxes addMapUse reports.
    m_canvas.setFontBold(false);
    // The body runs at least once, so a map already at full zoom is still drawn. From 0 with a
    // step of 0.25 the frames are at 0.25, 0.5, 0.75 and 1.
    do {
        if (m_view.ZoomFactor < 1)
            m_view.ZoomFactor += m_view.ZoomStep;
        CalculateSF();
        DrawMap();
        // Only the last frame is worth keeping: the smaller ones on the way would replace the kept
        // picture with one that is not asked for again.
        if (m_view.ZoomFactor >= 1)
            keepFrame();
        m_pacer.WaitPaced(0, 1);
    } while (m_view.ZoomFactor < 1);
}

void IndexMap::DisAppear()
{
    // Leaves the zoom factor alone, so an Appear that follows at full zoom draws a single frame
    // instead of growing the map.
    if (m_pacer.AnimationSpeed == 0)
        return;
    // From 1 with a step of 0.25 this draws 0.75, 0.5, 0.25 and 0. The factor stays at the end
    // value, from which Appear can grow the map again.
    do {
        m_view.ZoomFactor -= m_view.ZoomStep;
        CalculateSF();
        DrawMap();
        m_pacer.WaitPaced(0, 1);
    } while (m_view.ZoomFactor > 0);
}

bool IndexMap::FormMouseWheel(int StepIndex, bool ctrlHeld, int WheelDelta)
{
    if (StepIndex != -1 || !ctrlHeld)
        return false;
    // The lower limit is tested before the step is taken: with a step of 0.125, 0.25 goes to 0.125
    // and stays there. At the limit the map is still redrawn and the call returns true.
    if (WheelDelta > 0)
        m_view.ZoomFactor += m_view.ZoomStep;
    else if (m_view.ZoomFactor > 0.125)
        m_view.ZoomFactor -= m_view.ZoomStep;
    CalculateSF();
    DrawMap();
    return true;
}

void IndexMap::ClearWindow()
{
    // drawFrame clears the window too, so DrawMap sets this flag back to true only once its
    // drawing is over.
    m_mapShown = false;
    m_canvas.setPenColor(Qt::black);
    // The pen stays three pixels wide and the brush solid white after the border is drawn; whoever
    // draws next has to set its own.
    m_canvas.setPenWidth(3);
    m_canvas.setPenStyle(Canvas::PenStyle::Solid);
    m_canvas.setBrushColor(Qt::white);
    m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    m_canvas.rectangle(0, 0, m_canvas.width(), m_canvas.height());
}

// Whatever changes the look of a frame must be part of this key, or DrawMap restores an outdated
// picture. The map data is not in it, so a change of data alone does not lead to a redraw.
IndexMap::FrameKey IndexMap::frameKey() const
{
    return FrameKey{m_view.ZoomFactor, m_view.MapScale, m_view.MapOffsetX, m_view.MapOffsetY,
                    m_view.ViewRect,   m_lattice,       m_routeGeneration};
}

void IndexMap::keepFrame()
{
    const FrameKey key = frameKey();
    // An equal key means an equal picture, so the snapshot is not taken again.
    if (!m_keptFrame.isNull() && key == m_keptFrameKey)
        return;
    m_keptFrame = m_canvas.snapshot();
    m_keptFrameKey = key;
}

void IndexMap::DrawMap()
{
    // A restored frame counts as well as a painted one.
    ++m_framesDrawn;
    // restore() refuses a picture of another size or pixel ratio.
    // A kept frame has the route drawn on it already.
    if (m_keptFrame.isNull() || frameKey() != m_keptFrameKey || !m_canvas.restore(m_keptFrame)) {
        // The route goes second, since drawFrame begins by wiping the canvas.
        drawFrame();
        drawRoute();
    }
    m_mapShown = true;
}

void IndexMap::setRoute(const RouteOverlay &route)
{
    // Projected points do not depend on the zoom, so this work is done once per route and each
    // frame only scales the result with MapToScreen.
    const auto project = [](const std::vector<LatLon> &points) {
        std::vector<MapPoint> projected;
        projected.reserve(points.size());
        for (const LatLon &p : points)
            projected.push_back(ProjectToMap(p.Latitude, p.Longitude));
        return projected;
    };
    m_route = {};
    for (const auto &line : route.Lines)
        m_route.lines.push_back(project(line));
    for (const auto &ring : route.Rings)
        m_route.rings.push_back(project(ring));
    m_route.points = project(route.Points);
    // The parallels are curves on the map: each side of a cell in eight pieces.
    for (size_t lattice = 0; lattice < 2; ++lattice) {
        for (const RouteOverlay::Box &b : route.Cells[lattice]) {
            std::vector<LatLon> outline;
            // The four sides run south, east, north, west, each starting at its corner and
            // stopping an eighth short of the next, so the 32 points hold no corner twice. For a
            // cell from 72 to 78 degrees east the south side gives 72, 72.75 and so on to 77.25,
            // and the east side begins with 78.
            for (int i = 0; i < 8; ++i)
                outline.push_back({b.South, b.West + (b.East - b.West) * i / 8});
            for (int i = 0; i < 8; ++i)
                outline.push_back({b.South + (b.North - b.South) * i / 8, b.East});
            for (int i = 0; i < 8; ++i)
                outline.push_back({b.North, b.East - (b.East - b.West) * i / 8});
            for (int i = 0; i < 8; ++i)
                outline.push_back({b.North - (b.North - b.South) * i / 8, b.West});
            m_route.cells[lattice].push_back(project(outline));
        }
    }
    // Makes the kept frame's key differ, so the next DrawMap paints the new route, or none,
    // instead of restoring the old one. Nothing is drawn here.
    ++m_routeGeneration;
}

void IndexMap::drawRoute()
{
    // Cells do not count towards empty(), so a route with cells alone draws nothing.
    if (m_route.empty())
        return;
    // The map's drawing left the canvas's settings as the steps expect them: the route leaves
    // them so.
    const QColor pen = m_canvas.penColor(), brush = m_canvas.brushColor();
    const int width = m_canvas.penWidth();
    const Canvas::PenStyle style = m_canvas.penStyle();
    const Canvas::PenMode mode = m_canvas.penMode();
    const Canvas::BrushStyle brushStyle = m_canvas.brushStyle();
    const QPoint position = m_canvas.penPos();

    std::vector<QPoint> screen;
    // The span returned looks into the shared screen buffer, so it has to be used up before the
    // next call, which clears the buffer.
    const auto toScreen = [&](const std::vector<MapPoint> &points) {
        screen.clear();
        for (const MapPoint &m : points) {
            const PixelPoint p = MapToScreen(m);
            // A long track has many points to a pixel at this scale.
            if (screen.empty() || screen.back() != QPoint(p.x, p.y))
                screen.emplace_back(p.x, p.y);
        }
        return std::span<const QPoint>(screen);
    };
    m_canvas.setPenMode(Canvas::PenMode::Copy);
    m_canvas.setPenStyle(Canvas::PenStyle::Solid);
    // The cells, shaded over the map so that its lines and names show through.
    m_canvas.setPenColor(QColor(0, 0, 0, 0));
    m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    // An alpha of 0x50 is 80 out of 255, about 31 per cent. The pen is fully transparent, so the
    // cells get no border.
    m_canvas.setBrushColor(QColor(0xFF, 0xB0, 0x00, 0x50));
    // setRoute prepares the cells of both lattices, so a change of lattice needs no new call to
    // it.
    for (const auto &cell : m_route.cells[m_lattice == IndexLattice::OpenSeries ? 1 : 0])
        m_canvas.polygon(toScreen(cell));
    const QColor routeColour(0xC0, 0x00, 0x60);
    // With a clear brush the rings are only outlined, and the shading and the map inside them stay
    // visible.
    m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    m_canvas.setPenColor(routeColour);
    m_canvas.setPenWidth(2);
    for (const auto &ring : m_route.rings)
        m_canvas.polygon(toScreen(ring));
    for (const auto &line : m_route.lines) {
        const auto points = toScreen(line);
        // A track that shrinks to one pixel would get a moveTo and no stroke, so it is marked by a
        // small square. A line without points draws nothing.
        if (points.size() == 1) {
            m_canvas.rectangle(points[0].x() - 1, points[0].y() - 1, points[0].x() + 2,
                               points[0].y() + 2);
            continue;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0)
                m_canvas.moveTo(points[i].x(), points[i].y());
            else
                m_canvas.lineTo(points[i].x(), points[i].y());
        }
    }
    m_canvas.setPenWidth(1);
    m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    m_canvas.setBrushColor(routeColour);
    for (const MapPoint &m : m_route.points) {
        const PixelPoint p = MapToScreen(m);
        m_canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    }

    // The pen position is put back too, because a later lineTo starts from it.
    m_canvas.setPenColor(pen);
    m_canvas.setBrushColor(brush);
    m_canvas.setPenWidth(width);
    m_canvas.setPenStyle(style);
    m_canvas.setPenMode(mode);
    m_canvas.setBrushStyle(brushStyle);
    m_canvas.moveTo(position.x(), position.y());
}

QSize IndexMap::textSize(const QString &text, int fontSize, bool bold) const
{
    // The measuring canvas is shared by the const queries, so size and weight are both set each
    // time rather than taken from the last caller.
    m_measure.setFontSize(fontSize);
    m_measure.setFontBold(bold);
    return QSize(m_measure.textWidth(text), m_measure.textHeight(text));
}

// Repeats the sizes and placements of drawFrame without drawing, so a change to one must be made
// in the other. Results are appended to what use already holds.
void IndexMap::addMapUse(PictureUse &use) const
{
    // Limits the count to what the vector holds: -1 gives no lines, and 9 over 6 elements gives 6.
    const auto lines = [](const std::vector<PolyLineData> &all, int count) {
        return std::span(all.data(), std::min(size_t(std::max(count, 0)), all.size()));
    };
    const auto parallels = lines(m_data.Lat4Lines, m_data.Lat4Count);
    const auto zoneMeridians = lines(meridians(), meridianCount());

    // The cells row by row, each as wide as its parallels run (the map narrows to the north).
    const auto bounds = [this](const PolyLineData &line) {
        // Starts as a null rectangle, which Qt's union ignores, so the first point alone sets the
        // box.
        QRect box;
        for (const MapPoint &point : line.ShpInfo.Points) {
            const PixelPoint p = MapToScreen(point);
            box |= QRect(p.x, p.y, 1, 1);
        }
        return box;
    };
    // Each row joins two neighbouring parallels, so 9 of them give 8 rows. Written as i + 1 <
    // size, the test also holds for an empty list, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < parallels.size(); ++i)
        use.drawn.push_back(bounds(parallels[i]) | bounds(parallels[i + 1]));

    const int labelSize = RoundHalfEven(10 * m_view.ZoomFactor);
    for (const PolyLineData &line : parallels)
        use.values.push_back(labelBoxOf(line, QString::number(line.LabelValue), labelSize, 'R'));
    // A line without points adds a null rectangle, so there is still one entry for each line.
    for (const PolyLineData &line : zoneMeridians)
        use.values.push_back(labelBoxOf(line, QString::number(line.LabelValue), labelSize, 'B'));

    // Halves the text's width and height as writeCentred does, so each box lies where the number
    // is drawn.
    const auto centred = [this](const std::vector<TopoPointData> &texts, int count, int size,
                                std::vector<QRect> &into) {
        for (size_t i = 0; i < std::min(size_t(std::max(count, 0)), texts.size()); ++i) {
            const QString text = QString::fromStdString(texts[i].Num);
            const QSize box = textSize(text, size);
            const PixelPoint p = MapToScreen(MapPoint{texts[i].X, texts[i].Y});
            into.emplace_back(p.x - box.width() / 2, p.y - box.height() / 2, box.width(),
                              box.height());
        }
    };
    const int numberSize = RoundHalfEven(16 * m_view.ZoomFactor);
    if (m_lattice == IndexLattice::OldSeries) {
        centred(m_data.TopoNums, m_data.TopoNumCount, numberSize, use.names);
        return;
    }
    centred(m_data.OpenNums, m_data.OpenNumCount, numberSize, use.names);
    centred(m_data.ZoneBandLabels, m_data.ZoneBandLabelCount,
            RoundHalfEven(kZoneBandLabelSize * m_view.ZoomFactor), use.values);
}

void IndexMap::drawFrame()
{
    // Later layers cover earlier ones: the filled outline comes first, then the graticule with its
    // degrees, then the numbers.
    ClearWindow();
    const int labelSize = RoundHalfEven(10 * m_view.ZoomFactor);
    m_canvas.setPenWidth(2);
    for (int i = 0; i < m_data.MapPolygonCount; ++i)
        DrawPolygon(m_data.MapPolygons[size_t(i)].ShpInfo, kOutlinePen, kOutlineFill, true);
    m_canvas.setPenWidth(1);
    // DrawPolygon leaves the brush solid in the fill colour; the lines and labels that follow are
    // drawn with it clear.
    m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    for (int i = 0; i < m_data.Lat4Count; ++i) {
        DrawLine(m_data.Lat4Lines[size_t(i)], kGray);
        WriteLatLongOnMap(m_data.Lat4Lines[size_t(i)], labelSize, Qt::black, 'R');
    }
    m_canvas.setPenWidth(1);
    const std::vector<PolyLineData> &lines = meridians();
    // The negative case is removed before the cast, since -1 as size_t is the largest value and
    // would let the whole vector through.
    const size_t count = std::min(size_t(std::max(meridianCount(), 0)), lines.size());
    for (size_t i = 0; i < count; ++i) {
        DrawLine(lines[i], kGray);
        WriteLatLongOnMap(lines[i], labelSize, Qt::black, 'B');
    }
    // The degree labels left the canvas at their own smaller font size, and writeCentred uses
    // whatever font is set.
    m_canvas.setFontSize(RoundHalfEven(16 * m_view.ZoomFactor));
    m_canvas.setFontColor(Qt::black);
    if (m_lattice == IndexLattice::OldSeries) {
        writeCentred(m_data.TopoNums, m_data.TopoNumCount);
        return;
    }
    writeCentred(m_data.OpenNums, m_data.OpenNumCount);
    // Smaller and blue, so the margins read apart from the cells' numbers they make up.
    m_canvas.setFontSize(RoundHalfEven(kZoneBandLabelSize * m_view.ZoomFactor));
    m_canvas.setFontColor(kZoneBandLabel);
    writeCentred(m_data.ZoneBandLabels, m_data.ZoneBandLabelCount);
}

// The caller sets font size and colour first. A text 40 by 20 pixels centred on (100, 100) is
// written from (80, 90).
void IndexMap::writeCentred(const std::vector<TopoPointData> &texts, int count)
{
    const size_t n = std::min(size_t(std::max(count, 0)), texts.size());
    for (size_t i = 0; i < n; ++i) {
        const TopoPointData &num = texts[i];
        const QString text = QString::fromStdString(num.Num);
        const int w = m_canvas.textWidth(text) / 2;
        const int h = m_canvas.textHeight(text) / 2;
        const PixelPoint p = MapToScreen(MapPoint{num.X, num.Y});
        m_canvas.textOut(p.x - w, p.y - h, text);
    }
}

namespace {
// First and last point index of part i; clamped so inconsistent records never index outside.
bool partRange(const PolygonShpInfo &shape, int i, int &first, int &last)
{
    // A part ends just before the next one starts, and the last one at NumPoints - 1. Parts {0, 5}
    // with 9 points give 0 to 4 and 5 to 8; if only 7 points are held, the second becomes 5 to 6.
    // False means a part with nothing to draw, which the callers skip.
    const int points = static_cast<int>(shape.Points.size());
    first = shape.Parts[size_t(i)];
    last = (i < shape.NumParts - 1) ? shape.Parts[size_t(i) + 1] - 1 : shape.NumPoints - 1;
    last = std::min(last, points - 1);
    return first >= 0 && first <= last;
}
} // namespace

// Each part is a polygon call of its own, so a part lying inside another is painted over it, not
// cut out of it. The outline uses the pen width in force, and the point buffer is a member so that
// its memory is reused.
void IndexMap::DrawPolygon(const PolygonShpInfo &shape, const QColor &pen, const QColor &brush,
                           bool filled)
{
    m_canvas.setPenColor(pen);
    m_canvas.setBrushColor(brush);
    m_canvas.setBrushStyle(filled ? Canvas::BrushStyle::Solid : Canvas::BrushStyle::Clear);
    const int parts = std::min<int>(shape.NumParts, static_cast<int>(shape.Parts.size()));
    for (int i = 0; i < parts; ++i) {
        int first = 0;
        int last = 0;
        if (!partRange(shape, i, first, last))
            continue;
        // Vertices that land on the pixel of the one before add nothing to the outline or the
        // fill but cost the stroker a join each; a part that shrinks to one pixel keeps them all.
        m_PolygonScreenPoints.clear();
        for (int k = first; k <= last; ++k) {
            const PixelPoint p = MapToScreen(shape.Points[size_t(k)]);
            const QPoint q(p.x, p.y);
            if (m_PolygonScreenPoints.empty() || m_PolygonScreenPoints.back() != q)
                m_PolygonScreenPoints.push_back(q);
        }
        // Applies when three or more vertices fell to one or two pixels: five on a single pixel
        // leave one point, and all five are then put back. A part of just two vertices is left as
        // it is.
        if (m_PolygonScreenPoints.size() <= 2 && last > first + 1) {
            m_PolygonScreenPoints.clear();
            for (int k = first; k <= last; ++k) {
                const PixelPoint p = MapToScreen(shape.Points[size_t(k)]);
                m_PolygonScreenPoints.emplace_back(p.x, p.y);
            }
        }
        m_canvas.polygon(m_PolygonScreenPoints);
    }
}

void IndexMap::DrawLine(const PolyLineData &line, const QColor &pen)
{
    m_canvas.setPenColor(pen);
    const PolygonShpInfo &shape = line.ShpInfo;
    const int parts = std::min<int>(shape.NumParts, static_cast<int>(shape.Parts.size()));
    for (int i = 0; i < parts; ++i) {
        int first = 0;
        int last = 0;
        if (!partRange(shape, i, first, last))
            continue;
        for (int k = first; k <= last; ++k) {
            const PixelPoint p = MapToScreen(shape.Points[size_t(k)]);
            // Starting each part with moveTo keeps it from being joined to the end of the part
            // before.
            if (k == first)
                m_canvas.moveTo(p.x, p.y);
            else
                m_canvas.lineTo(p.x, p.y);
        }
    }
}

// Measures gaps by the digit 4, so they are the same for every label at a given size. With a digit
// 8 wide and 15 high and a line ending at (100, 100), 'R' gives (108, 93), right of the end and
// centred on its height; 'B' with a text 16 wide gives (92, 105), centred below it. Any other
// placement starts at the end point itself.
QRect IndexMap::placeLabel(const Canvas &measure, const PixelPoint &end, const QString &text,
                           char placement)
{
    PixelPoint p = end;
    if (placement == 'R') {
        p.x += measure.textWidth(QStringLiteral("4"));
        p.y -= measure.textHeight(QStringLiteral("4")) / 2;
    } else if (placement == 'B') {
        p.x -= measure.textWidth(text) / 2;
        p.y += measure.textHeight(QStringLiteral("4")) / 3;
    }
    return QRect(p.x, p.y, measure.textWidth(text), measure.textHeight(text));
}

QRect IndexMap::labelBox(const PolyLineData &line, int fontSize, char placement)
{
    // Set before the early return, so the canvas's font size changes even when the result is null.
    m_canvas.setFontSize(fontSize);
    const PolygonShpInfo &shape = line.ShpInfo;
    // The label stands at the line's last point, so NumPoints must be positive and that many
    // points really held.
    if (shape.NumPoints <= 0 || shape.Points.size() < size_t(shape.NumPoints))
        return QRect();
    return placeLabel(m_canvas, MapToScreen(shape.Points[size_t(shape.NumPoints) - 1]),
                      QString::number(line.LabelValue), placement);
}

QRect IndexMap::labelBoxOf(const PolyLineData &line, const QString &text, int fontSize,
                           char placement) const
{
    const PolygonShpInfo &shape = line.ShpInfo;
    if (shape.NumPoints <= 0 || shape.Points.size() < size_t(shape.NumPoints))
        return QRect();
    m_measure.setFontSize(fontSize);
    // textSize may have left the shared measuring canvas bold.
    m_measure.setFontBold(false);
    return placeLabel(m_measure, MapToScreen(shape.Points[size_t(shape.NumPoints) - 1]), text,
                      placement);
}

void IndexMap::WriteLatLongOnMap(const PolyLineData &line, int fontSize, const QColor &fontColor,
                                 char placement)
{
    // labelBox also sets the canvas's font size, which textOut below relies on, so it has to be
    // called first.
    const QRect box = labelBox(line, fontSize, placement);
    m_canvas.setFontColor(fontColor);
    if (!box.isNull())
        m_canvas.textOut(box.x(), box.y(), QString::number(line.LabelValue));
}

} // namespace quadrivo
