// SPDX-License-Identifier: MIT
#include "numbering/sheet_rules.h"

#include "numbering/open_series.h"

#include <array>

namespace quadrivo {

namespace {

std::string firstTwo(int64_t Number)
{
    return std::to_string(Number).substr(0, 2);
}

// A point on a 15' line belongs to the block north or east of it.
bool upperHalf(int32_t Minutes, int32_t Seconds)
{
    // Seconds past the southern (western) edge of the 15' block; a remainder gives the same
    // answer as repeated subtraction, even for negative values, without looping on wild input.
    const int32_t t = Base60Join(Minutes, Seconds) % 900;
    return t >= 450;
}

// The label of the block in column `column` from the west and row `row` from the north.
std::string labelAt(SheetSeries series, int32_t column, int32_t row)
{
    return BlockLabel(series, column * FactsOf(series)->DivisionsDown + row);
}

} // namespace

bool IsInCoverage(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t latD = Latitude.Degrees;
    const int32_t lonD = Longitude.Degrees;
    if (latD < kIndexArea.South || latD >= kIndexArea.North || lonD < kIndexArea.West ||
        lonD >= kIndexArea.East)
        return false;
    if (latD < 20 && lonD < 72)
        return false;
    // Reaches one degree north of the 20° sheet row: part of sheet 79 is refused too.
    if (latD <= 20 && lonD >= 88 && lonD <= 91)
        return false;
    if (latD < 16 && lonD >= 84 && lonD <= 91)
        return false;
    return true;
}

std::string BuildSheetNumber(const DmsAngle &Longitude, const DmsAngle &Latitude,
                             SheetSeries CurrentSeries)
{
    const DmsAngle lon = Longitude;
    const DmsAngle lat = Latitude;
    const SeriesFacts *facts = FactsOf(CurrentSeries);
    if (facts && facts->OpenSeries) {
        const std::string number = facts->SheetText(lon, lat);
        return number.empty() ? "#" : number;
    }
    if (!IsInCoverage(lon, lat))
        return "#";
    return facts ? facts->SheetText(lon, lat) : "";
}

const SeriesFacts *FactsOf(SheetSeries series)
{
    for (const SeriesFacts &facts : AllSeriesTable) {
        if (facts.Series == series)
            return &facts;
    }
    return nullptr;
}

std::string BlockLabel(SheetSeries series, int32_t block)
{
    static const std::array<const char *, 4> quarters{"NW", "SW", "NE", "SE"};
    const SeriesFacts *facts = FactsOf(series);
    if (!facts || block < 0 || block >= facts->DivisionsAcross * facts->DivisionsDown)
        return "";
    const int32_t column = block / facts->DivisionsDown;
    const int32_t row = block % facts->DivisionsDown;
    switch (facts->Label) {
    case BlockLabelKind::Letter:
        return std::string(1, static_cast<char>('A' + block));
    case BlockLabelKind::Number:
        return std::to_string(block + 1);
    case BlockLabelKind::Quarter:
        return facts->DivisionsPerSide == 2 ? quarters[size_t(block)] : "";
    case BlockLabelKind::LetterAcross:
        return std::string(1, static_cast<char>('A' + row * facts->DivisionsAcross + column));
    case BlockLabelKind::IndexNumber:
    case BlockLabelKind::BandAndZone:
        break;
    }
    return "";
}

int32_t BlockOfLabel(SheetSeries series, std::string_view label)
{
    const SeriesFacts *facts = FactsOf(series);
    if (!facts)
        return -1;
    std::string upper(label);
    for (char &c : upper)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (int32_t block = 0; block < facts->DivisionsAcross * facts->DivisionsDown; ++block) {
        if (BlockLabel(series, block) == upper)
            return block;
    }
    return -1;
}

std::string SheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t column = Longitude.Degrees / 4 - 15;
    const int64_t row = (39 - int64_t{Latitude.Degrees}) / 4;
    // Only covered points reach here through BuildSheetNumber; others get no number.
    if (column < 1 || column > 9)
        return "";
    return firstTwo(IndexColumnBase[column] + row);
}

std::string SheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return SheetText1M(Longitude, Latitude) +
           labelAt(Series250K, Longitude.Degrees % 4, 3 - Latitude.Degrees % 4);
}

std::string SheetText125K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t column = Longitude.Minutes >= 30 ? 1 : 0;
    const int32_t row = Latitude.Minutes >= 30 ? 0 : 1;
    return SheetText250K(Longitude, Latitude) + "/" + labelAt(Series125K, column, row);
}

std::string SheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    // Counted as BlockLabel counts, but in wide arithmetic so that wild minutes, which the
    // fields never send, cannot overflow and still give text.
    const int64_t number =
        1 + (59 - int64_t{Latitude.Minutes}) / 15 + 4 * (int64_t{Longitude.Minutes} / 15);
    return SheetText250K(Longitude, Latitude) + "/" + firstTwo(number);
}

std::string SheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t column = upperHalf(Longitude.Minutes, Longitude.Seconds) ? 1 : 0;
    const int32_t row = upperHalf(Latitude.Minutes, Latitude.Seconds) ? 0 : 1;
    return SheetText50K(Longitude, Latitude) + "/" + labelAt(Series25K, column, row);
}

int32_t BlockSpanFor(uint8_t Series)
{
    const SeriesFacts *facts = FactsOf(Series);
    return facts ? facts->SpanSeconds : FactsOf(Series1M)->SpanSeconds;
}

void SetBlockSpan(uint8_t Series, int32_t &BlockSpanLong, int32_t &BlockSpanLat)
{
    const SeriesFacts *facts = FactsOf(Series);
    if (!facts)
        facts = FactsOf(Series1M);
    BlockSpanLong = facts->SpanAcrossSeconds;
    BlockSpanLat = facts->SpanDownSeconds;
}

std::string ScaleName(SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    return facts ? facts->ScaleName : "";
}

} // namespace quadrivo
