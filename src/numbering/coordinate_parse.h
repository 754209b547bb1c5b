// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

// Reads one coordinate from the command line: "24:25:0", "24:25", "24", "24°25'0\"" (prime
// marks U+2032/U+2033 too, trailing parts may be left out) or decimal degrees "24.4167",
// rounded to the nearest whole second. Blanks around it are ignored. On failure returns
// nothing and puts a short English description of the fault into error.
std::optional<DmsAngle> ParseCoordinate(std::string_view text, std::string &error);

// The box the index map spans: latitude 4° to 40° N, longitude 64° to 100° E, both edges
// included. Reads degrees and, on the northern and eastern edges, minutes and seconds.
bool IsInIndexArea(const DmsAngle &lat, const DmsAngle &lon);

} // namespace quadrivo
