// SPDX-License-Identifier: MIT
#include "datum/proj_api.h"

#include <dlfcn.h>

namespace quadrivo {

const ProjApi *LoadProj()
{
    static const ProjApi *const api = []() -> const ProjApi * {
        // The library the build was made against, by its soname: another major version may
        // have other signatures.
        void *library = dlopen(QUADRIVO_PROJ_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static ProjApi loaded;
        bool complete = true;
#define QUADRIVO_PROJ_FIND(name)                                                                 \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                    \
    complete = complete && loaded.name != nullptr;
        QUADRIVO_PROJ_FUNCTIONS(QUADRIVO_PROJ_FIND)
#undef QUADRIVO_PROJ_FIND
        return complete ? &loaded : nullptr;
    }();
    return api;
}

} // namespace quadrivo
