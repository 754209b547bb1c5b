// SPDX-License-Identifier: MIT
#include "numbering/series_conversion.h"

#include "numbering/open_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace quadrivo;

namespace quadrivo {
// Readable failures.
void PrintTo(const SheetTwin &twin, std::ostream *out)
{
    *out << twin.Series << ':' << twin.Number;
}
} // namespace quadrivo

// A number with no twin still converts successfully: ConvertSheetNumber returns a value whose
// Twins is empty and whose Gap tells why, while a fault is kept for numbers that cannot be read.
TEST(SeriesConversion, Table)
{
    // Twins are compared as whole vectors, so their order counts as well as their contents: G43
    // must give 45 before 54, west to east.
    struct Row {
        const char *Number;
        std::vector<SheetTwin> Twins;
        TwinGap Gap;
    };
    // 45 is 72°–76° E and 54 76°–80° E, 24°–28° N; zone 43 is 72°–78° E, band G 24°–28° N.
    const Row rows[] = {
        {"45", {{OpenSeries1M, "G43"}}, TwinGap::None},
        {"54", {{OpenSeries1M, "G43"}, {OpenSeries1M, "G44"}}, TwinGap::None},
        {"G43", {{Series1M, "45"}, {Series1M, "54"}}, TwinGap::None},
        {"45H", {{OpenSeries250K, "G43T"}}, TwinGap::None},
        {"45H/7", {{OpenSeries50K, "G43T7"}}, TwinGap::None},
        {"45 h 7 ne", {{OpenSeries25K, "G43T7NE"}}, TwinGap::None},
        {"G43T", {{Series250K, "45H"}}, TwinGap::None},
        {"G43T7", {{Series50K, "45H/7"}}, TwinGap::None},
        {"G43T7NE", {{Series25K, "45H/7/NE"}}, TwinGap::None},
        {"G43X012/ne", {{Series25K, "54H/12/NE"}}, TwinGap::None},
        // The edge zone reaches west of 64° E, which neither series numbers.
        {"G41", {{Series1M, "35"}}, TwinGap::None},
        // Zone 42 (66°–72° E) straddles sheets 34 and 39 at 28°–32° N; the index leaves
        // 64°–72° E south of 20° N out.
        {"H42", {{Series1M, "34"}, {Series1M, "39"}}, TwinGap::None},
        {"E42", {}, TwinGap::OutsideCoverage},
        {"E42A", {}, TwinGap::OutsideCoverage},
        {"45H/SW", {}, TwinGap::NoSuchScale},
        {"G43T7A", {}, TwinGap::NoSuchScale},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Number);
        SheetNumberError error;
        const std::optional<SheetConversion> conversion = ConvertSheetNumber(row.Number, error);
        // The assertion leaves the test at the first failure because the lines below dereference
        // the conversion.
        ASSERT_TRUE(conversion.has_value()) << static_cast<int>(error.Fault);
        EXPECT_EQ(conversion->Twins, row.Twins);
        EXPECT_EQ(conversion->Gap, row.Gap);
    }
}

// The inputs fail for different reasons. Q is one past P, the last of a sheet's 16 letters; zone
// 48 starts at 102° E, east of the index map; 79D is well formed but names 20°–21° N, 88°–89° E,
// which has no coverage.
TEST(SeriesConversion, BadNumbersSayWhyAsTheReaderDoes)
{
    for (const char *number : {"45Q", "G43X12NX", "G48", "", "79D"}) {
        SCOPED_TRACE(number);
        SheetNumberError fromConversion;
        SheetNumberError fromReader;
        EXPECT_FALSE(ConvertSheetNumber(number, fromConversion).has_value());
        EXPECT_FALSE(SheetBoundsFromNumber(number, fromReader).has_value());
        EXPECT_NE(fromConversion.Fault, SheetNumberFault::None);
        // The whole error is compared, not just its Fault, so the two entry points must agree on
        // whatever else it carries.
        EXPECT_EQ(fromConversion, fromReader);
    }
}

// Converting a random point's number in one series must give the number the other series
// gives the same point, both ways; at the 1:1M, the point's sheet is among the overlapping.
TEST(SeriesConversion, RandomPointsConvertToTheirOtherNumbers)
{
    // The fixed seed repeats the same draws, so a failure can be reproduced.
    std::mt19937 random(20240620);
    // The distribution includes both its ends, hence the 1 second taken off: the north and east
    // limits lie outside the cover.
    std::uniform_int_distribution<int32_t> latitude(OpenSeriesSouth, OpenSeriesNorth - 1);
    std::uniform_int_distribution<int32_t> longitude(OpenSeriesWest, OpenSeriesEast - 1);
    // The count rises only for covered points, so 2000 points are really tested however many draws
    // are rejected.
    for (int covered = 0; covered < 2000;) {
        const DmsAngle lat = SecondsToDms(latitude(random));
        const DmsAngle lon = SecondsToDms(longitude(random));
        if (!IsInCoverage(lon, lat))
            continue;
        ++covered;
        SCOPED_TRACE(testing::Message()
                     << FormatDms(lat, true) << " N " << FormatDms(lon, true) << " E");
        for (const SeriesFacts &facts : AllSeriesTable) {
            if (facts.Twin == 0)
                continue;
            const std::string number = BuildSheetNumber(lon, lat, facts.Series);
            const SheetTwin expected{facts.Twin, BuildSheetNumber(lon, lat, facts.Twin)};
            SheetNumberError error;
            const std::optional<SheetConversion> conversion = ConvertSheetNumber(number, error);
            ASSERT_TRUE(conversion.has_value()) << number;
            const std::vector<SheetTwin> &twins = conversion->Twins;
            // A 4° sheet and a 6° zone overlap without nesting, so a 1:1M number can have two
            // twins, never more. Below that scale the paired sheets share their edges and the
            // answer must be exactly one.
            if (facts.Parent == 0) {
                EXPECT_NE(std::find(twins.begin(), twins.end(), expected), twins.end()) << number;
                EXPECT_LE(twins.size(), 2u) << number;
            } else {
                EXPECT_EQ(twins, std::vector<SheetTwin>{expected}) << number;
            }
        }
    }
}
