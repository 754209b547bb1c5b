// SPDX-License-Identifier: MIT
// Switching the language in the window: every text at once, the walkthrough on show included,
// and the choice remembered.
#include "app/descriptionform.h"
#include "session/language.h"
#include "app/mainform.h"
#include "support/main_form_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

// Drives the language choice of a live main form and checks that the texts on show, the stored
// setting and the walkthrough's state agree after each switch. The stored key is removed before
// the base fixture runs, so no earlier choice is there, and again at the end. Language is state of
// the whole application, so English is installed again once the base fixture has taken the form
// down.
class LanguageSwitchTest : public MainFormTest {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(kLanguageSettingKey);
        MainFormTest::SetUp();
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        installLanguage(*QCoreApplication::instance(), Language::English);
        QSettings().remove(kLanguageSettingKey);
    }
    void choose(int index)
    {
        // setCurrentIndex alone does not send activated, which Qt keeps for a user's choice, so
        // the signal is sent by hand.
        form->LanguageChoice->setCurrentIndex(index);
        emit form->LanguageChoice->activated(index);
    }
};

TEST_F(LanguageSwitchTest, EveryTextSwitchesAtOnceAndTheChoiceIsRemembered)
{
    // A walkthrough on show, at its second step.
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    ASSERT_EQ(form->state().StepIndex, 1);
    // Memo, caption and title are kept in English here, to be matched exactly after the return to
    // index 0.
    const QString memo = form->Memo1->toPlainText();
    const QString caption = form->StepLabels[0]->text();
    ASSERT_EQ(caption, "Find 1:1M Sheet Number");
    form->Form1->showDocument();
    const QString title = form->Form1->windowTitle();

    choose(1);
    EXPECT_EQ(languageInUse(), Language::Hindi);
    EXPECT_EQ(QSettings().value(kLanguageSettingKey).toString(), "hi");
    for (const QString &text :
         {form->Label8->text(), form->GroupBox1->title(), form->NextBtn->text(),
          form->StepLabels[0]->text(), form->Memo1->toPlainText(), form->DatumChoice->itemText(0),
          form->Form1->windowTitle()}) {
        SCOPED_TRACE(text.toStdString());
        // One character of the Devanagari block, U+0900 to U+097F, is enough, so a text that mixes
        // in digits or Latin letters passes too.
        EXPECT_TRUE(text.contains(QRegularExpression("[\\x{0900}-\\x{097F}]")));
    }
    EXPECT_NE(form->Memo1->toPlainText(), memo);
    // The document shown is the Hindi one.
    EXPECT_TRUE(form->Form1->RichEdit1->toPlainText().contains(QChar(0x0936)));
    // The walkthrough goes on where it was.
    EXPECT_EQ(form->state().StepIndex, 1);
    EXPECT_EQ(form->sheetNumberShown(), "45H");

    choose(0);
    EXPECT_EQ(languageInUse(), Language::English);
    EXPECT_EQ(QSettings().value(kLanguageSettingKey).toString(), "en");
    EXPECT_EQ(form->Memo1->toPlainText(), memo);
    EXPECT_EQ(form->StepLabels[0]->text(), caption);
    EXPECT_EQ(form->Label8->text(), "Sheet Number");
    EXPECT_EQ(form->NextBtn->text(), "Next");
    EXPECT_EQ(form->Form1->windowTitle(), title);
    form->Form1->close();
}

} // namespace
} // namespace quadrivo::test
