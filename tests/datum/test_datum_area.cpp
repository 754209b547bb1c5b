// SPDX-License-Identifier: MIT
#include "datum/datum.h"
#include "datum/datum_area.h"
#include "numbering/angles.h"
#include "numbering/reverse_lookup.h"
#include "numbering/sheet_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quadrivo {
namespace {

struct NamedPoint {
    const char *name;
    GeoPoint point;
    DatumFault fault; // None where it converts
};

// Town centres from GeoNames, rounded; the sea points set by hand. Dhaka, Lahore, Kabul, Lhasa
// and Jaffna lie within the bounding box of EPSG:1156's area, which once let them through.
const NamedPoint kPoints[] = {
    {"Delhi", {28.6139, 77.2090}, DatumFault::None},
    {"Kanyakumari, on sheet 58H/12/SW", {8.0883, 77.5385}, DatumFault::None},
    {"Kathmandu", {27.7172, 85.3240}, DatumFault::None},
    {"Pokhara", {28.2096, 83.9856}, DatumFault::None},
    // 5 km east of Marina Beach, Chennai (13.05 N 80.28 E).
    {"at sea off Chennai", {13.05, 80.33}, DatumFault::None},
    {"Dhaka", {23.7104, 90.4074}, DatumFault::OutsideArea},
    {"Lahore", {31.5497, 74.3436}, DatumFault::OutsideArea},
    {"Kabul", {34.5281, 69.1723}, DatumFault::OutsideArea},
    {"Lhasa", {29.6500, 91.1700}, DatumFault::OutsideArea},
    {"Jaffna", {9.6615, 80.0255}, DatumFault::OutsideArea},
    {"Colombo", {6.9319, 79.8478}, DatumFault::OutsideArea},
    {"Tibet north of the mainland", {36.5, 85.0}, DatumFault::OutsideArea},
    {"Arabian Sea", {15.0, 65.0}, DatumFault::OutsideArea},
    {"Port Blair", {11.6234, 92.7265}, DatumFault::Islands},
    {"Car Nicobar", {9.17, 92.82}, DatumFault::Islands},
    {"Kavaratti", {10.5669, 72.6420}, DatumFault::Islands},
    {"Minicoy", {8.28, 73.05}, DatumFault::Islands},
};

TEST(DatumArea, ConvertsOnTheMainlandAndInNepalOnly)
{
    DatumConverter converter;
    for (const NamedPoint &p : kPoints) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(IsInDatumArea(p.point), p.fault == DatumFault::None);
        for (const Datum from : {Datum::Everest, Datum::Wgs84}) {
            const Datum to = from == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
            DatumFault fault = DatumFault::Unavailable;
            EXPECT_EQ(converter.convert(p.point, from, to, fault).has_value(),
                      p.fault == DatumFault::None);
            EXPECT_EQ(fault, p.fault);
        }
    }
}

// The south and west edges of a cell belong to it, exactly as the double says: 8° N is the
// south edge of the cell of Cape Comorin, with no land south of it.
TEST(DatumArea, APointOnACellsEdgeLiesInTheCellNorthAndEastOfIt)
{
    EXPECT_TRUE(IsInDatumArea({8.0, 77.55}));
    EXPECT_FALSE(IsInDatumArea({std::nextafter(8.0, 0.0), 77.55}));
    // Chennai's row: land in the cell from 80°15' E, none in the one from 80°22'30" E.
    EXPECT_TRUE(IsInDatumArea({13.05, std::nextafter(80.375, 0.0)}));
    EXPECT_FALSE(IsInDatumArea({13.05, 80.375}));
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const GeoPoint &p : {GeoPoint{nan, 77.5}, GeoPoint{28.6, nan}, GeoPoint{inf, 77.5},
                              GeoPoint{28.6, -inf}, GeoPoint{-28.6, 77.5}, GeoPoint{1e300, 1e300}})
        EXPECT_FALSE(IsInDatumArea(p)) << p.Latitude << " " << p.Longitude;
}

int32_t seconds(double degrees)
{
    return static_cast<int32_t>(std::lround(degrees * 3600));
}

SheetBounds boundsOf(const char *number)
{
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(number, error);
    EXPECT_TRUE(sheet) << number;
    return sheet ? sheet->Bounds : SheetBounds{};
}

bool sheetTouches(const SheetBounds &b)
{
    return BoxTouchesDatumArea(DmsToSeconds(b.West), DmsToSeconds(b.South), DmsToSeconds(b.East),
                               DmsToSeconds(b.North));
}

TEST(DatumArea, SheetsThatReachTheLandTouchIt)
{
    // The 1:1M sheets of the Thar and Kutch, mostly beyond the border or at sea, and the
    // 1:25,000 sheet of Kanyakumari, as the program's own lookup bounds them.
    for (const char *number : {"39", "40", "41", "58H/12/SW"}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(sheetTouches(boundsOf(number)));
    }
    EXPECT_EQ(boundsOf("58H/12/SW"),
              (SheetBounds{{77, 30, 0}, {77, 37, 30}, {8, 0, 0}, {8, 7, 30}}));
    // The open Arabian Sea, 1° square; the whole grid; boxes beyond it or empty.
    EXPECT_FALSE(BoxTouchesDatumArea(seconds(65), seconds(15), seconds(66), seconds(16)));
    EXPECT_TRUE(BoxTouchesDatumArea(seconds(64), seconds(4), seconds(100), seconds(40)));
    EXPECT_TRUE(BoxTouchesDatumArea(seconds(-180), seconds(-90), seconds(180), seconds(90)));
    EXPECT_FALSE(BoxTouchesDatumArea(seconds(77), seconds(-30), seconds(78), seconds(-29)));
    EXPECT_FALSE(BoxTouchesDatumArea(seconds(77), seconds(28), seconds(77), seconds(29)));
    EXPECT_FALSE(BoxTouchesDatumArea(seconds(78), seconds(28), seconds(77), seconds(29)));
}

TEST(DatumArea, ABoxsEastAndNorthEdgesAreNotItsOwn)
{
    // The 7'30" just south of Cape Comorin's cell, and just east of Chennai's: both sea.
    const int32_t w = seconds(77.5), e = seconds(77.625), n = seconds(8);
    EXPECT_FALSE(BoxTouchesDatumArea(w, n - 450, e, n));
    EXPECT_TRUE(BoxTouchesDatumArea(w, n - 450, e, n + 1));
    const int32_t s = seconds(13), west = seconds(80.375);
    EXPECT_FALSE(BoxTouchesDatumArea(west, s, west + 450, s + 450));
    EXPECT_TRUE(BoxTouchesDatumArea(west - 1, s, west + 450, s + 450));
}

// The two tests read the same bits: every cell of the grid answers alike through both.
TEST(DatumArea, EveryCellAnswersAlikeAsAPointAndAsABox)
{
    int land = 0;
    for (int32_t south = seconds(4); south < seconds(40); south += kDatumAreaCellSeconds) {
        for (int32_t west = seconds(64); west < seconds(100); west += kDatumAreaCellSeconds) {
            const bool box = BoxTouchesDatumArea(west, south, west + kDatumAreaCellSeconds,
                                                 south + kDatumAreaCellSeconds);
            const GeoPoint corner{south / 3600.0, west / 3600.0};
            ASSERT_EQ(IsInDatumArea(corner), box) << corner.Latitude << " " << corner.Longitude;
            land += box;
        }
    }
    // Mainland India and Nepal cover some 3.4 million km², a cell some 185 km² here.
    EXPECT_GT(land, 17'000);
    EXPECT_LT(land, 22'000);
}

TEST(DatumArea, APointOfASheetOnLandConvertsWhereverItLies)
{
    // At sea off Chennai, in a cell with no land, on the 1:50,000 sheet of the coast there.
    DatumConverter converter;
    const GeoPoint sea{13.05, 80.45};
    const std::string sheet =
        BuildSheetNumber(SecondsToDms(seconds(80.45)), SecondsToDms(seconds(13.05)), Series50K);
    EXPECT_EQ(sheet, "66C/8");
    ASSERT_TRUE(sheetTouches(boundsOf(sheet.c_str())));
    DatumFault fault = DatumFault::None;
    EXPECT_FALSE(converter.convert(sea, Datum::Wgs84, Datum::Everest, fault));
    EXPECT_EQ(fault, DatumFault::OutsideArea);
    const auto moved =
        converter.convert(sea, Datum::Wgs84, Datum::Everest, fault, AreaTest::SheetOnLand);
    ASSERT_TRUE(moved);
    EXPECT_EQ(fault, DatumFault::None);
    // The shift is the coast's, within the few metres 20 km change it by, and it goes back.
    const GeoPoint coast{13.05, 80.28};
    const auto coastMoved = converter.convert(coast, Datum::Wgs84, Datum::Everest, fault);
    ASSERT_TRUE(coastMoved);
    EXPECT_NEAR(moved->Latitude - sea.Latitude, coastMoved->Latitude - coast.Latitude, 5e-5);
    EXPECT_NEAR(moved->Longitude - sea.Longitude, coastMoved->Longitude - coast.Longitude, 5e-5);
    const auto back =
        converter.convert(*moved, Datum::Everest, Datum::Wgs84, fault, AreaTest::SheetOnLand);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->Latitude, sea.Latitude, 1e-9);
    EXPECT_NEAR(back->Longitude, sea.Longitude, 1e-9);
    // A point that is no point stays refused.
    EXPECT_FALSE(converter.convert({std::numeric_limits<double>::quiet_NaN(), 80.45}, Datum::Wgs84,
                                   Datum::Everest, fault, AreaTest::SheetOnLand));
    EXPECT_EQ(fault, DatumFault::OutsideArea);
}

} // namespace
} // namespace quadrivo
