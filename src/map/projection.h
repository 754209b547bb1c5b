// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

namespace quadrivo {

// The 4° graticule of the index map [whole degrees north / east]. Parallels run from the west
// to the east meridian with a vertex at every whole degree; meridians from north to south.
inline constexpr int kGraticuleStep = 4;
inline constexpr int kParallelSouth = 4;
inline constexpr int kParallelNorth = 40;
inline constexpr int kMeridianWest = 68;
inline constexpr int kMeridianEast = 100;

// The projection of the map data: Lambert conformal conic on a sphere (standard parallels 12° N
// and 32° N, central meridian 84° E), scaled alike in x and y so that the parallels, as vertex
// polylines, touch the bottom and top of kWorldExtent and sit centred across it.
// Angles [degrees north / east]. The map generator and the program share this one definition.
MapPoint ProjectToMap(double latDeg, double lonDeg);

// A point on the earth [degrees north, degrees east].
struct LatLon {
    double Latitude = 0;
    double Longitude = 0;
};

// The inverse of ProjectToMap; false for a point that has none (not finite, or the cone's apex).
bool MapToLatLon(MapPoint p, double &latDeg, double &lonDeg);

} // namespace quadrivo
