// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <cstdint>
#include <string_view>

namespace quadrivo {

// What one input field accepts, both ends included.
struct FieldRange {
    int32_t Lowest;
    int32_t Highest;
    constexpr bool contains(int32_t value) const { return Lowest <= value && value <= Highest; }
};

// The input fields' ranges: degrees north [°], degrees east [°], then minutes and seconds of
// either. Every point they let through is in the covered area's rows and columns.
inline constexpr FieldRange LatitudeDegreesRange{4, 37};
inline constexpr FieldRange LongitudeDegreesRange{68, 97};
inline constexpr FieldRange MinutesRange{0, 59};
inline constexpr FieldRange SecondsRange{0, 59};

// The range of one field: part 0 degrees, 1 minutes, 2 seconds.
constexpr FieldRange FieldRangeOf(bool latitude, int part)
{
    if (part == 1)
        return MinutesRange;
    if (part == 2)
        return SecondsRange;
    return latitude ? LatitudeDegreesRange : LongitudeDegreesRange;
}

// Whether the six fields would accept the point: the same pure check a headless run makes.
bool PointInFieldRanges(const DmsAngle &latitude, const DmsAngle &longitude);

// Digits and Backspace (8) pass; every other character becomes 0 and is dropped.
char FilterDigitKey(char Key);

// Reads one field's text. Value is always written: the number when Ok, else 0.
void ParseField(std::string_view Text, int32_t &Value, int32_t Lowest, bool &Ok, int32_t Highest);

} // namespace quadrivo
