// SPDX-License-Identifier: MIT
// The covering of features by sheets: points, lines and areas from the bytes (pairs of
// coordinates in and around the index map, some on the lattice's lines exactly), at a series
// the first byte chooses. Whatever they are, the covering ends with a fault or with sheets whose
// figures add up: no negative length, shares within 0 to 1 summing to the whole, every sheet's
// sample on it.
#include "cover/cover.h"
#include "numbering/exact_angle.h"
#include "numbering/sheet_rules.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace quadrivo;

namespace {

struct Reader {
    const uint8_t *data;
    size_t size;
    bool empty() const { return size == 0; }
    uint8_t byte()
    {
        if (!size)
            return 0;
        --size;
        return *data++;
    }
    // Mostly near the lattice: a whole number of 3" steps, sometimes with a fraction.
    double coordinate(double low, double high)
    {
        const uint16_t steps = uint16_t(byte() | (byte() << 8));
        double value = low + (high - low + 2) * steps / 65535.0 - 1;
        if (byte() & 1)
            value = std::round(value * 1200) / 1200;
        return value;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader in{data, size};
    const uint8_t choice = in.byte();
    const SheetSeries all[] = {Series1M,      Series250K,   Series125K,     Series50K,
                               Series25K,     OpenSeries1M, OpenSeries250K, OpenSeries50K,
                               OpenSeries25K, OpenSeries10K};
    const SheetSeries series = all[choice % 10];
    // The old series converts with PROJ; most runs stay in the Open Series, whose figures need
    // no database.
    if (!FactsOf(series)->OpenSeries && !(choice & 0x80))
        return 0;
    std::vector<CoverFeature> features;
    // A small box, so that the finer series do not meet too many sheets for a fuzzer's pace.
    const double south = 20 + (in.byte() % 16), west = 70 + (in.byte() % 26);
    while (!in.empty() && features.size() < 8) {
        CoverFeature f;
        const uint8_t kind = in.byte() % 3;
        const int count = 1 + in.byte() % 12;
        std::vector<GeoPoint> points;
        for (int i = 0; i < count && !in.empty(); ++i)
            points.push_back({in.coordinate(south, south + 0.2), in.coordinate(west, west + 0.2)});
        if (kind == 0)
            f.Points = points;
        else if (kind == 1)
            f.Lines.push_back(points);
        else
            f.Polygons.push_back({points});
        features.push_back(std::move(f));
    }
    const CoverResult result = CoverSheets(features, series, DatumConverter::shared());
    if (result.Fault != CoverFault::None)
        return 0;
    double shares = result.Beyond.AreaShare;
    for (const SheetCover &sheet : result.Sheets) {
        if (!(sheet.Metres >= 0) || !(sheet.AreaShare >= 0 && sheet.AreaShare <= 1 + 1e-9) ||
            sheet.Features < 1)
            __builtin_trap();
        shares += sheet.AreaShare;
        const std::string number = BuildSheetNumber(HoldingSecond(sheet.Sample.Longitude),
                                                    HoldingSecond(sheet.Sample.Latitude), series);
        if (number != sheet.Sheet.Normalised)
            __builtin_trap();
    }
    if (result.Measure == CoverMeasure::AreaShare && shares > 0 && std::abs(shares - 1) > 1e-6)
        __builtin_trap();
    return 0;
}
