// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <array>
#include <cstdint>
#include <string>

namespace quadrivo {

// 1 = 1:1M (4°), 2 = 1:250,000 (1°), 3 = 1:125,000 (30'), 4 = 1:50,000 (15'), 5 = 1:25,000 (7'30").
using SheetSeries = int32_t;

// Edges of a sheet, in this order.
struct SheetBounds {
    DmsAngle West;
    DmsAngle East;
    DmsAngle South;
    DmsAngle North;
    bool operator==(const SheetBounds &) const = default;
};

// Whole degrees only decide coverage.
// Index number of the northernmost 1:1M sheet of each 4° column; column 1 is 64°-67° E and
// entry 0 is unused.
inline constexpr std::array<uint8_t, 10> IndexColumnBase = {0, 32, 37, 42, 51, 60, 69, 75, 80, 89};

// "1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000"; "" for an unknown series.
std::string ScaleName(SheetSeries series);

bool IsInCoverage(const DmsAngle &Longitude, const DmsAngle &Latitude);

// Longitude first, as the callers pass it. "#" outside the covered area, "" for an unknown series.
std::string BuildSheetNumber(const DmsAngle &Longitude, const DmsAngle &Latitude,
                             SheetSeries CurrentSeries);

std::string SheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText125K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude);

// Side of one sheet of the series [seconds of arc]: 14400, 3600, 1800, 900, 450; 14400 otherwise.
int32_t BlockSpanFor(uint8_t Series);

// Sets both spans [seconds of arc] to BlockSpanFor(Series).
void SetBlockSpan(uint8_t Series, int32_t &BlockSpanLong, int32_t &BlockSpanLat);

} // namespace quadrivo
