// SPDX-License-Identifier: MIT
#include "numbering/reverse_lookup.h"

#include "numbering/open_series.h"

#include <gtest/gtest.h>

#include <random>

using namespace quadrivo;

namespace {

// Edges in whole seconds: West, East, South, North.
struct Edges {
    // The brace lists in the tables fill these by position, so another order would swap edges
    // without an error from the compiler. Whole seconds let edges such as 22'30" be compared
    // exactly.
    int32_t West, East, South, North;
};

// Brings the bounds read from a number into the same unit and order as the hand-worked edges, for
// the table test and for contains().
Edges edgesOf(const SheetBounds &b)
{
    return {DmsToSeconds(b.West), DmsToSeconds(b.East), DmsToSeconds(b.South),
            DmsToSeconds(b.North)};
}

// Turns degrees, minutes and seconds into seconds: deg(73, 22, 30) is (73 * 60 + 22) * 60 + 30 =
// 264150. Minutes are added whatever the sign of the degrees, so it suits the north and east
// values used here, not negative angles with minutes.
constexpr int32_t deg(int32_t d, int32_t m = 0, int32_t s = 0)
{
    return (d * 60 + m) * 60 + s;
}

} // namespace

// Each row pairs a number as someone might type it with the form, scale, series and edges it must
// be read as. Several rows share one sheet in different writings, so they must give identical
// edges.
TEST(ReverseLookup, GoodNumbers)
{
    struct Row {
        const char *Name;
        std::string_view Number;
        // The one form all writings lead to: upper case, strokes between the parts after the
        // letter in the old series, everything run together in the Open Series, and no leading
        // zeros in block numbers.
        const char *Normalised;
        const char *Scale;
        bool OpenSeries;
        // Worked down level by level. For 45H/7/NE, sheet 45H starts at 73° E, 24° N; block 7 lies
        // one 15' step east and one north of that corner; the NE quarter starts 7'30" further on
        // both ways, at 73°22'30" and 24°22'30", and ends with the block at 30'.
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
        // The forms of Open Series numbers seen in print.
        {"OpenBlockLeadingZero",
         "G43X012",
         "G43X12",
         "1:50,000",
         true,
         {deg(77, 30), deg(77, 45), deg(24), deg(24, 15)}},
        {"OpenBlockHyphensAroundZone",
         "G-43X-12",
         "G43X12",
         "1:50,000",
         true,
         {deg(77, 30), deg(77, 45), deg(24), deg(24, 15)}},
        {"OpenBlockBlankAfterBand",
         "F 46I11",
         "F46I11",
         "1:50,000",
         true,
         {deg(92, 30), deg(92, 45), deg(22, 15), deg(22, 30)}},
        {"OpenQuarter",
         "G43X12NE",
         "G43X12NE",
         "1:25,000",
         true,
         {deg(77, 37, 30), deg(77, 45), deg(24, 7, 30), deg(24, 15)}},
        {"OpenQuarterAfterSlash",
         "G43X12/NE",
         "G43X12NE",
         "1:25,000",
         true,
         {deg(77, 37, 30), deg(77, 45), deg(24, 7, 30), deg(24, 15)}},
        {"OpenQuarterAfterHyphenLowerCase",
         "g43x12-sw",
         "G43X12SW",
         "1:25,000",
         true,
         {deg(77, 30), deg(77, 37, 30), deg(24), deg(24, 7, 30)}},
        {"OpenSmallSquareFirst",
         "G43X12A",
         "G43X12A",
         "1:10,000",
         true,
         {deg(77, 30), deg(77, 33), deg(24, 12), deg(24, 15)}},
        {"OpenSmallSquareLast",
         "G43X012 y",
         "G43X12Y",
         "1:10,000",
         true,
         {deg(77, 42), deg(77, 45), deg(24), deg(24, 3)}},
        {"OpenSmallSquareN",
         "G43X12N",
         "G43X12N",
         "1:10,000",
         true,
         {deg(77, 39), deg(77, 42), deg(24, 6), deg(24, 9)}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        SheetNumberError error;
        // The error is filled with leftovers first, because callers may reuse one object. A
        // successful read has to wipe them, which the comparison with a default error below
        // proves.
        error.Fault = SheetNumberFault::Unreadable;
        error.Shown = "stale";
        const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(row.Number, error);
        // Stops before the optional is read through. The cast is needed to print the fault, as a
        // scoped enum has no stream output of its own.
        ASSERT_TRUE(sheet.has_value()) << static_cast<int>(error.Fault);
        EXPECT_EQ(error, SheetNumberError{});
        EXPECT_EQ(sheet->Normalised, row.Normalised);
        EXPECT_EQ(sheet->Scale, row.Scale);
        EXPECT_EQ(sheet->OpenSeries, row.OpenSeries);
        // FactsOf returns a pointer, so a null has to end the test before the next line follows
        // it.
        ASSERT_NE(FactsOf(sheet->Series), nullptr);
        EXPECT_EQ(FactsOf(sheet->Series)->OpenSeries, row.OpenSeries);
        // The scale is reached in two ways, stored in the lookup and derived from its series, and
        // both must give the row's text.
        EXPECT_EQ(ScaleName(sheet->Series), row.Scale);
        const Edges edges = edgesOf(sheet->Bounds);
        EXPECT_EQ(edges.West, row.Expected.West);
        EXPECT_EQ(edges.East, row.Expected.East);
        EXPECT_EQ(edges.South, row.Expected.South);
        EXPECT_EQ(edges.North, row.Expected.North);
    }
}

namespace {

// Builds an expected error and leaves the members not passed in at their defaults.
// BadNumbersGiveTheFaultAndItsParts compares every member, so a row made with this also demands
// that the reader sets no index range for such a fault.
SheetNumberError fault(SheetNumberFault code, std::string shown, std::string sheet = {})
{
    SheetNumberError error;
    error.Fault = code;
    error.Shown = std::move(shown);
    error.Sheet = std::move(sheet);
    return error;
}

// The index of 1:1M sheets runs from 32 to 97.
SheetNumberError noSuchIndex(std::string shown, int32_t number)
{
    SheetNumberError error = fault(SheetNumberFault::NoSuchIndex, std::move(shown));
    error.Series = Series1M;
    // The number as the reader held it, which may differ from the digits typed: twenty nines do
    // not fit a 64-bit integer, and the row for them expects the ceiling of 1,000,000, while Shown
    // keeps all the digits.
    error.Number = number;
    error.Lowest = 32;
    error.Highest = 97;
    return error;
}

} // namespace

// Failing input must give no sheet and one exact fault. Similar numbers get different faults on
// purpose: "45H/NEE" is a bad quarter, because a quarter may stand there, but "45H/SW/7" is
// unreadable, because nothing may follow a quarter.
TEST(ReverseLookup, BadNumbersGiveTheFaultAndItsParts)
{
    using F = SheetNumberFault;
    struct Row {
        const char *Name;
        // Owns its text, unlike the string_view in the table of good numbers: the row for a long
        // number is joined at run time, and a view of that temporary would dangle. It has 62
        // characters, and its Shown keeps 45 and 38 of the Zs, 40 in all, before the dots.
        std::string Number;
        // Some rows sit just past a limit that a good number touches. Zone 47 starts at 96° E, so
        // G47D ends at 100° and is accepted, while G47E, the fifth column, runs from 100° to 101°
        // and lies outside the area. Likewise 79C is covered, but 79D, directly south of it, is
        // not.
        SheetNumberError Expected;
    };
    // Shown is the number with blanks around taken off, quoted, cut past 40 bytes; Sheet is
    // what was read before the fault, as the rules write it.
    const Row rows[] = {
        {"Empty", "  ", fault(F::Empty, "")},
        {"BlockLetterBeyondP", " 45Q ", fault(F::BadBlockLetter, "\"45Q\"")},
        {"LongNumberIsCut", "45" + std::string(60, 'Z'),
         fault(F::BadBlockLetter, "\"45" + std::string(38, 'Z') + "...\"")},
        {"BlockNumberBeyond16", "45H/17", fault(F::BadBlockNumber, "\"45H/17\"")},
        {"BlockNumberZero", "45H/0", fault(F::BadBlockNumber, "\"45H/0\"")},
        {"BadQuarter", "45H/7/NX", fault(F::BadQuarter, "\"45H/7/NX\"")},
        {"QuarterTooLong", "45H/NEE", fault(F::BadQuarter, "\"45H/NEE\"")},
        {"BelowFirstIndex", "31", noSuchIndex("\"31\"", 31)},
        {"AboveLastIndex", "98", noSuchIndex("\"98\"", 98)},
        {"HugeIndexHeldAtCeiling", "99999999999999999999H",
         noSuchIndex("\"99999999999999999999H\"", 1'000'000)},
        {"UncoveredBlockOf79", "79d", fault(F::OutsideIndexMap, "\"79d\"", "79D")},
        {"UncoveredQuarterOf79", "79 H 7 NE",
         fault(F::OutsideIndexMap, "\"79 H 7 NE\"", "79H/7/NE")},
        {"NumberWithoutLetter", "45/7", fault(F::BlockLetterExpected, "\"45/7\"", "45")},
        {"TrailingSlash", "45H/", fault(F::Unreadable, "\"45H/\"")},
        {"DoubleSlash", "45//H", fault(F::Unreadable, "\"45//H\"")},
        {"QuarterThenNumber", "45H/SW/7", fault(F::Unreadable, "\"45H/SW/7\"")},
        {"TrailingJunk", "45H*", fault(F::Unreadable, "\"45H*\"")},
        {"NoDigitOrLetter", "#", fault(F::Unreadable, "\"#\"")},
        {"OpenBandSouth", "A43", fault(F::BadBand, "\"A43\"")},
        {"OpenBandNorth", "K43", fault(F::BadBand, "\"K43\"")},
        {"OpenZoneWest", "G40", fault(F::BadZone, "\"G40\"")},
        {"OpenZoneEast", "G48", fault(F::BadZone, "\"G48\"")},
        {"OpenZoneZero", "G0", fault(F::BadZone, "\"G0\"")},
        {"OpenHugeZone", "G99999999999999", fault(F::BadZone, "\"G99999999999999\"")},
        {"OpenNoZone", "GX", fault(F::ZoneExpected, "\"GX\"")},
        {"OpenSquareLetter", "G43Y", fault(F::BadSquareLetter, "\"G43Y\"")},
        {"OpenSquareWestOfArea", "g41a", fault(F::SquareOutsideArea, "\"g41a\"", "G41A")},
        {"OpenSquareEastOfArea", "G-47-E", fault(F::SquareOutsideArea, "\"G-47-E\"", "G47E")},
        {"OpenBlockBeyond16", "G43X17", fault(F::BadBlockNumber, "\"G43X17\"")},
        {"OpenBadQuarter", "G43X12NX", fault(F::BadQuarterOrSmallSquare, "\"G43X12NX\"")},
        {"OpenSmallSquareZ", "G43X12/z", fault(F::BadQuarterOrSmallSquare, "\"G43X12/z\"")},
        {"OpenQuarterTooLong", "G43X12NEE", fault(F::BadQuarterOrSmallSquare, "\"G43X12NEE\"")},
        {"OpenAfterQuarter", "G43X12NE5", fault(F::Unreadable, "\"G43X12NE5\"")},
        {"OpenQuarterOfSquare", "G43XNE", fault(F::Unreadable, "\"G43XNE\"")},
        {"OpenTrailingSlash", "G43X12/", fault(F::Unreadable, "\"G43X12/\"")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        SheetNumberError error;
        EXPECT_FALSE(SheetBoundsFromNumber(row.Number, error).has_value());
        // Compared as integers so that a mismatch prints the two fault numbers.
        EXPECT_EQ(static_cast<int>(error.Fault), static_cast<int>(row.Expected.Fault));
        EXPECT_EQ(error.Shown, row.Expected.Shown);
        EXPECT_EQ(error.Sheet, row.Expected.Sheet);
        EXPECT_EQ(error.Series, row.Expected.Series);
        EXPECT_EQ(error.Number, row.Expected.Number);
        EXPECT_EQ(error.Lowest, row.Expected.Lowest);
        EXPECT_EQ(error.Highest, row.Expected.Highest);
    }
}

namespace {

// West and south edges belong to the sheet, east and north edges to its neighbours, so a point on
// a shared edge has exactly one sheet: 74° E is not in 45H, which runs from 73° to 74°.
bool contains(const Edges &e, int32_t lon, int32_t lat)
{
    return lon >= e.West && lon < e.East && lat >= e.South && lat < e.North;
}

// The point's own number must name bounds that hold it, and one second past each edge
// must lead to another number wherever a number is given there.
template <typename NumberOf> void checkAroundPoint(int32_t lon, int32_t lat, NumberOf numberOf)
{
    // numberOf takes longitude, then latitude, both in seconds. This keeps the check the same for
    // both series, whose numbers come from different functions.
    const std::string number = numberOf(lon, lat);
    SCOPED_TRACE(number);
    SheetNumberError error;
    const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(number, error);
    ASSERT_TRUE(sheet.has_value()) << static_cast<int>(error.Fault);
    // The builder has to write the number just as the reader normalises it. Without this, the
    // comparisons of neighbours below could tell two writings of one sheet apart and pass.
    ASSERT_EQ(sheet->Normalised, number);
    const Edges e = edgesOf(sheet->Bounds);
    ASSERT_TRUE(contains(e, lon, lat));
    // Follows from the half-open edges: one second must be taken off at the west and south, but
    // the east and north edges themselves already lie in the next sheet. For 45H that is 72°59'59"
    // and 74°. The other coordinate stays at the point's own, so each step crosses one edge.
    const std::pair<int32_t, int32_t> beyond[] = {
        {e.West - 1, lat}, {e.East, lat}, {lon, e.South - 1}, {lon, e.North}};
    for (const auto &[outLon, outLat] : beyond) {
        const std::string other = numberOf(outLon, outLat);
        if (!other.empty() && other != "#") {
            // Equal numbers here would mean that the builder's sheet is larger than the bounds the
            // reader gives. A failed assertion leaves just this function, so callers must ask
            // HasFatalFailure.
            ASSERT_NE(other, number) << "at " << outLon << " E, " << outLat << " N";
        }
    }
}

} // namespace

// Round trip over random covered points: each number built for a point is read back, and its
// bounds are tested from inside and across all four edges, at every scale of both series.
TEST(ReverseLookup, EveryNumberOfRandomPointsHoldsThePoint)
{
    std::mt19937 random(20240611);
    // The distribution includes both of its ends, while the north and east limits lie outside the
    // area, hence the - 1.
    std::uniform_int_distribution<int32_t> latitude(OpenSeriesSouth, OpenSeriesNorth - 1);
    std::uniform_int_distribution<int32_t> longitude(OpenSeriesWest, OpenSeriesEast - 1);
    int covered = 0;
    // Counts accepted points, not draws. The area's rectangle also holds uncovered ground, so a
    // fixed number of draws would test fewer points; in return, the loop ends only because covered
    // ground exists.
    while (covered < 3000) {
        const int32_t lat = latitude(random);
        const int32_t lon = longitude(random);
        if (!IsInCoverage(SecondsToDms(lon), SecondsToDms(lat)))
            continue;
        ++covered;
        SCOPED_TRACE(testing::Message() << FormatDms(SecondsToDms(lat), true) << " N "
                                        << FormatDms(SecondsToDms(lon), true) << " E");
        // The old series are numbered 1 to 5 without a gap, so they can be counted through; 0 and
        // 6 are no series.
        for (SheetSeries series = 1; series <= 5; ++series) {
            // Adapts the builder to the seconds that checkAroundPoint works in. The points beyond
            // an edge are converted back here, so the borrow from 74°0'0" to 73°59'59" is left to
            // SecondsToDms.
            checkAroundPoint(lon, lat, [series](int32_t x, int32_t y) {
                return BuildSheetNumber(SecondsToDms(x), SecondsToDms(y), series);
            });
            // Without this the loop would go on after a failed assertion in the helper and could
            // report the same fault for thousands of points.
            if (HasFatalFailure())
                return;
        }
        // Walks the table instead of a range of numbers, so a scale added to it is tested here
        // with no further change. These numbers come from OpenSeriesNumber directly, not through
        // BuildSheetNumber.
        for (const SeriesFacts &facts : OpenSeriesTable) {
            checkAroundPoint(lon, lat, [&facts](int32_t x, int32_t y) {
                return OpenSeriesNumber(SecondsToDms(x), SecondsToDms(y), facts.Series);
            });
            if (HasFatalFailure())
                return;
        }
    }
}
