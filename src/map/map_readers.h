// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quadrivo {

// Readers of the five map layers, over the raw little-endian bytes. They read like a stream that
// runs dry: a read past the end fills what it can and leaves the rest of its field zero. They
// trust the data and validate nothing, with one exception: a part or point count larger than
// the bytes left (or negative) is cut to what those bytes can fill, so that bad data cannot make
// a reader allocate without bound.

// Reads only the first polygon record; count is always 1.
void ReadPolyLayer(std::span<const uint8_t> data, std::vector<PolyGonData> &polygons,
                   int32_t &count);

// Line, tick and sheet-number layers read until a record whose shape type is 0 or below; that
// record stays in the array at index count, so the array holds count + 1 elements.
void ReadLineLayer(std::span<const uint8_t> data, std::vector<PolyLineData> &lines, int32_t &count);
void ReadTickLayer(std::span<const uint8_t> data, std::vector<TopoPointData> &ticks,
                   int32_t &count);
void ReadNumLayer(std::span<const uint8_t> data, std::vector<TopoPointData> &nums, int32_t &count);

} // namespace quadrivo
