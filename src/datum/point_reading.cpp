// SPDX-License-Identifier: MIT
#include "datum/point_reading.h"

#include "datum/datum_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace quadrivo {

namespace {

// Turns one typed coordinate into sheet numbers for every series. ReadPoint converts the point
// once to the other datum, then gives each series the coordinate in its own datum; a converted one
// is also probed for sheets across a nearby edge, with the margin turned from metres to degrees by
// the ellipsoid formulas below. SheetOnDatumArea answers for a whole sheet instead of a point.
// Nothing is kept between calls here, but PROJ is reached through the caller's converter.
constexpr double kA = 6378137.0;
constexpr double kE2 = 0.00669437999014;
constexpr double kRadiansPerSecond = std::numbers::pi / 648000.0;

std::string numberAt(const GeoPoint &point, SheetSeries series)
{
    return BuildSheetNumber(HoldingSecond(point.Longitude), HoldingSecond(point.Latitude), series);
}

std::vector<std::string> sheetsWithinMargin(const GeoPoint &point, SheetSeries series,
                                            const std::string &number)
{
    // At 28° N a second of arc is about 30.8 m north and 27.3 m east, so 30 m becomes some 0.97"
    // and 1.10" before the division into degrees.
    const double dLat = kEdgeMarginMetres / MetresPerSecondNorth(point.Latitude) / 3600.0;
    const double dLon = kEdgeMarginMetres / MetresPerSecondEast(point.Latitude) / 3600.0;
    std::vector<std::string> found{number};
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const std::string n =
                numberAt({point.Latitude + i * dLat, point.Longitude + j * dLon}, series);
            if (!n.empty() && std::find(found.begin(), found.end(), n) == found.end())
                found.push_back(n);
        }
    }
    // The list starts with the point's own number, so a single entry means that no probe crossed
    // an edge.
    if (found.size() < 2)
        return {};
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// The pointer leads into Lines and lasts only while that vector is unchanged; null when no line
// has the series.
const SheetLine *PointReading::line(SheetSeries series) const
{
    for (const SheetLine &l : Lines)
        if (l.Series == series)
            return &l;
    return nullptr;
}

PointReading ReadPoint(const GeoPoint &typed, Datum datum, DatumConverter &converter)
{
    PointReading reading;
    reading.Typed = datum;
    const Datum other = datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    const std::optional<GeoPoint> converted = converter.convert(typed, datum, other, reading.Fault);
    reading.Converted = converted.has_value();
    (datum == Datum::Everest ? reading.Everest : reading.Wgs84) = typed;
    // Without a conversion the other point stays at 0, 0, so Converted must be checked before it
    // is used.
    if (converted)
        (datum == Datum::Everest ? reading.Wgs84 : reading.Everest) = *converted;

    const auto add = [&](const SeriesFacts &facts) {
        SheetLine line;
        line.Series = facts.Series;
        const Datum own = DatumOfSeries(facts.Series);
        if (own == datum) {
            line.Number = numberAt(typed, facts.Series);
        } else if (converted) {
            line.Number = numberAt(*converted, facts.Series);
            if (line.Number != "#")
                line.NearEdge = sheetsWithinMargin(*converted, facts.Series, line.Number);
            const std::string straight = numberAt(typed, facts.Series);
            if (straight != line.Number)
                line.IgnoringDatum = straight;
        }
        reading.Lines.push_back(std::move(line));
    };
    for (const NumberingSystem &system : NumberingSystems)
        for (const SeriesFacts &facts : system.Series)
            add(facts);
    return reading;
}

bool SheetOnDatumArea(const SheetBounds &sheet, DatumConverter &converter, DatumFault &fault)
{
    fault = DatumFault::None;
    if (BoxTouchesDatumArea(DmsToSeconds(sheet.West), DmsToSeconds(sheet.South),
                            DmsToSeconds(sheet.East), DmsToSeconds(sheet.North)))
        return true;
    // Worded as its corner would be: the islands, or beyond India and Nepal.
    converter.convert({ToDegrees(sheet.South), ToDegrees(sheet.West)}, Datum::Everest, Datum::Wgs84,
                      fault);
    // A box without width or height also fails the test above, though its corner may convert; a
    // false return still needs a reason.
    if (fault == DatumFault::None)
        fault = DatumFault::OutsideArea;
    return false;
}

double ToDegrees(const DmsAngle &angle)
{
    return DmsToSeconds(angle) / 3600.0;
}

std::string FormatPointPart(double degrees)
{
    // The sign goes before the second is taken, so -0.5 and 0.5 both give 0°30'00"; FormatPoint
    // adds the hemisphere.
    const DmsAngle a = HoldingSecond(std::abs(degrees));
    char text[48];
    std::snprintf(text, sizeof text, "%d\u00b0%02d'%02d\"", a.Degrees, a.Minutes, a.Seconds);
    return text;
}

std::string FormatPoint(const GeoPoint &point)
{
    return FormatPointPart(point.Latitude) + (point.Latitude < 0 ? " S " : " N ") +
           FormatPointPart(point.Longitude) + (point.Longitude < 0 ? " W" : " E");
}

double MetresPerSecondNorth(double latitude)
{
    const double s = std::sin(latitude * std::numbers::pi / 180.0);
    const double m = kA * (1 - kE2) / std::pow(1 - kE2 * s * s, 1.5);
    return m * kRadiansPerSecond;
}

double MetresPerSecondEast(double latitude)
{
    const double phi = latitude * std::numbers::pi / 180.0;
    const double s = std::sin(phi);
    const double n = kA / std::sqrt(1 - kE2 * s * s);
    // The cosine falls to zero at the poles; the floor keeps sheetsWithinMargin from dividing by
    // it.
    return std::max(n * std::cos(phi) * kRadiansPerSecond, 1e-3);
}

} // namespace quadrivo
