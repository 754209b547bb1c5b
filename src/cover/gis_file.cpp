// SPDX-License-Identifier: MIT
#include "cover/gis_file.h"

#include "cover/gdal_api.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace quadrivo {

namespace {

// Turns the layers of a GIS file into CoverFeatures in WGS 84, with each failure put in the
// result's Fault. ReadGisFile checks the path, loads GDAL, opens the file, picks the layers and
// gives each its own Reader, which walks a feature's geometry down to simple parts, checks their
// range and converts them. The GDAL calls go through this pointer, so ReadGisFile must set it
// before it creates a Reader or one of the small owners of handles below, whose destructors use it
// too. The first fault ends the reading.
const GdalApi *G = nullptr;

// Formats of files people bring; no format that reads other files or URLs it names (VRT, GML's
// schemas), nor databases. LIBKML reads what web maps and globes export, KMZ and their
// recorded tracks (gx:Track), which the KML driver does not; it reads a KMZ's own members only
// and leaves network links unfollowed. KML is there for a GDAL built without libkml.
const char *const kDrivers[] = {"GPX",          "LIBKML",         "KML",  "GeoJSON",
                                "GeoJSONSeq",   "ESRI Shapefile", "GPKG", "FlatGeobuf",
                                "MapInfo File", nullptr};

// Closes the dataset on whichever return leaves ReadGisFile. Layer handles belong to the dataset
// and must not be used after it. Not to be copied, as two owners would close one handle twice.
struct Dataset {
    GDALDatasetH handle = nullptr;
    ~Dataset()
    {
        if (handle)
            G->GDALClose(handle);
    }
};

struct Srs {
    OGRSpatialReferenceH handle = nullptr;
    ~Srs()
    {
        if (handle)
            G->OSRDestroySpatialReference(handle);
    }
};

struct Transform {
    OGRCoordinateTransformationH handle = nullptr;
    ~Transform()
    {
        if (handle)
            G->OCTDestroyCoordinateTransformation(handle);
    }
};

// Borrows the transform, which must outlive it; a null one leaves coordinates as they are. One
// Reader serves a whole layer, so its vertex buffers are reused from feature to feature.
class Reader {
public:
    Reader(OGRCoordinateTransformationH transform, bool degrees)
        : m_transform(transform), m_degrees(degrees)
    {
    }

    // A vertex read as degrees that cannot be degrees, if one was.
    const std::optional<GeoPoint> &notDegrees() const { return m_notDegrees; }

    // Appends the geometry's parts to the feature, calling itself for collections, so that a
    // multi-part geometry ends up in one CoverFeature. A null or empty geometry adds nothing and
    // is no failure. False means a vertex was out of range or could not be converted; the feature
    // may then be partly filled.
    bool add(OGRGeometryH g, CoverFeature &feature)
    {
        if (!g || G->OGR_G_IsEmpty(g))
            return true;
        switch (G->OGR_GT_Flatten(G->OGR_G_GetGeometryType(g))) {
        case wkbPoint:
            if (!read(g))
                return false;
            feature.Points.push_back(m_points.front());
            return true;
        case wkbLineString:
        case wkbLinearRing:
            if (!read(g))
                return false;
            feature.Lines.push_back(m_points);
            return true;
        case wkbPolygon: {
            std::vector<std::vector<GeoPoint>> rings;
            for (int i = 0; i < G->OGR_G_GetGeometryCount(g); ++i) {
                if (!read(G->OGR_G_GetGeometryRef(g, i)))
                    return false;
                rings.push_back(m_points);
            }
            if (!rings.empty())
                feature.Polygons.push_back(std::move(rings));
            return true;
        }
        case wkbMultiPoint:
        case wkbMultiLineString:
        case wkbMultiPolygon:
        case wkbGeometryCollection:
            for (int i = 0; i < G->OGR_G_GetGeometryCount(g); ++i)
                if (!add(G->OGR_G_GetGeometryRef(g, i), feature))
                    return false;
            return true;
        default: {
            // Arcs and curved areas, in straight pieces of GDAL's default step.
            OGRGeometryH linear = G->OGR_G_GetLinearGeometry(g, 0, nullptr);
            if (!linear)
                return true;
            const OGRwkbGeometryType type = G->OGR_GT_Flatten(G->OGR_G_GetGeometryType(linear));
            bool done = true;
            // Where linearising leaves the type as it was, add would come back to this branch
            // without end, so such a geometry is passed over as if empty. The linear geometry is a
            // new one, owned here, unlike the borrowed parts above.
            if (type != G->OGR_GT_Flatten(G->OGR_G_GetGeometryType(g)))
                done = add(linear, feature);
            G->OGR_G_DestroyGeometry(linear);
            return done;
        }
        }
    }

private:
    // The vertices of a simple geometry into m_points, in WGS 84.
    bool read(OGRGeometryH g)
    {
        const int n = G->OGR_G_GetPointCount(g);
        m_x.resize(size_t(n));
        m_y.resize(size_t(n));
        if (n > 0)
            G->OGR_G_GetPoints(g, m_x.data(), sizeof(double), m_y.data(), sizeof(double), nullptr,
                               0);
        // A Shapefile without its .prj, or a GeoJSON of metres without its "crs", comes as
        // degrees: say so, rather than that metres lie beyond the index map.
        for (size_t i = 0; m_degrees && i < size_t(n); ++i)
            if (!(std::abs(m_y[i]) <= 90 && std::abs(m_x[i]) <= 180)) {
                m_notDegrees = GeoPoint{m_y[i], m_x[i]};
                return false;
            }
        if (m_transform && n > 0 &&
            !G->OCTTransform(m_transform, n, m_x.data(), m_y.data(), nullptr))
            return false;
        m_points.resize(size_t(n));
        for (size_t i = 0; i < size_t(n); ++i)
            m_points[i] = {m_y[i], m_x[i]};
        return true;
    }

    OGRCoordinateTransformationH m_transform;
    bool m_degrees;
    std::optional<GeoPoint> m_notDegrees;
    std::vector<double> m_x, m_y;
    std::vector<GeoPoint> m_points;
};

std::string srsName(OGRSpatialReferenceH srs)
{
    const char *auth = G->OSRGetAuthorityName(srs, nullptr);
    const char *code = G->OSRGetAuthorityCode(srs, nullptr);
    return auth && code ? std::string(auth) + ":" + code : std::string("?");
}

} // namespace

GisFile ReadGisFile(const std::string &path, const std::vector<std::string> &layers)
{
    GisFile file;
    // A plain file only: GDAL would also take /vsicurl/ URLs and archives' members for names.
    struct stat info {};
    // rfind from position 0 matches at the start alone: "/vsizip/a.zip" is turned away,
    // "maps/vsi.gpx" is not.
    if (path.empty() || path.rfind("/vsi", 0) == 0 || stat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        file.Fault = GisFileFault::NotAFile;
        return file;
    }
    G = LoadGdal();
    if (!G) {
        file.Fault = GisFileFault::Unavailable;
        return file;
    }
    G->CPLPushErrorHandler(G->CPLQuietErrorHandler);
    // Declared before the dataset, so it is destroyed after it and messages from closing the file
    // are still kept quiet.
    struct PopHandler {
        ~PopHandler() { G->CPLPopErrorHandler(); }
    } pop;
    // Clears any earlier error, so that Detail below holds what this opening reported.
    G->CPLErrorReset();
    Dataset dataset;
    dataset.handle =
        G->GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, kDrivers, nullptr, nullptr);
    if (!dataset.handle) {
        file.Fault = GisFileFault::Unreadable;
        file.Detail = G->CPLGetLastErrorMsg();
        return file;
    }
    const char *driver = G->GDALGetDriverShortName(G->GDALGetDatasetDriver(dataset.handle));
    file.Driver = driver ? driver : "";
    std::vector<OGRLayerH> chosen;
    for (int i = 0; i < G->GDALDatasetGetLayerCount(dataset.handle); ++i) {
        OGRLayerH layer = G->GDALDatasetGetLayer(dataset.handle, i);
        const std::string name = G->OGR_L_GetName(layer);
        file.Layers.push_back(name);
        // These two are still listed in Layers, and are read when asked for by name.
        const bool points =
            file.Driver == "GPX" && (name == "track_points" || name == "route_points");
        if (layers.empty() && !points)
            chosen.push_back(layer);
    }
    if (!layers.empty()) {
        for (const std::string &name : layers) {
            const auto found = std::find(file.Layers.begin(), file.Layers.end(), name);
            if (found == file.Layers.end()) {
                file.Fault = GisFileFault::UnknownLayer;
                file.Detail = name;
                return file;
            }
            // Layers was filled in index order, so the position of a name is GDAL's layer index:
            // with waypoints, routes, tracks, "tracks" gives 2.
            OGRLayerH layer =
                G->GDALDatasetGetLayer(dataset.handle, int(found - file.Layers.begin()));
            // A layer named twice is read once, else its features would count double.
            if (std::find(chosen.begin(), chosen.end(), layer) == chosen.end())
                chosen.push_back(layer);
        }
    }

    Srs wgs84;
    wgs84.handle = G->OSRNewSpatialReference(nullptr);
    G->OSRImportFromEPSG(wgs84.handle, 4326);
    // EPSG:4326 puts latitude first; this order makes x the longitude and y the latitude, as
    // Reader takes them.
    G->OSRSetAxisMappingStrategy(wgs84.handle, OAMS_TRADITIONAL_GIS_ORDER);
    int64_t features = 0;
    for (OGRLayerH layer : chosen) {
        file.LayersRead.push_back(G->OGR_L_GetName(layer));
        Transform transform;
        Srs source;
        // Stays true without a coordinate system, so the range check applies; a projected system,
        // in metres say, turns it off.
        bool degrees = true;
        if (OGRSpatialReferenceH srs = G->OGR_L_GetSpatialRef(layer)) {
            degrees = G->OSRIsGeographic(srs) != 0;
            // The layer owns srs, so the axis order is set on a copy.
            source.handle = G->OSRClone(srs);
            G->OSRSetAxisMappingStrategy(source.handle, OAMS_TRADITIONAL_GIS_ORDER);
            transform.handle = G->OCTNewCoordinateTransformation(source.handle, wgs84.handle);
            if (!transform.handle) {
                file.Fault = GisFileFault::BadCrs;
                file.Detail = srsName(srs);
                return file;
            }
        }
        // No coordinate system: the formats that have none are in WGS 84 (GeoJSON, KML).
        Reader reader(transform.handle, degrees);
        G->OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = G->OGR_L_GetNextFeature(layer)) {
            ++features;
            CoverFeature read;
            // The geometry belongs to the feature, so it must be read before the feature is
            // destroyed.
            const bool ok = reader.add(G->OGR_F_GetGeometryRef(feature), read);
            G->OGR_F_Destroy(feature);
            if (!ok && reader.notDegrees()) {
                file.Fault = GisFileFault::NotDegrees;
                file.At = *reader.notDegrees();
                return file;
            }
            if (!ok) {
                file.Fault = GisFileFault::BadCrs;
                file.Detail = source.handle ? srsName(source.handle) : "";
                return file;
            }
            if (!read.empty())
                file.Features.push_back(std::move(read));
        }
    }
    // The count includes features without geometry: five bare table rows give NoGeometry, no rows
    // give Empty.
    if (features == 0)
        file.Fault = GisFileFault::Empty;
    else if (file.Features.empty())
        file.Fault = GisFileFault::NoGeometry;
    return file;
}

} // namespace quadrivo
