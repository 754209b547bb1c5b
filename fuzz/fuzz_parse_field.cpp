// SPDX-License-Identifier: MIT
// The first byte picks the field's range (degrees 0..180 or minutes/seconds 0..59), the rest
// is the text typed or pasted.
#include "numbering/field_parse.h"

#include <cstdint>
#include <string_view>

using namespace quadrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t highest = (data[0] & 1) ? 59 : 180;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    int32_t value = -12345;
    bool ok = false;
    ParseField(text, value, 0, ok, highest);
    if (ok ? (value < 0 || value > highest) : value != 0)
        __builtin_trap();
    for (char c : text)
        (void)FilterDigitKey(c);
    return 0;
}
