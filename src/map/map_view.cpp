// SPDX-License-Identifier: MIT
#include "map/map_view.h"

#include <cmath>

namespace quadrivo {

// Fits the map into the picture and converts between map positions and pixels. CalculateSF must
// run first, and again when zoom or sizes change, because both conversions read the scale, offsets
// and rectangle it stores in MapView. Map y grows upward and pixel y downward, so both measure y
// from ViewRect.Bottom.
int32_t RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

double FitScale(const MapBox &extent, int32_t width, int32_t height)
{
    const double rx = width / (extent.Xmax - extent.Xmin);
    const double ry = height / (extent.Ymax - extent.Ymin);
    return rx < ry ? rx : ry;
}

void CalculateSF(MapView &view, const MapBox &world, int32_t scrollBoxWidth,
                 int32_t scrollBoxHeight, int32_t imageWidth, int32_t imageHeight)
{
    view.MapScale = FitScale(world, scrollBoxWidth - 50, scrollBoxHeight - 50);
    view.MapScale = view.MapScale * view.ZoomFactor;
    view.ViewRect = PixelRect{1, 1, imageWidth, imageHeight};
    const double w = (world.Xmax - world.Xmin) * view.MapScale;
    const double h = (world.Ymax - world.Ymin) * view.MapScale;
    view.MapOffsetX = (imageWidth - RoundHalfEven(w)) / 2;
    // The offset counts up from the bottom, so 12 lifts the map above centre: imageHeight 600 and
    // h 500 leave 62 pixels below and 38 above.
    view.MapOffsetY = (imageHeight - RoundHalfEven(h)) / 2 + 12;
}

PixelPoint MapToScreen(const MapView &view, const MapBox &world, const MapPoint &point)
{
    PixelPoint p;
    p.x = RoundHalfEven((point.X - world.Xmin) * view.MapScale) + view.MapOffsetX;
    p.y = view.ViewRect.Bottom -
          (RoundHalfEven((point.Y - world.Ymin) * view.MapScale) + view.MapOffsetY);
    return p;
}

MapPoint ScreenToMap(const MapView &view, const MapBox &world, const PixelPoint &pixel)
{
    // Left unrounded; rounding in MapToScreen absorbs the division's tiny error.
    return MapPoint{(pixel.x - view.MapOffsetX) / view.MapScale + world.Xmin,
                    (view.ViewRect.Bottom - pixel.y - view.MapOffsetY) / view.MapScale +
                        world.Ymin};
}

} // namespace quadrivo
