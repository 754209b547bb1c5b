// SPDX-License-Identifier: MIT
// The main window without a mouse and for everyone: its keys from any control, controls that
// show when they refuse, names and descriptions for screen readers, the announcements a step
// makes, and readable texts under a high-contrast palette.
#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/design_widgets.h"
#include "app/digitedit.h"
#include "app/mainform.h"
#include "app/tool_bar.h"
#include "numbering/field_parse.h"
#include "platform/picturebox.h"
#include "session/language.h"
#include "support/beep_counter.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"
#include "support/virtual_clock.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTranslator>

#include <dlfcn.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

// Drives the window with key presses, palettes and Qt's accessibility interface, and checks what a
// learner without a mouse or with a screen reader would meet. The fixtures build on shared ones
// and make the form the active window, because focus and shortcuts work only there; a few tests
// build their own form, clock or dialogs. Small helpers copy the state of controls into maps and
// lists, so a test can compare a moment inside a step with the time before and after it. Language,
// palette and accessibility handler belong to the whole application, so the tests that change them
// put them back at their end.
void makeActive(TMainForm &form)
{
    // This only asks the platform to activate the form. The next call makes Qt treat it as active
    // at once, so focusWidget() and the shortcuts answer without waiting for a window system.
    form.activateWindow();
    QApplication::setActiveWindow(&form);
}

class KeyboardAccessTest : public MainFormTest {
protected:
    void SetUp() override
    {
        // The base class provides the form that the next line dereferences, so it has to run
        // first.
        MainFormTest::SetUp();
        makeActive(*form);
    }
};

// A control that takes the focus, from each part of the window.
std::vector<QWidget *> focusPlaces(TMainForm &form)
{
    // A digit field, the memo, the search line, two choice boxes and a speed item treat key
    // presses differently, so a shortcut swallowed by one kind of control shows up here.
    return {form.Edits[0],     form.Memo1,          form.PlaceSearch,
            form.SeriesChoice, form.LanguageChoice, form.SpeedItems[1]};
}

} // namespace

// Each control gets the focus again before each key, because the window opened by the key before
// took it away. The description is a window of its own and is closed afterwards; the About box is
// modal, so it is examined and closed from a callback while the key press is still being handled.
TEST_F(KeyboardAccessTest, DescriptionAndAboutKeysWorkFromEveryControl)
{
    for (QWidget *focus : focusPlaces(*form)) {
        SCOPED_TRACE(focus->objectName().toStdString() + " " + focus->metaObject()->className());
        for (const char *keys : {"Alt+D", "F1"}) {
            SCOPED_TRACE(keys);
            focus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            QTest::keySequence(focus, QKeySequence(keys));
            EXPECT_TRUE(form->Form1->isVisible());
            form->Form1->close();
            // The description took the activation with it. Until the form is active again,
            // setFocus() on one of its controls would not make that control the application's
            // focusWidget().
            makeActive(*form);
        }
        focus->setFocus();
        // Armed before the key is sent: code after keySequence() runs only once the modal box is
        // gone, and by then there is nothing left to look at.
        ModalCloser closer;
        bool aboutSeen = false;
        closer.arm([&](QWidget *modal) {
            aboutSeen = qobject_cast<TAboutBox *>(modal) != nullptr;
            // With no modal window the cast above gives null, aboutSeen stays false and the
            // expectation below fails, where an unchecked close() would crash the test.
            if (modal) {
                modal->close(); // the fade-out
                modal->close(); // at once
            }
        });
        QTest::keySequence(focus, QKeySequence("Alt+B"));
        EXPECT_TRUE(aboutSeen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        makeActive(*form);
    }
}

TEST_F(KeyboardAccessTest, ExitKeyClosesTheWindowFromAField)
{
    // Requests are counted, not just noticed, so a key that reached both the field and the window
    // and asked twice would fail as well.
    int quitRequests = 0;
    QObject::connect(form.get(), &TMainForm::quitRequested, [&] { ++quitRequests; });
    form->Edits[2]->setFocus();
    QTest::keySequence(form->Edits[2], QKeySequence("Alt+X"));
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardAccessTest, EveryToolBarButtonNamesItsKeysInItsTooltip)
{
    // A button with two keys must name both: a tooltip for Next that mentions Alt+S but not Alt+N
    // fails on the second round of the inner loop.
    const std::map<QToolButton *, QStringList> keysOf = {
        {form->NextBtn, {"Alt+S", "Alt+N"}}, {form->PrevBtn, {"Alt+P"}},
        {form->RepBtn, {"Alt+R"}},           {form->ClearBtn, {"Alt+C"}},
        {form->DescBtn, {"Alt+D", "F1"}},    {form->exitbtn, {"Alt+X"}},
        {form->Aboutbtn, {"Alt+B"}},
    };
    for (const auto &[button, keys] : keysOf) {
        SCOPED_TRACE(button->objectName().toStdString());
        for (const QString &key : keys)
            EXPECT_TRUE(button->toolTip().contains(key)) << button->toolTip().toStdString();
    }
}

// Collects everything that claims a key, from shortcuts, actions and underlined letters, and
// expects one claimant for each. Qt treats a key with two claimants as ambiguous and does not
// simply run either. The texts differ by language and so do their underlined letters, hence the
// round for each language.
TEST_F(KeyboardAccessTest, NoTwoThingsShareAnAltKeyInEitherLanguage)
{
    for (const Language language : {Language::English, Language::Hindi}) {
        SCOPED_TRACE(language == Language::Hindi ? "Hindi" : "English");
        installLanguage(*QCoreApplication::instance(), language);
        // Widgets get the language change as a posted event. Without delivering it here, the scan
        // below would read the texts of the language before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        std::map<QKeySequence, QStringList> takers;
        for (QShortcut *shortcut : form->findChildren<QShortcut *>())
            takers[shortcut->key()] << "shortcut";
        // An action may have several keys and is entered under each of them, so a clash on its
        // second key is found too.
        for (QAction *action : form->findChildren<QAction *>())
            for (const QKeySequence &key : action->shortcuts())
                takers[key] << action->text();
        // Underlined letters: a button's own, a label's for its buddy.
        for (QWidget *w : form->findChildren<QWidget *>()) {
            // Stays empty for a widget that is neither a button nor a label with a buddy. An empty
            // text has no mnemonic, so such widgets drop out below. For a text like "&Next" the
            // mnemonic is Alt+N.
            QString text;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                text = button->text();
            else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
                text = label->text();
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            if (!mnemonic.isEmpty())
                takers[mnemonic] << text;
        }
        for (const auto &[key, who] : takers)
            EXPECT_EQ(who.size(), 1)
                << key.toString().toStdString() << ": " << who.join(", ").toStdString();
        // Also shows that the scan found something: with an empty map the loop above would pass
        // without checking a single key.
        EXPECT_TRUE(takers.count(QKeySequence("Alt+A"))) << "Practice keeps its key";
    }
    // The translation is installed for the whole application, so the tests that run later in this
    // process would otherwise see Hindi.
    installLanguage(*QCoreApplication::instance(), Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

namespace {

// Steps at Normal speed on a virtual clock, with a look at the window inside their waits.
class RefusingControlsTest : public MainFormOnVirtualClockTest {
protected:
    void SetUp() override
    {
        MainFormOnVirtualClockTest::SetUp();
        makeActive(*form);
    }

    // What can be seen of a control at one moment. The colour in use stands beside the colour the
    // control has when enabled, so greying shows as a difference between the two, whatever the
    // palette.
    struct Look {
        bool enabled;
        QString toolTip;
        QColor text; // as drawn now
        QColor enabledText;
    };
    std::map<QWidget *, Look> lookOf(const std::vector<QWidget *> &controls) const
    {
        std::map<QWidget *, Look> look;
        for (QWidget *c : controls) {
            // A combo box draws its current value with the ButtonText role and a line edit with
            // Text. Reading the wrong role would compare a colour that is not on the screen.
            const QPalette::ColorRole role =
                qobject_cast<QComboBox *>(c) ? QPalette::ButtonText : QPalette::Text;
            // An enabled control reads the Active group twice and gets two equal colours. A
            // disabled one reads its Disabled group first, so the two differ only if the palette
            // really greys the text.
            look[c] = {
                c->isEnabled(), c->toolTip(),
                c->palette().color(c->isEnabled() ? QPalette::Active : QPalette::Disabled, role),
                c->palette().color(QPalette::Active, role)};
        }
        return look;
    }
};

} // namespace

// Looks at the controls three times: before the step, inside one of its waits, and after it has
// returned. The cases share one form and run in order, so the second step goes on from the first,
// and Clear has a walkthrough to take back.
TEST_F(RefusingControlsTest, WhatRefusesDuringAStepLooksDisabledAndSaysWhy)
{
    const std::vector<QWidget *> refusing = {form->SeriesChoice, form->LanguageChoice,
                                             form->DatumChoice, form->PlaceSearch};
    // The fields, the speed and Practice work during a step.
    const std::vector<QWidget *> working = {form->Edits[0], form->Edits[5], form->SpeedItems[0],
                                            form->PracticeBtn, form->Memo1};
    struct Case {
        const char *name;
        std::function<void()> run;
        QWidget *focus;
    } cases[] = {
        {"a step", [&] { form->NextBtnClick(); }, form->SeriesChoice},
        {"the next step", [&] { form->NextBtnClick(); }, form->PlaceSearch},
        {"Clear's zoom", [&] { form->ClearBtnClick(); }, form->DatumChoice},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = lookOf(refusing);
        // The focus is put on a control that the step is about to disable. Qt takes the focus from
        // a widget when it is disabled, so getting it back afterwards needs work by the form,
        // which the last expectation checks.
        c.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        std::map<QWidget *, Look> during;
        std::map<QWidget *, Look> workingDuring;
        QWidget *focusDuring = nullptr;
        // The clock's count runs on through all the cases, so the wait is given relative to the
        // waits already made. With 10 behind it, the callback is set for number 13. It has to be
        // set before run(), which does not return until the step is over.
        clock->atWait(clock->waitCount() + 3, [&] {
            during = lookOf(refusing);
            workingDuring = lookOf(working);
            focusDuring = QApplication::focusWidget();
        });
        c.run();
        // If the step never reached that wait, the maps are still empty and at() below would
        // throw, so the test stops here with a clear message.
        ASSERT_FALSE(during.empty()) << "no wait";
        for (QWidget *control : refusing) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(before.at(control).enabled);
            EXPECT_FALSE(during.at(control).enabled);
            EXPECT_NE(during.at(control).text, during.at(control).enabledText) << "greyed";
            // Its own tip, and why it waits.
            EXPECT_TRUE(during.at(control).toolTip.startsWith(before.at(control).toolTip));
            EXPECT_TRUE(during.at(control).toolTip.contains("drawn"))
                << during.at(control).toolTip.toStdString();
            // After the step the tooltip must equal the old one exactly. A reason left behind
            // would be added again by the next step and the tip would grow with each one.
            EXPECT_TRUE(control->isEnabled());
            EXPECT_EQ(control->toolTip(), before.at(control).toolTip);
        }
        for (QWidget *control : working)
            EXPECT_TRUE(workingDuring.at(control).enabled) << control->objectName().toStdString();
        // Checked on its own, because a focus that never left the control would also satisfy the
        // next line.
        EXPECT_NE(focusDuring, c.focus);
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << "the focus comes back";
    }
}

// The opening zoom is a narrower case than a step: the two choices that would change the drawing
// refuse, while the datum and the place search stay open.
TEST(RefusingControls, SeriesAndLanguageLookDisabledDuringTheOpeningZoom)
{
    auto clock = std::make_shared<VirtualClock>();
    clock->processEvents = true;
    auto form = makeMainForm(clock);
    chooseSpeed(*form, Speed::Normal);
    // The expectations in the callback count only if it runs. Without this flag a zoom that never
    // waited would pass with nothing checked.
    bool seen = false;
    // Set before show(), because the zoom that makes these waits begins only once the form is
    // shown.
    clock->atWait(2, [&] {
        seen = true;
        EXPECT_FALSE(form->SeriesChoice->isEnabled());
        EXPECT_FALSE(form->LanguageChoice->isEnabled());
        // A point may be chosen meanwhile.
        EXPECT_TRUE(form->DatumChoice->isEnabled());
        EXPECT_TRUE(form->PlaceSearch->isEnabled());
    });
    form->show();
    // The zoom is started by events that follow show(), so the event loop is turned until
    // ZoomFactor leaves 0. The limit of 100 rounds keeps a form that never zooms from hanging the
    // test.
    for (int i = 0; i < 100 && form->view().ZoomFactor == 0; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(form->SeriesChoice->isEnabled());
    EXPECT_TRUE(form->LanguageChoice->isEnabled());
}

TEST_F(KeyboardAccessTest, SavingAnOutlineBeforeAnySheetIsFoundSaysWhy)
{
    BeepCounter beeps;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+Shift+S" : "call");
        // Hidden at the start of each round, so that a note still standing from the first attempt
        // cannot pass for the answer to the second.
        form->DatumNote->hide();
        if (byKey) {
            // The key goes to a digit field, the hardest place for it, since the field handles
            // typing itself. The other branch calls the same function directly and can check its
            // result too.
            form->Edits[0]->setFocus();
            QTest::keySequence(form->Edits[0], QKeySequence("Ctrl+Shift+S"));
        } else {
            EXPECT_FALSE(form->saveSheetOutline());
        }
        EXPECT_TRUE(form->DatumNote->isVisible());
        EXPECT_TRUE(form->DatumNote->text().contains("walkthrough"))
            << form->DatumNote->text().toStdString();
    }
    // One beep for each refused attempt: two rounds give 2. A key that triggered the save twice
    // would give 3.
    EXPECT_EQ(beeps.count(), 2);
}

namespace {

// Wraps every text in « », so a text that was never looked up stands out.
class MarkingTranslator : public QTranslator {
public:
    // The base class answers true as long as no translation file is loaded, and Qt sends no
    // language change for a translator that calls itself empty. The widgets would then keep their
    // old texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // "Latitude" comes back as «Latitude». Context and count are ignored, so the mark depends
        // on nothing but the text having gone through a lookup.
        return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
    }
};

// Both ends are tested, so a text put together from a translated part and a raw one fails when the
// raw part stands at either end.
bool isMarked(const QString &text)
{
    return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
}

QString accessibleText(QWidget *w, QAccessible::Text which)
{
    // Asks the interface a screen reader would use, not the widget's own properties, so defaults
    // supplied by Qt count as well. Qt owns the returned interface. A widget without one gives an
    // empty text, which fails the checks that follow.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QString();
}

// Every control a learner reaches, by a name for the trace.
std::vector<std::pair<std::string, QWidget *>> controlsOf(TMainForm &form)
{
    // The 20 single controls go by their object names. The fields, speeds and step labels come
    // from arrays and go by their index, such as "field 5", which makes 33 entries in all.
    std::vector<std::pair<std::string, QWidget *>> controls;
    for (QWidget *w : std::initializer_list<QWidget *>{
             form.DatumChoice,    form.PlaceSearch, form.OtherDatumLabel, form.DatumNote,
             form.Memo1,          form.Label9,      form.OpenSeriesLabel, form.Image1,
             form.GroupBox2,      form.RadioGroup2, form.SeriesChoice,    form.PracticeBtn,
             form.LanguageChoice, form.PrevBtn,     form.NextBtn,         form.RepBtn,
             form.ClearBtn,       form.DescBtn,     form.exitbtn,         form.Aboutbtn})
        controls.emplace_back(w->objectName().toStdString(), w);
    for (int i = 0; i < 6; ++i)
        controls.emplace_back("field " + std::to_string(i), form.Edits[size_t(i)]);
    for (int i = 0; i < 3; ++i)
        controls.emplace_back("speed " + std::to_string(i), form.SpeedItems[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        controls.emplace_back("step " + std::to_string(i), form.StepLabels[size_t(i)]);
    return controls;
}

} // namespace

TEST_F(KeyboardAccessTest, EveryControlHasANameAndADescriptionInTheLanguageInstalled)
{
    QTest::mouseClick(form->NextBtn, Qt::LeftButton); // the number and the Open Series line
    form->pasteCoordinates("no point");               // the note over the picture
    ASSERT_TRUE(form->DatumNote->isVisible());
    // The bounds are taken from the range constants and not written out here, so a range that
    // changes without its description changing with it makes the test fail.
    const struct {
        int field;
        const char *name;
        FieldRange range;
    } fields[] = {{0, "Latitude degrees", LatitudeDegreesRange},
                  {4, "Longitude minutes", MinutesRange},
                  {5, "Longitude seconds", SecondsRange}};
    for (const auto &f : fields) {
        QWidget *edit = form->Edits[size_t(f.field)];
        EXPECT_EQ(accessibleText(edit, QAccessible::Name), f.name);
        const QString description = accessibleText(edit, QAccessible::Description);
        EXPECT_TRUE(description.contains(QString::number(f.range.Lowest)) &&
                    description.contains(QString::number(f.range.Highest)))
            << description.toStdString();
    }
    // The number whole, though the label may show it cut.
    EXPECT_TRUE(accessibleText(form->Label9, QAccessible::Name).contains("Sheet number"));
    EXPECT_TRUE(accessibleText(form->Label9, QAccessible::Name).contains("45"));

    // Switched to another language, every name and description is looked up again.
    MarkingTranslator marking;
    // Qt asks the translator installed last first, so this one answers for every lookup from here
    // on. The posted language change must then be delivered before the names are read.
    QCoreApplication::installTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (const auto &[name, control] : controlsOf(*form)) {
        SCOPED_TRACE(name);
        // On Linux a choice's name is its value, and its name reaches the reader apart.
        const QString accessibleName = qobject_cast<QComboBox *>(control)
                                           ? control->accessibleName()
                                           : accessibleText(control, QAccessible::Name);
        const QString description = accessibleText(control, QAccessible::Description);
        // A hidden note has nothing to say.
        if (control->isVisible()) {
            EXPECT_TRUE(isMarked(accessibleName)) << accessibleName.toStdString();
        }
        EXPECT_TRUE(isMarked(description)) << description.toStdString();
    }
    // The translator is a local object, so it is taken out while it still exists, and the change
    // that follows gives the form its normal texts back.
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

namespace {

// A copy of what matters in one accessibility event. The event itself lives only as long as the
// call that delivers it, and the object's name may change again before the test looks.
struct Heard {
    QObject *object;
    QAccessible::Event type;
    QString name;     // the object's accessible name as the event went out
    QString inserted; // of a text update
};

// Qt takes a plain function as its update handler, with no place for an object to go with it, so
// the handler finds its list through this pointer. It is null while nobody listens, and there is
// room for one listener at a time.
std::vector<Heard> *g_heard = nullptr;

void hear(QAccessibleEvent *event)
{
    if (!g_heard)
        return;
    Heard heard{event->object(), event->type(), {}, {}};
    // An object may have no accessible interface. Its event is still recorded, with an empty name.
    if (QAccessibleInterface *iface = event->accessibleInterface())
        heard.name = iface->text(QAccessible::Name);
    // The type has to be tested before the cast: only a text update event carries inserted text,
    // and the cast itself checks nothing.
    if (event->type() == QAccessible::TextUpdated)
        heard.inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    g_heard->push_back(heard);
}

// Qt's offscreen platform never turns accessibility on, and the switch is platform API whose
// header this machine lacks: it is reached through its exported symbols, as Qt's own
// accessibility tests reach it through the header. While this lives, every event a screen
// reader would get is heard.
class ScreenReader {
public:
    ScreenReader()
    {
        // The symbol is a variable, so dlsym gives its address and the platform object is one step
        // further, at *integration. Both are checked before use.
        auto **integration = static_cast<void **>(
            dlsym(RTLD_DEFAULT, "_ZN22QGuiApplicationPrivate20platform_integrationE"));
        // A member function called through its address, with the object passed as the ordinary
        // first argument, as the C++ ABI on Linux passes it. Such a call goes straight to the
        // function found and does not look for an override.
        auto accessibility = reinterpret_cast<void *(*)(const void *)>(
            dlsym(RTLD_DEFAULT, "_ZNK20QPlatformIntegration13accessibilityEv"));
        m_setActive = reinterpret_cast<void (*)(void *, bool)>(
            dlsym(RTLD_DEFAULT, "_ZN22QPlatformAccessibility9setActiveEb"));
        // Leaving early keeps m_platform null. listening() then answers false, and the destructor
        // knows that there is nothing to undo.
        if (!integration || !*integration || !accessibility || !m_setActive)
            return;
        m_platform = accessibility(*integration);
        if (!m_platform)
            return;
        // The list and the handler are in place before accessibility is switched on, so events
        // sent by the switching itself are not lost.
        g_heard = &heard;
        m_previous = QAccessible::installUpdateHandler(hear);
        m_setActive(m_platform, true);
    }
    ~ScreenReader()
    {
        if (!m_platform)
            return;
        // Undone in reverse: the source is silenced first, then the handler that was there before
        // returns, and only then is the list let go.
        m_setActive(m_platform, false);
        QAccessible::installUpdateHandler(m_previous);
        g_heard = nullptr;
    }
    bool listening() const { return m_platform && QAccessible::isActive(); }

    // g_heard holds this vector's address while the reader lives. Clearing it between steps is
    // fine, as that empties it in place.
    std::vector<Heard> heard;

private:
    void *m_platform = nullptr;
    void (*m_setActive)(void *, bool) = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

TEST_F(KeyboardAccessTest, AStepAnnouncesTheMemoAndTheNumber)
{
    ScreenReader reader;
    // Qt's offscreen platform is turned on through the symbols Qt exports; the Qt this project
    // builds against has them.
    ASSERT_TRUE(reader.listening());
    // The steps build on each other: the number goes from 45 to 45H and back to 45, so each click
    // really changes it and has something to announce.
    struct Step {
        const char *name;
        QToolButton *button;
        const char *number;
    } steps[] = {{"step 0", form->NextBtn, "45"},
                 {"step 1", form->NextBtn, "45H"},
                 {"back", form->PrevBtn, "45"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        reader.heard.clear();
        QTest::mouseClick(step.button, Qt::LeftButton);
        bool numberHeard = false;
        bool memoHeard = false;
        for (const Heard &h : reader.heard) {
            // The last name change decides, so an early right name followed by a wrong one fails.
            // The space before the number makes the match exact: "Sheet number 45H" ends with "
            // 45H" but not with " 45".
            if (h.object == form->Label9 && h.type == QAccessible::NameChanged)
                numberHeard = h.name.contains("Sheet number") &&
                              h.name.endsWith(QLatin1String(" ") + step.number);
            // The memo whole, not only the pieces the text control reports.
            if (h.object == form->Memo1 && h.type == QAccessible::TextUpdated)
                memoHeard = memoHeard || h.inserted == form->Memo1->toPlainText();
        }
        EXPECT_TRUE(numberHeard);
        EXPECT_TRUE(memoHeard);
        EXPECT_EQ(form->Label9->accessibleName(), QString("Sheet number %1").arg(step.number));
    }
    // Repeat changes neither: nothing to announce.
    reader.heard.clear();
    QTest::mouseClick(form->RepBtn, Qt::LeftButton);
    for (const Heard &h : reader.heard)
        EXPECT_FALSE(h.object == form->Label9 && h.type == QAccessible::NameChanged)
            << h.name.toStdString();
}

namespace {

QPalette paletteOf(const QColor &window, const QColor &text, const QColor &base)
{
    // The constructor derives the roles not named below from this one colour. setColor() without a
    // group sets a role in all three groups, so disabled texts get the full text colour here.
    QPalette p(window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    return p;
}

// As a desktop's black high-contrast theme reaches the toolkit: white text, cyan for what is
// chosen, and the disabled and placeholder texts derived, as Qt derives them from the black
// button colour, black on black.
QPalette blackHighContrast()
{
    QPalette p = paletteOf(Qt::black, Qt::white, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x00, 0xFF, 0xFF));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, Qt::yellow);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::PlaceholderText, Qt::black);
    // Has to come after paletteOf(), which gave the disabled group white text. The order turns
    // these back to black on black, the case the window must cope with.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Qt::black);
    return p;
}

// The colour most of the rectangle has: what the text stands on.
QColor backgroundIn(const QImage &image, const QRect &rect)
{
    std::map<QRgb, int> counts;
    // Cut to the picture, so that pixel() is never asked for a point outside it. If nothing is
    // left, no pixel is counted and the answer is black.
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    // Letters cover less of a control than the ground behind them, so the most frequent colour is
    // taken as the background. On a tie the first in the map's order stays, which keeps the answer
    // the same from run to run.
    for (const auto &[rgb, count] : counts)
        if (count > mostCount) {
            most = rgb;
            mostCount = count;
        }
    return QColor(most);
}

// The palette role a control's text is drawn in, and whether it shows any text.
std::optional<QPalette::ColorRole> textRoleOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text().isEmpty() ? std::nullopt : std::optional(QPalette::WindowText);
    // Asked before the general button case, because a radio button is a QAbstractButton too and
    // would otherwise be measured with ButtonText.
    if (qobject_cast<QRadioButton *>(w))
        return QPalette::WindowText;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text().isEmpty() ? std::nullopt : std::optional(QPalette::ButtonText);
    if (qobject_cast<QGroupBox *>(w))
        return QPalette::WindowText;
    // An empty line edit can show only its placeholder, which has a colour of its own, so that
    // role is the one to measure.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text;
    if (qobject_cast<QPlainTextEdit *>(w))
        return QPalette::Text;
    if (qobject_cast<QComboBox *>(w))
        return QPalette::ButtonText;
    // Containers and other widgets without a text of their own; the caller skips them.
    return std::nullopt;
}

} // namespace

TEST(HighContrast, DecidedFromThePalette)
{
    // The rule also takes in an ordinary dark theme, with light grey text on a dark grey window,
    // and pure black on white. Light themes with a slightly grey window stay outside it.
    const struct {
        const char *name;
        QPalette palette;
        bool high;
    } rows[] = {
        {"the toolkit's light default", paletteOf(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white),
         false},
        {"a desktop's light theme",
         paletteOf(QColor(0xEF, 0xF0, 0xF1), QColor(0x23, 0x26, 0x29), QColor(0xFC, 0xFC, 0xFC)),
         false},
        {"black high contrast", blackHighContrast(), true},
        {"white high contrast", paletteOf(Qt::white, Qt::black, Qt::white), true},
        {"a dark theme",
         paletteOf(QColor(0x31, 0x36, 0x3B), QColor(0xEF, 0xF0, 0xF1), QColor(0x23, 0x26, 0x29)),
         true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(isHighContrast(row.palette), row.high) << row.name;
}

namespace {

// Every text of the window against what it stands on in the window's picture; how many.
int expectReadableTexts(QWidget &window)
{
    // The background is read from the real picture, since a style may paint something other than
    // the palette says. The text colour comes from the palette, because smoothed letter edges
    // blend with what lies behind them.
    const QImage shot = window.grab().toImage();
    int checked = 0;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        const auto role = textRoleOf(w);
        if (!role || !w->isVisible())
            continue;
        const QString name = w->objectName() + " " + w->metaObject()->className();
        SCOPED_TRACE(name.toStdString());
        // A text edit's own rectangle includes its frame and scroll bars. The letters stand on the
        // viewport, so only that part is measured.
        QWidget *area =
            qobject_cast<QPlainTextEdit *>(w) ? static_cast<QPlainTextEdit *>(w)->viewport() : w;
        const QRect rect(area->mapTo(&window, QPoint()), area->size());
        const QColor background = backgroundIn(shot, rect);
        QColor text =
            w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, *role);
        // A half transparent text is mixed with its background before it is compared: white at
        // alpha 0.5 on black gives 1 × 0.5 + 0 × 0.5 = 0.5 in each channel, a middle grey with far
        // less contrast than white.
        const double a = text.alphaF(); // as it shows over the background
        text = QColor::fromRgbF(text.redF() * a + background.redF() * (1 - a),
                                text.greenF() * a + background.greenF() * (1 - a),
                                text.blueF() * a + background.blueF() * (1 - a));
        EXPECT_GE(contrastRatio(text, background), 4.5)
            << text.name().toStdString() << " on " << background.name().toStdString();
        ++checked;
    }
    // Callers compare the count with a minimum, so a window in which no text was found cannot
    // pass.
    return checked;
}

} // namespace

TEST(HighContrast, EveryTextOfTheWindowAboutAndDescriptionReadsOnItsBackground)
{
    const QPalette saved = QApplication::palette();
    // Set before the windows are made, so they read it while they are being built. Each block
    // destroys its window before the old palette comes back.
    QApplication::setPalette(blackHighContrast());
    {
        const auto form = makeMainForm();
        ASSERT_TRUE(showMainForm(*form, Speed::Fast));
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
        form->pasteCoordinates("no point"); // the refusal in the note
        ASSERT_TRUE(form->DatumNote->isVisible());
        // The timer handlers are called directly, so the colours they switch to are in the picture
        // without waiting for the timers to fire.
        form->Timer1Timer(); // the blinking colours
        form->Timer2Timer();
        EXPECT_GT(expectReadableTexts(*form), 30);
    }
    {
        TAboutBox about;
        about.show();
        EXPECT_GT(expectReadableTexts(about), 8);
    }
    {
        TForm1 description;
        description.showDocument();
        const QColor base = description.RichEdit1->palette().color(QPalette::Base);
        int fragments = 0;
        // The document is checked by its formats and not by a picture, which would show only the
        // part that fits into the view.
        for (QTextBlock block = description.RichEdit1->document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it, ++fragments) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A format without a brush sets no colour of its own, and the text is then drawn
                // with the widget's palette. A colour set on one side only is thus still compared
                // with what really lies on the other.
                const QColor background =
                    format.background().style() == Qt::NoBrush ? base : format.background().color();
                const QColor text = format.foreground().style() == Qt::NoBrush
                                        ? description.RichEdit1->palette().color(QPalette::Text)
                                        : format.foreground().color();
                EXPECT_GE(contrastRatio(text, background), 4.5) << it.fragment().text().toStdString();
            }
        EXPECT_GT(fragments, 20);
    }
    QApplication::setPalette(saved);
}

TEST(ToolBarAtLargeScale, EveryCaptionFitsItsButtonAndTheDesignedSizeStaysWhereItFits)
{
    // A seventh of the screen's width in the window's own pixels: 1366 at 100 %, and a
    // 1366-pixel screen at 200 % or a 1024-pixel one at 150 %.
    const struct {
        int barWidth;
        // Whether the designed font size of 14 points must survive at this width. It is asked for
        // English only; Hindi captions need only fit and share one font.
        bool designed;
    } rows[] = {{1366, true}, {683, false}, {682, false}};
    for (const Language language : {Language::English, Language::Hindi}) {
        installLanguage(*QCoreApplication::instance(), language);
        for (const auto &row : rows) {
            SCOPED_TRACE(std::to_string(row.barWidth) +
                         (language == Language::Hindi ? " Hindi" : " English"));
            QWidget window;
            // The bar is a child of the window and declared after it, so it is destroyed first and
            // takes itself off the window's list. The other order would delete it twice.
            ToolBar bar(&window);
            // Captions before layout: the width a button needs depends on the text it shows in
            // this language.
            bar.retranslate();
            bar.layoutButtons(row.barWidth);
            for (QToolButton *b : {bar.PrevBtn, bar.NextBtn, bar.RepBtn, bar.ClearBtn, bar.DescBtn,
                                   bar.exitbtn, bar.Aboutbtn}) {
                SCOPED_TRACE(b->objectName().toStdString());
                // sizeHint() is the width the caption needs in the button's present font, so a
                // hint wider than the button means a cut text.
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
                EXPECT_EQ(b->font(), bar.PrevBtn->font()) << "all alike";
                if (row.designed && language == Language::English) {
                    EXPECT_EQ(b->font().pointSize(), 14);
                }
            }
        }
    }
    installLanguage(*QCoreApplication::instance(), Language::English);
}

TEST(DescriptionOnASmallScreen, TheWindowFitsTheScreenWithItsTitleBar)
{
    // The offscreen screen is narrower than the designed window, as a small one at 200 % is.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A condition of the test and not a result: on a screen wide enough for the designed window,
    // fitting would prove nothing.
    ASSERT_LT(area.width(), 815);
    TForm1 form;
    form.showDocument();
    EXPECT_TRUE(area.contains(form.geometry())) << form.geometry().x() << "," << form.geometry().y()
                                                << " " << form.width() << "x" << form.height();
    // The text has to follow the reduced window. If it kept its designed size, its right edge and
    // scroll bar would lie outside.
    EXPECT_EQ(form.RichEdit1->geometry(), form.rect());
}
