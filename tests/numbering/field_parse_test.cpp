// SPDX-License-Identifier: MIT
#include "numbering/field_parse.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quadrivo;

// An accepted key comes back unchanged and a refused one becomes '\0'. Backspace has to pass along
// with the digits. The key is printed as an int because control characters would not be readable
// in a failure message.
TEST(FieldParse, FilterDigitKey)
{
    for (char key : {'0', '5', '9', '\b'})
        EXPECT_EQ(FilterDigitKey(key), key) << int{key};
    // '\xB0' is negative where char is signed, so this also covers keys outside the ASCII range.
    for (char key : {'a', '-', ' ', '.', '/', ':', '+', '\x7f', '\t', '\r', '\xB0'})
        EXPECT_EQ(FilterDigitKey(key), '\0') << int{key};
}

TEST(FieldParse, Table)
{
    // Rows with these limits leave the field range wide open, so a refusal must come from the
    // syntax or from a value that does not fit in int32_t.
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
        // Both outputs start with values the row does not expect, 1234 and the opposite flag, so
        // ParseField has to write both each time. A refused text must set the value to 0.
        int32_t value = 1234;
        bool ok = !row.Ok;
        ParseField(row.Text, value, row.Lowest, ok, row.Highest);
        EXPECT_EQ(ok, row.Ok);
        EXPECT_EQ(value, row.Value);
    }
}
