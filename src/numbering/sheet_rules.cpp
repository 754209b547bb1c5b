// SPDX-License-Identifier: MIT
#include "numbering/sheet_rules.h"

#include <array>
#include <cmath>

namespace quadrivo {

namespace {

std::string firstTwo(int64_t Number)
{
    return std::to_string(Number).substr(0, 2);
}

// A point on a 15' line belongs to the block north or east of it.
char quarterLetter(int32_t Minutes, int32_t Seconds, char Upper, char Lower)
{
    // Seconds past the southern (western) edge of the 15' block; a remainder gives the same
    // answer as repeated subtraction, even for negative values, without looping on wild input.
    const int32_t t = Base60Join(Minutes, Seconds) % 900;
    return t >= 450 ? Upper : Lower;
}

} // namespace

bool IsInCoverage(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t latD = Latitude.Degrees;
    const int32_t lonD = Longitude.Degrees;
    if (latD < 4 || latD > 39 || lonD < 64 || lonD > 99)
        return false;
    if (latD < 20 && lonD < 72)
        return false;
    // Reaches one degree north of the 20° sheet row: part of sheet 79 is refused too.
    if (latD <= 20 && lonD >= 88 && lonD <= 91)
        return false;
    if (latD < 16 && lonD >= 84 && lonD <= 91)
        return false;
    return true;
}

std::string BuildSheetNumber(const DmsAngle &Longitude, const DmsAngle &Latitude,
                             SheetSeries CurrentSeries)
{
    const DmsAngle lon = Longitude;
    const DmsAngle lat = Latitude;
    if (!IsInCoverage(lon, lat))
        return "#";
    switch (CurrentSeries) {
    case 1:
        return SheetText1M(lon, lat);
    case 2:
        return SheetText250K(lon, lat);
    case 3:
        return SheetText125K(lon, lat);
    case 4:
        return SheetText50K(lon, lat);
    case 5:
        return SheetText25K(lon, lat);
    default:
        return "";
    }
}

std::string SheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t column = Longitude.Degrees / 4 - 15;
    const int64_t row = (39 - int64_t{Latitude.Degrees}) / 4;
    // Only covered points reach here through BuildSheetNumber; others get no number.
    if (column < 1 || column > 9)
        return "";
    return firstTwo(IndexColumnBase[column] + row);
}

std::string SheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t block = 4 * (Longitude.Degrees % 4) + (3 - Latitude.Degrees % 4);
    return SheetText1M(Longitude, Latitude) + static_cast<char>('A' + block);
}

std::string SheetText125K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    std::string quarter;
    quarter += Latitude.Minutes >= 30 ? 'N' : 'S';
    quarter += Longitude.Minutes >= 30 ? 'E' : 'W';
    return SheetText250K(Longitude, Latitude) + "/" + quarter;
}

std::string SheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    // Wide arithmetic keeps wild minutes from overflowing; the fields never send them.
    const int64_t number =
        1 + (59 - int64_t{Latitude.Minutes}) / 15 + 4 * (int64_t{Longitude.Minutes} / 15);
    return SheetText250K(Longitude, Latitude) + "/" + firstTwo(number);
}

std::string SheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    std::string quarter;
    quarter += quarterLetter(Latitude.Minutes, Latitude.Seconds, 'N', 'S');
    quarter += quarterLetter(Longitude.Minutes, Longitude.Seconds, 'E', 'W');
    return SheetText50K(Longitude, Latitude) + "/" + quarter;
}

int32_t BlockSpanFor(uint8_t Series)
{
    int32_t divisor = 1;
    switch (Series) {
    case 2:
        divisor = 4;
        break;
    case 3:
        divisor = 8;
        break;
    case 4:
        divisor = 16;
        break;
    case 5:
        divisor = 32;
        break;
    default:
        break;
    }
    return static_cast<int32_t>(std::nearbyint(14400.0 / divisor));
}

void SetBlockSpan(uint8_t Series, int32_t &BlockSpanLong, int32_t &BlockSpanLat)
{
    const int32_t span = BlockSpanFor(Series);
    BlockSpanLong = span;
    BlockSpanLat = span;
}

} // namespace quadrivo

namespace quadrivo {

std::string ScaleName(SheetSeries series)
{
    switch (series) {
    case 1:
        return "1:1,000,000";
    case 2:
        return "1:250,000";
    case 3:
        return "1:125,000";
    case 4:
        return "1:50,000";
    case 5:
        return "1:25,000";
    default:
        return "";
    }
}

} // namespace quadrivo
