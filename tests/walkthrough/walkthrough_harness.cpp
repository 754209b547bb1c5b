// SPDX-License-Identifier: MIT
#include "walkthrough_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quadrivo::test {

namespace {

// Builds a synthetic map and drives the walkthrough's step controllers against it, so tests can
// check pixels, waits and state without real map data. The map is handed to a session, and the
// harness keeps references into that session, so what a test changes through them is what the
// controllers and drawing code see. A diagram run sets the state as an earlier step would leave
// it, picks the controller whose plan locates the series, and performs that step on the shared
// image. The helpers at the end measure the resulting picture.
constexpr double kFirstLongitude = 68;
constexpr double kLastLongitude = 100;
constexpr double kFirstLatitude = 4;
constexpr double kLastLatitude = 40;

// Makes a one-part line whose label is its value. The point count is read before the vector is
// moved into the record; after the move it could no longer be relied on.
PolyLineData polyline(int32_t value, std::vector<MapPoint> points)
{
    PolyLineData line;
    line.ShapeType = 3;
    line.LabelValue = value;
    line.ShpInfo.NumParts = 1;
    line.ShpInfo.NumPoints = int32_t(points.size());
    line.ShpInfo.Parts = {0};
    line.ShpInfo.Points = std::move(points);
    return line;
}

} // namespace

// Linear in both directions: 40 degrees of longitude from 64 E and 44 degrees of latitude from the
// equator each span one unit. For 26 N, 74 E this gives X = 10/40 = 0.25 and Y = 26/44, about
// 0.59, so the whole graticule falls inside the world extent set below.
MapPoint fixtureMapPoint(double latitude, double longitude)
{
    return MapPoint{(longitude - 64) / 40, latitude / 44};
}

MapData fixtureMap()
{
    MapData data;
    data.WorldExtent = MapBox{0.05, 0.05, 0.95, 0.95};

    PolyGonData outline;
    outline.ShapeType = 5;
    outline.ShpInfo.NumParts = 1;
    outline.ShpInfo.Parts = {0};
    // The ring is closed explicitly: its last point repeats the first.
    outline.ShpInfo.Points = {fixtureMapPoint(6, 70), fixtureMapPoint(36, 70),
                              fixtureMapPoint(36, 96), fixtureMapPoint(6, 96),
                              fixtureMapPoint(6, 70)};
    outline.ShpInfo.NumPoints = int32_t(outline.ShpInfo.Points.size());
    data.MapPolygons = {outline};
    data.MapPolygonCount = 1;

    // Parallels run west to east and meridians north to south, so their labels stand east of
    // the one and south of the other; a middle point makes each a two-segment polyline.
    for (double lat = kFirstLatitude; lat <= kLastLatitude; lat += 4)
        data.Lat4Lines.push_back(
            polyline(int32_t(lat), {fixtureMapPoint(lat, kFirstLongitude), fixtureMapPoint(lat, 84),
                                    fixtureMapPoint(lat, kLastLongitude)}));
    data.Lat4Count = int32_t(data.Lat4Lines.size());
    // An empty record follows the counted ones, here and in the other line, tick and number lists.
    // The count is taken first, so it leaves that record out: 10 parallels, but 11 elements.
    data.Lat4Lines.emplace_back();
    for (double lon = kFirstLongitude; lon <= kLastLongitude; lon += 4)
        data.Long4Lines.push_back(
            polyline(int32_t(lon), {fixtureMapPoint(kLastLatitude, lon), fixtureMapPoint(22, lon),
                                    fixtureMapPoint(kFirstLatitude, lon)}));
    data.Long4Count = int32_t(data.Long4Lines.size());
    data.Long4Lines.emplace_back();

    // Whole-number steps are exact in a double, so the last parallel and meridian are included: 10
    // x 9 = 90 ticks.
    for (double lat = kFirstLatitude; lat <= kLastLatitude; lat += 4) {
        for (double lon = kFirstLongitude; lon <= kLastLongitude; lon += 4) {
            const MapPoint p = fixtureMapPoint(lat, lon);
            data.TopoTicks.push_back(TopoPointData{p.X, p.Y, int32_t(lat), int32_t(lon), {}});
        }
    }
    data.TopoTickCount = int32_t(data.TopoTicks.size());
    data.TopoTicks.emplace_back();

    // The middle of the 24-28 N, 72-76 E cell.
    const MapPoint centre = fixtureMapPoint(26, 74);
    data.TopoNums = {TopoPointData{centre.X, centre.Y, 0, 0, "45"}, TopoPointData{}};
    data.TopoNumCount = 1;

    // The spacing is uneven: 6 degrees from 72 to 96, but 4 at either end.
    const std::vector<int32_t> zoneMeridians{68, 72, 78, 84, 90, 96, 100};
    for (const int32_t lon : zoneMeridians)
        data.ZoneLines.push_back(
            polyline(lon, {fixtureMapPoint(kLastLatitude, lon), fixtureMapPoint(22, lon),
                           fixtureMapPoint(kFirstLatitude, lon)}));
    data.ZoneLineCount = int32_t(data.ZoneLines.size());
    data.ZoneLines.emplace_back();
    for (double lat = kFirstLatitude; lat <= kLastLatitude; lat += 4) {
        for (const int32_t lon : zoneMeridians) {
            const MapPoint p = fixtureMapPoint(lat, lon);
            data.ZoneTicks.push_back(TopoPointData{p.X, p.Y, int32_t(lat), lon, {}});
        }
    }
    data.ZoneTickCount = int32_t(data.ZoneTicks.size());
    data.ZoneTicks.emplace_back();
    const MapPoint g43 = fixtureMapPoint(26, 75);
    data.OpenNums = {TopoPointData{g43.X, g43.Y, 0, 0, "G43"}, TopoPointData{}};
    data.OpenNumCount = 1;
    // Midway between the 72 and 78 meridians, just below the top parallel at 40 N.
    const MapPoint zone43 = fixtureMapPoint(39.4, 75);
    data.ZoneBandLabels = {TopoPointData{zone43.X, zone43.Y, 0, 0, "43"}, TopoPointData{}};
    data.ZoneBandLabelCount = 1;
    return data;
}

// The search ends before the trailing empty record, and erasing lowers the count with the size, so
// that record stays just past the counted ones. Without a match nothing changes.
void removeTick(MapData &data, int32_t latitude, int32_t longitude)
{
    const auto last = data.TopoTicks.begin() + data.TopoTickCount;
    const auto it = std::find_if(data.TopoTicks.begin(), last, [&](const TopoPointData &t) {
        return t.Lat == latitude && t.Long == longitude;
    });
    if (it != last) {
        data.TopoTicks.erase(it);
        --data.TopoTickCount;
    }
}

// Members are initialised in declaration order, not in the order of this list: the image must
// exist before the canvas that points to it, and the session before the references bound to its
// parts.
Harness::Harness(MapData mapData)
    : image(makeCanvasImage(644, 696)), canvas(&image), clock(std::make_shared<VirtualClock>()),
      session(canvas, {}, clock, std::move(mapData)), data(session.mapData()),
      view(session.view()), pacer(session.pacer()), map(session.indexMap()),
      state(session.state()), walk(session.walkthrough()), steps(session.controller(0)),
      openSteps(session.controller(1))
{
    // Tests that count waits set the speed to 1 themselves.
    pacer.AnimationSpeed = 0;
    view.ZoomFactor = 1;
    map.CalculateSF();
}

void Harness::drawMapAtZoom(double zoom)
{
    view.ZoomFactor = zoom;
    // The scale is recalculated after the zoom changes and before anything is drawn with it.
    map.CalculateSF();
    map.DrawMap();
}

PixelPoint Harness::screen(double latitude, double longitude) const
{
    return MapToScreen(view, data.WorldExtent, fixtureMapPoint(latitude, longitude));
}

void Harness::setPoint(DmsAngle latitude, DmsAngle longitude)
{
    state.PointLatitude = latitude;
    state.PointLongitude = longitude;
}

bool Harness::runDiagram(SheetSeries series, const SheetBounds &sheet)
{
    state.CurrentBounds = sheet;
    state.PointLocated = true;
    return nextDiagram(series);
}

namespace {
// The index of the diagram step locating the series in the plan, or -1.
int diagramStep(const std::vector<PlannedStep> &plan, SheetSeries series)
{
    // Steps on the index map are passed over even if they locate the same series.
    const auto step = std::find_if(plan.begin(), plan.end(), [&](const PlannedStep &s) {
        return !s.onIndexMap() && s.locatedSeries == series;
    });
    return step == plan.end() ? -1 : int(step - plan.begin());
}
} // namespace

// Falls back to the old plan when neither plan has the series, so callers must still check for the
// step.
StepController &Harness::controllerFor(SheetSeries series)
{
    return diagramStep(openSteps.plan(), series) >= 0 ? openSteps : steps;
}

bool Harness::nextDiagram(SheetSeries series)
{
    StepController &controller = controllerFor(series);
    const int step = diagramStep(controller.plan(), series);
    if (step < 0) {
        ADD_FAILURE() << "no diagram step locates series " << int(series);
        return false;
    }
    // One before the wanted step, so that preparing the next one arrives at it.
    state.StepIndex = step - 1;
    // As the steps before left the state once they had located the sheet this one divides.
    if (state.PointLocated)
        state.BoundsHistory.at(size_t(controller.plan()[size_t(step)].dividedSeries)) =
            state.CurrentBounds;
    const StepView shown = controller.PerformAction(controller.prepareNext());
    return !shown.memo.contains(words(kOutsideSheetLine));
}

// Relies on the series and step index left by the last run; it sets no state itself.
bool Harness::repeatDiagram()
{
    StepController &controller = controllerFor(state.CurrentSeries);
    const StepView shown = controller.PerformAction(controller.prepareRepeat());
    return !shown.memo.contains(words(kOutsideSheetLine));
}

// Measures on a scratch canvas, so the font of the harness's own canvas is untouched. The label
// hangs on the line's last point: 'R' puts it one digit's width to the right, centred vertically;
// any other placement centres it below.
QRect labelBox(const Harness &h, const PolyLineData &line, int fontSize, char placement)
{
    QImage scratch = makeCanvasImage(1, 1);
    Canvas measure(&scratch);
    measure.setFontSize(fontSize);
    const QString text = QString::number(line.LabelValue);
    const int w = measure.textWidth(text);
    const int h4 = measure.textHeight(QStringLiteral("4"));
    const PixelPoint end =
        h.map.MapToScreen(line.ShpInfo.Points[size_t(line.ShpInfo.NumPoints) - 1]);
    if (placement == 'R')
        return QRect(end.x + measure.textWidth(QStringLiteral("4")), end.y - h4 / 2, w,
                     measure.textHeight(text));
    return QRect(end.x - w / 2, end.y + h4 / 3, w, measure.textHeight(text));
}

// Pass the list's count, not its size, to keep the trailing empty record out of the search.
int greenLabel(const Harness &h, const std::vector<PolyLineData> &lines, int count, int32_t value,
               char placement)
{
    for (int i = 0; i < count; ++i)
        if (lines[size_t(i)].LabelValue == value)
            return countColour(h.image, labelBox(h, lines[size_t(i)], 16, placement), rgb(clGreen));
    ADD_FAILURE() << "no line " << value;
    return 0;
}

// The area is clipped to the first image only, so the second must cover it too. Alpha is masked
// off before comparing.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    const QRect r = area.intersected(a.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return count;
}

// The colour must have a zero alpha byte, as rgb() returns it; a plain qRgb() value would never
// match the masked pixel.
int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    const QRect r = area.intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

SheetBounds bounds(DmsAngle west, DmsAngle east, DmsAngle south, DmsAngle north)
{
    return SheetBounds{west, east, south, north};
}

} // namespace quadrivo::test
