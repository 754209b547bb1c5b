// SPDX-License-Identifier: MIT
#include "country_outline.h"

#include <gdal.h>
#include <ogr_api.h>

#include <memory>
#include <type_traits>

namespace quadrivo::mapgen {

namespace {

// Pulls one feature's polygons out of a vector file and appends them to the caller's list. The
// search goes through the layers that have an "id" field; a matching feature's geometry goes to
// addPolygon, which has ringOf copy each ring into points. The two deleters hand the dataset and
// the features to unique_ptr, so an early return releases them too, each feature before the
// dataset it came from.
struct DatasetCloser {
    void operator()(void *dataset) const { GDALClose(dataset); }
};
struct FeatureDestroyer {
    void operator()(OGRFeatureH feature) const { OGR_F_Destroy(feature); }
};

std::vector<QPointF> ringOf(OGRGeometryH ring)
{
    std::vector<QPointF> points;
    const int count = OGR_G_GetPointCount(ring);
    for (int i = 0; i < count; ++i)
        points.emplace_back(OGR_G_GetX(ring, i), OGR_G_GetY(ring, i));
    return points;
}

// Appends nothing when it returns false. wkbFlatten drops the Z and M flags, so a polygon with
// heights still counts as a polygon.
bool addPolygon(OGRGeometryH polygon, std::vector<LandPolygon> &polygons)
{
    if (wkbFlatten(OGR_G_GetGeometryType(polygon)) != wkbPolygon)
        return false;
    LandPolygon land;
    for (int i = 0; i < OGR_G_GetGeometryCount(polygon); ++i)
        land.rings.push_back(ringOf(OGR_G_GetGeometryRef(polygon, i)));
    polygons.push_back(std::move(land));
    return true;
}

} // namespace

bool readCountryOutline(const QString &fileName, const QString &id,
                        std::vector<LandPolygon> &polygons, QString &error)
{
    GDALAllRegister();
    const std::unique_ptr<void, DatasetCloser> dataset(
        GDALOpenEx(fileName.toLocal8Bit().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr,
                   nullptr, nullptr));
    if (!dataset) {
        error = QStringLiteral("cannot read %1 as vector data").arg(fileName);
        return false;
    }
    // The id is compared as text, so "4" does not match "004"; a numeric field is formatted first.
    const QByteArray wanted = id.toUtf8();
    int found = 0;
    for (int l = 0; l < GDALDatasetGetLayerCount(dataset.get()); ++l) {
        OGRLayerH layer = GDALDatasetGetLayer(dataset.get(), l);
        const int idField = OGR_FD_GetFieldIndex(OGR_L_GetLayerDefn(layer), "id");
        if (idField < 0)
            continue;
        OGR_L_ResetReading(layer);
        while (const std::unique_ptr<std::remove_pointer_t<OGRFeatureH>, FeatureDestroyer> feature{
            OGR_L_GetNextFeature(layer)}) {
            if (wanted != OGR_F_GetFieldAsString(feature.get(), idField))
                continue;
            ++found;
            // The geometry still belongs to the feature, so it is not destroyed here and must not
            // be used after this pass of the loop.
            OGRGeometryH geometry = OGR_F_GetGeometryRef(feature.get());
            if (!geometry) {
                error = QStringLiteral("feature %1 of %2 has no geometry").arg(id, fileName);
                return false;
            }
            bool ok = true;
            if (wkbFlatten(OGR_G_GetGeometryType(geometry)) == wkbMultiPolygon) {
                for (int i = 0; ok && i < OGR_G_GetGeometryCount(geometry); ++i)
                    ok = addPolygon(OGR_G_GetGeometryRef(geometry, i), polygons);
            } else {
                ok = addPolygon(geometry, polygons);
            }
            if (!ok) {
                error = QStringLiteral("feature %1 of %2 is not polygons").arg(id, fileName);
                return false;
            }
        }
    }
    // The search does not stop at the first match, so a duplicate in a later layer is caught as
    // well. By then its polygons are already in the list: on failure the caller should discard it.
    if (found != 1) {
        error = QStringLiteral("%1 has %2 features with id %3; one expected")
                    .arg(fileName)
                    .arg(found)
                    .arg(id);
        return false;
    }
    return true;
}

} // namespace quadrivo::mapgen
