// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace quadrivo {

// An angle as the learner types it; degrees north or east.
struct DmsAngle {
    int32_t Degrees = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    bool operator==(const DmsAngle &) const = default;
};

// High * 60 + Low: degrees and minutes to minutes, minutes and seconds to seconds.
int32_t Base60Join(int32_t High, int32_t Low);
// Truncating split of Value into Value div 60 and Value mod 60.
void Base60Split(int32_t Value, int32_t &High, int32_t &Low);
// [seconds of arc]
int32_t DmsToSeconds(int32_t Degrees, int32_t Minutes, int32_t Seconds);
int32_t DmsToSeconds(const DmsAngle &Angle);
void SecondsToDms(int32_t Total, int32_t &Degrees, int32_t &Minutes, int32_t &Seconds);
DmsAngle SecondsToDms(int32_t Total);

// "24°05'" or, with seconds, "73°22'30\"" (UTF-8).
std::string FormatDms(const DmsAngle &Angle, bool WithSeconds);

} // namespace quadrivo
