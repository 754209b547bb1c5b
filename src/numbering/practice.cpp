// SPDX-License-Identifier: MIT
#include "numbering/practice.h"

#include "numbering/field_parse.h"
#include "numbering/open_series.h"
#include "numbering/reverse_lookup.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

// Every whole second the input fields take [seconds of arc].
constexpr int32_t LatitudeFrom = LatitudeDegreesRange.Lowest * 3600;
constexpr int32_t LatitudeCount =
    (LatitudeDegreesRange.Highest - LatitudeDegreesRange.Lowest + 1) * 3600;
constexpr int32_t LongitudeFrom = LongitudeDegreesRange.Lowest * 3600;
constexpr int32_t LongitudeCount =
    (LongitudeDegreesRange.Highest - LongitudeDegreesRange.Lowest + 1) * 3600;

// Uniform in 0 .. count - 1 from the generator's raw 32-bit words. The standard distributions
// may differ between libraries; this keeps a seed's points the same everywhere.
int32_t uniformBelow(std::mt19937 &rng, int32_t count)
{
    constexpr uint64_t words = uint64_t{1} << 32;
    const uint64_t n = static_cast<uint64_t>(count);
    const uint64_t limit = words - words % n;
    for (;;) {
        const uint64_t word = static_cast<uint64_t>(rng()) & 0xFFFFFFFFu;
        if (word < limit)
            return static_cast<int32_t>(word % n);
    }
}

// The series whose parts make a number of the series, in the order they are written:
// 45H/7/NE is the 1:1M, 1:250,000, 1:50,000 and 1:25,000 parts.
std::vector<SheetSeries> partsOf(SheetSeries series)
{
    std::vector<SheetSeries> parts;
    for (const SeriesFacts *facts = FactsOf(series); facts && parts.size() < SeriesTable.size();
         facts = FactsOf(facts->Parent))
        parts.insert(parts.begin(), facts->Series);
    return parts;
}

std::string normalise(std::string_view answer)
{
    std::string out;
    for (const char c : answer) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            continue;
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

// Slots by position: the index number (leading digits), what follows it before the first
// '/' (the letter), then one slot for every '/'-separated segment after it, empty or not.
std::vector<std::string> splitParts(const std::string &number)
{
    std::vector<std::string> segments(1);
    for (const char c : number) {
        if (c == '/')
            segments.emplace_back();
        else
            segments.back() += c;
    }
    const std::string &first = segments.front();
    size_t digits = 0;
    while (digits < first.size() && first[digits] >= '0' && first[digits] <= '9')
        ++digits;
    std::vector<std::string> slots = {first.substr(0, digits), first.substr(digits)};
    slots.insert(slots.end(), segments.begin() + 1, segments.end());
    return slots;
}

bool hasRightShape(const std::vector<std::string> &slots, size_t partCount)
{
    for (size_t i = 0; i < partCount; ++i) {
        if (i >= slots.size() || slots[i].empty())
            return false;
    }
    // The letter slot is always there but counts only when something is in it; every slot
    // after it stands for a '/' the learner typed.
    if (partCount < 2 && !slots[1].empty())
        return false;
    return slots.size() <= std::max<size_t>(partCount, 2);
}

// An Open Series number has no strokes: its parts are the band letter with the zone, then
// runs of letters and digits in turn (G43X12NE is G43, X, 12, NE). Strokes, dashes and dots
// only end a run.
std::vector<std::string> splitOpenParts(const std::string &number)
{
    enum class Kind { Letter, Digit, Separator, Other };
    const auto kindOf = [](char c) {
        if (c >= 'A' && c <= 'Z')
            return Kind::Letter;
        if (c >= '0' && c <= '9')
            return Kind::Digit;
        if (c == '/' || c == '-' || c == '.')
            return Kind::Separator;
        return Kind::Other;
    };
    std::vector<std::string> runs;
    Kind last = Kind::Separator;
    for (const char c : number) {
        const Kind kind = kindOf(c);
        if (kind != Kind::Separator && (runs.empty() || kind != last))
            runs.emplace_back();
        if (kind != Kind::Separator)
            runs.back() += c;
        last = kind;
    }
    // The band letter and the zone make one part.
    if (runs.size() >= 2 && kindOf(runs[0][0]) == Kind::Letter &&
        kindOf(runs[1][0]) == Kind::Digit) {
        runs[0] += runs[1];
        runs.erase(runs.begin() + 1);
    }
    return runs;
}

bool hasRightOpenShape(const std::vector<std::string> &slots, size_t partCount)
{
    return slots.size() == partCount;
}

// What the learner needs to find the part of the series: the sheet its blocks divide and
// the point's block there, read off the expected number; for the 1:1M, the 4° square of the
// index map by the same row and column arithmetic as the 1:1M rule.
WrongPart wrongPart(SheetSeries series, const PracticePoint &point, const std::string &expected)
{
    WrongPart part;
    part.Series = series;
    part.Expected = expected;
    const SeriesFacts &facts = *FactsOf(series);
    if (facts.Parent == 0 && facts.OpenSeries) {
        // Bands count from the equator, zones from 180° W; the points here are north and east.
        const int32_t band = facts.SpanDownSeconds / 3600;
        const int32_t zone = facts.SpanAcrossSeconds / 3600;
        part.South = point.Latitude.Degrees / band * band;
        part.North = part.South + band;
        part.West = (point.Longitude.Degrees + 180) / zone * zone - 180;
        part.East = part.West + zone;
        return part;
    }
    if (facts.Parent == 0) {
        const int32_t row = (39 - point.Latitude.Degrees) / 4;
        part.North = 40 - 4 * row;
        part.South = part.North - 4;
        part.West = point.Longitude.Degrees / 4 * 4;
        part.East = part.West + 4;
        return part;
    }
    part.Sheet = BuildSheetNumber(point.Longitude, point.Latitude, facts.Parent);
    part.Columns = facts.DivisionsAcross;
    part.Rows = facts.DivisionsDown;
    const int32_t block = BlockOfLabel(series, expected);
    if (block >= 0 && part.Rows > 0) {
        part.Column = block / part.Rows;
        part.Row = block % part.Rows;
    }
    return part;
}

} // namespace

PracticePoint RandomCoveredPoint(std::mt19937 &rng)
{
    for (;;) {
        PracticePoint point;
        point.Latitude = SecondsToDms(LatitudeFrom + uniformBelow(rng, LatitudeCount));
        point.Longitude = SecondsToDms(LongitudeFrom + uniformBelow(rng, LongitudeCount));
        if (IsInCoverage(point.Longitude, point.Latitude))
            return point;
    }
}

AnswerCheck CheckAnswer(const PracticePoint &point, SheetSeries series, std::string_view answer)
{
    AnswerCheck check;
    check.Series = series;
    check.Expected = BuildSheetNumber(point.Longitude, point.Latitude, series);
    const std::string given = normalise(answer);
    check.Correct = !check.Expected.empty() && given == check.Expected;
    if (check.Correct)
        return check;
    // What the program's own sheet-number reader takes for the sheet ("45H/07", "45-H-7",
    // "G43T07") names it as well as the rules' writing does: right, with a note of the latter.
    for (const std::string_view text : {answer, std::string_view(given)}) {
        SheetNumberError error;
        const std::optional<SheetLookup> sheet = SheetBoundsFromNumber(text, error);
        if (sheet && sheet->Series == series && sheet->Normalised == check.Expected) {
            check.Correct = true;
            check.OtherWriting = true;
            return check;
        }
    }

    const std::vector<SheetSeries> parts = partsOf(series);
    if (parts.empty()) {
        check.Fault = AnswerFault::UnknownSeries;
        return check;
    }
    if (check.Expected == "#") {
        check.Fault = AnswerFault::OutsideCoverage;
        return check;
    }

    const bool open = FactsOf(series)->OpenSeries;
    const std::vector<std::string> slots = open ? splitOpenParts(given) : splitParts(given);
    if (open ? !hasRightOpenShape(slots, parts.size()) : !hasRightShape(slots, parts.size())) {
        check.Fault = AnswerFault::WrongShape;
        check.PartCount = static_cast<int32_t>(parts.size());
        check.Example = FactsOf(series)->Example;
        return check;
    }
    const std::vector<std::string> expected =
        open ? splitOpenParts(check.Expected) : splitParts(check.Expected);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (slots[i] != expected[i]) {
            check.Fault = AnswerFault::WrongPart;
            check.Part = wrongPart(parts[i], point, expected[i]);
            return check;
        }
    }
    // Right parts in the right places spell the expected text; kept for safety only.
    check.Fault = AnswerFault::WrongWriting;
    return check;
}

} // namespace quadrivo
