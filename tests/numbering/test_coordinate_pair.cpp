// SPDX-License-Identifier: MIT
#include "numbering/coordinate_pair.h"

#include <gtest/gtest.h>

namespace quadrivo {
namespace {

// Checks how pasted text becomes a latitude and longitude, and how a typed UTM zone becomes a
// number, a hemisphere and a band. The coordinate tests run tables of strings through
// ParseCoordinatePair, which yields an optional pair of ExactAngle values and the PairForm that
// was recognised. The first tables compare in degrees within a tolerance, the later ones in whole
// ExactAngle units, where a single unit of rounding fails. LooksLikeCoordinatePair is run beside
// the parser on the exact forms and on the refusals, so the two must agree on both. The tests
// share no state and can run in any order.
TEST(CoordinatePair, ReadsWhatPeoplePaste)
{
    // Expected values stand in latitude, longitude order whatever the text's order. In "77.2495 E
    // 28.6 N" only the letters tell the parser to swap, since 77.2495 would also pass as a
    // latitude.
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
        // ASSERT_TRUE leaves the test on failure, so the dereferences below never touch an empty
        // optional; the trace names the text that failed.
        ASSERT_TRUE(pair);
        // The expected degrees are sums of rounded doubles such as 77 + 14/60 + 58/3600, so
        // equality would be too strict. 1e-9 degrees is 18 units, far less than the 5,000,000
        // units of one second.
        EXPECT_NEAR(pair->Latitude.degrees(), c.lat, 1e-9);
        EXPECT_NEAR(pair->Longitude.degrees(), c.lon, 1e-9);
        EXPECT_EQ(pair->Form, c.form);
    }
}

// The program writes its points in Hindi with उ. पू. (द. प.): pasted back, they read as the
// letters N E (S W) do, with or without the dot, with blanks or none, and as whole words.
TEST(CoordinatePair, ReadsTheHindiHemispheres)
{
    const double lat = 28 + 35 / 60.0 + 59 / 3600.0;
    const double lon = 77 + 15 / 60.0 + 2 / 3600.0;
    // The members lat and lon hide the constants only inside the struct. In the table below, the
    // same names mean the two constants above.
    struct Case {
        const char *text;
        double lat, lon;
    } cases[] = {
        {"28°35'59\" उ. 77°15'02\" पू.", lat, lon}, {"28°35'59\" उ., 77°15'02\" पू.", lat, lon},
        {"28°35'59\"उ 77°15'02\"पू", lat, lon},     {"28°35'59\" उ . 77°15'02\" पू .", lat, lon},
        {"उ. 28°35'59\" पू. 77°15'02\"", lat, lon}, {"77°15'02\" पू. 28°35'59\" उ.", lat, lon},
        {"28.6 उ., 77.2495 पू.", 28.6, 77.2495},    {"28.6उ. 77.2495पू.", 28.6, 77.2495},
        {"28.6 उत्तर 77.2495 पूर्व", 28.6, 77.2495},  {"33.9 द., 18.4 प.", -33.9, -18.4},
        {"33.9 दक्षिण, 18.4 पश्चिम", -33.9, -18.4},  {"28.6 N, 77.2495 पू.", 28.6, 77.2495},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto pair = ParseCoordinatePair(c.text);
        ASSERT_TRUE(pair);
        EXPECT_NEAR(pair->Latitude.degrees(), c.lat, 1e-9);
        // East and west begin with the same code point: पू is प followed by a vowel sign. A match
        // that stopped at प would read 77.2495 पू. as west and give -77.2495, so the sign of the
        // longitude is what this line guards.
        EXPECT_NEAR(pair->Longitude.degrees(), c.lon, 1e-9);
    }
    // A letter that begins a longer word is no hemisphere; nor are two of one axis.
    for (const char *text : {"28.6 उप 77.2 पू", "28.6 उ. 77.2 उ.", "28.6 पू. 77.2 प.",
                             "28.6 पूरब 77.2", "उदयपुर 24.5 73.7"}) {
        SCOPED_TRACE(text);
        // Numbers alone would pass here: without its word, "28.6 पूरब 77.2" is a plain decimal
        // pair. The refusal therefore shows that unknown words are not skipped, nor cut down to a
        // first letter that happens to fit.
        EXPECT_FALSE(ParseCoordinatePair(text));
    }
}

TEST(CoordinatePair, KeepsThePrecisionGiven)
{
    // A nano-degree is 18 units, a micro-second 5: both whole, so nothing is rounded.
    const auto gps = ParseCoordinatePair("23.999950001, 77.600000009");
    ASSERT_TRUE(gps);
    EXPECT_EQ(gps->Latitude.Units, 23'999'950'001LL * 18);
    EXPECT_EQ(gps->Longitude.Units, 77'600'000'009LL * 18);
    // 23.999950001° is 23°59'59.82". The whole-second angle must be the one that holds the point,
    // so the fraction is dropped; rounding would give 24°0'0" and could put the point on the next
    // sheet.
    EXPECT_EQ(gps->Latitude.holdingDms(), (DmsAngle{23, 59, 59}));

    const auto dms = ParseCoordinatePair("23°59'59.999999\"N 77°36'0.5\"E");
    ASSERT_TRUE(dms);
    // The text is one micro-second short of 24°, hence 5 units less. A parser that went through
    // rounded seconds would land on 24° itself.
    EXPECT_EQ(dms->Latitude.Units, ExactAngle::fromDegrees(24).Units - 5);
    // Half a second is 2,500,000 units, as a second holds 5,000,000.
    EXPECT_EQ(dms->Longitude.Units, ExactAngle::fromDms({77, 36, 0}).Units + 2'500'000);

    const auto uri = ParseCoordinatePair("geo:-0.000000001,77.2495");
    ASSERT_TRUE(uri);
    // The whole degrees are -0, which as an integer loses its sign. The minus has to be kept apart
    // from the digits, or this would come out as +18.
    EXPECT_EQ(uri->Latitude.Units, -18);
}

// Exact values of the forms below [units of ExactAngle]: decimal degrees of some places, and
// degrees with minutes of some places, whole and hundredths of a minute apart.
constexpr int64_t decimalDegrees(int64_t digits, int places)
{
    int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // Multiplying before dividing keeps the result whole: 286139 with 4 places gives 286139 *
    // 18,000,000,000 / 10,000 = 515,050,200,000 units. Digits divided by scale first would
    // truncate to 28°.
    return digits * ExactAngle::UnitsPerDegree / scale;
}

constexpr int64_t degreesMinutes(int64_t degrees, int64_t thousandthsOfMinute)
{
    // Minutes are added, so a southern or western angle is made by negating the whole result, as
    // the table below does. Passing -33 with 54'500 would give -33° + 54.5', which is nearer the
    // equator than meant.
    return degrees * ExactAngle::UnitsPerDegree +
           thousandthsOfMinute * (ExactAngle::UnitsPerMinute / 1000);
}

// The forms receivers, web pages, phones and map links give; each point exactly as written.
TEST(CoordinatePair, ReadsReceiverLabelledUriAndLinkFormsExactly)
{
    // 36.834' is 0.6139° and 12.540' is 0.2090°, so these two equal lat and lon below: the same
    // point reached through different notations.
    constexpr int64_t ddmLat = degreesMinutes(28, 36'834);
    constexpr int64_t ddmLon = degreesMinutes(77, 12'540);
    constexpr int64_t lat = decimalDegrees(286'139, 4);
    constexpr int64_t lon = decimalDegrees(772'090, 4);
    constexpr int64_t geoLat = decimalDegrees(286, 1);
    constexpr int64_t geoLon = decimalDegrees(772, 1);
    struct Case {
        const char *text;
        int64_t lat, lon;
        PairForm form;
    } cases[] = {
        // Degrees and decimal minutes, as receivers show them.
        {"N28°36.834' E077°12.540'", ddmLat, ddmLon, PairForm::DegreesDecimalMinutes},
        {"28°36.834'N 77°12.540'E", ddmLat, ddmLon, PairForm::DegreesDecimalMinutes},
        {"N 28 36.834 E 077 12.540", ddmLat, ddmLon, PairForm::DegreesDecimalMinutes},
        {"N28°36.834 E077°12.540", ddmLat, ddmLon, PairForm::DegreesDecimalMinutes},
        {"N 28° 36.834′, E 77° 12.540′", ddmLat, ddmLon, PairForm::DegreesDecimalMinutes},
        {"S33°54.500' W018°24.000'", -degreesMinutes(33, 54'500), -degreesMinutes(18, 24'000),
         PairForm::DegreesDecimalMinutes},
        // Labelled decimal degrees.
        {"Lat: 28.6139, Long: 77.2090", lat, lon, PairForm::Decimal},
        {"latitude=28.6139; longitude=77.2090", lat, lon, PairForm::Decimal},
        {"LAT 28.6139 LNG 77.2090", lat, lon, PairForm::Decimal},
        {"Longitude: 77.2090, Latitude: 28.6139", lat, lon, PairForm::Decimal},
        {"lat=-33.9 lon=-18.4", -decimalDegrees(339, 1), -decimalDegrees(184, 1),
         PairForm::Decimal},
        {"Lat: 33.9 S, Lon: 18.4° W", -decimalDegrees(339, 1), -decimalDegrees(184, 1),
         PairForm::Decimal},
        // geo: URIs with parameters; a q point wins over the URI's own.
        {"geo:28.6,77.2?z=15", geoLat, geoLon, PairForm::GeoUri},
        {"geo:28.6,77.2;u=35", geoLat, geoLon, PairForm::GeoUri},
        {"geo:28.6,77.2,216", geoLat, geoLon, PairForm::GeoUri},
        {"geo:0,0?q=28.6,77.2", geoLat, geoLon, PairForm::GeoUri},
        {"geo:0,0?q=28.6,77.2(Label)", geoLat, geoLon, PairForm::GeoUri},
        {"geo:0,0?z=12&q=28.6%2C77.2%28India+Gate%29", geoLat, geoLon, PairForm::GeoUri},
        // Links of web maps: the view's centre after @, or a marked point in the query.
        {"https://www.example.org/maps/@28.6139,77.2090,15z", lat, lon, PairForm::MapLink},
        {"https://maps.example.com/maps/place/Some+Place/@28.6139,77.2090,17z/data=!3m1", lat, lon,
         PairForm::MapLink},
        // Links run long: a place's carries its data and the tracking of the page it came from.
        {"https://maps.example.com/maps/place/India+Gate,+Kartavya+Path,+New+Delhi,+Delhi+110001/"
         "@28.6139,77.2090,17z/data=!3m1!4b1!4m6!3m5!1s0x0000000000000000:0x1111111111111111!8m2!"
         "3d28.6129!4d77.2295!16zAAAAAAAAAAAAAAAA?entry=share&source=copy&session=ABCDEFGHIJKLMN",
         lat, lon, PairForm::MapLink},
        {"https://maps.example.com/?q=28.6139,77.2090", lat, lon, PairForm::MapLink},
        {"https://maps.example.com/maps?ll=28.6139%2C77.2090&z=12", lat, lon, PairForm::MapLink},
        {"http://www.example.org/search/?api=1&query=28.6139%2C77.2090", lat, lon,
         PairForm::MapLink},
        {"https://www.example.org/?mlat=28.6139&mlon=77.2090#map=15/28.6/77.2", lat, lon,
         PairForm::MapLink},
        {"https://www.example.org/maps/@28.0,77.0,15z?q=28.6139,77.2090", lat, lon,
         PairForm::MapLink},
        {"https://www.example.org/#map=15/28.6139/77.2090", lat, lon, PairForm::MapLink},
        // A trailing altitude is read past.
        {"28.6139, 77.2090, 216", lat, lon, PairForm::Decimal},
        {"28.6139 77.2090 216m", lat, lon, PairForm::Decimal},
        {"28.6139,77.2090,216.5 m", lat, lon, PairForm::Decimal},
        {"-33.9; 18.4; -12", -decimalDegrees(339, 1), decimalDegrees(184, 1), PairForm::Decimal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto pair = ParseCoordinatePair(c.text);
        ASSERT_TRUE(pair);
        // Some links carry two points, and the expected one shows which wins: q=28.6139,77.2090
        // over the view centre @28.0,77.0, and mlat and mlon over the 28.6/77.2 of the #map
        // fragment.
        EXPECT_EQ(pair->Latitude.Units, c.lat);
        EXPECT_EQ(pair->Longitude.Units, c.lon);
        EXPECT_EQ(pair->Form, c.form);
        EXPECT_TRUE(LooksLikeCoordinatePair(c.text));
    }
    // Whole minutes without seconds may be read off an old-series sheet as well as a receiver.
    EXPECT_EQ(ParseCoordinatePair("N28°36' E077°12'")->Form, PairForm::DegreesMinutesSeconds);
}

TEST(CoordinatePair, RefusesEverythingElse)
{
    // Many entries are one step from an accepted form: 216 ft where 216m is read, 61 minutes, a
    // latitude of 95, a second latitude label. Where a query holds an unreadable q, as in
    // "geo:28.6,77.2?q=28.6" or "?q=Shimla&ll=28.6,77.2", the parser must not fall back on the
    // other point, which may be somewhere else.
    for (const char *text : {"",
                             "hello",
                             "28.6",
                             "28 36 0 77 14 58",
                             "28.6, 77.2; 3",
                             "28.6, 77.2, 5, 6",
                             "28.6 77.2 216 ft",
                             "28 77 216",
                             "28.6, 77.2 m",
                             "N 28.6 E 77.2 216",
                             "N28°36.834' E077°61.000'",
                             "N28°36.8.34' E077°12.540'",
                             "Lat: 28.6139",
                             "Lat: 28.6, Lat: 77.2",
                             "Lat: 28.6, Long: 77.2, 5",
                             "Lat: 28.6 E, Lon: 77.2",
                             "Lat: -28.6 S, Lon: 77.2",
                             "Height: 28.6, Long: 77.2",
                             "Latitude 28.6 Longitude",
                             "geo:0,0?q=Shimla",
                             "geo:28.6,77.2?q=28.6",
                             "geo:0,0?q=28.6,77.2(Label",
                             "geo:0,0?q=28.6%2",
                             "https://www.example.org/maps/place/Shimla",
                             "https://www.example.org/?q=Shimla",
                             "https://www.example.org/?q=Shimla&ll=28.6,77.2",
                             "https://www.example.org/?mlat=28.6",
                             "https://www.example.org/maps/@28.6z",
                             "https://www.example.org/maps/@28.6,77.2x",
                             "ftp://www.example.org/@28.6,77.2,15z",
                             "28°36'N 77°14'58\"E 5",
                             "1e5, 3",
                             "--28, 77",
                             "28'36° 77°",
                             "N 28.6 N 77.2",
                             "E 77.2 E 28.6",
                             "28°61' 77°0'",
                             "28.5°30' 77°",
                             "95, 77",
                             "28.6, 190",
                             "geo:28.6",
                             "geo:28.6,77.2;crs=epsg:4146",
                             "geo:a,b",
                             "28.6, 77.2 Delhi"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCoordinatePair(text));
        EXPECT_FALSE(LooksLikeCoordinatePair(text));
    }
    // A run of 1000 digits fits no 64-bit integer, so it must end in a refusal and not in a
    // wrapped value. A limit on length, if changed, still has to admit the link of over 200
    // characters in the table above.
    EXPECT_FALSE(ParseCoordinatePair(std::string(1000, '1')));
}

TEST(UtmZone, ReadsZoneAndHemisphereOrBand)
{
    EXPECT_EQ(ParseUtmZone("43")->Number, 43);
    EXPECT_TRUE(ParseUtmZone("43N")->North);
    EXPECT_TRUE(ParseUtmZone("43r")->North);
    // S could mean south or the band from 32° to 40° N. It is read as the band, so a southern zone
    // has to be given by a southern band letter, as 43M is below.
    EXPECT_TRUE(ParseUtmZone("43S")->North); // band S, Kashmir
    EXPECT_FALSE(ParseUtmZone("43M")->North);
    EXPECT_EQ(ParseUtmZone("43s")->Band, 'S');
    // N is also a band, 0° to 8° N, but 43N is commonly written for the whole northern half. Band
    // 0 says that no band was given, so callers must not check a latitude against it.
    EXPECT_EQ(ParseUtmZone("43N")->Band, 0); // the hemisphere, as people mean it
    EXPECT_EQ(UtmBandOf(24.0), 'R');
    EXPECT_EQ(UtmBandOf(23.999), 'Q');
    EXPECT_EQ(UtmBandOf(-0.5), 'M');
    // X is the exception, 12° high up to 84° N. Plain division gives 20 for 83.9, one past the
    // last letter, so the index has to be held at X.
    EXPECT_EQ(UtmBandOf(83.9), 'X');
    for (const char *bad : {"", "0N", "61", "43O", "43I", "43Y", "43NN", "N43", "4 3"})
        EXPECT_FALSE(ParseUtmZone(bad)) << bad;
}

} // namespace
} // namespace quadrivo
