// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/angles.h"
#include "numbering/exact_angle.h"
#include "numbering/numbering_system.h"
#include "numbering/sheet_rules.h"

#include <string>
#include <vector>

namespace quadrivo {

// How far the datum shift may be wrong, with a margin over the transformation's 22 m: a point
// this close to a sheet edge may lie on either side of it.
inline constexpr double kEdgeMarginMetres = 30.0;

// The sheet numbers of one series at one scale, from the point's coordinate in that series'
// datum.
struct SheetLine {
    SheetSeries Series = 0;
    // "#" outside the series' coverage; empty when the coordinate in the series' datum is not
    // known (no transformation holds there).
    std::string Number;
    // Every sheet within the edge margin, Number among them, when the coordinate was converted
    // and lies that close to an edge; otherwise empty.
    std::vector<std::string> NearEdge;
    // The number the typed coordinate gives when read straight off in this series, had the
    // datum been ignored, where that differs from Number.
    std::string IgnoringDatum;
};

// A point in both datums and what that means for its sheet numbers.
struct PointReading {
    Datum Typed = Datum::Everest;
    GeoPoint Everest;
    GeoPoint Wgs84;
    // Whether the coordinate in the datum not typed is known; when not, Fault says why.
    bool Converted = false;
    DatumFault Fault = DatumFault::None;
    // Every series of every numbering system, in the order of NumberingSystems.
    std::vector<SheetLine> Lines;

    const GeoPoint &in(Datum datum) const { return datum == Datum::Everest ? Everest : Wgs84; }
    const SheetLine *line(SheetSeries series) const;
};

// The datum each series' sheets are drawn in.
inline Datum DatumOfSeries(SheetSeries series)
{
    return SystemOf(series).OnWgs84 ? Datum::Wgs84 : Datum::Everest;
}

PointReading ReadPoint(const GeoPoint &typed, Datum datum, DatumConverter &converter);

// Whether a sheet can be placed in the other datum: one any part of which lies on the ground the
// transformation holds for is placed whole, its corners at sea too; one that has none of it not
// at all (fault then says why, as for a point of it). Its points then convert with
// AreaTest::SheetOnLand.
bool SheetOnDatumArea(const SheetBounds &sheet, DatumConverter &converter, DatumFault &fault);

// Degrees of a whole second, the inverse of HoldingSecond (numbering/exact_angle.h), which
// gives the second that holds a point.
double ToDegrees(const DmsAngle &angle);

// The point to the second that holds it: "28°35'59\" N 77°15'02\" E".
std::string FormatPoint(const GeoPoint &point);
// One coordinate of it without its hemisphere, the size of the angle only: "28°35'59\"".
std::string FormatPointPart(double degrees);

// Ground metres per second of arc, north-south and east-west, at a latitude (WGS 84 ellipsoid;
// close enough for either datum at the edge margin's precision).
double MetresPerSecondNorth(double latitude);
double MetresPerSecondEast(double latitude);

} // namespace quadrivo
