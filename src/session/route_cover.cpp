// SPDX-License-Identifier: MIT
#include "session/route_cover.h"

#include "numbering/numbering_system.h"
#include "numbering/sheet_rules.h"
#include "session/numbering_words.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quadrivo {

namespace {

// The command line's words: the window shows the same lines.
struct CommandLine {
    // Gives the struct a static tr() whose translation context is the name CommandLine, so
    // renaming the struct would cut these texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Latitude first, six decimals each. QString::number ignores the locale, so the decimal sign is
// '.' in every language.
QString pointText(const GeoPoint &p)
{
    return QString::number(p.Latitude, 'f', 6) + " " + QString::number(p.Longitude, 'f', 6);
}

// Turns the reader's fault into the one line kept in RouteCover::fault, where an empty text means
// success. The switch has no default; the return after it serves a value outside the enumerators.
QString readFaultText(const RouteCover &route)
{
    const QString name = QFileInfo(route.path).fileName();
    const GisFile &f = route.file;
    switch (f.Fault) {
    case GisFileFault::None:
        return {};
    case GisFileFault::Unavailable:
        return CommandLine::tr("cannot read GIS files: the GDAL library could not be loaded");
    case GisFileFault::NotAFile:
        // The name came in through text of another encoding than UTF-8, and lost its bytes.
        if (route.path.contains(QChar::ReplacementCharacter))
            return CommandLine::tr("cannot open \"%1\": its name is not UTF-8 text, which is "
                                   "how quadrivo reads file names; rename the file")
                .arg(route.path);
        return CommandLine::tr("\"%1\" is not a file").arg(route.path);
    case GisFileFault::Unreadable:
        return CommandLine::tr("cannot read \"%1\": it is not a GPX, KML, GeoJSON, Shapefile, "
                               "GeoPackage, FlatGeobuf or MapInfo file, or it is damaged")
            .arg(name);
    case GisFileFault::UnknownLayer: {
        QStringList layers;
        for (const std::string &layer : f.Layers)
            layers << QString::fromStdString(layer);
        // The three texts go in with one arg() call, which fills all places in a single pass: a
        // "%2" inside a file or layer name stays as it is.
        return CommandLine::tr("\"%1\" has no layer \"%2\"; its layers are %3")
            .arg(name, QString::fromStdString(f.Detail), layers.join(", "));
    }
    case GisFileFault::Empty:
        return CommandLine::tr("\"%1\" holds no features").arg(name);
    case GisFileFault::NoGeometry:
        return CommandLine::tr("the features of \"%1\" have no points, lines or areas").arg(name);
    case GisFileFault::BadCrs:
        return CommandLine::tr("the coordinates of \"%1\" (%2) cannot be converted to WGS 84")
            .arg(name, QString::fromStdString(f.Detail));
    case GisFileFault::NotDegrees:
        // Here the longitude is printed before the latitude, to three decimals, the reverse of
        // pointText's order.
        return CommandLine::tr("the coordinates of \"%1\" are not degrees (such as %2), and "
                               "it names no coordinate system they are in: a Shapefile's is in "
                               "its .prj file, which must lie beside it")
            .arg(name, QString::number(f.At.Longitude, 'f', 3) + " " +
                           QString::number(f.At.Latitude, 'f', 3));
    }
    return {};
}

// Reads route.series as well as route.result, so both must be set before the call. FactsOf may
// give null, and the scale's name is then left empty.
QString coverFaultText(const RouteCover &route)
{
    const QString name = QFileInfo(route.path).fileName();
    const CoverResult &r = route.result;
    const SeriesFacts *facts = FactsOf(route.series);
    switch (r.Fault) {
    case CoverFault::None:
        return {};
    case CoverFault::NoGeometry:
        return CommandLine::tr("the features of \"%1\" have no points, lines or areas").arg(name);
    case CoverFault::OutsideIndexMap: {
        QString text = outsideIndexAreaText(
            CommandLine::tr("the point %1 of \"%2\"").arg(pointText(r.At), name));
        // A file written by hand or by a script often has the two the wrong way round.
        const DegreeArea &map = kIndexArea;
        // The test is crossed on purpose: longitude against the south and north edges, latitude
        // against west and east. With an index area of 4° to 40° N and 64° to 100° E, a point read
        // as latitude 77.2, longitude 28.6 passes and gets the hint. South and west edges count as
        // inside, north and east edges as outside.
        if (r.At.Longitude >= map.South && r.At.Longitude < map.North &&
            r.At.Latitude >= map.West && r.At.Latitude < map.East)
            text += "; " + CommandLine::tr("are its longitude and latitude the wrong way round? "
                                           "GeoJSON and KML give the longitude first");
        return text;
    }
    case CoverFault::NoSheet:
        // Two whole sentences rather than one with a name put in, so that each can be translated
        // by itself; the datum of the series' system chooses between them.
        return (SystemOf(route.series).OnWgs84
                    ? CommandLine::tr("the point %1 of \"%2\" lies where the Open Series has no "
                                      "%3 sheet")
                    : CommandLine::tr("the point %1 of \"%2\" lies where the old series has no "
                                      "%3 sheet"))
            .arg(pointText(r.At), name, QString::fromLatin1(facts ? facts->ScaleName : ""));
    case CoverFault::TooManySheets:
        return CommandLine::tr("an area of \"%1\" meets more than %2 sheets at %3: choose a "
                               "smaller scale")
            .arg(name)
            .arg(kMostCoverSheets)
            .arg(QString::fromLatin1(facts ? facts->ScaleName : ""));
    case CoverFault::Unavailable:
        return datumFaultText(DatumFault::Unavailable);
    }
    return {};
}

} // namespace

// Takes the first series whose sheets span 900 seconds, that is 15 minutes of arc, and the
// system's first series if it has none. The index is not checked: it must be a position in
// NumberingSystems, and that system must have at least one series.
SheetSeries TrekSeriesOf(int system)
{
    const auto &all = NumberingSystems[size_t(system)].Series;
    for (const SeriesFacts &facts : all)
        if (facts.SpanSeconds == 900)
            return facts.Series;
    return all.front().Series;
}

// Only reads: series and result keep their defaults until CoverRoute is called. A failed read
// still returns a route, with the path and the fault's text in it.
RouteCover ReadRoute(const QString &path, const QStringList &layers)
{
    RouteCover route;
    route.path = path;
    std::vector<std::string> names;
    for (const QString &layer : layers)
        names.push_back(layer.toStdString());
    // The path goes over in the bytes Qt uses for file names, while the layer names collected
    // above are UTF-8.
    route.file = ReadGisFile(QFile::encodeName(path).toStdString(), names);
    route.fault = readFaultText(route);
    return route;
}

// May be called again on the same route for another series without reading the file anew; each
// call replaces the series, the result and the fault text.
void CoverRoute(RouteCover &route, SheetSeries series)
{
    route.series = series;
    // Cleared before the early return below, so that a route that could not be read never keeps
    // sheets from an earlier call.
    route.result = {};
    if (route.file.Fault != GisFileFault::None) {
        route.fault = readFaultText(route);
        return;
    }
    route.result = CoverSheets(route.file.Features, series, DatumConverter::shared());
    // Must follow the two assignments it depends on, series and result. On success it gives an
    // empty text, which also wipes the fault of an earlier series.
    route.fault = coverFaultText(route);
}

RouteOverlay routeOverlay(const RouteCover &route)
{
    RouteOverlay overlay;
    const auto latLon = [](const std::vector<GeoPoint> &points) {
        std::vector<LatLon> converted;
        converted.reserve(points.size());
        for (const GeoPoint &p : points)
            converted.push_back({p.Latitude, p.Longitude});
        return converted;
    };
    for (const CoverFeature &f : route.file.Features) {
        for (const GeoPoint &p : f.Points)
            overlay.Points.push_back({p.Latitude, p.Longitude});
        for (const auto &line : f.Lines)
            overlay.Lines.push_back(latLon(line));
        // The rings of all polygons end up in one flat list, so the overlay no longer tells which
        // polygon a ring belongs to.
        for (const auto &polygon : f.Polygons)
            for (const auto &ring : polygon)
                overlay.Rings.push_back(latLon(ring));
    }
    // The order matters: the position here is the index into overlay.Cells, 0 for the old series
    // and 1 for the Open Series.
    const SheetSeries millions[2] = {Series1M, OpenSeries1M};
    for (size_t i = 0; i < 2; ++i) {
        // A fresh covering at 1:1M, independent of route.series and route.result, so the overlay
        // is the same whichever series the route is listed at.
        const CoverResult cells =
            CoverSheets(route.file.Features, millions[i], DatumConverter::shared());
        for (const SheetCover &cell : cells.Sheets) {
            // The cell's edges go in as south, west, north, east, in decimal degrees: 24° is 86400
            // seconds, and 86400 / 3600.0 gives 24.0.
            const SheetBounds &b = cell.Sheet.Bounds;
            overlay.Cells[i].push_back(
                {DmsToSeconds(b.South) / 3600.0, DmsToSeconds(b.West) / 3600.0,
                 DmsToSeconds(b.North) / 3600.0, DmsToSeconds(b.East) / 3600.0});
        }
    }
    return overlay;
}

// Metres become kilometres and the share, a fraction of 1, becomes a percentage: 12340 m gives
// "12.34" and a share of 0.256 gives "25.60". The units must agree with the column names in
// coverMeasureKey.
QString coverMeasureText(const CoverResult &result, const SheetCover &sheet)
{
    switch (result.Measure) {
    case CoverMeasure::Length:
        return QString::number(sheet.Metres / 1000, 'f', 2);
    case CoverMeasure::AreaShare:
        return QString::number(sheet.AreaShare * 100, 'f', 2);
    case CoverMeasure::Count:
        return QString::number(sheet.Points);
    }
    return {};
}

QString coverMeasureShown(const CoverResult &result, const SheetCover &sheet)
{
    const QString text = coverMeasureText(result, sheet);
    const double amount = result.Measure == CoverMeasure::Length      ? sheet.Metres
                          : result.Measure == CoverMeasure::AreaShare ? sheet.AreaShare
                                                                      : 0;
    // Compares the unrounded amount with the rounded text: 4 m is 0.004 km, rounds to "0.00" and
    // is shown as "< 0.01", while a true zero stays "0.00". For points the amount is set to 0, so
    // a count is never replaced.
    return amount > 0 && text == "0.00" ? QStringLiteral("< 0.01") : text;
}

QString coverMeasureKey(CoverMeasure measure)
{
    switch (measure) {
    case CoverMeasure::Length:
        return "km";
    case CoverMeasure::AreaShare:
        return "area_percent";
    case CoverMeasure::Count:
        return "points";
    }
    return {};
}

// The pointers lead into result itself, so they hold only while it lives and its Sheets are not
// changed; do not keep the rows of a temporary.
std::vector<const SheetCover *> coverRows(const CoverResult &result)
{
    std::vector<const SheetCover *> rows;
    rows.reserve(result.Sheets.size() + 1);
    for (const SheetCover &sheet : result.Sheets)
        rows.push_back(&sheet);
    if (result.hasBeyond())
        rows.push_back(&result.Beyond);
    return rows;
}

double coverMetres(const CoverResult &result)
{
    // Added without asking hasBeyond(), so it must be 0 when nothing lies beyond.
    double metres = result.Beyond.Metres;
    for (const SheetCover &sheet : result.Sheets)
        metres += sheet.Metres;
    return metres;
}

namespace {

// The common body of the TSV and CSV texts. Every row, the last included, ends in a newline.
// Fields are not quoted, so a sheet number must not contain the separator.
QString rows(const CoverResult &result, QChar separator)
{
    QString text;
    for (const SheetCover *sheet : coverRows(result))
        text += QString::fromStdString(sheet->Sheet.Normalised) + separator +
                coverMeasureText(result, *sheet) + separator + QString::number(sheet->Features) +
                '\n';
    return text;
}

} // namespace

QString coverTsv(const CoverResult &result)
{
    return rows(result, '\t');
}

QString coverCsv(const CoverResult &result)
{
    return "sheet," + coverMeasureKey(result.Measure) + ",features\n" + rows(result, ',');
}

QString coverBeyondNote(const CoverResult &result)
{
    // The same condition by which coverRows adds the "-" row, so the note and the row appear
    // together.
    if (!result.hasBeyond())
        return {};
    return CommandLine::tr("the row \"-\" holds what lies beyond mainland India and Nepal, "
                           "whose old-series sheets cannot be told: %1")
        .arg(datumFaultText(DatumFault::OutsideArea));
}

} // namespace quadrivo
