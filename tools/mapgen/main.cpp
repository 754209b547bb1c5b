// SPDX-License-Identifier: MIT
// Regenerates the map layers from the source outline and the projection; the output is
// committed, and running this again must reproduce it byte for byte.
#include "area_cells.h"
#include "country_outline.h"
#include "graticule.h"
#include "open_series_lattice.h"
#include "outline.h"
#include "record_writer.h"
#include "svg_shapes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <exception>

using namespace quadrivo;
using namespace quadrivo::mapgen;

namespace {

// Command-line driver that turns the source map into the layer files and, given two more
// arguments, the C++ source of the datum area's cells. main reads the shapes once and uses them
// for both the outline and the cells. Each layer is made, encoded and passed through writeLayer to
// writeFile before the next one starts. The exit code is 2 for a wrong number of arguments and 1
// for a failure after that.
bool writeFile(const QString &fileName, const char *data, size_t size)
{
    QSaveFile file(fileName);
    // QSaveFile collects the data in a temporary file and puts it in place only on commit, so a
    // failed or short write leaves the previous file as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size) ||
        !file.commit()) {
        std::fprintf(stderr, "mapgen: cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

bool writeLayer(const QDir &dir, const char *name, const std::vector<uint8_t> &bytes)
{
    if (!writeFile(dir.filePath(QString::fromLatin1(name)),
                   reinterpret_cast<const char *>(bytes.data()), bytes.size()))
        return false;
    std::printf("%-14s %6zu bytes\n", name, bytes.size());
    return true;
}

// The cells of the datum area: the mainland and its coastal islands from the source map, and
// Nepal (ISO 3166 numeric 524) from Natural Earth.
bool writeAreaCells(const std::vector<SvgShape> &shapes, const QString &nepalFile,
                    const QString &outputFile)
{
    std::vector<LandPolygon> land;
    // Each ring becomes a polygon of its own without holes: makeLandRings has already left out the
    // rings inside the mainland.
    for (auto &ring : makeLandRings(shapes))
        land.push_back({{std::move(ring)}});
    // Counted before Nepal's polygons join the same list, so that the difference afterwards gives
    // Nepal's share.
    const size_t indiaParts = land.size();
    QString error;
    if (!readCountryOutline(nepalFile, QStringLiteral("524"), land, error)) {
        std::fprintf(stderr, "mapgen: %s\n", qPrintable(error));
        return false;
    }
    AreaCellsReport report;
    // makeAreaCells fills the report as it works, so the figures printed below are valid only
    // after this call.
    const std::string source = encodeAreaCells(makeAreaCells(land, report));
    if (!writeFile(outputFile, source.data(), source.size()))
        return false;
    std::printf("datum area: %zu parts of India, %zu of Nepal, %d vertices; %d cells on an edge, "
                "%d in all; nearest to a grid line %.3g cells; %zu bytes of source\n",
                indiaParts, land.size() - indiaParts, report.vertices, report.boundaryCells,
                report.landCells, report.nearestToGridLine, source.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is the first argument: 3 means two paths and 5 means four. The last
    // two go together, so 4 is refused.
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: mapgen <india.svg> <output directory> "
                             "[<nepal.geojson> <datum_area_cells.cpp>]\n");
        return 2;
    }
    std::vector<SvgShape> shapes;
    QString error;
    if (!readSvgShapes(args[1], shapes, error)) {
        std::fprintf(stderr, "mapgen: %s\n", qPrintable(error));
        return 1;
    }
    try {
        OutlineReport report;
        // Made before the output directory is touched: a source without a mainland throws here,
        // and nothing has been written yet.
        const PolyGonData outline = makeOutline(shapes, report);
        const QDir dir(args[2]);
        // Creates the output directory itself with any missing parents, and succeeds if it already
        // exists.
        if (!dir.mkpath(QStringLiteral(".")))
            return 1;
        // The chain stops at the first layer that cannot be written; those before it stay on disk,
        // so a failed run can leave new and old layers side by side.
        const bool ok =
            writeLayer(dir, "RES1_MAP.bin", encodePolygonLayer({outline})) &&
            writeLayer(dir, "RES2_LAT.bin", encodeLineLayer(makeParallels())) &&
            writeLayer(dir, "RES3_LONG.bin", encodeLineLayer(makeMeridians())) &&
            writeLayer(dir, "RES4_TICK.bin", encodeTickLayer(makeTicks())) &&
            writeLayer(dir, "RES5_TNUM.bin", encodeNumLayer(makeSheetNumbers())) &&
            writeLayer(dir, "RES6_OSLONG.bin", encodeLineLayer(makeZoneMeridians())) &&
            writeLayer(dir, "RES7_OSTICK.bin", encodeTickLayer(makeZoneTicks())) &&
            writeLayer(dir, "RES8_OSNUM.bin", encodeNumLayer(makeOpenSeriesNumbers())) &&
            writeLayer(dir, "RES9_OSEDGE.bin", encodeNumLayer(makeZoneAndBandLabels()));
        if (!ok)
            return 1;
        std::printf("source: %zu shapes; union of the mainland states: %d rings, %d slivers "
                    "inside dropped, %d coastal islands kept, %d islets outside dropped\n",
                    shapes.size(), report.unionRings, report.droppedInside, report.coastalIslands,
                    report.droppedOutside);
        std::printf("island groups: %d islands marked by a dot, %d islets left to a neighbour\n",
                    report.islandDots, report.islandsLeftToNeighbours);
        std::printf("southern tip of the mainland: %.2f N %.2f E\n", report.southTipLat,
                    report.southTipLon);
        // makeOutline puts the mainland first, so the front entry is its count. That count
        // includes the closing point, which repeats the first one; the source count does not.
        std::printf("outline: %d parts, %d points (mainland %d of %d source points, "
                    "tolerance %.3g map units)\n",
                    outline.ShpInfo.NumParts, outline.ShpInfo.NumPoints, report.partPoints.front(),
                    report.mainlandSourcePoints, report.tolerance);
        std::printf("parts:");
        for (int points : report.partPoints)
            std::printf(" %d", points);
        std::printf("\n");
        // Runs last, so the layers are already written and stay if the cells fail.
        if (args.size() == 5 && !writeAreaCells(shapes, args[3], args[4]))
            return 1;
    } catch (const std::exception &e) {
        // Exceptions from the makers and encoders, such as makeOutline's for a map without a
        // mainland, end here as a message and exit code 1.
        std::fprintf(stderr, "mapgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
