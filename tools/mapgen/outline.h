// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"
#include "svg_shapes.h"

#include <vector>

namespace quadrivo::mapgen {

struct OutlineReport {
    int unionRings = 0;              // rings of the union of the mainland states
    int droppedInside = 0;           // slivers between the states' borders
    int droppedOutside = 0;          // coastal islets of mainland states too small to show
    int coastalIslands = 0;          // coastal islands kept
    int islandDots = 0;              // islands of the island groups marked by a dot
    int islandsLeftToNeighbours = 0; // islets whose dot would touch an island already drawn
    int mainlandSourcePoints = 0;
    double tolerance = 0; // Douglas-Peucker tolerance [map units]
    std::vector<int> partPoints;
    double southTipLat = 0; // [degrees]
    double southTipLon = 0;
};

// The country's outline as one polygon record: the mainland ring first, then the coastal islands
// that show at full size, then the islands of Andaman and Nicobar and of Lakshadweep, none left
// out: one too small for its shape gets a dot, unless a drawn neighbour would touch the dot.
// Rings closed and clockwise, each keeping its extreme vertices.
PolyGonData makeOutline(const std::vector<SvgShape> &shapes, OutlineReport &report);

// The land of the mainland states as the source draws it, neither simplified nor projected: the
// mainland ring first, then every coastal island, small ones too; x longitude, y latitude
// [degrees], rings open. The island groups are left out.
std::vector<std::vector<QPointF>> makeLandRings(const std::vector<SvgShape> &shapes);

} // namespace quadrivo::mapgen
