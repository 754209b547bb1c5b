// SPDX-License-Identifier: MIT
// The command line's readers: a coordinate, or (first byte odd) a sheet number.
#include "numbering/coordinate_parse.h"
#include "numbering/reverse_lookup.h"
#include "numbering/sheet_rules.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace quadrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] & 1) {
        SheetNumberError error;
        const auto sheet = SheetBoundsFromNumber(text, error);
        if (!sheet != (error.Fault != SheetNumberFault::None))
            __builtin_trap();
        return 0;
    }
    CoordinateError error;
    const auto angle = ParseCoordinate(text, error);
    if (!angle != (error.Fault != CoordinateFault::None))
        __builtin_trap();
    if (!angle)
        return 0;
    // A coordinate that reads must also go through the rules without harm.
    if (IsInIndexArea(*angle, *angle))
        for (SheetSeries series = 1; series <= 5; ++series)
            (void)BuildSheetNumber(*angle, *angle, series);
    return 0;
}
