// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"

#include <cstdint>

namespace quadrivo {

// The area where EPSG:1156 holds, kept as the 7'30" cells (the 1:25,000 sheets of both series)
// that hold land of mainland India or Nepal. PROJ knows only the bounding box of that area; the
// cells follow the land (tools/mapgen makes them from the program's outline of India and
// Natural Earth's of Nepal), and a lookup answers without a polygon test.
inline constexpr int32_t kDatumAreaCellSeconds = 450;

// Whether EPSG:1156 is used at the point (decimal degrees, either datum): it lies in a 7'30"
// cell that holds land of mainland India or Nepal (so points at sea near their coasts convert
// too).
bool IsInDatumArea(const GeoPoint &point);

// Whether any part of the box [seconds of arc; west and south inclusive, east and north
// exclusive] lies in such a cell: a sheet any part of which lies on that land is placed in the
// other datum whole.
bool BoxTouchesDatumArea(int32_t westSeconds, int32_t southSeconds, int32_t eastSeconds,
                         int32_t northSeconds);

} // namespace quadrivo
