// SPDX-License-Identifier: MIT
// The writers' bytes, which GIS software and earlier files depend on.
#include "export/geojson_writer.h"
#include "export/kml_writer.h"
#include "export/sheet_outline.h"
#include "export/writer_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quadrivo;

namespace {

// Hand-made, not converted: vertices off the sheet's edges and with more places than are
// written, so the rounding to seven shows.
SheetOutline oldSeriesOutline()
{
    SheetOutline o;
    // Bounds list west, east, south, north, so this sheet spans 73.25 to 73.5 E and 24.25 to 24.5
    // N. The expected west, south, east and north values come from here, not from the ring.
    o.Sheet.Bounds = {{73, 15, 0}, {73, 30, 0}, {24, 15, 0}, {24, 30, 0}};
    // The scale carries a thousands comma that the expected bytes lack: "1:50,000" is written as
    // 1:50000, with 50000 as the denominator.
    o.Sheet.Scale = "1:50,000";
    o.Sheet.Normalised = "45H/7";
    o.Sheet.Series = Series50K;
    // Each vertex is latitude first, while both formats write longitude first. 73.2498765432 must
    // come out as 73.2498765, 24.4999999999 as 24.5000000, and 73.5012 padded to 73.5012000. The
    // last vertex repeats the first, because the tests expect the ring written as given, already
    // closed.
    o.Ring = {{24.2512345678, 73.2498765432},
              {24.2512, 73.5012},
              {24.50125, 73.50005},
              {24.4999999999, 73.25000001},
              {24.2512345678, 73.2498765432}};
    return o;
}

// The counterpart with OpenSeries set, which turns the expected series to "open" and the bounds'
// system from EPSG:4146 to EPSG:4326. Its ring runs along the bounds exactly, so the same numbers
// appear in both places, padded to seven decimals.
SheetOutline openSeriesOutline()
{
    SheetOutline o;
    o.Sheet.Bounds = {{77, 30, 0}, {77, 45, 0}, {24, 0, 0}, {24, 15, 0}};
    o.Sheet.Scale = "1:50,000";
    o.Sheet.OpenSeries = true;
    o.Sheet.Normalised = "G43X12";
    o.Sheet.Series = OpenSeries50K;
    o.Ring = {{24, 77.5}, {24, 77.75}, {24.25, 77.75}, {24.25, 77.5}, {24, 77.5}};
    return o;
}

// What the sink was handed, call by call.
struct Recorder {
    // One element per sink call, kept apart so that a test can count the calls and see which
    // feature came in which.
    std::vector<std::string> calls;
    // The answer given to the writer. It is read at the time of the call, and the bytes are
    // recorded even when the answer is false.
    bool accept = true;
    // The returned function holds this object's address, so the Recorder must stay in place and
    // outlive the writer it is given to.
    OutlineWriter::Sink sink()
    {
        return [this](std::string_view bytes) {
            // The bytes are copied into a string of their own, since a string_view owns nothing
            // and its buffer may change after the call.
            calls.emplace_back(bytes);
            return accept;
        };
    }
    // Joins the calls in order, for tests that care about the document and not about how it was
    // cut up.
    std::string text() const
    {
        std::string all;
        for (const std::string &call : calls)
            all += call;
        return all;
    }
};

// Takes a writer through its whole life: make it, add the outlines in order, finish, and return
// the joined bytes. The format must be a registered name, because the lookup's result is
// dereferenced without a test for null.
std::string written(const char *format, const std::vector<SheetOutline> &outlines)
{
    Recorder recorder;
    const auto writer = OutlineFormatNamed(format)->MakeWriter(recorder.sink());
    for (const SheetOutline &outline : outlines)
        EXPECT_TRUE(writer->add(outline));
    EXPECT_TRUE(writer->finish());
    // The count is of outlines, not of sink calls: an empty document still sends bytes but counts
    // 0.
    EXPECT_EQ(writer->count(), int64_t(outlines.size()));
    return recorder.text();
}

// Everything before the first placemark. An empty document has this same head, so both KML
// expectations start from it.
const char kKmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                        "<Document>\n"
                        "<name>Map sheets</name>\n"
                        "<Style id=\"sheet\"><LineStyle><color>ff1a1acc</color><width>2</width>"
                        "</LineStyle><PolyStyle><fill>0</fill></PolyStyle></Style>\n";

} // namespace

// The bytes files written so far have; a GIS project reading them must read the next alike.
TEST(OutlineWriters, GeoJsonBytes)
{
    // With no features the array opens and closes on one line; with features a line break follows
    // the opening bracket and precedes the closing one.
    EXPECT_EQ(written("geojson", {}), "{\"type\":\"FeatureCollection\",\"features\":[]}\n");
    // Features are parted by a comma and a line break, with no comma after the last, which JSON
    // would not allow.
    EXPECT_EQ(written("geojson", {oldSeriesOutline(), openSeriesOutline()}),
              "{\"type\":\"FeatureCollection\",\"features\":[\n"
              "{\"type\":\"Feature\",\"properties\":{\"number\":\"45H/7\",\"series\":\"old\","
              "\"scale\":\"1:50000\",\"scale_denominator\":50000,\"bounds_crs\":\"EPSG:4146\","
              "\"west\":73.2500000,\"south\":24.2500000,\"east\":73.5000000,\"north\":24.5000000},"
              "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[73.2498765,24.2512346],"
              "[73.5012000,24.2512000],[73.5000500,24.5012500],[73.2500000,24.5000000],"
              "[73.2498765,24.2512346]]]}},\n"
              "{\"type\":\"Feature\",\"properties\":{\"number\":\"G43X12\",\"series\":\"open\","
              "\"scale\":\"1:50000\",\"scale_denominator\":50000,\"bounds_crs\":\"EPSG:4326\","
              "\"west\":77.5000000,\"south\":24.0000000,\"east\":77.7500000,\"north\":24.2500000},"
              "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[77.5000000,24.0000000],"
              "[77.7500000,24.0000000],[77.7500000,24.2500000],[77.5000000,24.2500000],"
              "[77.5000000,24.0000000]]]}}\n"
              "]}\n");
}

// The same two outlines as for GeoJSON, so the numbers must agree between the formats. Here a
// vertex is "longitude,latitude" and a space parts one vertex from the next.
TEST(OutlineWriters, KmlBytes)
{
    // The head is turned into a std::string first because two character arrays cannot be joined
    // with a plus sign.
    EXPECT_EQ(written("kml", {}), std::string(kKmlHead) + "</Document>\n</kml>\n");
    const std::string oldPlacemark =
        "<Placemark>\n<name>45H/7</name>\n<styleUrl>#sheet</styleUrl>\n<ExtendedData>\n"
        "<Data name=\"series\"><value>old</value></Data>\n"
        "<Data name=\"scale\"><value>1:50000</value></Data>\n"
        "<Data name=\"scale_denominator\"><value>50000</value></Data>\n"
        "<Data name=\"bounds_crs\"><value>EPSG:4146</value></Data>\n"
        "<Data name=\"west\"><value>73.2500000</value></Data>\n"
        "<Data name=\"south\"><value>24.2500000</value></Data>\n"
        "<Data name=\"east\"><value>73.5000000</value></Data>\n"
        "<Data name=\"north\"><value>24.5000000</value></Data>\n"
        "</ExtendedData>\n<Polygon><tessellate>1</tessellate><outerBoundaryIs><LinearRing>"
        "<coordinates>73.2498765,24.2512346 73.5012000,24.2512000 73.5000500,24.5012500 "
        "73.2500000,24.5000000 73.2498765,24.2512346</coordinates></LinearRing>"
        "</outerBoundaryIs></Polygon>\n</Placemark>\n";
    const std::string openPlacemark =
        "<Placemark>\n<name>G43X12</name>\n<styleUrl>#sheet</styleUrl>\n<ExtendedData>\n"
        "<Data name=\"series\"><value>open</value></Data>\n"
        "<Data name=\"scale\"><value>1:50000</value></Data>\n"
        "<Data name=\"scale_denominator\"><value>50000</value></Data>\n"
        "<Data name=\"bounds_crs\"><value>EPSG:4326</value></Data>\n"
        "<Data name=\"west\"><value>77.5000000</value></Data>\n"
        "<Data name=\"south\"><value>24.0000000</value></Data>\n"
        "<Data name=\"east\"><value>77.7500000</value></Data>\n"
        "<Data name=\"north\"><value>24.2500000</value></Data>\n"
        "</ExtendedData>\n<Polygon><tessellate>1</tessellate><outerBoundaryIs><LinearRing>"
        "<coordinates>77.5000000,24.0000000 77.7500000,24.0000000 77.7500000,24.2500000 "
        "77.5000000,24.2500000 77.5000000,24.0000000</coordinates></LinearRing>"
        "</outerBoundaryIs></Polygon>\n</Placemark>\n";
    EXPECT_EQ(written("kml", {oldSeriesOutline(), openSeriesOutline()}),
              kKmlHead + oldPlacemark + openPlacemark + "</Document>\n</kml>\n");
}

// Text is escaped for each format, so a name cannot break the document.
TEST(OutlineWriters, EscapeTheName)
{
    SheetOutline outline = openSeriesOutline();
    outline.Sheet.Normalised = "a\"b\\c<d&e>\x01";
    EXPECT_NE(written("geojson", {outline}).find("\"number\":\"a\\\"b\\\\c<d&e>\\u0001\""),
              std::string::npos);
    // The control character is left out here, as XML 1.0 cannot hold U+0001 even as a reference.
    // The quote stays as it is, since it needs no escape in element text.
    outline.Sheet.Normalised = "a\"b<d&e>";
    EXPECT_NE(written("kml", {outline}).find("<name>a\"b&lt;d&amp;e&gt;</name>"),
              std::string::npos);
}

// Nothing reaches the sink before the first feature, so a run that writes no sheet can still
// leave no file; then each feature goes as it is made, not held back to the end.
TEST(OutlineWriters, FeatureByFeatureToTheSink)
{
    // Runs over the registry and not over a list of names, so a format added there is held to the
    // same rule.
    for (const OutlineFormat &format : OutlineFormats()) {
        SCOPED_TRACE(std::string(format.Name));
        Recorder recorder;
        const auto writer = format.MakeWriter(recorder.sink());
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(writer->count(), 0);
        ASSERT_TRUE(writer->add(oldSeriesOutline()));
        // One call carries both the document's opening and the first feature, since nothing was
        // sent before it.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_NE(recorder.calls[0].find("45H/7"), std::string::npos);
        ASSERT_TRUE(writer->add(openSeriesOutline()));
        ASSERT_EQ(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[1].find("45H/7"), std::string::npos) << "sent once only";
        EXPECT_NE(recorder.calls[1].find("G43X12"), std::string::npos);
        EXPECT_TRUE(writer->finish());
        // The third call is the document's closing part, sent by finish.
        EXPECT_EQ(recorder.calls.size(), 3u);
        EXPECT_EQ(writer->count(), 2);
    }
}

// A sink that cannot write (a full disk) is reported by every call after it.
TEST(OutlineWriters, ReportTheSinkRefusing)
{
    for (const OutlineFormat &format : OutlineFormats()) {
        SCOPED_TRACE(std::string(format.Name));
        Recorder recorder;
        recorder.accept = false;
        const auto writer = format.MakeWriter(recorder.sink());
        EXPECT_FALSE(writer->add(oldSeriesOutline()));
        // An outline the sink refused is still counted, so the count alone does not tell how many
        // were stored.
        EXPECT_EQ(writer->count(), 1);
        EXPECT_FALSE(writer->finish());
        // With no outline added, finish is the first to call the sink, so the refusal has to come
        // back through finish itself.
        Recorder empty;
        empty.accept = false;
        EXPECT_FALSE(format.MakeWriter(empty.sink())->finish());
    }
}
