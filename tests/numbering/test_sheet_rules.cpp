// SPDX-License-Identifier: MIT
#include "numbering/sheet_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

using namespace quadrivo;

namespace {

// Checks the sheet numbering from three sides: fixed points with known numbers, probes of the
// coverage limits, and the table of series facts compared with a hand-written copy and with the
// numbers that BuildSheetNumber gives. The last two tests tie the table to the code, so a changed
// span, division or label must be changed in both. BuildSheetNumber and IsInCoverage take
// longitude first, while the rows here hold latitude first, so the calls swap them. A point
// outside the coverage gives "#", an unknown series gives empty text.
struct WorkedRow {
    const char *Name;
    DmsAngle Latitude;
    DmsAngle Longitude;
    std::array<const char *, 5> Numbers; // series 1 to 5
};

// Worked table of the numbering rules, then its further edges (ties go north and east).
const WorkedRow WorkedRows[] = {
    {"DefaultInput", {24, 25, 0}, {73, 25, 0}, {"45", "45H", "45H/SW", "45H/7", "45H/7/NE"}},
    {"Sheet79", {21, 0, 0}, {88, 0, 0}, {"79", "79C", "79C/SW", "79C/4", "79C/4/SW"}},
    {"Sheet79RefusedAt20", {20, 30, 0}, {89, 0, 0}, {"#", "#", "#", "#", "#"}},
    {"SouthEastCorner", {4, 0, 0}, {97, 59, 59}, {"97", "97H", "97H/SE", "97H/16", "97H/16/SE"}},
    {"NorthWestOfColumn2", {37, 59, 59}, {68, 0, 0}, {"37", "37C", "37C/NW", "37C/1", "37C/1/NW"}},
    {"Column6SouthEdge", {16, 0, 0}, {87, 59, 59}, {"74", "74P", "74P/SE", "74P/16", "74P/16/SE"}},
    {"Exclusion3", {15, 59, 59}, {84, 0, 0}, {"#", "#", "#", "#", "#"}},
    {"Exclusion1", {19, 59, 59}, {71, 59, 59}, {"#", "#", "#", "#", "#"}},
    {"QuarterTieNorth", {24, 22, 30}, {73, 25, 0}, {"45", "45H", "45H/SW", "45H/7", "45H/7/NE"}},
    {"QuarterJustSouth", {24, 22, 29}, {73, 25, 0}, {"45", "45H", "45H/SW", "45H/7", "45H/7/SE"}},
    {"SheetRowTieNorth", {24, 0, 0}, {73, 0, 0}, {"45", "45H", "45H/SW", "45H/4", "45H/4/SW"}},
    {"SheetRowJustSouth", {23, 59, 59}, {73, 0, 0}, {"46", "46E", "46E/NW", "46E/1", "46E/1/NW"}},
    {"ThirtyMinutesTie", {24, 30, 0}, {73, 30, 0}, {"45", "45H", "45H/NE", "45H/10", "45H/10/SW"}},
    {"ColumnTieEast", {30, 0, 0}, {76, 0, 0}, {"53", "53B", "53B/SW", "53B/4", "53B/4/SW"}},
    {"NorthOfCoverage", {40, 0, 0}, {76, 0, 0}, {"#", "#", "#", "#", "#"}},
    {"EastOfCoverage", {30, 0, 0}, {100, 0, 0}, {"#", "#", "#", "#", "#"}},
    {"FirstSheet", {39, 59, 59}, {64, 0, 0}, {"32", "32A", "32A/NW", "32A/1", "32A/1/NW"}},
};

} // namespace

// The ties can be followed in QuarterTieNorth: 45H/7 runs from 24°15' to 24°30' N, so its quarters
// meet at 24°22'30". A point exactly there is NE, and one second further south it is SE.
TEST(SheetRules, WorkedTable)
{
    for (const WorkedRow &row : WorkedRows) {
        SCOPED_TRACE(row.Name);
        // Series count from 1 and the array from 0, hence the index less one below.
        for (SheetSeries series = 1; series <= 5; ++series) {
            SCOPED_TRACE(series);
            EXPECT_EQ(BuildSheetNumber(row.Longitude, row.Latitude, series),
                      row.Numbers[series - 1]);
        }
    }
}

// 0 and 6 lie just outside series 1 to 5. The last case is wrong in both point and series, and
// must give "#": the coverage is looked at before the series.
TEST(SheetRules, UnknownSeriesGivesEmptyTextButCoverageComesFirst)
{
    EXPECT_EQ(BuildSheetNumber({73, 25, 0}, {24, 25, 0}, 0), "");
    EXPECT_EQ(BuildSheetNumber({73, 25, 0}, {24, 25, 0}, 6), "");
    EXPECT_EQ(BuildSheetNumber({89, 0, 0}, {20, 30, 0}, 0), "#");
}

TEST(SheetRules, CoverageByWholeDegrees)
{
    // Coverage ranges of the numbering rules, probed on both sides of each boundary.
    struct Probe {
        int32_t LatD;
        int32_t LonD;
        bool Covered;
    };
    // The probes at 20° N show a hole rather than a straight edge: 88° and 91° E are out, yet 92°
    // E at the same latitude and 88° E one degree further north are in.
    const Probe probes[] = {
        {3, 80, false}, {4, 80, true},   {39, 80, true},   {40, 80, false}, {30, 63, false},
        {30, 64, true}, {30, 99, true},  {30, 100, false}, {19, 71, false}, {19, 72, true},
        {20, 71, true}, {20, 88, false}, {20, 91, false},  {21, 88, true},  {20, 92, true},
        {15, 83, true}, {15, 84, false}, {16, 84, true},   {16, 88, false}, {15, 92, true},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(testing::Message() << p.LatD << " N " << p.LonD << " E");
        // Minutes and seconds are set to 59 to show that only the whole degrees decide: 39°59'59"
        // N is still covered, although 40° N is not.
        EXPECT_EQ(IsInCoverage({p.LonD, 59, 59}, {p.LatD, 59, 59}), p.Covered);
    }
}

TEST(SheetRules, BlockSpan)
{
    // Series 0 and 6 get the 4° span of series 1, 14400", instead of an error.
    const std::pair<uint8_t, int32_t> spans[] = {{1, 14400}, {2, 3600},  {3, 1800}, {4, 900},
                                                 {5, 450},   {0, 14400}, {6, 14400}};
    for (const auto &[series, span] : spans) {
        // A uint8_t would be printed as a character, so it is widened for the trace.
        SCOPED_TRACE(int{series});
        // Neither span can be -1, so an output left unwritten shows up as a failure.
        int32_t spanLong = -1;
        int32_t spanLat = -1;
        SetBlockSpan(series, spanLong, spanLat);
        EXPECT_EQ(spanLong, span);
        EXPECT_EQ(spanLat, span);
    }
}

TEST(SeriesFacts, TableAgreesWithTheRules)
{
    struct Row {
        SheetSeries Series;
        const char *Scale;
        int32_t Across; // [seconds of arc]
        int32_t Down;
        // Columns and Rows count the blocks in the parent sheet, so they are 0 for the two series
        // that have no parent.
        int32_t Columns;
        int32_t Rows;
        BlockLabelKind Label;
        SheetSeries Parent;
        SheetSeries Twin;
    };
    // The sheet sizes of the numbering rules: 4°, 1°, 30', 15', 7'30"; the Open Series
    // 6° × 4°, 1°, 15', 7'30", 3'.
    const Row rows[] = {
        {Series1M, "1:1,000,000", 4 * 3600, 4 * 3600, 0, 0, BlockLabelKind::IndexNumber, 0,
         OpenSeries1M},
        {Series250K, "1:250,000", 3600, 3600, 4, 4, BlockLabelKind::Letter, Series1M,
         OpenSeries250K},
        {Series125K, "1:125,000", 30 * 60, 30 * 60, 2, 2, BlockLabelKind::Quarter, Series250K, 0},
        {Series50K, "1:50,000", 15 * 60, 15 * 60, 4, 4, BlockLabelKind::Number, Series250K,
         OpenSeries50K},
        {Series25K, "1:25,000", 7 * 60 + 30, 7 * 60 + 30, 2, 2, BlockLabelKind::Quarter, Series50K,
         OpenSeries25K},
        {OpenSeries1M, "1:1,000,000", 6 * 3600, 4 * 3600, 0, 0, BlockLabelKind::BandAndZone, 0,
         Series1M},
        {OpenSeries250K, "1:250,000", 3600, 3600, 6, 4, BlockLabelKind::LetterAcross, OpenSeries1M,
         Series250K},
        {OpenSeries50K, "1:50,000", 15 * 60, 15 * 60, 4, 4, BlockLabelKind::Number, OpenSeries250K,
         Series50K},
        {OpenSeries25K, "1:25,000", 7 * 60 + 30, 7 * 60 + 30, 2, 2, BlockLabelKind::Quarter,
         OpenSeries50K, Series25K},
        {OpenSeries10K, "1:10,000", 3 * 60, 3 * 60, 5, 5, BlockLabelKind::LetterAcross,
         OpenSeries50K, 0},
    };
    // The loop runs over the rows here, so a series added only to the table would go unchecked
    // without this size comparison.
    ASSERT_EQ(std::size(rows), AllSeriesTable.size());
    EXPECT_EQ(SeriesTable.size() + OpenSeriesTable.size(), AllSeriesTable.size());
    const DmsAngle defaultLat{24, 25, 0};
    const DmsAngle defaultLon{73, 25, 0};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Series);
        const SeriesFacts *facts = FactsOf(row.Series);
        ASSERT_NE(facts, nullptr);
        const bool open = row.Series >= OpenSeries1M;
        EXPECT_EQ(facts->OpenSeries, open);
        EXPECT_EQ(facts->Series, row.Series);
        EXPECT_STREQ(facts->ScaleName, row.Scale);
        EXPECT_EQ(ScaleName(row.Series), row.Scale);
        EXPECT_EQ(facts->SpanAcrossSeconds, row.Across);
        EXPECT_EQ(facts->SpanDownSeconds, row.Down);
        // The square-only columns stay as the old series had them.
        EXPECT_EQ(facts->SpanSeconds, row.Across == row.Down ? row.Across : 0);
        // A single span can describe only a square sheet. For OpenSeries1M, 21600" by 14400", it
        // is 0, and callers need SetBlockSpan, which gives both sides.
        EXPECT_EQ(BlockSpanFor(uint8_t(row.Series)), facts->SpanSeconds);
        int32_t spanLong = -1;
        int32_t spanLat = -1;
        SetBlockSpan(uint8_t(row.Series), spanLong, spanLat);
        EXPECT_EQ(spanLong, row.Across);
        EXPECT_EQ(spanLat, row.Down);
        EXPECT_EQ(facts->DivisionsAcross, row.Columns);
        EXPECT_EQ(facts->DivisionsDown, row.Rows);
        // OpenSeries250K has square sheets but divides its parent 6 by 4, so this is 0 while its
        // SpanSeconds is 3600.
        EXPECT_EQ(facts->DivisionsPerSide, row.Columns == row.Rows ? row.Columns : 0);
        EXPECT_EQ(facts->Label, row.Label);
        EXPECT_EQ(facts->Parent, row.Parent);
        EXPECT_EQ(facts->Twin, row.Twin);
        if (row.Twin != 0) {
            // Twins must point back at each other and share a scale, or converting there and back
            // would end in another series.
            EXPECT_EQ(FactsOf(row.Twin)->Twin, row.Series);
            EXPECT_STREQ(FactsOf(row.Twin)->ScaleName, row.Scale);
        }
        if (row.Parent != 0) {
            const SeriesFacts &parent = *FactsOf(row.Parent);
            EXPECT_EQ(parent.OpenSeries, open);
            // The blocks must fill the parent without gap or overlap: six 1° sheets of 3600" make
            // the 21600" of a 6° zone, and four make its 14400" height.
            EXPECT_EQ(parent.SpanAcrossSeconds, row.Columns * row.Across);
            EXPECT_EQ(parent.SpanDownSeconds, row.Rows * row.Down);
        }
        // The span's fixed extent also requires five entries in either table.
        const std::span<const SeriesFacts, 5> own = open ? OpenSeriesTable : SeriesTable;
        EXPECT_NE(std::find_if(own.begin(), own.end(),
                               [&](const SeriesFacts &f) { return f.Series == row.Series; }),
                  own.end());
        // The stored example must be the number of the point 24°25' N, 73°25' E, such as 45H/7/NE
        // for Series25K.
        EXPECT_EQ(BuildSheetNumber(defaultLon, defaultLat, row.Series), facts->Example);
    }
    // Lookups with an unknown series answer with null, empty text or -1, which callers have to
    // test for.
    for (const SheetSeries unknown : {0, 6, 10, 16, -1}) {
        EXPECT_EQ(FactsOf(unknown), nullptr);
        EXPECT_EQ(BlockLabel(unknown, 0), "");
        EXPECT_EQ(BlockOfLabel(unknown, "A"), -1);
    }
}

// The rules, run at the middle of every block of a parent sheet, must name exactly the blocks
// the table gives, each labelled as BlockLabel counts them (down each column from the top
// left) and written after the parent's number.
TEST(SeriesFacts, RulesNameTheBlocksTheTableCounts)
{
    // South-west corner of sheet 45 [seconds of arc]: 24° N, 72° E.
    const int32_t south45 = 24 * 3600;
    const int32_t west45 = 72 * 3600;
    for (const SeriesFacts &facts : SeriesTable) {
        if (facts.Parent == 0)
            continue;
        SCOPED_TRACE(facts.ScaleName);
        // One division count and one span are enough here because the old series divide their
        // parents into squares.
        const int32_t n = facts.DivisionsPerSide;
        const int32_t span = facts.SpanSeconds;
        // The parent sheet: the one at sheet 45's south-west corner.
        const DmsAngle cornerLon = SecondsToDms(west45);
        const DmsAngle cornerLat = SecondsToDms(south45);
        // South and west edges belong to a sheet, so the corner point falls in the parent that
        // starts there: 45, then 45D, then 45D/4 as the parents get smaller.
        const std::string parent = BuildSheetNumber(cornerLon, cornerLat, facts.Parent);
        // A letter follows the parent's number directly, as in 45H; numbers and quarters come
        // after a slash, as in 45H/7.
        const std::string joint = facts.Label == BlockLabelKind::Letter ? "" : "/";
        std::set<std::string> numbers;
        for (int32_t column = 0; column < n; ++column) {
            for (int32_t row = 0; row < n; ++row) {
                // Blocks count from 0 down each column: with n = 4, column 1 and row 2 give block
                // 6, which is labelled 7.
                const int32_t block = column * n + row;
                const DmsAngle lon = SecondsToDms(west45 + column * span + span / 2);
                // Rows count from the north but latitude grows from the south, so the row is
                // turned round. With n = 4 and a span of 900", row 0 is at 3 * 900 + 450 = 3150",
                // or 24°52'30" N. The half span keeps the point off the edges, where ties would
                // decide.
                const DmsAngle lat = SecondsToDms(south45 + (n - 1 - row) * span + span / 2);
                const std::string number = BuildSheetNumber(lon, lat, facts.Series);
                SCOPED_TRACE(number);
                EXPECT_EQ(BuildSheetNumber(lon, lat, facts.Parent), parent);
                EXPECT_EQ(number, parent + joint + BlockLabel(facts.Series, block));
                EXPECT_EQ(BlockOfLabel(facts.Series, BlockLabel(facts.Series, block)), block);
                numbers.insert(number);
            }
        }
        // A set drops duplicates, so the full count proves that no two blocks share a number.
        EXPECT_EQ(numbers.size(), size_t(n * n));
        // Blocks run from 0 to n * n - 1; one step outside at either end gives empty text.
        EXPECT_EQ(BlockLabel(facts.Series, n * n), "");
        EXPECT_EQ(BlockLabel(facts.Series, -1), "");
    }
}
