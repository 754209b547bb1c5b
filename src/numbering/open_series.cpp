// SPDX-License-Identifier: MIT
#include "numbering/open_series.h"

#include <vector>

namespace quadrivo {

namespace {

// Turns a point into its Open Series sheet number by walking down the scales. The requested series
// is resolved first and the point checked against the numbered area, then the text is built part
// by part from the 1:1M cell inward. Each step keeps the south-west corner of the sheet reached,
// and the next division is measured from it. The per-scale functions at the end only fix the
// series argument.
constexpr int32_t Degree = 3600;

SheetSeries openSeriesOf(int series)
{
    switch (series) {
    case Series1M:
        return OpenSeries1M;
    case Series250K:
        return OpenSeries250K;
    case Series50K:
        return OpenSeries50K;
    default:
        break;
    }
    // The three twins are answered above. What is left must itself be an Open Series entry, so
    // other old-series values and unknown numbers become 0.
    const SeriesFacts *facts = FactsOf(series);
    return facts && facts->OpenSeries ? series : 0;
}

} // namespace

bool IsInOpenSeriesArea(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    const int32_t lat = DmsToSeconds(Latitude);
    const int32_t lon = DmsToSeconds(Longitude);
    return lat >= OpenSeriesSouth && lat < OpenSeriesNorth && lon >= OpenSeriesWest &&
           lon < OpenSeriesEast;
}

std::string OpenSeriesNumber(const DmsAngle &Longitude, const DmsAngle &Latitude, int series)
{
    const SheetSeries target = openSeriesOf(series);
    if (target == 0 || !IsInOpenSeriesArea(Longitude, Latitude))
        return "";
    const int32_t lat = DmsToSeconds(Latitude);
    const int32_t lon = DmsToSeconds(Longitude);

    // The series from the 1:1M down to the one asked for, each dividing the one before.
    std::vector<const SeriesFacts *> chain;
    // Starts at the finest scale and puts each parent in front, so the 1:1M ends up first; the
    // walk stops where FactsOf finds no parent.
    for (const SeriesFacts *facts = FactsOf(target); facts; facts = FactsOf(facts->Parent))
        chain.insert(chain.begin(), facts);

    // Both are non-negative here, so truncating division floors and ties go north and east.
    const SeriesFacts &top = *chain.front();
    const int32_t fromZoneOrigin = lon + 180 * Degree; // zones count eastward from 180° W
    const int32_t band = lat / top.SpanDownSeconds;
    const int32_t zone = fromZoneOrigin / top.SpanAcrossSeconds + 1;
    std::string text = static_cast<char>('A' + band) + std::to_string(zone);
    // South-west corner of the sheet named so far, counted from the zones' origin.
    int32_t west = (zone - 1) * top.SpanAcrossSeconds;
    int32_t south = band * top.SpanDownSeconds;

    for (size_t i = 1; i < chain.size(); ++i) {
        const SeriesFacts &facts = *chain[i];
        const int32_t column = (fromZoneOrigin - west) / facts.SpanAcrossSeconds;
        const int32_t rowFromSouth = (lat - south) / facts.SpanDownSeconds;
        // Rows are measured from the south but counted from the north, hence the flip. At 77°35'
        // E, 24°05' N in G43, the one-degree step gives column 5 and row 3, block 5 * 4 + 3 = 23;
        // the 15' step then gives column 2 and row 3, block 11.
        const int32_t row = facts.DivisionsDown - 1 - rowFromSouth;
        text += BlockLabel(facts.Series, column * facts.DivisionsDown + row);
        west += column * facts.SpanAcrossSeconds;
        south += rowFromSouth * facts.SpanDownSeconds;
    }
    return text;
}

std::string OpenSheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return OpenSeriesNumber(Longitude, Latitude, OpenSeries1M);
}

std::string OpenSheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return OpenSeriesNumber(Longitude, Latitude, OpenSeries250K);
}

std::string OpenSheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return OpenSeriesNumber(Longitude, Latitude, OpenSeries50K);
}

std::string OpenSheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return OpenSeriesNumber(Longitude, Latitude, OpenSeries25K);
}

std::string OpenSheetText10K(const DmsAngle &Longitude, const DmsAngle &Latitude)
{
    return OpenSeriesNumber(Longitude, Latitude, OpenSeries10K);
}

} // namespace quadrivo
