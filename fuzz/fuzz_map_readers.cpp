// SPDX-License-Identifier: MIT
// The first byte picks the layer reader, the rest is the layer's bytes.
#include "map/map_readers.h"

#include <cstddef>
#include <cstdint>

using namespace quadrivo;

// Hands arbitrary bytes to one of four map layer readers and traps when the count it reports
// disagrees with what it stored, so even malformed input must leave the two consistent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    // No check below accepts -1, so a reader that returns without setting the count traps.
    int32_t count = -1;
    switch (data[0] % 4) {
    case 0: {
        std::vector<PolyGonData> polygons;
        ReadPolyLayer(bytes, polygons, count);
        if (polygons.size() != 1 || count != 1)
            __builtin_trap();
        break;
    }
    case 1: {
        std::vector<PolyLineData> lines;
        ReadLineLayer(bytes, lines, count);
        // The sign test is needed because size_t(-1) + 1 wraps to 0 and would match an empty
        // vector; a count of 0 still requires one element.
        if (count < 0 || lines.size() != size_t(count) + 1)
            __builtin_trap();
        for (const PolyLineData &line : lines)
            if (line.ShpInfo.Parts.size() != size_t(line.ShpInfo.NumParts) ||
                line.ShpInfo.Points.size() != size_t(line.ShpInfo.NumPoints))
                __builtin_trap();
        break;
    }
    case 2: {
        std::vector<TopoPointData> ticks;
        ReadTickLayer(bytes, ticks, count);
        if (count < 0 || ticks.size() != size_t(count) + 1)
            __builtin_trap();
        break;
    }
    default: {
        std::vector<TopoPointData> nums;
        ReadNumLayer(bytes, nums, count);
        if (count < 0 || nums.size() != size_t(count) + 1)
            __builtin_trap();
        // The element beyond the count is held to this limit too.
        for (const TopoPointData &num : nums)
            if (num.Num.size() > 4)
                __builtin_trap();
        break;
    }
    }
    return 0;
}
