// SPDX-License-Identifier: MIT
// What a learner meets in the window between the walkthrough's steps: namesakes in the place
// search, the Open Series line, a point changed mid-walkthrough, the place's mark and name, the
// datum note's order and what a refused field says.
#include "app/digitedit.h"
#include "app/mainform.h"
#include "platform/picturebox.h"
#include "support/beep_counter.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

class LearnerViewTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Focus moves, and so fields are left, only in the active window.
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        // The datum line waits for the opening zoom; it is shown before the learner acts.
        QApplication::processEvents();
    }
    void next(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    }
    // Types into the search field as a learner does, then presses Enter where the key goes:
    // to the list while it is open.
    void searchAndEnter(const QString &text)
    {
        QApplication::setActiveWindow(form.get());
        form->PlaceSearch->setFocus();
        form->PlaceSearch->clear();
        QTest::keyClicks(form->PlaceSearch, text);
        QAbstractItemView *list = form->findChild<QCompleter *>()->popup();
        QTest::keyClick(list->isVisible() ? static_cast<QWidget *>(list) : form->PlaceSearch,
                        Qt::Key_Return);
        QApplication::processEvents();
        // The list, a window of its own, took the activation.
        QApplication::setActiveWindow(form.get());
    }
    int placeIndex(const QString &label)
    {
        form->suggestPlaces(label);
        const QStringList labels = form->placeSuggestions();
        const auto row = labels.indexOf(label);
        if (row < 0)
            return -1;
        auto *completer = form->findChild<QCompleter *>();
        emit completer->activated(completer->completionModel()->index(int(row), 0));
        return int(row);
    }
    // Pixels of the pure red the point's mark is drawn in.
    int markPixels() const
    {
        const QImage image = form->Image1->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0xFF, 0, 0);
        return count;
    }
};

TEST_F(LearnerViewTest, EnterWithNamesakesKeepsTheListOpenUntilOneIsChosen)
{
    const QStringList before = fields();
    BeepCounter beeps;
    searchAndEnter("Manali");
    EXPECT_EQ(fields(), before) << "no namesake taken on a guess";
    EXPECT_EQ(form->PlaceSearch->text(), "Manali");
    EXPECT_TRUE(form->findChild<QCompleter *>()->popup()->isVisible());
    EXPECT_TRUE(form->DatumNote->text().startsWith("2 places are called"))
        << form->DatumNote->text().toStdString();

    // One place a name gives is still taken at once.
    searchAndEnter("munnar");
    EXPECT_EQ(form->PlaceSearch->text(), "Munnar, Kerala");
    EXPECT_EQ(fields().mid(0, 2), QStringList({"10", "5"}));

    // A village's name that is a city's former name asks too, the city first.
    searchAndEnter("Baroda");
    EXPECT_EQ(form->PlaceSearch->text(), "Baroda");
    EXPECT_TRUE(form->findChild<QCompleter *>()->popup()->isVisible());
    EXPECT_EQ(form->placeSuggestions(),
              QStringList({"Vadodara, Gujarat", "Baroda, Madhya Pradesh"}));
    // The state written short, or the country, gives the one place; the field shows its state.
    searchAndEnter("Kathmandu, Nepal");
    EXPECT_EQ(form->PlaceSearch->text(), "Kathmandu, Bagmati Province (Nepal)");
    searchAndEnter("Manali, HP");
    EXPECT_EQ(form->PlaceSearch->text(), "Manāli, Himachal Pradesh");
}

TEST_F(LearnerViewTest, ArrowKeysStepOverTheRowsOfWords)
{
    // "No place is called "Darjeling". Did you mean:" heads the list; Down once is on the place.
    form->PlaceSearch->setFocus();
    QTest::keyClicks(form->PlaceSearch, "Darjeling");
    QAbstractItemView *list = form->findChild<QCompleter *>()->popup();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(form->PlaceSearch->text(), "Dārjiling, West Bengal");
    EXPECT_EQ(fields().mid(0, 2), QStringList({"27", "1"}));
}

TEST_F(LearnerViewTest, CoordinatesTypedInTheSearchFieldAreThePoint)
{
    searchAndEnter("28.6, 77.2495");
    EXPECT_EQ(fields(), QStringList({"28", "36", "0", "77", "14", "58"}));
    EXPECT_EQ(form->datum(), Datum::Wgs84);
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty()) << "the point is no place";
}

TEST_F(LearnerViewTest, TheOpenSeriesLineGivesThePointsOwnSheet)
{
    struct Row {
        const char *name;
        QStringList fields;
        int datum;            // 0 Everest, 1 WGS 84
        QStringList expected; // after each old-series step
    };
    // quadrivo --sheet LAT LON --datum D gives the Open Series lines from the WGS 84 point; the
    // grid twins of the Everest cells were G43T10 and G43T10SW, H43X6 and H43X6SW, C46C.
    const Row rows[] = {
        {"EverestPointMovedByTheDatum",
         {"24", "30", "0", "73", "30", "0"},
         0,
         {"G43", "G43T", "G43T6", "G43T6SE"}},
        {"GpsFix", {"28", "36", "0", "77", "14", "58"}, 1, {"H43", "H43X", "H43X2", "H43X2SE"}},
        {"PortBlairHasNoWgs84Point",
         {"11", "40", "12", "92", "43", "48"},
         0,
         {"not known here (no datum shift)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
        chooseDatum(row.datum);
        setPoint(row.fields);
        for (int step = 0; step < row.expected.size(); ++step) {
            next();
            EXPECT_EQ(form->OpenSeriesLabel->text(), "Open Series: " + row.expected[step]);
        }
    }
}

TEST_F(LearnerViewTest, APlaceInNepalHasNoOpenSeriesSheet)
{
    searchAndEnter("Kathmandu");
    ASSERT_TRUE(form->PlaceSearch->text().startsWith("Kathmandu"))
        << form->PlaceSearch->text().toStdString();
    next();
    EXPECT_EQ(form->sheetNumberShown(), "72");
    EXPECT_EQ(form->OpenSeriesLabel->text(), "Open Series: none in Nepal");

    // Nor does its walkthrough run over the grid's cells there, from START or after Next.
    chooseSeries(1);
    for (const int shown : {-1, 2}) {
        SCOPED_TRACE(shown);
        if (shown >= 0) {
            chooseSeries(0);
            setPoint({"28", "30", "0", "77", "30", "0"});
            chooseSeries(1);
            next(shown + 1);
            searchAndEnter("Kathmandu");
        }
        ModalCloser closer;
        closer.arm();
        form->NextBtnClick();
        EXPECT_EQ(closer.seen, 1);
        EXPECT_EQ(closer.text, "Kathmandu lies in Nepal, which the Open Series does not cover: it "
                               "has no Open Series sheets");
        EXPECT_EQ(form->state().StepIndex, shown);
    }
}

TEST_F(LearnerViewTest, APointChangedBetweenStepsStartsTheWalkthroughAgain)
{
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"Typed",
         [this] {
             form->Edits[0]->setFocus();
             form->Edits[0]->setText("32");
             form->Edits[3]->setFocus();
         }},
        {"Pasted", [this] { form->pasteCoordinates("32.5, 77.2"); }},
        {"ChosenByName", [this] { searchAndEnter("munnar"); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
        chooseDatum(0);
        setPoint({"24", "30", "0", "73", "30", "0"});
        next(3);
        ASSERT_EQ(form->sheetNumberShown(), "45H/10");
        change();
        next();
        EXPECT_EQ(form->state().StepIndex, 0);
        EXPECT_NE(form->sheetNumberShown(), "45") << "the new point's 1:1M sheet";
        EXPECT_TRUE(form->Memo1->toPlainText().startsWith("The point was changed"))
            << form->Memo1->toPlainText().toStdString();
        // The walkthrough goes on for the new point, and the note is gone.
        const QString million = form->sheetNumberShown();
        next();
        EXPECT_EQ(form->state().StepIndex, 1);
        EXPECT_FALSE(form->Memo1->toPlainText().contains("The point was changed"));
        EXPECT_TRUE(form->sheetNumberShown().startsWith(million));
    }
    // Previous and Repeat start again too; the same point goes on as before.
    next();
    const int shown = form->state().StepIndex;
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, shown);
    form->pasteCoordinates("20.5, 80.2");
    QTest::mouseClick(form->PrevBtn, Qt::LeftButton);
    EXPECT_EQ(form->state().StepIndex, 0);
}

TEST_F(LearnerViewTest, OneMarkAtThePlaceAndTheNameGoesWithIt)
{
    ASSERT_EQ(markPixels(), 0);
    ASSERT_GE(placeIndex("Munnar, Kerala"), 0);
    const int one = markPixels();
    EXPECT_GT(one, 0);
    searchAndEnter("shimla");
    ASSERT_EQ(fields()[0], "31");
    EXPECT_NEAR(markPixels(), one, one / 4) << "the mark moved, and Munnar's is gone";

    // Typed coordinates, a point picked on the map and the datum said to be Everest each make
    // the point another: the name goes, and only a picked point keeps a mark.
    form->Edits[0]->setFocus();
    form->Edits[0]->setText("20");
    form->Edits[3]->setFocus();
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());
    EXPECT_EQ(markPixels(), 0);

    searchAndEnter("munnar");
    ASSERT_EQ(form->PlaceSearch->text(), "Munnar, Kerala");
    ASSERT_TRUE(
        form->pickPointOnMap(QPoint(form->Image1->width() / 2, form->Image1->height() / 2)));
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());
    EXPECT_NEAR(markPixels(), one, one / 4);

    searchAndEnter("munnar");
    chooseDatum(0);
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());
    EXPECT_EQ(markPixels(), 0);
}

TEST_F(LearnerViewTest, TheInputRowsShowTheirLongestTextsWhole)
{
    const auto fits = [](const QWidget *widget, const QString &text) {
        return widget->fontMetrics().horizontalAdvance(text) <= widget->contentsRect().width() - 8;
    };
    // Port Blair has no transformation; the line says so whole.
    chooseDatum(0);
    setPoint({"11", "40", "12", "92", "43", "48"});
    ASSERT_TRUE(form->IsInputOK());
    EXPECT_EQ(form->OtherDatumLabel->text(), "WGS 84: no transformation holds here");
    EXPECT_TRUE(fits(form->OtherDatumLabel, form->OtherDatumLabel->text()));
    setPoint({"28", "35", "59", "77", "15", "2"});
    ASSERT_TRUE(form->IsInputOK());
    EXPECT_TRUE(fits(form->OtherDatumLabel, form->OtherDatumLabel->text()))
        << form->OtherDatumLabel->text().toStdString();
    searchAndEnter("Manali");
    ASSERT_GE(placeIndex("Manāli, Himachal Pradesh"), 0);
    EXPECT_EQ(form->PlaceSearch->text(), "Manāli, Himachal Pradesh");
    EXPECT_TRUE(fits(form->PlaceSearch, form->PlaceSearch->text()));
}

TEST_F(LearnerViewTest, TheDatumNoteSpeaksOfTheSeriesOnShowFirst)
{
    chooseDatum(1);
    setPoint({"28", "36", "0", "77", "14", "58"});
    ASSERT_TRUE(form->IsInputOK());
    chooseSeries(1);
    form->setDatum(Datum::Wgs84);
    const QString note = form->DatumNote->text();
    EXPECT_TRUE(note.startsWith("The Open Series sheets are read straight off"))
        << note.toStdString();
    EXPECT_LT(note.indexOf("Open Series"), note.indexOf("Everest")) << note.toStdString();
}

TEST_F(LearnerViewTest, ARefusedFieldSaysWhichFieldAndItsRange)
{
    BeepCounter beeps;
    form->Edits[0]->setFocus();
    form->Edits[0]->setText("3");
    form->Edits[3]->setFocus();
    EXPECT_EQ(form->Edits[0]->text(), "0");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(form->DatumNote->isVisibleTo(form.get()));
    EXPECT_TRUE(form->DatumNote->text().startsWith(
        "Latitude degrees takes a whole number from 4 to 37, not “3”."))
        << form->DatumNote->text().toStdString();

    // START keeps its box and title and says which field holds what.
    QString informative;
    ModalCloser closer;
    closer.arm([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_TRUE(box);
        informative = box->informativeText();
        box->accept();
    });
    form->NextBtnClick();
    EXPECT_EQ(closer.seen, 1);
    EXPECT_EQ(closer.text, "Invalid Input");
    EXPECT_EQ(informative, "Latitude degrees takes a whole number from 4 to 37, not “0”.");
    EXPECT_EQ(form->state().StepIndex, -1);
}

} // namespace
} // namespace quadrivo::test
