// SPDX-License-Identifier: MIT
// What every format writes of a sheet besides its outline; for the writers only.
#pragma once

#include "numbering/reverse_lookup.h"

#include <array>
#include <string>
#include <string_view>

namespace quadrivo {

// Decimal degrees with seven places (about a centimetre) and "." whatever the locale: a GIS
// reads these, not a person.
void appendDegrees(std::string &out, double degrees);

// A property of a feature, in the order every format writes them.
struct OutlineField {
    std::string_view Name;
    std::string Value;
    bool Number = false; // a number to sort and filter by, not text
};

// series, scale, scale_denominator, bounds_crs, then the bounds west, south, east and north in
// the datum bounds_crs names.
std::array<OutlineField, 8> OutlineFields(const SheetLookup &sheet);

} // namespace quadrivo
