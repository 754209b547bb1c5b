// SPDX-License-Identifier: MIT
#include "numbering/reverse_lookup.h"

#include "numbering/open_series.h"

#include <gtest/gtest.h>

#include <random>

using namespace quadrivo;

namespace {

// Edges in whole seconds: West, East, South, North.
struct Edges {
    // The rows and edgesOf fill this by position, and all four are plain integers, so changing the
    // order would still compile and silently swap edges.
    int32_t West, East, South, North;
};

// Flattens degrees, minutes and seconds into one integer per edge, so edges can be compared, and
// moved by one second, without carrying between fields.
Edges edgesOf(const SheetBounds &b)
{
    return {DmsToSeconds(b.West), DmsToSeconds(b.East), DmsToSeconds(b.South),
            DmsToSeconds(b.North)};
}

// Written for non-negative parts, with no range check. deg(73, 22, 30) is (73 x 60 + 22) x 60 + 30
// = 264150.
constexpr int32_t deg(int32_t d, int32_t m = 0, int32_t s = 0)
{
    return (d * 60 + m) * 60 + s;
}

} // namespace

// Open Series cells are 6° wide and 4° high, with squares lettered along the rows from the
// north-west. In G43, 72° to 78° E and 24° to 28° N, X is the 24th of 6 x 4 squares, so it takes
// the south-east corner at 77° E, 24° N. Blocks inside a square are numbered down the columns: 12
// is the bottom of the third column, from 77°30' E.
TEST(ReverseLookup, GoodNumbers)
{
    // Each part narrows the sheet before it. 45 starts at 72° E, 24° N; H is its second column and
    // bottom row, 73° E, 24° N; block 7 adds 15 minutes each way; NE takes the upper half of that
    // block, from 73°22'30" E and 24°22'30" N. Normalised shows that slashes, blanks, hyphens,
    // lower case and run-together text lead to the same form.
    struct Row {
        const char *Name;
        std::string_view Number;
        const char *Normalised;
        const char *Scale;
        bool OpenSeries;
        Edges Expected;
    };
    // Sheets worked by hand from the numbering rules and the Open Series rules.
    const Row rows[] = {
        {"Index45", "45", "45", "1:1,000,000", false, {deg(72), deg(76), deg(24), deg(28)}},
        {"Block45H", "45H", "45H", "1:250,000", false, {deg(73), deg(74), deg(24), deg(25)}},
        {"Quarter125K",
         "45h/sw",
         "45H/SW",
         "1:125,000",
         false,
         {deg(73), deg(73, 30), deg(24), deg(24, 30)}},
        {"Block50K",
         "45H/7",
         "45H/7",
         "1:50,000",
         false,
         {deg(73, 15), deg(73, 30), deg(24, 15), deg(24, 30)}},
        {"Quarter25K",
         "45H/7/NE",
         "45H/7/NE",
         "1:25,000",
         false,
         {deg(73, 22, 30), deg(73, 30), deg(24, 22, 30), deg(24, 30)}},
        {"SpacesForSlashes",
         "45 H 7 NE",
         "45H/7/NE",
         "1:25,000",
         false,
         {deg(73, 22, 30), deg(73, 30), deg(24, 22, 30), deg(24, 30)}},
        {"HyphensForSlashes",
         "45-H-7-NE",
         "45H/7/NE",
         "1:25,000",
         false,
         {deg(73, 22, 30), deg(73, 30), deg(24, 22, 30), deg(24, 30)}},
        {"RunTogetherLowerCase",
         " 45h7ne ",
         "45H/7/NE",
         "1:25,000",
         false,
         {deg(73, 22, 30), deg(73, 30), deg(24, 22, 30), deg(24, 30)}},
        {"SlashesWithBlanks",
         "45 / H / 16",
         "45H/16",
         "1:50,000",
         false,
         {deg(73, 45), deg(74), deg(24), deg(24, 15)}},
        {"FirstIndex", "32", "32", "1:1,000,000", false, {deg(64), deg(68), deg(36), deg(40)}},
        {"LastOfColumn1", "36", "36", "1:1,000,000", false, {deg(64), deg(68), deg(20), deg(24)}},
        {"LastIndex", "97", "97", "1:1,000,000", false, {deg(96), deg(100), deg(4), deg(8)}},
        {"Sheet79PartlyCovered",
         "79",
         "79",
         "1:1,000,000",
         false,
         {deg(88), deg(92), deg(20), deg(24)}},
        {"Sheet79CoveredBlock",
         "79C",
         "79C",
         "1:250,000",
         false,
         {deg(88), deg(89), deg(21), deg(22)}},
        {"OpenCell", "G43", "G43", "1:1,000,000", true, {deg(72), deg(78), deg(24), deg(28)}},
        {"OpenSquare", "g43x", "G43X", "1:250,000", true, {deg(77), deg(78), deg(24), deg(25)}},
        {"OpenBlockHyphens",
         "G-43-X-12",
         "G43X12",
         "1:50,000",
         true,
         {deg(77, 30), deg(77, 45), deg(24), deg(24, 15)}},
        {"OpenBlockSpaces",
         "G 43 X 12",
         "G43X12",
         "1:50,000",
         true,
         {deg(77, 30), deg(77, 45), deg(24), deg(24, 15)}},
        {"OpenSquareC43I", "C43I", "C43I", "1:250,000", true, {deg(74), deg(75), deg(10), deg(11)}},
        {"OpenEdgeCellReachesWest",
         "G41",
         "G41",
         "1:1,000,000",
         true,
         {deg(60), deg(66), deg(24), deg(28)}},
        {"OpenEastmostSquare",
         "G47D",
         "G47D",
         "1:250,000",
         true,
         {deg(99), deg(100), deg(27), deg(28)}},
    };
    // Bounds are those of the full sheet even when the area covers just part of it: 79 keeps its
    // 4° square, and G41 reaches west to 60° E.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        std::string error = "stale";
        const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(row.Number, error);
        // Stops before the optional is dereferenced, and prints the refusal message as the reason.
        ASSERT_TRUE(sheet.has_value()) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(sheet->Normalised, row.Normalised);
        EXPECT_EQ(sheet->Scale, row.Scale);
        EXPECT_EQ(sheet->OpenSeries, row.OpenSeries);
        // The edges are compared one at a time so that a failure names the side that is off.
        const Edges edges = edgesOf(sheet->Bounds);
        EXPECT_EQ(edges.West, row.Expected.West);
        EXPECT_EQ(edges.East, row.Expected.East);
        EXPECT_EQ(edges.South, row.Expected.South);
        EXPECT_EQ(edges.North, row.Expected.North);
    }
}

TEST(ReverseLookup, BadNumbers)
{
    struct Row {
        const char *Name;
        std::string_view Number;
        const char *ErrorPart;
    };
    // Some numbers are well formed but name a place outside the area: 79D would be 88° to 89° E,
    // 20° to 21° N, and G47E would begin at 100° E. Indexes and zones too long for an integer must
    // get the same message as other unknown ones. Open Series numbers end at the block, so a
    // quarter after it cannot be read.
    const Row rows[] = {
        {"Empty", "  ", "no sheet number given"},
        {"BlockLetterBeyondP", "45Q", "block letter must be A to P in \"45Q\""},
        {"BlockNumberBeyond16", "45H/17", "block number must be 1 to 16 in \"45H/17\""},
        {"BlockNumberZero", "45H/0", "block number must be 1 to 16"},
        {"BadQuarter", "45H/7/NX", "quarter must be NW, NE, SW or SE in \"45H/7/NX\""},
        {"QuarterTooLong", "45H/NEE", "quarter must be"},
        {"BelowFirstIndex", "31", "no 1:1,000,000 sheet is numbered 31"},
        {"AboveLastIndex", "98", "no 1:1,000,000 sheet is numbered 98"},
        {"HugeIndex", "99999999999999999999H", "no 1:1,000,000 sheet is numbered"},
        {"UncoveredBlockOf79", "79D", "79D lies outside the area"},
        {"UncoveredQuarterOf79", "79H/7/NE", "79H/7/NE lies outside the area"},
        {"NumberWithoutLetter", "45/7", "expected a block letter"},
        {"TrailingSlash", "45H/", "cannot read"},
        {"DoubleSlash", "45//H", "cannot read"},
        {"QuarterThenNumber", "45H/SW/7", "cannot read"},
        {"TrailingJunk", "45H*", "cannot read"},
        {"NoDigitOrLetter", "#", "cannot read"},
        {"OpenBandSouth", "A43", "band letter must be B to J"},
        {"OpenBandNorth", "K43", "band letter must be B to J"},
        {"OpenZoneWest", "G40", "zone must be 41 to 47"},
        {"OpenZoneEast", "G48", "zone must be 41 to 47"},
        {"OpenZoneZero", "G0", "zone must be 41 to 47"},
        {"OpenHugeZone", "G99999999999999", "zone must be 41 to 47"},
        {"OpenNoZone", "GX", "expected a zone number"},
        {"OpenSquareLetter", "G43Y", "square letter must be A to X"},
        {"OpenSquareWestOfArea", "G41A", "square G41A lies outside"},
        {"OpenSquareEastOfArea", "G47E", "square G47E lies outside"},
        {"OpenBlockBeyond16", "G43X17", "block number must be 1 to 16"},
        {"OpenQuarter", "G43X12NE", "cannot read"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        std::string error;
        EXPECT_FALSE(SheetBoundsFromNumber(row.Number, error).has_value());
        // The message starts empty for each row, so a refusal without any message fails here as
        // well.
        EXPECT_NE(error.find(row.ErrorPart), std::string::npos) << error;
    }
}

namespace {

// West and south edges belong to the sheet, east and north edges to its neighbour. Adjoining
// sheets therefore share no point, and a point on a common edge has a single number.
bool contains(const Edges &e, int32_t lon, int32_t lat)
{
    return lon >= e.West && lon < e.East && lat >= e.South && lat < e.North;
}

// The point's own number must name bounds that hold it, and one second past each edge
// must lead to another number wherever a number is given there.
template <typename NumberOf> void checkAroundPoint(int32_t lon, int32_t lat, NumberOf numberOf)
{
    // numberOf takes longitude and latitude in seconds and returns a number, so the same check
    // serves both numbering systems.
    const std::string number = numberOf(lon, lat);
    SCOPED_TRACE(number);
    std::string error;
    const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(number, error);
    ASSERT_TRUE(sheet.has_value()) << error;
    // A number that was built, not typed, must already be in normalised form, so the lookup has to
    // return it unchanged.
    ASSERT_EQ(sheet->Normalised, number);
    const Edges e = edgesOf(sheet->Bounds);
    ASSERT_TRUE(contains(e, lon, lat));
    // Because the bounds are half-open, East and North are themselves the first seconds outside,
    // while the other two sides need one second less than West and South.
    const std::pair<int32_t, int32_t> beyond[] = {
        {e.West - 1, lat}, {e.East, lat}, {lon, e.South - 1}, {lon, e.North}};
    for (const auto &[outLon, outLat] : beyond) {
        const std::string other = numberOf(outLon, outLat);
        // An empty text or "#" means that no sheet is numbered there, as happens next to the rim
        // of the area, so there is nothing to compare.
        if (!other.empty() && other != "#") {
            ASSERT_NE(other, number) << "at " << outLon << " E, " << outLat << " N";
        }
    }
}

} // namespace

TEST(ReverseLookup, EveryNumberOfRandomPointsHoldsThePoint)
{
    std::mt19937 random(20240611);
    // uniform_int_distribution includes both ends. The 1 taken off keeps the northern and eastern
    // limits out of the draws, in line with the half-open bounds.
    std::uniform_int_distribution<int32_t> latitude(OpenSeriesSouth, OpenSeriesNorth - 1);
    std::uniform_int_distribution<int32_t> longitude(OpenSeriesWest, OpenSeriesEast - 1);
    // Counts accepted points, not draws, so points outside the coverage do not reduce the 3000
    // that are checked.
    int covered = 0;
    while (covered < 3000) {
        const int32_t lat = latitude(random);
        const int32_t lon = longitude(random);
        // The draws fill the whole rectangle, but parts of it have no sheets, such as block D of
        // 79. Those points are skipped because a round trip needs a number to start from.
        if (!IsInCoverage(SecondsToDms(lon), SecondsToDms(lat)))
            continue;
        ++covered;
        SCOPED_TRACE(testing::Message() << FormatDms(SecondsToDms(lat), true) << " N "
                                        << FormatDms(SecondsToDms(lon), true) << " E");
        // Five series here and three scales below make eight round trips for each point, 24,000 in
        // all.
        for (SheetSeries series = 1; series <= 5; ++series) {
            checkAroundPoint(lon, lat, [series](int32_t x, int32_t y) {
                return BuildSheetNumber(SecondsToDms(x), SecondsToDms(y), series);
            });
            // A failed ASSERT inside checkAroundPoint returns from that function only. Without
            // this test the loop would go on and could repeat the failure for thousands of points.
            if (HasFatalFailure())
                return;
        }
        // The Open Series numbers in the rows above come at three scales, 1:1,000,000, 1:250,000
        // and 1:50,000, so 3 and 5 have no place here.
        for (int scale : {1, 2, 4}) {
            checkAroundPoint(lon, lat, [scale](int32_t x, int32_t y) {
                return OpenSeriesNumber(SecondsToDms(x), SecondsToDms(y), scale);
            });
            if (HasFatalFailure())
                return;
        }
    }
}
