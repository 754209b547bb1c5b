// SPDX-License-Identifier: MIT
// Regenerates the map layers from the source outline and the projection; the output is
// committed, and running this again must reproduce it byte for byte.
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

bool writeLayer(const QDir &dir, const char *name, const std::vector<uint8_t> &bytes)
{
    QSaveFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        std::fprintf(stderr, "mapgen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%-14s %6zu bytes\n", name, bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mapgen <india.svg> <output directory>\n");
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
        const PolyGonData outline = makeOutline(shapes, report);
        const QDir dir(args[2]);
        if (!dir.mkpath(QStringLiteral(".")))
            return 1;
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
        std::printf("outline: %d parts, %d points (mainland %d of %d source points, "
                    "tolerance %.3g map units)\n",
                    outline.ShpInfo.NumParts, outline.ShpInfo.NumPoints, report.partPoints.front(),
                    report.mainlandSourcePoints, report.tolerance);
        std::printf("parts:");
        for (int points : report.partPoints)
            std::printf(" %d", points);
        std::printf("\n");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mapgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
