// SPDX-License-Identifier: MIT
#include "numbering/field_parse.h"

#include <limits>

namespace quadrivo {

namespace {

// Reads the text of a degrees, minutes or seconds field and checks points against the fixed field
// ranges. ParseField trims blanks and control characters, has readInt32 take the rest as one whole
// number, and then applies the caller's bounds. The key filter passes no sign, but the parser
// itself accepts one.
bool isBlankOrControl(char Ch)
{
    return static_cast<unsigned char>(Ch) <= 0x20;
}

bool isDigit(char Ch)
{
    return Ch >= '0' && Ch <= '9';
}

// A whole decimal number with an optional sign and nothing else, within int32.
bool readInt32(std::string_view Text, int32_t &Number)
{
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return false;
    // The magnitude may reach 2^31 for the negative end; stop before it can grow further.
    const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (char ch : Text) {
        if (!isDigit(ch))
            return false;
        magnitude = magnitude * 10 + (ch - '0');
        // Checking after each digit keeps magnitude small however long the text is. "-2147483648"
        // passes and "2147483648" fails.
        if (magnitude > limit)
            return false;
    }
    // Negated while still 64 bits wide, since 2^31 does not fit in int32.
    Number = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

char FilterDigitKey(char Key)
{
    return isDigit(Key) || Key == '\b' ? Key : '\0';
}

void ParseField(std::string_view Text, int32_t &Value, int32_t Lowest, bool &Ok, int32_t Highest)
{
    while (!Text.empty() && isBlankOrControl(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && isBlankOrControl(Text.back()))
        Text.remove_suffix(1);

    Ok = false;
    int32_t number = 0;
    if (!readInt32(Text, number) || number < Lowest || number > Highest) {
        // 0 can also be a valid entry, as for minutes, so callers must go by Ok and not by Value.
        Value = 0;
        return;
    }
    Value = number;
    Ok = true;
}

bool PointInFieldRanges(const DmsAngle &latitude, const DmsAngle &longitude)
{
    return LatitudeDegreesRange.contains(latitude.Degrees) &&
           LongitudeDegreesRange.contains(longitude.Degrees) &&
           MinutesRange.contains(latitude.Minutes) && MinutesRange.contains(longitude.Minutes) &&
           SecondsRange.contains(latitude.Seconds) && SecondsRange.contains(longitude.Seconds);
}

} // namespace quadrivo
