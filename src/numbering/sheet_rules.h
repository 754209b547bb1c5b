// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivo {

// 1 = 1:1M (4°), 2 = 1:250,000 (1°), 3 = 1:125,000 (30'), 4 = 1:50,000 (15'), 5 = 1:25,000 (7'30").
using SheetSeries = int32_t;

inline constexpr SheetSeries Series1M = 1;
inline constexpr SheetSeries Series250K = 2;
inline constexpr SheetSeries Series125K = 3;
inline constexpr SheetSeries Series50K = 4;
inline constexpr SheetSeries Series25K = 5;

// The series the walkthrough's four steps and the practice window visit, in order.
inline constexpr std::array<SheetSeries, 4> WalkthroughSeries = {Series1M, Series250K, Series50K,
                                                                 Series25K};

// Edges of a sheet, in this order.
struct SheetBounds {
    DmsAngle West;
    DmsAngle East;
    DmsAngle South;
    DmsAngle North;
    bool operator==(const SheetBounds &) const = default;
};

// How the blocks of a divided sheet are named. Blocks count down each column from the top
// left: block b of an n × n division is in column b / n and row b % n.
enum class BlockLabelKind {
    IndexNumber, // the 1:1M sheets take their numbers from the index map, not from a division
    Letter,      // A to P
    Number,      // 1 to 16
    Quarter,     // NW, SW, NE, SE
};

std::string SheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText125K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude);

// What the rules, the diagrams, the practice and the windows know of one series.
struct SeriesFacts {
    SheetSeries Series;
    const char *ScaleName;
    int32_t SpanSeconds;      // side of one sheet [seconds of arc]
    int32_t DivisionsPerSide; // blocks along each side of the parent sheet; 0 for the 1:1M
    BlockLabelKind Label;
    SheetSeries Parent;  // the sheet divided into this series' blocks; 0 for the 1:1M
    const char *Example; // the default point's number, showing the shape an answer has
    std::string (*SheetText)(const DmsAngle &Longitude, const DmsAngle &Latitude);
};

// One row a series, in series order.
inline constexpr std::array<SeriesFacts, 5> SeriesTable = {{
    {Series1M, "1:1,000,000", 14400, 0, BlockLabelKind::IndexNumber, 0, "45", SheetText1M},
    {Series250K, "1:250,000", 3600, 4, BlockLabelKind::Letter, Series1M, "45H", SheetText250K},
    {Series125K, "1:125,000", 1800, 2, BlockLabelKind::Quarter, Series250K, "45H/SW",
     SheetText125K},
    {Series50K, "1:50,000", 900, 4, BlockLabelKind::Number, Series250K, "45H/7", SheetText50K},
    {Series25K, "1:25,000", 450, 2, BlockLabelKind::Quarter, Series50K, "45H/7/NE", SheetText25K},
}};

// The row of the series, or nullptr for an unknown series.
const SeriesFacts *FactsOf(SheetSeries series);

// Label of block `block` of a sheet divided into the series' blocks, counted as BlockLabelKind
// says; "" for the 1:1M, an unknown series or a block the division does not have.
std::string BlockLabel(SheetSeries series, int32_t block);
// The block a label names in the series' division (letters in either case), or -1.
int32_t BlockOfLabel(SheetSeries series, std::string_view label);

// Whole degrees only decide coverage.
// Index number of the northernmost 1:1M sheet of each 4° column; column 1 is 64°-67° E and
// entry 0 is unused.
inline constexpr std::array<uint8_t, 10> IndexColumnBase = {0, 32, 37, 42, 51, 60, 69, 75, 80, 89};

// "1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000"; "" for an unknown series.
std::string ScaleName(SheetSeries series);

bool IsInCoverage(const DmsAngle &Longitude, const DmsAngle &Latitude);

// Longitude first, as the callers pass it. "#" outside the covered area, "" for an unknown series.
std::string BuildSheetNumber(const DmsAngle &Longitude, const DmsAngle &Latitude,
                             SheetSeries CurrentSeries);

// Side of one sheet of the series [seconds of arc]: 14400, 3600, 1800, 900, 450; 14400 otherwise.
int32_t BlockSpanFor(uint8_t Series);

// Sets both spans [seconds of arc] to BlockSpanFor(Series).
void SetBlockSpan(uint8_t Series, int32_t &BlockSpanLong, int32_t &BlockSpanLat);

} // namespace quadrivo
