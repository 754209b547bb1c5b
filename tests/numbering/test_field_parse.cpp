// SPDX-License-Identifier: MIT
#include "numbering/field_parse.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace quadrivo;

// Covers the path of a number typed into one of the coordinate fields: which keys are let through,
// how the text becomes an int32_t within a range, and whether a complete point lies within the
// ranges of its fields. ParseField reports through two output arguments, which the table checks on
// success and failure alike. The last test ties the parts together, so that field reading and the
// point check cannot drift apart.
TEST(FieldParse, FilterDigitKey)
{
    for (char key : {'0', '5', '9', '\b'})
        EXPECT_EQ(FilterDigitKey(key), key) << int{key};
    // '/' and ':' are the ASCII neighbours of '0' and '9', so they catch a digit range that is off
    // by one. '\xB0' is negative where char is signed.
    for (char key : {'a', '-', ' ', '.', '/', ':', '+', '\x7f', '\t', '\r', '\xB0'})
        EXPECT_EQ(FilterDigitKey(key), '\0') << int{key};
}

TEST(FieldParse, Table)
{
    // The full int32_t range takes the range check out of play, so rows using it test the syntax
    // and the overflow limit: 2147483647 is read, 2147483648 is refused.
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    struct Row {
        const char *Name;
        std::string_view Text;
        int32_t Lowest;
        int32_t Highest;
        bool Ok;
        int32_t Value;
    };
    // Cases of the coordinate input rules and the field ranges of its table.
    const Row rows[] = {
        {"Plain", "24", 4, 37, true, 24},
        {"PastedBlanks", " 12 ", 0, 59, true, 12},
        {"ControlCharacters", "\t7\r\n", 0, 59, true, 7},
        {"TrailingLetter", "12a", 0, 59, false, 0},
        {"LeadingZero", "059", 0, 59, true, 59},
        {"Empty", "", 0, 59, false, 0},
        {"OnlyBlanks", "   ", 0, 59, false, 0},
        {"PlusSign", "+5", 0, 59, true, 5},
        {"MinusZero", "-0", 0, 59, true, 0},
        {"NegativeBelowRange", "-1", 0, 59, false, 0},
        {"SignAlone", "-", Min, Max, false, 0},
        {"TwoSigns", "+-1", Min, Max, false, 0},
        {"InnerBlank", "1 2", Min, Max, false, 0},
        {"Hex", "0x10", Min, Max, false, 0},
        {"Int32Max", "2147483647", Min, Max, true, Max},
        {"Int32Min", "-2147483648", Min, Max, true, Min},
        {"JustOverInt32", "2147483648", Min, Max, false, 0},
        {"JustUnderInt32", "-2147483649", Min, Max, false, 0},
        {"Huge", "99999999999999999999", Min, Max, false, 0},
        {"LatitudeAboveRange", "38", 4, 37, false, 0},
        {"LatitudeTop", "37", 4, 37, true, 37},
        {"LatitudeBottom", "4", 4, 37, true, 4},
        {"LatitudeZero", "0", 4, 37, false, 0},
        {"LongitudeBelow", "67", 68, 97, false, 0},
        {"LongitudeAbove", "98", 68, 97, false, 0},
        {"MinutesSixty", "60", 0, 59, false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        int32_t value = 1234;
        // Starts as the opposite of the expected result, and value as 1234, which no row expects,
        // so a ParseField that leaves either one unwritten fails.
        bool ok = !row.Ok;
        // The success flag sits between the two bounds in the argument list, so the highest value
        // comes last.
        ParseField(row.Text, value, row.Lowest, ok, row.Highest);
        EXPECT_EQ(ok, row.Ok);
        // A refused text sets the value to 0, even when it was a readable number out of range,
        // such as 38 for 4 to 37.
        EXPECT_EQ(value, row.Value);
    }
}

TEST(FieldParse, PointInFieldRangesAtEveryEdge)
{
    struct Row {
        const char *Name;
        DmsAngle Latitude;
        DmsAngle Longitude;
        // Each part is held to its own range, so the top whole degree still takes its minutes and
        // seconds: 37°59'59" is inside and 38°00'00" is not. A point with 60 minutes is refused,
        // not carried into the next degree.
        bool Inside;
    };
    // The fields' ranges: 4°-37° N, 68°-97° E, minutes and seconds 0-59; one value at a time
    // on either side of its edge.
    const Row rows[] = {
        {"DefaultPoint", {24, 25, 0}, {73, 25, 0}, true},
        {"SouthEdge", {4, 0, 0}, {73, 25, 0}, true},
        {"SouthOfIt", {3, 59, 59}, {73, 25, 0}, false},
        {"NorthEdge", {37, 59, 59}, {73, 25, 0}, true},
        {"NorthOfIt", {38, 0, 0}, {73, 25, 0}, false},
        {"WestEdge", {24, 25, 0}, {68, 0, 0}, true},
        {"WestOfIt", {24, 25, 0}, {67, 59, 59}, false},
        {"EastEdge", {24, 25, 0}, {97, 59, 59}, true},
        {"EastOfIt", {24, 25, 0}, {98, 0, 0}, false},
        {"LatitudeMinutes60", {24, 60, 0}, {73, 25, 0}, false},
        {"LatitudeSeconds60", {24, 25, 60}, {73, 25, 0}, false},
        {"LongitudeMinutes60", {24, 25, 0}, {73, 60, 0}, false},
        {"LongitudeSeconds60", {24, 25, 0}, {73, 25, 60}, false},
        {"NegativeMinutes", {24, -1, 0}, {73, 25, 0}, false},
        {"NegativeSeconds", {24, 25, 0}, {73, 25, -1}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(PointInFieldRanges(row.Latitude, row.Longitude), row.Inside);
    }
}

// Each field reads with the range the point check uses, so a field never accepts a value
// that the check refuses.
TEST(FieldParse, FieldsReadWithTheirRanges)
{
    for (const bool latitude : {true, false}) {
        for (int part = 0; part < 3; ++part) {
            SCOPED_TRACE(testing::Message() << (latitude ? "latitude " : "longitude ") << part);
            const FieldRange range = FieldRangeOf(latitude, part);
            // One value on each side of both bounds; for minutes these are -1, 0, 59 and 60, with
            // the first and last to be refused.
            for (const int32_t value :
                 {range.Lowest - 1, range.Lowest, range.Highest, range.Highest + 1}) {
                int32_t read = -1;
                bool ok = false;
                ParseField(std::to_string(value), read, range.Lowest, ok, range.Highest);
                // Both angles start inside their ranges and a single part is replaced, so that
                // part alone decides the result of the point check.
                DmsAngle lat{24, 25, 0};
                DmsAngle lon{73, 25, 0};
                DmsAngle &angle = latitude ? lat : lon;
                (part == 0 ? angle.Degrees : part == 1 ? angle.Minutes : angle.Seconds) = value;
                // Compares the two verdicts with each other rather than with a fixed answer, so
                // the test still holds if a range is changed in both places.
                EXPECT_EQ(ok, PointInFieldRanges(lat, lon)) << value;
            }
        }
    }
}
