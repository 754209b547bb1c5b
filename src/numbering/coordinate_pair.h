// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace quadrivo {

// How a pasted pair was written: decimal degrees and geo: URIs come from GPS receivers, phones
// and web maps, which give WGS 84.
enum class PairForm { Decimal, DegreesMinutesSeconds, GeoUri };

struct CoordinatePair {
    double Latitude = 0;  // degrees north (south negative)
    double Longitude = 0; // degrees east (west negative)
    PairForm Form = PairForm::Decimal;
};

// Reads a latitude and longitude written as people paste them: "28.6, 77.2495",
// "28°36'N 77°14'58\"E", "N 28.6000 E 77.2495", "77.2495 E 28.6 N", "geo:28.6,77.2495".
// Without hemisphere letters the latitude comes first. Nothing for any other text.
std::optional<CoordinatePair> ParseCoordinatePair(std::string_view text);

// A UTM zone as a GPS receiver or a map prints it: "43", "43N" or "43R" (a latitude band letter,
// C to M south of the equator, N to X north). Zone 1 to 60.
struct UtmZone {
    int Number = 0;
    bool North = true;
};
std::optional<UtmZone> ParseUtmZone(std::string_view text);

} // namespace quadrivo
