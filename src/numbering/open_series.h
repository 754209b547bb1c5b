// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <cstdint>
#include <string>

namespace quadrivo {

// The area the Open Series numbers here [seconds of arc]: 4° to 40° N, 64° to 100° E.
// South and west edges belong to it; north and east edges to the cells beyond.
inline constexpr int32_t OpenSeriesSouth = 4 * 3600;
inline constexpr int32_t OpenSeriesNorth = 40 * 3600;
inline constexpr int32_t OpenSeriesWest = 64 * 3600;
inline constexpr int32_t OpenSeriesEast = 100 * 3600;

// Open Series number of the point on the 4° × 6° cells of the world map: band letter and
// zone (G43), then the one-degree square A to X (G43X), then the 15' block 1 to 16 (G43X12).
// scale is the SheetSeries value: 1 (1:1M), 2 (1:250,000) or 4 (1:50,000); any other, or a
// point outside the area, gives "". Ties go north and east.
std::string OpenSeriesNumber(const DmsAngle &Longitude, const DmsAngle &Latitude, int scale);

} // namespace quadrivo
