// SPDX-License-Identifier: MIT
#pragma once

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

namespace quadrivo {

// The GDAL functions the reading of GIS files uses. GDAL is opened when a file is read, not
// linked: it brings in some hundred libraries (every format's), which a run that reads no file
// should not load at start.
#define QUADRIVO_GDAL_FUNCTIONS(X)                                                                 \
    X(CPLErrorReset)                                                                               \
    X(CPLGetLastErrorMsg)                                                                          \
    X(CPLPushErrorHandler)                                                                         \
    X(CPLPopErrorHandler)                                                                          \
    X(CPLQuietErrorHandler)                                                                        \
    X(CPLSetConfigOption)                                                                          \
    X(GDALAllRegister)                                                                             \
    X(GDALClose)                                                                                   \
    X(GDALDatasetGetLayer)                                                                         \
    X(GDALDatasetGetLayerByName)                                                                   \
    X(GDALDatasetGetLayerCount)                                                                    \
    X(GDALGetDatasetDriver)                                                                        \
    X(GDALGetDriverShortName)                                                                      \
    X(GDALOpenEx)                                                                                  \
    X(OCTDestroyCoordinateTransformation)                                                          \
    X(OCTNewCoordinateTransformation)                                                              \
    X(OCTTransform)                                                                                \
    X(OGR_F_Destroy)                                                                               \
    X(OGR_F_GetGeometryRef)                                                                        \
    X(OGR_G_DestroyGeometry)                                                                       \
    X(OGR_G_GetGeometryCount)                                                                      \
    X(OGR_G_GetGeometryRef)                                                                        \
    X(OGR_G_GetGeometryType)                                                                       \
    X(OGR_G_GetLinearGeometry)                                                                     \
    X(OGR_G_GetPointCount)                                                                         \
    X(OGR_G_GetPoints)                                                                             \
    X(OGR_G_IsEmpty)                                                                               \
    X(OGR_GT_Flatten)                                                                              \
    X(OGR_L_GetName)                                                                               \
    X(OGR_L_GetNextFeature)                                                                        \
    X(OGR_L_GetSpatialRef)                                                                         \
    X(OGR_L_ResetReading)                                                                          \
    X(OSRClone)                                                                                    \
    X(OSRDestroySpatialReference)                                                                  \
    X(OSRGetAuthorityCode)                                                                         \
    X(OSRGetAuthorityName)                                                                         \
    X(OSRImportFromEPSG)                                                                           \
    X(OSRIsGeographic)                                                                             \
    X(OSRNewSpatialReference)                                                                      \
    X(OSRSetAxisMappingStrategy)

// One macro list drives the whole binding: it shapes this table of function pointers here, and
// LoadGdal runs the same list again to look each function up by its name in the opened library.
// LoadGdal hands out the table when the lookups have all succeeded and null otherwise, so a caller
// tests the one pointer it gets and then calls through the members without testing them. A
// function to be called through the table needs just its entry in the list, which gives it both
// its member and its lookup. The table LoadGdal fills is static, so the pointer stays good for
// later calls.
struct GdalApi {
// decltype takes the pointer type from GDAL's own declaration, so a call through the member is
// checked like a direct call, and as its operand is never evaluated, it leaves no reference for
// the linker to resolve. The leading :: names the global function, since the member being declared
// bears the same name.
#define QUADRIVO_GDAL_POINTER(name) decltype(&::name) name = nullptr;
    // X(GDALClose), for instance, becomes decltype(&::GDALClose) GDALClose = nullptr; with the
    // semicolon coming from the macro, hence none here. An entry is a condition as well as a
    // member: a GDAL library that lacks one listed function makes LoadGdal return null, and no
    // file can be read with it.
    QUADRIVO_GDAL_FUNCTIONS(QUADRIVO_GDAL_POINTER)
#undef QUADRIVO_GDAL_POINTER
};

// Opens GDAL once, finds its functions and registers its drivers; nothing when the library or
// one of them is missing.
const GdalApi *LoadGdal();
// Whether LoadGdal has been called (and so GDAL mapped into the process).
bool GdalLoadTried();

} // namespace quadrivo
