// SPDX-License-Identifier: MIT
#include "app/tool_bar.h"

#include "app/design_widgets.h"
#include "app/mainform.h"
#include "platform/named_colours.h"
#include "session/window_layout.h"
#include "walkthrough/step_controller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QShortcut>
#include <QToolButton>

#include <array>

namespace quadrivo {

namespace {

constexpr int kToolButtonCount = 7;
// The captions' size as designed, and the smallest they shrink to on a narrow screen [points].
constexpr int kCaptionPoints = 14;
constexpr int kSmallestCaptionPoints = 7;

struct Binding {
    QToolButton *ToolBar::*button;
    const char *keys[2];
    const char *caption;
    const char *name;
    const char *tip;
};

const Binding kBindings[] = {
    {&ToolBar::NextBtn,
     {"Alt+S", "Alt+N"},
     nullptr, // START or Next, as the step controller says
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Start or next step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm",
                       "Start the walkthrough, or go on to the next step (Alt+S, Alt+N)")},
    {&ToolBar::PrevBtn,
     {"Alt+P", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Previous"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Previous step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Show the previous step again (Alt+P)")},
    {&ToolBar::RepBtn,
     {"Alt+R", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Repeat"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Repeat step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Show this step again (Alt+R)")},
    {&ToolBar::ClearBtn,
     {"Alt+C", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Clear"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Clear"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Start over with the index map (Alt+C)")},
    // The description is the program's help, so F1 opens it too.
    {&ToolBar::DescBtn,
     {"Alt+D", "F1"},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Description"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Description"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Read how the map sheets are numbered (Alt+D, F1)")},
    // Alt+A is Practice's; X and B are the letters menus give Exit and About.
    {&ToolBar::exitbtn,
     {"Alt+X", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Exit"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Exit"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "End the program (Alt+X)")},
    {&ToolBar::Aboutbtn,
     {"Alt+B", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About this program (Alt+B)")},
};

} // namespace

ToolBar::ToolBar(QWidget *window)
{
    ToolBar1 = new GradientBar(window);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setFont(makeFont("Tahoma", 12, true));
    auto makeButton = [this](const char *name, const QString &caption) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(makeFont("Tahoma", kCaptionPoints, true));
        setCaptionColour(b, clOlive);
        return b;
    };
    PrevBtn = makeButton("PrevBtn", QString());
    NextBtn = makeButton("NextBtn", TMainForm::tr("START"));
    RepBtn = makeButton("RepBtn", QString());
    ClearBtn = makeButton("ClearBtn", QString());
    DescBtn = makeButton("DescBtn", QString());
    exitbtn = makeButton("exitbtn", QString());
    Aboutbtn = makeButton("Aboutbtn", QString());
    PrevBtn->setEnabled(false);
    RepBtn->setEnabled(false);
    for (const Binding &b : kBindings) {
        QToolButton *button = this->*b.button;
        for (const char *keys : b.keys) {
            if (!keys)
                continue;
            auto *shortcut = new QShortcut(QKeySequence(keys), window);
            QObject::connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
        }
    }
}

void ToolBar::retranslate()
{
    for (const Binding &b : kBindings) {
        QToolButton *button = this->*b.button;
        if (b.caption)
            button->setText(TMainForm::tr(b.caption));
        button->setAccessibleName(TMainForm::tr(b.name));
        button->setToolTip(TMainForm::tr(b.tip));
    }
    fitCaptions();
}

void ToolBar::showView(const StepView &view)
{
    PrevBtn->setEnabled(view.previous);
    NextBtn->setEnabled(view.next);
    RepBtn->setEnabled(view.repeat);
    ClearBtn->setEnabled(view.clear);
    const QString caption = view.nextIsStart ? TMainForm::tr("START") : TMainForm::tr("Next");
    if (NextBtn->text() != caption) {
        NextBtn->setText(caption);
        fitCaptions();
    }
}

void ToolBar::layoutButtons()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    layoutButtons(screen ? screen->geometry().width() : 1024);
}

void ToolBar::layoutButtons(int barWidth)
{
    const int w = barWidth / kToolButtonCount;
    const std::array<QToolButton *, kToolButtonCount> buttons = {
        PrevBtn, NextBtn, RepBtn, ClearBtn, DescBtn, exitbtn, Aboutbtn};
    for (int i = 0; i < kToolButtonCount; ++i)
        buttons[size_t(i)]->setGeometry(i * w, 2, w, 40);
    fitCaptions();
}

// A seventh of a small screen at 200 % is narrower than "Description": every caption gets
// smaller alike rather than one being cut.
void ToolBar::fitCaptions()
{
    const std::array<QToolButton *, kToolButtonCount> buttons = {
        PrevBtn, NextBtn, RepBtn, ClearBtn, DescBtn, exitbtn, Aboutbtn};
    // Before the first layout the buttons have no width to fit.
    if (PrevBtn->width() <= 1)
        return;
    // Measured, not tried on the buttons: a font set and set back in the middle of a step
    // made the window lay itself out again under the step's drawing.
    int points = kCaptionPoints;
    for (; points > kSmallestCaptionPoints; --points) {
        const QFontMetrics metrics(makeFont("Tahoma", points, true));
        bool fits = true;
        for (const QToolButton *b : buttons) {
            // The button's own room around its caption, as its size hint has it.
            const int room = b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
            fits = fits && metrics.horizontalAdvance(b->text()) + room <= b->width();
        }
        if (fits)
            break;
    }
    const QFont font = makeFont("Tahoma", points, true);
    for (QToolButton *b : buttons)
        if (b->font() != font)
            b->setFont(font);
}

} // namespace quadrivo
