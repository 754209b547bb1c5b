// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace quadrivo::test {

// What the console commands wrote, run in this process as `quadrivo ARGUMENTS`.
struct CommandLineRun {
    int status = -1;
    QString out; // as written
    QString err;
};
CommandLineRun runQuadrivo(const QStringList &arguments);

// Whether `program ARGUMENTS`, run as a process of its own that must end with 0, loads the
// shared library whose file name begins with library ("libproj"): the dynamic loader lists every
// library it loads when LD_DEBUG=files.
bool programLoads(const QString &program, const QStringList &arguments, const QString &library);

// Writes bytes to the file name in dir, as a fixture of the test's own, and gives its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

// The text of a PDF as pdftotext -layout gives it; a failed expectation when pdftotext (from
// poppler-utils, which make test installs) is missing.
QString pdfText(const QString &path);

// The lines of text without their ends ("\n" or "\r\n"), and without the empty one after the
// last end.
QStringList linesOf(const QString &text);

// A point as a GPS gives it, in 9-decimal degrees, and the datum it is in.
struct TestPoint {
    QString lat;
    QString lon;
    Datum datum = Datum::Wgs84;
};

// Points within half a second of the lines every 3' (the Open Series' 1:10,000) or 7'30" (both
// series' 1:25,000 and all the lines above them), over the land where both datums are known;
// every third in Everest.
std::vector<TestPoint> pointsNearLines(int count, unsigned seed);
// "--datum" and the point's datum.
QStringList datumArguments(const TestPoint &p);
// Every series' number --sheet prints for the point, by the line's key ("1:50,000", "Open
// Series 1:50,000").
std::map<QString, QString> sheetNumbers(const TestPoint &p);

} // namespace quadrivo::test
