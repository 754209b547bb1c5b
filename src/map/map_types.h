// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivo {

// Positions in map units: planar, normalised, X eastward, Y northward.
struct MapPoint {
    double X = 0;
    double Y = 0;
};

struct MapBox {
    double Xmin = 0;
    double Ymin = 0;
    double Xmax = 0;
    double Ymax = 0;
};

// Geometry of one polygon or polyline record; Parts holds each part's first index into Points.
struct PolygonShpInfo {
    MapBox Box;
    int32_t NumParts = 0;
    int32_t NumPoints = 0;
    std::vector<int32_t> Parts;
    std::vector<MapPoint> Points;
};

struct PolyGonData {
    int32_t ShapeType = 0;
    PolygonShpInfo ShpInfo;
};

// A parallel or meridian; LabelValue in whole degrees (north for parallels, east for meridians).
struct PolyLineData {
    int32_t ShapeType = 0;
    PolygonShpInfo ShpInfo;
    int32_t LabelValue = 0;
};

// One record type for the point layers: ticks fill Lat and Long [whole degrees], sheet numbers
// and the lattice's zone and band labels fill Num (at most 4 characters).
struct TopoPointData {
    double X = 0;
    double Y = 0;
    int32_t Lat = 0;
    int32_t Long = 0;
    std::string Num;
};

// The map data, read once at start-up and never changed. The read-until-empty layers hold
// count + 1 elements: the records, then the element that ended the reading.
struct MapData {
    MapBox WorldExtent;
    std::vector<PolyGonData> MapPolygons;
    int32_t MapPolygonCount = 0;
    std::vector<PolyLineData> Lat4Lines;
    int32_t Lat4Count = 0;
    std::vector<PolyLineData> Long4Lines;
    int32_t Long4Count = 0;
    std::vector<TopoPointData> TopoTicks;
    int32_t TopoTickCount = 0;
    std::vector<TopoPointData> TopoNums;
    int32_t TopoNumCount = 0;

    // The Open Series lattice: its 6° zones cross the same 4° parallels (Lat4Lines).
    std::vector<PolyLineData> ZoneLines; // the zone meridians and the map's east and west edges
    int32_t ZoneLineCount = 0;
    std::vector<TopoPointData> ZoneTicks; // where they cross the parallels
    int32_t ZoneTickCount = 0;
    std::vector<TopoPointData> OpenNums; // each cell's 1:1M number (G43) at its centre
    int32_t OpenNumCount = 0;
    std::vector<TopoPointData> ZoneBandLabels; // zone numbers and band letters, label centres
    int32_t ZoneBandLabelCount = 0;
};

// The bounding box of the parallels layer; every layer lies within it.
inline constexpr MapBox kWorldExtent{0.0731280468156186, 0.0870920550290126, 0.924056414795607,
                                     0.988015548055563};

} // namespace quadrivo
