// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

#include <string>
#include <vector>

namespace quadrivo::mapgen {

// A piece of land: rings in degrees (x longitude, y latitude), open or closed, the inside
// being where an odd number of them surround a point, so the holes are rings too.
struct LandPolygon {
    std::vector<std::vector<QPointF>> rings;
};

struct AreaCellsReport {
    int landCells = 0;
    int boundaryCells = 0; // cells an edge runs through
    int vertices = 0;
    // The nearest any vertex, or an edge where it crosses a meridian of the grid, comes to a
    // cell's edge [cells]; too near, the run fails rather than guess.
    double nearestToGridLine = 0;
};

// The datum area's cells: one per cell of the grid in src/datum/datum_area_cells.h, row by row
// from the south and west to east, true where the cell shares ground with the land: an edge
// runs through it, or it lies inside.
std::vector<bool> makeAreaCells(const std::vector<LandPolygon> &land, AreaCellsReport &report);

// The cells as the C++ source src/datum/datum_area_cells.cpp.
std::string encodeAreaCells(const std::vector<bool> &cells);

} // namespace quadrivo::mapgen
