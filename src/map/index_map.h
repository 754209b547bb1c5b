// SPDX-License-Identifier: MIT
#pragma once

#include "map/map_types.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "platform/canvas.h"
#include "platform/pacing.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

#include <functional>
#include <optional>
#include <vector>

namespace quadrivo {

// Which index the map shows: the old series' 4° graticule with its index numbers, or the Open
// Series' lattice of 6° zones over the same parallels, with zone numbers, band letters and each
// cell's number. In the order of NumberingSystems.
enum class IndexLattice { OldSeries, OpenSeries };

// Where a picture shows what [pixels of the canvas], for whatever is laid over it: what the
// step on show lights, the values and names read off the picture, and all else drawn.
struct PictureUse {
    std::vector<QRect> lit;
    std::vector<QRect> values; // the degrees along the lines, zone numbers, band letters
    std::vector<QRect> names;  // the sheets' numbers on the map
    std::vector<QRect> drawn;  // the map's rows of cells, a diagram
    bool operator==(const PictureUse &) const = default;
};

// A route, an area or points laid over the map, and the 1:1M cells they touch in each lattice
// (in the order of IndexLattice) [decimal degrees, WGS 84: the map is too small a scale for the
// datums to differ on it].
struct RouteOverlay {
    struct Box {
        double South, West, North, East;
    };
    std::vector<std::vector<LatLon>> Lines;
    std::vector<std::vector<LatLon>> Rings;
    std::vector<LatLon> Points;
    std::array<std::vector<Box>, 2> Cells;
    bool empty() const { return Lines.empty() && Rings.empty() && Points.empty(); }
};

// Draws the index map on the picture's canvas and runs its zoom animations.
class IndexMap {
public:
    IndexMap(const MapData &data, MapView &view, Canvas &canvas, Pacer &pacer);

    // The scroll box's size feeds the fit; the picture's size comes from the canvas.
    void setScrollBoxSize(std::function<QSize()> size) { m_scrollBoxSize = std::move(size); }

    const MapData &data() const { return m_data; }
    MapView &view() { return m_view; }
    Canvas &canvas() { return m_canvas; }

    // The lattice the next frame draws; the old series' until told otherwise.
    void setLattice(IndexLattice lattice) { m_lattice = lattice; }
    IndexLattice lattice() const { return m_lattice; }
    // The meridians of the lattice drawn (read-until-empty: count + 1 elements), how many there
    // are, and their intersections with the parallels. The parallels are Lat4Lines either way.
    const std::vector<PolyLineData> &meridians() const;
    int meridianCount() const;
    const std::vector<TopoPointData> &ticks() const;
    int tickCount() const;

    void CalculateSF();
    PixelPoint MapToScreen(const MapPoint &point) const;
    MapPoint ScreenToMap(const PixelPoint &pixel) const;

    // The point under the picture's pixel; none while the map is not drawn, or off the
    // graticule (south of kParallelSouth .. north of kParallelNorth, west of kMeridianWest ..
    // east of kMeridianEast; the north and east lines themselves are off it).
    std::optional<LatLon> pointAt(QPoint pixel) const;
    // The small red cross that marks a picked point until the map is drawn again; leaves the pen
    // solid, in copy mode, red and one pixel wide.
    void drawPickMark(QPoint pixel);

    void Appear();
    void DisAppear();
    // Ctrl and the wheel zoom the idle map; returns whether anything was drawn.
    bool FormMouseWheel(int StepIndex, bool ctrlHeld, int WheelDelta);
    void ClearWindow();

    // Draws the whole map at the view in force. The frame that ends a zoom-in is kept, so that
    // drawing it again (a step on the index map, Previous, Repeat) restores it instead.
    void DrawMap();
    void DrawPolygon(const PolygonShpInfo &shape, const QColor &pen, const QColor &brush,
                     bool filled);
    void DrawLine(const PolyLineData &line, const QColor &pen);
    // Where WriteLatLongOnMap writes the line's label at the size, text cell included; sets the
    // canvas's font size. Null for a line without points.
    QRect labelBox(const PolyLineData &line, int fontSize, char placement);
    // Where a text put in place of the line's label stands, placed as the label is; measured
    // apart, so the canvas keeps its settings whenever this is asked.
    QRect labelBoxOf(const PolyLineData &line, const QString &text, int fontSize,
                     char placement) const;
    void WriteLatLongOnMap(const PolyLineData &line, int fontSize, const QColor &fontColor,
                           char placement);

    // The route every frame of the map shows from now on, over the shaded cells it touches;
    // an empty one for none.
    void setRoute(const RouteOverlay &route);
    bool hasRoute() const { return !m_route.empty(); }

    // Frames drawn by DrawMap since construction; the zoom animations are counted by it.
    int framesDrawn() const { return m_framesDrawn; }
    // Whether the picture shows the map: drawn, and not cleared since.
    bool mapShown() const { return m_mapShown; }
    // What the map at the view in force uses of the picture, lighting nothing.
    void addMapUse(PictureUse &use) const;
    // A text's size at the canvas's resolution [pixels], measured apart from the canvas.
    QSize textSize(const QString &text, int fontSize, bool bold = false) const;

private:
    const MapData &m_data;
    MapView &m_view;
    Canvas &m_canvas;
    Pacer &m_pacer;
    std::function<QSize()> m_scrollBoxSize;
    IndexLattice m_lattice = IndexLattice::OldSeries;
    // Writes each text centred on its point.
    void writeCentred(const std::vector<TopoPointData> &texts, int count);
    std::vector<QPoint> m_PolygonScreenPoints;
    int m_framesDrawn = 0;
    bool m_mapShown = false;
    // Measures texts at the canvas's resolution without touching the canvas's settings.
    QImage m_measureImage;
    mutable Canvas m_measure;
    static QRect placeLabel(const Canvas &measure, const PixelPoint &end, const QString &text,
                            char placement);

    // What a frame of the map depends on besides the map data.
    struct FrameKey {
        double zoomFactor = 0;
        double mapScale = 0;
        int32_t offsetX = 0;
        int32_t offsetY = 0;
        PixelRect viewRect;
        IndexLattice lattice = IndexLattice::OldSeries;
        int routeGeneration = 0;
        bool operator==(const FrameKey &) const = default;
    };
    FrameKey frameKey() const;
    void drawFrame();
    void drawRoute();
    struct ProjectedRoute {
        std::vector<std::vector<MapPoint>> lines, rings, cells[2];
        std::vector<MapPoint> points;
        bool empty() const { return lines.empty() && rings.empty() && points.empty(); }
    };
    ProjectedRoute m_route;
    int m_routeGeneration = 0;
    void keepFrame();
    Canvas::Snapshot m_keptFrame;
    FrameKey m_keptFrameKey;
};

inline const QColor kOutlinePen{0xFF, 0xC6, 0x8C};
inline const QColor kOutlineFill{0xFF, 0xF3, 0xE8};
inline const QColor kGray{0x80, 0x80, 0x80};
// The Open Series' zone numbers and band letters [points at zoom 1] and their colour.
inline constexpr int kZoneBandLabelSize = 12;
inline const QColor kZoneBandLabel{0x00, 0x00, 0xFF};

} // namespace quadrivo
