// SPDX-License-Identifier: MIT
#pragma once

#include "datum/point_reading.h"
#include "numbering/coordinate_parse.h"
#include "numbering/reverse_lookup.h"
#include "session/point_entry.h"

#include <QString>
#include <QStringList>

namespace quadrivo {

// The numbering readers report a fault as a code and its parts; these word it in the user's
// language. Empty for no fault.
QString coordinateFaultText(const CoordinateError &error);
QString sheetNumberFaultText(const SheetNumberError &error);

// Why a point could not be read from the command line's words (or a batch's row).
QString entryFaultText(const EntryFault &fault);
// The index map's box as messages name it: "4° to 40° N, 64° to 100° E".
QString indexAreaText();
// "WHAT lies outside the index map (4° to 40° N, 64° to 100° E)", WHAT already worded: "the point
// 40.0001 77.5", "the place …", "the box".
QString outsideIndexAreaText(const QString &what);

// The point to the second that holds it, as FormatPoint writes it but with the hemispheres in
// the user's language: "28°35'59" N 77°15'02" E", in Hindi "28°35'59" उ. 77°15'02" पू.".
QString pointWords(const GeoPoint &point);

// "Everest" or "WGS 84".
QString datumName(Datum datum);
QString datumFaultText(DatumFault fault);
// A sheet number as a sentence names it: "no sheet" for the "#" of a point no sheet covers.
QString sheetNumberWords(const std::string &number);
// What the learner should know about a point's datums: the numbers that could not be given,
// the sheets either side of a near edge, and the sheet the datum moves the point to.
QStringList datumNotes(const PointReading &reading);

} // namespace quadrivo
