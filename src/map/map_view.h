// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"

#include <cstdint>

namespace quadrivo {

// Ties to even, as every pixel and font size of the program is rounded (2.5 gives 2).
int32_t RoundHalfEven(double value);

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PixelPoint &) const = default;
};

struct PixelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const PixelRect &) const = default;
};

// Zoom and the map-to-pixel transform in force.
struct MapView {
    double ZoomFactor = 0;     // 0: not shown yet; 1: fills the view; a multiple of 1/32
    double ZoomStep = 0.03125; // per zoom frame and per wheel notch
    double MapScale = 0;       // [pixels per map unit]
    int32_t MapOffsetX = 0;    // [pixels] where map x = Xmin falls
    int32_t MapOffsetY = 0;    // [pixels] up from ViewRect.Bottom, where map y = Ymin falls
    PixelRect ViewRect;        // the picture's rectangle; the block locating borrows it
};

// Largest scale [pixels per map unit] at which extent fits into width x height.
double FitScale(const MapBox &extent, int32_t width, int32_t height);

// Recomputes scale, offsets and ViewRect from the scroll box and picture sizes and the zoom.
void CalculateSF(MapView &view, const MapBox &world, int32_t scrollBoxWidth,
                 int32_t scrollBoxHeight, int32_t imageWidth, int32_t imageHeight);

PixelPoint MapToScreen(const MapView &view, const MapBox &world, const MapPoint &point);

// The inverse of MapToScreen: the map point that falls on the pixel, so that MapToScreen gives
// the pixel back. Needs a view with MapScale > 0.
MapPoint ScreenToMap(const MapView &view, const MapBox &world, const PixelPoint &pixel);

} // namespace quadrivo
