// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/exact_angle.h"

#include <optional>
#include <string_view>

namespace quadrivo {

// How a pasted pair was written: decimal degrees and geo: URIs come from GPS receivers, phones
// and web maps, which give WGS 84.
enum class PairForm { Decimal, DegreesMinutesSeconds, GeoUri };

struct CoordinatePair {
    ExactAngle Latitude;  // north (south negative), exactly as written
    ExactAngle Longitude; // east (west negative)
    PairForm Form = PairForm::Decimal;
};

// Reads a latitude and longitude written as people paste them: "28.6, 77.2495",
// "28°36'N 77°14'58\"E", "N 28.6000 E 77.2495", "77.2495 E 28.6 N", "geo:28.6,77.2495".
// Without hemisphere letters the latitude comes first. The numbers are read with "." whatever
// the locale (a comma separates the two). Nothing for any other text.
std::optional<CoordinatePair> ParseCoordinatePair(std::string_view text);

// A UTM zone as a GPS receiver or a map prints it: "43", "43N" or "43R" (a latitude band letter,
// C to M south of the equator, N to X north). Zone 1 to 60.
struct UtmZone {
    int Number = 0;
    bool North = true;
    char Band = 0; // the latitude band letter given, upper case; 0 for none or N alone
};
std::optional<UtmZone> ParseUtmZone(std::string_view text);

// The latitude band letter of a latitude [degrees north], C (80° to 72° S) to X (72° to 84° N).
char UtmBandOf(double latitude);

} // namespace quadrivo
