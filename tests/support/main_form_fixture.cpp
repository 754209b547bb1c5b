// SPDX-License-Identifier: MIT
#include "main_form_fixture.h"

#include "app/digitedit.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace quadrivo::test {

// Builds the main window and drives it for the tests that use the fixture. SetUp makes it from the
// clock and speed the fixture was constructed with, then shows it, and a window that never gets
// exposed ends the test there. The other methods work through form, which is null until SetUp has
// run.
std::unique_ptr<TMainForm> makeMainForm(std::shared_ptr<PaceClock> clock)
{
    auto form = std::make_unique<TMainForm>(std::move(clock));
    form->resize(kDesignClientWidth, kDesignClientHeight);
    return form;
}

void chooseSpeed(TMainForm &form, Speed speed)
{
    form.SpeedItems[size_t(speed)]->click();
}

bool showMainForm(TMainForm &form, Speed speed)
{
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    // The speed is chosen even when the wait for exposure failed; the caller learns of that from
    // the result.
    chooseSpeed(form, speed);
    QApplication::processEvents();
    return exposed;
}

void MainFormTest::SetUp()
{
    form = makeMainForm(m_clock);
    ASSERT_TRUE(showMainForm(*form, m_speed));
}

void MainFormTest::setPoint(const QStringList &texts)
{
    // texts must hold at least six entries, since indexes 0 to 5 are read.
    for (int i = 0; i < 6; ++i)
        form->Edits[size_t(i)]->setText(texts[i]);
}

void MainFormTest::expectButtons(bool previous, bool next, bool repeat, bool clear)
{
    EXPECT_EQ(form->PrevBtn->isEnabled(), previous);
    EXPECT_EQ(form->NextBtn->isEnabled(), next);
    EXPECT_EQ(form->RepBtn->isEnabled(), repeat);
    EXPECT_EQ(form->ClearBtn->isEnabled(), clear);
}

QStringList MainFormTest::fields() const
{
    QStringList texts;
    for (const auto *edit : form->Edits)
        texts << edit->text();
    return texts;
}

void MainFormTest::chooseDatum(int index)
{
    form->DatumChoice->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit form->DatumChoice->activated(index);
}

void MainFormTest::chooseSeries(int index)
{
    form->SeriesChoice->setCurrentIndex(index);
    emit form->SeriesChoice->activated(index);
}

} // namespace quadrivo::test
