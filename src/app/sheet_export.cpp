// SPDX-License-Identifier: MIT
#include "app/sheet_export.h"

#include "app/command_output.h"
#include "app/numbering_words.h"
#include "datum/point_reading.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quadrivo {

namespace {

// The command line's words, in its own translation context.
struct CommandLine {
    // Supplies a static tr() without a QObject, so the free functions below can look up
    // translations. The context name is the lookup key: renaming it would lose the existing
    // translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Tested in runExport against the count of lattice cells, including cells no sheet covers, so a
// box may be refused although fewer sheets would be written. Exactly 100000 cells still pass.
constexpr int64_t kMostSheets = 100000;
// Index map [seconds of arc].
constexpr int32_t kAreaSouth = 4 * 3600;
constexpr int32_t kAreaNorth = 40 * 3600;
constexpr int32_t kAreaWest = 64 * 3600;
constexpr int32_t kAreaEast = 100 * 3600;

int32_t seconds(const DmsAngle &angle)
{
    return DmsToSeconds(angle);
}

// With "." whatever the locale: a GIS reads these, not a person.
void appendDegrees(std::string &out, double degrees)
{
    char text[32];
    // Seven decimals are about a centimetre on the ground in latitude. to_chars writes no
    // terminating zero, so the text is appended by its end pointer. "-180.0000000" is 12
    // characters, well within the buffer.
    const auto result = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 7);
    out.append(text, result.ptr);
}

// "1:50,000" as a GIS keeps it: without the comma, which GDAL would otherwise read as a time
// ("01:50:00"), and as the denominator alone, a number to sort and filter by.
std::string scaleText(const std::string &scale)
{
    std::string text;
    for (char c : scale)
        if (c != ',')
            text.push_back(c);
    return text;
}

// "1:50,000" becomes "1:50000", then "50000". GeoJSON output writes this without quotes as a
// number, so anything but digits here would break the document. Text without a colon is returned
// whole.
std::string scaleDenominatorText(const std::string &scale)
{
    const std::string text = scaleText(scale);
    const size_t colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

// Appends the text with its surrounding quotes. Bytes of 0x80 and above pass through unchanged, so
// UTF-8 stays intact; the cast to unsigned char keeps them from looking like negative control
// characters where char is signed.
void appendJsonString(std::string &out, std::string_view text)
{
    out.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out.append(escaped);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// Escapes what element text needs. Quotes pass through, so this is not enough for a value placed
// inside an attribute.
void appendXmlText(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        default:
            out.push_back(c);
        }
    }
}

// The datum the bounds of a sheet are given in, as a GIS names it.
const char *boundsCrs(const SheetLookup &sheet)
{
    // The number properties west, south, east and north stay in the sheet's own datum, while the
    // outline beside them is in WGS 84. This property tells a reader which system those four
    // numbers are in.
    return sheet.OpenSeries ? "EPSG:4326" : "EPSG:4146";
}

struct Edges {
    double west, east, south, north;
};

Edges edgesOf(const SheetLookup &sheet)
{
    // Filled by position: the order must match the declaration of Edges (west, east, south,
    // north), or edges would be swapped without a compile error.
    return {ToDegrees(sheet.Bounds.West), ToDegrees(sheet.Bounds.East),
            ToDegrees(sheet.Bounds.South), ToDegrees(sheet.Bounds.North)};
}

// Degrees to seconds of arc, without the float noise of 73.25 * 3600 landing a hair below a
// cell edge.
double toSeconds(double degrees)
{
    // Rounds to a ten-thousandth of a second. With cells 900 seconds wide, 263700 / 900 is column
    // 293, but a value a hair below it would floor to 292 and bring in a column the box only
    // touches.
    return std::round(degrees * 3600.0 * 1e4) / 1e4;
}

// Both ends are inclusive. The defaults put the last index below the first, so an untouched range
// is empty: count() gives 0 and the loops of ForEachSheetInBox do not run.
struct CellRange {
    int64_t col0 = 0, col1 = -1, row0 = 0, row1 = -1;
    int32_t spanAcross = 0, spanDown = 0;
    int64_t count() const
    {
        return col1 < col0 || row1 < row0 ? 0 : (col1 - col0 + 1) * (row1 - row0 + 1);
    }
};

CellRange cellsOf(const DegreeBox &box, SheetSeries series)
{
    CellRange range;
    const SeriesFacts *facts = FactsOf(series);
    // The comparisons are written negated so that a NaN edge fails them too and yields the empty
    // range, instead of reaching the casts to integers below.
    if (!facts || !(box.South <= box.North) || !(box.West <= box.East))
        return range;
    // Clips the box to the index map before any cell is computed, so a box far larger than the map
    // costs no more than the map itself.
    const double south = std::max(toSeconds(box.South), double(kAreaSouth));
    const double north = std::min(toSeconds(box.North), double(kAreaNorth));
    const double west = std::max(toSeconds(box.West), double(kAreaWest));
    const double east = std::min(toSeconds(box.East), double(kAreaEast));
    if (south > north || west > east)
        return range;
    range.spanAcross = facts->SpanAcrossSeconds;
    range.spanDown = facts->SpanDownSeconds;
    // Cells that share ground with the box; a box of no width picks the cell holding its edge,
    // as the south and west edges belong to the sheet.
    range.col0 = int64_t(std::floor(west / range.spanAcross));
    // The east edge is exclusive. With cells of 900 seconds, 73° to 74° is 262800 to 266400:
    // columns 292 to 296 - 1 = 295, four in all. Without the - 1 the next column, which only
    // touches the box, would be counted. From 73° to 73° gives column 292 alone.
    range.col1 = east > west ? int64_t(std::ceil(east / range.spanAcross)) - 1 : range.col0;
    range.row0 = int64_t(std::floor(south / range.spanDown));
    // Same rule for rows: a north edge lying exactly on a cell boundary does not bring in the row
    // above it.
    range.row1 = north > south ? int64_t(std::ceil(north / range.spanDown)) - 1 : range.row0;
    return range;
}

// The sheet of the cell whose centre is (x, y) [seconds of arc], if the series covers it.
std::optional<SheetLookup> sheetAt(int64_t x, int64_t y, SheetSeries series)
{
    // Stepping to a neighbour can leave the valid range of coordinates, so this is tested before
    // the values are narrowed to 32 bits and turned into degrees, minutes and seconds.
    if (x < 0 || y < 0 || x > 180 * 3600 || y > 90 * 3600)
        return std::nullopt;
    // Longitude goes first, then latitude. The point is turned into a sheet number and the number
    // back into a sheet, so the result carries the same bounds and normalised number as a lookup
    // of a typed number.
    const std::string number =
        BuildSheetNumber(SecondsToDms(int32_t(x)), SecondsToDms(int32_t(y)), series);
    if (number.empty() || number == "#")
        return std::nullopt;
    // The error is dropped on purpose: for the callers, a number that cannot be looked up simply
    // means there is no sheet at this place.
    SheetNumberError error;
    return SheetBoundsFromNumber(number, error);
}

} // namespace

int32_t OutlineSegmentsPerSide(const SheetLookup &sheet)
{
    if (sheet.OpenSeries)
        return 1;
    const int32_t side = std::max(seconds(sheet.Bounds.East) - seconds(sheet.Bounds.West),
                                  seconds(sheet.Bounds.North) - seconds(sheet.Bounds.South));
    // The longer side sets the count for all four sides, rounded up to one vertex per 180 seconds.
    // A 15' sheet (900 seconds) would get 5 and is raised to 16; a 1° sheet (3600 seconds) gets
    // 20; a 4° sheet (14400 seconds) gets 80.
    return std::max<int32_t>(16, (side + 179) / 180);
}

std::optional<SheetOutline> MakeSheetOutline(const SheetLookup &sheet, DatumConverter &converter,
                                             DatumFault &fault)
{
    // Cleared first, so that after a success the caller does not read a fault left from an earlier
    // sheet.
    fault = DatumFault::None;
    SheetOutline outline;
    outline.Sheet = sheet;
    const Edges e = edgesOf(sheet);
    // Latitude comes first in each pair. The order south-west, south-east, north-east, north-west
    // makes the ring counter-clockwise, as GeoJSON wants for an outer ring.
    const GeoPoint corners[4] = {
        {e.south, e.west}, {e.south, e.east}, {e.north, e.east}, {e.north, e.west}};
    // The sheet is tested once; its vertices then convert wherever they lie.
    if (!sheet.OpenSeries && !SheetOnDatumArea(sheet.Bounds, converter, fault))
        return std::nullopt;
    const int32_t segments = OutlineSegmentsPerSide(sheet);
    outline.Ring.reserve(size_t(4 * segments + 1));
    for (int side = 0; side < 4; ++side) {
        const GeoPoint &from = corners[side];
        const GeoPoint &to = corners[(side + 1) % 4];
        // Stops short of the far corner, which the next side adds as its own first vertex, so no
        // corner appears twice. With one segment only t = 0 is used and the ring is just the four
        // corners.
        for (int32_t i = 0; i < segments; ++i) {
            const double t = double(i) / segments;
            GeoPoint p{from.Latitude + (to.Latitude - from.Latitude) * t,
                       from.Longitude + (to.Longitude - from.Longitude) * t};
            if (!sheet.OpenSeries) {
                const auto moved = converter.convert(p, Datum::Everest, Datum::Wgs84, fault,
                                                     AreaTest::SheetOnLand);
                // One vertex that cannot be converted gives up the whole outline; a ring with a
                // gap would draw a false edge.
                if (!moved)
                    return std::nullopt;
                p = *moved;
            }
            outline.Ring.push_back(p);
        }
    }
    // A copy of the first vertex rather than a fresh computation, so both ends are identical to
    // the last digit and the ring counts as closed.
    outline.Ring.push_back(outline.Ring.front());
    return outline;
}

// Takes the centre of the sheet and moves it by one whole width or height at a time, so each step
// lands near the middle of a neighbouring cell and not on an edge shared by two. Gives at most
// nine sheets.
std::vector<SheetLookup> SheetAndNeighbours(const SheetLookup &sheet)
{
    std::vector<SheetLookup> found{sheet};
    const int64_t across = seconds(sheet.Bounds.East) - seconds(sheet.Bounds.West);
    const int64_t down = seconds(sheet.Bounds.North) - seconds(sheet.Bounds.South);
    const int64_t x = seconds(sheet.Bounds.West) + across / 2;
    const int64_t y = seconds(sheet.Bounds.South) + down / 2;
    for (int dy = 1; dy >= -1; --dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            if (auto next = sheetAt(x + dx * across, y + dy * down, sheet.Series))
                found.push_back(std::move(*next));
        }
    }
    return found;
}

// Pure arithmetic on the clipped box: no sheet is looked up, so it is cheap however many cells
// there are.
int64_t CountCellsInBox(const DegreeBox &box, SheetSeries series)
{
    return cellsOf(box, series).count();
}

void ForEachSheetInBox(const DegreeBox &box, SheetSeries series,
                       const std::function<void(const SheetLookup &)> &visit)
{
    const CellRange range = cellsOf(box, series);
    // Rows are numbered northwards from the equator, so counting down starts at the north. The
    // range is the one CountCellsInBox counts, so visit is called at most that many times.
    for (int64_t row = range.row1; row >= range.row0; --row) {
        for (int64_t col = range.col0; col <= range.col1; ++col) {
            if (auto sheet = sheetAt(col * range.spanAcross + range.spanAcross / 2,
                                     row * range.spanDown + range.spanDown / 2, series))
                visit(*sheet);
        }
    }
}

OutlineWriter::OutlineWriter(OutlineFormat format, Sink sink)
    : m_format(format), m_sink(std::move(sink))
{
}

// Only fills m_text; the opening reaches the sink together with the first feature or, for an empty
// document, from finish().
bool OutlineWriter::begin()
{
    if (m_format == OutlineFormat::GeoJson) {
        m_text.append("{\"type\":\"FeatureCollection\",\"features\":[");
    } else {
        // The style id "sheet" is what every placemark refers to as "#sheet"; the two must change
        // together.
        m_text.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                      "<Document>\n"
                      "<name>Map sheets</name>\n"
                      // Outlines only: a filled sheet would hide the map under it.
                      "<Style id=\"sheet\"><LineStyle><color>ff1a1acc</color><width>2</width>"
                      "</LineStyle><PolyStyle><fill>0</fill></PolyStyle></Style>\n");
    }
    return true;
}

// Builds one feature in m_text, hands it to the sink and clears it, so memory does not grow with
// the number of sheets. Returns false when the sink fails. finish() must follow the last call to
// complete the document.
bool OutlineWriter::add(const SheetOutline &outline)
{
    if (m_count == 0)
        begin();
    const SheetLookup &sheet = outline.Sheet;
    const Edges e = edgesOf(sheet);
    const std::pair<const char *, double> bounds[4] = {
        {"west", e.west}, {"south", e.south}, {"east", e.east}, {"north", e.north}};
    const char *series = sheet.OpenSeries ? "open" : "old";
    if (m_format == OutlineFormat::GeoJson) {
        // The comma goes before each feature after the first, so no trailing comma is left however
        // many follow; JSON does not allow one.
        m_text.append(m_count == 0 ? "\n" : ",\n");
        m_text.append("{\"type\":\"Feature\",\"properties\":{\"number\":");
        appendJsonString(m_text, sheet.Normalised);
        m_text.append(",\"series\":");
        appendJsonString(m_text, series);
        m_text.append(",\"scale\":");
        appendJsonString(m_text, scaleText(sheet.Scale));
        m_text.append(",\"scale_denominator\":");
        m_text.append(scaleDenominatorText(sheet.Scale));
        m_text.append(",\"bounds_crs\":");
        appendJsonString(m_text, boundsCrs(sheet));
        for (const auto &[name, value] : bounds) {
            m_text.append(",\"");
            m_text.append(name);
            m_text.append("\":");
            appendDegrees(m_text, value);
        }
        m_text.append("},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[");
        for (size_t i = 0; i < outline.Ring.size(); ++i) {
            m_text.append(i == 0 ? "[" : ",[");
            // GeoPoint holds latitude first, but both GeoJSON and KML want longitude first.
            appendDegrees(m_text, outline.Ring[i].Longitude);
            m_text.push_back(',');
            appendDegrees(m_text, outline.Ring[i].Latitude);
            m_text.push_back(']');
        }
        m_text.append("]]}}");
    } else {
        m_text.append("<Placemark>\n<name>");
        appendXmlText(m_text, sheet.Normalised);
        m_text.append("</name>\n<styleUrl>#sheet</styleUrl>\n<ExtendedData>\n");
        // name goes into an attribute unescaped, so pass plain fixed names only; value is escaped
        // here.
        const auto data = [&](const char *name, const std::string &value) {
            m_text.append("<Data name=\"");
            m_text.append(name);
            m_text.append("\"><value>");
            appendXmlText(m_text, value);
            m_text.append("</value></Data>\n");
        };
        data("series", series);
        data("scale", scaleText(sheet.Scale));
        data("scale_denominator", scaleDenominatorText(sheet.Scale));
        data("bounds_crs", boundsCrs(sheet));
        for (const auto &[name, value] : bounds) {
            std::string text;
            appendDegrees(text, value);
            data(name, text);
        }
        m_text.append("</ExtendedData>\n<Polygon><tessellate>1</tessellate><outerBoundaryIs>"
                      "<LinearRing><coordinates>");
        // KML separates vertices by spaces, so there must be none after the comma inside a pair.
        for (size_t i = 0; i < outline.Ring.size(); ++i) {
            if (i > 0)
                m_text.push_back(' ');
            appendDegrees(m_text, outline.Ring[i].Longitude);
            m_text.push_back(',');
            appendDegrees(m_text, outline.Ring[i].Latitude);
        }
        m_text.append("</coordinates></LinearRing></outerBoundaryIs></Polygon>\n</Placemark>\n");
    }
    ++m_count;
    const bool ok = m_sink(m_text);
    m_text.clear();
    return ok;
}

bool OutlineWriter::finish()
{
    // With nothing added the opening is still owed, and without it only the closing part would be
    // written.
    if (m_count == 0)
        begin();
    if (m_format == OutlineFormat::GeoJson)
        m_text.append(m_count == 0 ? "]}\n" : "\n]}\n");
    else
        m_text.append("</Document>\n</kml>\n");
    const bool ok = m_sink(m_text);
    m_text.clear();
    return ok;
}

std::optional<OutlineFormat> OutlineFormatOfFile(const QString &fileName)
{
    // Only what follows the last dot counts, in any case: "45H.KML" is KML, "45H.kml.txt" is
    // refused.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "geojson" || suffix == "json")
        return OutlineFormat::GeoJson;
    if (suffix == "kml")
        return OutlineFormat::Kml;
    return std::nullopt;
}

bool SaveSheetOutline(const QString &number, const QString &fileName, QString &reason)
{
    const auto format = OutlineFormatOfFile(fileName);
    if (!format) {
        reason = QCoreApplication::translate("TMainForm",
                                             "the name must end in .geojson (GeoJSON) or .kml "
                                             "(KML)");
        return false;
    }
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(number.toStdString(), error);
    if (!sheet) {
        reason = sheetNumberFaultText(error);
        return false;
    }
    DatumFault fault;
    const auto outline = MakeSheetOutline(*sheet, DatumConverter::shared(), fault);
    if (!outline) {
        reason =
            QCoreApplication::translate("TMainForm", "the sheet cannot be placed in WGS 84: %1")
                .arg(datumFaultText(fault));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failure
    // leaves an existing file as it was. The number and its outline are checked before this point.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    OutlineWriter writer(*format, [&file](std::string_view bytes) {
        return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    });
    // Evaluated left to right and stopped at the first failure, so commit() is reached only when
    // every byte was accepted.
    if (!writer.add(*outline) || !writer.finish() || !file.commit()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

namespace {

// "1:50000", "1:50,000", "50000", "50k", "1m" as the scale's denominator; 0 if unreadable.
int64_t scaleDenominator(QString text)
{
    // "1:50,000" is reduced to "50000"; "50k" loses its letter and is multiplied by 1000, giving
    // the same 50000.
    text = text.toLower().remove(' ').remove(',').remove('_');
    if (text.startsWith("1:"))
        text.remove(0, 2);
    int64_t factor = 1;
    if (text.endsWith('k'))
        factor = 1000;
    else if (text.endsWith('m'))
        factor = 1000000;
    if (factor > 1)
        text.chop(1);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The bound is tested before multiplying, so the product stays below 10^14 and cannot
    // overflow.
    return ok && value > 0 && value < 100000000 ? value * factor : 0;
}

// Table names go through the same parser as typed scales, so "50k" and "1:50,000" meet as equal
// numbers.
int64_t denominatorOf(const SeriesFacts &facts)
{
    QString name = QString::fromLatin1(facts.ScaleName);
    return scaleDenominator(name);
}

void refuse(QTextStream &err, const QString &text)
{
    err << "quadrivo: " << text << Qt::endl;
}

} // namespace

int runExport(const ExportArguments &a, QTextStream &out, QTextStream &err)
{
    const QString formatName = a.format.toLower();
    OutlineFormat format;
    if (formatName == "geojson")
        format = OutlineFormat::GeoJson;
    else if (formatName == "kml")
        format = OutlineFormat::Kml;
    else {
        refuse(err, CommandLine::tr("--export must be geojson or kml, not \"%1\"").arg(a.format));
        return 2;
    }
    const bool byNumber = !a.number.isEmpty();
    // True when both or neither were given: exactly one of the two must be there.
    if (byNumber == a.box) {
        refuse(err, byNumber ? CommandLine::tr("--export takes a sheet NUMBER or --box, not both")
                             : CommandLine::tr("--export needs a sheet NUMBER, or --box SOUTH "
                                               "WEST NORTH EAST with --scale"));
        return 2;
    }
    if (a.box && a.neighbours) {
        refuse(err, CommandLine::tr("--neighbours goes with a sheet NUMBER, not with --box"));
        return 2;
    }
    if (!a.box && a.scaleSet) {
        refuse(err, CommandLine::tr("--scale goes with --box (or --walkthrough)"));
        return 2;
    }

    std::vector<SheetLookup> sheets;
    DegreeBox box;
    SheetSeries boxSeries = 0;
    if (byNumber) {
        SheetNumberError error;
        const auto sheet = SheetBoundsFromNumber(a.number.join(' ').toStdString(), error);
        if (!sheet) {
            refuse(err, sheetNumberFaultText(error));
            return 2;
        }
        sheets = a.neighbours ? SheetAndNeighbours(*sheet) : std::vector<SheetLookup>{*sheet};
    } else {
        double values[4];
        // Stops at the first value that cannot be read, leaving the rest of values unset; the test
        // below therefore looks at read before it adds them up.
        bool read = a.boxValues.size() == 4;
        for (int i = 0; read && i < 4; ++i)
            values[i] = a.boxValues[i].trimmed().toDouble(&read);
        // A single infinity or NaN makes the whole sum non-finite, so one test covers all four
        // values.
        if (!read || !std::isfinite(values[0] + values[1] + values[2] + values[3])) {
            refuse(err, CommandLine::tr("--box needs four numbers, SOUTH WEST NORTH EAST in "
                                        "decimal degrees, e.g. --box 24 73 25 74.5"));
            return 2;
        }
        box = {values[0], values[1], values[2], values[3]};
        if (box.South > box.North || box.West > box.East) {
            refuse(err, CommandLine::tr("--box is SOUTH WEST NORTH EAST: the south edge must not "
                                        "lie north of the north edge, nor the west east of the "
                                        "east"));
            return 2;
        }
        const QString seriesName = a.series.toLower();
        if (seriesName != "old" && seriesName != "open") {
            refuse(err, CommandLine::tr("--series must be old or open, not \"%1\"").arg(a.series));
            return 2;
        }
        const auto table = seriesName == "open" ? OpenSeriesTable : SeriesTable;
        QStringList names;
        const int64_t wanted = a.scaleSet ? scaleDenominator(a.scale) : 0;
        // Runs to the end even after a match, because the refusal below lists every scale name.
        // boxSeries stays 0 when no denominator matches.
        for (const SeriesFacts &facts : table) {
            names << QString::fromLatin1(facts.ScaleName);
            if (denominatorOf(facts) == wanted)
                boxSeries = facts.Series;
        }
        if (!boxSeries) {
            refuse(err,
                   a.scaleSet
                       ? CommandLine::tr("--scale %1 is no scale of that series; it has %2")
                             .arg(a.scale, names.join(", "))
                       : CommandLine::tr("--box needs --scale, one of %1").arg(names.join(", ")));
            return 2;
        }
        // Counted before any is made, so a box of the whole country at 1:10,000 is refused at
        // once rather than after minutes of work and gigabytes of output.
        const int64_t cells = CountCellsInBox(box, boxSeries);
        if (cells > kMostSheets) {
            refuse(err, CommandLine::tr("the box meets %1 sheets at %2; at most %3 are written "
                                        "at once: make the box smaller or the scale smaller")
                            .arg(cells)
                            .arg(QString::fromLatin1(FactsOf(boxSeries)->ScaleName))
                            .arg(kMostSheets));
            return 2;
        }
        // The edges are in order and the series is known by now, so no cells can only mean that
        // clipping left nothing of the box.
        if (cells == 0) {
            refuse(err, CommandLine::tr("the box lies outside the index map (4° to 40° N, 64° to "
                                        "100° E)"));
            return 2;
        }
    }

    // Opened only once the arguments have been accepted, so the refusals above do not touch the
    // output.
    CommandOutput output(a.output, out);
    QString reason;
    if (!output.open(reason)) {
        refuse(err, CommandLine::tr("cannot write \"%1\": %2").arg(a.output, reason));
        return 1;
    }
    OutlineWriter writer(format, [&output](std::string_view bytes) { return output.write(bytes); });
    int64_t leftOut = 0;
    QString lastFault;
    // One sheet asked for gets one line: the refusal says why.
    const bool single = byNumber && sheets.size() == 1;
    bool written = true;
    // A sheet that cannot be converted does not stop the export: it is counted and reported, and
    // the next one follows. lastFault is kept for the closing message when nothing at all could be
    // placed.
    const auto place = [&](const SheetLookup &sheet) {
        DatumFault fault;
        const auto outline = MakeSheetOutline(sheet, DatumConverter::shared(), fault);
        if (!outline) {
            ++leftOut;
            lastFault = datumFaultText(fault);
            if (single)
                return;
            err << "quadrivo: "
                << CommandLine::tr("%1 left out: %2")
                       .arg(QString::fromStdString(sheet.Normalised), lastFault)
                << Qt::endl;
            return;
        }
        // Once false, written stays false. The visit cannot end the loop early, so a failed write
        // is remembered here and acted on after the last sheet.
        written = writer.add(*outline) && written;
    };
    if (byNumber)
        std::for_each(sheets.begin(), sheets.end(), place);
    else
        ForEachSheetInBox(box, boxSeries, place);

    if (writer.count() == 0) {
        // The writer has sent nothing yet, as its opening waits for the first feature. Leaving
        // without finish() keeps an empty document from being written as if the export had
        // succeeded.
        output.cancel();
        if (single)
            refuse(err, CommandLine::tr("%1 cannot be placed in WGS 84: %2")
                            .arg(QString::fromStdString(sheets.front().Normalised), lastFault));
        else if (leftOut > 0)
            refuse(
                err,
                CommandLine::tr("no sheet asked for can be placed in WGS 84: %1").arg(lastFault));
        else
            refuse(err, CommandLine::tr("no sheet of that series lies in the box"));
        return 2;
    }
    written = writer.finish() && written;
    // A failed write skips commit(), so an incomplete document is not committed.
    if (!written || !output.commit(reason)) {
        output.cancel();
        refuse(err, CommandLine::tr("cannot write \"%1\": %2")
                        .arg(a.output.isEmpty() ? CommandLine::tr("standard output") : a.output,
                             reason));
        return 1;
    }
    // Also the result when some sheets were left out but at least one was written; each omission
    // has had its own line on err.
    return 0;
}

} // namespace quadrivo
