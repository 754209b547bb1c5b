// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "export/file_failure.h"

#include "app/aboutbox.h"
#include "app/accessibility.h"
#include "app/descriptionform.h"
#include "app/design_widgets.h"
#include "app/digitedit.h"
#include "app/input_panel.h"
#include "app/number_panel.h"
#include "app/outline_dialog.h"
#include "app/practicewindow.h"
#include "app/routewindow.h"
#include "app/steps_panel.h"
#include "app/tool_bar.h"
#include "export/sheet_outline.h"
#include "platform/beep.h"
#include "platform/fonts.h"
#include "platform/named_colours.h"
#include "platform/picturebox.h"
#include "session/language.h"
#include "session/numbering_words.h"
#include "walkthrough/step_plan.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace quadrivo {

namespace {

// How long a window manager may take to maximise the window before the window does it [ms].
constexpr int kMaximiseWaitMs = 500;

} // namespace

TMainForm::TMainForm(std::shared_ptr<PaceClock> clock, QWidget *parent) : QWidget(parent)
{
    installFontSubstitutes();
    createFrame(std::move(clock));
    createInputPanel();
    createStepsPanel();
    createNumberPanel();
    createToolBar();
    createTimers();
    setTabOrders();
    createRouteAction();
    bindPanels();
    retranslateUi();
    FormCreate();
    followHighContrast(this);
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    delete Form1;
    delete practiceWindow;
    delete routeWindow;
}

// The window, the scroll box with the panel and the picture, and the session drawn on it.
void TMainForm::createFrame(std::shared_ptr<PaceClock> clock)
{
    setObjectName("MainForm");
    setWindowTitle("Quadrivo");
    setFont(makeFont("Tahoma", 10));
    setTextColour(this, clRed);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clCream);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(kDesignClientWidth, kDesignClientHeight);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(kScrollBoxFrame);
    ScrollBox1->setWidgetResizable(true);
    // A click on the picture or the panel must not take the focus from a field being edited,
    // and Tab must not stop on a control nobody sees.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(ScrollBox1, 1);

    auto *inner = new QWidget;
    inner->setMinimumSize(kPanelWidth + 200, 696);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ScrollBox1->setWidget(inner);

    Panel1 = new QWidget(inner);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(kPanelWidth);
    row->addWidget(Panel1);

    Image1 = new PictureBox(inner);
    Image1->setObjectName("Image1");
    row->addWidget(Image1, 1);

    m_session = std::make_unique<Session>(
        Image1->canvas(), [this] { return ScrollBox1->size(); }, std::move(clock));
}

void TMainForm::createInputPanel()
{
    m_input = std::make_unique<InputPanel>(Panel1, this);
    GroupBox1 = m_input->GroupBox1;
    Label1 = m_input->Label1;
    Label2 = m_input->Label2;
    Label3 = m_input->Label3;
    Label5 = m_input->Label5;
    Label7 = m_input->Label7;
    Edits = m_input->Edits;
    DatumChoice = m_input->DatumChoice;
    OtherDatumLabel = m_input->OtherDatumLabel;
    PlaceSearch = m_input->PlaceSearch;
    const PointEntry &entry = m_session->entry();
    m_input->showPoint(entry.fieldsLatitude(), entry.fieldsLongitude());
}

void TMainForm::createStepsPanel()
{
    m_steps = std::make_unique<StepsPanel>(Panel1);
    GroupBox2 = m_steps->GroupBox2;
    StepLabels = m_steps->StepLabels;
    RadioGroup2 = m_steps->RadioGroup2;
    SpeedItems = m_steps->SpeedItems;
    SeriesGroup = m_steps->SeriesGroup;
    SeriesChoice = m_steps->SeriesChoice;
}

void TMainForm::createNumberPanel()
{
    m_number = std::make_unique<NumberPanel>(Panel1, Image1, this);
    Memo1 = m_number->Memo1;
    DatumNote = m_number->DatumNote;
    Label8 = m_number->Label8;
    Label9 = m_number->Label9;
    OpenSeriesLabel = m_number->OpenSeriesLabel;
    PracticeBtn = m_number->PracticeBtn;
    SaveOutlineBtn = m_number->SaveOutlineBtn;
    LanguageChoice = m_number->LanguageChoice;
    SaveOutlineAction = m_number->SaveOutlineAction;
}

void TMainForm::createToolBar()
{
    m_toolBar = std::make_unique<ToolBar>(this);
    layout()->addWidget(m_toolBar->ToolBar1);
    ToolBar1 = m_toolBar->ToolBar1;
    PrevBtn = m_toolBar->PrevBtn;
    NextBtn = m_toolBar->NextBtn;
    RepBtn = m_toolBar->RepBtn;
    ClearBtn = m_toolBar->ClearBtn;
    DescBtn = m_toolBar->DescBtn;
    exitbtn = m_toolBar->exitbtn;
    Aboutbtn = m_toolBar->Aboutbtn;
}

void TMainForm::createTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(350);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(450);
    connect(Timer2, &QTimer::timeout, this, &TMainForm::Timer2Timer);
}

// The memo, the fields down each column, the datum, the place search, the speed, the series,
// Practice and the language.
void TMainForm::setTabOrders()
{
    const std::array<QWidget *, 16> order = {
        Memo1,        Edits[0],    Edits[3],       Edits[1],      Edits[4],      Edits[2],
        Edits[5],     DatumChoice, PlaceSearch,    SpeedItems[0], SpeedItems[1], SpeedItems[2],
        SeriesChoice, PracticeBtn, LanguageChoice, SaveOutlineBtn};
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TMainForm::bindPanels()
{
    for (int i = 0; i < 6; ++i) {
        connect(Edits[size_t(i)], &DigitEdit::left, this, [this, i] { EditExit(i); });
        Edits[size_t(i)]->setPasteHandler(
            [this](const QString &text) { return pasteCoordinates(text); });
    }
    connect(m_input->pasteShortcut, &QShortcut::activated, this,
            [this] { pasteCoordinates(QGuiApplication::clipboard()->text()); });
    connect(DatumChoice, &QComboBox::activated, this, &TMainForm::chooseDatum);
    bindPlaceSearch();
    connect(m_steps->speedGroup, &QButtonGroup::idClicked, this, &TMainForm::RadioGroup2Click);
    connect(SeriesChoice, &QComboBox::activated, this, &TMainForm::chooseSeries);
    connect(PracticeBtn, &QPushButton::clicked, this, &TMainForm::showPracticeWindow);
    connect(LanguageChoice, &QComboBox::activated, this, &TMainForm::chooseLanguage);
    connect(SaveOutlineAction, &QAction::triggered, this, [this] { saveSheetOutline(); });
    connect(PrevBtn, &QToolButton::clicked, this, &TMainForm::PrevBtnClick);
    connect(NextBtn, &QToolButton::clicked, this, &TMainForm::NextBtnClick);
    connect(RepBtn, &QToolButton::clicked, this, &TMainForm::RepBtnClick);
    connect(ClearBtn, &QToolButton::clicked, this, &TMainForm::ClearBtnClick);
    connect(DescBtn, &QToolButton::clicked, this, &TMainForm::DescBtnClick);
    connect(exitbtn, &QToolButton::clicked, this, &TMainForm::exitbtnClick);
    connect(Aboutbtn, &QToolButton::clicked, this, &TMainForm::AboutbtnClick);

    connect(Image1, &PictureBox::painted, this, &TMainForm::FormPaint);
    // FormPaint acts only while no map is shown and nothing draws: not after the frames of a
    // step or a zoom.
    Image1->setPaintedWanted(
        [this] { return view().ZoomFactor == 0 && !m_appearRunning && !stepRunning(); });
    connect(Image1, &PictureBox::mousePressed, this, &TMainForm::Image1MouseDown);
    qApp->installEventFilter(this);
}

void TMainForm::FormCreate()
{
    pacer().AnimationSpeed = 1;
    m_toolBar->layoutButtons();
    SpeedItems[size_t(pacer().AnimationSpeed)]->setChecked(true);
    m_session->setOnStepStarted([this](const StepView &view) { applyView(view); });
    syncPoint();
    applyView(controller().view());
    Timer2->start();
    Form1 = new TForm1(nullptr);
}

void TMainForm::showAtStart()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(0, 0, kDesignClientWidth, kDesignClientHeight);
    resize(kDesignClientWidth, kDesignClientHeight);
    QRect placed(QPoint(), size());
    placed.moveCenter(area.center());
    // The frame's top left: a window taller than the work area keeps its title bar on it.
    move(std::max(area.left(), placed.left()), std::max(area.top(), placed.top()));
    showMaximized();
    // Without a window manager nobody maximises the window, though it says it is: fill the
    // work area then. A window manager answers within a few frames.
    QTimer::singleShot(kMaximiseWaitMs, this, [this, area] {
        if (isMaximized() && size() == QSize(kDesignClientWidth, kDesignClientHeight) &&
            size() != area.size())
            setGeometry(area);
    });
}

void TMainForm::applyView(const StepView &view)
{
    const QString memoBefore = Memo1->toPlainText();
    m_steps->showSteps(view);
    if (view.running) {
        state().Timer1Ticks = 1;
        Timer2->stop();
        Timer1->start();
    }
    m_number->showView(view);
    showRefusals();
    m_toolBar->showView(view);
    if (!view.running && !view.idle) {
        Timer1->stop();
        Timer2->start();
        state().Timer2Ticks = 1;
    }
    announceChanges(*this, memoBefore);
}

namespace {

// The tip a control has while it works, kept while a refusal's reason is added to it.
constexpr char kWorkingToolTip[] = "quadrivoWorkingToolTip";

void showRefusal(QWidget *control, bool refused)
{
    const QVariant working = control->property(kWorkingToolTip);
    if (refused && !working.isValid()) {
        const QString tip = control->toolTip();
        control->setProperty(kWorkingToolTip, tip);
        const QString reason = TMainForm::tr("Not while the picture is being drawn: it works "
                                             "again when the drawing ends.");
        control->setToolTip(tip.isEmpty() ? reason : tip + "\n\n" + reason);
        control->setEnabled(false);
    } else if (!refused && working.isValid()) {
        control->setToolTip(working.toString());
        control->setProperty(kWorkingToolTip, QVariant());
        control->setEnabled(true);
    }
}

} // namespace

void TMainForm::showRefusals()
{
    // The series and the language would change the picture being drawn; the datum and a place
    // chosen would change the point of the step running.
    const bool drawing = stepRunning() || m_appearRunning;
    const std::pair<QWidget *, bool> refusals[] = {{SeriesChoice, drawing},
                                                   {LanguageChoice, drawing},
                                                   {DatumChoice, stepRunning()},
                                                   {PlaceSearch, stepRunning()}};
    QWidget *focus = focusWidget();
    bool focusMoved = false;
    for (const auto &[control, refused] : refusals) {
        // Disabling the control with the focus moves it on along the Tab order.
        if (refused && control == focus && control->isEnabled()) {
            m_focusBeforeRefusal = control;
            focusMoved = true;
        }
        showRefusal(control, refused);
    }
    if (focusMoved)
        m_focusDuringRefusal = focusWidget();
    if (!m_focusBeforeRefusal || !m_focusBeforeRefusal->isEnabled())
        return;
    // Back where it was, unless the learner has put it somewhere since.
    if (focusWidget() == m_focusDuringRefusal)
        m_focusBeforeRefusal->setFocus(Qt::OtherFocusReason);
    m_focusBeforeRefusal = nullptr;
    m_focusDuringRefusal = nullptr;
}

QString TMainForm::sheetNumberShown() const
{
    return m_number->number();
}

void TMainForm::FormPaint()
{
    // A repaint while a step runs must not start the zoom-in over its drawing.
    if (view().ZoomFactor != 0 || m_appearRunning || stepRunning())
        return;
    m_appearRunning = true;
    showRefusals();
    indexMap().Appear();
    m_appearRunning = false;
    showRefusals();
    // The opening zoom is over: now PROJ may load for the point in the other datum.
    if (!m_datumLineWanted) {
        m_datumLineWanted = true;
        QTimer::singleShot(0, this, &TMainForm::updateDatumLine);
    }
    quitIfIdle();
}

void TMainForm::FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta)
{
    // During the opening zoom this also draws a frame; the zoom carries on from the new factor.
    indexMap().FormMouseWheel(state().StepIndex, Shift & Qt::ControlModifier, WheelDelta);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && widget->isWidgetType()) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // A purely sideways turn is no turn of the zoom wheel.
            const int delta = wheel->angleDelta().y();
            // An ignored wheel event travels up through the parents: handle it once.
            if (delta != 0 && (wheel != m_lastWheel || wheel->timestamp() != m_lastWheelTime)) {
                m_lastWheel = wheel;
                m_lastWheelTime = wheel->timestamp();
                FormMouseWheel(wheel->modifiers(), delta);
            }
            // Ctrl+wheel zooms the map only: the memo would zoom its own text too.
            if (wheel->modifiers() & Qt::ControlModifier)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos)
{
    if (Shift & Qt::ShiftModifier)
        savePicture("IndexMap.bmp");
    else if (Button == Qt::LeftButton)
        pickPointOnMap(pos);
}

void TMainForm::showPracticeWindow()
{
    if (!practiceWindow) {
        practiceWindow = new PracticeWindow(QRandomGenerator::global()->generate(), nullptr);
        connect(practiceWindow, &PracticeWindow::showMeRequested, this,
                [this](DmsAngle lat, DmsAngle lon, SheetSeries series) {
                    if (!showMe(lat, lon, SystemIndexOf(series)))
                        practiceWindow->showMeRefused();
                });
    }
    practiceWindow->show();
    practiceWindow->raise();
    practiceWindow->activateWindow();
}

bool TMainForm::showMe(const DmsAngle &latitude, const DmsAngle &longitude, int system)
{
    if (stepRunning() || system < 0 || system >= m_session->systemCount())
        return false;
    if (SeriesChoice->currentIndex() != system) {
        SeriesChoice->setCurrentIndex(system);
        chooseSeries(system);
    }
    if (state().StepIndex != -1)
        ClearBtnClick();
    // Practice points are in the datum of the series asked about.
    setDatum(DatumOfSystem(NumberingSystems[size_t(system)]));
    setPointFields(latitude, longitude);
    raise();
    activateWindow();
    NextBtnClick();
    return true;
}

void TMainForm::retranslateUi()
{
    // The panels word the tips of the controls anew; a refusal's reason goes on them again.
    const std::array<QWidget *, 4> refusing = {SeriesChoice, LanguageChoice, DatumChoice,
                                               PlaceSearch};
    for (QWidget *control : refusing)
        control->setProperty(kWorkingToolTip, QVariant());
    m_input->retranslate();
    m_steps->retranslate();
    m_number->retranslate();
    m_toolBar->retranslate();
    OpenRouteAction->setText(tr("Open route or area…"));
    OpenRouteAction->setToolTip(tr("Open a GPX, KML, GeoJSON, Shapefile or GeoPackage file and "
                                   "list the sheets its route, area or points need (Ctrl+O)"));
    describeControls(*this);
    for (QWidget *control : refusing)
        if (!control->isEnabled())
            showRefusal(control, true);
}

void TMainForm::chooseLanguage(int index)
{
    const Language language = index == 1 ? Language::Hindi : Language::English;
    if (stepRunning() || m_appearRunning) {
        m_number->showLanguageInUse();
        return;
    }
    if (language == languageInUse())
        return;
    // Every window hears of it and words its texts again.
    installLanguage(*QCoreApplication::instance(), language);
    // At once, not when the event loop comes round: the window is consistent when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QSettings settings;
    rememberLanguage(settings, language);
}

void TMainForm::changeEvent(QEvent *event)
{
    // Form1 is made last: before it the window is not whole.
    if (event->type() == QEvent::LanguageChange && Form1) {
        retranslateUi();
        m_number->showLanguageInUse();
        for (int system = 0; system < m_session->systemCount(); ++system)
            if (system != m_session->currentSystem())
                m_session->controller(system).retranslate();
        applyView(controller().retranslate());
        updateDatumLine();
    }
    QWidget::changeEvent(event);
}

bool TMainForm::savePicture(const QString &fileName)
{
    QString reason;
    // At the design's size in pixels whatever the screen's ratio, as the file always was.
    if (!Image1->designPicture().save(fileName, "BMP")) {
        QFile probe(fileName);
        reason = probe.open(QIODevice::WriteOnly) ? tr("the picture could not be encoded")
                                                  : FileFailureText(probe, FileAccess::Write);
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot create file \"%1\": %2.").arg(fileName, reason));
        return false;
    }
    return true;
}

bool TMainForm::saveSheetOutline(QString fileName)
{
    if (stepRunning()) {
        Beep();
        return false;
    }
    // Told where the window tells other refusals: over the picture.
    if (Label9->isHidden()) {
        Beep();
        m_number->showDatumNote(tr("No sheet has been found yet, so there is no outline to "
                                   "save: run a walkthrough with START first."),
                                {}, true);
        return false;
    }
    const QString number = sheetNumberShown();
    if (fileName.isEmpty()) {
        fileName = AskOutlineFileName(this, tr("Save sheet outline"),
                                      QString(number).replace('/', '-') + ".geojson");
        if (fileName.isEmpty())
            return false;
    }
    QString reason;
    if (!SaveSheetOutline(number, fileName, {sheetNumberFaultText, datumFaultText}, reason)) {
        QMessageBox::critical(
            this, QApplication::applicationName(),
            tr("Cannot save the outline of %1 in \"%2\": %3.").arg(number, fileName, reason));
        return false;
    }
    return true;
}

void TMainForm::RadioGroup2Click(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        pacer().AnimationSpeed = 2;
        break;
    case 1:
        pacer().AnimationSpeed = 1;
        break;
    case 2:
        pacer().AnimationSpeed = 0;
        break;
    default:
        break;
    }
}

void TMainForm::PerformAction(int Index)
{
    ++m_stepDepth;
    showRefusals();
    applyView(controller().PerformAction(Index));
    finishStep();
}

// Clear may run inside the opening zoom and a step inside either, so the request waits until
// nothing that draws is left on the stack, and is made once however often the window closes.
void TMainForm::quitIfIdle()
{
    if (!m_quitWhenStepEnds || m_quitEmitted || stepRunning() || m_appearRunning)
        return;
    m_quitEmitted = true;
    emit quitRequested();
}

void TMainForm::finishStep()
{
    --m_stepDepth;
    showRefusals();
    quitIfIdle();
}

void TMainForm::readFieldBeingEdited()
{
    // The tool-bar buttons take no focus, so the field keeps it; a step must still use the
    // value the field shows.
    for (int i = 0; i < 6; ++i)
        if (focusWidget() == Edits[size_t(i)])
            EditExit(i);
}

void TMainForm::NextBtnClick()
{
    if (stepRunning())
        return;
    if (state().StepIndex == -1) {
        if (!IsInputOK())
            return;
        if (m_pointFault) {
            QMessageBox::information(this, QApplication::applicationName(),
                                     tr(SystemWordsOf(m_session->system()).needsDatum)
                                         .arg(datumFaultText(*m_pointFault)));
            return;
        }
    } else {
        readFieldBeingEdited();
    }
    // Also between steps: a place chosen there starts the walkthrough again for itself.
    if (const QString refusal = walkthroughRefusalOf(m_session->entry(), m_session->system());
        !refusal.isEmpty()) {
        QMessageBox::information(this, QApplication::applicationName(), refusal);
        return;
    }
    m_number->setMemoFont(12, clBlue);
    PerformAction(controller().prepareNext());
}

void TMainForm::PrevBtnClick()
{
    if (stepRunning() || state().StepIndex <= 0)
        return;
    readFieldBeingEdited();
    const int previous = controller().preparePrevious();
    PrevBtn->setEnabled(false);
    PerformAction(previous);
}

void TMainForm::RepBtnClick()
{
    if (stepRunning() || state().StepIndex < 0)
        return;
    readFieldBeingEdited();
    PerformAction(controller().prepareRepeat());
}

void TMainForm::ClearBtnClick()
{
    if (stepRunning())
        return;
    ++m_stepDepth;
    showRefusals();
    const StepView idle = controller().clear();
    --m_stepDepth;
    applyView(idle);
    quitIfIdle();
}

void TMainForm::chooseSeries(int index)
{
    if (index < 0 || index >= m_session->systemCount() || index == m_session->currentSystem())
        return;
    // No picture mixes the two series: a walkthrough on show starts again, as Clear does.
    if (stepRunning() || m_appearRunning) {
        SeriesChoice->setCurrentIndex(m_session->currentSystem());
        return;
    }
    const bool walkthroughShown = state().StepIndex != -1;
    m_session->setCurrentSystem(index);
    syncPoint();
    ++m_stepDepth;
    showRefusals();
    const StepView idle = controller().clear();
    --m_stepDepth;
    applyView(idle);
    if (walkthroughShown) {
        const QString memoBefore = Memo1->toPlainText();
        m_number->setMemoLines(QStringList(idle.memo) << words(kSeriesChangedLine));
        announceChanges(*this, memoBefore);
    }
    quitIfIdle();
}

void TMainForm::DescBtnClick()
{
    Form1->showDocument();
}

void TMainForm::exitbtnClick()
{
    pacer().AnimationSpeed = 0;
    close();
}

void TMainForm::AboutbtnClick()
{
    ShowAboutBox(this);
}

void TMainForm::Timer1Timer()
{
    if (state().StepIndex < 0 || state().StepIndex >= controller().stepCount())
        return;
    setTextColour(StepLabels[size_t(state().StepIndex)],
                  (state().Timer1Ticks % 2 != 0) ? clFuchsia : clGreen);
    ++state().Timer1Ticks;
}

void TMainForm::Timer2Timer()
{
    const QColor colour = (state().Timer2Ticks % 2 != 0) ? clFuchsia : clPurple;
    if (state().StepIndex == -1)
        m_number->setMemoColour(colour);
    else
        setTextColour(Label9, colour);
    ++state().Timer2Ticks;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (Form1)
        Form1->close();
    if (practiceWindow)
        practiceWindow->close();
    if (routeWindow)
        routeWindow->close();
    // A running step finishes first, in view (at once after Exit); the program ends when it
    // returns. Hiding the window meanwhile would leave the program running unseen.
    if (stepRunning() || m_appearRunning)
        event->ignore();
    else
        event->accept();
    m_quitWhenStepEnds = true;
    quitIfIdle();
}

} // namespace quadrivo
