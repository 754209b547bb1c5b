// SPDX-License-Identifier: MIT
#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/digitedit.h"
#include "app/mainform.h"
#include "map/projection.h"
#include "numbering/reverse_lookup.h"
#include "numbering/sheet_rules.h"
#include "platform/picturebox.h"
#include "support/beep_counter.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"
#include "support/virtual_clock.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

// Drives the main form by clicks, keys and direct calls of its handlers, then checks its state,
// the number shown, the buttons, the memo and the pixels drawn. StepIndex is -1 while idle and
// counts from 0 once START has run the first step; a click returns with its step finished, so the
// checks can follow at once. Tests that must act in the middle of a step run on a virtual clock,
// which calls them back at a chosen wait. The quitting and headless tests build their own form,
// and the headless one also starts the program as a separate process.
const QColor kStepFuchsia(0xFF, 0x00, 0xFF);
const QColor kStepGreen(0x00, 0x80, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);

// WindowText is the palette role a QLabel draws its text with; the memo's text has the role Text
// and is read apart where it is needed.
QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(MainFormTest, StartsIdleWithTheDesignedControls)
{
    EXPECT_EQ(form->windowTitle(), "Quadrivo");
    EXPECT_EQ(form->state().StepIndex, -1);
    EXPECT_EQ(form->NextBtn->text(), "START");
    // The four flags stand for Previous, Next, Repeat and Clear being enabled, in that order.
    expectButtons(false, true, false, true);
    EXPECT_FALSE(form->Label8->isVisible());
    EXPECT_FALSE(form->Label9->isVisible());
    EXPECT_EQ(form->Memo1->toPlainText(), QString(kIdleLine1) + "\n" + kIdleLine2);
    EXPECT_EQ(form->Memo1->font().pointSize(), 16);
    // Timer2 already runs while idle, since it blinks the memo then.
    EXPECT_TRUE(form->Timer2->isActive());
    const char *captions[4] = {"Find 1:1M Sheet Number", "Calculate 1:250,000 Sheet Number",
                               "Calculate 1:50,000 Sheet Number",
                               "Calculate 1:25,000 Sheet Number"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->StepLabels[size_t(i)]->text(), captions[i]);
        // The captions stand 28 pixels apart, so their tops are at 20, 48, 76 and 104.
        EXPECT_EQ(form->StepLabels[size_t(i)]->pos(), QPoint(8, 20 + 28 * i));
        EXPECT_EQ(textColour(form->StepLabels[size_t(i)]), kBlack);
        EXPECT_EQ(form->StepLabels[size_t(i)]->font().pointSize(), 12);
        EXPECT_FALSE(form->StepLabels[size_t(i)]->font().bold());
    }
    // Edits 0 to 2 are the latitude's degrees, minutes and seconds, and 3 to 5 the longitude's;
    // these two are the corners of that grid.
    EXPECT_EQ(form->Edits[0]->geometry(), QRect(86, 30, 30, 26));
    EXPECT_EQ(form->Edits[5]->geometry(), QRect(211, 64, 30, 26));
    // The input group holds the datum's rows and the place search too, the memo gives up what
    // they took below it, and the sheet number stands beside its caption.
    EXPECT_EQ(form->GroupBox1->geometry(), QRect(11, 5, 302, 151));
    EXPECT_EQ(form->Memo1->geometry(), QRect(13, 341, 302, 302));
    // Each of the rows has the group's width: nothing in them is cut.
    EXPECT_EQ(form->OtherDatumLabel->width(), 282);
    EXPECT_EQ(form->PlaceSearch->width(), 282);
    // QRect::bottom() is the last row inside the rectangle, so in a box 151 high the search field
    // may reach row 149 at most.
    EXPECT_LE(form->PlaceSearch->geometry().bottom(), form->GroupBox1->height() - 2);
    EXPECT_EQ(form->Label9->geometry(), QRect(150, 645, 165, 32));
    EXPECT_EQ(form->DatumChoice->currentIndex(), 0); // Everest, as the fields always were
    EXPECT_FALSE(form->DatumNote->isVisible());
}

TEST_F(MainFormTest, DesignSizeGivesThePictureItsDesignSize)
{
    EXPECT_EQ(form->ScrollBox1->size(), QSize(969, 700));
    EXPECT_EQ(form->Image1->size(), QSize(644, 696));
    // The widget and the image it holds are checked apart; with equal sizes one pixel of the
    // picture is one pixel of the widget.
    EXPECT_EQ(form->Image1->picture().size(), QSize(644, 696));
}

TEST_F(MainFormTest, ToolBarButtonsAreASeventhOfTheScreenWide)
{
    // The division drops the remainder: on a screen 1920 wide each button gets 274 pixels, and the
    // seven together cover 1918.
    const int w = QGuiApplication::primaryScreen()->geometry().width() / 7;
    const QToolButton *buttons[7] = {form->PrevBtn, form->NextBtn, form->RepBtn,  form->ClearBtn,
                                     form->DescBtn, form->exitbtn, form->Aboutbtn};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->geometry(), QRect(i * w, 2, w, 40));
        // Without focus of their own the buttons do not make a click leave the field being edited,
        // so a step has to read that field itself.
        EXPECT_EQ(buttons[i]->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainFormTest, SpeedChoiceSetsTheAnimationSpeed)
{
    // The numbers run against the order of the items: item i gives 2 - i, so the last item, Fast,
    // is 0.
    const int expected[3] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        form->SpeedItems[size_t(i)]->click();
        EXPECT_EQ(form->pacer().AnimationSpeed, expected[i]);
    }
}

TEST_F(MainFormTest, ClickThroughTheWalkthrough)
{
    // Default input: the worked row 45, 45H, 45H/7, 45H/7/NE.
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 0);
    EXPECT_EQ(form->sheetNumberShown(), "45");
    EXPECT_TRUE(form->Label8->isVisible());
    EXPECT_TRUE(form->Label9->isVisible());
    EXPECT_EQ(form->NextBtn->text(), "Next");
    // Previous stays off at step 0 because no step comes before it, while Repeat is on as soon as
    // one has run.
    expectButtons(false, true, true, true);
    EXPECT_EQ(textColour(form->StepLabels[0]), kStepGreen);
    EXPECT_TRUE(form->StepLabels[0]->font().bold());
    EXPECT_EQ(form->Memo1->font().pointSize(), 12);
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), kBlue);
    EXPECT_TRUE(form->Memo1->toPlainText().startsWith("Locate your point"));
    // Timer1, which blinks the caption of the step, has stopped by the time the click returns;
    // Timer2 goes on.
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Timer2->isActive());

    // Both arrays are indexed by step. Step 0 was checked above, so the loop starts at 1 and its
    // first click must give 45H.
    const char *numbers[4] = {"45", "45H", "45H/7", "45H/7/NE"};
    const int memoLines[4] = {1, 4, 4, 5};
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        EXPECT_EQ(form->state().StepIndex, step);
        EXPECT_EQ(form->sheetNumberShown(), numbers[step]);
        // Next goes off after step 3, the last of the old series.
        expectButtons(true, step < 3, true, true);
        // blockCount counts paragraphs, not the lines they wrap to, so the font and the memo's
        // width do not change it.
        EXPECT_EQ(form->Memo1->document()->blockCount(), memoLines[step]);
        EXPECT_EQ(textColour(form->StepLabels[size_t(step)]), kStepGreen);
    }

    // Previous runs the earlier step again instead of just moving the index: from step 3 the
    // number loses its last part, 45H/7/NE becoming 45H/7.
    QTest::mouseClick(form->PrevBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 2);
    EXPECT_EQ(form->sheetNumberShown(), "45H/7");
    expectButtons(true, true, true, true);
    // A step that has run stays green, also after going back.
    EXPECT_EQ(textColour(form->StepLabels[3]), kStepGreen);

    // Repeat runs the step on show again, so neither the index nor the number may move.
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 2);
    EXPECT_EQ(form->sheetNumberShown(), "45H/7");

    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, -1);
    EXPECT_EQ(form->NextBtn->text(), "START");
    expectButtons(false, true, false, true);
    EXPECT_FALSE(form->Label9->isVisible());
    // Clear has to undo the zoom as well as the texts, or the idle map would open at the scale of
    // the last step.
    EXPECT_EQ(form->view().ZoomFactor, 1.0);
    for (QLabel *label : form->StepLabels) {
        EXPECT_EQ(textColour(label), kBlack);
        EXPECT_FALSE(label->font().bold());
    }
    EXPECT_EQ(form->Memo1->font().pointSize(), 16);
    EXPECT_EQ(form->Memo1->toPlainText(), QString(kIdleLine1) + "\n" + kIdleLine2);
}

TEST_F(MainFormTest, PreviousFromStepOneRunsStepZeroAgain)
{
    // START runs step 0 and the second click step 1, so Previous has exactly one step to go back
    // to and must then switch itself off.
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->PrevBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 0);
    EXPECT_EQ(form->sheetNumberShown(), "45");
    expectButtons(false, true, true, true);
}

TEST_F(MainFormTest, PointOutsideTheCoveredAreaShowsHash)
{
    // Each field is within its own range here, so START accepts the point; it is the sheet
    // numbering that has nothing for it, and all four steps still run, showing #.
    setPoint({"20", "30", "0", "89", "0", "0"});
    for (int step = 0; step < 4; ++step) {
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        EXPECT_EQ(form->sheetNumberShown(), "#");
        // Step 0 says why there is no number.
        EXPECT_EQ(form->Memo1->toPlainText().contains(kOutsideCoverageLine), step == 0);
    }
    // After Clear a covered point must bring up a memo without the line, which shows that nothing
    // of the earlier point is carried over.
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    setPoint({"24", "25", "0", "73", "25", "0"});
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_FALSE(form->Memo1->toPlainText().contains(kOutsideCoverageLine));
}

TEST_F(MainFormTest, StartWithInvalidInputShowsTheMessageOnce)
{
    // The text is set without the field being left, so the check on leaving does not run and START
    // has to refuse the 0 itself; latitude degrees begin at 4.
    form->Edits[0]->setText("0");
    ModalCloser closer;
    // The closer is armed before the click, because the click does not return until the modal box
    // is closed.
    closer.arm();
    const QString memoBefore = form->Memo1->toPlainText();
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(closer.seen, 1);
    EXPECT_EQ(closer.title, "Quadrivo");
    EXPECT_EQ(closer.text, "Invalid Input");
    EXPECT_EQ(form->state().StepIndex, -1);
    EXPECT_EQ(form->Memo1->toPlainText(), memoBefore);
    // A refused START leaves the field as it was typed, and the memo and the step index stay those
    // of the idle form.
    EXPECT_EQ(form->Edits[0]->text(), "0");
}

TEST_F(MainFormTest, StartReadsTheFieldsIntoTheEnteredPoint)
{
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // The extra parentheses keep the commas inside the braces from being taken as separate
    // arguments of the macro.
    EXPECT_EQ(form->state().PointLatitude, (DmsAngle{24, 25, 0}));
    EXPECT_EQ(form->state().PointLongitude, (DmsAngle{73, 25, 0}));
}

TEST_F(MainFormTest, LeavingAFieldChecksItsRange)
{
    BeepCounter beeps;
    // Ranges of the input fields: latitude degrees 4-37, longitude degrees 68-97, 0-59 else.
    struct Row {
        // Index into Edits: 0 to 2 for the latitude, 3 to 5 for the longitude.
        int field;
        const char *text;
        bool ok;
        // The value expected in the state after the field is left. A refused text gives 0, even
        // for degrees, where 0 itself is out of range.
        int stored;
    } rows[] = {
        {0, "38", false, 0}, {0, "37", true, 37},  {0, "4", true, 4},     {0, "", false, 0},
        {3, "67", false, 0}, {3, "98", false, 0},  {3, "68", true, 68},   {3, "97", true, 97},
        {1, "60", false, 0}, {1, "059", true, 59}, {4, " 12 ", true, 12}, {4, "12a", false, 0},
    };
    // Focus moves between widgets only in the active window, and without a real move the field
    // would never be left.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in field " + std::to_string(row.field + 1));
        beeps.reset();
        DigitEdit *edit = form->Edits[size_t(row.field)];
        // The field takes the focus before its text is set, so that moving on to the memo counts
        // as leaving it.
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(row.text); // as pasted: the typed-key filter does not see it
        form->Memo1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(beeps.count(), row.ok ? 0 : 1);
        // An accepted text stays just as it was entered: \" 12 \" keeps its spaces and 059 its
        // zero, while the numbers stored are 12 and 59.
        EXPECT_EQ(edit->text(), row.ok ? QString(row.text) : QString("0"));
        const DmsAngle &a =
            row.field < 3 ? form->state().PointLatitude : form->state().PointLongitude;
        // The remainder picks the part of the angle: field 4 belongs to the longitude, and 4 % 3
        // is 1, its minutes.
        const int part = row.field % 3;
        EXPECT_EQ(part == 0 ? a.Degrees : part == 1 ? a.Minutes : a.Seconds, row.stored);
    }
}

TEST_F(MainFormTest, OnlyDigitsCanBeTyped)
{
    DigitEdit *edit = form->Edits[1];
    edit->clear();
    edit->setFocus();
    // Of the seven keys only 1 and 2 get through; the letters, the signs and the space are dropped
    // without stopping the digits after them. Backspace must still work, so the filter may not
    // swallow editing keys.
    QTest::keyClicks(edit, "a-. 1x2");
    EXPECT_EQ(edit->text(), "12");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "1");
}

TEST_F(MainFormTest, TimersBlinkTheMemoWhileIdleAndTheStepLabelWhileRunning)
{
    // The counter is set by hand because the live Timer2 may have ticked already; the handler is
    // then called directly, which makes the colour of each call certain. From 1 the first call
    // gives fuchsia and the second purple.
    form->state().Timer2Ticks = 1;
    form->Timer2Timer();
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), kStepFuchsia);
    form->Timer2Timer();
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), kPurple);

    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // The same handler now colours the sheet number instead of the memo, because a walkthrough is
    // on show.
    form->state().Timer2Ticks = 1;
    form->Timer2Timer();
    EXPECT_EQ(form->Label9->palette().color(QPalette::WindowText), kStepFuchsia);
    // Timer1's handler blinks the caption of the current step: from 2 the first call gives green,
    // the second fuchsia.
    form->state().Timer1Ticks = 2;
    form->Timer1Timer();
    EXPECT_EQ(textColour(form->StepLabels[0]), kStepGreen);
    form->Timer1Timer();
    EXPECT_EQ(textColour(form->StepLabels[0]), kStepFuchsia);
}

TEST_F(MainFormTest, CtrlWheelZoomsOnlyWhileIdle)
{
    ASSERT_EQ(form->view().ZoomFactor, 1.0);
    // One notch is 120 units and changes the zoom by 1/32. From 1.0 down to 0.125 takes 0.875 /
    // 0.03125 = 28 notches, so the last two of the 30 test the lower limit.
    for (int notch = 0; notch < 30; ++notch)
        form->FormMouseWheel(Qt::ControlModifier, -120);
    EXPECT_EQ(form->view().ZoomFactor, 0.125); // 28 notches reach it, then it stays
    form->FormMouseWheel(Qt::NoModifier, 120);
    EXPECT_EQ(form->view().ZoomFactor, 0.125);
    form->FormMouseWheel(Qt::ControlModifier, 120);
    // One notch up from the limit is 0.125 + 0.03125. Both are sums of powers of two, so the
    // doubles can be compared exactly.
    EXPECT_EQ(form->view().ZoomFactor, 0.15625);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // The zoom is read after the step has run, since the step may have set one of its own; what
    // counts is that the wheel no longer changes it.
    const double during = form->view().ZoomFactor;
    form->FormMouseWheel(Qt::ControlModifier, 120);
    EXPECT_EQ(form->view().ZoomFactor, during);
}

TEST_F(MainFormTest, ShiftClickOnThePictureSavesIt)
{
    QTemporaryDir dir;
    // The picture is saved under a relative name, so the test moves into a temporary folder and
    // goes back to this one at the end, before that folder is removed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QPoint centre = form->Image1->rect().center();
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(QFile::exists("IndexMap.bmp"));
    // Shift is what makes the click save. The right button is used here and the left one further
    // down, and both must work.
    QTest::mouseClick(form->Image1, Qt::RightButton, Qt::ShiftModifier, centre);
    ASSERT_TRUE(QFile::exists("IndexMap.bmp"));
    const QImage saved("IndexMap.bmp", "BMP");
    EXPECT_EQ(saved.size(), form->Image1->picture().size());

    // A folder in the file's place makes the write fail: an error box, nothing else changes.
    ASSERT_TRUE(QFile::remove("IndexMap.bmp"));
    ASSERT_TRUE(QDir().mkdir("IndexMap.bmp"));
    ModalCloser closer;
    closer.arm();
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::ShiftModifier, centre);
    EXPECT_EQ(closer.seen, 1);
    EXPECT_TRUE(closer.text.contains("IndexMap.bmp"));
    // The failed save must leave the folder standing, not replace it with a file.
    EXPECT_TRUE(QFileInfo("IndexMap.bmp").isDir());
    QDir::setCurrent(previous);
}

namespace {

// Steps at Normal speed on a virtual clock, with clicks inside their waits.
class MainFormDuringAStep : public MainFormOnVirtualClockTest {};

} // namespace

TEST(MainFormQuit, ExitAndCloseDuringAStepLetTheStepFinishFirst)
{
    for (const bool viaExit : {true, false}) {
        SCOPED_TRACE(viaExit ? "Exit" : "close box");
        // The clock is shared with the form, so the test can count the form's waits and step in at
        // one of them.
        auto clock = std::make_shared<VirtualClock>();
        const auto owner = makeMainForm(clock);
        // Normal speed gives the step waits for the callback to run in.
        ASSERT_TRUE(showMainForm(*owner, Speed::Normal));
        TMainForm &form = *owner;
        int quitRequests = 0;
        QObject::connect(&form, &TMainForm::quitRequested, [&] { ++quitRequests; });
        // -2 stands for a callback that never ran, which neither 0 nor 1 could be told apart from.
        int stepAtQuit = -2;
        bool shownAfterClose = false;
        // The callback is set before the step starts and runs at the tenth wait from here, in the
        // middle of step 0, while NextBtnClick is still on the stack.
        clock->atWait(clock->waitCount() + 10, [&] {
            if (viaExit)
                form.exitbtnClick();
            else
                form.close();
            stepAtQuit = form.stepRunning() ? 1 : 0;
            // The step finishes in view: a hidden window would leave the program running unseen.
            shownAfterClose = form.isVisible();
        });
        form.NextBtnClick();
        EXPECT_EQ(stepAtQuit, 1);
        EXPECT_TRUE(shownAfterClose);
        // The request to quit comes once, and by the time NextBtnClick has returned; the number
        // below shows that the step was completed all the same.
        EXPECT_EQ(quitRequests, 1);
        EXPECT_EQ(form.sheetNumberShown(), "45");
        // Exit hurries the rest of the step by switching to Fast, which is 0, while the close box
        // leaves the speed at Normal, which is 1.
        EXPECT_EQ(form.pacer().AnimationSpeed, viaExit ? 0 : 1);
    }
}

TEST_F(MainFormTest, ClickOnTheIdleMapPicksThePoint)
{
    // Points of the map: a click at the pixel MapToScreen gives yields them within a minute of
    // arc plus one pixel's worth (about 2.5 minutes at full size).
    struct Row {
        const char *name;
        double lat;
        double lon;
    } rows[] = {{"the default point", 24 + 25 / 60.0, 73 + 25 / 60.0},
                {"Delhi", 28.61, 77.21},
                {"south-east", 8.5, 93.5}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The way there and back: the point is projected to the map and on to a pixel, and picking
        // that pixel must write nearly the same point into the fields.
        const PixelPoint p = form->indexMap().MapToScreen(ProjectToMap(row.lat, row.lon));
        ASSERT_TRUE(form->pickPointOnMap(QPoint(p.x, p.y)));
        const double lat = form->Edits[0]->text().toInt() + form->Edits[1]->text().toInt() / 60.0;
        const double lon = form->Edits[3]->text().toInt() + form->Edits[4]->text().toInt() / 60.0;
        // The tolerance of 3.5 minutes is the one minute of rounding plus the 2.5 minutes one
        // pixel covers.
        EXPECT_NEAR(lat, row.lat, 3.5 / 60);
        EXPECT_NEAR(lon, row.lon, 3.5 / 60);
        // A picked point is given in whole minutes, so the seconds are set to 0.
        EXPECT_EQ(form->Edits[2]->text(), "0");
    }
    EXPECT_FALSE(form->pickPointOnMap(QPoint(2, 2))) << "outside the graticule";
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    const QString before = form->Edits[0]->text();
    // Once a step has run, a click on the map must be refused and the fields left alone, or the
    // point would change under the walkthrough.
    EXPECT_FALSE(form->pickPointOnMap(QPoint(300, 300))) << "not during a walkthrough";
    EXPECT_EQ(form->Edits[0]->text(), before);
}

TEST_F(MainFormTest, OpenSeriesNumberFollowsEachStep)
{
    EXPECT_TRUE(form->OpenSeriesLabel->text().isEmpty());
    // 24.11981 N 77.65489 E: G43, G43X, G43X12, G43X12SE in the Open Series.
    setPoint({"24", "7", "11", "77", "39", "18"});
    // The fields hold 24.11972 N, 77.65500 E on Everest, the datum chosen at the start. The Open
    // Series sheet is found from the WGS 84 point, which is why the figures above differ slightly.
    const char *expected[4] = {"Open Series: G43", "Open Series: G43X", "Open Series: G43X12",
                               "Open Series: G43X12SE"};
    for (int step = 0; step < 4; ++step) {
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        EXPECT_EQ(form->OpenSeriesLabel->text(), expected[step]);
    }
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    // The label is empty outside a walkthrough, both before the first step and after Clear.
    EXPECT_TRUE(form->OpenSeriesLabel->text().isEmpty());
}

TEST_F(MainFormTest, KeyboardShortcutsDriveTheToolBar)
{
    // The keys are sent to the window, and shortcuts work only while it is the active one.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // START and Next are one button whose caption changes, and its shortcut changes with it: Alt+S
    // while idle, Alt+N after the first step.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form->state().StepIndex, 0);
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(form->state().StepIndex, 1);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(form->state().StepIndex, 0);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier); // disabled at step 0
    EXPECT_EQ(form->state().StepIndex, 0);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(form->state().StepIndex, -1);
    EXPECT_FALSE(form->NextBtn->accessibleName().isEmpty());
    EXPECT_FALSE(form->NextBtn->toolTip().isEmpty());
}

namespace {

// The same drawing: every pixel alike, but for the antialiased rim of the pale number behind a
// diagram, whose glyphs the font engine may render a grey step apart from one drawing to the
// next (a pixel of the rim is pale grey or what lies under it).
::testing::AssertionResult sameDrawing(const QImage &drawn, const QImage &expected)
{
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    // The tolerance for each colour channel is 17, the whole step from white to the pale grey.
    constexpr int kRimStep = 255 - 238; // white to the pale number's grey
    constexpr int kMostRimPixels = 64;
    int rim = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            if (a == b)
                continue;
            // The order of the conditions matters: a difference of more than 17 in any channel
            // fails at once, and only a smaller one reaches ++rim and is counted. The 65th such
            // pixel fails the comparison, so a faint change over a larger area is caught too.
            if (std::abs(a.red() - b.red()) > kRimStep || std::abs(a.green() - b.green()) > kRimStep ||
                std::abs(a.blue() - b.blue()) > kRimStep || ++rim > kMostRimPixels)
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(MainFormTest, PreviousAndRepeatRedrawExactlyWhatNextDrew)
{
    std::vector<QImage> pictures;
    // The pictures are kept by step number, so that pictures[step] is what Next drew when it first
    // came to that step.
    for (int step = 0; step < 4; ++step) {
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        pictures.push_back(form->Image1->picture());
    }
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    EXPECT_TRUE(sameDrawing(form->Image1->picture(), pictures[3])) << "Repeat at step 3";
    // Going back runs from step 3 to 0. At each step the picture is compared after Previous and
    // again after Repeat, so anything one drawing leaves behind for the next would show.
    for (int step = 2; step >= 0; --step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form->PrevBtn, Qt::LeftButton);
        EXPECT_EQ(form->state().StepIndex, step);
        EXPECT_TRUE(sameDrawing(form->Image1->picture(), pictures[size_t(step)]));
        QTest::mouseClick(form->RepBtn, Qt::LeftButton);
        EXPECT_TRUE(sameDrawing(form->Image1->picture(), pictures[size_t(step)])) << "Repeat";
    }
}

TEST_F(MainFormTest, PointMovedBetweenStepsStartsAgainForTheNewPoint)
{
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // The learner moves the point far away between steps, as leaving a field does: no
    // diagram of the old sheet is drawn for it.
    form->Edits[0]->setText("30");
    // EditExit is called directly, as leaving the field would call it, so this test does not
    // depend on the window being active.
    form->EditExit(0);
    form->Edits[3]->setText("90");
    form->EditExit(3);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 0);
    // 30°25' N, 90°25' E lies in sheet 77. Next would have led to step 2, but the changed point
    // sends the walkthrough back to step 0.
    EXPECT_EQ(form->sheetNumberShown(), "77");
    EXPECT_FALSE(form->Memo1->toPlainText().contains(kOutsideSheetLine));
    expectButtons(false, true, true, true);
    // Back in the old sheet, Repeat starts again too, and the walkthrough goes on.
    form->Edits[0]->setText("24");
    form->EditExit(0);
    form->Edits[3]->setText("73");
    form->EditExit(3);
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    EXPECT_EQ(form->sheetNumberShown(), "45");
    // Three more steps after the restart must reach the same last number as a walkthrough that was
    // never interrupted.
    for (int step = 1; step < 4; ++step)
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(form->sheetNumberShown(), "45H/7/NE");
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, -1);
}

TEST_F(MainFormDuringAStep, AboutHoldsTheStepAndDescriptionLetsItGoOn)
{
    // About, clicked inside a wait: the step goes on only once the box has closed.
    bool boxSeenOpen = false;
    int waitsAfterAbout = -1;
    ModalCloser closer;
    // The callback runs at the fifth wait of the step. The closer is armed inside it, because
    // AboutbtnClick does not return while the box is open.
    clock->atWait(clock->waitCount() + 5, [&] {
        closer.arm([&](QWidget *modal) {
            if (auto *box = qobject_cast<TAboutBox *>(modal)) {
                boxSeenOpen = true;
                box->close(); // starts the fade-out
                box->close(); // a second request closes at once
            }
        });
        const int before = clock->waitCount();
        form->AboutbtnClick();
        // The waits are counted around the call, so a step that went on behind the open box would
        // give a number above 0.
        waitsAfterAbout = clock->waitCount() - before;
    });
    form->NextBtnClick();
    EXPECT_TRUE(boxSeenOpen);
    EXPECT_EQ(waitsAfterAbout, 0) << "no frame of the step ran while the box was open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form->sheetNumberShown(), "45");

    // Description, clicked inside a wait: the window opens and the step carries on.
    bool shownDuringStep = false;
    // This time the step is the second one, and both conditions are read inside the wait: the
    // window must be visible while the step is still running.
    clock->atWait(clock->waitCount() + 5, [&] {
        form->DescBtnClick();
        shownDuringStep = form->Form1->isVisible() && form->stepRunning();
    });
    form->NextBtnClick();
    EXPECT_TRUE(shownDuringStep);
    EXPECT_EQ(form->state().StepIndex, 1);
    EXPECT_EQ(form->sheetNumberShown(), "45H");
    form->Form1->close();
}

TEST_F(MainFormTest, ShowMeFromPracticeRunsTheWalkthroughForThePoint)
{
    // Two steps are run first, so that showMe has a walkthrough in progress to replace; it must
    // begin again at step 0.
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    ASSERT_TRUE(form->showMe(DmsAngle{21, 0, 0}, DmsAngle{88, 0, 0}));
    EXPECT_EQ(form->state().StepIndex, 0);
    EXPECT_EQ(form->sheetNumberShown(), "79");
    // The point is written into the fields as well, so what the learner reads there matches the
    // sheet on show.
    EXPECT_EQ(form->Edits[0]->text(), "21");
    EXPECT_EQ(form->Edits[3]->text(), "88");
    // An Open Series question is shown in the Open Series' walkthrough.
    const int open = SystemIndexOfKey("open");
    ASSERT_TRUE(form->showMe(DmsAngle{21, 0, 0}, DmsAngle{88, 0, 0}, open));
    EXPECT_EQ(form->SeriesChoice->currentIndex(), open);
    // Worked by hand: bands are 4° high, and 21 / 4 gives 5 whole bands below, so the sixth
    // letter, F; zone 45 runs from 84° to 90° E.
    EXPECT_EQ(form->sheetNumberShown(), "F45");
}

TEST_F(MainFormTest, EachStepLocatesTheSheetOfTheNumberItShows)
{
    // Points of the locating edge cases; the expected bounds are those of the number shown,
    // read back through the reverse lookup of the numbering rules.
    struct Row {
        const char *name;
        // The last row is one second short of 28° N and 76° E, so rounding up anywhere would put
        // it in the neighbouring sheets.
        QStringList fields;
    } rows[] = {
        {"on grid lines of every diagram", {"24", "15", "0", "73", "15", "0"}},
        {"on the south-west corner of its 4 degree sheet", {"24", "0", "0", "72", "0", "0"}},
        {"in the 36-40 N row", {"37", "10", "5", "76", "40", "0"}},
        {"at 4 N", {"4", "0", "0", "93", "7", "30"}},
        {"just under a parallel", {"27", "59", "59", "75", "59", "59"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
        setPoint(row.fields);
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(step);
            QTest::mouseClick(form->NextBtn, Qt::LeftButton);
            ASSERT_EQ(form->state().StepIndex, step);
            const std::string shown = form->sheetNumberShown().toStdString();
            // The number shown is checked against the numbering rules first. Its bounds are then
            // read back from the text alone, so a step that frames one sheet and names another
            // fails.
            EXPECT_EQ(shown,
                      BuildSheetNumber(form->state().PointLongitude, form->state().PointLatitude,
                                       form->state().CurrentSeries));
            SheetNumberError error;
            const auto sheet = SheetBoundsFromNumber(shown, error);
            ASSERT_TRUE(sheet) << shown << ": fault " << static_cast<int>(error.Fault);
            EXPECT_EQ(form->state().CurrentBounds, sheet->Bounds);
        }
    }
}

TEST_F(MainFormDuringAStep, ShowMeWaitsForTheRunningStep)
{
    // It starts as true, so the false expected below also proves that the callback ran.
    bool accepted = true;
    clock->atWait(clock->waitCount() + 3, [&] {
        accepted = form->showMe(DmsAngle{21, 0, 0}, DmsAngle{88, 0, 0});
    });
    form->NextBtnClick();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(form->state().StepIndex, 0);
    EXPECT_EQ(form->sheetNumberShown(), "45") << "the running step kept its point";
}

namespace {

// Pixels of the widget as it paints itself that have the colour.
int pixelsOf(QWidget *widget, const QColor &colour)
{
    // grab() paints the widget afresh with its present state. The match is exact, so blended
    // pixels at the edges of letters are not counted.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

TEST_F(MainFormTest, DisabledToolBarCaptionsAreGrey)
{
    const QColor olive(0x80, 0x80, 0x00);
    const QColor grey(0x80, 0x80, 0x80);
    auto expectCaption = [&](QToolButton *button) {
        SCOPED_TRACE(button->objectName().toStdString());
        if (button->isEnabled()) {
            // More than 20 pixels must match, so that a few stray ones cannot pass for a caption.
            EXPECT_GT(pixelsOf(button, olive), 20);
        } else {
            // A disabled caption must have lost the olive altogether, not just gained some grey.
            EXPECT_EQ(pixelsOf(button, olive), 0);
            EXPECT_GT(pixelsOf(button, grey), 20);
        }
    };
    for (QToolButton *b : {form->PrevBtn, form->NextBtn, form->RepBtn, form->ClearBtn})
        expectCaption(b); // at start: Previous and Repeat are off
    // After the last step the states are reversed: Previous and Repeat are on and Next is off. The
    // two rounds together thus show these three buttons both ways.
    for (int step = 0; step < 4; ++step)
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    ASSERT_FALSE(form->NextBtn->isEnabled()); // after the last step
    for (QToolButton *b : {form->PrevBtn, form->NextBtn, form->RepBtn, form->ClearBtn})
        expectCaption(b);
}

TEST_F(MainFormTest, TheStepUsesTheValueOfTheFieldBeingEdited)
{
    BeepCounter beeps;
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton); // step 1: block 45H, 24-25 N
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    struct Row {
        const char *typed;
        const char *shown;
        int minutes;
        int beeps;
    } rows[] = {{"50", "50", 50, 0}, {"75", "0", 0, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        beeps.reset();
        form->Edits[1]->setFocus();
        // With everything selected the typed digits replace the old text instead of being added to
        // it.
        form->Edits[1]->selectAll();
        QTest::keyClicks(form->Edits[1], row.typed);
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->Edits[1]));
        // The tool-bar button takes no focus: the field is never left, yet the step reads it.
        QTest::mouseClick(form->RepBtn, Qt::LeftButton);
        EXPECT_EQ(form->Edits[1]->text(), row.shown);
        EXPECT_EQ(form->state().PointLatitude.Minutes, row.minutes);
        EXPECT_EQ(beeps.count(), row.beeps);
        // A point changed since the step on show starts the walkthrough again, with it.
        EXPECT_EQ(form->state().StepIndex, 0);
        // The number is worked out from the stored point at the 1:1M scale, the scale of step 0.
        // At 24°50' that is still sheet 45, so the restart comes from the changed point and not
        // from a changed sheet.
        EXPECT_EQ(form->sheetNumberShown().toStdString(),
                  BuildSheetNumber(form->state().PointLongitude, form->state().PointLatitude,
                                   Series1M));
        // Moves on to step 1, so that the next row again starts from a step that a restart can be
        // told from.
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    }
}

TEST_F(MainFormTest, ClicksOnThePictureAndThePanelLeaveTheFieldAlone)
{
    BeepCounter beeps;
    QTest::mouseClick(form->NextBtn, Qt::LeftButton); // not idle: a click picks no point
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    form->Edits[0]->setFocus();
    form->Edits[0]->clear(); // half typed: leaving it now would beep
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseClick(form->Panel1, Qt::LeftButton, {}, QPoint(150, 685));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->Edits[0]));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(form->Edits[0]->text(), "");
    // A valid value goes back in before the Tab round, because leaving the field empty would beep
    // and store 0.
    form->Edits[0]->setText("24");
    // Tab never stops on a control nobody sees.
    for (int i = 0; i < 20; ++i) {
        // Each key goes to the widget that holds the focus at that moment, so the loop follows the
        // tab order from stop to stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, static_cast<QWidget *>(form->ScrollBox1));
        EXPECT_NE(focus, static_cast<QWidget *>(form->Image1));
    }
}

TEST_F(MainFormTest, InputFrameRunsClearOfTheColumnHeadings)
{
    const QImage box = form->GroupBox1->grab().toImage();
    // Right of the headings the frame's top line is the first pixel that differs from the
    // background above it.
    const int x = box.width() - 12;
    const QColor background = box.pixelColor(x, 0);
    // -1 means that no frame has been found yet; the loop goes down the column and ends at the
    // first differing pixel.
    int frameTop = -1;
    for (int y = 0; y < box.height() && frameTop < 0; ++y)
        if (box.pixelColor(x, y) != background)
            frameTop = y;
    ASSERT_GE(frameTop, 0);
    for (QLabel *heading : {form->Label3, form->Label5, form->Label7})
        EXPECT_LT(frameTop, heading->y()) << heading->text().toStdString();
}

TEST_F(MainFormTest, CtrlWheelOverTheMemoZoomsOnlyTheMap)
{
    const double zoom = form->view().ZoomFactor;
    const int memoPoints = form->Memo1->font().pointSize();
    // The wheel event goes to the viewport, the part of a scrolling text widget that lies under
    // the mouse.
    QWidget *memoText = form->Memo1->viewport();
    const QPointF at(20, 20);
    auto wheel = [&](QPoint delta) {
        QWheelEvent event(at, memoText->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memoText, &event);
    };
    wheel(QPoint(0, 120));
    EXPECT_EQ(form->view().ZoomFactor, zoom + 0.03125);
    // A read-only QPlainTextEdit enlarges its own text on Ctrl+wheel. Both the widget's font and
    // the document's are checked, so that the turn reaches the map alone.
    EXPECT_EQ(form->Memo1->font().pointSize(), memoPoints);
    EXPECT_EQ(QFontInfo(form->Memo1->document()->defaultFont()).pointSize(), memoPoints);
    wheel(QPoint(120, 0)); // sideways only: no turn of the zoom
    EXPECT_EQ(form->view().ZoomFactor, zoom + 0.03125);
}

TEST_F(MainFormTest, EveryStepsMemoFitsAndReadsFromItsFirstLine)
{
    QScrollBar *bar = form->Memo1->verticalScrollBar();
    for (int series : {0, 1}) {
        form->SeriesChoice->setCurrentIndex(series);
        // Choosing a series in the middle of a walkthrough clears it, so the second round starts
        // idle again.
        emit form->SeriesChoice->activated(series);
        // The count is asked for after the series is set, since the old series has four steps and
        // the Open Series five.
        for (int step = 0; step < form->controller().stepCount(); ++step) {
            SCOPED_TRACE(QString("series %1 step %2").arg(series).arg(step).toStdString());
            QTest::mouseClick(form->NextBtn, Qt::LeftButton);
            QApplication::processEvents();
            // A scroll bar whose maximum is 0 has nothing to scroll, so the whole text fits.
            EXPECT_EQ(bar->maximum(), 0) << "the memo scrolls";
            EXPECT_EQ(bar->value(), 0);
            // The text under the memo's top left corner must belong to the first paragraph.
            EXPECT_EQ(form->Memo1->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
            // Every caption of the step list shows whole in its box.
            for (const QLabel *label : form->StepLabels) {
                // The fifth caption is hidden in the old series, and a hidden label need not fit.
                if (label->isVisibleTo(form.get())) {
                    EXPECT_LE(label->geometry().right(), form->GroupBox2->width() - 4)
                        << label->text().toStdString();
                }
            }
        }
    }
}

TEST_F(MainFormTest, TabEntersTheSpeedChoiceOnTheChosenItem)
{
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    // Each item is tried as the chosen one. Fast, item 2, comes last, so the speed at the end
    // tells whether Tab changed the choice.
    for (int item : {1, 0, 2}) {
        SCOPED_TRACE(item);
        form->SpeedItems[size_t(item)]->click();
        form->Edits[5]->setFocus(); // the last field in the tab order
        QTest::keyClick(form->Edits[5], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->DatumChoice));
        QTest::keyClick(form->DatumChoice, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->PlaceSearch));
        QTest::keyClick(form->PlaceSearch, Qt::Key_Tab);
        // A group of radio buttons is a single stop: Tab lands on the checked one, whichever it
        // is, and the next Tab leaves the group.
        EXPECT_EQ(QApplication::focusWidget(),
                  static_cast<QWidget *>(form->SpeedItems[size_t(item)]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->SeriesChoice))
            << "one stop in the group";
    }
    EXPECT_EQ(form->pacer().AnimationSpeed, 0); // Fast, chosen last: Tab changed nothing
}

TEST_F(MainFormTest, FieldsTakeTheInputBoxsFontAndTellTheirRanges)
{
    // The ranges are written with an en dash, so they are decoded as UTF-8 before they are looked
    // for in the tool tips.
    const char *ranges[6] = {"4–37", "0–59", "0–59", "68–97", "0–59", "0–59"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->Edits[size_t(i)]->font(), form->GroupBox1->font());
        EXPECT_TRUE(form->Edits[size_t(i)]->toolTip().contains(QString::fromUtf8(ranges[i])));
    }
    // The message box is wide enough for its title bar to show "Quadrivo" whole.
    form->Edits[0]->setText("0");
    ModalCloser closer;
    closer.arm();
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // The width is measured with a bold font and 100 pixels are added to it, so the title has room
    // to spare.
    EXPECT_GE(closer.width, QFontMetrics(titleFont).horizontalAdvance("Quadrivo") + 100);
}

TEST_F(MainFormTest, OpensMaximisedOverTheDesignedSizeCentred)
{
    // The fixture has already shown the form its own way, so it is hidden and opened again through
    // showAtStart.
    form->hide();
    form->showAtStart();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(form->isMaximized());
    // normalGeometry is the place and size the window goes back to when it is no longer maximised;
    // geometry would give the maximised one.
    const QRect normal = form->normalGeometry();
    EXPECT_EQ(normal.size(), QSize(969, 746));
    EXPECT_GE(normal.top(), area.top()) << "restored, the title bar stays on the screen";
    EXPECT_GE(normal.left(), area.left());
}

TEST_F(MainFormTest, FieldLeftBadDuringStepZeroStopsTheWalkthroughThere)
{
    BeepCounter beeps;
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // 99 is above 37, so leaving the field stores 0 and the point becomes 0°25' N.
    form->Edits[0]->setText("99"); // leaving it beeps and stores 0, off the index map
    form->EditExit(0);
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    EXPECT_EQ(form->sheetNumberShown(), "#");
    // Next is off too, unlike for a point that is on the map but in no sheet, where all the steps
    // can still be run.
    expectButtons(false, false, true, true);
}

TEST(HeadlessWalkthrough, DrawsWithoutAWidgetWhatTheWindowDraws)
{
    // The program's own headless run: its application has no widgets at all, so a widget made
    // on the way would abort it.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess program;
    // The point given here is the default one of the window, so the window below needs no input to
    // draw the same steps.
    program.start(QUADRIVO_PROGRAM, {"--walkthrough", "24:25:0", "73:25:0", "--out", tmp.path()});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    // The same steps in the window, at its designed size.
    const auto window = makeMainForm();
    ASSERT_TRUE(showMainForm(*window, Speed::Fast));
    TMainForm &form = *window;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form.NextBtn, Qt::LeftButton);
        // The program numbers its pictures from 0, as StepIndex does, so file and step match
        // without a shift.
        const QImage headless(QDir(tmp.path()).filePath(QString("step%1.png").arg(step)));
        // Images of different formats may compare as unequal even when they look the same, so both
        // are brought to one format first.
        EXPECT_EQ(headless.convertToFormat(QImage::Format_RGB32),
                  form.Image1->picture().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(MainFormTest, OpenSeriesWalkthroughRunsItsFiveSteps)
{
    setPoint({"24", "10", "0", "77", "40", "0"});
    form->SeriesChoice->setCurrentIndex(1);
    emit form->SeriesChoice->activated(1);
    EXPECT_EQ(form->StepLabels[4]->isVisibleTo(form.get()), true);
    // Worked from the Open Series rules: 77°40' E lies in zone 43, 24°10' N in band G.
    const char *numbers[5] = {"G43", "G43X", "G43X12", "G43X12NE", "G43X12I"};
    // Band and zone by hand: 24°10' has six whole bands of 4° below it, so the seventh letter, G;
    // 77°40' plus 180 is 257.67, with 42 whole zones of 6° below it, so zone 43. The fifth step
    // puts a single letter in place of the quarter NE.
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        EXPECT_EQ(form->state().StepIndex, step);
        EXPECT_EQ(form->sheetNumberShown(), numbers[step]);
        EXPECT_TRUE(form->StepLabels[size_t(step)]->text().contains("Open Series"));
    }
    expectButtons(true, false, true, true);
    // Back to the old series mid-walkthrough: Clear first, and the memo says why.
    form->SeriesChoice->setCurrentIndex(0);
    emit form->SeriesChoice->activated(0);
    // The change of series must bring the form back to idle, since the step on show belongs to the
    // other series.
    EXPECT_EQ(form->state().StepIndex, -1);
    EXPECT_FALSE(form->StepLabels[4]->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Memo1->toPlainText().endsWith(kSeriesChangedLine));
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    // The point itself is kept through the change: 24°10' N, 77°40' E is in sheet 54 of the old
    // series.
    EXPECT_EQ(form->sheetNumberShown(), "54");
}
