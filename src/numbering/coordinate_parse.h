// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/exact_angle.h"

#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

// Why a coordinate could not be read; the program words it in the user's language.
enum class CoordinateFault {
    None,
    Empty,           // nothing but blanks
    Negative,        // a minus sign before a number
    TooLong,         // a number of more digits than any coordinate has
    Unreadable,      // not a form of degrees, minutes and seconds
    FractionInParts, // a decimal fraction on a part other than the last
    DegreesTooLarge, // above 360°
    MinutesTooLarge, // above 59
    SecondsTooLarge, // above 59
};

struct CoordinateError {
    CoordinateFault Fault = CoordinateFault::None;
    std::string Shown; // the text as a message shows it, quoted and cut (QuoteForMessage)
    bool operator==(const CoordinateError &) const = default;
};

// Reads one coordinate from the command line or a CSV cell: "24:25:0", "24:25", "24",
// "24°25'0\"" (prime marks U+2032/U+2033 too, trailing parts may be left out), decimal degrees
// "24.4167" or a fraction on the last part ("24:25:0.5", "24°25.5'"), exactly as given. Blanks
// around it are ignored. On failure returns nothing and says why in error; on success error is
// cleared.
std::optional<ExactAngle> ParseCoordinate(std::string_view text, CoordinateError &error);

// The box the index map spans: latitude 4° to 40° N, longitude 64° to 100° E, both edges
// included, compared exactly.
bool IsInIndexArea(const ExactAngle &lat, const ExactAngle &lon);
bool IsInIndexArea(const DmsAngle &lat, const DmsAngle &lon);

} // namespace quadrivo
