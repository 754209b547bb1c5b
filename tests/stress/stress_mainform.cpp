// SPDX-License-Identifier: MIT
// Drives the real main window with seeded random sequences of user actions, idle and in the
// middle of running steps, and checks the step controller's invariants after every action.
// Every sequence ends with Exit or the close box; the window must then end cleanly.
//
//   stress_mainform [--sequences N] [--seed S] [--actions A] [--verbose]
// The short form runs under ctest; the long one under ASan and UBSan (Qt's and fontconfig's
// own leaks are tools/leakcheck.sh's business, hence detect_leaks=0):
//   cmake --preset asan && cmake --build --preset asan --target stress_mainform
//   ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
//       build/asan/tests/stress/stress_mainform --sequences 1000   (one command line)

#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/digitedit.h"
#include "app/mainform.h"
#include "numbering/sheet_rules.h"
#include "platform/picturebox.h"
#include "support/beep_counter.h"
#include "support/main_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace quadrivo;

namespace {

// Time runs 50 times faster than the wall clock, so Normal steps take a fiftieth of their time
// but still wait in nested event loops, where the driver's actions fire.
constexpr qint64 kClockSpeedUp = 50;

enum Action {
    ClickNext,
    ClickPrev,
    ClickRepeat,
    ClickClear,
    ClickDescription,
    ClickAbout,
    ChangeSpeed,
    TypeIntoField,
    PasteIntoField,
    CtrlWheel,
    ShiftClickPicture,
    ClickPicture,
    HideDescription,
    ActionCount,
    // Only as the last action of a sequence.
    ClickExit,
    CloseBox,
};

const char *actionName(int a)
{
    static const char *const names[] = {"Next",
                                        "Previous",
                                        "Repeat",
                                        "Clear",
                                        "Description",
                                        "About",
                                        "speed",
                                        "type",
                                        "paste",
                                        "Ctrl+wheel",
                                        "Shift+click",
                                        "click map",
                                        "hide description",
                                        "",
                                        "Exit",
                                        "close box"};
    return names[a];
}

// The offscreen platform says, for every window, what it cannot do; nothing else is dropped.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int g_failures = 0;
bool g_verbose = false;

class SequenceRunner {
public:
    SequenceRunner(quint64 seed, int sequence, int actions)
        : m_rng(seed * 1000003u + quint64(sequence)), m_sequence(sequence), m_actionsLeft(actions)
    {
    }

    void run();

private:
    void fail(const QString &what)
    {
        ++g_failures;
        std::fprintf(stderr, "FAIL sequence %d after action #%d (%s): %s\n", m_sequence,
                     m_actionIndex, actionName(m_lastAction), qPrintable(what));
    }
    void tick();
    void perform(int action);
    void checkInvariants();
    void closeModals();
    QString randomText(bool paste);

    QRandomGenerator m_rng;
    int m_sequence;
    int m_actionsLeft;
    int m_actionIndex = 0;
    int m_lastAction = ActionCount;
    std::unique_ptr<TMainForm> m_form;
    QTimer *m_driver = nullptr;
    bool m_closing = false;
    bool m_inClear = false;
    bool m_editedSinceStep = false;
    int m_quitCount = 0;
    bool m_quitWhileRunning = false;
    QEventLoop *m_loop = nullptr;
};

void SequenceRunner::run()
{
    m_form = test::makeMainForm(std::make_shared<SystemPaceClock>(kClockSpeedUp));
    TMainForm &form = *m_form;
    QObject::connect(&form, &TMainForm::quitRequested, [this] {
        ++m_quitCount;
        if (m_form->stepRunning())
            m_quitWhileRunning = true;
        // As the program does: the quit is queued and ends the outermost loop.
        QTimer::singleShot(0, m_loop, &QEventLoop::quit);
    });
    // Fast or Normal from the start; the speed action may change it later.
    test::chooseSpeed(form, m_rng.bounded(2) ? test::Speed::Normal : test::Speed::Fast);
    form.show();
    form.activateWindow();

    QEventLoop loop;
    m_loop = &loop;
    QTimer driver;
    m_driver = &driver;
    driver.setSingleShot(true);
    QObject::connect(&driver, &QTimer::timeout, [this] { tick(); });
    driver.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        fail("no quit request within 120 s (hang?)");
        loop.quit();
    });
    watchdog.start(120000);
    loop.exec();
    driver.stop();

    if (m_quitCount != 1)
        fail(QString("quitRequested emitted %1 times").arg(m_quitCount));
    if (m_quitWhileRunning)
        fail("quitRequested emitted while a step was still running");
    if (form.stepRunning())
        fail("a step is still running after the quit");
    closeModals();
    m_driver = nullptr;
    m_loop = nullptr;
    m_form.reset();
    // Deferred deletions of the sequence (the About box, message boxes) happen here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SequenceRunner::closeModals()
{
    // The About box fades out on the first request; the second closes it at once.
    for (int i = 0; i < 4; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modal->close();
        modal->close();
    }
}

void SequenceRunner::tick()
{
    if (!m_form)
        return;
    // Re-armed first: the action below may nest a step whose waits let the driver fire again.
    m_driver->start(int(m_rng.bounded(12)));
    if (QApplication::activeModalWidget()) {
        closeModals();
        return;
    }
    if (m_closing)
        return;
    checkInvariants();
    int action;
    if (m_actionsLeft <= 0)
        action = m_rng.bounded(2) ? ClickExit : CloseBox;
    else {
        // Next is the most common action, so steps run often.
        action = m_rng.bounded(4) == 0 ? ClickNext : int(m_rng.bounded(int(ActionCount)));
        --m_actionsLeft;
    }
    perform(action);
}

QString SequenceRunner::randomText(bool paste)
{
    static const QString pool[] = {"24",
                                   "25",
                                   "0",
                                   "73",
                                   "59",
                                   "60",
                                   "4",
                                   "37",
                                   "68",
                                   "97",
                                   "3",
                                   "98",
                                   "-5",
                                   "+7",
                                   " 12 ",
                                   "1 2",
                                   "abc",
                                   "",
                                   "99999999999999999999",
                                   "\u0662\u0664",
                                   "\uFF12\uFF14",
                                   "12.5",
                                   "0x10",
                                   "\t8\t"};
    if (paste)
        return pool[m_rng.bounded(int(std::size(pool)))];
    static const char keys[] = "0123456789aZ -.";
    QString typed;
    const int n = int(m_rng.bounded(4));
    for (int i = 0; i < n; ++i)
        typed += QChar(keys[m_rng.bounded(int(sizeof keys - 1))]);
    return typed;
}

void SequenceRunner::perform(int action)
{
    TMainForm &form = *m_form;
    m_lastAction = action;
    ++m_actionIndex;
    if (g_verbose)
        std::fprintf(stderr, "  seq %d #%d %s%s\n", m_sequence, m_actionIndex, actionName(action),
                     form.stepRunning() ? " (in a step)" : "");
    const bool stepAction = action == ClickNext || action == ClickPrev || action == ClickRepeat;
    // A disabled button runs nothing, so only an enabled one refreshes the number shown.
    QToolButton *const stepButton = action == ClickNext   ? form.NextBtn
                                    : action == ClickPrev ? form.PrevBtn
                                                          : form.RepBtn;
    const bool topLevelStep = stepAction && !form.stepRunning() && stepButton->isEnabled();
    switch (action) {
    case ClickNext:
        QTest::mouseClick(form.NextBtn, Qt::LeftButton);
        break;
    case ClickPrev:
        QTest::mouseClick(form.PrevBtn, Qt::LeftButton);
        break;
    case ClickRepeat:
        QTest::mouseClick(form.RepBtn, Qt::LeftButton);
        break;
    case ClickClear:
        if (!form.stepRunning()) {
            const bool wasInClear = m_inClear;
            m_inClear = true;
            QTest::mouseClick(form.ClearBtn, Qt::LeftButton);
            m_inClear = wasInClear;
        } else {
            QTest::mouseClick(form.ClearBtn, Qt::LeftButton);
        }
        break;
    case ClickDescription:
        QTest::mouseClick(form.DescBtn, Qt::LeftButton);
        break;
    case ClickAbout:
        QTest::mouseClick(form.Aboutbtn, Qt::LeftButton);
        break;
    case ChangeSpeed:
        form.SpeedItems[m_rng.bounded(3)]->click();
        break;
    case TypeIntoField:
    case PasteIntoField: {
        const int field = int(m_rng.bounded(6));
        DigitEdit *edit = form.Edits[size_t(field)];
        form.activateWindow();
        edit->setFocus(Qt::MouseFocusReason);
        if (action == PasteIntoField)
            edit->setText(randomText(true));
        else
            QTest::keyClicks(edit, randomText(false));
        // Leave the field for another one, as a click or Tab would.
        form.Edits[size_t((field + 1 + int(m_rng.bounded(5))) % 6)]->setFocus(Qt::TabFocusReason);
        // Offscreen the window may not hold the focus; then leave the field by hand.
        if (!form.isActiveWindow())
            form.EditExit(field);
        m_editedSinceStep = true;
        break;
    }
    case CtrlWheel: {
        const QPointF pos(form.Image1->width() / 2.0, form.Image1->height() / 2.0);
        const int delta = m_rng.bounded(2) ? 120 : -120;
        QWheelEvent wheel(pos, form.Image1->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.Image1, &wheel);
        break;
    }
    case ShiftClickPicture:
    case ClickPicture: {
        const QPoint pos(int(m_rng.bounded(qMax(1, form.Image1->width()))),
                         int(m_rng.bounded(qMax(1, form.Image1->height()))));
        QTest::mouseClick(form.Image1, Qt::LeftButton,
                          action == ShiftClickPicture ? Qt::ShiftModifier : Qt::NoModifier, pos);
        // A map click outside a step puts the point into the fields.
        m_editedSinceStep = true;
        break;
    }
    case HideDescription:
        if (form.Form1)
            form.Form1->hide();
        break;
    case ClickExit:
        m_closing = true;
        QTest::mouseClick(form.exitbtn, Qt::LeftButton);
        return;
    case CloseBox:
        m_closing = true;
        form.close();
        return;
    default:
        break;
    }
    if (topLevelStep)
        m_editedSinceStep = false;
    if (m_form && !m_closing)
        checkInvariants();
}

void SequenceRunner::checkInvariants()
{
    TMainForm &form = *m_form;
    const WalkthroughState &state = form.state();
    const int step = state.StepIndex;
    if (step < -1 || step > 3)
        fail(QString("StepIndex %1 out of range").arg(step));
    if (m_inClear && form.stepRunning())
        return; // Clear's zoom-in: the buttons keep their state until it ends
    const auto expect = [&](QToolButton *button, bool enabled, const char *name) {
        if (button->isEnabled() != enabled)
            fail(QString("%1 is %2 in step %3%4")
                     .arg(name, button->isEnabled() ? "enabled" : "disabled")
                     .arg(step)
                     .arg(form.stepRunning() ? " (running)" : ""));
    };
    if (form.stepRunning()) {
        expect(form.PrevBtn, false, "Previous");
        expect(form.NextBtn, false, "Next");
        expect(form.RepBtn, false, "Repeat");
        expect(form.ClearBtn, false, "Clear");
        return;
    }
    expect(form.PrevBtn, step > 0, "Previous");
    // A point moved off the sheet stops the walkthrough until Previous, Repeat or Clear.
    expect(form.NextBtn, step < 3 && (step < 0 || state.PointLocated), "Next");
    expect(form.RepBtn, step >= 0, "Repeat");
    expect(form.ClearBtn, true, "Clear");
    const QString caption = step == -1 ? "START" : "Next";
    if (form.NextBtn->text() != caption)
        fail(QString("Next's caption is \"%1\" in step %2").arg(form.NextBtn->text()).arg(step));
    if (form.Label9->isHidden() != (step == -1))
        fail(QString("the sheet number is %1 in step %2")
                 .arg(form.Label9->isHidden() ? "hidden" : "shown")
                 .arg(step));
    if (step >= 0 && !m_editedSinceStep) {
        const QString expected = QString::fromStdString(
            BuildSheetNumber(state.PointLongitude, state.PointLatitude, state.CurrentSeries));
        if (form.sheetNumberShown() != expected)
            fail(QString("sheet number shown \"%1\", expected \"%2\" in step %3")
                     .arg(form.sheetNumberShown(), expected)
                     .arg(step));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrivo");
    // The program ends through quitRequested, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    int sequences = 40;
    quint64 seed = 1;
    int actions = 14;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--sequences" && hasValue)
            sequences = args[++i].toInt();
        else if (a == "--seed" && hasValue)
            seed = args[++i].toULongLong();
        else if (a == "--actions" && hasValue)
            actions = args[++i].toInt();
        else if (a == "--verbose")
            g_verbose = true;
        else {
            std::fprintf(stderr, "usage: stress_mainform [--sequences N] [--seed S] "
                                 "[--actions A] [--verbose]\n");
            return 2;
        }
    }

    // Shift+click saves a picture into the working directory.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        std::fprintf(stderr, "cannot make a temporary working directory\n");
        return 2;
    }
    // Bad input beeps all the time; the run keeps quiet.
    const test::BeepCounter beeps;

    QElapsedTimer clock;
    clock.start();
    for (int s = 0; s < sequences; ++s) {
        SequenceRunner(seed, s, actions).run();
        if ((s + 1) % 50 == 0)
            std::fprintf(stderr, "%d sequences, %d failures, %.1f s\n", s + 1, g_failures,
                         clock.elapsed() / 1000.0);
    }
    std::printf("%d sequences (seed %llu, %d actions each): %d failures in %.1f s\n", sequences,
                static_cast<unsigned long long>(seed), actions, g_failures,
                clock.elapsed() / 1000.0);
    return g_failures == 0 ? 0 : 1;
}
