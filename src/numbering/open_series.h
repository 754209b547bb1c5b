// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/sheet_rules.h"

#include <cstdint>
#include <string>

namespace quadrivo {

// The area the Open Series numbers here [seconds of arc]: 4° to 40° N, 64° to 100° E.
// South and west edges belong to it; north and east edges to the cells beyond.
inline constexpr int32_t OpenSeriesSouth = 4 * 3600;
inline constexpr int32_t OpenSeriesNorth = 40 * 3600;
inline constexpr int32_t OpenSeriesWest = 64 * 3600;
inline constexpr int32_t OpenSeriesEast = 100 * 3600;

// Whether the Open Series numbers the point.
bool IsInOpenSeriesArea(const DmsAngle &Longitude, const DmsAngle &Latitude);

// Open Series number of the point on the 4° × 6° cells of the world map: band letter and
// zone (G43), the one-degree square A to X (G43X), the 15' block 1 to 16 (G43X12), then its
// quarter (G43X12NE) or its 3' square A to Y (G43X12Y). series is one of OpenSeries1M …
// OpenSeries10K; the walkthrough's old-series values 1, 2 and 4 stand for their twins
// OpenSeries1M, OpenSeries250K and OpenSeries50K, and 3 and 5 give "", as the window shows
// no twin there. Any other series, or a point outside the area, gives "". Ties go north and
// east.
std::string OpenSeriesNumber(const DmsAngle &Longitude, const DmsAngle &Latitude, int series);

} // namespace quadrivo
