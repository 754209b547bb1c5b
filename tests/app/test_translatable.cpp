// SPDX-License-Identifier: MIT
// Every text a person reads goes through the translation: with a translator that marks every
// text it is asked for, no unmarked words are left in the window, the steps or the command line;
// and in Hindi no English words are left.
#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/mainform.h"
#include "app/practicewindow.h"
#include "cli/command_line.h"
#include "session/language.h"
#include "support/main_form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <memory>

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

// Wraps every text in « », so a text that was never looked up stands out.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
    }
};

struct Marked {
    Marked() { QCoreApplication::installTranslator(&translator); }
    ~Marked() { QCoreApplication::removeTranslator(&translator); }
    MarkingTranslator translator;
};

// Puts the program in Hindi for a test's time.
struct InHindi {
    InHindi() { installLanguage(*QCoreApplication::instance(), Language::Hindi); }
    ~InHindi() { installLanguage(*QCoreApplication::instance(), Language::English); }
};

// What a text must be: looked up (marked), or in Hindi.
using TextCheck = bool (*)(const QString &);

bool isMarked(const QString &text)
{
    return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
}

bool isInHindi(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Devanagari)
            return true;
    return false;
}

// Words, not values: field contents and sheet numbers are no text to translate.
bool isWords(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

void expectText(const QString &text, const std::string &where, TextCheck check = isMarked)
{
    if (!isWords(text))
        return;
    EXPECT_TRUE(check(text)) << where << ": " << text.toStdString();
}

// The window's own texts and those of every control shown in it.
void expectControls(QWidget &window, const QWidget *values = nullptr, TextCheck check = isMarked)
{
    expectText(window.windowTitle(), "title", check);
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || qobject_cast<QLineEdit *>(w) || w == values)
            continue;
        const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
        if (auto *label = qobject_cast<QLabel *>(w))
            expectText(label->text().remove('&'), name, check);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            expectText(button->text().remove('&'), name, check);
        if (auto *box = qobject_cast<QGroupBox *>(w))
            expectText(box->title(), name, check);
        // The languages are named in their own scripts, to be found whatever the texts are in.
        if (auto *combo = qobject_cast<QComboBox *>(w);
            combo && combo->objectName() != QStringLiteral("LanguageChoice")) {
            for (int i = 0; i < combo->count(); ++i)
                expectText(combo->itemText(i), name + " item", check);
        }
        expectText(w->toolTip(), name + " tooltip", check);
        if (!w->accessibleName().isEmpty())
            expectText(w->accessibleName(), name + " accessible name", check);
    }
}

void expectWindow(TMainForm &form, TextCheck check = isMarked)
{
    // The window's title is the program's name; the sheet number is a value.
    form.setWindowTitle(QString());
    expectControls(form, form.Label9, check);
    for (const QString &line : form.Memo1->toPlainText().split('\n'))
        expectText(line, "memo", check);
}

QString commandLineSays(const QStringList &arguments)
{
    QString said;
    QTextStream out(&said);
    runCommandLine(QStringList{"quadrivo"} + arguments, out, out);
    out.flush();
    return said;
}

} // namespace

TEST(Translatable, EveryTextOfTheWindowAndItsStepsIsLookedUp)
{
    Marked marked; // before the window, which looks its texts up as it is made
    const auto window = makeMainForm();
    ASSERT_TRUE(showMainForm(*window, Speed::Fast));
    TMainForm &form = *window;
    expectWindow(form);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form.NextBtn, Qt::LeftButton);
        expectWindow(form);
    }
}

TEST(Translatable, TheCommandLinesWordsAreLookedUp)
{
    Marked marked;
    struct Row {
        QStringList arguments;
        bool toOut;
    } rows[] = {
        {{"quadrivo", "--help"}, true},
        {{"quadrivo", "--sheet", "24"}, false},
        {{"quadrivo", "--walkthrough", "24", "73"}, false},
        {{"quadrivo", "--walkthrough", "24", "73", "--out", "x", "--size", "10x10"}, false},
        {{"quadrivo"}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        runCommandLine(row.arguments, out, err);
        const QString said = row.toOut ? outText : errText;
        EXPECT_TRUE(said.contains(QStringLiteral("«"))) << said.toStdString();
    }
}

TEST(Translatable, TheOtherWindowsTextsAreLookedUp)
{
    Marked marked;
    TAboutBox about;
    about.show();
    expectControls(about, about.Label1); // the program's name
    PracticeWindow practice(1);
    practice.show();
    expectControls(practice);
    TForm1 description;
    EXPECT_TRUE(description.windowTitle().startsWith(QStringLiteral("«")));
}

TEST(Translatable, InHindiTheWindowAndBothSeriesStepsHaveNoEnglishLeft)
{
    InHindi hindi;
    const auto window = makeMainForm();
    ASSERT_TRUE(showMainForm(*window, Speed::Fast));
    TMainForm &form = *window;
    expectWindow(form, isInHindi);
    for (const int series : {0, 1}) {
        SCOPED_TRACE(series);
        form.SeriesChoice->setCurrentIndex(series);
        emit form.SeriesChoice->activated(series);
        expectWindow(form, isInHindi);
        for (int step = 0; step < (series == 0 ? 4 : 5); ++step) {
            SCOPED_TRACE(step);
            QTest::mouseClick(form.NextBtn, Qt::LeftButton);
            expectWindow(form, isInHindi);
        }
    }
}

TEST(Translatable, InHindiTheOtherWindowsHaveNoEnglishLeft)
{
    InHindi hindi;
    TAboutBox about;
    about.show();
    expectControls(about, about.Label1, isInHindi);

    PracticeWindow practice(1);
    practice.show();
    expectControls(practice, nullptr, isInHindi);
    auto *answer = practice.findChild<QLineEdit *>("answerEdit");
    auto *check = practice.findChild<QPushButton *>("checkButton");
    ASSERT_TRUE(answer && check);
    expectText(answer->placeholderText(), "placeholder", isInHindi);
    // An answer of the wrong shape, a wrong one of the right shape, none at all.
    for (const char *given : {"45", "1H/7/NE", ""}) {
        SCOPED_TRACE(given);
        answer->setText(given);
        QTest::mouseClick(check, Qt::LeftButton);
        expectControls(practice, nullptr, isInHindi);
    }

    TForm1 description;
    expectText(description.windowTitle(), "description", isInHindi);
}

TEST(Translatable, InHindiTheToolkitsMenusAndButtonsHaveNoEnglishLeft)
{
    InHindi hindi;
    QLineEdit field("45");
    field.selectAll();
    QPlainTextEdit memo("45");
    memo.setReadOnly(true);
    const std::unique_ptr<QMenu> menus[] = {
        std::unique_ptr<QMenu>(field.createStandardContextMenu()),
        std::unique_ptr<QMenu>(memo.createStandardContextMenu())};
    for (const auto &menu : menus) {
        for (const QAction *action : menu->actions())
            expectText(action->text().remove('&'), "menu", isInHindi);
    }
    const QMessageBox box(QMessageBox::Information, "Quadrivo", "", QMessageBox::Ok);
    expectText(box.button(QMessageBox::Ok)->text(), "message box", isInHindi);
}

// The dialog "Save sheet outline…" opens, as Qt draws it where the desktop has none of its own:
// its labels, buttons, tool tips and the list's columns. The formats' names (GeoJSON, KML) stay.
TEST(Translatable, InHindiTheSaveDialogHasNoEnglishLeft)
{
    InHindi hindi;
    QFileDialog dialog(nullptr, QString::fromUtf8("शीट की रूपरेखा सहेजें"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    int checked = 0;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&dialog))
            continue;
        const std::string name = w->objectName().toStdString();
        if (auto *label = qobject_cast<QLabel *>(w))
            expectText(label->text().remove('&'), name, isInHindi);
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            expectText(button->text().remove('&'), name, isInHindi);
            ++checked;
        }
        expectText(w->toolTip(), name + " tooltip", isInHindi);
    }
    EXPECT_GE(checked, 4); // the tool buttons, Save and Cancel
    auto *view = dialog.findChild<QTreeView *>("treeView");
    ASSERT_TRUE(view);
    for (int column = 0; column < view->model()->columnCount(); ++column)
        expectText(view->model()->headerData(column, Qt::Horizontal).toString(), "column",
                   isInHindi);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), QString::fromUtf8("सहेजें (&S)"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("रद्द करें"));
}

TEST(Translatable, InHindiTheCommandLineHasNoEnglishLeft)
{
    const QStringList englishHelp = commandLineSays({"--help"}).split('\n');
    InHindi hindi;
    const QStringList help = commandLineSays({"--help"}).split('\n');
    for (const QString &line : englishHelp) {
        if (isWords(line)) {
            EXPECT_FALSE(help.contains(line)) << line.toStdString();
        }
    }
    for (const QStringList &arguments :
         {QStringList{"--sheet", "24"}, QStringList{"--sheets"}, QStringList{"--bounds", "45Q"},
          QStringList{"--walkthrough", "24", "73"}, QStringList{"--lang", "fr"}, QStringList{}}) {
        const QString said = commandLineSays(arguments);
        expectText(said, arguments.join(' ').toStdString(), isInHindi);
    }
}
