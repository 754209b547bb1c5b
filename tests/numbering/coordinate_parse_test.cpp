// SPDX-License-Identifier: MIT
#include "numbering/coordinate_parse.h"

#include <gtest/gtest.h>

#include <string>

using namespace quadrivo;

TEST(CoordinateParse, AcceptedForms)
{
    // Decimal degrees are rounded to whole seconds before they are split, with halves going up.
    // 24.4167 x 3600 = 87900.12 gives 87900 seconds, or 24:25:0. 0.00125 x 3600 = 4.5 gives 5, and
    // 0.000125 x 3600 = 0.45 gives 0. 24.99999 gives 89999.964, which rounds to 90000 and carries
    // into 25 degrees.
    struct Row {
        const char *Name;
        std::string_view Text;
        DmsAngle Expected;
    };
    // Forms the command line accepts; decimal values worked by hand (x 3600, nearest second).
    const Row rows[] = {
        {"Colons", "24:25:0", {24, 25, 0}},
        {"ColonsNoSeconds", "24:25", {24, 25, 0}},
        {"DegreesOnly", "24", {24, 0, 0}},
        {"LeadingZeros", "024:05:09", {24, 5, 9}},
        {"PlusSign", "+73:25:0", {73, 25, 0}},
        {"BlanksAround", " \t24:25:0\n", {24, 25, 0}},
        {"BlanksBetween", "24 : 25 : 0", {24, 25, 0}},
        {"Marks", "24\u00B025'0\"", {24, 25, 0}},
        {"MarksNoSeconds", "24\u00B025'", {24, 25, 0}},
        {"MarksDegreesOnly", "24\u00B0", {24, 0, 0}},
        {"LastMarkLeftOut", "24\u00B025'30", {24, 25, 30}},
        {"MinutesMarkLeftOut", "24\u00B025", {24, 25, 0}},
        {"Primes", "73\u00B022\u203230\u2033", {73, 22, 30}},
        {"MarksWithBlanks", "24\u00B0 25' 0\"", {24, 25, 0}},
        {"Decimal", "24.4167", {24, 25, 0}},
        {"DecimalHalf", "24.5", {24, 30, 0}},
        {"DecimalWithMark", "24.5\u00B0", {24, 30, 0}},
        {"DecimalRoundsUpToNextDegree", "24.99999", {25, 0, 0}},
        {"DecimalHalfSecondRoundsUp", "0.00125", {0, 0, 5}},
        {"DecimalBelowHalfSecond", "0.000125", {0, 0, 0}},
        {"DecimalManyPlaces", "24.41666666666666667", {24, 25, 0}},
        {"Largest", "360:0:0", {360, 0, 0}},
        {"RoundsDownTo360", "360.0001", {360, 0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Starts with old text because a successful parse must clear the message, not merely leave
        // it unset.
        std::string error = "stale";
        const std::optional<DmsAngle> angle = ParseCoordinate(row.Text, error);
        // Asserted because the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(angle.has_value()) << error;
        EXPECT_EQ(*angle, row.Expected);
        EXPECT_EQ(error, "");
    }
}

TEST(CoordinateParse, RefusedForms)
{
    // Text is an owning std::string here, unlike the view in the accepted rows: the last row
    // builds its text at run time, and a view of that temporary would dangle.
    struct Row {
        const char *Name;
        std::string Text;
        std::string ErrorPart;
    };
    // The upper limit is judged after rounding to seconds. 360.001 is 1296003.6 seconds, past the
    // 1296000 of 360 degrees, while 360.0001 in the accepted rows is 1296000.36 and rounds back to
    // the limit. Numbers with twenty digits must still be reported as out of range, not as
    // unreadable, and the 200 digits are refused for their length before their value matters.
    const Row rows[] = {
        {"Empty", "", "no coordinate given"},
        {"Blanks", "  \t ", "no coordinate given"},
        {"MinutesTooLarge", "24:61:0", "minutes must be 0 to 59 in \"24:61:0\""},
        {"SecondsTooLarge", "24:25:60", "seconds must be 0 to 59 in \"24:25:60\""},
        {"MarkedMinutesTooLarge", "24\u00B060'", "minutes must be 0 to 59"},
        {"Negative", "-24:25:0", "must not be negative"},
        {"NegativeMinutes", "24:-5", "must not be negative"},
        {"Letters", "abc", "cannot read \"abc\""},
        {"HemisphereLetter", "24\u00B025'0\"N", "cannot read"},
        {"FourParts", "24:25:0:0", "cannot read"},
        {"EmptyPart", "24::0", "cannot read"},
        {"TrailingColon", "24:", "cannot read"},
        {"LeadingColon", ":25", "cannot read"},
        {"BlankSeparated", "24 25", "cannot read"},
        {"MarksOutOfOrder", "24'25\u00B0", "cannot read"},
        {"MixedMarks", "24:25'", "cannot read"},
        {"Comma", "24,5", "cannot read"},
        {"PointWithoutFraction", "24.", "cannot read"},
        {"Exponent", "2e1", "cannot read"},
        {"DecimalMinutes", "24:25.5", "fraction"},
        {"DecimalWithMinutes", "24.5\u00B030'", "fraction"},
        {"HugeDegrees", "99999999999999999999", "degrees must be 0 to 360"},
        {"HugeMinutes", "1:99999999999999999999", "minutes must be 0 to 59"},
        {"DegreesTooLarge", "361", "degrees must be 0 to 360"},
        {"PastLargest", "360:0:1", "degrees must be 0 to 360"},
        {"DecimalTooLarge", "360.001", "degrees must be 0 to 360"},
        {"AbsurdlyLong", std::string(200, '7'), "too long"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        std::string error;
        EXPECT_FALSE(ParseCoordinate(row.Text, error).has_value());
        // Only a part of the message is compared, so its wording around that part can change. A
        // refusal that leaves the message empty fails too.
        EXPECT_NE(error.find(row.ErrorPart), std::string::npos) << error;
    }
}

TEST(CoordinateParse, LongInputIsCutInTheMessage)
{
    std::string error;
    // The result is ignored because the message alone is under test. It must stay under 100
    // characters, so it cannot quote the 200-character input whole.
    ParseCoordinate(std::string(200, 'x'), error);
    EXPECT_LT(error.size(), 100u) << error;
}

TEST(CoordinateParse, IndexArea)
{
    // Apart from the corners and the default input, each row moves one coordinate by a single
    // second around an edge and keeps the other well inside, at 20° N or 80° E, so a failure
    // points to one limit. All four edges count as inside.
    struct Row {
        const char *Name;
        DmsAngle Lat;
        DmsAngle Lon;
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
}
