// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <cstdint>
#include <span>

namespace quadrivo {

// Sets WorldExtent and reads the compiled-in layers: the old series' five (":/map/RES1_MAP.bin"
// to ":/map/RES5_TNUM.bin") and the Open Series lattice's four (":/map/RES6_OSLONG.bin" to
// ":/map/RES9_OSEDGE.bin"). A layer whose resource cannot be opened reads as empty; the result
// is false when any of them could not be opened.
bool ReadSpatialData(MapData &data);

// The same from bytes at hand, in the order outline, parallels, meridians, ticks, sheet numbers.
MapData ReadSpatialDataFromBytes(std::span<const uint8_t> map, std::span<const uint8_t> lat,
                                 std::span<const uint8_t> lon, std::span<const uint8_t> tick,
                                 std::span<const uint8_t> tnum);

// Reads the Open Series lattice from bytes at hand into data, in the order zone meridians,
// their ticks, the cells' numbers, the zone and band labels.
void ReadOpenSeriesLatticeFromBytes(MapData &data, std::span<const uint8_t> zoneLines,
                                    std::span<const uint8_t> zoneTicks,
                                    std::span<const uint8_t> openNums,
                                    std::span<const uint8_t> zoneBandLabels);

} // namespace quadrivo
