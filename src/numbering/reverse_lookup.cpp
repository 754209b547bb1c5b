// SPDX-License-Identifier: MIT
#include "numbering/reverse_lookup.h"

#include "numbering/open_series.h"
#include "numbering/quote_text.h"

#include <algorithm>
#include <array>

namespace quadrivo {

namespace {

// Works from a written sheet number back to the sheet's bounds, the reverse of the numbering
// rules. The first character picks the old or the Open Series reader; each takes the parts from
// left to right, narrowing a south-west corner and a size while it spells the number in its
// standard form. That spelling is then compared with what the forward rules give for a point in
// the sheet, and a mismatch is refused. The steps share one Reader, whose position only moves
// forward, and one Failure, which fills the caller's error.
constexpr int32_t Degree = 3600;

// Sheet rows of the index, 36°–40° (row 0) down to 4°–8° (row 8).
constexpr int32_t IndexRows = 9;

bool isBlank(char ch)
{
    // The cast keeps UTF-8 bytes from 0x80 up out of the range where char is signed; control
    // characters count as blanks.
    return static_cast<unsigned char>(ch) <= 0x20;
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool isLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

char upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Reads a number's parts from left to right; parts may be joined directly or by blanks
// with at most one '/' or '-' among them.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    bool digitNext() const { return !atEnd() && isDigit(m_text[m_pos]); }
    bool letterNext() const { return !atEnd() && isLetter(m_text[m_pos]); }

    // False when the separator is malformed ("45//H") or leads nowhere ("45H/").
    bool skipSeparator()
    {
        const std::size_t start = m_pos;
        skipBlanks();
        if (!atEnd() && (m_text[m_pos] == '/' || m_text[m_pos] == '-')) {
            // Only one stroke is taken, so a second one fails the test for a letter or digit
            // below.
            ++m_pos;
            skipBlanks();
            return !atEnd() && (digitNext() || letterNext());
        }
        // Without a stroke, parts may touch or be parted by blanks. When nothing was skipped the
        // result is true even before a stray character such as '.', which the caller's next test
        // then meets.
        return m_pos == start || atEnd() || digitNext() || letterNext();
    }

    // A run of digits, held at a ceiling so that long runs cannot overflow.
    int32_t readNumber()
    {
        int32_t value = 0;
        while (digitNext()) {
            // The largest intermediate value is 1,000,000 * 10 + 9, well inside 32 bits. The
            // ceiling still lies above the ranges the callers accept.
            value = std::min(value * 10 + (m_text[m_pos] - '0'), 1'000'000);
            ++m_pos;
        }
        return value;
    }

    // Does not check for the end of the text, so call it only after letterNext() is true.
    char readLetter() { return upper(m_text[m_pos++]); }

    std::string readLetters()
    {
        std::string letters;
        while (letterNext())
            letters += readLetter();
        return letters;
    }

private:
    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Records the first fault found; every fault carries the number as shown.
struct Failure {
    SheetNumberError &Error;
    std::string Shown;

    std::nullopt_t operator()(SheetNumberFault fault, std::string sheet = {}) const
    {
        // Clears details of an earlier fault first, so a caller that adds its own fields must do
        // so after this call.
        Error = {};
        Error.Fault = fault;
        Error.Shown = Shown;
        Error.Sheet = std::move(sheet);
        return std::nullopt;
    }
    std::nullopt_t unreadable() const { return (*this)(SheetNumberFault::Unreadable); }
};

// The series whose blocks divide a sheet of the parent and are named by the kind of label.
const SeriesFacts *childOf(SheetSeries parent, BlockLabelKind kind)
{
    for (const SeriesFacts &facts : AllSeriesTable) {
        if (facts.Parent == parent && facts.Label == kind)
            return &facts;
    }
    // Null means the sheet has no division of that kind. The number and quarter steps test for it
    // and leave their part unread, which the final atEnd() check then refuses.
    return nullptr;
}

SheetBounds boundsFrom(int32_t south, int32_t west, int32_t height, int32_t width)
{
    return {SecondsToDms(west), SecondsToDms(west + width), SecondsToDms(south),
            SecondsToDms(south + height)};
}

// Reads index number, letter, block number and quarter, such as 45H/7/NE. The number may stop
// after any part, and the sheet named so far is then the answer.
std::optional<SheetLookup> oldSeriesSheet(Reader &reader, const Failure &fail)
{
    const int32_t index = reader.readNumber();
    const int32_t lastIndex = IndexColumnBase[9] + IndexRows - 1;
    int32_t column = 0;
    for (int32_t c = 1; c <= 9; ++c) {
        // Keeps the last column whose first index number is not above the index. Column 0 means
        // the index lies before the first column; a row past the ninth means it falls in a gap
        // between columns.
        if (index >= IndexColumnBase[c])
            column = c;
    }
    const int32_t row = index - IndexColumnBase[column];
    if (column == 0 || row >= IndexRows) {
        fail(SheetNumberFault::NoSuchIndex);
        fail.Error.Series = Series1M;
        fail.Error.Number = index;
        fail.Error.Lowest = IndexColumnBase[1];
        fail.Error.Highest = lastIndex;
        return std::nullopt;
    }
    // South-west corner and side of the sheet or block named so far [seconds of arc].
    int32_t west = (column + 15) * 4 * Degree;
    int32_t south = (36 - 4 * row) * Degree;
    int32_t side = FactsOf(Series1M)->SpanSeconds;
    SheetSeries series = Series1M;
    std::string normalised = std::to_string(index);

    // Moves the corner into the named block of the sheet named so far.
    const auto enterBlock = [&](const SeriesFacts &facts, int32_t block) {
        const int32_t n = facts.DivisionsPerSide;
        side = facts.SpanSeconds;
        west += (block / n) * side;
        // Blocks run down each column from the north-west. With n = 4, block 6 is column 1, row 2
        // from the north, so the corner moves one block east and 4 - 1 - 2 = 1 block north. The
        // side is already the block's own here, as both offsets need.
        south += (n - 1 - block % n) * side;
        series = facts.Series;
    };

    if (!reader.skipSeparator())
        return fail.unreadable();
    if (!reader.atEnd()) {
        if (!reader.letterNext())
            return fail(SheetNumberFault::BlockLetterExpected, normalised);
        const SeriesFacts &facts = *childOf(series, BlockLabelKind::Letter);
        const std::string letter(1, reader.readLetter());
        const int32_t block = BlockOfLabel(facts.Series, letter);
        if (block < 0)
            return fail(SheetNumberFault::BadBlockLetter);
        enterBlock(facts, block);
        normalised += letter;
        if (!reader.skipSeparator())
            return fail.unreadable();
    }
    const SeriesFacts *numbers = childOf(series, BlockLabelKind::Number);
    if (!reader.atEnd() && reader.digitNext() && numbers) {
        // Going through an integer drops leading zeros, so "07" is looked up and written as "7".
        const std::string number = std::to_string(reader.readNumber());
        const int32_t block = BlockOfLabel(numbers->Series, number);
        if (block < 0)
            return fail(SheetNumberFault::BadBlockNumber);
        enterBlock(*numbers, block);
        normalised += "/" + number;
        if (!reader.skipSeparator())
            return fail.unreadable();
    }
    // Looked up from the sheet named so far, so the parent depends on whether a block number was
    // read.
    const SeriesFacts *quarters = childOf(series, BlockLabelKind::Quarter);
    if (!reader.atEnd() && reader.letterNext() && quarters) {
        const std::string quarter = reader.readLetters();
        const int32_t block = BlockOfLabel(quarters->Series, quarter);
        if (block < 0)
            return fail(SheetNumberFault::BadQuarter);
        enterBlock(*quarters, block);
        normalised += "/" + quarter;
    }
    if (!reader.atEnd())
        return fail.unreadable();

    // A 1:1M sheet counts when any of its degree squares is covered; a smaller sheet lies in
    // one degree square, so its south-west corner decides.
    std::optional<std::pair<DmsAngle, DmsAngle>> probe;
    const int32_t squares = series == Series1M ? side / Degree : 1;
    for (int32_t i = 0; i < squares * squares && !probe; ++i) {
        // For a 1:1M sheet this walks the degree squares eastward row by row from the south-west
        // corner; for a smaller sheet the one pass probes the corner itself.
        const DmsAngle lon = SecondsToDms(west + (i % squares) * Degree);
        const DmsAngle lat = SecondsToDms(south + (i / squares) * Degree);
        if (IsInCoverage(lon, lat))
            probe = std::make_pair(lon, lat);
    }
    if (!probe)
        return fail(SheetNumberFault::OutsideIndexMap, normalised);
    // The forward rules have the last word: the number stands only if they write exactly this text
    // for the probed point.
    if (BuildSheetNumber(probe->first, probe->second, series) != normalised)
        return fail(SheetNumberFault::NotGivenByRules, normalised);
    return SheetLookup{boundsFrom(south, west, side, side), ScaleName(series), false, normalised,
                       series};
}

std::optional<SheetLookup> openSeriesSheet(Reader &reader, const Failure &fail)
{
    const SeriesFacts &cell = *FactsOf(OpenSeries1M);
    const char bandLetter = reader.readLetter();
    const int32_t band = bandLetter - 'A';
    // Only B to J pass: B starts at 4° N and J at 36° N, while A starts at the equator and K at
    // 40° N, the excluded north edge.
    if (band * cell.SpanDownSeconds < OpenSeriesSouth ||
        band * cell.SpanDownSeconds >= OpenSeriesNorth)
        return fail(SheetNumberFault::BadBand);
    if (!reader.skipSeparator() || !reader.digitNext())
        return fail(SheetNumberFault::ZoneExpected);
    const int32_t zone = reader.readNumber();
    // The clamp comes before the multiplication because a zone held at 1,000,000 would overflow 32
    // bits; the range test below still uses the zone as read.
    const int32_t zoneWest = (std::clamp(zone, 1, 60) - 1) * cell.SpanAcrossSeconds - 180 * Degree;
    // A zone passes when part of it lies in the area. Zone 41 spans 60° to 66° E and zone 47 spans
    // 96° to 102° E, so both are kept; 40 and 48 are not.
    if (zone < 1 || zone > 60 || zoneWest + cell.SpanAcrossSeconds <= OpenSeriesWest ||
        zoneWest >= OpenSeriesEast)
        return fail(SheetNumberFault::BadZone);

    // South-west corner and size of the sheet named so far [seconds of arc].
    int32_t west = zoneWest;
    int32_t south = band * cell.SpanDownSeconds;
    int32_t width = cell.SpanAcrossSeconds;
    int32_t height = cell.SpanDownSeconds;
    SheetSeries series = OpenSeries1M;
    std::string normalised = bandLetter + std::to_string(zone);

    const auto enterBlock = [&](const SeriesFacts &facts, int32_t block) {
        width = facts.SpanAcrossSeconds;
        height = facts.SpanDownSeconds;
        // Height and width differ here, but blocks still run down each column, so the rows per
        // column split the block number. One-degree block 23 gives 23 / 4 = 5 columns east and,
        // with 23 % 4 = 3, no rows north.
        west += (block / facts.DivisionsDown) * width;
        south += (facts.DivisionsDown - 1 - block % facts.DivisionsDown) * height;
        series = facts.Series;
    };

    if (!reader.skipSeparator())
        return fail.unreadable();
    if (!reader.atEnd()) {
        if (!reader.letterNext())
            return fail.unreadable();
        const SeriesFacts &squares = *childOf(series, BlockLabelKind::LetterAcross);
        const std::string letter(1, reader.readLetter());
        const int32_t block = BlockOfLabel(squares.Series, letter);
        if (block < 0)
            return fail(SheetNumberFault::BadSquareLetter);
        enterBlock(squares, block);
        normalised += letter;
        // An edge zone passes as a whole, but its squares are tested one by one: in zone 41 those
        // west of 64° E are refused, in zone 47 those from 100° E on.
        if (west < OpenSeriesWest || west >= OpenSeriesEast)
            return fail(SheetNumberFault::SquareOutsideArea, normalised);
        if (!reader.skipSeparator())
            return fail.unreadable();
    }
    const SeriesFacts *numbers = childOf(series, BlockLabelKind::Number);
    if (!reader.atEnd() && reader.digitNext() && numbers) {
        // Some prints write the block with a leading zero (G43X012).
        const std::string number = std::to_string(reader.readNumber());
        const int32_t block = BlockOfLabel(numbers->Series, number);
        if (block < 0)
            return fail(SheetNumberFault::BadBlockNumber);
        enterBlock(*numbers, block);
        normalised += number;
        if (!reader.skipSeparator())
            return fail.unreadable();
    }
    // A 1:50,000 sheet is divided twice: into quarters (NE) and into 3' squares (A to Y).
    const SeriesFacts *quarters = childOf(series, BlockLabelKind::Quarter);
    const SeriesFacts *smallSquares = childOf(series, BlockLabelKind::LetterAcross);
    if (!reader.atEnd() && reader.letterNext() && quarters && smallSquares) {
        const std::string letters = reader.readLetters();
        // The length of the run decides: a single letter is a 3' square, anything longer must be a
        // quarter. The whole run is read first, so "NEX" is refused rather than read as NE with a
        // remainder.
        const SeriesFacts &facts = letters.size() == 1 ? *smallSquares : *quarters;
        const int32_t block = BlockOfLabel(facts.Series, letters);
        if (block < 0)
            return fail(SheetNumberFault::BadQuarterOrSmallSquare);
        enterBlock(facts, block);
        normalised += letters;
    }
    if (!reader.atEnd())
        return fail.unreadable();

    // A cell of an edge zone reaches beyond the area; test the part inside it.
    const DmsAngle probeLon = SecondsToDms(std::max(west, OpenSeriesWest));
    const DmsAngle probeLat = SecondsToDms(south);
    if (OpenSeriesNumber(probeLon, probeLat, series) != normalised)
        return fail(SheetNumberFault::NotGivenByOpenSeries, normalised);
    return SheetLookup{boundsFrom(south, west, height, width), ScaleName(series), true, normalised,
                       series};
}

} // namespace

std::optional<SheetLookup> SheetBoundsFromNumber(std::string_view number, SheetNumberError &error)
{
    // Reset at once, so a successful call leaves no fault from an earlier one in the caller's
    // object.
    error = {};
    while (!number.empty() && isBlank(number.front()))
        number.remove_prefix(1);
    while (!number.empty() && isBlank(number.back()))
        number.remove_suffix(1);
    // Built after trimming, so messages quote the number without its outer blanks. It holds a
    // reference to error, through which later faults reach the caller.
    const Failure fail{error, number.empty() ? std::string() : QuoteForMessage(number)};
    if (number.empty())
        return fail(SheetNumberFault::Empty);

    Reader reader(number);
    if (reader.digitNext())
        return oldSeriesSheet(reader, fail);
    if (reader.letterNext())
        return openSeriesSheet(reader, fail);
    return fail.unreadable();
}

} // namespace quadrivo
