// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/reverse_lookup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quadrivo {

// A point in decimal degrees, in the datum of the sheet it belongs to.
struct DegreePoint {
    double Latitude = 0;
    double Longitude = 0;
    bool operator==(const DegreePoint &) const = default;
};

// Segments along each side of an old-series outline: the sheet's edges are straight in Everest
// coordinates only, so in WGS 84 they bend a little; a vertex every 1/16 of a side, or every 3'
// on the larger sheets, keeps the drawn edge on the true one. An Open Series sheet needs none.
int32_t OutlineSegmentsPerSide(const SheetLookup &sheet);

// The outline's vertices in the sheet's own datum, counter-clockwise from the south-west corner,
// OutlineSegmentsPerSide of them along each side; not closed (the first vertex is not repeated).
std::vector<DegreePoint> SheetOutlineRing(const SheetLookup &sheet);

// The sheet and its eight neighbours of the same series, the sheet first, then from the
// north-west across each row; neighbours no sheet covers are left out.
std::vector<SheetLookup> SheetAndNeighbours(const SheetLookup &sheet);

// The sheet of the series' lattice cell in column col, row row (counted in the series' spans
// from 0° E and the equator), if the series covers it.
std::optional<SheetLookup> SheetOfCell(int64_t col, int64_t row, SheetSeries series);

// A box in decimal degrees, in the datum of the series it is laid over.
struct DegreeBox {
    double South = 0;
    double West = 0;
    double North = 0;
    double East = 0;
};

// How many cells of the series' lattice share ground with the box within the index map
// (kIndexArea); a box of no width or height counts the cells that hold its points. Cells no
// sheet covers are counted too: this bounds the work before any is done.
int64_t CountCellsInBox(const DegreeBox &box, SheetSeries series);
// Calls visit for every sheet of those cells, from the north-west across each row.
void ForEachSheetInBox(const DegreeBox &box, SheetSeries series,
                       const std::function<void(const SheetLookup &)> &visit);

} // namespace quadrivo
