// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <array>
#include <cstdint>
#include <span>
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

// The Open Series: 11 = 1:1M (4° × 6°), 12 = 1:250,000 (1°), 13 = 1:50,000 (15'),
// 14 = 1:25,000 (7'30"), 15 = 1:10,000 (3').
inline constexpr SheetSeries OpenSeries1M = 11;
inline constexpr SheetSeries OpenSeries250K = 12;
inline constexpr SheetSeries OpenSeries50K = 13;
inline constexpr SheetSeries OpenSeries25K = 14;
inline constexpr SheetSeries OpenSeries10K = 15;

// The series the walkthrough's four steps and the practice window visit, in order.
inline constexpr std::array<SheetSeries, 4> WalkthroughSeries = {Series1M, Series250K, Series50K,
                                                                 Series25K};

// The index map's box, in whole degrees: every sheet number of either series lies in it.
struct DegreeArea {
    int32_t South;
    int32_t North;
    int32_t West;
    int32_t East;
};
inline constexpr DegreeArea kIndexArea{4, 40, 64, 100};

// Edges of a sheet, in this order.
struct SheetBounds {
    DmsAngle West;
    DmsAngle East;
    DmsAngle South;
    DmsAngle North;
    bool operator==(const SheetBounds &) const = default;
};

// How the blocks of a divided sheet are named. Blocks count down each column from the top
// left, whatever their names: block b of a division `across` × `down` is in column b / down
// and row b % down.
enum class BlockLabelKind {
    IndexNumber,  // the 1:1M sheets take their numbers from the index map, not from a division
    Letter,       // A to P, down each column
    Number,       // 1 to 16, down each column
    Quarter,      // NW, SW, NE, SE
    BandAndZone,  // the Open Series 1:1M: 4° band letter from the equator, 6° zone from 180° W
    LetterAcross, // A to X (6 × 4) or A to Y (5 × 5), across each row from the top left
};

std::string SheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText125K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string SheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude);
// Open Series numbers (open_series.cpp): G43, G43X, G43X12, G43X12NE, G43X12Y.
std::string OpenSheetText1M(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string OpenSheetText250K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string OpenSheetText50K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string OpenSheetText25K(const DmsAngle &Longitude, const DmsAngle &Latitude);
std::string OpenSheetText10K(const DmsAngle &Longitude, const DmsAngle &Latitude);

// What the rules, the diagrams, the practice and the windows know of one series.
struct SeriesFacts {
    SheetSeries Series;
    const char *ScaleName;
    int32_t SpanSeconds;      // side of one square sheet [seconds of arc]; 0 if not square
    int32_t DivisionsPerSide; // blocks along each side of the parent sheet; 0 for a 1:1M or a
                              // division that is not square
    BlockLabelKind Label;
    SheetSeries Parent;  // the sheet divided into this series' blocks; 0 for a 1:1M
    const char *Example; // the default point's number, showing the shape an answer has
    std::string (*SheetText)(const DmsAngle &Longitude, const DmsAngle &Latitude);
    int32_t SpanAcrossSeconds; // west to east [seconds of arc]
    int32_t SpanDownSeconds;   // south to north [seconds of arc]
    int32_t DivisionsAcross;   // columns of blocks in the parent sheet; 0 for a 1:1M
    int32_t DivisionsDown;     // rows of blocks in the parent sheet; 0 for a 1:1M
    bool OpenSeries;
    SheetSeries Twin; // the other series' series with the same cells (or, for a 1:1M, the
                      // overlapping sheets); 0 where it has none
};

// One row a series: the old series in series order, then the Open Series.
inline constexpr std::array<SeriesFacts, 10> AllSeriesTable = {{
    {Series1M, "1:1,000,000", 14400, 0, BlockLabelKind::IndexNumber, 0, "45", SheetText1M, 14400,
     14400, 0, 0, false, OpenSeries1M},
    {Series250K, "1:250,000", 3600, 4, BlockLabelKind::Letter, Series1M, "45H", SheetText250K, 3600,
     3600, 4, 4, false, OpenSeries250K},
    {Series125K, "1:125,000", 1800, 2, BlockLabelKind::Quarter, Series250K, "45H/SW", SheetText125K,
     1800, 1800, 2, 2, false, 0},
    {Series50K, "1:50,000", 900, 4, BlockLabelKind::Number, Series250K, "45H/7", SheetText50K, 900,
     900, 4, 4, false, OpenSeries50K},
    {Series25K, "1:25,000", 450, 2, BlockLabelKind::Quarter, Series50K, "45H/7/NE", SheetText25K,
     450, 450, 2, 2, false, OpenSeries25K},
    {OpenSeries1M, "1:1,000,000", 0, 0, BlockLabelKind::BandAndZone, 0, "G43", OpenSheetText1M,
     6 * 3600, 4 * 3600, 0, 0, true, Series1M},
    {OpenSeries250K, "1:250,000", 3600, 0, BlockLabelKind::LetterAcross, OpenSeries1M, "G43T",
     OpenSheetText250K, 3600, 3600, 6, 4, true, Series250K},
    {OpenSeries50K, "1:50,000", 900, 4, BlockLabelKind::Number, OpenSeries250K, "G43T7",
     OpenSheetText50K, 900, 900, 4, 4, true, Series50K},
    {OpenSeries25K, "1:25,000", 450, 2, BlockLabelKind::Quarter, OpenSeries50K, "G43T7NE",
     OpenSheetText25K, 450, 450, 2, 2, true, Series25K},
    {OpenSeries10K, "1:10,000", 180, 5, BlockLabelKind::LetterAcross, OpenSeries50K, "G43T7I",
     OpenSheetText10K, 180, 180, 5, 5, true, 0},
}};

// The old series' rows, which the walkthrough, the practice and the handout go through.
inline constexpr std::span<const SeriesFacts, 5> SeriesTable{AllSeriesTable.data(), 5};
// The Open Series' rows, from the 1:1M down.
inline constexpr std::span<const SeriesFacts, 5> OpenSeriesTable{AllSeriesTable.data() + 5, 5};

// The row of the series, old or Open, or nullptr for an unknown series.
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

// "1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000" (and "1:10,000" for the Open
// Series); "" for an unknown series.
std::string ScaleName(SheetSeries series);

bool IsInCoverage(const DmsAngle &Longitude, const DmsAngle &Latitude);

// Longitude first, as the callers pass it. "#" outside the covered area (for an Open Series,
// outside 4° to 40° N and 64° to 100° E), "" for an unknown series.
std::string BuildSheetNumber(const DmsAngle &Longitude, const DmsAngle &Latitude,
                             SheetSeries CurrentSeries);

// Side of one sheet of the series [seconds of arc]: 14400, 3600, 1800, 900, 450; 0 for the Open
// Series 1:1M, which is not square; 14400 for an unknown series.
int32_t BlockSpanFor(uint8_t Series);

// Sets the spans across and down [seconds of arc] of one sheet of the series; both 14400 for
// an unknown series.
void SetBlockSpan(uint8_t Series, int32_t &BlockSpanLong, int32_t &BlockSpanLat);

} // namespace quadrivo
