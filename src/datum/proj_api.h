// SPDX-License-Identifier: MIT
#pragma once

#include <geodesic.h>
#include <proj.h>

namespace quadrivo {

// The PROJ functions the datums use. PROJ is opened on the first conversion, not linked: the
// library and what it brings in (curl, TIFF, SQLite, TLS) take some 20 ms to load, which a run
// that converts nothing would pay at every start.
#define QUADRIVO_PROJ_FUNCTIONS(X)                                                                 \
    X(geod_init)                                                                                   \
    X(geod_inverse)                                                                                \
    X(geod_polygonarea)                                                                            \
    X(proj_context_create)                                                                         \
    X(proj_context_destroy)                                                                        \
    X(proj_coordoperation_get_accuracy)                                                            \
    X(proj_coordoperation_has_ballpark_transformation)                                             \
    X(proj_coordoperation_is_instantiable)                                                         \
    X(proj_create)                                                                                 \
    X(proj_create_crs_to_crs)                                                                      \
    X(proj_create_operation_factory_context)                                                       \
    X(proj_create_operations)                                                                      \
    X(proj_destroy)                                                                                \
    X(proj_errno)                                                                                  \
    X(proj_errno_reset)                                                                            \
    X(proj_get_id_auth_name)                                                                       \
    X(proj_get_id_code)                                                                            \
    X(proj_get_name)                                                                               \
    X(proj_get_source_crs)                                                                         \
    X(proj_get_target_crs)                                                                         \
    X(proj_list_destroy)                                                                           \
    X(proj_list_get)                                                                               \
    X(proj_list_get_count)                                                                         \
    X(proj_log_level)                                                                              \
    X(proj_operation_factory_context_destroy)                                                      \
    X(proj_operation_factory_context_set_area_of_interest)                                         \
    X(proj_operation_factory_context_set_grid_availability_use)                                    \
    X(proj_operation_factory_context_set_spatial_criterion)                                        \
    X(proj_trans)

// Keeps one typed pointer for each PROJ function in the list above, so that PROJ is called through
// this table and not through linked symbols. LoadProj runs the same list to look each name up and
// fill the member of that name, which keeps the members and the lookups in step. It hands the
// table out only when every lookup succeeded, so callers test the returned pointer once and not
// each member. A name added to the list therefore becomes a requirement: a library without it
// makes LoadProj return null, and every conversion that needs PROJ is then refused.
struct ProjApi {
// For proj_trans this gives decltype(&::proj_trans) proj_trans = nullptr; so the signature comes
// from proj.h and calls are checked against it. decltype does not evaluate its operand, so naming
// the function here creates no need to link PROJ. The leading :: picks the global function, not
// the member of the same name being declared.
#define QUADRIVO_PROJ_POINTER(name) decltype(&::name) name = nullptr;
    // The helper macro ends each member with its own semicolon, so the list needs no separators.
    QUADRIVO_PROJ_FUNCTIONS(QUADRIVO_PROJ_POINTER)
#undef QUADRIVO_PROJ_POINTER
};

// Opens PROJ once and finds its functions; nothing when the library or one of them is missing.
const ProjApi *LoadProj();

} // namespace quadrivo
