// SPDX-License-Identifier: MIT
#pragma once

#include "walkthrough/step_plan.h"
#include "walkthrough/walkthrough.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quadrivo {

// What the window shows of the walkthrough: the state of the step list, the memo, the number
// found and which tool-bar buttons work.
struct StepView {
    enum class Label { Plain, Running, Done };

    std::vector<Label> labels;
    QStringList captions; // the step list, in the user's language
    QStringList memo;     // in the user's language
    bool idle = true;     // the idle memo (its own font, blinking) rather than a step's
    bool running = false; // a step is drawing: its label blinks and the number waits in grey
    bool numberShown = false;
    QString number; // under "Sheet Number": the number in the plan's own series
    // Beside an old-series number: the point's own sheet in the Open Series at that scale (from
    // its WGS 84 coordinate, not the grid twin of the Everest cell), or words saying it is not
    // known; always empty in the Open Series plan, whose own number is `number`.
    QString openSeriesNumber;
    bool previous = false;
    bool next = true;
    bool repeat = false;
    bool clear = true;
    bool nextIsStart = true; // the START/Next button says "START"

    bool operator==(const StepView &) const = default;
};

// Runs the steps of a walkthrough (START/Next, Previous, Repeat, Clear) on the walkthrough
// state, the index map and the picture, and says what the window must show. It knows no widget:
// the window, the headless run and the tests drive the same controller. Re-entrancy and quitting
// are the caller's: a caller never starts a step while one runs.
class StepController {
public:
    StepController(WalkthroughState &state, IndexMap &map, Walkthrough &walkthrough,
                   const std::vector<PlannedStep> &plan = OldSeriesStepPlan());

    const std::vector<PlannedStep> &plan() const { return m_plan; }
    int stepCount() const { return static_cast<int>(m_plan.size()); }
    // The index the plan's map step and clear() draw; the controller sets it on the map before
    // drawing, so controllers of two plans may share one map.
    IndexLattice lattice() const { return m_lattice; }

    // Called with the view to show as a step begins, before its animation.
    void setOnStepStarted(std::function<void(const StepView &)> show)
    {
        m_onStepStarted = std::move(show);
    }

    // The point's own Open Series number at a scale (a twin series), as the line beside an
    // old-series number gives it; without it there is no such line.
    void setOpenSeriesNumberOf(std::function<QString(SheetSeries)> numberOf)
    {
        m_openSeriesNumberOf = std::move(numberOf);
    }

    // The step each button runs, after moving the bounds as the button does; the caller then
    // runs it with PerformAction. The entered point must be in the state (START checks it first).
    // A point changed since the step on show starts the walkthrough again from its first step.
    int prepareNext();
    int preparePrevious();
    int prepareRepeat();

    // Runs one step and returns what to show once it has ended.
    StepView PerformAction(int Index);
    // Back to the idle state with the plan's index map zoomed in again.
    StepView clear();

    // What to show now, outside a step.
    StepView view() const { return m_view; }
    // The same in the language now installed: captions and memo worded again.
    StepView retranslate();

private:
    StepView idleView() const;
    QStringList memoOf(int index) const;
    bool restartsForNewPoint();

    WalkthroughState &m_state;
    IndexMap &m_map;
    Walkthrough &m_walkthrough;
    const std::vector<PlannedStep> &m_plan;
    IndexLattice m_lattice;
    bool m_openSeriesPlan;
    std::vector<StepView::Label> m_labels;
    std::function<void(const StepView &)> m_onStepStarted;
    StepView m_view;
    // The lines the shown memo added to its step's: the point off the coverage or the sheet.
    bool m_memoOutsideCoverage = false;
    bool m_memoOutsideSheet = false;
    // The memo leads with the restart for a changed point.
    bool m_memoPointChanged = false;
    // The point the step on show was drawn for.
    std::optional<std::pair<DmsAngle, DmsAngle>> m_shownPoint;
    std::function<QString(SheetSeries)> m_openSeriesNumberOf;
};

} // namespace quadrivo
