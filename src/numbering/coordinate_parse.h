// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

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
    FractionInParts, // a decimal fraction on minutes or seconds, or on degrees with them
    DegreesTooLarge, // above 360°
    MinutesTooLarge, // above 59
    SecondsTooLarge, // above 59
};

struct CoordinateError {
    CoordinateFault Fault = CoordinateFault::None;
    std::string Shown; // the text as a message shows it, quoted and cut (QuoteForMessage)
    bool operator==(const CoordinateError &) const = default;
};

// Reads one coordinate from the command line: "24:25:0", "24:25", "24", "24°25'0\"" (prime
// marks U+2032/U+2033 too, trailing parts may be left out) or decimal degrees "24.4167",
// rounded to the nearest whole second. Blanks around it are ignored. On failure returns
// nothing and says why in error; on success error is cleared.
std::optional<DmsAngle> ParseCoordinate(std::string_view text, CoordinateError &error);

// The box the index map spans: latitude 4° to 40° N, longitude 64° to 100° E, both edges
// included. Reads degrees and, on the northern and eastern edges, minutes and seconds.
bool IsInIndexArea(const DmsAngle &lat, const DmsAngle &lon);

} // namespace quadrivo
