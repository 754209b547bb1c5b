// SPDX-License-Identifier: MIT
#include "app/accessibility.h"

#include "app/digitedit.h"
#include "app/mainform.h"
#include "numbering/field_parse.h"
#include "platform/picturebox.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace quadrivo {

namespace {

// Each field's description, in the order of the window's Edits: latitude degrees, minutes,
// seconds, then longitude's; %1 and %2 are the lowest and highest value taken.
const char *const kFieldDescriptions[6] = {
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Whole degrees of latitude north, %1 to %2"),
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Minutes of the latitude, %1 to %2"),
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Seconds of the latitude, %1 to %2"),
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Whole degrees of longitude east, %1 to %2"),
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Minutes of the longitude, %1 to %2"),
    QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Seconds of the longitude, %1 to %2"),
};

// Each setting tells the screen reader of a change, even to the same text.
void setName(QWidget *control, const QString &name)
{
    // nameSheetNumber comes through here after each announced step, so without this test a step
    // that leaves the number alone would have it read out again.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

// A null name, passed as {}, leaves the control's own name alone, which suits labels and buttons
// whose visible text already says what they are. An empty but non-null name would still be set.
void describe(QWidget *control, const QString &name, const QString &description)
{
    if (!name.isNull())
        setName(control, name);
    // The same guard as in setName, so that describing the window a second time raises events only
    // for the texts that differ.
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// The number whole (the label may show it cut), announced by the name changing.
void nameSheetNumber(TMainForm &form)
{
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // whole window is not on show, and the name would then lose a number that has been found.
    setName(form.Label9, form.Label9->isHidden()
                             ? TMainForm::tr("Sheet number")
                             : TMainForm::tr("Sheet number %1").arg(form.sheetNumberShown()));
}

} // namespace

// The texts are fetched through tr at each call, so calling this again after a change of language
// rewrites them. The tool buttons take theirs from their tool tips, which must be in the new
// language before the call.
void describeControls(TMainForm &form)
{
    const QString parts[3] = {TMainForm::tr("degrees"), TMainForm::tr("minutes"),
                              TMainForm::tr("seconds")};
    // Indexes 0 to 2 are latitude and 3 to 5 longitude, with i % 3 choosing the part: i = 4 gives
    // "Longitude minutes" and the fifth description. kFieldDescriptions has six entries, so Edits
    // may not grow without it.
    for (size_t i = 0; i < form.Edits.size(); ++i) {
        const bool latitude = i < 3;
        // The limits read out come from FieldRangeOf and not from the translated texts, so a
        // changed range needs no new translation.
        const FieldRange range = FieldRangeOf(latitude, int(i % 3));
        describe(
            form.Edits[i],
            QString("%1 %2").arg(latitude ? TMainForm::tr("Latitude") : TMainForm::tr("Longitude"),
                                 parts[i % 3]),
            TMainForm::tr(kFieldDescriptions[i]).arg(range.Lowest).arg(range.Highest));
    }
    describe(form.DatumChoice, TMainForm::tr("Datum"),
             TMainForm::tr("Everest for points read off old-series maps, WGS 84 for GPS "
                           "positions and the Open Series maps"));
    describe(form.PlaceSearch, TMainForm::tr("Find a place"),
             TMainForm::tr("Type a place's name and choose it from the list: its coordinates "
                           "fill the fields. Ctrl+F comes here from anywhere in the window"));
    describe(form.OtherDatumLabel, {},
             TMainForm::tr("The point in the other datum, or the point exactly as given when "
                           "it is finer than the fields' seconds"));
    describe(form.DatumNote, {},
             TMainForm::tr("A note on what the datums mean for the point's sheets, or why "
                           "something could not be done"));
    describe(form.Memo1, TMainForm::tr("Explanation"),
             TMainForm::tr("What the walkthrough shows at this step and what to do next"));
    nameSheetNumber(form);
    // Only the description is set here, since the line above has just set the name. The
    // description stays fixed while the name changes with the number.
    form.Label9->setAccessibleDescription(
        TMainForm::tr("The sheet number found so far. Ctrl+Shift+S saves the sheet's outline"));
    describe(form.OpenSeriesLabel, {},
             TMainForm::tr("The point's own sheet in the Open Series at this scale, from its WGS 84 "
                           "coordinate"));
    describe(form.Image1, TMainForm::tr("Map and sheet diagrams"),
             TMainForm::tr("The index map, or the diagram of the sheet being divided. Clicking "
                           "the idle map picks the point under the mouse; the wheel zooms"));
    describe(form.GroupBox2, TMainForm::tr("Steps for Calculation"),
             TMainForm::tr("The steps of the walkthrough, each described as done, running or "
                           "still to come"));
    describe(form.RadioGroup2, TMainForm::tr("Speed"),
             TMainForm::tr("How fast the walkthrough's pictures move"));
    // The speed buttons keep their own text as name and share one description.
    for (QRadioButton *item : form.SpeedItems)
        describe(item, {}, TMainForm::tr("Speed of the walkthrough's pictures"));
    describe(form.SeriesChoice, TMainForm::tr("Series"),
             TMainForm::tr("The map series whose sheet numbers the walkthrough finds"));
    describe(form.PracticeBtn, {},
             TMainForm::tr("Opens a window for practice in finding sheet numbers (Alt+A)"));
    describe(form.LanguageChoice, TMainForm::tr("Language"),
             TMainForm::tr("The language of the program's texts"));
    // The tool bar's tips name what each button does and its keys.
    for (QToolButton *button : {form.PrevBtn, form.NextBtn, form.RepBtn, form.ClearBtn,
                                form.DescBtn, form.exitbtn, form.Aboutbtn})
        describe(button, {}, button->toolTip());
}

// The caller must take memoBefore from Memo1 before the step writes to it, as the old text cannot
// be recovered here.
void announceChanges(TMainForm &form, const QString &memoBefore)
{
    nameSheetNumber(form);
    const QString memo = form.Memo1->toPlainText();
    if (memo != memoBefore) {
        // Position 0 with the whole old and new texts reports one replacement of everything. The
        // event can live on the stack because updateAccessibility does not take ownership of it.
        QAccessibleTextUpdateEvent event(form.Memo1, 0, memoBefore, memo);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace quadrivo
