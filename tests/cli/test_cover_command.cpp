// SPDX-License-Identifier: MIT
// quadrivo --cover FILE: the sheets a GIS file's features touch, read through GDAL from files
// the tests write.
#include "support/command_line_run.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

class CoverCommand : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        return test::writeFile(m_dir, name, bytes);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

const QByteArray kGpxHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="quadrivo tests" xmlns="http://www.topografix.com/GPX/1/1">
)";

// Two waypoints, a route along the meridian 78° E and a track across the meridian 77° E; the
// layers come as GDAL lists them: waypoints, routes, tracks.
const QByteArray kGpx = kGpxHead + R"(<wpt lat="30.5" lon="77.5"><name>a</name></wpt>
<wpt lat="29.5" lon="76.5"><name>b</name></wpt>
<rte><rtept lat="30.2" lon="78"/><rtept lat="30.8" lon="78"/></rte>
<trk><trkseg><trkpt lat="30.5" lon="76.5"/><trkpt lat="30.5" lon="77.5"/></trkseg></trk>
</gpx>
)";

} // namespace

// Open Series 1:250,000 squares (WGS 84, as GPX is): H43K 30°-31° N 76°-77° E, H43L 77°-78° E,
// H44G 78°-79° E, H43Q 29°-30° N 76°-77° E. Lengths by PROJ's geod -I on WGS 84: 30.5° N from
// 76.5° E to 77° E and on to 77.5° E 47,999.424 m each; 78° E from 30.2° N to 30.8° N 66,516.550
// m, on H44G, east of the edge it runs along. A polygon symmetric about UTM zone 43's central
// meridian (75° E, a square edge), wholly within 30°-31° N (cs2cs: 30.507° N to 30.598° N),
// lies half on H43I and half on H43J.
TEST_F(CoverCommand, SheetsKilometresAndFeaturesOfEachFile)
{
    const QByteArray kml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Placemark><name>walk</name>
<LineString><coordinates>76.5,30.5,0 77.5,30.5,0</coordinates></LineString>
</Placemark></Document></kml>
)";
    const QByteArray gxTrack = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">
<Document><Placemark><name>walk</name><gx:Track>
<when>2026-10-01T06:00:00Z</when><when>2026-10-01T07:00:00Z</when><when>2026-10-01T08:00:00Z</when>
<gx:coord>76.5 30.5 2000</gx:coord><gx:coord>77 30.5 2100</gx:coord><gx:coord>77.5 30.5 2200</gx:coord>
</gx:Track></Placemark></Document></kml>
)";
    const QByteArray utm = R"({"type":"FeatureCollection",
"crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::32643"}},
"features":[{"type":"Feature","properties":{"name":"block"},"geometry":{"type":"Polygon",
"coordinates":[[[495000,3375000],[505000,3375000],[505000,3385000],[495000,3385000],
[495000,3375000]]]}}]}
)";
    const struct Row {
        const char *name;
        QString file;
        QStringList arguments;
        QString out;
    } rows[] = {
        {"gpx: waypoints, a route and a track",
         write("walk.gpx", kGpx),
         {},
         "H43L\t48.00\t2\nH43Q\t0.00\t1\nH44G\t66.52\t1\nH43K\t48.00\t1\n"},
        {"gpx: a layer named",
         path("walk.gpx"),
         {"--layer", "tracks"},
         "H43K\t48.00\t1\nH43L\t48.00\t1\n"},
        {"gpx: its track's points counted",
         path("walk.gpx"),
         {"--layer", "track_points"},
         "H43K\t1\t1\nH43L\t1\t1\n"},
        {"kml", write("walk.kml", kml), {}, "H43K\t48.00\t1\nH43L\t48.00\t1\n"},
        {"geojson in UTM 43N", write("block.geojson", utm), {}, "H43I\t50.00\t1\nH43J\t50.00\t1\n"},
        // The same walk as a globe records it, times and heights with each point.
        {"kml: a recorded gx:Track",
         write("recorded.kml", gxTrack),
         {},
         "H43K\t48.00\t1\nH43L\t48.00\t1\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = test::runQuadrivo(
            QStringList{"--cover", row.file, "--scale", "1:250000", "--series", "open"} +
            row.arguments);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), row.out.toStdString());
        EXPECT_EQ(r.err.toStdString(), "");
    }
}

// The trek from Manali towards Rohtang, old series 1:50,000: the track (16.51 km by geod on
// WGS 84, its four legs 3.77, 5.52, 4.36 and 2.86 km) crosses 32°15' N, the edge between 52H/4
// and 52H/3, 0.77 km from Manali in Everest coordinates. A waypoint in Tibet has no Everest
// coordinates: it is the row "-", with a note.
TEST_F(CoverCommand, OldSeriesThroughEverestAndWhatLiesBeyond)
{
    const QString file = write("trek.gpx", kGpxHead + R"(<wpt lat="31.2" lon="85.5"/>
<trk><trkseg><trkpt lat="32.2432" lon="77.1892"/><trkpt lat="32.2750" lon="77.1750"/>
<trkpt lat="32.3200" lon="77.2000"/><trkpt lat="32.3500" lon="77.2300"/>
<trkpt lat="32.3716" lon="77.2466"/></trkseg></trk></gpx>
)");
    const auto r = test::runQuadrivo({"--cover", file, "--scale", "50k"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.toStdString(), "52H/4\t0.77\t1\n52H/3\t15.74\t1\n-\t0.00\t1\n");
    EXPECT_TRUE(r.err.startsWith("quadrivo: note: the row \"-\"")) << r.err.toStdString();

    // --export writes those sheets' outlines, as --export NUMBER does, the row "-" left out.
    const auto geojson = test::runQuadrivo({"--cover", file, "--scale", "1:50,000", "--export",
                                            "geojson", "--output", path("s.geojson")});
    EXPECT_EQ(geojson.status, 0);
    QFile written(path("s.geojson"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_EQ(text.count("\"type\":\"Feature\""), 2);
    EXPECT_TRUE(text.contains("\"number\":\"52H/4\"") && text.contains("\"number\":\"52H/3\""));
}

// One clear line and exit 2, and nothing written where --output pointed.
TEST_F(CoverCommand, RefusalsWriteNothing)
{
    const struct Row {
        const char *name;
        QString file;
        QStringList arguments;
        QString err;
    } rows[] = {
        {"an empty gpx", write("empty.gpx", kGpxHead + "</gpx>\n"), {}, "holds no features"},
        {"a broken file",
         write("broken.gpx", "<gpx><trk><trkseg><trkpt lat=\"30\""),
         {},
         "cannot read \"broken.gpx\""},
        {"not a GIS file", write("notes.txt", "lat,lon\n30,77\n"), {}, "cannot read"},
        {"no such file", path("missing.gpx"), {}, "is not a file"},
        {"no geometry",
         write("bare.geojson", R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"x"},"geometry":null}]})"),
         {},
         "have no points, lines or areas"},
        {"an unknown layer",
         write("walk.gpx", kGpx),
         {"--layer", "trails"},
         "has no layer \"trails\"; its layers are waypoints, routes, tracks, route_points, "
         "track_points"},
        {"a track that leaves the index map",
         write("north.gpx", kGpxHead + R"(<trk><trkseg><trkpt lat="39.9" lon="77"/>
<trkpt lat="40.1" lon="77"/></trkseg></trk></gpx>)"),
         {},
         "the point 40.100000 77.000000 of \"north.gpx\" lies outside the index map"},
        {"no scale", path("walk.gpx"), {"--scale", "1:63360"}, "no scale of that series"},
        {"latitude written first",
         write("swapped.geojson", R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[30.5,77.5]}}]})"),
         {},
         "the point 77.500000 30.500000 of \"swapped.geojson\" lies outside the index map (4° to "
         "40° N, 64° to 100° E); are its longitude and latitude the wrong way round?"},
        // UTM metres with no "crs" (as a Shapefile without its .prj comes): GDAL takes them for
        // degrees, which they cannot be.
        {"metres named as no coordinate system",
         write("metres.geojson", R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{},"geometry":{"type":"LineString",
"coordinates":[[689336.83,3520009.34],[689400,3520100]]}}]})"),
         {},
         "the coordinates of \"metres.geojson\" are not degrees (such as 689336.830 3520009.340)"},
        // The list written over the track read, or over the page.
        {"the output over the file read",
         path("walk.gpx"),
         {"--output", path("walk.gpx")},
         "is the file read"},
        {"the page over the file read",
         path("walk.gpx"),
         {"--pdf", path("walk.gpx")},
         "is the file read"},
        {"the output over the page",
         path("walk.gpx"),
         {"--pdf", path("out.tsv")},
         "--output and --pdf name the same file"},
        // What a name of Latin-1 bytes comes to in the arguments' UTF-8.
        {"a name that is not UTF-8",
         path(QString("tr") + QChar::ReplacementCharacter + "k.gpx"),
         {},
         "its name is not UTF-8 text"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = test::runQuadrivo(
            QStringList{"--cover", row.file, "--scale", "1:50000", "--output", path("out.tsv")} +
            row.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out.toStdString(), "");
        EXPECT_EQ(test::linesOf(r.err).size(), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(row.err)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.tsv")));
    }
}

// GDAL brings in every format's libraries: only a run that reads a file opens it.
TEST_F(CoverCommand, GdalIsOpenedOnlyToReadAFile)
{
    const auto gdalOpened = [](const QStringList &arguments) {
        return test::programLoads(QUADRIVO_PROGRAM, arguments, "libgdal");
    };
    EXPECT_FALSE(gdalOpened({"--sheet", "24:25:0", "73:25:0"}));
    EXPECT_TRUE(gdalOpened(
        {"--cover", write("walk.gpx", kGpx), "--scale", "1:250000", "--series", "open"}));
}
