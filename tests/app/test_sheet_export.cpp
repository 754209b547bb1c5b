// SPDX-License-Identifier: MIT
// Sheet outlines for a GIS: quadrivo --export and the window's "Save sheet outline…".
#include "cli/command_line.h"
#include "datum/point_reading.h"
#include "numbering/exact_angle.h"
#include "numbering/reverse_lookup.h"
#include "numbering/sheet_rules.h"
#include "support/beep_counter.h"
#include "support/command_line_run.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// What one run of the program left behind. The status starts at -1, so an Outcome that was not
// filled in cannot pass for success (0) or a refusal (2).
struct Outcome {
    int status = -1;
    QString out;
    QStringList err;
};

// Runs the program and drops empty lines from its error output, so that err.size() counts
// messages. The tests that expect one line, or one line for each sheet left out, rely on that
// count.
Outcome run(const QStringList &arguments)
{
    const test::CommandLineRun r = test::runQuadrivo(arguments);
    QStringList err = test::linesOf(r.err);
    err.removeAll(QString());
    return {r.status, r.out, err};
}

// Parses an export and returns its features. The checks here do not stop the test: text that fails
// to parse is reported and gives an empty array, so callers check the size before they index it.
QJsonArray features(const QString &geoJson)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(geoJson.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(doc.object()["type"].toString(), "FeatureCollection");
    return doc.object()["features"].toArray();
}

// Takes the single ring of a polygon feature; a sheet has no holes. The file's order is turned
// round on the way, so [77.5,24.0] becomes Latitude 24.0 and Longitude 77.5.
std::vector<GeoPoint> ringOf(const QJsonObject &feature)
{
    const QJsonObject geometry = feature["geometry"].toObject();
    EXPECT_EQ(geometry["type"].toString(), "Polygon");
    const QJsonArray rings = geometry["coordinates"].toArray();
    EXPECT_EQ(rings.size(), 1);
    std::vector<GeoPoint> ring;
    for (const QJsonValue &vertex : rings[0].toArray()) {
        const QJsonArray pair = vertex.toArray();
        EXPECT_EQ(pair.size(), 2);
        ring.push_back({pair[1].toDouble(), pair[0].toDouble()}); // longitude first
    }
    return ring;
}

// Twice the area the ring encloses, positive when counter-clockwise [square degrees].
double signedArea(const std::vector<GeoPoint> &ring)
{
    // The shoelace sum over the edges. A unit square taken as (0,0), (1,0), (1,1), (0,1), (0,0) in
    // longitude and latitude gives 0 + 1 + 1 + 0 = 2; the same corners in reverse give -2.
    double sum = 0;
    // The ring repeats its first vertex at the end, so pairs of neighbours cover the closing edge
    // too. Writing i + 1 < size rather than i < size - 1 keeps an empty ring from wrapping round
    // the unsigned size.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i].Longitude * ring[i + 1].Latitude - ring[i + 1].Longitude * ring[i].Latitude;
    return sum;
}

// The centre of the ring's vertices, in the datum of the sheet's series.
GeoPoint centreInOwnDatum(const std::vector<GeoPoint> &ring, bool openSeries)
{
    GeoPoint centre;
    // The last vertex is left out because it repeats the first and would pull the mean towards
    // that corner. A ring of 5 is therefore divided by 4 below, and the ring must have more than
    // one vertex.
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        centre.Latitude += ring[i].Latitude;
        centre.Longitude += ring[i].Longitude;
    }
    centre.Latitude /= double(ring.size() - 1);
    centre.Longitude /= double(ring.size() - 1);
    if (openSeries)
        return centre;
    DatumFault fault;
    const auto back = DatumConverter::shared().convert(centre, Datum::Wgs84, Datum::Everest, fault);
    EXPECT_TRUE(back.has_value());
    // If the conversion fails, the line above reports it and the caller goes on with a default
    // point, instead of reading an empty optional.
    return back.value_or(GeoPoint{});
}

} // namespace

// One sheet of each scale of both series, read back as GIS software reads the file: closed,
// counter-clockwise, its properties, and (for the old series, placed through the datum shift)
// its centre taken back to Everest lying in the sheet it names.
TEST(SheetExport, GeoJsonOfOneSheetAtEveryScale)
{
    // The typed forms vary in case and spacing, while the number expected back has one spelling.
    // Vertices are four sides plus the closing point: a 4° sheet cut every 3' has 240 / 3 = 80
    // segments a side, so 321; a 1° sheet has 20, so 81; 16 a side gives 65; four bare corners
    // give 5.
    const struct {
        const char *typed;
        const char *number;
        const char *scale;
        size_t vertices; // 16 segments a side, or one every 3'; an Open Series sheet's corners
    } rows[] = {
        {"45", "45", "1:1000000", 4 * 80 + 1},   {"45h", "45H", "1:250000", 4 * 20 + 1},
        {"45H/SW", "45H/SW", "1:125000", 65},    {"45 H 7", "45H/7", "1:50000", 65},
        {"53H/6/SW", "53H/6/SW", "1:25000", 65}, {"G43", "G43", "1:1000000", 5},
        {"g43t", "G43T", "1:250000", 5},         {"G43X12", "G43X12", "1:50000", 5},
        {"G43T7NE", "G43T7NE", "1:25000", 5},    {"G43T7I", "G43T7I", "1:10000", 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        const Outcome r = run({"--export", "geojson", row.typed});
        ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        const QJsonArray all = features(r.out);
        ASSERT_EQ(all.size(), 1);
        const QJsonObject feature = all[0].toObject();
        EXPECT_EQ(feature["type"].toString(), "Feature");
        const QJsonObject p = feature["properties"].toObject();
        EXPECT_EQ(p["number"].toString(), row.number);
        // Telling the series by its first letter works for this table, where the Open Series rows
        // all begin with G and the old ones with a digit. A row from another Open Series sheet
        // would need a different test.
        const bool open = row.number[0] == 'G';
        EXPECT_EQ(p["series"].toString(), open ? "open" : "old");
        EXPECT_EQ(p["scale"].toString(), row.scale);
        // mid(2) drops the "1:", so "1:50000" is compared as the number 50000.
        EXPECT_EQ(p["scale_denominator"].toInteger(), QString(row.scale).mid(2).toLongLong());
        EXPECT_EQ(p["bounds_crs"].toString(), open ? "EPSG:4326" : "EPSG:4146");

        // The expected edges come straight from the numbering rules, not from the export, so the
        // two are checked against each other.
        SheetNumberError error;
        const auto sheet = SheetBoundsFromNumber(row.number, error);
        ASSERT_TRUE(sheet);
        // The properties keep the edges in the series' own datum, which bounds_crs names, even
        // where the ring itself has been shifted to WGS 84.
        EXPECT_DOUBLE_EQ(p["west"].toDouble(), ToDegrees(sheet->Bounds.West));
        EXPECT_DOUBLE_EQ(p["north"].toDouble(), ToDegrees(sheet->Bounds.North));

        const std::vector<GeoPoint> ring = ringOf(feature);
        // This must stop the test on a wrong size, since the lines below read front(), back() and
        // ring[2].
        ASSERT_EQ(ring.size(), row.vertices);
        EXPECT_EQ(ring.front(), ring.back());
        EXPECT_GT(signedArea(ring), 0) << "outer rings run counter-clockwise (RFC 7946)";
        if (open) {
            // An Open Series ring starts at the south-west corner; running counter-clockwise, it
            // reaches the north-east corner at index 2.
            EXPECT_DOUBLE_EQ(ring[0].Longitude, ToDegrees(sheet->Bounds.West));
            EXPECT_DOUBLE_EQ(ring[0].Latitude, ToDegrees(sheet->Bounds.South));
            EXPECT_DOUBLE_EQ(ring[2].Longitude, ToDegrees(sheet->Bounds.East));
            EXPECT_DOUBLE_EQ(ring[2].Latitude, ToDegrees(sheet->Bounds.North));
        } else {
            // Shifted by the datum: some hundreds of metres, never a sheet's width.
            EXPECT_NEAR(ring[0].Longitude, ToDegrees(sheet->Bounds.West), 0.02);
            // An outline written without the datum shift would also pass the tolerance above, so
            // the longitude must differ from the unshifted edge as well.
            EXPECT_NE(ring[0].Longitude, ToDegrees(sheet->Bounds.West));
        }
        // The round trip from outline to number catches an outline drawn for another sheet or with
        // its axes swapped, which the checks on shape alone could let through.
        const GeoPoint centre = centreInOwnDatum(ring, open);
        EXPECT_EQ(BuildSheetNumber(HoldingSecond(centre.Longitude), HoldingSecond(centre.Latitude),
                                   sheet->Series),
                  row.number);
    }
}

// Every coordinate with seven decimals: about a centimetre, below any map's accuracy.
TEST(SheetExport, CoordinatesHaveSevenDecimals)
{
    const Outcome r = run({"--export", "geojson", "G43X12"});
    ASSERT_EQ(r.status, 0);
    // The raw text is searched because parsing would lose the trailing zeros: 77.5 and 77.5000000
    // read as the same number. The pair is the sheet's south-west corner.
    EXPECT_TRUE(r.out.contains("[77.5000000,24.0000000]")) << r.out.toStdString();
}

// Walks the KML as a stream and expects nine placemarks: the sheet asked for and its eight
// neighbours, each with one closed ring.
TEST(SheetExport, KmlPlacemarksNamedByNumber)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheets.kml");
    const Outcome r = run({"--export", "kml", "--neighbours", "G43T7", "--output", path});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList names;
    int rings = 0;
    // Set when a Placemark opens and cleared once its name is read, so a name given to the
    // document as a whole is not counted as a sheet.
    bool inPlacemark = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        EXPECT_EQ(xml.namespaceUri().toString(), "http://www.opengis.net/kml/2.2");
        if (xml.name() == u"Placemark") {
            inPlacemark = true;
        } else if (inPlacemark && xml.name() == u"name") {
            names << xml.readElementText();
            inPlacemark = false;
        } else if (xml.name() == u"coordinates") {
            const QStringList tuples = xml.readElementText().split(' ', Qt::SkipEmptyParts);
            // Four corners and the closing point, since these are Open Series sheets.
            ASSERT_EQ(tuples.size(), 5);
            EXPECT_EQ(tuples.front(), tuples.back());
            EXPECT_EQ(tuples.front().split(',').size(), 2); // lon,lat
            ++rings;
        }
    }
    // atEnd() also turns true after a parse error, so malformed XML would otherwise end the loop
    // without a word.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(names.size(), 9);
    // The sheet asked for comes before its neighbours.
    EXPECT_EQ(names.front(), "G43T7");
    EXPECT_EQ(rings, 9);
}

TEST(SheetExport, EverySheetOfAScaleInABox)
{
    // 24° to 25° N, 73° to 74.5° E: the 1° sheets north of 25° N only touch it and are left
    // out; the one from 74° E is half in.
    const Outcome r =
        run({"--export", "geojson", "--box", "24", "73", "25", "74.5", "--scale", "1:250000"});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    QStringList numbers;
    for (const QJsonValue &f : features(r.out))
        numbers << f.toObject()["properties"].toObject()["number"].toString();
    // The order is checked too: west to east. No --series is given here, so the old series is the
    // default.
    EXPECT_EQ(numbers, (QStringList{"45H", "45L"}));

    // The box lies inside a single 15' sheet, so a box that encloses no whole sheet still yields
    // the one it falls in. The scale may be typed as 50k as well as 1:50000.
    const Outcome open = run({"--export", "kml", "--box", "24.1", "77.6", "24.2", "77.7", "--scale",
                              "50k", "--series", "open"});
    ASSERT_EQ(open.status, 0);
    EXPECT_EQ(open.out.count("<Placemark>"), 1);
    EXPECT_TRUE(open.out.contains("<name>G43X12</name>"));
}

// Refusals are one line with status 2 and write nothing.
TEST(SheetExport, RefusesBadRequestsInOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.geojson");
    // An empty "says" is contained in any text, so the bad number row checks the status and the
    // single line but not the wording. In the row for too many sheets, 40 - 4 and 100 - 64 are
    // both 36°, and 36 × 60 / 3 = 720 sheets each way.
    const struct {
        const char *name;
        QStringList arguments;
        const char *says;
    } rows[] = {
        {"format", {"--export", "shp", "45H/7"}, "geojson or kml"},
        {"no sheet", {"--export", "kml"}, "NUMBER"},
        {"bad number", {"--export", "kml", "45Q"}, ""},
        {"box and number", {"--export", "kml", "45H", "--box", "1", "2", "3", "4"}, "--box"},
        {"box needs four", {"--export", "kml", "--box", "24", "73", "25"}, "four numbers"},
        {"box upside down",
         {"--export", "kml", "--box", "25", "73", "24", "74", "--scale", "1m"},
         "south edge"},
        {"box no scale", {"--export", "kml", "--box", "24", "73", "25", "74"}, "--scale"},
        {"no such scale",
         {"--export", "kml", "--box", "24", "73", "25", "74", "--scale", "1:10000"},
         "1:10000"},
        {"box outside",
         {"--export", "kml", "--box", "50", "73", "51", "74", "--scale", "1m"},
         "outside the index map"},
        // Counted before any sheet is made: 720 × 720 sheets of 3'.
        {"too many",
         {"--export", "geojson", "--box", "4", "64", "40", "100", "--scale", "1:10000", "--series",
          "open"},
         "518400"},
        {"neighbours of a box",
         {"--export", "kml", "--neighbours", "--box", "24", "73", "25", "74", "--scale", "1m"},
         "--neighbours"},
        {"neighbours alone", {"--neighbours", "45H"}, "--export"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The output path is added to each request, so a refusal that had already opened its file
        // would be seen below. The rows share one path, and each must leave it absent.
        const Outcome r = run(row.arguments + QStringList{"--output", path});
        EXPECT_EQ(r.status, 2);
        ASSERT_EQ(r.err.size(), 1) << r.err.join('\n').toStdString();
        EXPECT_TRUE(r.err[0].contains(row.says)) << r.err[0].toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
    // Hidden files are listed as well, so a temporary file left under another name would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// Where the datum shift does not hold (the Andaman Islands) an old-series sheet cannot be placed
// in WGS 84: alone it is refused; among others it is left out with a note.
TEST(SheetExport, SheetsThatCannotBeConvertedAreLeftOut)
{
    const std::string island =
        BuildSheetNumber(HoldingSecond(92.73), HoldingSecond(11.67), Series50K); // Port Blair
    // Without this guard "#" would be passed on as the sheet, and could be refused as a bad number
    // with the same status 2, hiding what the test is about.
    ASSERT_NE(island, "#");
    const Outcome alone = run({"--export", "geojson", QString::fromStdString(island)});
    EXPECT_EQ(alone.status, 2);
    ASSERT_EQ(alone.err.size(), 1);
    EXPECT_TRUE(alone.err[0].contains(QString::fromStdString(island)));
    EXPECT_TRUE(alone.out.isEmpty());
    // The Open Series needs no shift there.
    EXPECT_EQ(run({"--export", "geojson", "--box", "11.6", "92.7", "11.7", "92.8", "--scale",
                   "1:50000", "--series", "open"})
                  .status,
              0);

    // Across the west edge of the shift's area (about 68° E): some sheets in, some out.
    const Outcome row = run(
        {"--export", "geojson", "--box", "23.5", "66.5", "23.6", "69.5", "--scale", "1:250000"});
    // Leaving some sheets out is no failure as long as others are written.
    ASSERT_EQ(row.status, 0);
    const qsizetype written = features(row.out).size();
    EXPECT_GE(written, 1);
    EXPECT_GE(row.err.size(), 1);
    // The box touches the four 1° columns that start at 66°, 67°, 68° and 69° E, within one row of
    // latitude. Each sheet must be either written or named in one note, so none disappears
    // silently.
    EXPECT_EQ(written + row.err.size(), 4); // 66° to 70° E
    for (const QString &line : row.err)
        EXPECT_TRUE(line.contains("left out")) << line.toStdString();
}

// GDAL reads both files as GIS software would; the set-up installs it (gdal-bin).
TEST(SheetExport, GdalOpensBothFiles)
{
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    // The test fails rather than skips when the tool is absent, so the check cannot quietly stop
    // running.
    ASSERT_FALSE(ogrinfo.isEmpty()) << "ogrinfo (gdal-bin) is missing: make test installs it";
    QTemporaryDir dir;
    for (const char *format : {"geojson", "kml"}) {
        SCOPED_TRACE(format);
        const QString path = dir.filePath(QString("sheets.") + format);
        ASSERT_EQ(run({"--export", format, "--neighbours", "45H/7", "--output", path}).status, 0);
        QProcess gdal;
        gdal.start(ogrinfo, {"-ro", "-al", path});
        // This is false both when the tool does not start and when it runs for over a minute, so
        // its output is read only after a finished run.
        ASSERT_TRUE(gdal.waitForFinished(60000));
        const QString said = QString::fromUtf8(gdal.readAllStandardOutput());
        EXPECT_EQ(gdal.exitCode(), 0) << gdal.readAllStandardError().toStdString();
        EXPECT_TRUE(said.contains("Feature Count: 9")) << said.toStdString();
        EXPECT_EQ(said.count("POLYGON (("), 9) << said.toStdString();
        // 45H/12 touches 45H/7 at its south-east corner, as the numbers run down columns of four,
        // so finding it shows that diagonal neighbours are included.
        EXPECT_TRUE(said.contains("45H/12")) << said.toStdString();
        // Kept as text, not read as the time 01:50:00; the denominator a number beside it.
        EXPECT_TRUE(said.contains("scale (String) = 1:50000")) << said.toStdString();
        if (QString(format) == "geojson") {
            EXPECT_TRUE(said.contains("scale_denominator (Integer)")) << said.toStdString();
        }
    }
}

namespace {

// Adds nothing to the window fixture, which supplies form and setPoint; it gives these tests a
// suite name of their own.
class SaveOutlineTest : public quadrivo::test::MainFormTest {};

} // namespace

// The window saves the sheet the last step located; the name's suffix picks the format.
TEST_F(SaveOutlineTest, SavesTheLocatedSheet)
{
    QTemporaryDir dir;
    quadrivo::test::BeepCounter beeps;
    // With nothing located the save returns false and beeps instead of opening a message, which
    // would wait here for someone to close it.
    EXPECT_FALSE(form->saveSheetOutline(dir.filePath("idle.geojson")));
    EXPECT_EQ(beeps.count(), 1) << "nothing located yet";

    // Degrees, minutes and seconds of latitude, then of longitude: 24°25' N, 73°25' E. Three steps
    // narrow this point down to 45H/7.
    setPoint({"24", "25", "0", "73", "25", "0"});
    for (int i = 0; i < 3; ++i)
        form->NextBtnClick();
    ASSERT_EQ(form->sheetNumberShown(), "45H/7");
    ASSERT_TRUE(form->saveSheetOutline(dir.filePath("sheet.kml")));
    QFile kml(dir.filePath("sheet.kml"));
    ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
    const QByteArray saved = kml.readAll();
    EXPECT_TRUE(saved.contains("<name>45H/7</name>"));
    EXPECT_EQ(QString::fromUtf8(saved), run({"--export", "kml", "45H/7"}).out)
        << "the window and the console write the same file";
    ASSERT_TRUE(form->saveSheetOutline(dir.filePath("sheet.geojson")));
    QFile json(dir.filePath("sheet.geojson"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(features(QString::fromUtf8(json.readAll())).size(), 1);

    // Reachable from the number's context menu and by the keyboard, and said so.
    EXPECT_TRUE(form->Label9->actions().contains(form->SaveOutlineAction));
    // Under this policy Qt builds the context menu from the label's own actions; with the default
    // one, adding the action would not make it appear on a right click.
    EXPECT_EQ(form->Label9->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(form->Label9->toolTip().contains("Ctrl+Shift+S"));
    EXPECT_EQ(form->SaveOutlineAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

TEST_F(SaveOutlineTest, ErrorsNameTheFileAndTheReason)
{
    QTemporaryDir dir;
    setPoint({"24", "25", "0", "73", "25", "0"});
    // One step is enough to have a sheet located. Without it the save would stop at the beep and
    // never reach the errors tested here.
    form->NextBtnClick();
    // The first name has a suffix that picks no format, and the message must mention one that
    // does. The second points into a directory that does not exist; its empty reason matches any
    // text, so there the file's name is what is checked.
    const struct {
        QString name;
        const char *reason;
    } rows[] = {
        {dir.filePath("sheet.txt"), ".geojson"},
        {dir.filePath("missing/sheet.kml"), ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        quadrivo::test::ModalCloser closer;
        // The message blocks the save until it is closed, so the closer has to be armed before the
        // call. A new one for each row starts the count afresh.
        closer.arm();
        EXPECT_FALSE(form->saveSheetOutline(row.name));
        EXPECT_EQ(closer.seen, 1);
        EXPECT_TRUE(closer.text.contains(row.name)) << closer.text.toStdString();
        EXPECT_TRUE(closer.text.contains(row.reason)) << closer.text.toStdString();
        EXPECT_FALSE(QFile::exists(row.name));
    }
}
