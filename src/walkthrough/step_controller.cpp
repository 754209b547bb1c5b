// SPDX-License-Identifier: MIT
#include "walkthrough/step_controller.h"

#include "numbering/sheet_rules.h"

namespace quadrivo {

StepController::StepController(WalkthroughState &state, IndexMap &map, Walkthrough &walkthrough,
                               const std::vector<PlannedStep> &plan)
    : m_state(state), m_map(map), m_walkthrough(walkthrough), m_plan(plan),
      m_lattice(LatticeOf(plan)), m_openSeriesPlan(m_lattice == IndexLattice::OpenSeries),
      m_labels(plan.size(), StepView::Label::Plain)
{
    m_view = idleView();
}

StepView StepController::idleView() const
{
    StepView view;
    view.labels = m_labels;
    for (const PlannedStep &step : m_plan)
        view.captions << words(step.caption);
    view.memo = {words(kIdleLine1), words(kIdleLine2)};
    return view;
}

StepView StepController::retranslate()
{
    StepView view = m_view;
    view.captions.clear();
    for (const PlannedStep &step : m_plan)
        view.captions << words(step.caption);
    if (view.idle || m_state.StepIndex < 0 || m_state.StepIndex >= stepCount()) {
        view.memo = idleView().memo;
    } else {
        view.memo = memoOf(m_state.StepIndex);
        if (m_memoPointChanged)
            view.memo.prepend(words(kPointChangedLine));
        if (m_memoOutsideCoverage)
            view.memo << words(kOutsideCoverageLine);
        if (m_memoOutsideSheet)
            view.memo << words(kOutsideSheetLine);
    }
    m_view = view;
    return view;
}

QStringList StepController::memoOf(int index) const
{
    QStringList lines;
    for (const char *line : m_plan[size_t(index)].memoLines)
        lines << words(line);
    return lines;
}

bool StepController::restartsForNewPoint()
{
    m_memoPointChanged = false;
    if (m_state.StepIndex < 0 || !m_shownPoint ||
        *m_shownPoint == std::pair(m_state.PointLatitude, m_state.PointLongitude))
        return false;
    // Going on would divide the old point's sheet under the new point's number.
    m_state.StepIndex = 0;
    m_state.PointLocated = true;
    std::fill(m_labels.begin(), m_labels.end(), StepView::Label::Plain);
    m_memoPointChanged = true;
    return true;
}

int StepController::prepareNext()
{
    if (restartsForNewPoint())
        return 0;
    if (m_state.StepIndex >= stepCount() - 1)
        return m_state.StepIndex;
    ++m_state.StepIndex;
    // A step may divide a sheet found before the step just shown (the Open Series' 3' squares
    // divide the 15' block, not its quarter): its bounds come from the history. Only while the
    // point is located, so that every sheet of the history before it is this point's.
    const PlannedStep &step = m_plan[size_t(m_state.StepIndex)];
    if (m_state.StepIndex > 0 && !step.onIndexMap() && m_state.PointLocated &&
        step.dividedSeries != m_plan[size_t(m_state.StepIndex) - 1].locatedSeries)
        m_state.CurrentBounds = m_state.BoundsHistory.at(size_t(step.dividedSeries));
    return m_state.StepIndex;
}

int StepController::preparePrevious()
{
    if (restartsForNewPoint())
        return 0;
    // The previous step divides the sheet its own parent step located; the index map's step
    // finds its sheet anew.
    const int previous = m_state.StepIndex - 1;
    const PlannedStep &step = m_plan[size_t(previous)];
    if (!step.onIndexMap())
        m_state.CurrentBounds = m_state.BoundsHistory.at(size_t(step.dividedSeries));
    m_state.PointLocated = true;
    m_state.StepIndex = previous;
    return previous;
}

int StepController::prepareRepeat()
{
    if (restartsForNewPoint())
        return 0;
    // The locating replaced the bounds with the block found; the saved copy is the sheet the
    // step's diagram shows.
    m_state.CurrentBounds = m_state.SavedBounds;
    m_state.PointLocated = true;
    return m_state.StepIndex;
}

StepView StepController::PerformAction(int Index)
{
    const PlannedStep &step = m_plan[size_t(Index)];
    m_labels[size_t(Index)] = StepView::Label::Running;

    StepView view = m_view;
    view.labels = m_labels;
    view.idle = false;
    view.running = true;
    view.memo = memoOf(Index);
    if (m_memoPointChanged)
        view.memo.prepend(words(kPointChangedLine));
    m_shownPoint = std::pair(m_state.PointLatitude, m_state.PointLongitude);
    view.previous = view.next = view.repeat = view.clear = false;
    m_view = view;
    m_map.canvas().setPenMode(Canvas::PenMode::Copy);
    if (m_onStepStarted)
        m_onStepStarted(view);

    bool located = true;
    if (step.onIndexMap()) {
        m_map.setLattice(m_lattice);
        m_map.Appear();
        m_state.CurrentSeries = step.locatedSeries;
        m_walkthrough.FindIndexNo();
        // A field left with a bad value holds 0, off the index map: no sheet to divide next.
        located = m_state.PointLocated;
        view.nextIsStart = false;
    } else {
        // The first diagram follows the index map, which zooms away under the new memo.
        if (m_plan[size_t(Index) - 1].onIndexMap())
            m_map.DisAppear();
        m_state.CurrentSeries = step.dividedSeries;
        m_state.SheetNumberText =
            BuildSheetNumber(m_state.PointLongitude, m_state.PointLatitude, m_state.CurrentSeries);
        m_state.CurrentSeries = step.locatedSeries;
        located = m_walkthrough.FindNumberAfterIndexNo(step.locatedSeries);
        // Not 0: a repaint must not start the map's zoom-in over the diagram.
        m_map.view().ZoomFactor = 1.0;
    }

    const std::string number =
        BuildSheetNumber(m_state.PointLongitude, m_state.PointLatitude, m_state.CurrentSeries);
    m_memoOutsideCoverage = step.onIndexMap() && number == "#";
    if (m_memoOutsideCoverage)
        view.memo << words(kOutsideCoverageLine);
    // The point was moved off the sheet since the last step: no block holds it, and the next
    // diagram would divide a sheet that was never located.
    m_memoOutsideSheet = !located && !step.onIndexMap();
    if (m_memoOutsideSheet)
        view.memo << words(kOutsideSheetLine);
    view.numberShown = true;
    view.number = QString::fromStdString(number);
    // The point's own sheet in the Open Series at this scale, down to its 1:25,000 quarters.
    const SeriesFacts *facts = FactsOf(m_state.CurrentSeries);
    const SheetSeries twin = facts ? facts->Twin : 0;
    view.openSeriesNumber = m_openSeriesPlan || twin == 0 || !m_openSeriesNumberOf
                                ? QString()
                                : m_openSeriesNumberOf(twin);
    m_labels[size_t(Index)] = StepView::Label::Done;
    view.labels = m_labels;
    view.running = false;
    view.previous = Index > 0;
    view.next = Index < stepCount() - 1 && located;
    view.repeat = true;
    view.clear = true;
    m_view = view;
    return view;
}

StepView StepController::clear()
{
    m_map.view().ZoomFactor = 0;
    m_map.setLattice(m_lattice);
    m_map.Appear();
    m_state.StepIndex = -1;
    m_shownPoint.reset();
    m_memoPointChanged = false;
    std::fill(m_labels.begin(), m_labels.end(), StepView::Label::Plain);
    m_view = idleView();
    return m_view;
}

} // namespace quadrivo
