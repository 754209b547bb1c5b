// SPDX-License-Identifier: MIT
// What people really type and paste onto the command line; the input fields' share is in the
// window's tests.
#include "support/command_line_run.h"

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Expected responses from the command line's rules: coordinates as D:M:S, D°M'S" or decimal
// degrees within the index map (4° to 40° N, 64° to 100° E); a bad one exits with status 2
// and one line on stderr, a good one prints the sheet numbers.
struct CommandRow {
    const char *name;
    // Latitude and longitude are UTF-8 bytes: the test passes them through QString::fromUtf8, so
    // the rows with degree signs or non-Latin digits must spell those characters as UTF-8.
    const char *lat;
    const char *lon;
    // Also picks the checks the row gets: 0 asks for sheet numbers and a silent stderr, anything
    // else for an empty stdout and one line on stderr.
    int status;
};

// The degree sign is written as the bytes C2 B0, and the literal is broken right after it on
// purpose. A hex escape takes as many hex digits as follow, so "\xB025" would be read as one
// escape instead of the byte B0 and the text 25.
const CommandRow kCommandRows[] = {
    {"D:M:S", "24:25:0", "73:25:0", 0},
    {"D:M", "24:25", "73:25", 0},
    {"whole degrees", "24", "73", 0},
    {"decimal degrees", "24.4167", "73.4167", 0},
    {"degree and minute marks",
     "24\xC2\xB0"
     "25'0\"",
     "73\xC2\xB0"
     "25'",
     0},
    {"blanks around", " 24:25:0 ", " 73:25:0", 0},
    {"letters", "abc", "73:25:0", 2},
    {"letter in the minutes", "24:2x:0", "73:25:0", 2},
    {"empty latitude", "", "73:25:0", 2},
    {"blank latitude", "   ", "73:25:0", 2},
    {"negative", "-24", "73", 2},
    {"minutes 60", "24:60:0", "73:25:0", 2},
    {"seconds 60", "24:25:60", "73:25:0", 2},
    {"too many parts", "24:25:0:0", "73:25:0", 2},
    {"north of the map", "41", "73", 2},
    {"south of the map", "3", "73", 2},
    {"east of the map", "24", "101", 2},
    {"very long digits", "99999999999999999999999999", "73", 2},
    {"Arabic-Indic digits", "\xD9\xA2\xD9\xA4", "73", 2},
    {"fullwidth digits", "\xEF\xBC\x92\xEF\xBC\x94", "73", 2},
    {"decimal comma", "24,5", "73", 2},
};

TEST(BadInput, CommandLineAnswersEveryCoordinate)
{
    for (const CommandRow &row : kCommandRows) {
        SCOPED_TRACE(row.name);
        // The coordinates go in as separate arguments with no shell between, so the blanks and the
        // empty string of the table reach the program just as they are written.
        const test::CommandLineRun run =
            test::runQuadrivo({"--sheet", QString::fromUtf8(row.lat), QString::fromUtf8(row.lon)});
        const QString &outText = run.out;
        const QString &errText = run.err;
        EXPECT_EQ(run.status, row.status) << errText.toStdString();
        if (row.status == 0) {
            EXPECT_TRUE(errText.isEmpty());
            // The first line is the 1:1,000,000 sheet; its scale and tab are enough here, as the
            // numbers themselves are checked in the command line's own tests.
            EXPECT_TRUE(outText.startsWith("1:1,000,000\t")) << outText.toStdString();
        } else {
            EXPECT_TRUE(outText.isEmpty());
            // Counting line ends rather than lines also proves that the message is finished with a
            // newline.
            EXPECT_EQ(errText.count('\n'), 1) << errText.toStdString();
            EXPECT_TRUE(errText.startsWith("quadrivo: ")) << errText.toStdString();
        }
    }
}

TEST(BadInput, CommandLineAnswersBadSheetNumbersAndOptions)
{
    // The arguments are a list, not a pair of strings as above, because the number of values is
    // itself what some rows get wrong.
    const struct {
        const char *name;
        QStringList args;
        int status;
    } rows[] = {
        {"good number", {"--bounds", "45H/7/NE"}, 0},
        {"empty number", {"--bounds", ""}, 2},
        {"letters only", {"--bounds", "ZZZ"}, 2},
        {"long digits", {"--bounds", "45999999999999999999"}, 2},
        {"fullwidth number", {"--bounds", QString::fromUtf8("\xEF\xBC\x94\xEF\xBC\x95H")}, 2},
        {"unknown option", {"--frobnicate"}, 2},
        {"one coordinate", {"--sheet", "24"}, 2},
        {"three coordinates", {"--sheet", "24", "73", "1"}, 2},
        {"two commands", {"--sheet", "--bounds", "45H", "24", "73"}, 2},
        {"bad size", {"--walkthrough", "24", "73", "--out", "x", "--size", "10x10"}, 2},
        {"bad speed", {"--walkthrough", "24", "73", "--out", "x", "--speed", "warp"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const test::CommandLineRun run = test::runQuadrivo(row.args);
        EXPECT_EQ(run.status, row.status) << run.err.toStdString();
        if (row.status == 2) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
    }
}

} // namespace
