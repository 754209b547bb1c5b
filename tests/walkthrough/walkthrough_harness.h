// SPDX-License-Identifier: MIT
#pragma once

#include "map/index_map.h"
#include "platform/canvas.h"
#include "platform/named_colours.h"
#include "platform/pacing.h"
#include "session/session.h"
#include "support/virtual_clock.h"
#include "walkthrough/step_controller.h"
#include "walkthrough/walkthrough.h"

#include <QImage>
#include <QRect>

#include <memory>

namespace quadrivo::test {

// A 4-degree graticule from 4 to 40 N and 68 to 100 E on a plain linear projection, every
// intersection ticked, one outline polygon and the sheet number 45; and the Open Series
// lattice over the same parallels: meridians 68, 72, 78 ... 96, 100 E, every intersection
// ticked, the sheet number G43 and the zone number 43.
MapData fixtureMap();
MapPoint fixtureMapPoint(double latitude, double longitude);
// Drops the tick of one intersection.
void removeTick(MapData &data, int32_t latitude, int32_t longitude);

// One picture of the design size with the objects the walkthrough works on.
struct Harness {
    explicit Harness(MapData mapData = fixtureMap());

    // The map at full size, as step 0 begins.
    void drawMapAtZoom(double zoom);
    PixelPoint screen(double latitude, double longitude) const;
    void setPoint(DmsAngle latitude, DmsAngle longitude);
    // The sheet-diagram step that locates blocks of `series`, run by the step controller of
    // the series' plan on bounds set as the step before it leaves them once it has located the
    // point. The number shown comes from the entered point. Returns whether the point was
    // located in the diagram.
    bool runDiagram(SheetSeries series, const SheetBounds &bounds);
    // That step on the bounds and the flag the last step left.
    bool nextDiagram(SheetSeries series);
    // Repeat of the step on show.
    bool repeatDiagram();
    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    // The controller whose plan has a diagram step locating the series.
    StepController &controllerFor(SheetSeries series);

    QImage image;
    Canvas canvas;
    std::shared_ptr<VirtualClock> clock;
    // Assembled as the window and the headless run assemble theirs; the names below are its
    // parts.
    Session session;
    MapData &data;
    MapView &view;
    Pacer &pacer;
    IndexMap &map;
    WalkthroughState &state;
    Walkthrough &walk;
    StepController &steps;     // the old series' plan
    StepController &openSteps; // the Open Series' plan
};

inline QRgb rgb(const QColor &c)
{
    return c.rgb() & 0xFFFFFF;
}
// What a not-xor figure of colour `pen` leaves on a pixel of colour `under`.
inline QRgb notXor(QRgb pen, QRgb under)
{
    return ~(pen ^ under) & 0xFFFFFF;
}

// The cell of a parallel's ('R') or meridian's ('B') label at a font size, placed as the map
// places it and measured with the canvas font.
QRect labelBox(const Harness &h, const PolyLineData &line, int fontSize, char placement);
// Pixels of the lit colour (green) in the label of the value among the lines, at 16 points; a
// failure when no line has the value.
int greenLabel(const Harness &h, const std::vector<PolyLineData> &lines, int count, int32_t value,
               char placement);
// Pixels in `area` (clipped to the image) where the two pictures differ.
int differingPixels(const QImage &a, const QImage &b, const QRect &area);
// Pixels in `area` with exactly the colour.
int countColour(const QImage &image, const QRect &area, QRgb colour);

SheetBounds bounds(DmsAngle west, DmsAngle east, DmsAngle south, DmsAngle north);

} // namespace quadrivo::test
