// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <vector>

namespace quadrivo::mapgen {

// Parallels 4° to 40° N, west to east, a vertex at every whole degree.
std::vector<PolyLineData> makeParallels();
// Meridians 68° to 100° E, north to south, their two ends (they are straight in the projection).
std::vector<PolyLineData> makeMeridians();
// Every intersection of the two, by latitude then longitude; the very vertices of the parallels.
std::vector<TopoPointData> makeTicks();
// The number of every 4° cell that the sheet rules number (series 1), at the cell's centre,
// ascending; cells the rules do not cover get none.
std::vector<TopoPointData> makeSheetNumbers();

} // namespace quadrivo::mapgen
