// SPDX-License-Identifier: MIT
#include "datum/datum.h"

#include "datum/datum_area.h"
#include "datum/proj_api.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace quadrivo {

namespace {

// PROJ, once a conversion has opened it.
const ProjApi *P = nullptr;

struct Box {
    double South, North, West, East;
    bool contains(const GeoPoint &p) const
    {
        return South <= p.Latitude && p.Latitude <= North && West <= p.Longitude &&
               p.Longitude <= East;
    }
};

// PROJ tests an operation's area by its bounding box only, and the box of EPSG:1156 ("India -
// mainland onshore; Nepal") holds its neighbours and the sea too; IsInDatumArea follows the
// land instead. The islands its area leaves out get a refusal of their own: their boxes are the
// EPSG extents 4423 (Andaman and Nicobar Islands) and 4424 (Lakshadweep).
constexpr Box kAndamanNicobar{6.7, 13.73, 92.15, 94.33};
constexpr Box kLakshadweep{8.21, 11.76, 72.04, 73.76};

bool isIslandLeftOut(const GeoPoint &p)
{
    return kAndamanNicobar.contains(p) || kLakshadweep.contains(p);
}

DatumFault faultOutsideArea(const GeoPoint &p)
{
    return isIslandLeftOut(p) ? DatumFault::Islands : DatumFault::OutsideArea;
}

bool hasId(PJ *object, const char *code)
{
    const char *auth = P->proj_get_id_auth_name(object, 0);
    const char *id = P->proj_get_id_code(object, 0);
    return auth && id && std::strcmp(auth, "EPSG") == 0 && std::strcmp(id, code) == 0;
}

} // namespace

struct DatumConverter::Proj {
    PJ_CONTEXT *context = nullptr;
    PJ *everestToWgs84 = nullptr; // EPSG:1156, checked; null when it could not be had
    std::string name;
    double accuracy = 0;
    std::map<int, PJ *> utm; // by EPSG code of the UTM zone

    Proj()
    {
        P = LoadProj();
        if (!P)
            return;
        context = P->proj_context_create();
        if (!context)
            return;
        P->proj_log_level(context, PJ_LOG_NONE);
        // Ask for the operation by name, then check that PROJ gave the one asked for: the
        // right systems, a real shift with a stated accuracy, and nothing "ballpark".
        const std::string urn =
            "urn:ogc:def:coordinateOperation:EPSG::" + std::to_string(kEverestToWgs84Operation);
        PJ *op = P->proj_create(context, urn.c_str());
        if (!op)
            return;
        PJ *source = P->proj_get_source_crs(context, op);
        PJ *target = P->proj_get_target_crs(context, op);
        const double acc = P->proj_coordoperation_get_accuracy(context, op);
        const bool ok = hasId(op, std::to_string(kEverestToWgs84Operation).c_str()) && source &&
                        target && hasId(source, std::to_string(kEverestEpsg).c_str()) &&
                        hasId(target, std::to_string(kWgs84Epsg).c_str()) && acc > 0 && acc <= 30 &&
                        !P->proj_coordoperation_has_ballpark_transformation(context, op) &&
                        P->proj_coordoperation_is_instantiable(context, op);
        P->proj_destroy(source);
        P->proj_destroy(target);
        if (!ok) {
            P->proj_destroy(op);
            return;
        }
        everestToWgs84 = op;
        const char *opName = P->proj_get_name(op);
        name = opName ? opName : "";
        accuracy = acc;
    }

    ~Proj()
    {
        if (!P)
            return;
        for (auto &[code, op] : utm)
            P->proj_destroy(op);
        P->proj_destroy(everestToWgs84);
        if (context)
            P->proj_context_destroy(context);
    }

    // lat, lon in; lat, lon out (both systems put latitude first).
    std::optional<GeoPoint> run(PJ *op, PJ_DIRECTION direction, double a, double b)
    {
        P->proj_errno_reset(op);
        const PJ_COORD out = P->proj_trans(op, direction, PJ_COORD{{a, b, 0, 0}});
        if (P->proj_errno(op) != 0 || !std::isfinite(out.v[0]) || !std::isfinite(out.v[1]) ||
            out.v[0] == HUGE_VAL)
            return std::nullopt;
        return GeoPoint{out.v[0], out.v[1]};
    }
};

DatumConverter::DatumConverter() = default;
DatumConverter::~DatumConverter() = default;

DatumConverter &DatumConverter::shared()
{
    static DatumConverter converter;
    return converter;
}

DatumConverter::Proj &DatumConverter::proj()
{
    if (!m_proj)
        m_proj = std::make_unique<Proj>();
    return *m_proj;
}

bool DatumConverter::loaded() const
{
    return m_proj != nullptr;
}

std::string DatumConverter::operationName()
{
    return proj().name;
}

double DatumConverter::operationAccuracy()
{
    return proj().accuracy;
}

std::optional<GeoPoint> DatumConverter::convert(const GeoPoint &point, Datum from, Datum to,
                                                DatumFault &fault, AreaTest areaTest)
{
    fault = DatumFault::None;
    if (!std::isfinite(point.Latitude) || !std::isfinite(point.Longitude)) {
        fault = DatumFault::OutsideArea;
        return std::nullopt;
    }
    if (from == to)
        return point;
    Proj &p = proj();
    if (!p.everestToWgs84) {
        fault = DatumFault::Unavailable;
        return std::nullopt;
    }
    if (areaTest == AreaTest::Point && !IsInDatumArea(point)) {
        fault = faultOutsideArea(point);
        return std::nullopt;
    }
    std::optional<GeoPoint> result = p.run(p.everestToWgs84, from == Datum::Everest ? PJ_FWD : PJ_INV,
                                           point.Latitude, point.Longitude);
    // The shift is geocentric and the heights are not known, so the inverse is not quite the
    // forward run backwards (millimetres apart): solve the forward one instead, so that a point
    // converted there and back returns where it was.
    for (int i = 0; result && from == Datum::Wgs84 && i < 5; ++i) {
        const auto forward = p.run(p.everestToWgs84, PJ_FWD, result->Latitude, result->Longitude);
        if (!forward) {
            result.reset();
            break;
        }
        const double dLat = point.Latitude - forward->Latitude;
        const double dLon = point.Longitude - forward->Longitude;
        result->Latitude += dLat;
        result->Longitude += dLon;
        if (std::abs(dLat) < 1e-12 && std::abs(dLon) < 1e-12)
            break;
    }
    if (!result)
        fault = DatumFault::Unavailable;
    return result;
}

std::optional<GeoPoint> DatumConverter::convertBetween(int sourceEpsg, int targetEpsg,
                                                       const GeoPoint &point, DatumFault &fault)
{
    fault = DatumFault::None;
    Proj &p = proj();
    if (!p.context) {
        fault = DatumFault::Unavailable;
        return std::nullopt;
    }
    PJ_CONTEXT *ctx = p.context;
    PJ *source = P->proj_create(ctx, ("EPSG:" + std::to_string(sourceEpsg)).c_str());
    PJ *target = P->proj_create(ctx, ("EPSG:" + std::to_string(targetEpsg)).c_str());
    PJ_OPERATION_FACTORY_CONTEXT *factory = P->proj_create_operation_factory_context(ctx, nullptr);
    PJ_OBJ_LIST *operations = nullptr;
    if (source && target && factory) {
        P->proj_operation_factory_context_set_area_of_interest(ctx, factory, point.Longitude,
                                                            point.Latitude, point.Longitude,
                                                            point.Latitude);
        P->proj_operation_factory_context_set_spatial_criterion(
            ctx, factory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
        P->proj_operation_factory_context_set_grid_availability_use(
            ctx, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
        operations = P->proj_create_operations(ctx, source, target, factory);
    }
    PJ *best = operations && P->proj_list_get_count(operations) > 0
                   ? P->proj_list_get(ctx, operations, 0)
                   : nullptr;
    std::optional<GeoPoint> result;
    if (!best) {
        fault = DatumFault::Unavailable;
    } else if (P->proj_coordoperation_has_ballpark_transformation(ctx, best)) {
        // PROJ offers a zero shift when it knows nothing better: a wrong answer, not one.
        fault = DatumFault::NoTransformation;
    } else if (hasId(best, std::to_string(kEverestToWgs84Operation).c_str()) &&
               !IsInDatumArea(point)) {
        fault = faultOutsideArea(point);
    } else {
        result = p.run(best, PJ_FWD, point.Latitude, point.Longitude);
        if (!result)
            fault = DatumFault::Unavailable;
    }
    P->proj_destroy(best);
    P->proj_list_destroy(operations);
    P->proj_operation_factory_context_destroy(factory);
    P->proj_destroy(source);
    P->proj_destroy(target);
    return result;
}

std::optional<GeoPoint> DatumConverter::fromUtm(int zone, bool north, double easting,
                                                double northing, DatumFault &fault)
{
    fault = DatumFault::None;
    // Eastings stay within some 700 km of the central meridian's 500 km; northings within the
    // hemisphere's 10,000 km.
    if (zone < 1 || zone > 60 || !(easting > 0 && easting < 1'000'000) ||
        !(northing >= 0 && northing <= 10'000'000)) {
        fault = DatumFault::BadUtm;
        return std::nullopt;
    }
    Proj &p = proj();
    if (!p.context) {
        fault = DatumFault::Unavailable;
        return std::nullopt;
    }
    const int code = (north ? 32600 : 32700) + zone;
    PJ *&op = p.utm[code];
    if (!op) {
        op = P->proj_create_crs_to_crs(p.context, ("EPSG:" + std::to_string(code)).c_str(),
                                    "EPSG:4326", nullptr);
        if (!op) {
            p.utm.erase(code);
            fault = DatumFault::Unavailable;
            return std::nullopt;
        }
    }
    const auto result = p.run(op, PJ_FWD, easting, northing);
    if (!result)
        fault = DatumFault::BadUtm;
    return result;
}

} // namespace quadrivo
