// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/sheet_rules.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace quadrivo {

// What --export was given, as typed; runExport reads and checks it.
struct ExportArguments {
    QString format;     // a format's name: geojson or kml
    QStringList number; // the sheet number, possibly in several words
    bool neighbours = false;
    bool box = false;
    QStringList boxValues; // SOUTH WEST NORTH EAST
    QString scale;         // for --box
    bool scaleSet = false;
    QString series; // for --box: old or open
    QString output; // empty or "-" for standard output
};

// The series of the system --series names at the scale --scale gives ("1:50000", "50k"); 0
// after one line on err (needsScale, with %1 for the scales, when no scale was given).
SheetSeries readSeriesAtScale(const QString &seriesKey, const QString &scale, bool scaleSet,
                              const QString &needsScale, QTextStream &err);

// quadrivo --export: 0 written, 1 the file could not be written, 2 refused (one line on err).
int runExport(const ExportArguments &arguments, QTextStream &out, QTextStream &err);

} // namespace quadrivo
