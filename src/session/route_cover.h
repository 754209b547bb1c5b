// SPDX-License-Identifier: MIT
#pragma once

#include "cover/cover.h"
#include "cover/gis_file.h"
#include "map/index_map.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quadrivo {

// A GIS file read once, and what it comes to at one series: what the command line prints and
// the window lists, in the same words and figures.
struct RouteCover {
    QString path;
    GisFile file;
    SheetSeries series = 0;
    CoverResult result;
    // One line on what went wrong, reading or covering; empty when all is well.
    QString fault;
};

// The series of the system (a position in NumberingSystems) a route is first listed at: its
// 1:50,000, the trekker's sheet.
SheetSeries TrekSeriesOf(int system);

// Reads the file's layers (all but a GPX file's point-by-point copies, or those named).
RouteCover ReadRoute(const QString &path, const QStringList &layers = {});
// Covers what was read with the sheets of the series; the route's fault set where it fails.
void CoverRoute(RouteCover &route, SheetSeries series);

// What the index map draws of the route: its features and the 1:1M cells they touch in each
// lattice (the old series' from the features in Everest, so some may be missing beyond the
// datum area).
RouteOverlay routeOverlay(const RouteCover &route);

// The measure of a row as it is written for machines, '.' in every locale: km to 0.01 for
// lines, the percentage of the area to 0.01 for areas, the count for points.
QString coverMeasureText(const CoverResult &result, const SheetCover &sheet);
// The measure as the window and the handout show it: "< 0.01" for some route or ground that
// rounds to none (a district's sliver on a sheet at its edge still needs that sheet).
QString coverMeasureShown(const CoverResult &result, const SheetCover &sheet);
// The rows of the list: the sheets in the order the features reach them, then the row "-" of
// what lies beyond the datum area, where there is any.
std::vector<const SheetCover *> coverRows(const CoverResult &result);
// The length of the lines in all, on the sheets and beyond [m].
double coverMetres(const CoverResult &result);
// "NUMBER<TAB>MEASURE<TAB>FEATURES" a sheet, in the order the features reach them, then the row
// "-" of what lies beyond the datum area; no header, as the other commands' lines have none.
QString coverTsv(const CoverResult &result);
// The same as CSV with the header sheet,km,features (area_percent or points for km).
QString coverCsv(const CoverResult &result);
// The measure's column name: "km", "area_percent", "points".
QString coverMeasureKey(CoverMeasure measure);
// The note on the "-" row, or empty when there is none.
QString coverBeyondNote(const CoverResult &result);
} // namespace quadrivo
