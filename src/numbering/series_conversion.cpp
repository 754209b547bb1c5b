// SPDX-License-Identifier: MIT
#include "numbering/series_conversion.h"

#include "numbering/open_series.h"

#include <algorithm>

namespace quadrivo {

namespace {

constexpr int32_t Degree = 3600;

void addOnce(std::vector<SheetTwin> &twins, SheetSeries series, const std::string &number)
{
    const SheetTwin twin{series, number};
    if (std::find(twins.begin(), twins.end(), twin) == twins.end())
        twins.push_back(twin);
}

// The twins of a 1:1M sheet: the other series' 1:1M sheets of each of its degree squares that
// both number, west to east.
std::vector<SheetTwin> overlappingSheets(const SheetLookup &sheet, SheetSeries twinSeries)
{
    const int32_t west = std::max(DmsToSeconds(sheet.Bounds.West), OpenSeriesWest);
    const int32_t east = std::min(DmsToSeconds(sheet.Bounds.East), OpenSeriesEast);
    const int32_t south = DmsToSeconds(sheet.Bounds.South);
    const int32_t north = DmsToSeconds(sheet.Bounds.North);
    std::vector<SheetTwin> twins;
    for (int32_t lon = west; lon < east; lon += Degree) {
        for (int32_t lat = south; lat < north; lat += Degree) {
            const DmsAngle lonDms = SecondsToDms(lon);
            const DmsAngle latDms = SecondsToDms(lat);
            // The old series' index leaves some ground unnumbered; neither side counts there.
            if (!IsInCoverage(lonDms, latDms))
                continue;
            addOnce(twins, twinSeries, BuildSheetNumber(lonDms, latDms, twinSeries));
        }
    }
    return twins;
}

} // namespace

std::optional<SheetConversion> ConvertSheetNumber(std::string_view number, SheetNumberError &error)
{
    std::optional<SheetLookup> sheet = SheetBoundsFromNumber(number, error);
    if (!sheet)
        return std::nullopt;
    SheetConversion conversion;
    conversion.Sheet = std::move(*sheet);
    const SeriesFacts &facts = *FactsOf(conversion.Sheet.Series);
    if (facts.Twin == 0) {
        conversion.Gap = TwinGap::NoSuchScale;
        return conversion;
    }
    if (facts.Parent == 0) {
        conversion.Twins = overlappingSheets(conversion.Sheet, facts.Twin);
    } else {
        // The same cell: its south-west corner is in it in both series.
        const DmsAngle lon = conversion.Sheet.Bounds.West;
        const DmsAngle lat = conversion.Sheet.Bounds.South;
        const std::string twin = BuildSheetNumber(lon, lat, facts.Twin);
        if (twin != "#" && !twin.empty())
            conversion.Twins.push_back({facts.Twin, twin});
    }
    if (conversion.Twins.empty())
        conversion.Gap = TwinGap::OutsideCoverage;
    return conversion;
}

} // namespace quadrivo
