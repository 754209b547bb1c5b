// SPDX-License-Identifier: MIT
#pragma once

#include "map/index_map.h"
#include "map/map_types.h"
#include "map/map_view.h"
#include "numbering/numbering_system.h"
#include "platform/pacing.h"
#include "session/point_entry.h"
#include "walkthrough/step_controller.h"
#include "walkthrough/walkthrough.h"
#include "walkthrough/walkthrough_state.h"

#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quadrivo {

class Canvas;

// Why a walkthrough of system cannot run for the entry although its grid covers the point: a
// place outside India has no Open Series sheets. Empty when it can run.
QString walkthroughRefusalOf(const PointEntry &entry, const NumberingSystem &system);

// What a walkthrough works on, assembled once for every caller: the map data, the view, the
// pacing, the state, the index map drawn on the caller's canvas, the animations, a step
// controller for each numbering system, and the point entered. The window shows it, the
// headless run records it and the tests drive it; none of them builds these pieces itself.
class Session {
public:
    // canvas is the picture the steps draw on; scrollBoxSize the box the map is fitted to.
    // Without map data, the compiled-in map.
    Session(Canvas &canvas, std::function<QSize()> scrollBoxSize,
            std::shared_ptr<PaceClock> clock = nullptr, std::optional<MapData> mapData = {});
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    MapData &mapData() { return m_mapData; }
    MapView &view() { return m_view; }
    Pacer &pacer() { return m_pacer; }
    WalkthroughState &state() { return m_state; }
    IndexMap &indexMap() { return m_indexMap; }
    Walkthrough &walkthrough() { return m_walkthrough; }

    // One controller for each of NumberingSystems, in its order.
    int systemCount() const { return int(m_controllers.size()); }
    StepController &controller(int system) { return *m_controllers[size_t(system)]; }
    // The system whose walkthrough START runs, and its controller.
    int currentSystem() const { return m_current; }
    const NumberingSystem &system() const { return NumberingSystems[size_t(m_current)]; }
    StepController &controller() { return controller(m_current); }
    void setCurrentSystem(int system);
    // Every controller reports the view to show as a step begins.
    void setOnStepStarted(const std::function<void(const StepView &)> &show);

    PointEntry &entry() { return m_entry; }
    const PointEntry &entry() const { return m_entry; }
    // Puts the entry's point, in the datum of the current system's sheets, into the state. When
    // that datum cannot be had, the state's point is off every sheet (a step then says the point
    // left it) and the fault says why.
    std::optional<DatumFault> syncPoint();

private:
    // The entry's own Open Series sheet in a series, from its WGS 84 coordinate.
    QString openSeriesNumberOf(SheetSeries series) const;

    MapData m_mapData;
    MapView m_view;
    Pacer m_pacer;
    WalkthroughState m_state;
    IndexMap m_indexMap;
    Walkthrough m_walkthrough;
    std::vector<std::unique_ptr<StepController>> m_controllers;
    int m_current = 0;
    PointEntry m_entry;
};

} // namespace quadrivo
