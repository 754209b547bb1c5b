// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

// An angle carried at the precision it was given, as a whole count of 1/5,000,000 of a second
// of arc: a nano-degree is 18 of them and a micro-second 5, so decimal degrees to 9 places and
// seconds to 6 are held exactly. Every sheet edge of both series lies on a whole second, so
// the second that holds an angle (rounded down) is on the same side of every edge as the
// angle itself: numbering that second numbers the point.
struct ExactAngle {
    static constexpr int64_t UnitsPerSecond = 5'000'000;
    static constexpr int64_t UnitsPerMinute = 60 * UnitsPerSecond;
    static constexpr int64_t UnitsPerDegree = 3600 * UnitsPerSecond;

    int64_t Units = 0;

    auto operator<=>(const ExactAngle &) const = default;

    static constexpr ExactAngle fromSeconds(int64_t seconds) { return {seconds * UnitsPerSecond}; }
    static constexpr ExactAngle fromDegrees(int64_t degrees) { return {degrees * UnitsPerDegree}; }
    static ExactAngle fromDms(const DmsAngle &angle);
    // The nearest unit, so an angle made from an ExactAngle by degrees() comes back exactly (a
    // double holds some 2,000 times finer than a unit over the whole circle).
    static ExactAngle fromDouble(double degrees);

    double degrees() const;
    // The whole second that holds the angle (rounded down), [seconds of arc].
    int64_t holdingSecond() const;
    DmsAngle holdingDms() const;
    bool isWholeSecond() const { return Units % UnitsPerSecond == 0; }
};

// A decimal number "24", "24.5", "24.000000001" of wholes worth unitsPerWhole units each, to
// the unit at or below it (so an edge is never crossed, however many places are given); the
// digits only, no sign. Nothing for anything else or for more than 15 whole digits.
std::optional<ExactAngle> ExactFromDecimalText(std::string_view number, int64_t unitsPerWhole);

// The angle as exactly as it is held, without a hemisphere: decimal degrees where it is a whole
// number of nano-degrees ("23.99995°"), else degrees, minutes and decimal seconds
// ("23°59'59.5\""); "." whatever the locale. Negative angles are written by their size.
std::string FormatExact(const ExactAngle &angle);

// The whole second that holds a value in decimal degrees, read as ExactAngle::fromDouble does.
inline DmsAngle HoldingSecond(double degrees)
{
    return ExactAngle::fromDouble(degrees).holdingDms();
}

} // namespace quadrivo
