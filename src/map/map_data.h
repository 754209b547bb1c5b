// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <cstdint>
#include <span>

namespace quadrivo {

// Sets WorldExtent and reads the five compiled-in layers (":/map/RES1_MAP.bin" to
// ":/map/RES5_TNUM.bin"). A layer whose resource cannot be opened reads as empty; the result is
// false when any of them could not be opened.
bool ReadSpatialData(MapData &data);

// The same from bytes at hand, in the order outline, parallels, meridians, ticks, sheet numbers.
MapData ReadSpatialDataFromBytes(std::span<const uint8_t> map, std::span<const uint8_t> lat,
                                 std::span<const uint8_t> lon, std::span<const uint8_t> tick,
                                 std::span<const uint8_t> tnum);

} // namespace quadrivo
