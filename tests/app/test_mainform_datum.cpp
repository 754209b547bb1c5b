// SPDX-License-Identifier: MIT
// The datum of the point in the window: the choice, the point in the other datum, the notes
// and pasted coordinates.
#include "app/digitedit.h"
#include "app/mainform.h"
#include "support/beep_counter.h"
#include "support/command_line_run.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

class MainFormDatumTest : public MainFormTest {
protected:
    // Types the point as a learner would, leaving each field.
    void enter(const QStringList &texts)
    {
        setPoint(texts);
        ASSERT_TRUE(form->IsInputOK());
    }
    QString runWalkthrough()
    {
        for (int step = 0; step < form->controller().stepCount(); ++step)
            QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        return form->sheetNumberShown();
    }
};

// A GPS fix in Delhi, 28.6 N 77.2495 E: the old-series walkthrough must take it on Everest.
const QStringList kDelhiFix = {"28", "36", "0", "77", "14", "58"};

TEST_F(MainFormDatumTest, EachSeriesWalksThroughThePointInItsOwnDatum)
{
    enter(kDelhiFix);
    chooseDatum(1);
    // echo "28.6 77.24944444" | cs2cs -f %.8f EPSG:4326 EPSG:4146: 28.59995521 77.25072552
    EXPECT_EQ(form->OtherDatumLabel->text(), "Everest: 28°35'59\" N 77°15'02\" E");
    EXPECT_EQ(form->state().PointLatitude, (DmsAngle{28, 35, 59}));
    EXPECT_EQ(form->state().PointLongitude, (DmsAngle{77, 15, 2}));
    EXPECT_TRUE(form->DatumNote->isVisibleTo(form.get()));
    EXPECT_TRUE(form->DatumNote->text().contains("53H/6/SW"))
        << form->DatumNote->text().toStdString();
    EXPECT_EQ(runWalkthrough(), "53H/6/SW");

    // The Open Series' walkthrough takes the fix as typed.
    chooseSeries(1);
    EXPECT_EQ(form->state().PointLatitude, (DmsAngle{28, 36, 0}));
    EXPECT_EQ(runWalkthrough(), "H43X2O"); // down to 1:10,000

    // Typed on Everest, the old series takes it as typed and the Open Series converts it.
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    chooseDatum(0);
    EXPECT_TRUE(form->OtherDatumLabel->text().startsWith("WGS 84: 28°36'00\" N 77°14'"));
    EXPECT_NE(form->state().PointLongitude, (DmsAngle{77, 14, 58}));
    chooseSeries(0);
    EXPECT_EQ(form->state().PointLongitude, (DmsAngle{77, 14, 58}));
    EXPECT_EQ(runWalkthrough(), "53H/2/SE");
}

TEST_F(MainFormDatumTest, NoWalkthroughWhereNoTransformationHolds)
{
    // Port Blair on Everest: the Open Series needs WGS 84, which EPSG:1156 cannot give there.
    enter({"11", "37", "0", "92", "43", "0"});
    chooseSeries(1);
    EXPECT_TRUE(form->OtherDatumLabel->text().contains("no transformation"));
    EXPECT_TRUE(form->DatumNote->text().contains("only the old-series numbers"));
    ModalCloser closer;
    closer.arm();
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(closer.seen, 1);
    EXPECT_TRUE(closer.text.contains("Andaman")) << closer.text.toStdString();
    EXPECT_EQ(form->state().StepIndex, -1);
    // The old series needs nothing converted.
    chooseSeries(0);
    EXPECT_EQ(runWalkthrough(), "87A/10/SE");
}

TEST_F(MainFormDatumTest, PastedPairsFillTheFieldsAndTheDatum)
{
    struct Row {
        const char *text;
        QStringList fields;
        int datum; // 0 Everest, 1 WGS 84
    } rows[] = {
        {"28.6, 77.2495", kDelhiFix, 1},
        {"geo:28.6,77.2495;u=10", kDelhiFix, 1},
        {"N 28.6000 E 77.2495", kDelhiFix, 1},
        // Degrees, minutes and seconds come off either kind of map: the datum chosen stays.
        {"24°25'N 73°25'E", {"24", "25", "0", "73", "25", "0"}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        chooseDatum(0);
        EXPECT_TRUE(form->pasteCoordinates(row.text));
        EXPECT_EQ(fields(), row.fields);
        EXPECT_EQ(form->DatumChoice->currentIndex(), row.datum);
        EXPECT_EQ(form->datum(), row.datum == 1 ? Datum::Wgs84 : Datum::Everest);
    }
}

// A fix half a second (5.5 m) south of 24° N: the fields show the second that holds it and the
// numbers come from the fix as pasted, as --sheet and a UTM position of the same ground give
// them; rounded to the second it would be read in the sheet north of the edge.
TEST_F(MainFormDatumTest, APastedPointFinerThanASecondIsNumberedExactly)
{
    EXPECT_TRUE(form->pasteCoordinates("23.99995, 77.6"));
    EXPECT_EQ(fields(), (QStringList{"23", "59", "59", "77", "36", "0"}));
    EXPECT_EQ(form->OtherDatumLabel->text(), "Exact: 23.99995° N 77.6° E");
    EXPECT_TRUE(form->DatumNote->text().startsWith("Everest: "))
        << form->DatumNote->text().toStdString();
    chooseSeries(1);
    EXPECT_EQ(runWalkthrough(), "F43F9C");
    chooseSeries(0);
    const auto sheet =
        quadrivo::test::runQuadrivo({"--sheet", "23.99995", "77.6", "--datum", "wgs84"});
    EXPECT_TRUE(sheet.out.contains("1:25,000\t" + runWalkthrough() + "\n"));

    // Typed over, the fields are the point again.
    enter({"24", "0", "0", "77", "36", "0"});
    EXPECT_TRUE(form->OtherDatumLabel->text().startsWith("Everest: "));
    chooseSeries(1);
    EXPECT_EQ(runWalkthrough(), "G43X12W");
    // Typed back, they are the whole seconds typed, not the pasted point.
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    enter({"23", "59", "59", "77", "36", "0"});
    EXPECT_TRUE(form->OtherDatumLabel->text().startsWith("Everest: "));
}

TEST_F(MainFormDatumTest, PastedTextThatIsNoPairLeavesTheFieldsAlone)
{
    BeepCounter beeps;
    enter({"24", "25", "0", "73", "25", "0"});
    const QStringList before = fields();
    for (const char *text : {"Delhi", "28.6", "95, 77", "2.5, 40.1", "28.6, 77.2, 5, 9"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(form->pasteCoordinates(text));
        EXPECT_EQ(fields(), before);
        EXPECT_TRUE(form->DatumNote->isVisibleTo(form.get()));
        EXPECT_FALSE(form->DatumNote->text().isEmpty());
    }
    EXPECT_EQ(beeps.count(), 5);
    // A lone number is the field's own business.
    EXPECT_FALSE(form->pasteCoordinates("24"));
}

TEST_F(MainFormDatumTest, CtrlVInAFieldPastesAPair)
{
    QGuiApplication::clipboard()->setText("28.6, 77.2495");
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    form->Edits[3]->setFocus();
    QTest::keySequence(form->Edits[3], QKeySequence::Paste);
    EXPECT_EQ(fields(), kDelhiFix);
    EXPECT_EQ(form->datum(), Datum::Wgs84);
    // Digits alone are pasted into the field, as digits.
    QGuiApplication::clipboard()->setText("7");
    form->Edits[5]->setFocus();
    form->Edits[5]->selectAll();
    QTest::keySequence(form->Edits[5], QKeySequence::Paste);
    EXPECT_EQ(form->Edits[5]->text(), "7");
}

} // namespace
} // namespace quadrivo::test

namespace quadrivo::test {
namespace {

TEST_F(MainFormDatumTest, FindingAPlaceFillsTheFieldsInWgs84)
{
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    QTest::keySequence(form.get(), QKeySequence::Find);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->PlaceSearch));

    // Case and diacritics do not matter; namesakes are told apart by their state.
    QTest::keyClicks(form->PlaceSearch, "manali");
    EXPECT_TRUE(form->PlaceSearch->isClearButtonEnabled()) << "made with the first text";
    const QStringList manali = form->placeSuggestions();
    EXPECT_TRUE(manali.contains("Manāli, Himachal Pradesh")) << manali.join('|').toStdString();
    EXPECT_TRUE(manali.contains("Manali, Tamil Nadu"));
    // Choosing a suggestion from the list takes that namesake.
    auto *completer = form->findChild<QCompleter *>();
    ASSERT_TRUE(completer);
    const int row = int(manali.indexOf("Manāli, Himachal Pradesh"));
    emit completer->activated(completer->completionModel()->index(row, 0));
    EXPECT_EQ(form->PlaceSearch->text(), "Manāli, Himachal Pradesh");
    EXPECT_EQ(fields().mid(0, 1), QStringList({"32"})); // Manāli lies at 32.26° N 77.17° E
    EXPECT_EQ(fields().mid(3, 1), QStringList({"77"}));
    form->PlaceSearch->clear();
    QTest::keyClicks(form->PlaceSearch, "darjeeling");
    EXPECT_TRUE(form->placeSuggestions().join('|').contains("Dārjiling, West Bengal"));

    // Enter takes the one place a name gives.
    form->PlaceSearch->clear();
    QTest::keyClicks(form->PlaceSearch, "munnar");
    ASSERT_FALSE(form->placeSuggestions().isEmpty());
    EXPECT_EQ(form->placeSuggestions().front(), "Munnar, Kerala");
    QTest::keyClick(form->PlaceSearch, Qt::Key_Return);
    EXPECT_EQ(form->datum(), Datum::Wgs84);
    EXPECT_EQ(form->DatumChoice->currentIndex(), 1);
    EXPECT_EQ(fields().mid(0, 2), QStringList({"10", "5"})); // Munnar, 10.09° N 77.06° E
    EXPECT_EQ(fields().mid(3, 2), QStringList({"77", "3"}));
    EXPECT_EQ(form->PlaceSearch->text(), "Munnar, Kerala");
    // GeoNames gives it to 1e-5°, finer than the fields: the line says what is numbered.
    EXPECT_EQ(form->OtherDatumLabel->text(), "Exact: 10.08818° N 77.06239° E");
    EXPECT_TRUE(form->DatumNote->text().startsWith("Everest: 10°"));

    // Typing over the point forgets the place.
    form->Edits[0]->setFocus();
    form->Edits[0]->setText("11");
    form->Edits[1]->setFocus();
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());

    // Junk is only a search string.
    for (const QString &junk : {QString(3000, QChar('a')), QString("\u200f\u0001\u202e"),
                                QString("शिमला"), QString(" , , ")}) {
        form->PlaceSearch->setText(junk);
        form->suggestPlaces(junk);
        QTest::keyClick(form->PlaceSearch, Qt::Key_Return);
    }
}

TEST_F(MainFormDatumTest, ARefusedPointLeavesThePlaceAndADifferentOneForgetsIt)
{
    form->PlaceSearch->setText("munnar");
    QTest::keyClick(form->PlaceSearch, Qt::Key_Return);
    ASSERT_EQ(form->PlaceSearch->text(), "Munnar, Kerala");
    const QString exact = form->OtherDatumLabel->text();
    const DmsAngle latitude = form->state().PointLatitude;

    // Refused: the place stays.
    EXPECT_TRUE(form->pasteCoordinates("2.5, 40.1"));
    EXPECT_EQ(form->OtherDatumLabel->text(), exact);
    EXPECT_EQ(form->PlaceSearch->text(), "Munnar, Kerala");
    // The place's numbers said to be on Everest are another point; a refused pair of decimal
    // degrees, which would have made the datum WGS 84 had it been taken, leaves Everest.
    chooseDatum(0);
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());
    EXPECT_TRUE(form->pasteCoordinates("2.5, 40.1"));
    EXPECT_EQ(form->datum(), Datum::Everest);
    EXPECT_EQ(form->DatumChoice->currentIndex(), 0);
    EXPECT_EQ(form->OtherDatumLabel->text(), exact);

    // Taken: the point is the pasted one, no longer the place's.
    EXPECT_TRUE(form->pasteCoordinates("28.6, 77.2495"));
    EXPECT_EQ(fields(), kDelhiFix);
    EXPECT_NE(form->state().PointLatitude, latitude);
    EXPECT_TRUE(form->PlaceSearch->text().isEmpty());
}

// The line under the datum choice in Hindi: the Devanagari fallback reaches further above and
// below the line than the Latin face the row was placed by; its marks (में, पू.) stay off the
// choice's and the search field's frames, a clear row of pixels at its top and its bottom.
TEST_F(MainFormDatumTest, TheHindiLineUnderTheChoiceIsDrawnClearOfItsNeighbours)
{
    QLabel *line = form->OtherDatumLabel;
    line->setText(QString::fromUtf8("WGS 84 में 24°25'01\" उ. 73°24'57\" पू."));
    const QImage image = line->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QRgb ground = image.pixel(image.width() - 1, image.height() / 2);
    const auto inked = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(ground) - 48)
                return true;
        return false;
    };
    int rowsInked = 0;
    for (int y = 0; y < image.height(); ++y)
        rowsInked += inked(y);
    EXPECT_GT(rowsInked, 8);
    EXPECT_FALSE(inked(0));
    EXPECT_FALSE(inked(image.height() - 1));
    EXPECT_LT(line->geometry().bottom(), form->PlaceSearch->geometry().top());
}

} // namespace
} // namespace quadrivo::test
