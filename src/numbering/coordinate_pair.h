// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/exact_angle.h"

#include <optional>
#include <string_view>

namespace quadrivo {

// How a pasted pair was written. All but degrees, minutes and seconds come from GPS receivers,
// phones and web maps, which give WGS 84; whole minutes and seconds may be read off any map.
enum class PairForm { Decimal, DegreesMinutesSeconds, DegreesDecimalMinutes, GeoUri, MapLink };

struct CoordinatePair {
    ExactAngle Latitude;  // north (south negative), exactly as written
    ExactAngle Longitude; // east (west negative)
    PairForm Form = PairForm::Decimal;
};

// Reads a latitude and longitude written as people paste them: "28.6, 77.2495",
// "28°36'N 77°14'58\"E", "N 28.6000 E 77.2495", "77.2495 E 28.6 N", degrees and decimal
// minutes as receivers show them ("N28°36.834' E077°12.540'"), labelled decimal degrees
// ("Lat: 28.6139, Long: 77.2090"), a decimal pair with an altitude after it ("28.6, 77.2, 216 m",
// the altitude ignored), geo: URIs ("geo:28.6,77.2;u=35", "geo:0,0?q=28.6,77.2(Label)") and
// links of web maps ("https://…/@28.6,77.2,15z", "…?q=28.6,77.2", "…?mlat=28.6&mlon=77.2").
// Without hemisphere letters or labels the latitude comes first. The numbers are read with "."
// whatever the locale, exactly as written. Nothing for any other text, nor for a link or URI
// whose query searches for something other than a point.
std::optional<CoordinatePair> ParseCoordinatePair(std::string_view text);

// Whether text reads as a coordinate pair, for a field that takes names as well.
bool LooksLikeCoordinatePair(std::string_view text);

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
