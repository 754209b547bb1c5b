// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/sheet_rules.h"

#include <array>
#include <cstdint>
#include <string>

#include <QPoint>
#include <QString>

namespace quadrivo {

// A text written on the picture, kept so it can be redrawn exactly over itself.
struct TxtInfo {
    QString Text;
    int32_t X = 0; // [pixels] top-left corner at which it was drawn
    int32_t Y = 0;
    bool operator==(const TxtInfo &) const = default;
};

// The values the steps of one walkthrough share. Arrays indexed from 1 as the steps count them
// keep an unused element 0.
struct WalkthroughState {
    // The entered point, north and east; written whenever an input field is left.
    DmsAngle PointLatitude;
    DmsAngle PointLongitude;

    int32_t StepIndex = -1;        // -1 idle; else the step of the plan running or shown
    SheetSeries CurrentSeries = 0; // the series in force
    int32_t Timer1Ticks = 0;
    int32_t Timer2Ticks = 0;

    SheetBounds CurrentBounds; // the sheet the running or next step divides
    SheetBounds SavedBounds;   // the sheet of the diagram on show, for Repeat
    // Entry s: the series-s sheet that holds the point, old series and Open Series; index 0
    // and those of no series unused.
    std::array<SheetBounds, OpenSeries10K + 1> BoundsHistory{};
    // Whether the last locating (step 0 or a block) found the point, so CurrentBounds holds
    // it. False until step 0 has run and after the point left the diagram; whoever restores
    // CurrentBounds from SavedBounds or BoundsHistory sets it again.
    bool PointLocated = false;

    std::string SheetNumberText; // number of the sheet a diagram divides

    // [pixels] Side of a square diagram. A diagram of more columns than rows keeps its rows
    // this tall, with narrower blocks where the picture cannot hold it and its values.
    int32_t DiagramSide = 400;
    int32_t DiagramWidth = 0;   // [pixels] of the diagram drawn; 0 (none yet): DiagramSide
    int32_t DiagramHeight = 0;  // [pixels]
    int32_t DiagramLeft = 0;    // [pixels]
    int32_t DiagramTop = 0;     // [pixels]
    int32_t EdgeLabelCount = 0; // values along the top and bottom edges: columns + 1
    int32_t SideLabelCount = 0; // values along the left and right edges: rows + 1
    int32_t BlockSpanLong = 0;  // [seconds of arc]
    int32_t BlockSpanLat = 0;   // [seconds of arc]
    int32_t DivLongSeconds = 0; // [seconds of arc]
    int32_t DivLatSeconds = 0;  // [seconds of arc]

    // Longitudes index 1..EdgeLabelCount, latitudes 1..SideLabelCount; element 0 unused. Room
    // for the widest diagram, 6 columns.
    std::array<TxtInfo, 8> TopLongLabels{};
    std::array<TxtInfo, 8> LeftLatLabels{};
    std::array<TxtInfo, 8> BottomLongLabels{};
    std::array<TxtInfo, 8> RightLatLabels{};

    std::array<QPoint, 5> MarkPolygon{}; // closed: the fifth point equals the first
};

} // namespace quadrivo
