// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/sheet_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace quadrivo {

struct SheetLookup {
    SheetBounds Bounds; // south and west edges belong to the sheet, north and east do not
    std::string Scale;  // "1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000",
                        // "1:10,000"
    bool OpenSeries = false;
    std::string Normalised; // as the numbering rules write it: "45H/7/NE", "G43X12NE"
    SheetSeries Series = 0; // Series1M … Series25K or OpenSeries1M … OpenSeries10K
};

// Why a sheet number names no sheet; the program words it in the user's language.
enum class SheetNumberFault {
    None,
    Empty,                   // nothing but blanks
    Unreadable,              // not a sheet number at all, or something after its last part
    NoSuchIndex,             // Number is no index number; the index runs from Lowest to Highest
    BlockLetterExpected,     // something other than a block letter A to P after Sheet
    BadBlockLetter,          // a block letter beyond P
    BadBlockNumber,          // a block number outside 1 to 16, old series or Open Series
    BadQuarter,              // not NW, NE, SW or SE
    OutsideIndexMap,         // Sheet is well formed but the index map does not cover it
    NotGivenByRules,         // well formed, yet the numbering rules give it no sheet
    BadBand,                 // an Open Series band letter outside B to J (4° to 40° N)
    ZoneExpected,            // no zone number after the band letter
    BadZone,                 // a zone outside 41 to 47 (64° to 100° E)
    BadSquareLetter,         // a square letter beyond X
    SquareOutsideArea,       // the square Sheet lies outside 64° to 100° E
    NotGivenByOpenSeries,    // well formed, yet the Open Series gives it no sheet
    BadQuarterOrSmallSquare, // after an Open Series block, neither a quarter nor a letter A to Y
};

struct SheetNumberError {
    SheetNumberFault Fault = SheetNumberFault::None;
    std::string Shown;      // the number as a message shows it, quoted and cut (QuoteForMessage)
    std::string Sheet;      // the sheet read so far, as the rules write it: "45", "79D", "G41A"
    SheetSeries Series = 0; // for NoSuchIndex, the series of the index numbers
    int32_t Number = 0;     // for NoSuchIndex, as read, held at 1,000,000
    int32_t Lowest = 0;     // for NoSuchIndex, the first and last index numbers
    int32_t Highest = 0;
    bool operator==(const SheetNumberError &) const = default;
};

// The sheet a number names: an old-series number at any scale (45, 45H, 45H/SW, 45H/7,
// 45H/7/NE; blanks or hyphens may stand for '/') or an Open Series number at any scale (G43,
// G43X, G43X12, G43X12NE, G43X12Y; also G43X012, G-43X-12, F 46I11, G43X12/NE), in either
// case, with or without blanks, hyphens and slashes between the parts. A number that is malformed
// or names no sheet of the covered area gives nothing and says why in error; on success
// error is cleared.
std::optional<SheetLookup> SheetBoundsFromNumber(std::string_view number, SheetNumberError &error);

} // namespace quadrivo
