// SPDX-License-Identifier: MIT
#include "outline.h"

#include "map/projection.h"
#include "record_writer.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>

namespace quadrivo::mapgen {

namespace {

// The source map's Mercator frame: x = 0 at 68.11° E and 611.86 at 97.41° E; y = 0 at 37.08° N
// and 695.70 at 6.75° N.
constexpr double kSvgWestLon = 68.11;
constexpr double kSvgPixelsPerDegree = 20.8826;
constexpr double kSvgRadius = 1200.2;
constexpr double kSvgNorthLat = 37.08;

// Island groups kept as parts of their own; every other state joins the mainland.
const QString kIslandGroups[] = {QStringLiteral("an"), QStringLiteral("ld")};

// Neighbouring states carry their shared border twice, up to a few hundredths of a pixel apart;
// vertices closer than this are taken as one [SVG pixels].
constexpr double kSnapDistance = 0.1;

constexpr int kMainlandTargetPoints = 1500;
// Pixels per map unit when the map fills its 650-pixel-high view.
constexpr double kFullSizeScale = 650.0 / (kWorldExtent.Ymax - kWorldExtent.Ymin);
// The smallest island shape shown at full size [pixels]; coastal islets under it are left out.
constexpr double kMinIslandPixels = 3.0;
// Every island of the island groups shows, as on any official map: one too small for its shape
// is marked by a dot this wide instead, with some room over the minimum [pixels].
constexpr double kIslandDotPixels = 3.5;
// A dot is left out where an island already drawn lies this close to its edge: the 2-pixel
// pens would touch, and that island stands for its islets [pixels].
constexpr double kIslandDotClearance = 2.0;

void svgToLatLon(QPointF p, double &latDeg, double &lonDeg)
{
    constexpr double degree = std::numbers::pi / 180.0;
    const double c =
        kSvgRadius * std::log(std::tan(std::numbers::pi / 4 + kSvgNorthLat * degree / 2));
    lonDeg = kSvgWestLon + p.x() / kSvgPixelsPerDegree;
    latDeg = std::atan(std::sinh((c - p.y()) / kSvgRadius)) / degree;
}

using MapRing = std::vector<MapPoint>; // open: the closing point is not repeated

double signedArea(const MapRing &ring)
{
    double sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const MapPoint &a = ring[i];
        const MapPoint &b = ring[(i + 1) % ring.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum / 2;
}

double signedArea(const Ring &ring)
{
    double sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const QPointF &a = ring[i];
        const QPointF &b = ring[(i + 1) % ring.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum / 2;
}

MapRing project(const Ring &ring)
{
    MapRing out;
    for (const QPointF &p : ring) {
        double lat = 0, lon = 0;
        svgToLatLon(p, lat, lon);
        const MapPoint m = ProjectToMap(lat, lon);
        if (out.empty() || out.back().X != m.X || out.back().Y != m.Y)
            out.push_back(m);
    }
    while (out.size() > 1 && out.back().X == out.front().X && out.back().Y == out.front().Y)
        out.pop_back();
    return out;
}

// Clockwise with Y north-up, starting at the northernmost (then westernmost) vertex, so the
// simplification has a fixed anchor.
void normalise(MapRing &ring)
{
    if (signedArea(ring) > 0)
        std::reverse(ring.begin(), ring.end());
    const auto start = std::min_element(ring.begin(), ring.end(), [](const auto &a, const auto &b) {
        return a.Y != b.Y ? a.Y > b.Y : a.X < b.X;
    });
    std::rotate(ring.begin(), start, ring.end());
}

double segmentDistance(const MapPoint &p, const MapPoint &a, const MapPoint &b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The westernmost, easternmost, northernmost and southernmost vertices, by longitude and latitude.
std::array<size_t, 4> extremeVertices(const MapRing &ring)
{
    std::array<size_t, 4> index{};
    constexpr double inf = std::numeric_limits<double>::infinity();
    double west = inf, east = -inf, north = -inf, south = inf;
    for (size_t i = 0; i < ring.size(); ++i) {
        double lat = 0, lon = 0;
        if (!MapToLatLon(ring[i], lat, lon))
            continue;
        if (lon < west) {
            west = lon;
            index[0] = i;
        }
        if (lon > east) {
            east = lon;
            index[1] = i;
        }
        if (lat > north) {
            north = lat;
            index[2] = i;
        }
        if (lat < south) {
            south = lat;
            index[3] = i;
        }
    }
    return index;
}

void douglasPeucker(const std::vector<MapPoint> &line, size_t first, size_t last, double tolerance,
                    std::vector<bool> &keep)
{
    if (last <= first + 1)
        return;
    double worst = -1;
    size_t worstIndex = first;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = segmentDistance(line[i], line[first], line[last]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    if (worst <= tolerance)
        return;
    keep[worstIndex] = true;
    douglasPeucker(line, first, worstIndex, tolerance, keep);
    douglasPeucker(line, worstIndex, last, tolerance, keep);
}

double cross(const MapPoint &o, const MapPoint &a, const MapPoint &b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

bool segmentsCross(const MapPoint &a, const MapPoint &b, const MapPoint &c, const MapPoint &d)
{
    return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
}

// Keeps the vertex of (first, last) farthest from the segment between them; false if none.
bool splitSegment(const std::vector<MapPoint> &line, size_t first, size_t last,
                  std::vector<bool> &keep)
{
    if (last <= first + 1)
        return false;
    double worst = -1;
    size_t worstIndex = first + 1;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = segmentDistance(line[i], line[first], line[last]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    keep[worstIndex] = true;
    return true;
}

// Simplifying can fold a narrow inlet over itself; split crossing segments until none cross.
void repairCrossings(const std::vector<MapPoint> &line, std::vector<bool> &keep)
{
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<size_t> kept;
        for (size_t i = 0; i < line.size(); ++i) {
            if (keep[i])
                kept.push_back(i);
        }
        std::vector<bool> split(kept.size(), false);
        for (size_t i = 0; i + 1 < kept.size(); ++i) {
            for (size_t j = i + 2; j + 1 < kept.size(); ++j) {
                if (segmentsCross(line[kept[i]], line[kept[i + 1]], line[kept[j]],
                                  line[kept[j + 1]]))
                    split[i] = split[j] = true;
            }
        }
        for (size_t i = 0; i + 1 < kept.size(); ++i) {
            if (split[i] && splitSegment(line, kept[i], kept[i + 1], keep))
                changed = true;
        }
    }
}

// The simplified ring, closed (last point equals first). Its extreme vertices stay, so a coast
// reaches as far as the source says.
std::vector<MapPoint> simplify(const MapRing &ring, double tolerance, bool repair = true)
{
    std::vector<MapPoint> closed = ring;
    closed.push_back(ring.front());
    // A closed ring has no baseline of its own: split it at the vertex farthest from the start.
    size_t far = 0;
    double farDistance = -1;
    for (size_t i = 1; i < ring.size(); ++i) {
        const double d = std::hypot(ring[i].X - ring[0].X, ring[i].Y - ring[0].Y);
        if (d > farDistance) {
            farDistance = d;
            far = i;
        }
    }
    std::vector<size_t> anchors{0, far, closed.size() - 1};
    for (size_t i : extremeVertices(ring))
        anchors.push_back(i);
    std::sort(anchors.begin(), anchors.end());
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    std::vector<bool> keep(closed.size(), false);
    for (size_t i : anchors)
        keep[i] = true;
    for (size_t i = 0; i + 1 < anchors.size(); ++i)
        douglasPeucker(closed, anchors[i], anchors[i + 1], tolerance, keep);
    if (repair)
        repairCrossings(closed, keep);
    std::vector<MapPoint> out;
    for (size_t i = 0; i < closed.size(); ++i) {
        if (keep[i])
            out.push_back(closed[i]);
    }
    return out;
}

// The smallest tolerance that brings the ring down to the target, by bisection.
double toleranceFor(const MapRing &ring, int targetPoints)
{
    double low = 0, high = 0.01;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        // The repair adds a handful of points at most; leave it out of the search.
        if (static_cast<int>(simplify(ring, mid, false).size()) > targetPoints)
            low = mid;
        else
            high = mid;
    }
    return high;
}

// Moves every vertex onto the first vertex seen within kSnapDistance, so shared borders coincide
// and the union closes over them instead of leaving slivers.
std::vector<SvgShape> snapSharedVertices(const std::vector<SvgShape> &shapes)
{
    std::map<std::pair<int, int>, std::vector<QPointF>> seen; // by whole-pixel cell
    auto snap = [&seen](QPointF p) {
        const int cx = static_cast<int>(std::floor(p.x()));
        const int cy = static_cast<int>(std::floor(p.y()));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto it = seen.find({cx + dx, cy + dy});
                if (it == seen.end())
                    continue;
                for (const QPointF &q : it->second) {
                    if (std::hypot(q.x() - p.x(), q.y() - p.y()) <= kSnapDistance)
                        return q;
                }
            }
        }
        seen[{cx, cy}].push_back(p);
        return p;
    };
    std::vector<SvgShape> snapped = shapes;
    for (SvgShape &shape : snapped) {
        for (Ring &ring : shape.rings) {
            Ring out;
            for (const QPointF &p : ring) {
                const QPointF q = snap(p);
                if (out.empty() || out.back() != q)
                    out.push_back(q);
            }
            while (out.size() > 1 && out.back() == out.front())
                out.pop_back();
            ring = std::move(out);
        }
        std::erase_if(shape.rings, [](const Ring &ring) { return ring.size() < 3; });
    }
    return snapped;
}

QPainterPath toPath(const SvgShape &shape)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Ring &ring : shape.rings) {
        path.moveTo(ring.front());
        for (size_t i = 1; i < ring.size(); ++i)
            path.lineTo(ring[i]);
        path.closeSubpath();
    }
    return path;
}

Ring toRing(const QPolygonF &polygon)
{
    Ring ring(polygon.begin(), polygon.end());
    while (ring.size() > 1 && ring.back() == ring.front())
        ring.pop_back();
    return ring;
}

bool isIslandGroup(const QString &id)
{
    return std::find(std::begin(kIslandGroups), std::end(kIslandGroups), id) !=
           std::end(kIslandGroups);
}

MapBox boxOf(const std::vector<MapPoint> &ring)
{
    PolygonShpInfo info;
    info.Points = ring;
    completeShape(info);
    return info.Box;
}

bool showsAtFullSize(const std::vector<MapPoint> &ring)
{
    const MapBox box = boxOf(ring);
    const double across = std::max(box.Xmax - box.Xmin, box.Ymax - box.Ymin);
    return across * kFullSizeScale >= kMinIslandPixels;
}

// A simplified ring that still draws as the island: closed, clockwise, not folded flat.
bool isCleanRing(const std::vector<MapPoint> &closed)
{
    return closed.size() >= 4 && signedArea(MapRing(closed.begin(), closed.end() - 1)) < 0;
}

// An octagon kIslandDotPixels across at full size, closed, clockwise from its northern vertex.
std::vector<MapPoint> islandDot(const MapPoint &c)
{
    const double r = kIslandDotPixels / 2 / kFullSizeScale;
    const double d = r * std::numbers::sqrt2 / 2;
    return {{c.X, c.Y + r},     {c.X + d, c.Y + d}, {c.X + r, c.Y},
            {c.X + d, c.Y - d}, {c.X, c.Y - r},     {c.X - d, c.Y - d},
            {c.X - r, c.Y},     {c.X - d, c.Y + d}, {c.X, c.Y + r}};
}

// Whether p lies inside the closed ring or within distance of its edge [map units].
bool isNear(const std::vector<MapPoint> &closed, const MapPoint &p, double distance)
{
    bool inside = false;
    for (size_t i = 0; i + 1 < closed.size(); ++i) {
        const MapPoint &a = closed[i];
        const MapPoint &b = closed[i + 1];
        if (segmentDistance(p, a, b) <= distance)
            return true;
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y))
            inside = !inside;
    }
    return inside;
}

// North to south, then west to east, by each ring's first (northernmost) vertex.
void sortNorthToSouth(std::vector<std::vector<MapPoint>> &rings)
{
    std::stable_sort(rings.begin(), rings.end(), [](const auto &a, const auto &b) {
        return a.front().Y != b.front().Y ? a.front().Y > b.front().Y : a.front().X < b.front().X;
    });
}

// The union of the mainland states: its largest ring is the mainland; of the rest, those inside
// it are slivers left between the states' borders and those outside are coastal islands.
struct MainlandUnion {
    std::vector<Ring> rings;
    size_t mainland = 0;
    bool isSliver(const Ring &ring) const
    {
        const Ring &m = rings[mainland];
        return QPolygonF(QList<QPointF>(m.begin(), m.end()))
            .containsPoint(ring.front(), Qt::OddEvenFill);
    }
};

MainlandUnion uniteMainlandStates(const std::vector<SvgShape> &shapes)
{
    // Whatever slivers the union still leaves between the states' borders are rings of their
    // own, as are coastal islets.
    QPainterPath mainlandStates;
    for (const SvgShape &shape : snapSharedVertices(shapes)) {
        if (!isIslandGroup(shape.id))
            mainlandStates = mainlandStates.united(toPath(shape));
    }
    MainlandUnion united;
    for (const QPolygonF &polygon : mainlandStates.toSubpathPolygons()) {
        Ring ring = toRing(polygon);
        if (ring.size() >= 3)
            united.rings.push_back(std::move(ring));
    }
    if (united.rings.empty())
        throw std::runtime_error("no mainland in the source map");
    const auto mainlandIt = std::max_element(
        united.rings.begin(), united.rings.end(), [](const auto &a, const auto &b) {
            return std::abs(signedArea(a)) < std::abs(signedArea(b));
        });
    united.mainland = static_cast<size_t>(mainlandIt - united.rings.begin());
    return united;
}

} // namespace

std::vector<std::vector<QPointF>> makeLandRings(const std::vector<SvgShape> &shapes)
{
    const MainlandUnion united = uniteMainlandStates(shapes);
    std::vector<std::vector<QPointF>> land;
    for (size_t i = 0; i < united.rings.size(); ++i) {
        if (i != united.mainland && united.isSliver(united.rings[i]))
            continue;
        std::vector<QPointF> ring;
        for (const QPointF &p : united.rings[i]) {
            double lat = 0, lon = 0;
            svgToLatLon(p, lat, lon);
            ring.emplace_back(lon, lat);
        }
        land.push_back(std::move(ring));
    }
    return land;
}

PolyGonData makeOutline(const std::vector<SvgShape> &shapes, OutlineReport &report)
{
    const MainlandUnion united = uniteMainlandStates(shapes);
    const std::vector<Ring> &rings = united.rings;
    const auto mainlandIt = rings.begin() + static_cast<std::ptrdiff_t>(united.mainland);
    const Ring &mainland = *mainlandIt;
    report.unionRings = static_cast<int>(rings.size());
    report.mainlandSourcePoints = static_cast<int>(mainland.size());
    const auto south =
        std::max_element(mainland.begin(), mainland.end(),
                         [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    svgToLatLon(*south, report.southTipLat, report.southTipLon);

    MapRing mainlandRing = project(mainland);
    normalise(mainlandRing);
    report.tolerance = toleranceFor(mainlandRing, kMainlandTargetPoints);

    std::vector<std::vector<MapPoint>> parts;
    parts.push_back(simplify(mainlandRing, report.tolerance));

    // Coastal islands that show at full size, such as the creek islands that carry the Kutch
    // coast to its western end.
    std::vector<std::vector<MapPoint>> coastal;
    for (auto it = rings.begin(); it != rings.end(); ++it) {
        if (it == mainlandIt)
            continue;
        if (united.isSliver(*it)) {
            ++report.droppedInside;
            continue;
        }
        MapRing islet = project(*it);
        if (islet.size() >= 3 && signedArea(islet) != 0) {
            normalise(islet);
            std::vector<MapPoint> simplified = simplify(islet, report.tolerance);
            if (isCleanRing(simplified) && showsAtFullSize(simplified)) {
                coastal.push_back(std::move(simplified));
                continue;
            }
        }
        ++report.droppedOutside;
    }
    sortNorthToSouth(coastal);
    report.coastalIslands = static_cast<int>(coastal.size());
    for (auto &islet : coastal)
        parts.push_back(std::move(islet));

    // The island groups, in the source's order, each north to south.
    for (const SvgShape &shape : shapes) {
        if (!isIslandGroup(shape.id))
            continue;
        std::vector<std::vector<MapPoint>> islands;
        struct Small {
            MapPoint centre;
            double area = 0; // [square map units]
        };
        std::vector<Small> small;
        // Some source rings cross themselves; the simplified path has clean rings instead.
        for (const QPolygonF &polygon : toPath(shape).simplified().toSubpathPolygons()) {
            MapRing island = project(toRing(polygon));
            if (island.empty())
                continue;
            if (island.size() >= 3 && signedArea(island) != 0) {
                normalise(island);
                std::vector<MapPoint> simplified = simplify(island, report.tolerance);
                if (isCleanRing(simplified) && showsAtFullSize(simplified)) {
                    islands.push_back(std::move(simplified));
                    continue;
                }
            }
            const MapBox box = boxOf(island);
            small.push_back({{(box.Xmin + box.Xmax) / 2, (box.Ymin + box.Ymax) / 2},
                             island.size() >= 3 ? std::abs(signedArea(island)) : 0});
        }
        // The larger islet of a cluster gets the dot; its neighbours are left to it.
        std::stable_sort(small.begin(), small.end(),
                         [](const Small &a, const Small &b) { return a.area > b.area; });
        const double clearance = (kIslandDotPixels / 2 + kIslandDotClearance) / kFullSizeScale;
        for (const Small &islet : small) {
            const auto isClose = [&](const std::vector<MapPoint> &ring) {
                return isNear(ring, islet.centre, clearance);
            };
            if (std::any_of(parts.begin(), parts.end(), isClose) ||
                std::any_of(islands.begin(), islands.end(), isClose)) {
                ++report.islandsLeftToNeighbours;
                continue;
            }
            islands.push_back(islandDot(islet.centre));
            ++report.islandDots;
        }
        sortNorthToSouth(islands);
        for (auto &island : islands)
            parts.push_back(std::move(island));
    }

    PolyGonData outline;
    outline.ShapeType = kShapePolygon;
    for (const auto &part : parts) {
        outline.ShpInfo.Parts.push_back(static_cast<int32_t>(outline.ShpInfo.Points.size()));
        outline.ShpInfo.Points.insert(outline.ShpInfo.Points.end(), part.begin(), part.end());
        report.partPoints.push_back(static_cast<int>(part.size()));
    }
    completeShape(outline.ShpInfo);
    return outline;
}

} // namespace quadrivo::mapgen
