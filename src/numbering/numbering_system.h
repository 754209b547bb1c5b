// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/sheet_rules.h"

#include <array>
#include <span>
#include <string_view>

namespace quadrivo {

// One numbering system: its scales from the 1:1M down, what scripts call it and the datum its
// sheets are drawn in. Everything that goes through "every series" (the reading of a point, the
// batch's columns, the window's series choice, the handout) goes through this list, so a third
// system is one row here, its rows of the series table, its rule functions, its step plan and
// its lattice on the index map.
struct NumberingSystem {
    const char *Key;  // "old", "open": what --series takes, the batch's column prefix, JSON keys
    const char *Name; // "old series", "Open Series" (English; translated where it is shown)
    std::span<const SeriesFacts> Series; // from the 1:1M down
    bool OnWgs84;                        // its sheets are drawn on WGS 84, else on Everest
    // Its sheets are India's alone: its grid runs on over Nepal, whose places have none.
    bool IndiaOnly;
};

inline constexpr std::array<NumberingSystem, 2> NumberingSystems = {{
    {"old", "old series", SeriesTable, false, false},
    {"open", "Open Series", OpenSeriesTable, true, true},
}};

// The position in NumberingSystems of the system a series belongs to; 0 for an unknown series.
int SystemIndexOf(SheetSeries series);
inline const NumberingSystem &SystemOf(SheetSeries series)
{
    return NumberingSystems[size_t(SystemIndexOf(series))];
}
// The position of the system --series names (in any case), or -1.
int SystemIndexOfKey(std::string_view key);

} // namespace quadrivo
