// SPDX-License-Identifier: MIT
#pragma once

#include "cover/cover.h"

#include <string>
#include <vector>

namespace quadrivo {

enum class GisFileFault {
    None,
    Unavailable,  // GDAL could not be loaded
    NotAFile,     // no such file, or not a plain file
    Unreadable,   // no format the program reads takes it (Detail: GDAL's word)
    UnknownLayer, // Detail: the layer asked for
    Empty,        // no features in the layers read
    NoGeometry,   // features, but none with a geometry
    BadCrs,       // its coordinate system cannot be converted to WGS 84 (Detail: its name)
    NotDegrees,   // read as degrees, but beyond ±90° or ±180° (At): no or a wrong system
};

struct GisFile {
    GisFileFault Fault = GisFileFault::None;
    std::string Detail;
    std::vector<std::string> Layers; // every layer of the file
    std::vector<std::string> LayersRead;
    std::vector<CoverFeature> Features; // in WGS 84, longitude and latitude as GDAL gives them
    std::string Driver;                 // GDAL's name of the format: "GPX", "GeoJSON"
    GeoPoint At;                        // NotDegrees: the first such point, as read
};

// Reads the features of a GIS file (GPX, KML, GeoJSON, Shapefile, GeoPackage, FlatGeobuf,
// MapInfo) through GDAL, converted to WGS 84 from each layer's coordinate system. Without
// layers, every layer but a GPX file's track_points and route_points, which repeat its tracks
// and routes point by point; with them, those layers only.
GisFile ReadGisFile(const std::string &path, const std::vector<std::string> &layers = {});

} // namespace quadrivo
