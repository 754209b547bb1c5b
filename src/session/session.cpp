// SPDX-License-Identifier: MIT
#include "session/session.h"

#include "map/map_data.h"
#include "session/place_search_model.h"
#include "walkthrough/step_plan.h"

namespace quadrivo {

namespace {

// The map data is read only when none was given; a given map is moved, not copied.
MapData loadedMap(std::optional<MapData> given)
{
    if (given)
        return std::move(*given);
    MapData data;
    ReadSpatialData(data);
    return data;
}

} // namespace

// Members are built in the order the class declares them, and the index map, walkthrough and
// controllers are handed references to earlier ones. Keep that order when adding a member. Without
// a clock, the pacer gets a SystemPaceClock.
Session::Session(Canvas &canvas, std::function<QSize()> scrollBoxSize,
                 std::shared_ptr<PaceClock> clock, std::optional<MapData> mapData)
    : m_mapData(loadedMap(std::move(mapData))),
      m_pacer(clock ? std::move(clock) : std::make_shared<SystemPaceClock>()),
      m_indexMap(m_mapData, m_view, canvas, m_pacer), m_walkthrough(m_state, m_indexMap, m_pacer)
{
    m_indexMap.setScrollBoxSize(std::move(scrollBoxSize));
    m_view.ZoomStep = 0.03125;
    m_view.ZoomFactor = 0;
    m_state.StepIndex = -1;
    m_state.DiagramSide = 400;
    for (const NumberingSystem &system : NumberingSystems) {
        m_controllers.push_back(std::make_unique<StepController>(m_state, m_indexMap, m_walkthrough,
                                                                 StepPlanOf(system)));
        // The callback holds this, so the session must stay where it was built.
        m_controllers.back()->setOpenSeriesNumberOf(
            [this](SheetSeries series) { return openSeriesNumberOf(series); });
    }
    // Comes last, once the state is set up. A fault is not reported from here; the state's point
    // is then simply empty.
    syncPoint();
}

// A position out of range is ignored. The state's point is not touched: call syncPoint()
// afterwards to have it in the new system's datum.
void Session::setCurrentSystem(int system)
{
    if (system >= 0 && system < systemCount())
        m_current = system;
}

void Session::setOnStepStarted(const std::function<void(const StepView &)> &show)
{
    for (const auto &controller : m_controllers)
        controller->setOnStepStarted(show);
}

// Goes by how the point was entered, not where it lies: the same spot typed or pasted is not
// refused.
QString walkthroughRefusalOf(const PointEntry &entry, const NumberingSystem &system)
{
    if (entry.source() != PointSource::Place || !system.IndiaOnly)
        return {};
    const Place *place = placeWithoutOpenSeries(entry.placeName());
    return place ? noOpenSeriesText(*place) : QString();
}

QString Session::openSeriesNumberOf(SheetSeries series) const
{
    // Read off the point's WGS 84 coordinate: the grid twin of its Everest cell may be a
    // neighbouring sheet, and there may be no WGS 84 coordinate at all.
    // The Open Series grid runs on over Nepal, but its sheets are India's alone.
    if (m_entry.source() == PointSource::Place) {
        // Asked before the reading, because the grid may well give a number for a place whose
        // words must be shown instead.
        const QString outside = openSeriesWordsFor(m_entry.placeName());
        if (!outside.isEmpty())
            return outside;
    }
    const PointReading reading = m_entry.reading();
    const SheetLine *line = reading.line(series);
    // Three outcomes: no line or "#" gives an empty text, a line with an empty number gives the
    // words for no sheet here, and anything else is the number itself.
    if (!line || line->Number == "#")
        return {};
    if (line->Number.empty())
        return words(kNoOpenSeriesHere);
    return QString::fromStdString(line->Number);
}

// The returned value is set on failure and empty on success, so a plain truth test on it is true
// when something went wrong.
std::optional<DatumFault> Session::syncPoint()
{
    DatumFault fault = DatumFault::None;
    const auto point = m_entry.pointFor(system(), fault);
    if (!point) {
        // Both are cleared so that the point of an earlier entry or system does not stay behind.
        m_state.PointLatitude = {};
        m_state.PointLongitude = {};
        return fault;
    }
    m_state.PointLatitude = point->first;
    m_state.PointLongitude = point->second;
    return std::nullopt;
}

} // namespace quadrivo
