// SPDX-License-Identifier: MIT
#include "map/map_data.h"

#include "map/map_readers.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quadrivo {

namespace {

// Fills MapData from compiled-in resources or from bytes at hand. ReadSpatialData loads each
// resource into a byte array and passes views of them to the two FromBytes functions, which hand
// each layer to its reader. The first of these returns a whole new MapData and the second fills in
// only the lattice, so they must run in that order.
bool readResource(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        bytes.clear();
        return false;
    }
    bytes = file.readAll();
    return true;
}

// The span borrows the array's memory, so the array must outlive it and stay unchanged meanwhile.
std::span<const uint8_t> asBytes(const QByteArray &bytes)
{
    return {reinterpret_cast<const uint8_t *>(bytes.constData()),
            static_cast<size_t>(bytes.size())};
}

} // namespace

MapData ReadSpatialDataFromBytes(std::span<const uint8_t> map, std::span<const uint8_t> lat,
                                 std::span<const uint8_t> lon, std::span<const uint8_t> tick,
                                 std::span<const uint8_t> tnum)
{
    MapData data;
    data.WorldExtent = kWorldExtent;
    // The outline's count is 1 even for empty input, which gives one polygon without parts.
    ReadPolyLayer(map, data.MapPolygons, data.MapPolygonCount);
    // From here on each vector also holds the record that ended the read: empty input gives a
    // count of 0 and one blank element.
    ReadLineLayer(lat, data.Lat4Lines, data.Lat4Count);
    ReadLineLayer(lon, data.Long4Lines, data.Long4Count);
    ReadTickLayer(tick, data.TopoTicks, data.TopoTickCount);
    ReadNumLayer(tnum, data.TopoNums, data.TopoNumCount);
    return data;
}

void ReadOpenSeriesLatticeFromBytes(MapData &data, std::span<const uint8_t> zoneLines,
                                    std::span<const uint8_t> zoneTicks,
                                    std::span<const uint8_t> openNums,
                                    std::span<const uint8_t> zoneBandLabels)
{
    ReadLineLayer(zoneLines, data.ZoneLines, data.ZoneLineCount);
    ReadTickLayer(zoneTicks, data.ZoneTicks, data.ZoneTickCount);
    ReadNumLayer(openNums, data.OpenNums, data.OpenNumCount);
    ReadNumLayer(zoneBandLabels, data.ZoneBandLabels, data.ZoneBandLabelCount);
}

bool ReadSpatialData(MapData &data)
{
    QByteArray map, lat, lon, tick, tnum;
    bool ok = readResource(QStringLiteral(":/map/RES1_MAP.bin"), map);
    // The call stands before "&& ok" so that the remaining resources are still read after one has
    // failed.
    ok = readResource(QStringLiteral(":/map/RES2_LAT.bin"), lat) && ok;
    ok = readResource(QStringLiteral(":/map/RES3_LONG.bin"), lon) && ok;
    ok = readResource(QStringLiteral(":/map/RES4_TICK.bin"), tick) && ok;
    ok = readResource(QStringLiteral(":/map/RES5_TNUM.bin"), tnum) && ok;
    // Replaces everything in data, lattice included, so the lattice has to be read afterwards.
    data = ReadSpatialDataFromBytes(asBytes(map), asBytes(lat), asBytes(lon), asBytes(tick),
                                    asBytes(tnum));

    QByteArray zoneLines, zoneTicks, openNums, zoneBandLabels;
    ok = readResource(QStringLiteral(":/map/RES6_OSLONG.bin"), zoneLines) && ok;
    ok = readResource(QStringLiteral(":/map/RES7_OSTICK.bin"), zoneTicks) && ok;
    ok = readResource(QStringLiteral(":/map/RES8_OSNUM.bin"), openNums) && ok;
    ok = readResource(QStringLiteral(":/map/RES9_OSEDGE.bin"), zoneBandLabels) && ok;
    ReadOpenSeriesLatticeFromBytes(data, asBytes(zoneLines), asBytes(zoneTicks), asBytes(openNums),
                                   asBytes(zoneBandLabels));
    return ok;
}

} // namespace quadrivo
