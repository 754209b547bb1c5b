// SPDX-License-Identifier: MIT
#include "cover/gdal_api.h"

#include <dlfcn.h>

namespace quadrivo {

namespace {
bool tried = false;
}

const GdalApi *LoadGdal()
{
    static const GdalApi *const api = []() -> const GdalApi * {
        tried = true;
        // The library the build was made against, by its soname, as PROJ is opened.
        void *library = dlopen(QUADRIVO_GDAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static GdalApi loaded;
        bool complete = true;
#define QUADRIVO_GDAL_FIND(name)                                                                   \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                      \
    complete = complete && loaded.name != nullptr;
        QUADRIVO_GDAL_FUNCTIONS(QUADRIVO_GDAL_FIND)
#undef QUADRIVO_GDAL_FIND
        if (!complete)
            return nullptr;
        // A file read here comes from anyone: GDAL must not go to the network on its behalf
        // (a VRT or a KML may name URLs), and its messages are ours to word.
        loaded.CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "1");
        loaded.CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", ".none");
        loaded.GDALAllRegister();
        return &loaded;
    }();
    return api;
}

bool GdalLoadTried()
{
    return tried;
}

} // namespace quadrivo
