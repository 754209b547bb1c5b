// SPDX-License-Identifier: MIT
#pragma once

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

// quadrivo --export: 0 written, 1 the file could not be written, 2 refused (one line on err).
int runExport(const ExportArguments &arguments, QTextStream &out, QTextStream &err);

} // namespace quadrivo
