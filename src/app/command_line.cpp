// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "app/batch.h"
#include "app/headless_walkthrough.h"
#include "app/language.h"
#include "app/export_command.h"
#include "app/numbering_words.h"
#include "datum/point_reading.h"
#include "numbering/coordinate_pair.h"
#include "numbering/coordinate_parse.h"
#include "numbering/quote_text.h"
#include "numbering/reverse_lookup.h"
#include "numbering/series_conversion.h"
#include "places/place_index.h"
#include "numbering/sheet_rules.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quadrivo {

namespace {

// The command line's words, translated in their own context.
struct CommandLine {
    // The macro gives the struct a static tr() without making it a QObject. Its argument is the
    // context under which translations are looked up, so changing it would leave the existing
    // translations unfound.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Each member serves twice: as an entry in the help and as the key for isSet and value. The
// descriptions are translated when the object is made, so the language must be installed by then.
// A new member reaches the parser only through the list in setUp.
struct Options {
    QCommandLineOption sheet{"sheet", CommandLine::tr("Print the sheet numbers of the point LAT "
                                                      "LON at every scale, old series and Open "
                                                      "Series.")};
    QCommandLineOption bounds{"bounds",
                              CommandLine::tr("Print the edges and scale of the sheet NUMBER "
                                              "(45H/7/NE, G43X12NE, G43X12Y, …)."),
                              "NUMBER"};
    QCommandLineOption convert{"convert",
                               CommandLine::tr("Print the other series' number or numbers for "
                                               "the ground of the sheet NUMBER (45H/7 gives "
                                               "G43T7, G43 gives 45 and 54)."),
                               "NUMBER"};
    QCommandLineOption walkthrough{"walkthrough",
                                   CommandLine::tr("Run the walkthrough's steps for LAT LON "
                                                   "without a window (four, or five with "
                                                   "--series open); needs --out, --pdf or "
                                                   "both.")};
    QCommandLineOption out{
        "out", CommandLine::tr("Folder for the pictures of --walkthrough (step0.png …)."), "DIR"};
    QCommandLineOption pdf{"pdf", CommandLine::tr("One-page A4 handout of --walkthrough."), "FILE"};
    // value() returns this default when --size is absent, and it passes through the same checks as
    // a typed one. It must not fall below kDesignClientWidth by kDesignClientHeight, or a plain
    // --walkthrough would be refused.
    QCommandLineOption size{"size",
                            CommandLine::tr("Client area of the window for --walkthrough "
                                            "(default and smallest 969x746)."),
                            "WxH", "969x746"};
    QCommandLineOption speed{
        "speed", CommandLine::tr("Speed of --walkthrough: slow, normal or fast (default fast)."),
        "SPEED", "fast"};
    // --export uses this option too, but with text such as 1:50000. The default "1" is meant for
    // --walkthrough, which is why runExport is also told whether the option was given.
    QCommandLineOption scale{"scale",
                             CommandLine::tr("Pixels per design pixel of the pictures of "
                                             "--walkthrough, 1 to 4 (default 1); 2 draws them at "
                                             "twice the resolution, for print and a sharper "
                                             "handout."),
                             "N", "1"};
    QCommandLineOption series{"series",
                              CommandLine::tr("Series whose walkthrough --walkthrough runs: old "
                                              "(four steps, the default) or open (the Open "
                                              "Series' five steps)."),
                              "SERIES", "old"};
    QCommandLineOption datum{"datum",
                             CommandLine::tr("Datum of LAT LON: everest (the old-series maps', "
                                             "the default) or wgs84 (GPS receivers', phones' and "
                                             "the Open Series maps'). Each series' numbers come "
                                             "from the point in its own datum. With --bounds, "
                                             "also print the sheet's corners in this datum."),
                             "DATUM", "everest"};
    // An option of QCommandLineOption takes a single value, so only ZONE belongs to --utm. EASTING
    // and NORTHING arrive as the first two positional arguments, where readPoint picks them up.
    QCommandLineOption utm{"utm",
                           CommandLine::tr("Give the point as a WGS 84 UTM position instead of "
                                           "LAT LON: --utm ZONE EASTING NORTHING, e.g. --utm "
                                           "43N 541213 2700832 (metres; a band letter such as "
                                           "43R is read too)."),
                           "ZONE"};
    QCommandLineOption place{"place",
                             CommandLine::tr("Give the point as a place's name instead of LAT "
                                             "LON (WGS 84, GeoNames); alone, print the place and "
                                             "its sheet numbers. Add the state where names "
                                             "repeat: --place \"Manali, Himachal Pradesh\"."),
                             "NAME"};
    QCommandLineOption lang{"lang",
                            CommandLine::tr("Language of the texts: hi (Hindi) or en (English); "
                                            "without it, the remembered choice, else the "
                                            "system's."),
                            "LANG"};
    QCommandLineOption exportSheets{
        "export",
        CommandLine::tr("Write sheet outlines in WGS 84 for a GIS, FORMAT geojson or kml: the "
                        "sheet NUMBER, with --neighbours its eight neighbours too, or with --box "
                        "SOUTH WEST NORTH EAST --scale 1:50000 --series old|open every sheet of "
                        "that scale in the box (decimal degrees, in the series' own datum)."),
        "FORMAT"};
    QCommandLineOption neighbours{
        "neighbours", CommandLine::tr("With --export NUMBER: the sheet and its eight neighbours.")};
    // Only SOUTH is the option's own value. The other three edges arrive as positional arguments
    // and are put back behind it in runCommandLine.
    QCommandLineOption box{"box",
                           CommandLine::tr("With --export: every sheet that shares ground with "
                                           "the box SOUTH WEST NORTH EAST (at most 100,000)."),
                           "SOUTH"};
    QCommandLineOption batch{
        "batch",
        CommandLine::tr("Add the sheet numbers of both series to every row of a CSV FILE (- for "
                        "standard input) whose header names lat,lon (or place), and optionally "
                        "name and datum (everest or wgs84 a row)."),
        "FILE"};
    QCommandLineOption output{
        "output",
        CommandLine::tr("File for --export or --batch, written whole or not at all (default: "
                        "standard output)."),
        "FILE"};
    // Help and version are answered in runCommandLine, which writes to the caller's stream and
    // returns, where the parser's own process() would end the program.
    QCommandLineOption help{{"h", "help"}, CommandLine::tr("Show this help.")};
    QCommandLineOption version{{"v", "version"}, CommandLine::tr("Show the version.")};
};

void setUp(QCommandLineParser &parser, const Options &o)
{
    parser.setApplicationDescription(CommandLine::tr(
        "Quadrivo shows, step by step, how the number of the topographical map sheet that holds "
        "a point is found.\nLAT and LON are written 24:25:0, 24°25'0\" or 24.4167 (degrees north "
        "and east)."));
    // The help lists the options in this order.
    parser.addOptions({o.sheet, o.bounds, o.convert, o.walkthrough, o.datum, o.utm, o.place, o.out,
                       o.pdf, o.size, o.scale, o.series, o.speed, o.exportSheets, o.neighbours,
                       o.box, o.batch, o.output, o.lang, o.help, o.version});
    parser.addPositionalArgument("LAT LON",
                                 CommandLine::tr("The point, for --sheet and --walkthrough (or "
                                                 "--utm ZONE EASTING NORTHING)."));
}

// Reads --datum; on failure writes one line to err.
bool readDatum(const QCommandLineParser &parser, const Options &o, Datum &datum, QTextStream &err)
{
    // Case and blanks are dropped, so "WGS 84" and "wgs84" read alike, while "WGS-84" is refused.
    // Without --datum the option's default, everest, is read here, so the call succeeds and
    // callers who care must ask isSet.
    const QString name = parser.value(o.datum).toLower().remove(' ');
    if (name == "everest")
        datum = Datum::Everest;
    else if (name == "wgs84")
        datum = Datum::Wgs84;
    else {
        err << "quadrivo: "
            << CommandLine::tr("--datum must be everest or wgs84, not \"%1\"")
                   .arg(parser.value(o.datum))
            << Qt::endl;
        return false;
    }
    return true;
}

// A point as given: LAT LON in --datum, or a UTM position in WGS 84.
struct GivenPoint {
    GeoPoint point;
    // readPoint overwrites this with --datum or its default, and then with WGS 84 for --place and
    // --utm.
    Datum datum = Datum::Everest;
    QString placeName; // "Shimla, Himachal Pradesh" when given by --place
};

// The index is loaded at the first call and kept for the rest of the run, so commands that name no
// place do not pay for it.
const PlaceIndex &places()
{
    static const PlaceIndex index = [] {
        PlaceIndex loaded;
        PlaceIndex::loadResource(loaded);
        return loaded;
    }();
    return index;
}

// Finds --place; one line to err when nothing or more than one place matches, the namesakes
// then listed on out, one a line, to choose from.
bool findPlace(const QString &name, Place &found, QTextStream &out, QTextStream &err)
{
    // One best match is taken as the answer. Several are listed and refused, because picking one
    // would number the wrong town without a word; none leads on to the closest names.
    const std::vector<PlaceMatch> best = places().bestMatches(name);
    if (best.size() == 1) {
        found = best.front().place;
        return true;
    }
    const QString shown = QString::fromStdString(QuoteForMessage(name.toStdString()));
    if (!best.empty()) {
        for (const PlaceMatch &match : best)
            out << "Place" << '\t' << places().label(match.index) << '\t'
                << QString::number(match.place.latitude, 'f', 5) << '\t'
                << QString::number(match.place.longitude, 'f', 5) << '\n';
        // The list is flushed before the message goes to err, so that on a terminal the choices
        // stand above the line that speaks of them.
        out.flush();
        err << "quadrivo: "
            << CommandLine::tr("several places are named %1; add the state, e.g. --place \"%2\"")
                   .arg(shown, places().label(best.front().index))
            << Qt::endl;
        return false;
    }
    // suggestions is asked only when search finds nothing. If both come back empty, the message
    // says just that no place has this name.
    QStringList names;
    for (const PlaceMatch &match : places().search(name, 5))
        names << places().label(match.index);
    if (names.isEmpty())
        for (const PlaceMatch &match : places().suggestions(name, 5))
            names << places().label(match.index);
    err << "quadrivo: "
        << (names.isEmpty()
                ? CommandLine::tr("no place is named %1").arg(shown)
                : CommandLine::tr("no one place is named %1; closest: %2").arg(shown, names.join("; ")))
        << Qt::endl;
    return false;
}

// Reads LAT and LON, --utm ZONE EASTING NORTHING or --place NAME, exactly as given; on failure
// writes one line to err.
bool readPoint(const QCommandLineParser &parser, const Options &o, GivenPoint &given,
              QTextStream &out, QTextStream &err)
{
    // The point comes from one of three sources, tried in the order --place, --utm, LAT LON, and
    // each branch returns by itself. On false, given may be half filled and must not be used.
    const QStringList positional = parser.positionalArguments();
    if (!readDatum(parser, o, given.datum, err))
        return false;
    if (parser.isSet(o.place)) {
        // given.datum is Everest even when --datum was not typed, so the conflict test needs isSet
        // as well: --place alone passes, --datum wgs84 beside it is redundant but accepted, and
        // --datum everest is refused.
        if (parser.isSet(o.utm) || !positional.isEmpty() ||
            (parser.isSet(o.datum) && given.datum != Datum::Wgs84)) {
            err << "quadrivo: "
                << CommandLine::tr("--place gives the point alone, in WGS 84: no LAT LON, --utm "
                                   "or --datum everest beside it")
                << Qt::endl;
            return false;
        }
        Place place;
        if (!findPlace(parser.value(o.place), place, out, err))
            return false;
        // This replaces the Everest that readDatum leaves by default. Without it the place's
        // coordinates would be read in the wrong datum.
        given.datum = Datum::Wgs84;
        given.point = {place.latitude, place.longitude};
        given.placeName = place.name + ", " + place.state;
        // The area is tested on the coordinates as the index gives them, in WGS 84, without
        // conversion to the other datum.
        if (!IsInIndexArea(ExactAngle::fromDouble(place.latitude),
                           ExactAngle::fromDouble(place.longitude))) {
            err << "quadrivo: "
                << CommandLine::tr("the place %1 lies outside the index map (4° to 40° N, 64° to "
                                   "100° E)")
                       .arg(given.placeName)
                << Qt::endl;
            return false;
        }
        return true;
    }
    if (parser.isSet(o.utm)) {
        if (parser.isSet(o.datum) && given.datum != Datum::Wgs84) {
            err << "quadrivo: " << CommandLine::tr("--utm positions are WGS 84, not Everest")
                << Qt::endl;
            return false;
        }
        given.datum = Datum::Wgs84;
        // The zone is read first but judged only after the count of values, so a command that
        // lacks its northing gets the usage example before any complaint about the zone.
        const auto zone = ParseUtmZone(parser.value(o.utm).trimmed().toStdString());
        bool eastingOk = false;
        bool northingOk = false;
        const double easting = positional.value(0).toDouble(&eastingOk);
        const double northing = positional.value(1).toDouble(&northingOk);
        // The size is tested besides the two flags because a third value would otherwise be
        // dropped silently.
        if (positional.size() != 2 || !eastingOk || !northingOk) {
            err << "quadrivo: "
                << CommandLine::tr("--utm needs ZONE EASTING NORTHING, e.g. --utm 43N 541213 "
                                   "2700832")
                << Qt::endl;
            return false;
        }
        if (!zone) {
            err << "quadrivo: "
                << CommandLine::tr("cannot read \"%1\" as a UTM zone: 1 to 60, with N or a "
                                   "band letter")
                       .arg(parser.value(o.utm))
                << Qt::endl;
            return false;
        }
        DatumFault fault;
        // The conversion uses only the zone's number and hemisphere, not its band letter, so the
        // letter can be compared with the resulting latitude below. fault is read only when no
        // point comes back.
        const auto point =
            DatumConverter::shared().fromUtm(zone->Number, zone->North, easting, northing, fault);
        if (!point) {
            err << "quadrivo: " << datumFaultText(fault) << Qt::endl;
            return false;
        }
        // A band letter says where the point lies: one that does not hold it is a typing slip
        // (43S for the southern hemisphere, say), not a point to number.
        if (zone->Band != 0 && UtmBandOf(point->Latitude) != zone->Band) {
            // With 43S 541213 2700832 the latitude is about 24.4°, which is in band R, so the
            // message names S and R. The same figures with 43R pass, and a zone whose Band is 0
            // skips the test.
            err << "quadrivo: "
                << CommandLine::tr("the UTM band letter %1 does not hold this northing, which lies "
                                   "in band %2; give the zone with N (the northern hemisphere) "
                                   "or with the band's own letter")
                       .arg(QChar(zone->Band), QChar(UtmBandOf(point->Latitude)))
                << Qt::endl;
            return false;
        }
        given.point = *point;
        if (!IsInIndexArea(ExactAngle::fromDouble(point->Latitude),
                           ExactAngle::fromDouble(point->Longitude))) {
            err << "quadrivo: "
                << CommandLine::tr("the point %1 lies outside the index map (4° to 40° N, 64° "
                                   "to 100° E)")
                       .arg(QString::fromStdString(FormatPoint(*point)))
                << Qt::endl;
            return false;
        }
        return true;
    }
    // Degrees, minutes and seconds typed with blanks and no quotes are caught here by their count:
    // 24 25 0 81 30 0 is reported as six values.
    if (positional.size() != 2) {
        err << "quadrivo: "
            << CommandLine::tr("expected two values, LAT and LON, but got %1")
                   .arg(positional.size())
            << Qt::endl;
        return false;
    }
    // One error object serves both readings. It is looked at only straight after the reading that
    // failed, so the first result cannot colour the second message.
    CoordinateError error;
    const auto latitude = ParseCoordinate(positional[0].toStdString(), error);
    if (!latitude) {
        err << "quadrivo: " << CommandLine::tr("latitude: %1").arg(coordinateFaultText(error))
            << Qt::endl;
        return false;
    }
    const auto longitude = ParseCoordinate(positional[1].toStdString(), error);
    if (!longitude) {
        err << "quadrivo: " << CommandLine::tr("longitude: %1").arg(coordinateFaultText(error))
            << Qt::endl;
        return false;
    }
    // The test uses the parsed angles, before degrees() turns them into floating-point numbers for
    // given.point.
    if (!IsInIndexArea(*latitude, *longitude)) {
        err << "quadrivo: "
            << CommandLine::tr("the point %1 %2 lies outside the index map (4° to 40° N, 64° to "
                               "100° E)")
                   .arg(positional[0], positional[1])
            << Qt::endl;
        return false;
    }
    // given.datum is left as readDatum set it, so LAT LON is the one form of input that can be in
    // Everest.
    given.point = {latitude->degrees(), longitude->degrees()};
    return true;
}

// The datum as the key of a tab-separated line, which scripts read: the same in every language.
const char *datumKey(Datum datum)
{
    return datum == Datum::Everest ? "Everest" : "WGS 84";
}

// The output is tab-separated with the key first. The result is 0 even when a scale has no sheet
// for the point, since that too is an answer. The readings and notes come from ReadPoint, which
// the walkthrough's handout uses as well.
int printSheetNumbers(const GivenPoint &given, QTextStream &out)
{
    const PointReading reading = ReadPoint(given.point, given.datum, DatumConverter::shared());
    if (!given.placeName.isEmpty())
        out << "Place" << '\t' << given.placeName << '\t'
            << QString::number(given.point.Latitude, 'f', 5) << '\t'
            << QString::number(given.point.Longitude, 'f', 5) << '\n';
    // A scale with no sheet keeps its line with "-" as the number, so a script finds the scale's
    // key in either case.
    for (const SheetLine &line : reading.Lines) {
        const SeriesFacts *facts = FactsOf(line.Series);
        out << (facts->OpenSeries ? "Open Series " : "") << facts->ScaleName << '\t'
            << (line.Number.empty() ? QString("-") : QString::fromStdString(line.Number));
        // NearEdge may hold the sheet's own number, which is left out of the alternatives. With
        // Number 45H/7 and NearEdge 45H/7 and 45H/11, the third column offers only 45H/11.
        if (!line.NearEdge.empty()) {
            QStringList others;
            for (const std::string &n : line.NearEdge)
                if (n != line.Number)
                    others << sheetNumberWords(n);
            out << '\t' << CommandLine::tr("or %1 (near an edge)").arg(others.join(", "));
        }
        out << '\n';
    }
    // The point in the other datum is printed only if the conversion succeeded; otherwise the line
    // is absent and not empty.
    if (reading.Converted) {
        const Datum other = given.datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
        out << datumKey(other) << '\t' << QString::fromStdString(FormatPoint(reading.in(other)))
            << '\n';
    }
    // The key "Note" stays untranslated like the other keys, while the text after the tab follows
    // the chosen language.
    for (const QString &note : datumNotes(reading))
        out << "Note" << '\t' << note << '\n';
    out.flush();
    return 0;
}

// The label has the same form as the first column of printSheetNumbers, so the lines of --sheet,
// --convert and --bounds can be matched by it.
QString scaleLine(SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    return QString(facts->OpenSeries ? "Open Series " : "") + facts->ScaleName;
}

// A number that cannot be read gives 2 and a message on err. A number that reads well but has no
// counterpart gives 0 and an explanation on out, because the question has been answered.
int printConversion(const QString &number, QTextStream &out, QTextStream &err)
{
    SheetNumberError error;
    const std::optional<SheetConversion> conversion =
        ConvertSheetNumber(number.toStdString(), error);
    if (!conversion) {
        err << "quadrivo: " << sheetNumberFaultText(error) << Qt::endl;
        return 2;
    }
    const QString sheet = QString::fromStdString(conversion->Sheet.Normalised);
    const QString scale = QString::fromStdString(conversion->Sheet.Scale);
    // TwinGap::None is the one case that goes on to the list of twins below; the others explain
    // the gap and return.
    switch (conversion->Gap) {
    case TwinGap::None:
        break;
    case TwinGap::NoSuchScale:
        out << (conversion->Sheet.OpenSeries
                    ? CommandLine::tr("%1: the old series has no %2 sheets").arg(sheet, scale)
                    : CommandLine::tr("%1: the Open Series has no %2 sheets").arg(sheet, scale))
            << Qt::endl;
        return 0;
    case TwinGap::OutsideCoverage:
        out << CommandLine::tr("%1: no old-series sheet covers this ground; the index map leaves "
                               "it out")
                   .arg(sheet)
            << Qt::endl;
        return 0;
    }
    // One sheet can have several counterparts, each on its own line: G43 gives 45 and 54.
    for (const SheetTwin &twin : conversion->Twins)
        out << scaleLine(twin.Series) << '\t' << QString::fromStdString(twin.Number) << '\n';
    out.flush();
    return 0;
}

// cornersIn is empty when --datum was not given, and then only the edges and the scale are
// printed. The edges are in the sheet's own datum whatever --datum says.
int printBounds(const QString &number, const std::optional<Datum> &cornersIn, QTextStream &out,
                QTextStream &err)
{
    SheetNumberError error;
    const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(number.toStdString(), error);
    if (!sheet) {
        err << "quadrivo: " << sheetNumberFaultText(error) << Qt::endl;
        return 2;
    }
    // The pairs hold references into sheet->Bounds and copy no angles, so the array must not
    // outlive sheet.
    const std::pair<const char *, const DmsAngle &> edges[4] = {{"West", sheet->Bounds.West},
                                                                {"East", sheet->Bounds.East},
                                                                {"South", sheet->Bounds.South},
                                                                {"North", sheet->Bounds.North}};
    for (const auto &[name, angle] : edges)
        out << name << '\t' << QString::fromStdString(FormatDms(angle, true)) << '\n';
    out << "Scale\t" << scaleLine(sheet->Series) << '\n';
    // The corners in the other datum, which is what a GIS overlays: the sheet's edges are
    // straight only in its own.
    const Datum own = DatumOfSeries(sheet->Series);
    // When the datum asked for is the sheet's own, no corners are added, since the four edges
    // already give them.
    if (cornersIn && *cornersIn != own) {
        const double west = ToDegrees(sheet->Bounds.West);
        const double east = ToDegrees(sheet->Bounds.East);
        const double south = ToDegrees(sheet->Bounds.South);
        const double north = ToDegrees(sheet->Bounds.North);
        // The corners run round the sheet from the south-west, anticlockwise, so consecutive lines
        // are neighbouring corners. Each point is latitude first, then longitude.
        const std::pair<const char *, GeoPoint> corners[4] = {{"SW", {south, west}},
                                                              {"SE", {south, east}},
                                                              {"NE", {north, east}},
                                                              {"NW", {north, west}}};
        // All four or none: a sheet half placed is no use to a GIS.
        std::vector<GeoPoint> moved;
        // Both the test of the whole sheet and the conversion of each corner report through this
        // one variable, so the note below gives the reason of whichever step stopped the work.
        DatumFault fault = DatumFault::None;
        if (SheetOnDatumArea(sheet->Bounds, DatumConverter::shared(), fault)) {
            for (const auto &[name, corner] : corners) {
                const auto point = DatumConverter::shared().convert(corner, own, *cornersIn, fault,
                                                                    AreaTest::SheetOnLand);
                if (!point)
                    break;
                moved.push_back(*point);
            }
        }
        // The loop stops at the first corner that fails and never skips one, so a size of 4 means
        // that all were moved and that moved[i] belongs to corners[i].
        if (moved.size() == 4) {
            for (size_t i = 0; i < 4; ++i)
                out << corners[i].first << ' ' << datumKey(*cornersIn) << '\t'
                    << QString::number(moved[i].Latitude, 'f', 7) << '\t'
                    << QString::number(moved[i].Longitude, 'f', 7) << '\n';
        } else {
            // The missing corners become a note and not an error: the edges above are still valid,
            // and the result stays 0.
            out << "Note" << '\t'
                << CommandLine::tr("no %1 corners: %2").arg(datumName(*cornersIn),
                                                            datumFaultText(fault))
                << '\n';
        }
    }
    out.flush();
    return 0;
}

// Reads --size, --scale, --speed, --out and --pdf; on failure writes one line to err.
bool readWalkthroughOptions(const QCommandLineParser &parser, const Options &o,
                            HeadlessOptions &options, QTextStream &err)
{
    // The checks run in a fixed order and stop at the first failure, so one bad command line gives
    // one message. options may be partly filled by then, and the caller must drop it on false.
    if (!parser.isSet(o.out) && !parser.isSet(o.pdf)) {
        err << "quadrivo: " << CommandLine::tr("--walkthrough needs --out DIR, --pdf FILE or both")
            << Qt::endl;
        return false;
    }
    options.outDir = parser.value(o.out);
    options.pdfPath = parser.value(o.pdf);
    // An option can be set and yet empty, as when a script passes --out "$DIR" with the variable
    // unset. The isSet test keeps an option that was simply not given from being refused here.
    if ((parser.isSet(o.out) && options.outDir.isEmpty()) ||
        (parser.isSet(o.pdf) && options.pdfPath.isEmpty())) {
        err << "quadrivo: " << CommandLine::tr("--out and --pdf need a name, not an empty one")
            << Qt::endl;
        return false;
    }
    // Lower-casing first lets 1200X900 be split as well as 1200x900.
    const QStringList size = parser.value(o.size).toLower().split('x');
    bool wOk = false;
    bool hOk = false;
    // With any other number of parts both flags stay false, so "1200" or "1200x900x2" falls to the
    // refusal below without a test of its own.
    if (size.size() == 2) {
        options.clientWidth = size[0].toInt(&wOk);
        options.clientHeight = size[1].toInt(&hOk);
    }
    // Only the upper limit is tested here. Zero and negative sizes read as numbers and are turned
    // away by the next test, which names the smallest size.
    if (!wOk || !hOk || options.clientWidth > 8000 || options.clientHeight > 8000) {
        err << "quadrivo: "
            << CommandLine::tr("--size must be WIDTHxHEIGHT up to 8000x8000, not \"%1\"")
                   .arg(parser.value(o.size))
            << Qt::endl;
        return false;
    }
    // A smaller window would not shrink the picture but cut it or grow past the size asked for.
    if (options.clientWidth < kDesignClientWidth || options.clientHeight < kDesignClientHeight) {
        err << "quadrivo: "
            << CommandLine::tr("--size %1 cannot hold the picture; the smallest size that works "
                               "is %2x%3")
                   .arg(parser.value(o.size))
                   .arg(kDesignClientWidth)
                   .arg(kDesignClientHeight)
            << Qt::endl;
        return false;
    }
    bool scaleOk = false;
    // The value is read as a floating-point number, so 1.5 is allowed. Text in the form that
    // --export takes, such as 1:50000, fails to convert and is refused.
    options.scale = parser.value(o.scale).toDouble(&scaleOk);
    if (!scaleOk || options.scale < 1.0 || options.scale > 4.0) {
        err << "quadrivo: "
            << CommandLine::tr("--scale must be a number from 1 to 4, not \"%1\"")
                   .arg(parser.value(o.scale))
            << Qt::endl;
        return false;
    }
    const QString series = parser.value(o.series).toLower();
    if (series != "old" && series != "open") {
        err << "quadrivo: "
            << CommandLine::tr("--series must be old or open, not \"%1\"")
                   .arg(parser.value(o.series))
            << Qt::endl;
        return false;
    }
    options.openSeries = series == "open";
    // The numbers run against the order of the words: 0 is fast, 1 normal and 2 slow.
    const QString speed = parser.value(o.speed).toLower();
    if (speed == "slow")
        options.animationSpeed = 2;
    else if (speed == "normal")
        options.animationSpeed = 1;
    else if (speed == "fast")
        options.animationSpeed = 0;
    else {
        err << "quadrivo: "
            << CommandLine::tr("--speed must be slow, normal or fast, not \"%1\"")
                   .arg(parser.value(o.speed))
            << Qt::endl;
        return false;
    }
    return true;
}

// Qt's own options for the window, which QGuiApplication and QApplication take out of argv;
// a desktop session restarts programs with -session.
bool isQtWindowOption(QString argument, bool &takesValue)
{
    // Qt takes its options with one dash or two, so --platform is cut to -platform and the lists
    // below need only one spelling.
    if (argument.startsWith("--"))
        argument.remove(0, 1);
    // An option in this list uses up the argument after it, which classifyArguments then skips.
    // One listed among the flags by mistake would have its value taken for a command of the
    // program.
    static const QStringList withValue = {"-platform",
                                          "-platformpluginpath",
                                          "-platformtheme",
                                          "-plugin",
                                          "-qwindowgeometry",
                                          "-geometry",
                                          "-qwindowicon",
                                          "-icon",
                                          "-qwindowtitle",
                                          "-title",
                                          "-session",
                                          "-display",
                                          "-name",
                                          "-style",
                                          "-stylesheet"};
    static const QStringList flags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    // takesValue is written whatever the outcome, so the caller can read it after any call.
    takesValue = withValue.contains(argument);
    return takesValue || flags.contains(argument);
}

} // namespace

// The first argument is the program's name and is dropped. No arguments, or only Qt's own, give
// Window; "-platform offscreen --sheet 24:25:0 81:30:0" gives Console, because --sheet is not one
// of Qt's.
CommandKind classifyArguments(const QStringList &arguments)
{
    // The language goes with every command and with the window.
    const QStringList rest = withoutLanguageOption(arguments.mid(1));
    // --walkthrough decides wherever it stands, even beside another command. Such a mixture is
    // refused later, in runCommandLine.
    if (rest.contains("--walkthrough"))
        return CommandKind::Headless;
    // The first argument that is not Qt's settles the matter as Console, so a mistyped option does
    // not open the window.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        bool takesValue = false;
        if (!isQtWindowOption(rest[i], takesValue))
            return CommandKind::Console;
        // The value is stepped over so that it is not judged itself: in "-title Maps" the word
        // Maps would otherwise give Console. If the value is missing, the index passes the end and
        // the loop just stops.
        if (takesValue)
            ++i;
    }
    return CommandKind::Window;
}

// Help, version and the language come first, then the checks for options that do not go together,
// and last the one command. The later blocks rely on those checks having passed. The result is 0
// for an answer and 2 for a refused command line, or whatever runExport, runBatch or
// runHeadlessWalkthrough returns.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    Options o;
    setUp(parser, o);
    if (!parser.parse(arguments)) {
        err << "quadrivo: " << parser.errorText() << Qt::endl;
        return 2;
    }
    // Help and then version are answered before the checks on combinations, so --help works beside
    // options that would otherwise be refused together.
    if (parser.isSet(o.help)) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(o.version)) {
        out << "quadrivo " << QUADRIVO_VERSION << Qt::endl;
        return 0;
    }
    // main has chosen the language from it already; here a bad one is refused.
    if (parser.isSet(o.lang) && !languageFromCode(parser.value(o.lang))) {
        err << "quadrivo: "
            << CommandLine::tr("--lang must be hi or en, not \"%1\"").arg(parser.value(o.lang))
            << Qt::endl;
        return 2;
    }
    // Each command counts as one, giving 0 to 6. The count is used again below, where 0 lets
    // --place stand alone.
    const int commands = int(parser.isSet(o.sheet)) + int(parser.isSet(o.bounds)) +
                         int(parser.isSet(o.convert)) + int(parser.isSet(o.walkthrough)) +
                         int(parser.isSet(o.exportSheets)) + int(parser.isSet(o.batch));
    if (commands > 1) {
        err << "quadrivo: "
            << CommandLine::tr("give only one of --sheet, --bounds, --convert, --walkthrough, "
                               "--export and --batch")
            << Qt::endl;
        return 2;
    }
    // Each pair is an option and the command it needs. --output serves two commands, so its owner
    // is --batch if that is given and --export otherwise; with --sheet, say, the owner is
    // --export, which is not set, and --output is refused.
    for (const auto &[option, owner] :
         {std::pair{&o.neighbours, &o.exportSheets}, std::pair{&o.box, &o.exportSheets},
          std::pair{&o.output, parser.isSet(o.batch) ? &o.batch : &o.exportSheets}}) {
        if (parser.isSet(*option) && !parser.isSet(*owner)) {
            err << "quadrivo: "
                << CommandLine::tr("--%1 goes with --export or --batch")
                       .arg(option->names().constFirst())
                << Qt::endl;
            return 2;
        }
    }
    if (!parser.isSet(o.sheet) && !parser.isSet(o.walkthrough)) {
        // A null pointer marks an option that is allowed in this case: --datum goes with --bounds
        // for the corners and with --place, and --place may stand with no command at all. --utm
        // has no such exception, so it always needs --sheet or --walkthrough.
        for (const QCommandLineOption *option :
             {&o.utm, parser.isSet(o.bounds) || parser.isSet(o.place) ? nullptr : &o.datum,
              commands > 0 ? &o.place : nullptr}) {
            if (option && parser.isSet(*option)) {
                err << "quadrivo: "
                    << CommandLine::tr("--%1 goes with --sheet or --walkthrough")
                           .arg(option->names().constFirst())
                    << Qt::endl;
                return 2;
            }
        }
    }
    if (!parser.isSet(o.walkthrough)) {
        const bool exporting = parser.isSet(o.exportSheets);
        // --scale and --series are left out of the test under --export, which reads them itself.
        // isSet is false for an option that merely has its default, so the defaults of --size and
        // --speed do not trip this.
        for (const QCommandLineOption *option :
             {&o.out, &o.pdf, &o.size, exporting ? nullptr : &o.scale,
              exporting ? nullptr : &o.series, &o.speed}) {
            if (!option)
                continue;
            if (parser.isSet(*option)) {
                err << "quadrivo: "
                    << CommandLine::tr("--%1 goes with --walkthrough")
                           .arg(option->names().constFirst())
                    << Qt::endl;
                return 2;
            }
        }
    }

    GivenPoint given;
    // --place alone asks what --sheet --place asks.
    if (parser.isSet(o.sheet) || (parser.isSet(o.place) && commands == 0)) {
        // readPoint has already written its message, so only the result is left to give.
        if (!readPoint(parser, o, given, out, err))
            return 2;
        return printSheetNumbers(given, out);
    }
    if (parser.isSet(o.bounds)) {
        std::optional<Datum> cornersIn;
        // isSet is asked because value() would give everest even without --datum, and each Open
        // Series sheet would then get corners nobody asked for.
        if (parser.isSet(o.datum)) {
            Datum datum;
            if (!readDatum(parser, o, datum, err))
                return 2;
            cornersIn = datum;
        }
        // A number written with blanks ("45 H 7") arrives as several arguments unless quoted.
        const QStringList parts =
            QStringList{parser.value(o.bounds)} + parser.positionalArguments();
        // The parts are joined with blanks again, so 45 H 7 reaches printBounds as the same text
        // whether or not it was quoted.
        return printBounds(parts.join(' '), cornersIn, out, err);
    }
    if (parser.isSet(o.exportSheets)) {
        // Inside this block the name arguments means these export settings and hides the
        // function's parameter of the same name.
        ExportArguments arguments;
        arguments.format = parser.value(o.exportSheets);
        arguments.neighbours = parser.isSet(o.neighbours);
        arguments.box = parser.isSet(o.box);
        // The positional arguments mean different things here: with --box they are WEST NORTH
        // EAST, which follow SOUTH, and without it they are the parts of the sheet number.
        if (arguments.box)
            arguments.boxValues = QStringList{parser.value(o.box)} + parser.positionalArguments();
        else
            arguments.number = parser.positionalArguments();
        arguments.scale = parser.value(o.scale);
        // The scale's default "1" belongs to --walkthrough and looks like a typed value, so this
        // flag is what tells runExport whether the user gave one.
        arguments.scaleSet = parser.isSet(o.scale);
        arguments.series = parser.value(o.series);
        arguments.output = parser.value(o.output);
        return runExport(arguments, out, err);
    }
    if (parser.isSet(o.batch)) {
        // This catches a pattern such as *.csv that the shell has expanded to several files, of
        // which only the first would be the option's value.
        if (!parser.positionalArguments().isEmpty()) {
            err << "quadrivo: " << CommandLine::tr("--batch takes one FILE and nothing after it")
                << Qt::endl;
            return 2;
        }
        return runBatch(parser.value(o.batch), parser.value(o.output), out, err);
    }
    if (parser.isSet(o.convert)) {
        // As with --bounds, a number typed with blanks is put together again from the option's
        // value and the arguments after it.
        const QStringList parts =
            QStringList{parser.value(o.convert)} + parser.positionalArguments();
        return printConversion(parts.join(' '), out, err);
    }
    if (parser.isSet(o.walkthrough)) {
        // The point and then the options are checked in full before the walkthrough starts, so a
        // bad --speed is refused before any picture is drawn.
        if (!readPoint(parser, o, given, out, err))
            return 2;
        HeadlessOptions options;
        if (!readWalkthroughOptions(parser, o, options, err))
            return 2;
        // Each series' walkthrough works on the point in the datum its sheets are drawn in; the
        // handout lists what --sheet prints for the point as given.
        const Datum wanted = options.openSeries ? Datum::Wgs84 : Datum::Everest;
        const PointReading reading = ReadPoint(given.point, given.datum, DatumConverter::shared());
        // A failed conversion matters only if the walkthrough needs the other datum. An Everest
        // point with --series old goes on without it, while the same point with --series open
        // stops here.
        if (wanted != given.datum && !reading.Converted) {
            err << "quadrivo: " << datumFaultText(reading.Fault) << Qt::endl;
            return 2;
        }
        options.latitude = HoldingSecond(reading.in(wanted).Latitude);
        options.longitude = HoldingSecond(reading.in(wanted).Longitude);
        // The reading keeps the point as the user gave it, for the handout, while latitude and
        // longitude above are in the walkthrough's datum. The two can therefore differ.
        options.reading = reading;
        return runHeadlessWalkthrough(options, out, err);
    }
    // This is reached when no command and no --place was given, as with a bare LAT LON or --lang
    // alone.
    err << "quadrivo: " << CommandLine::tr("nothing to do; see quadrivo --help") << Qt::endl;
    return 2;
}

} // namespace quadrivo
