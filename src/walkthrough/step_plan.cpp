// SPDX-License-Identifier: MIT
#include "walkthrough/step_plan.h"

#include <QCoreApplication>

#include <iterator>
#include <string_view>
#include <utility>

namespace quadrivo {

// Holds the fixed content of the walkthroughs as data: the two step plans, the lines shown around
// them and the words for each numbering system, with lookups by the system's key. StepController
// walks a plan by index and asks LatticeOf() which index map to draw, while words() turns the
// English texts into the user's language when they are needed. QT_TRANSLATE_NOOP only marks a text
// for extraction and leaves it unchanged, so the English is also the lookup key: changing even one
// letter loses the translation until the catalogues follow.
const char *const kIdleLine1 = QT_TRANSLATE_NOOP(
    "StepPlan", "Enter the Latitude and Longitude of Point of Interest and Press Start Button.");
// idleView() places this below the first idle line, as a separate memo entry.
const char *const kIdleLine2 =
    QT_TRANSLATE_NOOP("StepPlan", "The programme will guide and show you how to find out the "
                                  "number of Topographical Maps.");
// PerformAction() appends this when the index map's step builds the number "#", and keeps a flag
// so that retranslate() can add it again in another language.
const char *const kOutsideCoverageLine =
    QT_TRANSLATE_NOOP("StepPlan", "Your point lies outside the area covered by this series of "
                                  "maps, so its sheets have no number (#).");
// Appended when a step after the index map does not locate the point. Next is then off, as there
// is no located sheet to divide, but Clear, the button named here, stays on.
const char *const kOutsideSheetLine =
    QT_TRANSLATE_NOOP("StepPlan", "Your point now lies outside this sheet, so no block holds it. "
                                  "Press Clear to start again.");

// StepController never puts this line in a memo, so its retranslate() does not bring it back:
// whoever shows it must also word it again after a change of language.
const char *const kSeriesChangedLine =
    QT_TRANSLATE_NOOP("StepPlan", "The series was changed, so the walkthrough starts again from "
                                  "the Index Map. Press Start Button.");
// Goes before the step's own lines, unlike the two outside lines, which follow them.
const char *const kPointChangedLine =
    QT_TRANSLATE_NOOP("StepPlan", "The point was changed, so the walkthrough starts again from "
                                  "the first step for the new point.");
// Stands in the place of a number. An empty text there means something else: the plan or the
// series has no Open Series number to show beside its own.
const char *const kNoOpenSeriesHere =
    QT_TRANSLATE_NOOP("StepPlan", "not known here (no datum shift)");

// The position of a step in the list is its StepIndex, so the order here is the order in which the
// steps run.
const std::vector<PlannedStep> &OldSeriesStepPlan()
{
    // Each step divides the sheet that the step before it located, so the number grows by one part
    // a step: 45, 45H, 45H/7, 45H/7/NE. The fields are given by position: caption, memo lines,
    // divided series, located series. The 0 in the first step is what makes onIndexMap() true.
    static const std::vector<PlannedStep> plan = {
        {QT_TRANSLATE_NOOP("StepPlan", "Find 1:1M Sheet Number"),
         {QT_TRANSLATE_NOOP("StepPlan", "Locate your point using Latitude and Longitude value on "
                                        "Index Map of India and read the Index number")},
         0,
         Series1M},
        {QT_TRANSLATE_NOOP("StepPlan", "Calculate 1:250,000 Sheet Number"),
         {QT_TRANSLATE_NOOP("StepPlan", "Draw a rectangle representing 1:1M sheet and write corner "
                                        "Lat. Long.from Index map of India."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Divide the rectangle of 1:1M sheet into 16 parts by drawing 4 "
                            "vertical and 4 horozontal lines at equall interval and write the "
                            "lat. long. value for divisions."),
          QT_TRANSLATE_NOOP("StepPlan", "Write alphabets from A to P in all 16 bloacks starting "
                                        "from left top in downward direction."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Now locate input point i.e. lat. long. on the drawing and read the "
                            "alphabet of the block. The sheet number for 1:250K scale will be "
                            "index number and alphabet as given below")},
         Series1M,
         Series250K},
        {QT_TRANSLATE_NOOP("StepPlan", "Calculate 1:50,000 Sheet Number"),
         {QT_TRANSLATE_NOOP("StepPlan", "Draw a rectangle representing 1:250K sheet and write "
                                        "corner Lat. Long."),
          QT_TRANSLATE_NOOP("StepPlan", "Divide the rectangle into 16 parts by drawing 4 vertical "
                                        "and 4 horozontal lines at equall interval and write the "
                                        "lat. long. value for divisions."),
          QT_TRANSLATE_NOOP("StepPlan", "Write numbers from 1 to 16 in all 16 bloacks starting "
                                        "from left top in downward direction."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Now locate input point i.e. lat. long. on the drawing and read the "
                            "number of the block. The sheet number for 1:50K scale will be 1:250K "
                            "sheet number and block number (1..16) as shown below")},
         Series250K,
         Series50K},
        {QT_TRANSLATE_NOOP("StepPlan", "Calculate 1:25,000 Sheet Number"),
         {QT_TRANSLATE_NOOP("StepPlan",
                            "Draw a rectangle representing 1:50K sheet and write corner Lat.Long."),
          QT_TRANSLATE_NOOP("StepPlan", "Divide the rectangle into 4 parts by dividing it into 2 "
                                        "equall vertical and horozontal divisions"),
          QT_TRANSLATE_NOOP("StepPlan", "Write the lat. long. for divisions"),
          QT_TRANSLATE_NOOP("StepPlan", "Write NW, NE, SW and SE in the top left, top right, "
                                        "bottom left and bottom right blocks."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Now locate input point i.e. lat. long. on the drawing and read the "
                            "directional letters from the block. The sheet number for 1:25K "
                            "scale will be 1:50K sheet number and directional alphabet in block "
                            "as shown below")},
         Series50K,
         Series25K},
    };
    // The list is built on the first call and lives until the program ends. StepController keeps a
    // reference to it, not a copy, so a list local to the call would leave the controller with a
    // dangling one.
    return plan;
}

// The last two steps both divide the 1:50,000 sheet, so this plan is not a simple chain like the
// old series' one.
const std::vector<PlannedStep> &OpenSeriesStepPlan()
{
    // The numbers run G43, G43X, G43X12 and G43X12NE, and the last step then adds its letter to
    // G43X12, not to G43X12NE. There prepareNext() sees that the divided series differs from the
    // one just located and takes the 1:50,000 bounds from the history. The parts follow from the
    // sizes: 6 by 4 degrees give 24 squares of one degree, 60 / 15 = 4 blocks a side give 16, and
    // 15 / 3 = 5 squares a side give 25.
    static const std::vector<PlannedStep> plan = {
        {QT_TRANSLATE_NOOP("StepPlan", "Find 1:1M Open Series Sheet"),
         {QT_TRANSLATE_NOOP("StepPlan",
                            "Locate your point using Latitude and Longitude value on the Open "
                            "Series index map. Read the letter of its 4 degree band of latitude "
                            "(A from the equator) and the number of its 6 degree zone of "
                            "longitude: together they are the sheet number.")},
         0,
         OpenSeries1M},
        {QT_TRANSLATE_NOOP("StepPlan", "1:250,000 Open Series Sheet"),
         {QT_TRANSLATE_NOOP("StepPlan",
                            "Draw a rectangle representing the 1:1M sheet, 6 degrees of "
                            "longitude by 4 of latitude, and write corner Lat. Long."),
          QT_TRANSLATE_NOOP("StepPlan", "Divide it into 24 parts of one degree by 5 vertical and "
                                        "3 horizontal lines and write their lat. long."),
          QT_TRANSLATE_NOOP("StepPlan", "Write A to X across each row: A to F in the top row, "
                                        "S to X in the bottom row."),
          QT_TRANSLATE_NOOP("StepPlan", "Now locate input point on the drawing and read the "
                                        "alphabet of its block: the 1:250K sheet number is the "
                                        "1:1M sheet number and the alphabet, as shown below")},
         OpenSeries1M,
         OpenSeries250K},
        {QT_TRANSLATE_NOOP("StepPlan", "1:50,000 Open Series Sheet"),
         {QT_TRANSLATE_NOOP("StepPlan", "Draw a rectangle representing 1:250K sheet and write "
                                        "corner Lat. Long."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Divide the rectangle into 16 parts of 15 minutes by drawing 3 "
                            "vertical and 3 horizontal lines at equal interval and write the "
                            "lat. long. value for divisions."),
          QT_TRANSLATE_NOOP("StepPlan", "Write numbers from 1 to 16 in all 16 blocks starting "
                                        "from left top in downward direction."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Now locate input point i.e. lat. long. on the drawing and read the "
                            "number of the block. The sheet number for 1:50K scale will be the "
                            "1:250K sheet number and block number (1..16) as shown below")},
         OpenSeries250K,
         OpenSeries50K},
        {QT_TRANSLATE_NOOP("StepPlan", "1:25,000 Open Series Sheet"),
         {QT_TRANSLATE_NOOP("StepPlan",
                            "Draw a rectangle representing 1:50K sheet and write corner Lat. "
                            "Long."),
          QT_TRANSLATE_NOOP("StepPlan", "Divide the rectangle into 4 parts by dividing it into 2 "
                                        "equal vertical and horizontal divisions"),
          QT_TRANSLATE_NOOP("StepPlan", "Write the lat. long. for divisions"),
          QT_TRANSLATE_NOOP("StepPlan", "Write NW, NE, SW and SE in the top left, top right, "
                                        "bottom left and bottom right blocks."),
          QT_TRANSLATE_NOOP("StepPlan",
                            "Now locate input point i.e. lat. long. on the drawing and read the "
                            "directional letters from the block. The sheet number for 1:25K "
                            "scale will be the 1:50K sheet number and the directional letters "
                            "as shown below")},
         OpenSeries50K,
         OpenSeries25K},
        {QT_TRANSLATE_NOOP("StepPlan", "1:10,000 Open Series Sheet"),
         {QT_TRANSLATE_NOOP("StepPlan",
                            "Draw the 1:50K sheet again (the 1:10K sheets divide it, not the "
                            "1:25K one) and write corner Lat. Long."),
          QT_TRANSLATE_NOOP("StepPlan", "Divide it into 25 parts of 3 minutes by 4 vertical and "
                                        "4 horizontal lines and write their lat. long."),
          QT_TRANSLATE_NOOP("StepPlan", "Write A to Y across each row: A to E in the top row, "
                                        "U to Y in the bottom row."),
          QT_TRANSLATE_NOOP("StepPlan", "Now locate input point on the drawing and read the "
                                        "alphabet of its block: the 1:10K sheet number is the "
                                        "1:50K sheet number and the alphabet, as shown below")},
         OpenSeries50K,
         OpenSeries10K},
    };
    // The same list on every call, so controllers for this plan can share it.
    return plan;
}

// Finds the entry by key, not by position, so the table need not follow the order of
// NumberingSystems.
const SystemWords &SystemWordsOf(const NumberingSystem &system)
{
    // The texts carry the contexts of their readers, not "StepPlan", so each reader translates its
    // own; words() would look in the wrong context. Inside this function the name means the table
    // and hides that function. The %1 must stay in every translation, as the reason is filled in
    // there.
    static const std::pair<std::string_view, SystemWords> words[] = {
        {"old",
         {QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Old"),
          QT_TRANSLATE_NOOP("quadrivo::TMainForm", "The old-series walkthrough needs the point "
                                                   "on the Everest datum, but %1."),
          QT_TRANSLATE_NOOP("quadrivo::PracticeWindow", "Old series (45H/7/NE)"),
          QT_TRANSLATE_NOOP("Handout", "Sheet")}},
        {"open",
         {QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Open"),
          QT_TRANSLATE_NOOP("quadrivo::TMainForm",
                            "The Open Series walkthrough needs the point in WGS 84, but %1."),
          QT_TRANSLATE_NOOP("quadrivo::PracticeWindow", "Open Series (G43X12NE)"),
          QT_TRANSLATE_NOOP("Handout", "Open Series")}},
    };
    // Stops the build when a system is added without an entry here. It compares counts only, so
    // the key must still be spelled as in the system's Key.
    static_assert(std::size(words) == NumberingSystems.size(), "words for every system");
    // The binding has to be a reference: the function returns a reference to the entry, and a copy
    // made by the loop would be gone by then.
    for (const auto &[key, systemWords] : words)
        if (key == system.Key)
            return systemWords;
    // An unknown key gets the old series' words, in step with StepPlanOf(), which falls back to
    // the old series' plan. This relies on "old" staying first in the table.
    return words[0].second;
}

// StepController calls this once, in its constructor, and derives from the result whether its plan
// is the Open Series one.
IndexLattice LatticeOf(const std::vector<PlannedStep> &plan)
{
    for (const PlannedStep &step : plan) {
        // Steps that divide a sheet say nothing of the index map. The first map step decides, and
        // later ones would not be looked at.
        if (!step.onIndexMap())
            continue;
        // The system's index is used directly as the enumerator's value, so IndexLattice must list
        // its values in the order of the numbering systems.
        return IndexLattice(SystemIndexOf(step.locatedSeries));
    }
    // Reached for an empty plan or one without a step on the index map.
    return IndexLattice::OldSeries;
}

// Looks the text up at each call, so the result is in the language installed at that moment. A
// QString kept from before a change of language stays in the old one, which is why retranslate()
// asks again.
QString words(const char *text)
{
    // With no translation found, Qt gives back the source text, so the English appears rather than
    // a blank.
    return QCoreApplication::translate("StepPlan", text);
}

const std::vector<PlannedStep> &StepPlanOf(const NumberingSystem &system)
{
    using Plan = const std::vector<PlannedStep> &(*)();
    // The table holds the functions, not their lists, so a lookup builds only the plan it returns.
    static const std::pair<std::string_view, Plan> plans[] = {{"old", OldSeriesStepPlan},
                                                              {"open", OpenSeriesStepPlan}};
    // Counts entries only, as in SystemWordsOf(): a new system needs a line here with its exact
    // key.
    static_assert(std::size(plans) == NumberingSystems.size(), "a plan for every system");
    for (const auto &[key, plan] : plans)
        if (key == system.Key)
            return plan();
    // An unknown key gets a usable plan rather than an empty one, which would leave the controller
    // no step to run.
    return OldSeriesStepPlan();
}

} // namespace quadrivo
