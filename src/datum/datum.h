// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quadrivo {

// The datum a coordinate is given in. Old-series sheets are drawn on the Everest spheroid with
// the Indian datum (Kalianpur 1975); Open Series sheets, GPS receivers and web maps use WGS 84.
enum class Datum { Everest, Wgs84 };

// Decimal degrees north and east.
struct GeoPoint {
    double Latitude = 0;
    double Longitude = 0;
    bool operator==(const GeoPoint &) const = default;
};

// Why a point could not be converted; the program words it in the user's language.
enum class DatumFault {
    None,
    OutsideArea,      // in no 7'30" cell of mainland India or Nepal, where the transformation holds
    Islands,          // the Andaman and Nicobar or the Lakshadweep islands, which it leaves out
    NoTransformation, // no transformation but a "ballpark" one that shifts by nothing
    Unavailable,      // PROJ or its database could not give the transformation
    BadUtm,           // a UTM zone or position that is not one
};

// The transformation from Kalianpur 1975 (EPSG:4146) to WGS 84 (EPSG:4326), EPSG:1156: a
// geocentric translation known to about 22 m.
inline constexpr int kEverestEpsg = 4146;
inline constexpr int kWgs84Epsg = 4326;
inline constexpr int kEverestToWgs84Operation = 1156;
inline constexpr double kDatumShiftAccuracyMetres = 22.0;

// Which test says that the transformation holds where a point is converted.
enum class AreaTest {
    Point,       // the point's own 7'30" cell holds land (IsInDatumArea)
    SheetOnLand, // the caller found that the point's sheet touches that land (BoxTouchesDatumArea)
};

// Converts between the datums with PROJ. The PROJ context is made on the first conversion, not
// before, so that a run that converts nothing does not load PROJ's database. One thread only.
class DatumConverter {
public:
    DatumConverter();
    ~DatumConverter();
    DatumConverter(const DatumConverter &) = delete;
    DatumConverter &operator=(const DatumConverter &) = delete;

    // The program's one converter.
    static DatumConverter &shared();

    // point in datum from, to datum to; nothing (and why in fault) where the transformation
    // does not hold or cannot be had. A point of a sheet that touches the land is converted
    // with SheetOnLand wherever it lies, so the sheet moves whole.
    std::optional<GeoPoint> convert(const GeoPoint &point, Datum from, Datum to, DatumFault &fault,
                                    AreaTest areaTest = AreaTest::Point);

    // Asks PROJ for its best transformation between two geographic systems at the point, as a
    // GIS would, and refuses a "ballpark" answer rather than shift the point by nothing, and
    // EPSG:1156 where convert would refuse it.
    std::optional<GeoPoint> convertBetween(int sourceEpsg, int targetEpsg, const GeoPoint &point,
                                           DatumFault &fault);

    // A WGS 84 UTM position (zone 1-60, northern or southern hemisphere) in degrees.
    std::optional<GeoPoint> fromUtm(int zone, bool north, double easting, double northing,
                                    DatumFault &fault);

    // Whether PROJ has been loaded yet.
    bool loaded() const;
    // The name and stated accuracy of the transformation in use, as PROJ's database gives them;
    // empty and 0 when it could not be had.
    std::string operationName();
    double operationAccuracy();

private:
    struct Proj;
    Proj &proj();
    std::unique_ptr<Proj> m_proj;
};

} // namespace quadrivo
