// SPDX-License-Identifier: MIT
#pragma once

#include "map/index_map.h"
#include "numbering/numbering_system.h"
#include "numbering/sheet_rules.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quadrivo {

// One step of a walkthrough: what the step list calls it, what the memo says while it runs,
// the series of the sheet it divides (0 for the index map) and the series of the blocks it
// locates, whose number it shows. Texts are the English source; words() translates them.
struct PlannedStep {
    const char *caption;
    std::vector<const char *> memoLines;
    SheetSeries dividedSeries;
    SheetSeries locatedSeries;

    // The step on the index map divides no sheet: it finds the 1:1M sheet on the map.
    bool onIndexMap() const { return dividedSeries == 0; }
};

// The walkthrough of the old series, step 0 to 3. A second numbering system is a second plan.
const std::vector<PlannedStep> &OldSeriesStepPlan();
// The walkthrough of the Open Series, step 0 to 4: the 1:1M sheet on the index map, then its
// 1° square, the 15' block, its quarter and, from the 15' block again, its 3' square.
const std::vector<PlannedStep> &OpenSeriesStepPlan();

// The walkthrough of a numbering system.
const std::vector<PlannedStep> &StepPlanOf(const NumberingSystem &system);

// What the windows and the handout say of a system, English source, each text translated in
// the context of its reader.
struct SystemWords {
    // The main window ("quadrivo::TMainForm"): the series choice's word, short for its box
    // ("Old", "Open"), and why the walkthrough cannot start where the point cannot be had in the
    // datum of the system's sheets (%1 says why).
    const char *choice;
    const char *needsDatum;
    // The practice window ("quadrivo::PracticeWindow"): the series choice, with an example.
    const char *practiceChoice;
    // The handout ("Handout"): the heading of the system's column of numbers.
    const char *tableHeading;
};
const SystemWords &SystemWordsOf(const NumberingSystem &system);

// The index the plan's map step draws: the Open Series lattice when the sheet it finds is an
// Open Series one.
IndexLattice LatticeOf(const std::vector<PlannedStep> &plan);

// Texts the walkthrough says besides its steps, English source.
extern const char *const kIdleLine1;
extern const char *const kIdleLine2;
// At step 0, for a point no sheet of the series numbers.
extern const char *const kOutsideCoverageLine;
// After a step whose sheet no longer holds the point (a field changed since the last step).
extern const char *const kOutsideSheetLine;
// When the series is changed while a walkthrough is on show, which starts it again.
extern const char *const kSeriesChangedLine;
// At the top of the memo when a point changed since the last step starts the walkthrough again.
extern const char *const kPointChangedLine;
// Beside "Open Series:" for a point whose WGS 84 coordinate cannot be had.
extern const char *const kNoOpenSeriesHere;

// The text in the user's language; the plan's texts are translated in the "StepPlan" context.
QString words(const char *text);

} // namespace quadrivo
