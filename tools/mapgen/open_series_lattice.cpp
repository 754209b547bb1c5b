// SPDX-License-Identifier: MIT
#include "open_series_lattice.h"

#include "map/projection.h"
#include "numbering/open_series.h"
#include "numbering/sheet_rules.h"
#include "record_writer.h"

#include <string>

namespace quadrivo::mapgen {

namespace {

// Builds the lattice of 6 degree zones and 4 degree bands with its ticks, sheet numbers and edge
// labels. zoneMeridianLongitudes gives the column edges that the four makers share, so lines,
// ticks and texts agree on where a column begins and ends. The outer columns are cut off by the
// map's edges, and texts are centred on the part that shows, not on the whole zone.
constexpr int kZoneWidth = 6; // [degrees]
constexpr int kZoneOrigin = -180;

// How far inside the northern parallel the zone numbers and beyond the eastern meridian the
// band letters stand [degrees]: the lattice reaches the top of the picture at full size, so the
// zone numbers have no room above it; the east has room between the parallels' values.
constexpr double kZoneLabelInset = 0.6;
constexpr double kBandLabelOffset = 0.8;

// 68, 72, 78, … 96, 100.
std::vector<int> zoneMeridianLongitudes()
{
    std::vector<int> longitudes{kMeridianWest};
    // Counts up from the origin to stay on true zone borders: 66 is skipped and 72 is the first
    // kept. Both comparisons are strict, so a map edge that fell on a zone border would not be
    // listed twice.
    for (int lon = kZoneOrigin; lon < kMeridianEast; lon += kZoneWidth)
        if (lon > kMeridianWest)
            longitudes.push_back(lon);
    longitudes.push_back(kMeridianEast);
    return longitudes;
}

// Integer division lets a column cut off by the map's edge still find its zone: 68 gives 248 / 6 =
// 41, plus 1 is 42, the same as for the true border at 66. This holds from -180 eastwards; further
// west the division would round the wrong way.
int zoneOf(int westLongitude)
{
    return (westLongitude - kZoneOrigin) / kZoneWidth + 1;
}

// Letters run on without a gap from A at the equator: 4 gives B and 36 gives J. Only for southern
// edges at or north of the equator.
char bandOf(int southLatitude)
{
    return static_cast<char>('A' + southLatitude / kGraticuleStep);
}

} // namespace

std::vector<PolyLineData> makeZoneMeridians()
{
    std::vector<PolyLineData> lines;
    for (const int lon : zoneMeridianLongitudes()) {
        PolyLineData line;
        line.ShapeType = kShapePolyline;
        line.LabelValue = lon;
        line.ShpInfo.Parts = {0};
        line.ShpInfo.Points = {ProjectToMap(kParallelNorth, lon),
                               ProjectToMap(kParallelSouth, lon)};
        completeShape(line.ShpInfo);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TopoPointData> makeZoneTicks()
{
    std::vector<TopoPointData> ticks;
    for (int lat = kParallelSouth; lat <= kParallelNorth; lat += kGraticuleStep) {
        for (const int lon : zoneMeridianLongitudes()) {
            const MapPoint p = ProjectToMap(lat, lon);
            ticks.push_back({p.X, p.Y, lat, lon, {}});
        }
    }
    return ticks;
}

std::vector<TopoPointData> makeOpenSeriesNumbers()
{
    const std::vector<int> meridians = zoneMeridianLongitudes();
    std::vector<TopoPointData> nums;
    // A column lies between two neighbouring meridians, so there is one fewer than there are
    // meridians: the first runs from 68 to 72, the last from 96 to 100.
    for (size_t i = 0; i + 1 < meridians.size(); ++i) {
        for (int lat = kParallelNorth - kGraticuleStep; lat >= kParallelSouth;
             lat -= kGraticuleStep) {
            // The rules themselves name the cell, from its south-west corner.
            const std::string text =
                BuildSheetNumber(DmsAngle{meridians[i], 0, 0}, DmsAngle{lat, 0, 0}, OpenSeries1M);
            const MapPoint p =
                ProjectToMap(lat + kGraticuleStep / 2.0, (meridians[i] + meridians[i + 1]) / 2.0);
            nums.push_back({p.X, p.Y, 0, 0, text});
        }
    }
    return nums;
}

std::vector<TopoPointData> makeZoneAndBandLabels()
{
    const std::vector<int> meridians = zoneMeridianLongitudes();
    std::vector<TopoPointData> labels;
    for (size_t i = 0; i + 1 < meridians.size(); ++i) {
        // Uses the same middle longitude as the sheet numbers, so each zone number heads its
        // column: 70 for the first, at 39.4 N.
        const MapPoint p =
            ProjectToMap(kParallelNorth - kZoneLabelInset, (meridians[i] + meridians[i + 1]) / 2.0);
        labels.push_back({p.X, p.Y, 0, 0, std::to_string(zoneOf(meridians[i]))});
    }
    // Goes by southern edges, which is what bandOf expects; the label itself stands 2 degrees
    // higher, so J for 36 to 40 is at 38 N.
    for (int lat = kParallelNorth - kGraticuleStep; lat >= kParallelSouth; lat -= kGraticuleStep) {
        const MapPoint p =
            ProjectToMap(lat + kGraticuleStep / 2.0, kMeridianEast + kBandLabelOffset);
        labels.push_back({p.X, p.Y, 0, 0, std::string(1, bandOf(lat))});
    }
    return labels;
}

} // namespace quadrivo::mapgen
