// SPDX-License-Identifier: MIT
#include "numbering/practice.h"
#include "numbering/reverse_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace quadrivo;

namespace {

// Runs typed answers through CheckAnswer and compares its verdict, fault, wrong part, part count
// and expected number with values worked by hand. AnswerRows drives the main test, and
// expectedNumber supplies the right number for each row's series. Further tests hold CheckAnswer
// against SheetBoundsFromNumber for other ways of writing a sheet, and work grid places out again
// for seeded points from RandomCoveredPoint, whose range and repeatability are tested last. The
// WrongPart constants, the rows and expectedNumber are tied to DefaultPoint, so a change of the
// point means reworking them together.
const PracticePoint DefaultPoint = {{24, 25, 0}, {73, 25, 0}};

// The default point's parts and places, from the worked table of the numbering rules
// (45, 45H, 45H/SW, 45H/7, 45H/7/NE) and its block lettering: H is the second column and bottom
// row of sheet 45, 7 the second column and third row of 45H.
const WrongPart IndexWrong = {Series1M, "45", "", 0, 0, -1, -1, 24, 28, 72, 76};
// Columns count from 0 at the west and rows from 0 at the north: 73° is one degree past 72°, so
// column 1, and 24° is the lowest degree of the sheet, so row 3. Letters run down the columns, 1 *
// 4 + 3 = 7, the eighth letter, H. The degree edges are left out because they belong to a 1:1M
// part.
const WrongPart LetterWrong = {Series250K, "H", "45", 4, 4, 1, 3};
// Both angles have 25 minutes, and 25 / 15 = 1: column 1, and row 3 - 1 = 2. Numbers run down the
// columns from 1, so 1 * 4 + 2 + 1 = 7.
const WrongPart NumberWrong = {Series50K, "7", "45H", 4, 4, 1, 2};
// The point is 10' into the 15' block both ways, past the middle at 7'30", hence the east column
// and the north row.
const WrongPart QuarterWrong = {Series25K, "NE", "45H/7", 2, 2, 1, 0};
// Here the parent is the 1° sheet 45H, not a 15' block, and its middle is at 30'. 25' falls short
// of that both ways, which gives SW.
const WrongPart Quarter125Wrong = {Series125K, "SW", "45H", 2, 2, 0, 1};
// Its Open Series sheets G43, G43T, G43T7, G43T7NE, G43T7I: G43 spans 24° to 28° N and 72° to
// 78° E; T is the second column of the bottom row of its 6 x 4 squares; I the fourth column of
// the second row of the 5 x 5 squares of G43T7 (24°15' to 24°30' N, 73°15' to 73°30' E).
const WrongPart BandZoneWrong = {OpenSeries1M, "G43", "", 0, 0, -1, -1, 24, 28, 72, 78};
// Open Series letters run along the rows, unlike those of the old sheets: 3 * 6 + 1 = 19, the
// twentieth letter, T.
const WrongPart OpenLetterWrong = {OpenSeries250K, "T", "G43", 6, 4, 1, 3};
const WrongPart OpenNumberWrong = {OpenSeries50K, "7", "G43T", 4, 4, 1, 2};
const WrongPart OpenQuarterWrong = {OpenSeries25K, "NE", "G43T7", 2, 2, 1, 0};
// The parent is the 15' block, not its quarter. 10' into the block is 10 / 3 = 3, so column 3 and
// row 4 - 3 = 1. Letters run along the rows: 1 * 5 + 3 = 8, the ninth letter, I.
const WrongPart OpenSquareWrong = {OpenSeries10K, "I", "G43T7", 5, 5, 3, 1};

// One typed answer with the result it must give. The last two members have defaults, so a row
// names them just where its fault fills them; the test compares them for every row, which also
// proves that other faults leave them at the default.
struct AnswerRow {
    const char *Name;
    SheetSeries Series;
    const char *Answer;
    AnswerFault Fault;
    WrongPart Part = {};   // WrongPart only
    int32_t PartCount = 0; // WrongShape only
};

// The rows also fix the order of the checks. Shape comes first: "46A/7" at 1:25,000 has wrong
// parts but is reported for having three parts instead of four. Among parts, the leftmost wrong
// one is reported, so "44A/7" gives the index and not the letter. PartCount is what the asked
// scale needs, not what was typed: "45H/7/NE" at 1:50,000 expects 3. A quarter typed where a small
// square belongs counts as a wrong part, not a wrong shape.
const AnswerRow AnswerRows[] = {
    {"Right1M", Series1M, "45", AnswerFault::None},
    {"Right1MBlanks", Series1M, " 4 5 ", AnswerFault::None},
    {"Right250KLowerCase", Series250K, "45h", AnswerFault::None},
    {"Right125K", Series125K, "45h/sw", AnswerFault::None},
    {"Right50KBlanksAndCase", Series50K, "45 h/7", AnswerFault::None},
    {"Right25KTabsAndBlanks", Series25K, "\t45H / 7 / ne ", AnswerFault::None},
    {"WrongIndex", Series1M, "46", AnswerFault::WrongPart, IndexWrong},
    {"WrongIndexComesFirst", Series50K, "44A/7", AnswerFault::WrongPart, IndexWrong},
    {"WrongIndexRestRight", Series25K, "46H/7/NE", AnswerFault::WrongPart, IndexWrong},
    {"WrongLetter", Series250K, "45G", AnswerFault::WrongPart, LetterWrong},
    {"WrongLetterAt25K", Series25K, "45g/7/ne", AnswerFault::WrongPart, LetterWrong},
    {"WrongNumber", Series50K, "45H/6", AnswerFault::WrongPart, NumberWrong},
    {"WrongQuarter", Series25K, "45H/7/NW", AnswerFault::WrongPart, QuarterWrong},
    {"WrongQuarter125K", Series125K, "45H/NE", AnswerFault::WrongPart, Quarter125Wrong},
    {"MissingNumber", Series50K, "45H", AnswerFault::WrongShape, {}, 3},
    {"MissingLetter", Series50K, "45/7", AnswerFault::WrongShape, {}, 3},
    {"ExtraQuarter", Series50K, "45H/7/NE", AnswerFault::WrongShape, {}, 3},
    {"Empty", Series50K, "  ", AnswerFault::WrongShape, {}, 3},
    {"LetterAt1M", Series1M, "45H", AnswerFault::WrongShape, {}, 1},
    {"TrailingSlash", Series250K, "45H/", AnswerFault::WrongShape, {}, 2},
    {"EmptyQuarter", Series25K, "45H/7/", AnswerFault::WrongShape, {}, 4},
    {"WrongShapeBeforeWrongParts", Series25K, "46A/7", AnswerFault::WrongShape, {}, 4},
    {"RightOpen1MBlanks", OpenSeries1M, "g 43", AnswerFault::None},
    {"RightOpen25K", OpenSeries25K, " G43 T 7 ne", AnswerFault::None},
    {"RightOpen10K", OpenSeries10K, "g43t7i", AnswerFault::None},
    {"WrongBand", OpenSeries1M, "H43", AnswerFault::WrongPart, BandZoneWrong},
    {"WrongZoneComesFirst", OpenSeries10K, "G44X7A", AnswerFault::WrongPart, BandZoneWrong},
    {"OldNumberForOpen", OpenSeries250K, "45H", AnswerFault::WrongPart, BandZoneWrong},
    {"OldLetterForOpen", OpenSeries250K, "G43H", AnswerFault::WrongPart, OpenLetterWrong},
    {"WrongOpenNumber", OpenSeries50K, "G43T8", AnswerFault::WrongPart, OpenNumberWrong},
    {"WrongOpenQuarter", OpenSeries25K, "G43T7SE", AnswerFault::WrongPart, OpenQuarterWrong},
    {"WrongOpenSquare", OpenSeries10K, "G43T7H", AnswerFault::WrongPart, OpenSquareWrong},
    {"QuarterForSquare", OpenSeries10K, "G43T7NE", AnswerFault::WrongPart, OpenSquareWrong},
    {"OpenMissingNumber", OpenSeries50K, "G43T", AnswerFault::WrongShape, {}, 3},
    {"OpenExtraNumber", OpenSeries250K, "G43T7", AnswerFault::WrongShape, {}, 2},
    {"OpenEmpty", OpenSeries1M, " ", AnswerFault::WrongShape, {}, 1},
    {"OpenWithDots", OpenSeries25K, "G43.T.7.NE", AnswerFault::WrongWriting},
    {"OldWithDots", Series50K, "45H.7", AnswerFault::WrongShape, {}, 3},
};

// Literals instead of BuildSheetNumber calls keep this side of the comparison independent of the
// numbering code. They hold for DefaultPoint alone.
std::string expectedNumber(SheetSeries series)
{
    switch (series) {
    case Series1M:
        return "45";
    case Series250K:
        return "45H";
    case Series125K:
        return "45H/SW";
    case Series50K:
        return "45H/7";
    case Series25K:
        return "45H/7/NE";
    case OpenSeries1M:
        return "G43";
    case OpenSeries250K:
        return "G43T";
    case OpenSeries50K:
        return "G43T7";
    case OpenSeries25K:
        return "G43T7NE";
    case OpenSeries10K:
        return "G43T7I";
    default:
        return "";
    }
}

} // namespace

TEST(Practice, CheckAnswerForTheDefaultPoint)
{
    for (const AnswerRow &row : AnswerRows) {
        SCOPED_TRACE(row.Name);
        const AnswerCheck check = CheckAnswer(DefaultPoint, row.Series, row.Answer);
        // The two fields must agree: Correct is true exactly when the fault is None.
        EXPECT_EQ(check.Correct, row.Fault == AnswerFault::None);
        EXPECT_EQ(check.Fault, row.Fault);
        EXPECT_EQ(check.Series, row.Series);
        EXPECT_EQ(check.Expected, expectedNumber(row.Series));
        EXPECT_EQ(check.Part, row.Part);
        EXPECT_EQ(check.PartCount, row.PartCount);
        EXPECT_EQ(check.Example,
                  row.Fault == AnswerFault::WrongShape ? expectedNumber(row.Series) : "");
    }
}

// The sheet-number reader that --bounds, --convert and the batch use takes these for the
// sheet; the practice window agrees with it, and says how the rules write the number.
TEST(Practice, AnswersTheSheetReaderTakesForTheSheetAreRight)
{
    // Each row carries its own point because the last one is not DefaultPoint. There 78°48' gives
    // block column 48 / 15 = 3 and 7°42' gives row 3 - 2 = 1, so block 3 * 4 + 1 + 1 = 14. Within
    // the block, 3' east is column 1 and 12' north is the top row, which is square B.
    const struct {
        const char *name;
        PracticePoint point;
        SheetSeries series;
        const char *answer;
        const char *expected;
    } rows[] = {
        {"NumberWithLeadingZero", DefaultPoint, Series50K, "45H/07", "45H/7"},
        {"IndexWithLeadingZero", DefaultPoint, Series250K, "045H", "45H"},
        {"OldWithHyphens", DefaultPoint, Series25K, "45-H-7-NE", "45H/7/NE"},
        {"OldWithBlanksForStrokes", DefaultPoint, Series25K, "45 H 07 ne", "45H/7/NE"},
        {"OldWithoutStroke", DefaultPoint, Series50K, "45H7", "45H/7"},
        {"OpenWithStrokes", DefaultPoint, OpenSeries25K, "G43/T/7/NE", "G43T7NE"},
        {"OpenWithDashes", DefaultPoint, OpenSeries50K, "G-43T-7", "G43T7"},
        {"OpenZeroPadded", DefaultPoint, OpenSeries50K, "g43t07", "G43T7"},
        // 7°42'30" N, 78°48'30" E: block 14 of B44A, 3' square B.
        {"OpenZeroPadded10K", {{7, 42, 30}, {78, 48, 30}}, OpenSeries10K, "B44A014B", "B44A14B"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SheetNumberError error;
        const auto read = SheetBoundsFromNumber(row.answer, error);
        // A row has to be readable before it can prove agreement, and the assertion must stop the
        // test here, since the next line reads through the optional.
        ASSERT_TRUE(read);
        ASSERT_EQ(read->Normalised, row.expected);
        const AnswerCheck check = CheckAnswer(row.point, row.series, row.answer);
        EXPECT_TRUE(check.Correct);
        EXPECT_EQ(check.Fault, AnswerFault::None);
        EXPECT_EQ(check.Expected, row.expected);
        // Correct and OtherWriting are both set: the sheet is right, but the answer is not written
        // as the rules write it.
        EXPECT_TRUE(check.OtherWriting);
    }
    // As the rules write it, in either case and with blanks: no note.
    EXPECT_FALSE(CheckAnswer(DefaultPoint, Series50K, " 45h / 7").OtherWriting);
    EXPECT_FALSE(CheckAnswer(DefaultPoint, OpenSeries50K, "g43t7").OtherWriting);
    // The same sheet of another scale, or the other series' number of the ground, is wrong.
    EXPECT_FALSE(CheckAnswer(DefaultPoint, Series125K, "45H/07").Correct);
    EXPECT_FALSE(CheckAnswer(DefaultPoint, OpenSeries50K, "45H/07").Correct);
    // Accepting a leading zero must not loosen the comparison: 06 reads as block 6, while the
    // point lies in block 7.
    EXPECT_FALSE(CheckAnswer(DefaultPoint, Series50K, "45H/06").Correct);
}

TEST(Practice, UncoveredPointOrUnknownSeriesIsNeverRight)
{
    const PracticePoint refused = {{20, 30, 0}, {89, 0, 0}};
    // 79C is itself a covered sheet, but the point lies in column 89 - 88 = 1 and the bottom row
    // of sheet 79, outside the covered part. Coverage therefore has to be settled whatever sheet
    // the answer names.
    const AnswerCheck outside = CheckAnswer(refused, Series250K, "79C");
    EXPECT_FALSE(outside.Correct);
    EXPECT_EQ(outside.Expected, "#");
    EXPECT_EQ(outside.Fault, AnswerFault::OutsideCoverage);

    // Numbers that stand for no series must be refused, and the number passed in comes back
    // unchanged in Series.
    for (const SheetSeries series : {0, 6, 16}) {
        const AnswerCheck none = CheckAnswer(DefaultPoint, series, "");
        EXPECT_FALSE(none.Correct);
        EXPECT_EQ(none.Expected, "");
        EXPECT_EQ(none.Fault, AnswerFault::UnknownSeries);
        EXPECT_EQ(none.Series, series);
    }
}

// The places in the answers are read off the expected number; here they are worked out again
// from the point's degrees and minutes, the way a learner draws the diagrams.
TEST(Practice, PlacesOfRandomPointsAreWhereTheDiagramsPutThem)
{
    // With a fixed seed the engine gives the same output on every run, and the trace prints each
    // point, so a failing case can be repeated.
    std::mt19937 rng(2024);
    for (int i = 0; i < 500; ++i) {
        const PracticePoint p = RandomCoveredPoint(rng);
        const DmsAngle &lat = p.Latitude;
        const DmsAngle &lon = p.Longitude;
        SCOPED_TRACE(testing::Message()
                     << lat.Degrees << " " << lat.Minutes << " " << lat.Seconds << " N "
                     << lon.Degrees << " " << lon.Minutes << " " << lon.Seconds << " E");
        // Longitude goes first here, while PracticePoint holds latitude first. Both are DmsAngle,
        // so swapped arguments would still compile.
        const std::string n1M = BuildSheetNumber(lon, lat, Series1M);
        const std::string n250K = BuildSheetNumber(lon, lat, Series250K);
        const std::string n50K = BuildSheetNumber(lon, lat, Series50K);
        const std::string n25K = BuildSheetNumber(lon, lat, Series25K);

        // Rounds down to a multiple of 4, which works with % because covered degrees are positive:
        // 73 - 73 % 4 = 72.
        const int south = lat.Degrees - lat.Degrees % 4;
        const int west = lon.Degrees - lon.Degrees % 4;
        // An answer must have the right shape to get a Part back, and be wrong for every point.
        // The index starts at 32, so "1" is both.
        EXPECT_EQ(CheckAnswer(p, Series1M, "1").Part,
                  (WrongPart{Series1M, n1M, "", 0, 0, -1, -1, south, south + 4, west, west + 4}));

        // The right index followed by Z, a letter beyond P, moves the fault to the letter. Cutting
        // n1M off the front of n250K leaves the expected letter: "45H" gives "H".
        EXPECT_EQ(CheckAnswer(p, Series250K, n1M + "Z").Part,
                  (WrongPart{Series250K, n250K.substr(n1M.size()), n1M, 4, 4, lon.Degrees % 4,
                             3 - lat.Degrees % 4}));

        // 99 is beyond block 16, so it is wrong everywhere. The + 1 skips the stroke: "45H/7" cut
        // after "45H/" leaves "7".
        EXPECT_EQ(CheckAnswer(p, Series50K, n250K + "/99").Part,
                  (WrongPart{Series50K, n50K.substr(n250K.size() + 1), n250K, 4, 4,
                             lon.Minutes / 15, 3 - lat.Minutes / 15}));

        // In seconds, a 15' block is 900 and its half 450. 25' is 1500, and 1500 % 900 = 600, so
        // the northern half. A point exactly on the middle line belongs to the northern or eastern
        // half, hence >=.
        const bool north = (lat.Minutes * 60 + lat.Seconds) % 900 >= 450;
        const bool east = (lon.Minutes * 60 + lon.Seconds) % 900 >= 450;
        EXPECT_EQ(CheckAnswer(p, Series25K, n50K + "/XX").Part,
                  (WrongPart{Series25K, n25K.substr(n50K.size() + 1), n50K, 2, 2, east ? 1 : 0,
                             north ? 0 : 1}));

        // The Open Series: 4° bands from the equator, 6° zones from 180° W, 6 x 4 squares of
        // 1°, the same 15' blocks and quarters, and 5 x 5 squares of 3'.
        const std::string o1M = BuildSheetNumber(lon, lat, OpenSeries1M);
        const std::string o250K = BuildSheetNumber(lon, lat, OpenSeries250K);
        const std::string o50K = BuildSheetNumber(lon, lat, OpenSeries50K);
        const std::string o25K = BuildSheetNumber(lon, lat, OpenSeries25K);
        const std::string o10K = BuildSheetNumber(lon, lat, OpenSeries10K);
        // Adding 180 first keeps the division on positive numbers and counts zones from their
        // origin: (73 + 180) / 6 = 42, and 42 * 6 - 180 = 72.
        const int zoneWest = (lon.Degrees + 180) / 6 * 6 - 180;
        // Band A ends at 4° N, where the covered points begin, so "A1" is never right.
        EXPECT_EQ(CheckAnswer(p, OpenSeries1M, "A1").Part,
                  (WrongPart{OpenSeries1M, o1M, "", 0, 0, -1, -1, south, south + 4, zoneWest,
                             zoneWest + 6}));
        // Open Series numbers have no strokes, so the cut needs no + 1, unlike the old numbers
        // above.
        EXPECT_EQ(CheckAnswer(p, OpenSeries250K, o1M + "Z").Part,
                  (WrongPart{OpenSeries250K, o250K.substr(o1M.size()), o1M, 6, 4,
                             lon.Degrees - zoneWest, 3 - lat.Degrees % 4}));
        EXPECT_EQ(CheckAnswer(p, OpenSeries50K, o250K + "99").Part,
                  (WrongPart{OpenSeries50K, o50K.substr(o250K.size()), o250K, 4, 4,
                             lon.Minutes / 15, 3 - lat.Minutes / 15}));
        EXPECT_EQ(CheckAnswer(p, OpenSeries25K, o50K + "XX").Part,
                  (WrongPart{OpenSeries25K, o25K.substr(o50K.size()), o50K, 2, 2, east ? 1 : 0,
                             north ? 0 : 1}));
        // Squares end at Y, so Z is wrong. % and / work left to right: 25 % 15 / 3 = 10 / 3 = 3.
        EXPECT_EQ(CheckAnswer(p, OpenSeries10K, o50K + "Z").Part,
                  (WrongPart{OpenSeries10K, o10K.substr(o50K.size()), o50K, 5, 5,
                             lon.Minutes % 15 / 3, 4 - lat.Minutes % 15 / 3}));
        // The 1° squares and all below them are the old series' cells.
        EXPECT_EQ(o50K.substr(o1M.size() + 1), n50K.substr(n1M.size() + 2));
    }
}

TEST(Practice, RandomPointsAreCoveredAndWithinTheFields)
{
    std::mt19937 rng(7);
    // The minimums start above and the maximums below anything that can be drawn, so the first
    // point replaces all four.
    int minLat = 99, maxLat = 0, minLon = 999, maxLon = 0;
    // The equalities at the end need each outermost degree to be drawn at least once, so far fewer
    // draws could fail with the range unchanged.
    for (int i = 0; i < 10000; ++i) {
        const PracticePoint p = RandomCoveredPoint(rng);
        ASSERT_TRUE(IsInCoverage(p.Longitude, p.Latitude));
        for (const DmsAngle &a : {p.Latitude, p.Longitude}) {
            ASSERT_GE(a.Minutes, 0);
            ASSERT_LE(a.Minutes, 59);
            ASSERT_GE(a.Seconds, 0);
            ASSERT_LE(a.Seconds, 59);
        }
        minLat = std::min(minLat, p.Latitude.Degrees);
        maxLat = std::max(maxLat, p.Latitude.Degrees);
        minLon = std::min(minLon, p.Longitude.Degrees);
        maxLon = std::max(maxLon, p.Longitude.Degrees);
    }
    // The draws fill the fields' ranges, no more and no less.
    EXPECT_EQ(minLat, 4);
    EXPECT_EQ(maxLat, 37);
    EXPECT_EQ(minLon, 68);
    EXPECT_EQ(maxLon, 97);
}

TEST(Practice, RandomPointsFollowTheSeed)
{
    // a and b share a seed and must stay in step, so each round draws exactly one point from both.
    std::mt19937 a(12345), b(12345), c(54321);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const PracticePoint p = RandomCoveredPoint(a);
        EXPECT_EQ(p, RandomCoveredPoint(b));
        // Once a difference is found, || skips the draw from c. One differing point is enough, so
        // c need not keep pace.
        differs = differs || !(p == RandomCoveredPoint(c));
    }
    EXPECT_TRUE(differs);
}
