// SPDX-License-Identifier: MIT
#include "numbering/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace quadrivo;

namespace {

// Latitude comes first here, whereas BuildSheetNumber and IsInCoverage take the longitude first.
const PracticePoint DefaultPoint = {{24, 25, 0}, {73, 25, 0}};

// The index sheet spans 4° each way: 24 lies in 24 to 28 and 73 in 72 to 76.
const char *const IndexWrong = "the 1:1,000,000 index number should be 45: the point lies between "
                               "24° and 28° N and 72° and 76° E";
// 73 is one degree past 72, hence the second column, and 24 is the lowest of four degrees, hence
// the bottom row. Letters run down the columns, so H, the eighth, is the last of the second
// column.
const char *const LetterWrong = "the 1:250,000 letter should be H: the point is in the second "
                                "column and bottom row of sheet 45";
// The blocks are 15 minutes wide and numbered down the columns. 25 / 15 = 1 gives the second
// column and, counted from the south, the second row, which is the third from the top: 4 + 3 = 7.
const char *const NumberWrong = "the 1:50,000 number should be 7: the point is in the second "
                                "column and third row of sheet 45H";
// 25 minutes lie 10 minutes into the block, past its middle at 7'30", in both directions.
const char *const QuarterWrong = "the 1:25,000 quarter should be NE: the point is in the "
                                 "north-east quarter of sheet 45H/7";

// Answer is raw text as a learner might type it, with blanks, tabs and lower case. Explanation is
// compared whole and is empty for a right answer. For a wrong one, the number of parts is judged
// first, then the parts from left to right, and the first mistake alone is explained.
struct AnswerRow {
    const char *Name;
    SheetSeries Series;
    const char *Answer;
    bool Correct;
    const char *Explanation;
};

// Answers for the default point, whose numbers come from the worked table of the numbering
// rules (45, 45H, 45H/SW, 45H/7, 45H/7/NE); the places follow from its block lettering.
const AnswerRow AnswerRows[] = {
    {"Right1M", 1, "45", true, ""},
    {"Right1MBlanks", 1, " 4 5 ", true, ""},
    {"Right250KLowerCase", 2, "45h", true, ""},
    {"Right125K", 3, "45h/sw", true, ""},
    {"Right50KBlanksAndCase", 4, "45 h/7", true, ""},
    {"Right25KTabsAndBlanks", 5, "\t45H / 7 / ne ", true, ""},
    {"WrongIndex", 1, "46", false, IndexWrong},
    {"WrongIndexComesFirst", 4, "44A/7", false, IndexWrong},
    {"WrongIndexRestRight", 5, "46H/7/NE", false, IndexWrong},
    {"WrongLetter", 2, "45G", false, LetterWrong},
    {"WrongLetterAt25K", 5, "45g/7/ne", false, LetterWrong},
    {"WrongNumber", 4, "45H/6", false, NumberWrong},
    {"NumberWithLeadingZero", 4, "45H/07", false, NumberWrong},
    {"WrongQuarter", 5, "45H/7/NW", false, QuarterWrong},
    {"WrongQuarter125K", 3, "45H/NE", false,
     "the 1:125,000 quarter should be SW: the point is in the south-west quarter of sheet 45H"},
    {"MissingNumber", 4, "45H", false, "the answer should have three parts, like 45H/7"},
    {"MissingLetter", 4, "45/7", false, "the answer should have three parts, like 45H/7"},
    {"MissingSlash", 4, "45H7", false, "the answer should have three parts, like 45H/7"},
    {"ExtraQuarter", 4, "45H/7/NE", false, "the answer should have three parts, like 45H/7"},
    {"Empty", 4, "  ", false, "the answer should have three parts, like 45H/7"},
    {"LetterAt1M", 1, "45H", false, "the answer should be the index number alone, like 45"},
    {"TrailingSlash", 2, "45H/", false, "the answer should have two parts, like 45H"},
    {"EmptyQuarter", 5, "45H/7/", false, "the answer should have four parts, like 45H/7/NE"},
    {"WrongShapeBeforeWrongParts", 5, "46A/7", false,
     "the answer should have four parts, like 45H/7/NE"},
};

// Indexed by series minus one. The expected number depends on the point and the series but not on
// the answer, so right and wrong rows share it.
const std::array<const char *, 5> ExpectedNumbers = {"45", "45H", "45H/SW", "45H/7", "45H/7/NE"};

} // namespace

TEST(Practice, CheckAnswerForTheDefaultPoint)
{
    for (const AnswerRow &row : AnswerRows) {
        SCOPED_TRACE(row.Name);
        const AnswerCheck check = CheckAnswer(DefaultPoint, row.Series, row.Answer);
        EXPECT_EQ(check.Correct, row.Correct);
        EXPECT_EQ(check.Expected, ExpectedNumbers[row.Series - 1]);
        EXPECT_EQ(check.Explanation, row.Explanation);
    }
}

TEST(Practice, UncoveredPointOrUnknownSeriesIsNeverRight)
{
    // This point lies in index sheet 79 but in a part without coverage, so the expected number is
    // "#" and even a well-formed answer is wrong.
    const PracticePoint refused = {{20, 30, 0}, {89, 0, 0}};
    const AnswerCheck outside = CheckAnswer(refused, 2, "79C");
    EXPECT_FALSE(outside.Correct);
    EXPECT_EQ(outside.Expected, "#");
    EXPECT_FALSE(outside.Explanation.empty());

    // 0 and 6 are the nearest values outside the series 1 to 5. The answer is empty like the
    // expected number, so comparing the two texts alone would call it right; Correct must still be
    // false.
    for (const SheetSeries series : {0, 6}) {
        const AnswerCheck none = CheckAnswer(DefaultPoint, series, "");
        EXPECT_FALSE(none.Correct);
        EXPECT_EQ(none.Expected, "");
    }
}

// The places in the explanations are read off the expected number; here they are worked out
// again from the point's degrees and minutes, the way a learner draws the diagrams.
TEST(Practice, ExplanationsPlaceRandomPointsAsTheDiagramsDo)
{
    const std::array<const char *, 4> columns = {"first", "second", "third", "fourth"};
    // Rows are named from the top while latitude grows northwards, so the index is 3 minus the
    // step from the south: 24 % 4 = 0 gives "bottom".
    const std::array<const char *, 4> rows = {"top", "second", "third", "bottom"};
    std::mt19937 rng(2024);
    for (int i = 0; i < 500; ++i) {
        const PracticePoint p = RandomCoveredPoint(rng);
        const DmsAngle &lat = p.Latitude;
        const DmsAngle &lon = p.Longitude;
        SCOPED_TRACE(testing::Message()
                     << lat.Degrees << " " << lat.Minutes << " " << lat.Seconds << " N "
                     << lon.Degrees << " " << lon.Minutes << " " << lon.Seconds << " E");
        // These numbers extend one another, as in 45, 45H, 45H/7 and 45H/7/NE, so each next part
        // can be cut out with substr, with one more character skipped where a slash stands. The
        // 1:125,000 number is left out because 45H/SW is not the start of 45H/7.
        const std::string n1M = BuildSheetNumber(lon, lat, 1);
        const std::string n250K = BuildSheetNumber(lon, lat, 2);
        const std::string n50K = BuildSheetNumber(lon, lat, 4);
        const std::string n25K = BuildSheetNumber(lon, lat, 5);

        // Rounds down to a multiple of 4, which gives the sheet's south and west edges: 73 - 1 =
        // 72.
        const int south = lat.Degrees - lat.Degrees % 4;
        const int west = lon.Degrees - lon.Degrees % 4;
        // The answer "1" has the right number of parts but no sheet has that index, so the index
        // is what gets explained.
        EXPECT_EQ(CheckAnswer(p, 1, "1").Explanation,
                  "the 1:1,000,000 index number should be " + n1M + ": the point lies between " +
                      std::to_string(south) + "° and " + std::to_string(south + 4) + "° N and " +
                      std::to_string(west) + "° and " + std::to_string(west + 4) + "° E");

        // The index is right and Z lies beyond the last block letter, P, so the check passes the
        // first part and stops at the letter.
        EXPECT_EQ(CheckAnswer(p, 2, n1M + "Z").Explanation,
                  "the 1:250,000 letter should be " + n250K.substr(n1M.size()) +
                      ": the point is in the " + columns[lon.Degrees % 4] + " column and " +
                      rows[3 - lat.Degrees % 4] + " row of sheet " + n1M);

        // 99 lies beyond the 16 blocks, so the number is wrong for any point while the parts
        // before it are right.
        EXPECT_EQ(CheckAnswer(p, 4, n250K + "/99").Explanation,
                  "the 1:50,000 number should be " + n50K.substr(n250K.size() + 1) +
                      ": the point is in the " + columns[lon.Minutes / 15] + " column and " +
                      rows[3 - lat.Minutes / 15] + " row of sheet " + n250K);

        // A 15-minute block is 900 seconds wide, and its middle at 450 belongs to the northern or
        // eastern half. For 25'0" this is 1500 % 900 = 600, so north or east.
        const bool north = (lat.Minutes * 60 + lat.Seconds) % 900 >= 450;
        const bool east = (lon.Minutes * 60 + lon.Seconds) % 900 >= 450;
        EXPECT_EQ(CheckAnswer(p, 5, n50K + "/XX").Explanation,
                  "the 1:25,000 quarter should be " + n25K.substr(n50K.size() + 1) +
                      ": the point is in the " + (north ? "north" : "south") + "-" +
                      (east ? "east" : "west") + " quarter of sheet " + n50K);
    }
}

TEST(Practice, RandomPointsAreCoveredAndWithinTheFields)
{
    std::mt19937 rng(7);
    // The minima start above and the maxima below any degree expected, so the first draw replaces
    // all four.
    int minLat = 99, maxLat = 0, minLon = 999, maxLon = 0;
    for (int i = 0; i < 10000; ++i) {
        const PracticePoint p = RandomCoveredPoint(rng);
        // Asserted so that one bad draw ends the test instead of filling the output with up to
        // 10,000 failures.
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
    // Two engines share a seed and the third has another. The loop draws one point from a and one
    // from b per round, which keeps the two in step.
    std::mt19937 a(12345), b(12345), c(54321);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const PracticePoint p = RandomCoveredPoint(a);
        EXPECT_EQ(p, RandomCoveredPoint(b));
        // A single equal pair is allowed, because two seeds may happen to give the same point; the
        // test fails only if all 100 agree. Once a difference is found, the short circuit stops
        // drawing from c, which does not matter since the flag stays set.
        differs = differs || !(p == RandomCoveredPoint(c));
    }
    EXPECT_TRUE(differs);
}
