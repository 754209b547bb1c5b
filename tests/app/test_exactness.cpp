// SPDX-License-Identifier: MIT
// Points given to the nano-degree within half a second of a division line, pasted into the
// window: each walkthrough must end on the sheet --sheet gives (the console's roads in are in
// its own tests).
#include "app/mainform.h"
#include "support/command_line_run.h"
#include "support/main_form_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

// The window's walkthrough of a pasted point ends on the sheet --sheet gives for it.
class ExactnessInTheWindow : public MainFormTest {
protected:
    QString runWalkthrough(int series)
    {
        form->SeriesChoice->setCurrentIndex(series);
        emit form->SeriesChoice->activated(series);
        for (int step = 0; step < form->controller().stepCount(); ++step)
            QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        const QString number = form->sheetNumberShown();
        QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
        return number;
    }
};

} // namespace

TEST_F(ExactnessInTheWindow, PastedPointsWalkToTheSheetsThatHoldThem)
{
    for (TestPoint p : pointsNearLines(6, 7)) {
        p.datum = Datum::Wgs84; // decimal degrees pasted are a GPS's
        SCOPED_TRACE((p.lat + " " + p.lon).toStdString());
        ASSERT_TRUE(form->pasteCoordinates(p.lat + ", " + p.lon));
        const std::map<QString, QString> numbers = sheetNumbers(p);
        EXPECT_EQ(runWalkthrough(0), numbers.at("1:25,000"));
        EXPECT_EQ(runWalkthrough(1), numbers.at("Open Series 1:10,000"));
    }
}

} // namespace quadrivo::test
