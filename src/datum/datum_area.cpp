// SPDX-License-Identifier: MIT
#include "datum/datum_area.h"

#include "datum/datum_area_cells.h"

#include <algorithm>
#include <cmath>

namespace quadrivo {

namespace {

bool isLand(int32_t row, int32_t column)
{
    const int32_t word = row * kDatumAreaWordsPerRow + column / 32;
    return (kDatumAreaCells[word] >> (column % 32)) & 1u;
}

// Floor division, for boxes that reach south or west of the equator and meridian.
int32_t cellOf(int32_t seconds)
{
    const int32_t q = seconds / kDatumAreaCellSeconds;
    return q * kDatumAreaCellSeconds > seconds ? q - 1 : q;
}

} // namespace

bool IsInDatumArea(const GeoPoint &point)
{
    // Scaling by 8 is exact, so the floor is the cell the double lies in, edges included.
    const double row = std::floor(point.Latitude * kDatumAreaCellsPerDegree) -
                       kDatumAreaGridSouth / kDatumAreaCellSeconds;
    const double column = std::floor(point.Longitude * kDatumAreaCellsPerDegree) -
                          kDatumAreaGridWest / kDatumAreaCellSeconds;
    // Written so that NaN fails too.
    if (!(row >= 0 && row < kDatumAreaGridRows && column >= 0 && column < kDatumAreaGridColumns))
        return false;
    return isLand(static_cast<int32_t>(row), static_cast<int32_t>(column));
}

bool BoxTouchesDatumArea(int32_t westSeconds, int32_t southSeconds, int32_t eastSeconds,
                         int32_t northSeconds)
{
    if (eastSeconds <= westSeconds || northSeconds <= southSeconds)
        return false;
    // The last cell holds the second just inside the east and north edges.
    const int32_t southRow = kDatumAreaGridSouth / kDatumAreaCellSeconds;
    const int32_t westColumn = kDatumAreaGridWest / kDatumAreaCellSeconds;
    const int32_t firstRow = std::max(cellOf(southSeconds) - southRow, 0);
    const int32_t lastRow = std::min(cellOf(northSeconds - 1) - southRow, kDatumAreaGridRows - 1);
    const int32_t firstColumn = std::max(cellOf(westSeconds) - westColumn, 0);
    const int32_t lastColumn =
        std::min(cellOf(eastSeconds - 1) - westColumn, kDatumAreaGridColumns - 1);
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            if (isLand(row, column))
                return true;
        }
    }
    return false;
}

} // namespace quadrivo
