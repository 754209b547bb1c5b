// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/sheet_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

struct SheetLookup {
    SheetBounds Bounds; // south and west edges belong to the sheet, north and east do not
    std::string Scale;  // "1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000"
    bool OpenSeries = false;
    std::string Normalised; // as the numbering rules write it: "45H/7/NE", "G43X12"
};

// The sheet a number names: an old-series number at any scale (45, 45H, 45H/SW, 45H/7,
// 45H/7/NE; blanks or hyphens may stand for '/') or an Open Series number (G43, G43X,
// G43X12), in either case, with or without blanks and hyphens. A number that is malformed
// or names no sheet of the covered area gives nothing and a short English description of
// the fault in error.
std::optional<SheetLookup> SheetBoundsFromNumber(std::string_view number, std::string &error);

} // namespace quadrivo
