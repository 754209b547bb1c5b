// SPDX-License-Identifier: MIT
// The command line's readers: a coordinate, or (first byte odd) a sheet number, read and
// converted to the other series, or (second bit) a pasted coordinate pair and a UTM zone.
#include "numbering/coordinate_pair.h"
#include "numbering/coordinate_parse.h"
#include "numbering/reverse_lookup.h"
#include "numbering/series_conversion.h"
#include "numbering/sheet_rules.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quadrivo;

namespace {

void readSheetNumber(std::string_view text)
{
    SheetNumberError error;
    const auto sheet = SheetBoundsFromNumber(text, error);
    if (!sheet != (error.Fault != SheetNumberFault::None))
        __builtin_trap();
    SheetNumberError convertError;
    const auto conversion = ConvertSheetNumber(text, convertError);
    if (!conversion != !sheet || !(convertError == error))
        __builtin_trap();
    if (!sheet)
        return;
    // The number as the rules write it names the same sheet again.
    SheetNumberError again;
    const auto reread = SheetBoundsFromNumber(sheet->Normalised, again);
    if (!reread || !(reread->Bounds == sheet->Bounds) || reread->Series != sheet->Series)
        __builtin_trap();
    // Every twin is a sheet of the other series that shares ground with this one.
    const int32_t west = DmsToSeconds(sheet->Bounds.West);
    const int32_t east = DmsToSeconds(sheet->Bounds.East);
    const int32_t south = DmsToSeconds(sheet->Bounds.South);
    const int32_t north = DmsToSeconds(sheet->Bounds.North);
    if (conversion->Twins.empty() == (conversion->Gap == TwinGap::None))
        __builtin_trap();
    for (const SheetTwin &twin : conversion->Twins) {
        const auto other = SheetBoundsFromNumber(twin.Number, again);
        if (!other || other->Series != twin.Series || other->OpenSeries == sheet->OpenSeries ||
            DmsToSeconds(other->Bounds.West) >= east || DmsToSeconds(other->Bounds.East) <= west ||
            DmsToSeconds(other->Bounds.South) >= north ||
            DmsToSeconds(other->Bounds.North) <= south)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] & 1) {
        readSheetNumber(text);
        return 0;
    }
    if (data[0] & 2) {
        const auto pair = ParseCoordinatePair(text);
        if (pair && !(std::abs(pair->Latitude.degrees()) <= 90 &&
                      std::abs(pair->Longitude.degrees()) <= 180))
            __builtin_trap();
        const auto zone = ParseUtmZone(text);
        if (zone && (zone->Number < 1 || zone->Number > 60))
            __builtin_trap();
        return 0;
    }
    CoordinateError error;
    const auto angle = ParseCoordinate(text, error);
    if (!angle != (error.Fault != CoordinateFault::None))
        __builtin_trap();
    if (!angle)
        return 0;
    // A coordinate that reads must also go through the rules of both series without harm.
    if (IsInIndexArea(*angle, *angle)) {
        const DmsAngle second = angle->holdingDms();
        for (const SeriesFacts &facts : AllSeriesTable)
            (void)BuildSheetNumber(second, second, facts.Series);
    }
    return 0;
}
