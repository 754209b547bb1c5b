// SPDX-License-Identifier: MIT
#include "numbering/angles.h"

namespace quadrivo {

namespace {

// Sixty-based joins of wild values would overflow int32; wrap instead of invoking UB.
int32_t wrapToInt32(int64_t Value)
{
    // Keeps the low 32 bits, so 2400000000 becomes -1894967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Value)));
}

std::string twoDigits(int32_t Value)
{
    std::string text = std::to_string(Value);
    // Pads a lone digit only: 5 gives "05", while 123 and -5 keep their length.
    if (text.size() == 1)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace

int32_t Base60Join(int32_t High, int32_t Low)
{
    return wrapToInt32(int64_t{High} * 60 + Low);
}

void Base60Split(int32_t Value, int32_t &High, int32_t &Low)
{
    // Division truncates toward zero and the remainder takes Value's sign, so -90 splits into -1
    // and -30, and Base60Join restores it.
    High = Value / 60;
    Low = Value % 60;
}

int32_t DmsToSeconds(int32_t Degrees, int32_t Minutes, int32_t Seconds)
{
    // 73°22'30" gives 73 * 60 + 22 = 4402, then 4402 * 60 + 30 = 264150. A wrap in the inner join
    // leaves the final low 32 bits unchanged.
    return Base60Join(Base60Join(Degrees, Minutes), Seconds);
}

int32_t DmsToSeconds(const DmsAngle &Angle)
{
    return DmsToSeconds(Angle.Degrees, Angle.Minutes, Angle.Seconds);
}

void SecondsToDms(int32_t Total, int32_t &Degrees, int32_t &Minutes, int32_t &Seconds)
{
    int32_t totalMinutes = 0;
    Base60Split(Total, totalMinutes, Seconds);
    Base60Split(totalMinutes, Degrees, Minutes);
}

DmsAngle SecondsToDms(int32_t Total)
{
    DmsAngle angle;
    SecondsToDms(Total, angle.Degrees, angle.Minutes, angle.Seconds);
    return angle;
}

std::string FormatDms(const DmsAngle &Angle, bool WithSeconds)
{
    std::string text = twoDigits(Angle.Degrees) + "\u00B0" + twoDigits(Angle.Minutes) + "'";
    // Without this part the seconds are dropped, not rounded into the minutes.
    if (WithSeconds)
        text += twoDigits(Angle.Seconds) + '"';
    return text;
}

} // namespace quadrivo
