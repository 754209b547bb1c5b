// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <cstdint>
#include <vector>

namespace quadrivo::mapgen {

inline constexpr int32_t kShapePoint = 1;
inline constexpr int32_t kShapePolyline = 3;
inline constexpr int32_t kShapePolygon = 5;

// The layers' byte layouts, the exact counterpart of the program's readers: records back to back,
// little-endian, no header and no terminator.
std::vector<uint8_t> encodePolygonLayer(const std::vector<PolyGonData> &polygons);
std::vector<uint8_t> encodeLineLayer(const std::vector<PolyLineData> &lines);
// Point records get shape type 1; ticks carry Lat then Long, sheet numbers a length byte and
// four characters padded with zero bytes.
std::vector<uint8_t> encodeTickLayer(const std::vector<TopoPointData> &ticks);
std::vector<uint8_t> encodeNumLayer(const std::vector<TopoPointData> &nums);

// Fills Box, NumParts and NumPoints from Parts and Points.
void completeShape(PolygonShpInfo &info);

} // namespace quadrivo::mapgen
