// SPDX-License-Identifier: MIT
#include "numbering/coordinate_pair.h"

#include <gtest/gtest.h>

namespace quadrivo {
namespace {

TEST(CoordinatePair, ReadsWhatPeoplePaste)
{
    struct Case {
        const char *text;
        double lat, lon;
        PairForm form;
    } cases[] = {
        {"28.6, 77.2495", 28.6, 77.2495, PairForm::Decimal},
        {"  28.6 77.2495\n", 28.6, 77.2495, PairForm::Decimal},
        {"28°36'N 77°14'58\"E", 28.6, 77 + 14 / 60.0 + 58 / 3600.0,
         PairForm::DegreesMinutesSeconds},
        {"28°36′00″N, 77°14′58″E", 28.6, 77 + 14 / 60.0 + 58 / 3600.0,
         PairForm::DegreesMinutesSeconds},
        {"28° 36' 0'' N 77° 14' 58'' E", 28.6, 77 + 14 / 60.0 + 58 / 3600.0,
         PairForm::DegreesMinutesSeconds},
        {"N 28.6000 E 77.2495", 28.6, 77.2495, PairForm::Decimal},
        {"77.2495 E 28.6 N", 28.6, 77.2495, PairForm::Decimal},
        {"28.6N 77.2495E", 28.6, 77.2495, PairForm::Decimal},
        {"28°36' 77°15'", 28.6, 77.25, PairForm::DegreesMinutesSeconds},
        {"geo:28.6,77.2495", 28.6, 77.2495, PairForm::GeoUri},
        {"GEO:28.6,77.2495,210;u=35", 28.6, 77.2495, PairForm::GeoUri},
        {"geo:28.6,77.2495;crs=wgs84", 28.6, 77.2495, PairForm::GeoUri},
        {"-33.9, 18.4", -33.9, 18.4, PairForm::Decimal},
        {"33.9 S, 18.4 E", -33.9, 18.4, PairForm::Decimal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto pair = ParseCoordinatePair(c.text);
        ASSERT_TRUE(pair);
        EXPECT_NEAR(pair->Latitude.degrees(), c.lat, 1e-9);
        EXPECT_NEAR(pair->Longitude.degrees(), c.lon, 1e-9);
        EXPECT_EQ(pair->Form, c.form);
    }
}

TEST(CoordinatePair, KeepsThePrecisionGiven)
{
    // A nano-degree is 18 units, a micro-second 5: both whole, so nothing is rounded.
    const auto gps = ParseCoordinatePair("23.999950001, 77.600000009");
    ASSERT_TRUE(gps);
    EXPECT_EQ(gps->Latitude.Units, 23'999'950'001LL * 18);
    EXPECT_EQ(gps->Longitude.Units, 77'600'000'009LL * 18);
    EXPECT_EQ(gps->Latitude.holdingDms(), (DmsAngle{23, 59, 59}));

    const auto dms = ParseCoordinatePair("23°59'59.999999\"N 77°36'0.5\"E");
    ASSERT_TRUE(dms);
    EXPECT_EQ(dms->Latitude.Units, ExactAngle::fromDegrees(24).Units - 5);
    EXPECT_EQ(dms->Longitude.Units, ExactAngle::fromDms({77, 36, 0}).Units + 2'500'000);

    const auto uri = ParseCoordinatePair("geo:-0.000000001,77.2495");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->Latitude.Units, -18);
}

TEST(CoordinatePair, RefusesEverythingElse)
{
    for (const char *text :
         {"", "hello", "28.6", "28.6, 77.2, 5", "28 36 0 77 14 58", "28.6, 77.2; 3",
          "N 28.6 N 77.2", "E 77.2 E 28.6", "28°61' 77°0'", "28.5°30' 77°", "95, 77",
          "28.6, 190", "geo:28.6", "geo:28.6,77.2;crs=epsg:4146", "geo:a,b", "28.6, 77.2 Delhi",
          "28°36'N 77°14'58\"E 5", "1e5, 3", "--28, 77", "28'36° 77°"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCoordinatePair(text));
    }
    EXPECT_FALSE(ParseCoordinatePair(std::string(1000, '1')));
}

TEST(UtmZone, ReadsZoneAndHemisphereOrBand)
{
    EXPECT_EQ(ParseUtmZone("43")->Number, 43);
    EXPECT_TRUE(ParseUtmZone("43N")->North);
    EXPECT_TRUE(ParseUtmZone("43r")->North);
    EXPECT_TRUE(ParseUtmZone("43S")->North); // band S, Kashmir
    EXPECT_FALSE(ParseUtmZone("43M")->North);
    EXPECT_EQ(ParseUtmZone("43s")->Band, 'S');
    EXPECT_EQ(ParseUtmZone("43N")->Band, 0); // the hemisphere, as people mean it
    EXPECT_EQ(UtmBandOf(24.0), 'R');
    EXPECT_EQ(UtmBandOf(23.999), 'Q');
    EXPECT_EQ(UtmBandOf(-0.5), 'M');
    EXPECT_EQ(UtmBandOf(83.9), 'X');
    for (const char *bad : {"", "0N", "61", "43O", "43I", "43Y", "43NN", "N43", "4 3"})
        EXPECT_FALSE(ParseUtmZone(bad)) << bad;
}

} // namespace
} // namespace quadrivo
