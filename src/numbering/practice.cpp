// SPDX-License-Identifier: MIT
#include "numbering/practice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

// The input fields take degrees 4 to 37 north and 68 to 97 east [seconds of arc].
constexpr int32_t LatitudeFrom = 4 * 3600;
constexpr int32_t LatitudeCount = (37 - 4 + 1) * 3600;
constexpr int32_t LongitudeFrom = 68 * 3600;
constexpr int32_t LongitudeCount = (97 - 68 + 1) * 3600;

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

enum class PartKind { Index, Letter, Number, Quarter125, Quarter25 };

// The parts of a number at each series, in the order they are written.
std::vector<PartKind> partsOf(SheetSeries series)
{
    switch (series) {
    case 1:
        return {PartKind::Index};
    case 2:
        return {PartKind::Index, PartKind::Letter};
    case 3:
        return {PartKind::Index, PartKind::Letter, PartKind::Quarter125};
    case 4:
        return {PartKind::Index, PartKind::Letter, PartKind::Number};
    case 5:
        return {PartKind::Index, PartKind::Letter, PartKind::Number, PartKind::Quarter25};
    default:
        return {};
    }
}

// A number of the default point at each series, to show the shape an answer should have.
const char *shapeExample(SheetSeries series)
{
    switch (series) {
    case 1:
        return "45";
    case 2:
        return "45H";
    case 3:
        return "45H/SW";
    case 4:
        return "45H/7";
    default:
        return "45H/7/NE";
    }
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

std::string shapeExplanation(SheetSeries series, size_t partCount)
{
    static const std::array<const char *, 5> counts = {"", "one", "two", "three", "four"};
    const std::string example = shapeExample(series);
    if (partCount == 1)
        return "the answer should be the index number alone, like " + example;
    return "the answer should have " + std::string(counts[partCount]) + " parts, like " + example;
}

std::string columnWord(int column)
{
    static const std::array<const char *, 4> words = {"first", "second", "third", "fourth"};
    return words[column];
}

std::string rowWord(int row)
{
    static const std::array<const char *, 4> words = {"top", "second", "third", "bottom"};
    return words[row];
}

// Blocks run down each column from the top left, so block b is in column b / 4, row b % 4.
std::string blockPlace(int block, const std::string &sheet)
{
    if (block < 0 || block > 15)
        return "";
    return ": the point is in the " + columnWord(block / 4) + " column and " + rowWord(block % 4) +
           " row of sheet " + sheet;
}

std::string quarterPlace(const std::string &quarter, const std::string &sheet)
{
    if (quarter.size() != 2)
        return "";
    const std::string northSouth = quarter[0] == 'N' ? "north" : "south";
    const std::string eastWest = quarter[1] == 'E' ? "east" : "west";
    return ": the point is in the " + northSouth + "-" + eastWest + " quarter of sheet " + sheet;
}

// The 4° square of the index map, by the same row and column arithmetic as the 1:1M rule.
std::string indexPlace(const PracticePoint &point)
{
    const int32_t west = point.Longitude.Degrees / 4 * 4;
    const int32_t row = (39 - point.Latitude.Degrees) / 4;
    const int32_t north = 40 - 4 * row;
    return ": the point lies between " + std::to_string(north - 4) + "° and " +
           std::to_string(north) + "° N and " + std::to_string(west) + "° and " +
           std::to_string(west + 4) + "° E";
}

std::string partExplanation(PartKind kind, const PracticePoint &point,
                            const std::vector<std::string> &expected, size_t position)
{
    const std::string &part = expected[position];
    const std::string sheet250K = expected[0] + expected[1];
    switch (kind) {
    case PartKind::Index:
        return "the " + ScaleName(1) + " index number should be " + part + indexPlace(point);
    case PartKind::Letter:
        return "the " + ScaleName(2) + " letter should be " + part +
               blockPlace(part.size() == 1 ? part[0] - 'A' : -1, expected[0]);
    case PartKind::Number: {
        int number = 0;
        for (const char c : part)
            number = number * 10 + (c - '0');
        return "the " + ScaleName(4) + " number should be " + part +
               blockPlace(number - 1, sheet250K);
    }
    case PartKind::Quarter125:
        return "the " + ScaleName(3) + " quarter should be " + part + quarterPlace(part, sheet250K);
    case PartKind::Quarter25:
        return "the " + ScaleName(5) + " quarter should be " + part +
               quarterPlace(part, sheet250K + "/" + expected[2]);
    }
    return "";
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
    check.Expected = BuildSheetNumber(point.Longitude, point.Latitude, series);
    const std::string given = normalise(answer);
    check.Correct = !check.Expected.empty() && given == check.Expected;
    if (check.Correct)
        return check;

    const std::vector<PartKind> kinds = partsOf(series);
    if (kinds.empty()) {
        check.Explanation = "there is no sheet series " + std::to_string(series);
        return check;
    }
    if (check.Expected == "#") {
        check.Explanation = "the point lies outside the area the index map covers";
        return check;
    }

    const std::vector<std::string> slots = splitParts(given);
    if (!hasRightShape(slots, kinds.size())) {
        check.Explanation = shapeExplanation(series, kinds.size());
        return check;
    }
    const std::vector<std::string> expected = splitParts(check.Expected);
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (slots[i] != expected[i]) {
            check.Explanation = partExplanation(kinds[i], point, expected, i);
            return check;
        }
    }
    // Right parts in the right places spell the expected text; kept for safety only.
    check.Explanation = "the number should be written " + check.Expected;
    return check;
}

} // namespace quadrivo
