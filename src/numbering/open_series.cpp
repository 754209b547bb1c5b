// SPDX-License-Identifier: MIT
#include "numbering/open_series.h"

namespace quadrivo {

namespace {

constexpr int32_t Degree = 3600;
constexpr int32_t BandHeight = 4 * Degree;
constexpr int32_t ZoneWidth = 6 * Degree;
constexpr int32_t BlockSide = 15 * 60;

} // namespace

std::string OpenSeriesNumber(const DmsAngle &Longitude, const DmsAngle &Latitude, int scale)
{
    if (scale != 1 && scale != 2 && scale != 4)
        return "";
    const int32_t lat = DmsToSeconds(Latitude);
    const int32_t lon = DmsToSeconds(Longitude);
    if (lat < OpenSeriesSouth || lat >= OpenSeriesNorth || lon < OpenSeriesWest ||
        lon >= OpenSeriesEast)
        return "";

    // Both are non-negative here, so truncating division floors and ties go north and east.
    const int32_t band = lat / BandHeight;
    const int32_t fromZoneOrigin = lon + 180 * Degree; // zones count eastward from 180° W
    const int32_t zone = fromZoneOrigin / ZoneWidth + 1;
    std::string text = static_cast<char>('A' + band) + std::to_string(zone);
    if (scale == 1)
        return text;

    const int32_t squareRow = 3 - (lat % BandHeight) / Degree; // rows from the north
    const int32_t squareColumn = (fromZoneOrigin % ZoneWidth) / Degree;
    text += static_cast<char>('A' + 6 * squareRow + squareColumn);
    if (scale == 2)
        return text;

    const int32_t blockRow = 3 - (lat % Degree) / BlockSide;
    const int32_t blockColumn = (lon % Degree) / BlockSide;
    return text + std::to_string(1 + blockRow + 4 * blockColumn);
}

} // namespace quadrivo
