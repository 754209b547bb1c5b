// SPDX-License-Identifier: MIT
#include "numbering/coordinate_parse.h"

#include <gtest/gtest.h>

#include <string>

using namespace quadrivo;

namespace {

// Checks the reading of a single typed coordinate into an ExactAngle, down to the last unit, and
// the fault and quoted text reported when it is refused. Expected values are built by this helper
// from whole seconds, or directly from a count of units, and compared as integers. The remaining
// tests take parsed angles further: to the whole second that holds them, to the index area check
// and back to text.
ExactAngle dms(int32_t d, int32_t m, int32_t sec)
{
    return ExactAngle::fromDms({d, m, sec});
}

// A decimal count of nano-degrees, 18 units each.
ExactAngle nanoDegrees(int64_t count)
{
    // Fills Units directly, with no conversion in between. It serves decimals that are not whole
    // seconds: 24.4167 is 24,416,700,000 nano-degrees.
    return {count * 18};
}

} // namespace

TEST(CoordinateParse, AcceptedFormsAreReadExactly)
{
    struct Row {
        const char *Name;
        std::string_view Text;
        // Digits finer than a unit are cut, not rounded: 0.0000000001° is 1.8 units and reads as
        // 1. The text 24.41666666666666667 gives 24°25' exactly because its final 7 puts it just
        // above that value; a final 6 would end one unit short.
        ExactAngle Expected;
    };
    // Decimal values worked by hand: a nano-degree is 18 units, a second 5,000,000.
    const Row rows[] = {
        {"Colons", "24:25:0", dms(24, 25, 0)},
        {"ColonsNoSeconds", "24:25", dms(24, 25, 0)},
        {"DegreesOnly", "24", dms(24, 0, 0)},
        {"LeadingZeros", "024:05:09", dms(24, 5, 9)},
        {"PlusSign", "+73:25:0", dms(73, 25, 0)},
        {"BlanksAround", " \t24:25:0\n", dms(24, 25, 0)},
        {"BlanksBetween", "24 : 25 : 0", dms(24, 25, 0)},
        {"Marks", "24\u00B025'0\"", dms(24, 25, 0)},
        {"MarksNoSeconds", "24\u00B025'", dms(24, 25, 0)},
        {"MarksDegreesOnly", "24\u00B0", dms(24, 0, 0)},
        {"LastMarkLeftOut", "24\u00B025'30", dms(24, 25, 30)},
        {"MinutesMarkLeftOut", "24\u00B025", dms(24, 25, 0)},
        {"Primes", "73\u00B022\u203230\u2033", dms(73, 22, 30)},
        {"MarksWithBlanks", "24\u00B0 25' 0\"", dms(24, 25, 0)},
        {"Decimal", "24.4167", nanoDegrees(24'416'700'000)},
        {"DecimalHalf", "24.5", dms(24, 30, 0)},
        {"DecimalWithMark", "24.5\u00B0", dms(24, 30, 0)},
        {"DecimalNineNines", "23.999999999", nanoDegrees(23'999'999'999)},
        {"DecimalHalfSecond", "0.00125", {22'500'000}},
        {"DecimalTenPlacesRoundsDownToTheUnit", "0.0000000001", {1}},
        {"DecimalManyPlaces", "24.41666666666666667", dms(24, 25, 0)},
        {"DecimalSeconds", "24:25:0.5", {dms(24, 25, 0).Units + 2'500'000}},
        {"MicroSeconds", "24\u00B025'59.999999\"", {dms(24, 26, 0).Units - 5}},
        {"DecimalMinutes", "24:25.5", dms(24, 25, 30)},
        {"DecimalMinutesMarked", "24\u00B025.5'", dms(24, 25, 30)},
        {"Largest", "360:0:0", dms(360, 0, 0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Starts out holding a fault and a text, so the comparison with a default CoordinateError
        // below fails unless a successful parse clears both.
        CoordinateError error{CoordinateFault::Unreadable, "stale"};
        const std::optional<ExactAngle> angle = ParseCoordinate(row.Text, error);
        ASSERT_TRUE(angle.has_value()) << static_cast<int>(error.Fault);
        EXPECT_EQ(angle->Units, row.Expected.Units);
        EXPECT_EQ(error, CoordinateError{});
    }
}

TEST(CoordinateParse, HoldingSecondStaysOnThePointsSideOfEveryEdge)
{
    CoordinateError error;
    // Half a second south of 24° N: rounding would give 24°00'00", the next sheet's edge.
    EXPECT_EQ(ParseCoordinate("23.99995", error)->holdingDms(), (DmsAngle{23, 59, 59}));
    // 59.999999 is 5 units short of the next second, and 24.000000001 in the next line is 18 units
    // past the degree; neither may cross into the neighbouring second.
    EXPECT_EQ(ParseCoordinate("23:59:59.999999", error)->holdingDms(), (DmsAngle{23, 59, 59}));
    EXPECT_EQ(ParseCoordinate("24.000000001", error)->holdingDms(), (DmsAngle{24, 0, 0}));
}

TEST(CoordinateParse, RefusedFormsGiveTheFaultAndTheTextAsShown)
{
    using F = CoordinateFault;
    // The table also fixes which fault is reported when a text is bad in more than one way: 200
    // sevens are TooLong, yet 200 letters are Unreadable. Twenty nines, more than an int64_t
    // holds, must be reported as too large for the part they stand in, degrees or minutes.
    struct Row {
        const char *Name;
        std::string Text;
        F Fault;
        std::string Shown; // blanks around taken off, quoted, cut past 40 bytes
    };
    // The control character row is written as two adjacent literals because a hex escape takes in
    // the hex digits that follow it, so "\x014" would be one character. 360.0000000001 is 1.8
    // units over the limit, cut to 1, and must still be refused.
    const Row rows[] = {
        {"Empty", "", F::Empty, ""},
        {"Blanks", "  \t ", F::Empty, ""},
        {"MinutesTooLarge", "24:61:0", F::MinutesTooLarge, "\"24:61:0\""},
        {"SecondsTooLarge", " 24:25:60 ", F::SecondsTooLarge, "\"24:25:60\""},
        {"MarkedMinutesTooLarge", "24\u00B060'", F::MinutesTooLarge, "\"24\u00B060'\""},
        {"Negative", "-24:25:0", F::Negative, "\"-24:25:0\""},
        {"NegativeMinutes", "24:-5", F::Negative, "\"24:-5\""},
        {"Letters", "abc", F::Unreadable, "\"abc\""},
        {"HemisphereLetter", "24\u00B025'0\"N", F::Unreadable, "\"24\u00B025'0\"N\""},
        {"FourParts", "24:25:0:0", F::Unreadable, "\"24:25:0:0\""},
        {"EmptyPart", "24::0", F::Unreadable, "\"24::0\""},
        {"TrailingColon", "24:", F::Unreadable, "\"24:\""},
        {"LeadingColon", ":25", F::Unreadable, "\":25\""},
        {"BlankSeparated", "24 25", F::Unreadable, "\"24 25\""},
        {"MarksOutOfOrder", "24'25\u00B0", F::Unreadable, "\"24'25\u00B0\""},
        {"MixedMarks", "24:25'", F::Unreadable, "\"24:25'\""},
        {"Comma", "24,5", F::Unreadable, "\"24,5\""},
        {"PointWithoutFraction", "24.", F::Unreadable, "\"24.\""},
        {"Exponent", "2e1", F::Unreadable, "\"2e1\""},
        {"ControlCharacterShownAsQuestionMark",
         "2\x01"
         "4",
         F::Unreadable, "\"2?4\""},
        {"FractionBeforeLastPart", "24:25.5:10", F::FractionInParts, "\"24:25.5:10\""},
        {"SecondsFractionTooLarge", "24:25:60.0", F::SecondsTooLarge, "\"24:25:60.0\""},
        {"MinutesFractionTooLarge", "24:60.5", F::MinutesTooLarge, "\"24:60.5\""},
        {"DecimalWithMinutes", "24.5\u00B030'", F::FractionInParts, "\"24.5\u00B030'\""},
        {"HugeDegrees", "99999999999999999999", F::DegreesTooLarge, "\"99999999999999999999\""},
        {"HugeMinutes", "1:99999999999999999999", F::MinutesTooLarge, "\"1:99999999999999999999\""},
        {"DegreesTooLarge", "361", F::DegreesTooLarge, "\"361\""},
        {"PastLargest", "360:0:1", F::DegreesTooLarge, "\"360:0:1\""},
        {"DecimalTooLarge", "360.001", F::DegreesTooLarge, "\"360.001\""},
        {"JustPast360", "360.0000000001", F::DegreesTooLarge, "\"360.0000000001\""},
        {"SecondsPast360", "360:0:0.5", F::DegreesTooLarge, "\"360:0:0.5\""},
        {"AbsurdlyLong", std::string(200, '7'), F::TooLong, "\"" + std::string(40, '7') + "...\""},
        {"LongUnreadable", std::string(200, 'x'), F::Unreadable,
         "\"" + std::string(40, 'x') + "...\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        CoordinateError error;
        EXPECT_FALSE(ParseCoordinate(row.Text, error).has_value());
        // The casts make a mismatch print as two plain numbers.
        EXPECT_EQ(static_cast<int>(error.Fault), static_cast<int>(row.Fault));
        // Empty input is shown as nothing at all, without the quotes the other rows have. The dots
        // of a cut text stand inside the closing quote.
        EXPECT_EQ(error.Shown, row.Shown);
    }
}

TEST(CoordinateParse, IndexArea)
{
    struct Row {
        const char *Name;
        DmsAngle Lat;
        DmsAngle Lon;
        // North and east edges count as inside here, unlike in OpenSeriesNumber, which gives no
        // number at 40° N or 100° E because those edges would belong to the next sheet.
        bool Inside;
    };
    // The box 4° to 40° N, 64° to 100° E with its edges.
    const Row rows[] = {
        {"SouthWestCorner", {4, 0, 0}, {64, 0, 0}, true},
        {"NorthEastCorner", {40, 0, 0}, {100, 0, 0}, true},
        {"JustInsideNorth", {39, 59, 59}, {80, 0, 0}, true},
        {"JustSouth", {3, 59, 59}, {80, 0, 0}, false},
        {"JustNorth", {40, 0, 1}, {80, 0, 0}, false},
        {"JustWest", {20, 0, 0}, {63, 59, 59}, false},
        {"JustEast", {20, 0, 0}, {100, 0, 1}, false},
        {"DefaultInput", {24, 25, 0}, {73, 25, 0}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(IsInIndexArea(row.Lat, row.Lon), row.Inside);
    }
    // 11 m north of the map's top edge is off it, though its second is the edge's own.
    CoordinateError error;
    // These calls pass exact angles: 0.0001° is 1,800,000 units, or 0.36 second, so a check on
    // whole seconds would let the point in.
    EXPECT_FALSE(IsInIndexArea(*ParseCoordinate("40.0001", error), dms(77, 30, 0)));
    EXPECT_TRUE(IsInIndexArea(*ParseCoordinate("40.000000000", error), dms(77, 30, 0)));
    // One micro-second, 5 units, east of 100° is already outside.
    EXPECT_FALSE(IsInIndexArea(dms(20, 0, 0), *ParseCoordinate("100:0:0.000001", error)));
}

TEST(ExactAngle, WrittenAsExactlyAsItIsHeld)
{
    CoordinateError error;
    // The two rows written with minutes and seconds are not whole nano-degrees: half a second is
    // 2,500,000 units, which 18 does not divide, so nine decimals could not hold 23:59:59.5. The
    // rows written in degrees are whole nano-degrees and lose their trailing zeros. Minutes and
    // whole seconds are padded to two digits, as in 05'03.000001".
    const struct {
        const char *typed;
        const char *written;
    } rows[] = {
        {"23.99995", "23.99995\u00b0"},
        {"77.6", "77.6\u00b0"},
        {"24", "24\u00b0"},
        {"0.000000001", "0.000000001\u00b0"},
        {"23:59:59.5", "23\u00b059'59.5\""},
        {"24:05:03.000001", "24\u00b005'03.000001\""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(FormatExact(*ParseCoordinate(row.typed, error)), row.written);
    }
}
