// SPDX-License-Identifier: MIT
// Every text a person reads goes through the translation: with a translator that marks every
// text it is asked for, no unmarked words are left in the window, the steps or the command line.
#include "app/aboutbox.h"
#include "app/command_line.h"
#include "app/descriptionform.h"
#include "app/mainform.h"
#include "app/practicewindow.h"
#include "support/main_form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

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

// Words, not values: field contents and sheet numbers are no text to translate.
bool isWords(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

void expectMarked(const QString &text, const std::string &where)
{
    if (!isWords(text))
        return;
    EXPECT_TRUE(text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»")))
        << where << ": " << text.toStdString();
}

// The window's own texts and those of every control shown in it.
void expectControlsMarked(QWidget &window, const QWidget *values = nullptr)
{
    expectMarked(window.windowTitle(), "title");
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || qobject_cast<QLineEdit *>(w) || w == values)
            continue;
        const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
        if (auto *label = qobject_cast<QLabel *>(w))
            expectMarked(label->text().remove('&'), name);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            expectMarked(button->text().remove('&'), name);
        if (auto *box = qobject_cast<QGroupBox *>(w))
            expectMarked(box->title(), name);
        expectMarked(w->toolTip(), name + " tooltip");
        if (!w->accessibleName().isEmpty())
            expectMarked(w->accessibleName(), name + " accessible name");
    }
}

void expectWindowMarked(TMainForm &form)
{
    // The window's title is the program's name; the sheet number is a value.
    form.setWindowTitle(QString());
    expectControlsMarked(form, form.Label9);
    for (const QString &line : form.Memo1->toPlainText().split('\n'))
        expectMarked(line, "memo");
}

} // namespace

TEST(Translatable, EveryTextOfTheWindowAndItsStepsIsLookedUp)
{
    Marked marked; // before the window, which looks its texts up as it is made
    const auto window = makeMainForm();
    ASSERT_TRUE(showMainForm(*window, Speed::Fast));
    TMainForm &form = *window;
    expectWindowMarked(form);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        QTest::mouseClick(form.NextBtn, Qt::LeftButton);
        expectWindowMarked(form);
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
    expectControlsMarked(about, about.Label1); // the program's name
    PracticeWindow practice(1);
    practice.show();
    expectControlsMarked(practice);
    TForm1 description;
    EXPECT_TRUE(description.windowTitle().startsWith(QStringLiteral("«")));
}
