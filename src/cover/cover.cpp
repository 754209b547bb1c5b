// SPDX-License-Identifier: MIT
#include "cover/cover.h"

#include "datum/proj_api.h"
#include "numbering/exact_angle.h"
#include "numbering/numbering_system.h"
#include "numbering/sheet_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace quadrivo {

namespace {

// Everest 1830 (1975 definition), EPSG:7045, the ellipsoid of Kalianpur 1975; WGS 84's.
constexpr double kEverestA = 6377299.151, kEverestF = 1 / 300.8017255;
constexpr double kWgs84A = 6378137.0, kWgs84F = 1 / 298.257223563;

constexpr int64_t kUnitsPerDegree = ExactAngle::UnitsPerDegree;

int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// A vertex in the sheets' datum, exactly as the numbering compares it: lon is x, lat is y.
struct Vertex {
    int64_t x = 0, y = 0;
    bool operator==(const Vertex &) const = default;
};

bool inIndexMap(const GeoPoint &p)
{
    return p.Latitude >= kIndexArea.South && p.Latitude < kIndexArea.North &&
           p.Longitude >= kIndexArea.West && p.Longitude < kIndexArea.East;
}

struct Degrees {
    double lat, lon;
};

Degrees degreesOf(const Vertex &v)
{
    return {double(v.y) / double(kUnitsPerDegree), double(v.x) / double(kUnitsPerDegree)};
}

Vertex toVertex(const Degrees &d)
{
    return {ExactAngle::fromDouble(d.lon).Units, ExactAngle::fromDouble(d.lat).Units};
}

Vertex toVertex(const GeoPoint &p)
{
    return toVertex(Degrees{p.Latitude, p.Longitude});
}

// Where a segment is cut, t along it from 0 to 1.
struct Cut {
    double t;
    Vertex v;
};

class Coverer {
public:
    Coverer(SheetSeries series, DatumConverter &converter, const ProjApi &proj)
        : m_series(series), m_converter(converter), m_proj(proj)
    {
        const SeriesFacts *facts = FactsOf(series);
        m_spanX = int64_t(facts->SpanAcrossSeconds) * ExactAngle::UnitsPerSecond;
        m_spanY = int64_t(facts->SpanDownSeconds) * ExactAngle::UnitsPerSecond;
        m_everest = !SystemOf(series).OnWgs84;
        if (m_everest)
            proj.geod_init(&m_geod, kEverestA, kEverestF);
        else
            proj.geod_init(&m_geod, kWgs84A, kWgs84F);
        proj.geod_init(&m_wgs84, kWgs84A, kWgs84F);
        m_result.Beyond.Sheet.Normalised = "-";
        m_result.Beyond.BeyondDatum = true;
    }

    CoverResult run(const std::vector<CoverFeature> &features)
    {
        bool lines = false, areas = false, any = false;
        for (const CoverFeature &f : features) {
            lines = lines || !f.Lines.empty();
            areas = areas || !f.Polygons.empty();
            any = any || !f.empty();
        }
        if (!any)
            return fail(CoverFault::NoGeometry, {});
        m_result.Measure = lines   ? CoverMeasure::Length
                           : areas ? CoverMeasure::AreaShare
                                   : CoverMeasure::Count;
        // Every vertex on the index map before any work.
        for (const CoverFeature &f : features) {
            std::optional<GeoPoint> outside;
            const auto check = [&](const GeoPoint &p) {
                if (!outside && !inIndexMap(p))
                    outside = p;
            };
            std::for_each(f.Points.begin(), f.Points.end(), check);
            for (const auto &line : f.Lines)
                std::for_each(line.begin(), line.end(), check);
            for (const auto &polygon : f.Polygons)
                for (const auto &ring : polygon)
                    std::for_each(ring.begin(), ring.end(), check);
            if (outside)
                return fail(CoverFault::OutsideIndexMap, *outside);
        }
        for (const CoverFeature &f : features) {
            ++m_feature;
            for (const GeoPoint &p : f.Points)
                if (!addPoint(p))
                    return m_result;
            for (const auto &line : f.Lines)
                if (!addLine(line))
                    return m_result;
            for (const auto &polygon : f.Polygons)
                if (!addPolygon(polygon))
                    return m_result;
        }
        if (m_totalArea > 0) {
            for (SheetCover &sheet : m_result.Sheets)
                sheet.AreaShare /= m_totalArea;
            m_result.Beyond.AreaShare /= m_totalArea;
        }
        return m_result;
    }

private:
    CoverResult fail(CoverFault fault, const GeoPoint &at)
    {
        CoverResult failed;
        failed.Fault = fault;
        failed.At = at;
        return failed;
    }

    // The point in the sheets' datum, or nothing where EPSG:1156 does not hold.
    std::optional<Vertex> place(const GeoPoint &p)
    {
        if (!m_everest)
            return toVertex(p);
        DatumFault fault;
        const auto everest = m_converter.convert(p, Datum::Wgs84, Datum::Everest, fault);
        if (!everest)
            return std::nullopt;
        return toVertex(*everest);
    }

    void markBeyond()
    {
        if (m_beyondFeature != m_feature) {
            m_beyondFeature = m_feature;
            ++m_result.Beyond.Features;
        }
    }

    // The row of the cell, made when first reached; nullptr (and the fault set) where the series
    // has no sheet.
    SheetCover *sheetOf(int64_t col, int64_t row, const GeoPoint &at, const Degrees &sample)
    {
        const uint64_t key = (uint64_t(col) << 32) | uint64_t(uint32_t(row));
        auto found = m_cells.find(key);
        if (found == m_cells.end()) {
            const auto sheet = SheetOfCell(col, row, m_series);
            if (!sheet) {
                m_result = fail(CoverFault::NoSheet, at);
                return nullptr;
            }
            found = m_cells.emplace(key, m_result.Sheets.size()).first;
            m_result.Sheets.push_back({.Sheet = *sheet, .Sample = {sample.lat, sample.lon}});
            m_lastFeature.push_back(0);
            m_longest.push_back(0);
        }
        const size_t index = found->second;
        if (m_lastFeature[index] != m_feature) {
            m_lastFeature[index] = m_feature;
            ++m_result.Sheets[index].Features;
        }
        return &m_result.Sheets[index];
    }

    bool addPoint(const GeoPoint &p)
    {
        const auto v = place(p);
        if (!v) {
            markBeyond();
            ++m_result.Beyond.Points;
            return true;
        }
        SheetCover *sheet =
            sheetOf(floorDiv(v->x, m_spanX), floorDiv(v->y, m_spanY), p, degreesOf(*v));
        if (!sheet)
            return false;
        ++sheet->Points;
        return true;
    }

    double geodesic(const geod_geodesic &g, Degrees a, Degrees b) const
    {
        double metres = 0;
        m_proj.geod_inverse(&g, a.lat, a.lon, b.lat, b.lon, &metres, nullptr, nullptr);
        return metres;
    }

    bool addLine(const std::vector<GeoPoint> &line)
    {
        std::optional<Vertex> previous;
        bool moved = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const std::optional<Vertex> v = place(line[i]);
            moved = moved || (i > 0 && (!previous || !v || !(*previous == *v)));
            if (i > 0) {
                if (previous && v) {
                    if (!addSegment(*previous, *v, line[i - 1]))
                        return false;
                } else if (previous || v) {
                    // Across the datum area's edge: the part within it is on its sheets (a
                    // planned route's leg of 200 km into Bangladesh is mostly in India).
                    const bool leaving = previous.has_value();
                    const GeoPoint &in = leaving ? line[i - 1] : line[i];
                    const GeoPoint &out = leaving ? line[i] : line[i - 1];
                    const auto [edge, edgeVertex] = lastPlaced(in, out, leaving ? *previous : *v);
                    // In the order walked, so the sheets are listed as the route reaches them.
                    if (!(leaving ? addSegment(*previous, edgeVertex, in)
                                  : addSegment(edgeVertex, *v, in)))
                        return false;
                    markBeyond();
                    m_result.Beyond.Metres += geodesic(m_wgs84, {edge.Latitude, edge.Longitude},
                                                       {out.Latitude, out.Longitude});
                } else {
                    markBeyond();
                    m_result.Beyond.Metres +=
                        geodesic(m_wgs84, {line[i - 1].Latitude, line[i - 1].Longitude},
                                 {line[i].Latitude, line[i].Longitude});
                }
            }
            previous = v;
        }
        // A line that never leaves its first point (a receiver standing still) is on that
        // point's sheet, with no length.
        if (!moved && !line.empty()) {
            const auto v = place(line.front());
            if (!v) {
                markBeyond();
                return true;
            }
            return sheetOf(floorDiv(v->x, m_spanX), floorDiv(v->y, m_spanY), line.front(),
                           degreesOf(*v)) != nullptr;
        }
        return true;
    }

    // The last point from in (placed, at inPlaced) towards out (not) that can be placed, by
    // halving: to some centimetres on a leg of 1,000 km.
    std::pair<GeoPoint, Vertex> lastPlaced(const GeoPoint &in, const GeoPoint &out,
                                           const Vertex &inPlaced)
    {
        GeoPoint lo = in, hi = out;
        Vertex placed = inPlaced;
        for (int i = 0; i < 26; ++i) {
            const GeoPoint mid{(lo.Latitude + hi.Latitude) / 2, (lo.Longitude + hi.Longitude) / 2};
            if (const auto v = place(mid)) {
                lo = mid;
                placed = *v;
            } else {
                hi = mid;
            }
        }
        return {lo, placed};
    }

    // Cuts the segment where it crosses the lattice's lines; each piece goes to the cell that
    // holds its midpoint, compared exactly. The cuts are placed in double, on the crossed edge
    // exactly, the other coordinate to the nearest unit.
    bool addSegment(const Vertex &a, const Vertex &b, const GeoPoint &at)
    {
        if (a == b)
            return true;
        m_cuts.clear();
        m_cuts.push_back({0, a});
        const auto crossings = [&](int64_t from, int64_t to, int64_t span, bool alongX) {
            const int64_t lo = std::min(from, to), hi = std::max(from, to);
            for (int64_t edge = (floorDiv(lo, span) + 1) * span; edge < hi; edge += span) {
                const double t = double(edge - from) / double(to - from);
                Vertex v;
                if (alongX)
                    v = {edge, a.y + std::llround(t * double(b.y - a.y))};
                else
                    v = {a.x + std::llround(t * double(b.x - a.x)), edge};
                m_cuts.push_back({t, v});
            }
        };
        crossings(a.x, b.x, m_spanX, true);
        crossings(a.y, b.y, m_spanY, false);
        m_cuts.push_back({1, b});
        if (m_cuts.size() > 2)
            std::sort(m_cuts.begin() + 1, m_cuts.end() - 1,
                      [](const Cut &l, const Cut &r) { return l.t < r.t; });
        for (size_t i = 1; i < m_cuts.size(); ++i) {
            const Vertex &p = m_cuts[i - 1].v, &q = m_cuts[i].v;
            if (p == q)
                continue;
            const Vertex mid{floorDiv(p.x + q.x, 2), floorDiv(p.y + q.y, 2)};
            SheetCover *sheet = sheetOf(floorDiv(p.x + q.x, 2 * m_spanX),
                                        floorDiv(p.y + q.y, 2 * m_spanY), at, degreesOf(mid));
            if (!sheet)
                return false;
            const double metres = geodesic(m_geod, degreesOf(p), degreesOf(q));
            sheet->Metres += metres;
            // The walkthrough's point from the longest piece: the first may only clip a corner,
            // and a learner should see the route well inside the sheet.
            double &longest = m_longest[size_t(sheet - m_result.Sheets.data())];
            if (metres > longest) {
                longest = metres;
                const Degrees d = degreesOf(mid);
                sheet->Sample = {d.lat, d.lon};
            }
        }
        return true;
    }

    // Area [m²] of a ring in degrees on the ellipsoid, whatever its orientation.
    double ringArea(const geod_geodesic &g, std::vector<double> &lats, std::vector<double> &lons)
    {
        if (lats.size() < 3)
            return 0;
        double area = 0;
        m_proj.geod_polygonarea(&g, lats.data(), lons.data(), int(lats.size()), &area, nullptr);
        return std::abs(area);
    }

    using Ring = std::vector<Degrees>;

    double polygonArea(const geod_geodesic &g, const std::vector<Ring> &rings)
    {
        double area = 0;
        for (size_t r = 0; r < rings.size(); ++r) {
            m_lats.clear();
            m_lons.clear();
            for (const Degrees &d : rings[r]) {
                m_lats.push_back(d.lat);
                m_lons.push_back(d.lon);
            }
            const double a = ringArea(g, m_lats, m_lons);
            area += r == 0 ? a : -a;
        }
        return std::max(area, 0.0);
    }

    // Sutherland and Hodgman: a rectangle is convex, so the clipped ring has the right area
    // whatever the ring's shape.
    static Ring clip(const Ring &ring, double south, double west, double north, double east)
    {
        Ring current = ring;
        for (int side = 0; side < 4 && !current.empty(); ++side) {
            const auto inside = [&](const Degrees &d) {
                switch (side) {
                case 0:
                    return d.lon >= west;
                case 1:
                    return d.lon <= east;
                case 2:
                    return d.lat >= south;
                default:
                    return d.lat <= north;
                }
            };
            const auto cross = [&](const Degrees &p, const Degrees &q) {
                const double edge = side == 0 ? west : side == 1 ? east : side == 2 ? south : north;
                if (side < 2) {
                    const double t = (edge - p.lon) / (q.lon - p.lon);
                    return Degrees{p.lat + t * (q.lat - p.lat), edge};
                }
                const double t = (edge - p.lat) / (q.lat - p.lat);
                return Degrees{edge, p.lon + t * (q.lon - p.lon)};
            };
            Ring next;
            for (size_t i = 0; i < current.size(); ++i) {
                const Degrees &p = current[i];
                const Degrees &q = current[(i + 1) % current.size()];
                const bool pin = inside(p), qin = inside(q);
                if (pin)
                    next.push_back(p);
                if (pin != qin)
                    next.push_back(cross(p, q));
            }
            current = std::move(next);
        }
        return current;
    }

    // Whether the point lies within the rings (even-odd: a hole's inside is out).
    static bool within(const std::vector<Ring> &rings, const Degrees &d)
    {
        bool in = false;
        for (const Ring &ring : rings)
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const Degrees &p = ring[i], &q = ring[j];
                if ((p.lat > d.lat) != (q.lat > d.lat) &&
                    d.lon < p.lon + (d.lat - p.lat) * (q.lon - p.lon) / (q.lat - p.lat))
                    in = !in;
            }
        return in;
    }

    // The cell's centre where the area covers it, so the walkthrough's point is well inside the
    // sheet; else a point of the clipped outline inside the cell by the exact rule, else the
    // centre.
    Degrees insidePoint(const std::vector<Ring> &clipped, int64_t col, int64_t row,
                        const GeoPoint &centre) const
    {
        if (within(clipped, {centre.Latitude, centre.Longitude}))
            return {centre.Latitude, centre.Longitude};
        const Ring &ring = clipped.front();
        for (size_t i = 0; i < ring.size(); ++i) {
            const Degrees &p = ring[i], &q = ring[(i + 1) % ring.size()];
            const Degrees mid{(p.lat + q.lat) / 2, (p.lon + q.lon) / 2};
            const Vertex v = toVertex(mid);
            if (floorDiv(v.x, m_spanX) == col && floorDiv(v.y, m_spanY) == row)
                return degreesOf(v);
        }
        return {centre.Latitude, centre.Longitude};
    }

    bool addPolygon(const std::vector<std::vector<GeoPoint>> &polygon)
    {
        if (polygon.empty() || polygon.front().size() < 3)
            return true;
        std::vector<Ring> placed;
        bool beyond = false;
        for (const auto &ring : polygon) {
            Ring r;
            for (const GeoPoint &p : ring) {
                const auto v = place(p);
                if (!v) {
                    beyond = true;
                    break;
                }
                r.push_back(degreesOf(*v));
            }
            if (beyond)
                break;
            // The closing vertex again adds nothing to the area.
            if (r.size() > 1 && r.front().lat == r.back().lat && r.front().lon == r.back().lon)
                r.pop_back();
            placed.push_back(std::move(r));
        }
        if (beyond) {
            std::vector<Ring> wgs84;
            for (const auto &ring : polygon) {
                Ring r;
                for (const GeoPoint &p : ring)
                    r.push_back({p.Latitude, p.Longitude});
                wgs84.push_back(std::move(r));
            }
            const double area = polygonArea(m_wgs84, wgs84);
            markBeyond();
            m_result.Beyond.AreaShare += area;
            m_totalArea += area;
            return true;
        }
        // The pieces' sum, not the whole's area, is what the shares are of: a piece's edge along
        // a sheet edge is a geodesic of its own, so they differ by parts in a million.
        const double whole = polygonArea(m_geod, placed);
        int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
        for (const Degrees &d : placed.front()) {
            const Vertex v = toVertex(d);
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        const int64_t col0 = floorDiv(x0, m_spanX), col1 = floorDiv(x1, m_spanX);
        const int64_t row0 = floorDiv(y0, m_spanY), row1 = floorDiv(y1, m_spanY);
        if ((col1 - col0 + 1) * (row1 - row0 + 1) > kMostCoverSheets) {
            m_result = fail(CoverFault::TooManySheets, polygon.front().front());
            return false;
        }
        const double spanX = double(m_spanX) / kUnitsPerDegree;
        const double spanY = double(m_spanY) / kUnitsPerDegree;
        // Each row's strip first, then its cells from the strip: a state's outline of some
        // 10,000 vertices is cut a row at a time, not once for each of thousands of cells.
        const double farWest = double(col0) * spanX, farEast = double(col1 + 1) * spanX;
        for (int64_t row = row1; row >= row0; --row) {
            const double south = double(row) * spanY, north = south + spanY;
            std::vector<Ring> strip;
            for (const Ring &ring : placed)
                strip.push_back(clip(ring, south, farWest, north, farEast));
            if (strip.front().empty())
                continue;
            for (int64_t col = col0; col <= col1; ++col) {
                const double west = double(col) * spanX, east = west + spanX;
                std::vector<Ring> clipped;
                for (const Ring &ring : strip)
                    clipped.push_back(clip(ring, south, west, north, east));
                const double area = polygonArea(m_geod, clipped);
                // An area that only runs along an edge leaves rounding's crumbs beside it.
                if (!(area > whole * 1e-9))
                    continue;
                const GeoPoint centre{south + spanY / 2, west + spanX / 2};
                SheetCover *sheet =
                    sheetOf(col, row, centre, insidePoint(clipped, col, row, centre));
                if (!sheet)
                    return false;
                sheet->AreaShare += area;
                m_totalArea += area;
            }
        }
        return true;
    }

    SheetSeries m_series;
    DatumConverter &m_converter;
    const ProjApi &m_proj;
    geod_geodesic m_geod{};
    geod_geodesic m_wgs84{};
    bool m_everest = false;
    int64_t m_spanX = 0, m_spanY = 0;
    CoverResult m_result;
    std::unordered_map<uint64_t, size_t> m_cells;
    std::vector<int64_t> m_lastFeature;
    std::vector<double> m_longest; // of the sheets' pieces of line [m]
    int64_t m_feature = 0;
    int64_t m_beyondFeature = 0;
    double m_totalArea = 0;
    std::vector<double> m_lats, m_lons;
    std::vector<Cut> m_cuts;
};

} // namespace

CoverResult CoverSheets(const std::vector<CoverFeature> &features, SheetSeries series,
                        DatumConverter &converter)
{
    CoverResult result;
    const ProjApi *proj = LoadProj();
    if (!FactsOf(series) || !proj) {
        result.Fault = CoverFault::Unavailable;
        return result;
    }
    return Coverer(series, converter, *proj).run(features);
}

} // namespace quadrivo
