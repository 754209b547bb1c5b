// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <vector>

namespace quadrivo::mapgen {

// The Open Series lattice on the index map: the 4° parallels are the old graticule's, the 6°
// zones cross them at these meridians.

// The zone meridians that cross the map, 72° to 96° E, with the map's 68° and 100° E edges;
// north to south, labelled in whole degrees.
std::vector<PolyLineData> makeZoneMeridians();
// Every intersection of the parallels with those meridians, by latitude then longitude; the
// very vertices of the parallels.
std::vector<TopoPointData> makeZoneTicks();
// The Open Series 1:1M number of every cell at the centre of the part the map shows, west to
// east and each column north to south.
std::vector<TopoPointData> makeOpenSeriesNumbers();
// The zone numbers along the top, just inside the northern parallel in the middle of each
// column, then the band letters along the side, just beyond the eastern meridian in the
// middle of each band; each at the centre of its label.
std::vector<TopoPointData> makeZoneAndBandLabels();

} // namespace quadrivo::mapgen
