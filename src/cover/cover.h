// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/reverse_lookup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivo {

// One feature of a GIS file, in WGS 84 decimal degrees: a waypoint, a track or route, an area;
// a multi-part feature keeps its parts together so it counts once on each sheet.
struct CoverFeature {
    std::vector<GeoPoint> Points;
    std::vector<std::vector<GeoPoint>> Lines;
    // Each polygon's rings: the outer ring first, then its holes; closed or not.
    std::vector<std::vector<std::vector<GeoPoint>>> Polygons;
    bool empty() const { return Points.empty() && Lines.empty() && Polygons.empty(); }
};

// What the second column of a sheet's row measures: the length of the lines on it, when the
// features have lines; else the share of the areas' ground on it; else the points on it.
enum class CoverMeasure { Length, AreaShare, Count };

struct SheetCover {
    SheetLookup Sheet;        // Normalised is "-" for the ground beyond the datum area
    double Metres = 0;        // geodesic length of the lines on the sheet [m]
    double AreaShare = 0;     // of the areas' whole ground [0 to 1]
    int64_t Points = 0;       // points on the sheet
    int64_t Features = 0;     // features with some part on the sheet
    bool BeyondDatum = false; // the row of what could not be placed in Everest coordinates
    // A point of the features on the sheet, in the series' datum, for its walkthrough: the
    // midpoint of the longest piece of line on it, the first point, the sheet's centre where an
    // area covers it, else a point of the area's outline.
    GeoPoint Sample;
};

enum class CoverFault {
    None,
    NoGeometry,      // nothing to cover
    OutsideIndexMap, // a vertex lies beyond the index map (At)
    NoSheet,         // a vertex lies where the series has no sheet (At)
    TooManySheets,   // an area meets more sheets than kMostCoverSheets
    Unavailable,     // PROJ could not be loaded
};

// Most sheets an area's box may meet before it is refused (as --export --box refuses).
inline constexpr int64_t kMostCoverSheets = 100000;

struct CoverResult {
    CoverFault Fault = CoverFault::None;
    GeoPoint At; // WGS 84, where the fault lies
    CoverMeasure Measure = CoverMeasure::Count;
    std::vector<SheetCover> Sheets; // in the order the features first reach them
    SheetCover Beyond;              // old series: what lies beyond the datum area
    bool hasBeyond() const { return Beyond.Features > 0; }
};

// The sheets of the series the features touch, with the length, area share and points on each.
// Old-series sheets are found from the features converted to Everest (vertex by vertex, where
// EPSG:1156 holds: a segment with one end beyond it is cut where it leaves the area, found by
// halving, and the part beyond counted in Beyond, in WGS 84, as are a segment with both ends
// beyond and an area with any vertex beyond).
//
// Segments are straight in degrees between their vertices (as a GPS track is drawn on the
// sheet) and are cut where they cross a sheet edge; each piece is measured as a geodesic on the
// datum's ellipsoid and belongs to the sheet that holds its midpoint, found by exact comparison
// with the edges. So a piece along an edge belongs to the sheet north or east of it, as a point
// on an edge does; a line through a corner passes from one sheet to the one diagonally across,
// the other two get nothing. Areas are clipped to each sheet's rectangle.
CoverResult CoverSheets(const std::vector<CoverFeature> &features, SheetSeries series,
                        DatumConverter &converter);

} // namespace quadrivo
