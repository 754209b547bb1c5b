// SPDX-License-Identifier: MIT
#include "graticule.h"

#include "map/projection.h"
#include "numbering/sheet_rules.h"
#include "record_writer.h"

#include <stdexcept>
#include <string>

namespace quadrivo::mapgen {

namespace {

// The sheets of the index map: those that hold some of the country.
constexpr int kShownSheets[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 52, 53,
                                54, 55, 56, 57, 58, 61, 62, 63, 64, 65, 66, 72,
                                73, 74, 78, 79, 82, 83, 84, 86, 87, 88, 91, 92};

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
    for (int sheet : kShownSheets) {
        const std::string text = std::to_string(sheet);
        int found = 0;
        for (int lon = kMeridianWest; lon < kMeridianEast; lon += kGraticuleStep) {
            for (int lat = kParallelSouth; lat < kParallelNorth; lat += kGraticuleStep) {
                // The cell's centre: its corner may be refused where the cell is covered
                // (20° N, 88° E). Several cells share a number; only the covered one owns it.
                const int half = kGraticuleStep / 2;
                const DmsAngle centreLon{lon + half, 0, 0};
                const DmsAngle centreLat{lat + half, 0, 0};
                if (!IsInCoverage(centreLon, centreLat) ||
                    SheetText1M(centreLon, centreLat) != text)
                    continue;
                const MapPoint p = ProjectToMap(lat + half, lon + half);
                nums.push_back({p.X, p.Y, 0, 0, text});
                ++found;
            }
        }
        if (found != 1)
            throw std::logic_error("sheet " + text + " is not in exactly one covered cell");
    }
    return nums;
}

} // namespace quadrivo::mapgen
