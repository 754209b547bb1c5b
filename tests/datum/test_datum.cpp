// SPDX-License-Identifier: MIT
#include "datum/datum.h"
#include "datum/point_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quadrivo {
namespace {

// A degree of latitude is some 111 km: 1e-7° is about a centimetre.
constexpr double kCentimetre = 1e-7;

struct Place {
    const char *name;
    GeoPoint wgs84;
    GeoPoint everest; // the same ground point in Kalianpur 1975
};

// The Everest coordinates are PROJ's own, from
//   echo "LAT LON" | cs2cs -f %.8f EPSG:4326 EPSG:4146
// (PROJ 9.1, which picks EPSG:1156 there).
const Place kPlaces[] = {
    {"Delhi", {28.6, 77.2495}, {28.59995521, 77.25078107}},
    {"Bhuj", {23.2420, 69.6669}, {23.24149204, 69.66710400}},
    {"Itanagar", {27.0844, 93.6053}, {27.08393558, 93.60873556}},
    {"Shimla", {31.1048, 77.1734}, {31.10500092, 77.17470256}},
    {"Thiruvananthapuram", {8.5241, 76.9366}, {8.52236670, 76.93769923}},
    {"Srinagar", {34.0837, 74.7973}, {34.08422499, 74.79829340}},
};

TEST(DatumConverter, AgreesWithPROJsCommandLineAtNamedPlaces)
{
    DatumConverter converter;
    for (const Place &place : kPlaces) {
        SCOPED_TRACE(place.name);
        DatumFault fault = DatumFault::Unavailable;
        const auto everest = converter.convert(place.wgs84, Datum::Wgs84, Datum::Everest, fault);
        ASSERT_TRUE(everest);
        EXPECT_EQ(fault, DatumFault::None);
        EXPECT_NEAR(everest->Latitude, place.everest.Latitude, kCentimetre);
        EXPECT_NEAR(everest->Longitude, place.everest.Longitude, kCentimetre);
    }
}

TEST(DatumConverter, RoundTripReturnsWithinAMillimetre)
{
    DatumConverter converter;
    for (const Place &place : kPlaces) {
        SCOPED_TRACE(place.name);
        DatumFault fault;
        const auto there = converter.convert(place.everest, Datum::Everest, Datum::Wgs84, fault);
        ASSERT_TRUE(there);
        const auto back = converter.convert(*there, Datum::Wgs84, Datum::Everest, fault);
        ASSERT_TRUE(back);
        EXPECT_LT(std::abs(back->Latitude - place.everest.Latitude) *
                      MetresPerSecondNorth(place.everest.Latitude) * 3600,
                  0.001);
        EXPECT_LT(std::abs(back->Longitude - place.everest.Longitude) *
                      MetresPerSecondEast(place.everest.Latitude) * 3600,
                  0.001);
    }
}

TEST(DatumConverter, UsesTheNamedTransformationAndLoadsOnlyWhenNeeded)
{
    DatumConverter converter;
    DatumFault fault;
    // The same datum needs no PROJ.
    EXPECT_EQ(converter.convert(kPlaces[0].wgs84, Datum::Wgs84, Datum::Wgs84, fault),
              kPlaces[0].wgs84);
    EXPECT_FALSE(converter.loaded());
    EXPECT_EQ(converter.operationName(), "Kalianpur 1975 to WGS 84 (1)");
    EXPECT_EQ(converter.operationAccuracy(), kDatumShiftAccuracyMetres);
    EXPECT_TRUE(converter.loaded());
    // Asked the way a GIS asks, PROJ picks the same operation on the mainland.
    const auto best = converter.convertBetween(kEverestEpsg, kWgs84Epsg, kPlaces[0].everest, fault);
    const auto named =
        converter.convert(kPlaces[0].everest, Datum::Everest, Datum::Wgs84, fault);
    ASSERT_TRUE(best && named);
    EXPECT_NEAR(best->Latitude, named->Latitude, 1e-12);
    EXPECT_NEAR(best->Longitude, named->Longitude, 1e-12);
}

// Where convert refuses a point (test_datum_area.cpp), a GIS's request is refused too: PROJ
// tests EPSG:1156's area by its bounding box only, which holds the islands and Dhaka.
TEST(DatumConverter, RefusesWhereNoTransformationHoldsWhenAskedAsAGisAsks)
{
    DatumConverter converter;
    for (const auto &[point, expected] :
         {std::pair{GeoPoint{11.6234, 92.7265}, DatumFault::Islands},
          {GeoPoint{23.7104, 90.4074}, DatumFault::OutsideArea}}) {
        DatumFault fault = DatumFault::None;
        EXPECT_FALSE(converter.convertBetween(kEverestEpsg, kWgs84Epsg, point, fault));
        EXPECT_EQ(fault, expected);
    }
}

TEST(DatumConverter, RefusesTheBallparkShiftOfOlderKalianpurDatums)
{
    // Kalianpur 1937 and 1880 have no transformation for India; PROJ would shift by nothing.
    DatumConverter converter;
    for (const int epsg : {4144, 4243}) {
        SCOPED_TRACE(epsg);
        DatumFault fault = DatumFault::None;
        EXPECT_FALSE(converter.convertBetween(epsg, kWgs84Epsg, kPlaces[0].everest, fault));
        EXPECT_EQ(fault, DatumFault::NoTransformation);
    }
}

TEST(DatumConverter, ReadsUtmAsGpsReceiversPrintIt)
{
    DatumConverter converter;
    DatumFault fault;
    // echo "541213 2700832" | cs2cs -f %.8f EPSG:32643 EPSG:4326
    const auto point = converter.fromUtm(43, true, 541213, 2700832, fault);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->Latitude, 24.42039641, kCentimetre);
    EXPECT_NEAR(point->Longitude, 75.40652604, kCentimetre);
    for (const auto &[zone, easting, northing] :
         {std::tuple{0, 541213.0, 2700832.0}, {61, 541213.0, 2700832.0}, {43, -5.0, 2700832.0},
          {43, 541213.0, 2e7}, {43, NAN, 1.0}}) {
        EXPECT_FALSE(converter.fromUtm(zone, true, easting, northing, fault));
        EXPECT_EQ(fault, DatumFault::BadUtm);
    }
}

// The sheets of a GPS fix: the old series' from its Everest coordinate.
TEST(PointReading, AGpsFixInDelhiLiesOnAnotherOldSeriesSheet)
{
    const PointReading r = ReadPoint({28.6, 77.2495}, Datum::Wgs84, DatumConverter::shared());
    ASSERT_TRUE(r.Converted);
    EXPECT_EQ(r.line(Series50K)->Number, "53H/6");
    EXPECT_EQ(r.line(Series25K)->Number, "53H/6/SW");
    EXPECT_EQ(r.line(Series50K)->IgnoringDatum, "53H/2");
    EXPECT_EQ(r.line(Series25K)->IgnoringDatum, "53H/2/SE");
    EXPECT_EQ(r.line(OpenSeries50K)->Number, "H43X2");
    EXPECT_TRUE(r.line(OpenSeries50K)->IgnoringDatum.empty());
    EXPECT_EQ(FormatPoint(r.Everest), "28°35'59\" N 77°15'02\" E");
}

TEST(PointReading, EverestInputKeepsTheOldSeriesAsTyped)
{
    const PointReading r = ReadPoint({24 + 25 / 60.0, 73 + 25 / 60.0}, Datum::Everest,
                                     DatumConverter::shared());
    EXPECT_EQ(r.line(Series1M)->Number, "45");
    EXPECT_EQ(r.line(Series25K)->Number, "45H/7/NE");
    EXPECT_TRUE(r.line(Series25K)->NearEdge.empty());
    EXPECT_FALSE(r.line(OpenSeries1M)->Number.empty());
}

TEST(PointReading, NearAnEdgeNamesTheSheetOnEachSide)
{
    // Points on the ground some metres either side of the parallel 28°45' of the Everest
    // grid, the edge between 53H/1 (north) and 53H/2, given as GPS fixes.
    DatumConverter &converter = DatumConverter::shared();
    const auto fixAt = [&](double metresNorth) {
        DatumFault fault;
        const GeoPoint everest{28.75 + metresNorth / MetresPerSecondNorth(28.75) / 3600, 77.1};
        return *converter.convert(everest, Datum::Everest, Datum::Wgs84, fault);
    };
    const std::vector<std::string> both{"53H/1", "53H/2"};
    for (const double metres : {-25.0, -10.0, 10.0, 25.0}) {
        SCOPED_TRACE(metres);
        const PointReading r = ReadPoint(fixAt(metres), Datum::Wgs84, converter);
        EXPECT_EQ(r.line(Series50K)->Number, metres > 0 ? "53H/1" : "53H/2");
        EXPECT_EQ(r.line(Series50K)->NearEdge, both);
        // The 1:250,000 sheet's edges are far off.
        EXPECT_TRUE(r.line(Series250K)->NearEdge.empty());
    }
    for (const double metres : {-40.0, 40.0}) {
        SCOPED_TRACE(metres);
        const PointReading r = ReadPoint(fixAt(metres), Datum::Wgs84, converter);
        EXPECT_TRUE(r.line(Series50K)->NearEdge.empty());
    }
    // Typed in Everest, the old-series edge is exact; only the converted series is in doubt.
    DatumFault fault;
    const auto typed = converter.convert(fixAt(10), Datum::Wgs84, Datum::Everest, fault);
    EXPECT_TRUE(ReadPoint(*typed, Datum::Everest, converter).line(Series50K)->NearEdge.empty());
}

TEST(PointReading, IslandsGetTheTypedSeriesOnly)
{
    const PointReading r =
        ReadPoint({11.6234, 92.7265}, Datum::Everest, DatumConverter::shared());
    EXPECT_FALSE(r.Converted);
    EXPECT_EQ(r.Fault, DatumFault::Islands);
    EXPECT_EQ(r.line(Series1M)->Number, "87");
    EXPECT_TRUE(r.line(OpenSeries1M)->Number.empty());
}

} // namespace
} // namespace quadrivo
