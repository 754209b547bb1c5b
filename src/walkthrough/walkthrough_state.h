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

    int32_t StepIndex = -1;        // -1 idle; 0..3 the step running or shown
    SheetSeries CurrentSeries = 0; // the series in force
    int32_t Timer1Ticks = 0;
    int32_t Timer2Ticks = 0;

    SheetBounds CurrentBounds; // the sheet the running or next step divides
    SheetBounds SavedBounds;   // the sheet of the diagram on show, for Repeat
    // Entry s: the series-s sheet that holds the point; index 0 unused.
    std::array<SheetBounds, 6> BoundsHistory{};
    // Whether the last locating (step 0 or a block) found the point, so CurrentBounds holds
    // it. False until step 0 has run and after the point left the diagram; whoever restores
    // CurrentBounds from SavedBounds or BoundsHistory sets it again.
    bool PointLocated = false;

    std::string SheetNumberText; // number of the sheet a diagram divides

    int32_t DiagramSide = 400;  // [pixels]
    int32_t DiagramLeft = 0;    // [pixels]
    int32_t DiagramTop = 0;     // [pixels]
    int32_t EdgeLabelCount = 0; // values along each edge: 5 (4 x 4 blocks) or 3 (2 x 2)
    int32_t BlockSpanLong = 0;  // [seconds of arc]
    int32_t BlockSpanLat = 0;   // [seconds of arc]
    int32_t DivLongSeconds = 0; // [seconds of arc]
    int32_t DivLatSeconds = 0;  // [seconds of arc]

    // Index 1..EdgeLabelCount; element 0 unused.
    std::array<TxtInfo, 6> TopLongLabels{};
    std::array<TxtInfo, 6> LeftLatLabels{};
    std::array<TxtInfo, 6> BottomLongLabels{};
    std::array<TxtInfo, 6> RightLatLabels{};

    std::array<QPoint, 5> MarkPolygon{}; // closed: the fifth point equals the first
};

} // namespace quadrivo
