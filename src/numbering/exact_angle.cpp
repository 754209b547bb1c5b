// SPDX-License-Identifier: MIT
#include "numbering/exact_angle.h"

#include <cmath>

namespace quadrivo {

namespace {

// Converts angles between the integer unit count, degrees-minutes-seconds, double and text.
// Reading a double rounds to the nearest unit, while taking the holding second and reading decimal
// text go down to the value at or below. Plain division rounds toward zero, so the quotient is
// corrected here for negative angles: -1 unit lies in second -1, not in second 0.
int64_t floorDivide(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

ExactAngle ExactAngle::fromDms(const DmsAngle &angle)
{
    // Widened first so that large degrees cannot overflow 32 bits. Each part keeps its own sign:
    // -1, 30, 0 gives minus half a degree.
    return {(int64_t{angle.Degrees} * 3600 + int64_t{angle.Minutes} * 60 + angle.Seconds) *
            UnitsPerSecond};
}

ExactAngle ExactAngle::fromDouble(double degrees)
{
    // NaN, infinities and sizes above a million degrees become the zero angle, which a caller
    // cannot tell from a real 0. The bound keeps the product well within int64 for llround.
    if (!std::isfinite(degrees) || std::abs(degrees) > 1e6)
        return {};
    return {std::llround(degrees * double(UnitsPerDegree))};
}

double ExactAngle::degrees() const
{
    return double(Units) / double(UnitsPerDegree);
}

int64_t ExactAngle::holdingSecond() const
{
    return floorDivide(Units, UnitsPerSecond);
}

DmsAngle ExactAngle::holdingDms() const
{
    const int64_t seconds = holdingSecond();
    // fromDouble lets through angles of more seconds than int32 holds; these are clamped to 596523
    // whole degrees either way, as the cast would change the value.
    if (seconds > INT32_MAX || seconds < INT32_MIN)
        return seconds > 0 ? DmsAngle{INT32_MAX / 3600, 0, 0} : DmsAngle{INT32_MIN / 3600, 0, 0};
    return SecondsToDms(static_cast<int32_t>(seconds));
}

std::string FormatExact(const ExactAngle &angle)
{
    const int64_t units = angle.Units < 0 ? -angle.Units : angle.Units;
    const auto fraction = [](int64_t value, int digits) {
        std::string text = std::to_string(value);
        // value must have no more than digits digits, or the unsigned padding count would wrap.
        // With 9 digits, 50 becomes ".00000005"; 0 becomes an empty text without a point.
        text.insert(0, size_t(digits) - text.size(), '0');
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        return text.empty() ? text : "." + text;
    };
    constexpr int64_t unitsPerNanoDegree = 18;
    if (units % unitsPerNanoDegree == 0) {
        const int64_t nano = units / unitsPerNanoDegree;
        return std::to_string(nano / 1'000'000'000) + fraction(nano % 1'000'000'000, 9) +
               "\u00b0";
    }
    const DmsAngle whole = ExactAngle{units}.holdingDms();
    const int64_t rest = units % ExactAngle::UnitsPerSecond; // [1/5,000,000 of a second]
    // Doubling rest turns it into ten-millionths of a second, hence 7 digits: 2,500,000 units give
    // ".5".
    return FormatDms(whole, false) + (whole.Seconds < 10 ? "0" : "") +
           std::to_string(whole.Seconds) + fraction(rest * 2, 7) + "\"";
}

std::optional<ExactAngle> ExactFromDecimalText(std::string_view number, int64_t unitsPerWhole)
{
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    if (whole.empty() || whole.size() > 15 || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    int64_t wholeValue = 0;
    for (char ch : whole) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        wholeValue = wholeValue * 10 + (ch - '0');
    }
    // The fraction times unitsPerWhole, digit by digit from the last as on paper: what is
    // carried out of the first digit is the whole part of the product, exactly, however many
    // places are given.
    int64_t carried = 0;
    // With 60 units per whole, ".25" goes 5 * 60 / 10 = 30, then (2 * 60 + 30) / 10 = 15. carried
    // stays below unitsPerWhole.
    for (std::size_t i = fraction.size(); i-- > 0;) {
        const char ch = fraction[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        carried = ((ch - '0') * unitsPerWhole + carried) / 10;
    }
    // Fifteen digits of degrees would overflow 64 bits. The limit of half the range lets two
    // results be added without overflow.
    const __int128 units = __int128(wholeValue) * unitsPerWhole + carried;
    if (units > INT64_MAX / 2)
        return std::nullopt;
    return ExactAngle{static_cast<int64_t>(units)};
}

} // namespace quadrivo
