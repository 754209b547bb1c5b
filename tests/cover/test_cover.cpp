// SPDX-License-Identifier: MIT
#include "cover/cover.h"

#include "numbering/exact_angle.h"
#include "numbering/sheet_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace quadrivo;

namespace {

CoverFeature line(std::vector<GeoPoint> points)
{
    CoverFeature f;
    f.Lines.push_back(std::move(points));
    return f;
}

// Sheet number to km, to the metre.
std::map<std::string, double> kilometres(const CoverResult &result)
{
    std::map<std::string, double> km;
    for (const SheetCover &sheet : result.Sheets)
        km[sheet.Sheet.Normalised] = std::round(sheet.Metres) / 1000;
    return km;
}

} // namespace

// Open Series 1:250,000 (1° squares, WGS 84), so no datum shift stands between the figures and
// the hand: H43Q is 29°-30° N 76°-77° E, H43L 30°-31° N 77°-78° E, H44G 30°-31° N 78°-79° E.
// The lengths are PROJ's geod -I on WGS 84 between the pieces' ends:
//   30°N 77.2°E to 30°N 77.8°E 57,891.702 m; 30.2°N 78°E to 30.8°N 78°E 66,516.550 m;
//   29.9°N 76.9°E to 30°N 77°E 14,699.321 m and on to 30.1°N 77.1°E 14,693.097 m;
//   30.5°N 76.5°E to 77°E and 77°E to 77.5°E 47,999.424 m each.
TEST(Cover, LinesAreCutAtSheetEdgesAndMeasuredOnEach)
{
    const struct Row {
        const char *name;
        std::vector<GeoPoint> points;
        std::map<std::string, double> km;
    } rows[] = {
        // On an edge a piece belongs to the sheet north of it, as a point does.
        {"along a parallel edge", {{30, 77.2}, {30, 77.8}}, {{"H43L", 57.892}}},
        // And to the sheet east of a meridian edge.
        {"along a meridian edge", {{30.2, 78}, {30.8, 78}}, {{"H44G", 66.517}}},
        // Through a corner: from one sheet to the one diagonally across, none to the other two.
        {"through a corner", {{29.9, 76.9}, {30.1, 77.1}}, {{"H43Q", 14.699}, {"H43L", 14.693}}},
        {"across an edge", {{30.5, 76.5}, {30.5, 77.5}}, {{"H43K", 47.999}, {"H43L", 47.999}}},
        // A receiver that never moved: its sheet, with no length.
        {"standing still", {{30.5, 77.5}, {30.5, 77.5}}, {{"H43L", 0}}},
        // Vertices on the edge and the line back along it: still one sheet.
        {"there and back on an edge", {{30, 77.2}, {30, 77.8}, {30, 77.2}}, {{"H43L", 115.783}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CoverResult result =
            CoverSheets({line(row.points)}, OpenSeries250K, DatumConverter::shared());
        ASSERT_EQ(result.Fault, CoverFault::None);
        EXPECT_EQ(result.Measure, CoverMeasure::Length);
        EXPECT_EQ(kilometres(result), row.km);
        for (const SheetCover &sheet : result.Sheets)
            EXPECT_EQ(sheet.Features, 1);
    }
}

// An area over four 1:250,000 squares' corners, 29.5°-30.5° N 76.5°-77.5° E, is a quarter on
// each, to the rounding of the geodesic areas: the parallels cut it near its middle, so the
// halves north and south differ by the cosine of latitude only (less than 1.6 % of either).
TEST(Cover, AnAreaIsSharedOutAndPointsCounted)
{
    CoverFeature area;
    area.Polygons.push_back({{{29.5, 76.5}, {29.5, 77.5}, {30.5, 77.5}, {30.5, 76.5}}});
    const CoverResult result = CoverSheets({area}, OpenSeries250K, DatumConverter::shared());
    ASSERT_EQ(result.Fault, CoverFault::None);
    EXPECT_EQ(result.Measure, CoverMeasure::AreaShare);
    ASSERT_EQ(result.Sheets.size(), 4u);
    double total = 0;
    for (const SheetCover &sheet : result.Sheets) {
        EXPECT_NEAR(sheet.AreaShare, 0.25, 0.0025) << sheet.Sheet.Normalised;
        total += sheet.AreaShare;
    }
    EXPECT_NEAR(total, 1, 1e-9);
    // North of the parallel is a little less ground than south of it.
    EXPECT_EQ(result.Sheets.front().Sheet.Normalised, "H43K");
    EXPECT_LT(result.Sheets.front().AreaShare, 0.25);

    // A hole over the north-east quarter leaves its sheet nothing: a third on each of the rest.
    area.Polygons.front().push_back({{30, 77}, {30, 77.5}, {30.5, 77.5}, {30.5, 77}});
    const CoverResult holed = CoverSheets({area}, OpenSeries250K, DatumConverter::shared());
    ASSERT_EQ(holed.Sheets.size(), 3u);
    for (const SheetCover &sheet : holed.Sheets) {
        EXPECT_NE(sheet.Sheet.Normalised, "H43L");
        EXPECT_NEAR(sheet.AreaShare, 1.0 / 3, 0.005) << sheet.Sheet.Normalised;
    }

    CoverFeature points;
    points.Points = {{30, 77}, {30.5, 77.5}, {29.99, 76.99}};
    const CoverResult counted = CoverSheets({points}, OpenSeries250K, DatumConverter::shared());
    ASSERT_EQ(counted.Fault, CoverFault::None);
    EXPECT_EQ(counted.Measure, CoverMeasure::Count);
    ASSERT_EQ(counted.Sheets.size(), 2u);
    // The corner's point belongs to the sheet north and east of it, as the rules number it.
    EXPECT_EQ(counted.Sheets[0].Sheet.Normalised, "H43L");
    EXPECT_EQ(counted.Sheets[0].Points, 2);
    EXPECT_EQ(counted.Sheets[0].Features, 1);
    EXPECT_EQ(counted.Sheets[1].Sheet.Normalised, "H43Q");
}

TEST(Cover, RefusesWhatNoSheetHolds)
{
    const struct Row {
        const char *name;
        std::vector<GeoPoint> points;
        SheetSeries series;
        CoverFault fault;
    } rows[] = {
        {"north of the index map",
         {{39.9, 77}, {40.1, 77}},
         OpenSeries50K,
         CoverFault::OutsideIndexMap},
        {"west of it", {{30, 64.1}, {30, 63.9}}, OpenSeries50K, CoverFault::OutsideIndexMap},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CoverResult result =
            CoverSheets({line(row.points)}, row.series, DatumConverter::shared());
        EXPECT_EQ(result.Fault, row.fault);
        EXPECT_TRUE(result.Sheets.empty());
    }
    EXPECT_EQ(CoverSheets({CoverFeature{}}, Series50K, DatumConverter::shared()).Fault,
              CoverFault::NoGeometry);
}

// The old series' sheets come from the route in Everest coordinates: beyond mainland India and
// Nepal none can be had, and what lies there is counted on a row of its own.
TEST(Cover, OldSeriesFromEverestWithTheGroundBeyondApart)
{
    CoverFeature trek = line({{32.2432, 77.1892}, {32.3716, 77.2466}});
    CoverFeature tibet;
    tibet.Points = {{31.2, 85.5}};
    const CoverResult result = CoverSheets({trek, tibet}, Series50K, DatumConverter::shared());
    ASSERT_EQ(result.Fault, CoverFault::None);
    ASSERT_EQ(result.Sheets.size(), 2u);
    // 32°15' N is the edge between 52H/4 and 52H/3; the shift of some 100 m does not move it
    // past either end.
    EXPECT_EQ(result.Sheets[0].Sheet.Normalised, "52H/4");
    EXPECT_EQ(result.Sheets[1].Sheet.Normalised, "52H/3");
    EXPECT_TRUE(result.hasBeyond());
    EXPECT_EQ(result.Beyond.Points, 1);
    EXPECT_EQ(result.Beyond.Sheet.Normalised, "-");
    // A sheet's sample point is on it by the same rule: it numbers that sheet.
    for (const SheetCover &sheet : result.Sheets)
        EXPECT_EQ(BuildSheetNumber(HoldingSecond(sheet.Sample.Longitude),
                                   HoldingSecond(sheet.Sample.Latitude), Series50K),
                  sheet.Sheet.Normalised);
}

// The walkthrough's point of a sheet is where the learner sees the route on it, not at its edge:
// a track that clips a corner of H43L (30°-31° N 77°-78° E) and then runs 0.8° through it is
// shown at the long piece's midpoint (30.5° N 77.5° E); an area over the whole of H43L and more
// at the square's centre.
TEST(Cover, TheWalkthroughsPointLiesWellInsideItsSheet)
{
    const CoverResult track =
        CoverSheets({line({{29.98, 77.01}, {30.01, 77.01}, {30.1, 77.1}, {30.9, 77.9}})},
                    OpenSeries250K, DatumConverter::shared());
    ASSERT_EQ(track.Fault, CoverFault::None);
    ASSERT_EQ(track.Sheets.size(), 2u);
    EXPECT_EQ(track.Sheets[1].Sheet.Normalised, "H43L");
    EXPECT_NEAR(track.Sheets[1].Sample.Latitude, 30.5, 1e-6);
    EXPECT_NEAR(track.Sheets[1].Sample.Longitude, 77.5, 1e-6);

    CoverFeature area;
    area.Polygons.push_back({{{29.5, 76.8}, {29.5, 78.2}, {31.2, 78.2}, {31.2, 76.8}}});
    const CoverResult covered = CoverSheets({area}, OpenSeries250K, DatumConverter::shared());
    ASSERT_EQ(covered.Fault, CoverFault::None);
    bool found = false;
    for (const SheetCover &sheet : covered.Sheets)
        if (sheet.Sheet.Normalised == "H43L") {
            found = true;
            EXPECT_NEAR(sheet.Sample.Latitude, 30.5, 1e-9);
            EXPECT_NEAR(sheet.Sample.Longitude, 77.5, 1e-9);
        }
    EXPECT_TRUE(found);
}

// A leg across the datum area's edge, Kolkata to Dhaka (250,804.513 m by geod -I on WGS 84): the
// part in India is on its old-series sheets (Kolkata's 79B first), only the rest on the row "-";
// the same either way along it, and the whole still the leg's length (the Everest ellipsoid's
// and WGS 84's lengths differ by parts in ten thousand, not the part in Bangladesh).
TEST(Cover, ALegLeavingTheDatumAreaIsCutAtItsEdge)
{
    const GeoPoint kolkata{22.57, 88.36}, dhaka{23.81, 90.41};
    for (const auto &leg : {std::vector<GeoPoint>{kolkata, dhaka}, {dhaka, kolkata}}) {
        const CoverResult result = CoverSheets({line(leg)}, Series250K, DatumConverter::shared());
        ASSERT_EQ(result.Fault, CoverFault::None);
        ASSERT_FALSE(result.Sheets.empty());
        EXPECT_EQ(result.Sheets[leg.front().Longitude < 89 ? 0 : result.Sheets.size() - 1]
                      .Sheet.Normalised,
                  "79B");
        double onSheets = 0;
        for (const SheetCover &sheet : result.Sheets)
            onSheets += sheet.Metres;
        // The border lies some 60 km to 100 km from Kolkata along the leg.
        EXPECT_GT(onSheets, 50000);
        EXPECT_LT(onSheets, 110000);
        EXPECT_TRUE(result.hasBeyond());
        EXPECT_NEAR(onSheets + result.Beyond.Metres, 250804.513, 250804.513 * 5e-4);
    }
}
