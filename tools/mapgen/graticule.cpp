// SPDX-License-Identifier: MIT
#include "graticule.h"

#include "map/projection.h"
#include "numbering/sheet_rules.h"
#include "record_writer.h"

#include <string>

namespace quadrivo::mapgen {

namespace {

// Builds the degree grid of the index map: its lines, their crossings and the sheet numbers in its
// cells. The functions step in whole degrees between the same bounds and project through
// ProjectToMap, so a tick and the parallel's vertex beneath it come from the same input and
// coincide exactly. makeLine wraps projected points as a polyline of one part, calling
// completeShape once the points are in place.
PolyLineData makeLine(int32_t label, std::vector<MapPoint> points)
{
    PolyLineData line;
    line.ShapeType = kShapePolyline;
    line.LabelValue = label;
    line.ShpInfo.Parts = {0};
    line.ShpInfo.Points = std::move(points);
    completeShape(line.ShpInfo);
    return line;
}

} // namespace

std::vector<PolyLineData> makeParallels()
{
    std::vector<PolyLineData> lines;
    for (int lat = kParallelSouth; lat <= kParallelNorth; lat += kGraticuleStep) {
        std::vector<MapPoint> points;
        for (int lon = kMeridianWest; lon <= kMeridianEast; ++lon)
            points.push_back(ProjectToMap(lat, lon));
        lines.push_back(makeLine(lat, std::move(points)));
    }
    return lines;
}

std::vector<PolyLineData> makeMeridians()
{
    std::vector<PolyLineData> lines;
    for (int lon = kMeridianWest; lon <= kMeridianEast; lon += kGraticuleStep)
        lines.push_back(
            makeLine(lon, {ProjectToMap(kParallelNorth, lon), ProjectToMap(kParallelSouth, lon)}));
    return lines;
}

std::vector<TopoPointData> makeTicks()
{
    std::vector<TopoPointData> ticks;
    for (int lat = kParallelSouth; lat <= kParallelNorth; lat += kGraticuleStep) {
        for (int lon = kMeridianWest; lon <= kMeridianEast; lon += kGraticuleStep) {
            const MapPoint p = ProjectToMap(lat, lon);
            ticks.push_back({p.X, p.Y, lat, lon, {}});
        }
    }
    return ticks;
}

std::vector<TopoPointData> makeSheetNumbers()
{
    std::vector<TopoPointData> nums;
    // West to east, each column north to south: the numbers come out ascending.
    for (int lon = kMeridianWest; lon < kMeridianEast; lon += kGraticuleStep) {
        // lat is the cell's southern edge, so the first row starts one step below the northern
        // parallel: 36 for the cell from 36 to 40.
        for (int lat = kParallelNorth - kGraticuleStep; lat >= kParallelSouth;
             lat -= kGraticuleStep) {
            // Whole degrees decide coverage, and a cell may be covered in part only (the
            // 20° N row at 88° E is refused): ask at every whole degree of the cell.
            std::string text;
            // d walks the cell's 16 whole degrees, west to east and then north, until one gets a
            // number: d = 6 is 2 degrees east and 1 north of the south-west corner. In the cell at
            // 20 N 88 E, d = 0 is refused and d = 1 asks at 89 E.
            for (int d = 0; d < kGraticuleStep * kGraticuleStep && text.empty(); ++d) {
                const std::string number =
                    BuildSheetNumber(DmsAngle{lon + d % kGraticuleStep, 0, 0},
                                     DmsAngle{lat + d / kGraticuleStep, 0, 0}, 1);
                if (number != "#")
                    text = number;
            }
            if (text.empty())
                continue;
            const int half = kGraticuleStep / 2;
            const MapPoint p = ProjectToMap(lat + half, lon + half);
            nums.push_back({p.X, p.Y, 0, 0, text});
        }
    }
    return nums;
}

} // namespace quadrivo::mapgen
