// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum_area.h"

#include <cstdint>

namespace quadrivo {

// The grid the datum area's cells are kept in: 4° to 40° N, 64° to 100° E, the index map's
// reach and the Open Series' zones 41 to 47. tools/mapgen makes the cells for this grid.
inline constexpr int32_t kDatumAreaGridSouth = 4 * 3600; // [seconds of arc]
inline constexpr int32_t kDatumAreaGridWest = 64 * 3600; // [seconds of arc]
inline constexpr int32_t kDatumAreaGridRows = 36 * 3600 / kDatumAreaCellSeconds;
inline constexpr int32_t kDatumAreaGridColumns = 36 * 3600 / kDatumAreaCellSeconds;
// A cell is an eighth of a degree: a double times 8 is exact, so its cell is found without
// rounding.
inline constexpr int32_t kDatumAreaCellsPerDegree = 3600 / kDatumAreaCellSeconds;
static_assert(kDatumAreaCellsPerDegree * kDatumAreaCellSeconds == 3600);

// One bit per cell, set where the cell holds land: rows from the south, each row west to east
// in whole 32-bit words, the western cell in the lower bit.
inline constexpr int32_t kDatumAreaWordsPerRow = kDatumAreaGridColumns / 32;
static_assert(kDatumAreaWordsPerRow * 32 == kDatumAreaGridColumns);
inline constexpr int32_t kDatumAreaCellWords = kDatumAreaGridRows * kDatumAreaWordsPerRow;
extern const uint32_t kDatumAreaCells[kDatumAreaCellWords];

} // namespace quadrivo
