// SPDX-License-Identifier: MIT
#pragma once

#include "map/index_map.h"
#include "platform/canvas.h"
#include "platform/named_colours.h"
#include "platform/pacing.h"
#include "walkthrough/walkthrough.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <map>
#include <memory>

namespace quadrivo::test {

// A clock that never sleeps: it jumps to each deadline and counts the waits by length.
class CountingClock : public PaceClock {
public:
    qint64 nowUs() override { return m_now; }
    bool sleepUntil(qint64 whenUs) override
    {
        const qint64 duration = whenUs - m_now;
        ++m_sleeps[duration];
        if (onSleep)
            onSleep(duration);
        m_now = whenUs;
        return true;
    }
    // Waits of `ticks` at Normal speed; every wait starts on a clock step, so its length is
    // the tick count in milliseconds rounded up to whole steps of 1/64 s.
    int waits(int ticks) const
    {
        const qint64 step = Pacer::kClockStepUs;
        const qint64 us = (qint64(ticks) * 1000 + step - 1) / step * step;
        const auto it = m_sleeps.find(us);
        return it == m_sleeps.end() ? 0 : it->second;
    }
    int totalWaits() const
    {
        int total = 0;
        for (const auto &[us, count] : m_sleeps)
            total += count;
        return total;
    }
    void reset() { m_sleeps.clear(); }

    std::function<void(qint64 durationUs)> onSleep;

private:
    qint64 m_now = 0;
    std::map<qint64, int> m_sleeps;
};

// A 4-degree graticule from 4 to 40 N and 68 to 100 E on a plain linear projection, every
// intersection ticked, one outline polygon and the sheet number 45.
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
    // One sheet-diagram step as the controller runs it, on bounds it sets as located (as step
    // 0, Previous and Repeat leave them).
    bool runDiagram(int32_t series, const SheetBounds &bounds, const std::string &number);
    // The next step on the bounds and the flag the last one left.
    bool nextDiagram(int32_t series, const std::string &number);
    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
    Canvas canvas;
    MapData data;
    MapView view;
    std::shared_ptr<CountingClock> clock;
    Pacer pacer;
    IndexMap map;
    WalkthroughState state;
    Walkthrough walk;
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
// Pixels in `area` (clipped to the image) where the two pictures differ.
int differingPixels(const QImage &a, const QImage &b, const QRect &area);
// Pixels in `area` with exactly the colour.
int countColour(const QImage &image, const QRect &area, QRgb colour);

SheetBounds bounds(DmsAngle west, DmsAngle east, DmsAngle south, DmsAngle north);

} // namespace quadrivo::test
