// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/sheet_rules.h"

#include <QString>

#include <cstdint>
#include <string>

namespace quadrivo {

// What scripts read of a series, the same in every language.

// 1000000 for "1:1,000,000".
int64_t ScaleDenominator(SheetSeries series);
// "1m", "250k", "10k": the scale in a batch column's name.
std::string ScaleKey(SheetSeries series);
// The key of a --sheet, --bounds or --convert line: "1:50,000" for the first numbering system,
// whose numbers people know without a name, "Open Series 1:50,000" for the others.
QString ScaleLine(SheetSeries series);
// "everest", "wgs84": as --datum takes them and JSON names them.
const char *DatumKey(Datum datum);
// "Everest", "WGS 84": the key of a line that gives a coordinate in the datum.
const char *DatumLineKey(Datum datum);

} // namespace quadrivo
