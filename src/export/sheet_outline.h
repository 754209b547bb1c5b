// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/reverse_lookup.h"

#include <QString>

#include <optional>
#include <vector>

namespace quadrivo {

// A sheet's outline as a GIS overlays it: in WGS 84, counter-clockwise from the south-west
// corner, closed (the first vertex again at the end).
struct SheetOutline {
    SheetLookup Sheet;
    std::vector<GeoPoint> Ring;
};

// The outline in WGS 84: an Open Series sheet's four corners as they are, an old-series sheet's
// edges (SheetOutlineRing) converted vertex by vertex. Nothing (and why in fault) where a vertex
// cannot be converted: the islands and the ground beyond India and Nepal.
std::optional<SheetOutline> MakeSheetOutline(const SheetLookup &sheet, DatumConverter &converter,
                                             DatumFault &fault);

// The words for the faults of the layers below, which the program keeps with the rest of its
// words.
struct OutlineFaultWords {
    QString (*SheetNumberText)(const SheetNumberError &error);
    QString (*DatumText)(DatumFault fault);
};

// Writes the outline of the sheet number to the file, whole or not at all, in the format its
// name asks for; false and why in reason (in the window's words) otherwise.
bool SaveSheetOutline(const QString &number, const QString &fileName,
                      const OutlineFaultWords &words, QString &reason);
// The outlines of the sheets, as one layer; those that cannot be placed in WGS 84 are left out
// and counted in leftOut. False, and why in reason, when none can be or the file cannot be
// written (nothing is, then).
bool SaveSheetOutlines(const std::vector<SheetLookup> &sheets, const QString &fileName,
                       const OutlineFaultWords &words, QString &reason, int &leftOut);

} // namespace quadrivo
