// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/reverse_lookup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

// A sheet of the other series.
struct SheetTwin {
    SheetSeries Series = 0;
    std::string Number;
    bool operator==(const SheetTwin &) const = default;
};

// Why a number has no twin in the other series.
enum class TwinGap {
    None,
    NoSuchScale,     // the other series has no sheets at this scale (1:125,000, 1:10,000)
    OutsideCoverage, // the old series' index does not cover this Open Series ground
};

struct SheetConversion {
    SheetLookup Sheet;            // the number read
    std::vector<SheetTwin> Twins; // from west to east; empty when Gap says why
    TwinGap Gap = TwinGap::None;
};

// The other series' numbers for the ground of the sheet a number names. From the 1:250,000
// down the two series have the same cells (45H/7 is G43T7); a 1:1M sheet overlaps one or two
// of the other series (45 lies in G43; G43 spans 45 and 54), counting only the ground the old
// series' index covers. A number that names no sheet gives nothing and says why in error, as
// SheetBoundsFromNumber does.
std::optional<SheetConversion> ConvertSheetNumber(std::string_view number, SheetNumberError &error);

} // namespace quadrivo
