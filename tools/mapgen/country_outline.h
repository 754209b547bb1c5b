// SPDX-License-Identifier: MIT
#pragma once

#include "area_cells.h"

#include <QString>

#include <vector>

namespace quadrivo::mapgen {

// The polygons of the feature whose "id" field is id (Natural Earth's ISO 3166 numeric code, as
// world-atlas carries it) in any vector file GDAL reads: world-atlas's TopoJSON as packed, or
// the GeoJSON cut from it. Coordinates as stored: longitude, latitude. False with a message
// when the file cannot be read or holds no such feature, or more than one.
bool readCountryOutline(const QString &fileName, const QString &id,
                        std::vector<LandPolygon> &polygons, QString &error);

} // namespace quadrivo::mapgen
