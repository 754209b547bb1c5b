// SPDX-License-Identifier: MIT
#include "app/mainform.h"

#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/digitedit.h"
#include "app/language.h"
#include "app/numbering_words.h"
#include "app/practicewindow.h"
#include "export/sheet_outline.h"
#include "export/writer_registry.h"
#include "map/map_data.h"
#include "map/projection.h"
#include "numbering/coordinate_pair.h"
#include "numbering/field_parse.h"
#include "numbering/open_series.h"
#include "numbering/quote_text.h"
#include "numbering/sheet_rules.h"
#include "places/place_index.h"
#include "platform/beep.h"
#include "platform/fonts.h"
#include "platform/named_colours.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringListModel>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace quadrivo {

namespace {

constexpr int kToolButtonCount = 7;
// The speed choice's width beside the series choice [pixels].
constexpr int kSpeedWidth = 200;
// How long a window manager may take to maximise the window before the window does it [ms].
constexpr int kMaximiseWaitMs = 500;
// Room a title bar takes besides its text: icon, close box and margins [pixels].
constexpr int kTitleBarButtonsWidth = 120;
// What the input group grew by for the datum's choice and the point in the other datum, and
// the width of the datum's note over the picture [pixels].
constexpr int kDatumRowsHeight = 40;
constexpr int kDatumNoteWidth = 330;


struct InputField {
    const char *startText;
    bool latitude;
    int part; // 0 degrees, 1 minutes, 2 seconds
    QPoint pos;
    int tabPosition;
    FieldRange range() const { return FieldRangeOf(latitude, part); }
};

const InputField kFields[6] = {
    {"24", true, 0, {86, 30}, 0},  {"25", true, 1, {145, 32}, 2},  {"0", true, 2, {211, 32}, 4},
    {"73", false, 0, {86, 64}, 1}, {"25", false, 1, {145, 64}, 3}, {"0", false, 2, {211, 64}, 5},
};

QFont makeFont(const QString &family, int points, bool bold = false)
{
    QFont f(designFamily(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// A tool-bar caption: its colour while the button works, grey while it is off.
void setCaptionColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, c);
        p.setColor(group, QPalette::ButtonText, c);
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, clGray);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, clGray);
    w->setPalette(p);
}

QLabel *makeLabel(QWidget *parent, const QString &text, QRect geometry, const QFont &font,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    setTextColour(label, colour);
    label->setGeometry(geometry);
    return label;
}

// A group box framed as the design draws it: the etched frame runs through the middle of the
// title, so the controls placed just below the title stay clear of it (Qt's own styles put the
// frame under the title, through the column headings).
class DesignGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect frame(0, top, width() - 2, height() - top - 2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

// The tool bar's gradient background.
class GradientBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        gradient.setColorAt(1, QColor(0xE6, 0xE0, 0xC8));
        painter.fillRect(rect(), gradient);
    }
};

DmsAngle &fieldTarget(DmsAngle &latitude, DmsAngle &longitude, int field)
{
    return kFields[field].latitude ? latitude : longitude;
}

int32_t &fieldPart(DmsAngle &a, int part)
{
    return part == 0 ? a.Degrees : part == 1 ? a.Minutes : a.Seconds;
}

} // namespace

TMainForm::TMainForm(std::shared_ptr<PaceClock> clock, QWidget *parent) : QWidget(parent)
{
    if (clock)
        m_pacer.setClock(std::move(clock));
    installFontSubstitutes();
    buildControls();
    FormCreate();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    delete Form1;
    delete practiceWindow;
}

void TMainForm::buildControls()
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

    GroupBox1 = new DesignGroupBox(QString(), Panel1);
    GroupBox1->setGeometry(11, 5, 302, 99 + kDatumRowsHeight);
    GroupBox1->setFont(makeFont("Tahoma", 11, true));
    setTextColour(GroupBox1, clRed);
    Label3 =
        makeLabel(GroupBox1, QString(), {70, 11, 62, 18}, makeFont("Tahoma", 11, true), clGray);
    Label5 =
        makeLabel(GroupBox1, QString(), {139, 11, 52, 18}, makeFont("Tahoma", 11, true), clGray);
    Label7 = makeLabel(GroupBox1, QString(), {200, 11, 63, 18}, makeFont("Tahoma", 11, true),
                       clGray);
    Label1 = makeLabel(GroupBox1, QString(), {16, 30, 56, 16},
                       makeFont("MS Sans Serif", 10, true), clBlack);
    Label2 = makeLabel(GroupBox1, QString(), {3, 65, 69, 16},
                       makeFont("MS Sans Serif", 10, true), clBlack);
    for (QLabel *heading : {Label1, Label2, Label3, Label5, Label7})
        heading->setProperty("designWidth", heading->width());
    for (int i = 0; i < 6; ++i) {
        auto *edit = new DigitEdit(GroupBox1);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setGeometry(QRect(kFields[i].pos, QSize(30, 26)));
        setTextColour(edit, clRed);
        edit->setText(kFields[i].startText);
        connect(edit, &DigitEdit::left, this, [this, i] { EditExit(i); });
        edit->setPasteHandler([this](const QString &text) { return pasteCoordinates(text); });
        Edits[size_t(i)] = edit;
    }
    DatumChoice = new QComboBox(GroupBox1);
    DatumChoice->setObjectName("DatumChoice");
    DatumChoice->setGeometry(10, 93, 282, 24);
    DatumChoice->setFont(makeFont("Tahoma", 9));
    DatumChoice->addItems({QString(), QString()});
    setTextColour(DatumChoice, clBlack);
    connect(DatumChoice, &QComboBox::activated, this, &TMainForm::chooseDatum);
    OtherDatumLabel = makeLabel(GroupBox1, "", {10, 119, 176, 17}, makeFont("Tahoma", 8), clGray);
    OtherDatumLabel->setObjectName("OtherDatumLabel");
    PlaceSearch = new QLineEdit(GroupBox1);
    PlaceSearch->setObjectName("PlaceSearch");
    PlaceSearch->setGeometry(188, 117, 104, 20);
    PlaceSearch->setFont(makeFont("Tahoma", 8));
    setTextColour(PlaceSearch, clBlack);
    // Its clear button shows only over text, and making its icon took some 2 ms of every start:
    // it is made with the first text.
    connect(PlaceSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty() && !PlaceSearch->isClearButtonEnabled())
            PlaceSearch->setClearButtonEnabled(true);
    });
    m_placeModel = new QStringListModel(this);
    m_placeCompleter = new QCompleter(m_placeModel, this);
    // The list is the matcher's, already filtered and ranked; the completer only shows it.
    m_placeCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_placeCompleter->setMaxVisibleItems(10);
    m_placeCompleter->setWidget(PlaceSearch);
    connect(PlaceSearch, &QLineEdit::textEdited, this, &TMainForm::suggestPlaces);
    connect(m_placeCompleter, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this](const QModelIndex &index) {
                if (index.row() >= 0 && size_t(index.row()) < m_suggestedPlaces.size())
                    choosePlace(m_suggestedPlaces[size_t(index.row())]);
            });
    connect(PlaceSearch, &QLineEdit::returnPressed, this, [this] {
        // Enter takes the one best place; several show the list to choose from.
        if (!m_places)
            suggestPlaces(PlaceSearch->text());
        const auto best = m_places->bestMatches(PlaceSearch->text());
        if (best.size() == 1) {
            choosePlace(best.front().index);
        } else {
            suggestPlaces(PlaceSearch->text());
            if (m_suggestedPlaces.empty())
                Beep();
        }
    });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        PlaceSearch->setFocus(Qt::ShortcutFocusReason);
        PlaceSearch->selectAll();
    });
    OtherDatumLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A coordinate pair pasted anywhere in the group, not only into a field.
    auto *paste = new QShortcut(QKeySequence::Paste, GroupBox1);
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this,
            [this] { pasteCoordinates(QGuiApplication::clipboard()->text()); });

    GroupBox2 = new DesignGroupBox(QString(), Panel1);
    GroupBox2->setGeometry(11, 108 + kDatumRowsHeight, 302, 132);
    GroupBox2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(GroupBox2, clBlue);

    RadioGroup2 = new DesignGroupBox(QString(), Panel1);
    // Narrower than designed, to make room beside it for the choice of series.
    RadioGroup2->setGeometry(11, 241 + kDatumRowsHeight, kSpeedWidth, 42);
    RadioGroup2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(RadioGroup2, clMaroon);
    {
        auto *speedRow = new QHBoxLayout(RadioGroup2);
        speedRow->setContentsMargins(6, 2, 4, 2);
        speedRow->setSpacing(2);
        auto *group = new QButtonGroup(RadioGroup2);
        for (int i = 0; i < 3; ++i) {
            SpeedItems[size_t(i)] = new QRadioButton(RadioGroup2);
            SpeedItems[size_t(i)]->setFocusPolicy(Qt::ClickFocus);
            speedRow->addWidget(SpeedItems[size_t(i)]);
            group->addButton(SpeedItems[size_t(i)], i);
        }
        connect(group, &QButtonGroup::idClicked, this, &TMainForm::RadioGroup2Click);
        // Tab enters the group on the chosen item, as radio groups do; the arrows move within.
        for (QRadioButton *item : SpeedItems)
            connect(item, &QRadioButton::toggled, this, [item](bool checked) {
                item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            });
    }

    SeriesGroup = new DesignGroupBox(QString(), Panel1);
    SeriesGroup->setGeometry(11 + kSpeedWidth + 3, 241 + kDatumRowsHeight, 302 - kSpeedWidth - 3,
                             42);
    SeriesGroup->setFont(makeFont("Tahoma", 10, true));
    setTextColour(SeriesGroup, clMaroon);
    {
        auto *row = new QHBoxLayout(SeriesGroup);
        // The box takes the group's whole height: with margins above and below it was too low
        // for the tail of "Open" and for the vowel signs under Hindi letters.
        row->setContentsMargins(4, 0, 4, 0);
        SeriesChoice = new QComboBox(SeriesGroup);
        SeriesChoice->setObjectName("SeriesChoice");
        SeriesChoice->setFont(makeFont("Tahoma", 9));
        SeriesChoice->addItems({QString(), QString()});
        row->addWidget(SeriesChoice);
        connect(SeriesChoice, &QComboBox::activated, this, &TMainForm::chooseSeries);
    }

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(13, 289 + kDatumRowsHeight, 302, 314);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    {
        QPalette p = Memo1->palette();
        p.setColor(QPalette::Base, clCream);
        Memo1->setPalette(p);
    }
    Memo1->setFont(makeFont("Arial", 18));
    setTextColour(Memo1, clNavy);

    // Over the picture's top left corner, which neither the map nor a diagram uses: the panel
    // has no room left that the memo does not need.
    DatumNote = new QLabel(Image1);
    DatumNote->setObjectName("DatumNote");
    DatumNote->setFont(makeFont("Tahoma", 9));
    DatumNote->setWordWrap(true);
    DatumNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DatumNote->setMargin(4);
    DatumNote->setAutoFillBackground(true);
    DatumNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    DatumNote->setFixedWidth(kDatumNoteWidth);
    DatumNote->move(8, 8);
    {
        QPalette p = DatumNote->palette();
        p.setColor(QPalette::Window, clCream);
        DatumNote->setPalette(p);
    }
    DatumNote->hide();

    // The sheet number stands beside its caption, and the Open Series number beside Practice,
    // so that the datum's rows leave the memo its height.
    Label8 = makeLabel(Panel1, QString(), {13, 645, 132, 32}, makeFont("Tahoma", 14, true),
                       clOlive);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->hide();
    Label9 = makeLabel(Panel1, "1", {150, 645, 165, 32}, makeFont("Bookman Old Style", 20, true),
                       clPurple);
    Label9->setObjectName("Label9");
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label9->hide();
    m_label9Text = "1";

    OpenSeriesLabel = makeLabel(Panel1, "", {15, 678, 126, 16}, makeFont("Tahoma", 9), clGray);
    OpenSeriesLabel->setObjectName("OpenSeriesLabel");
    OpenSeriesLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PracticeBtn = new QPushButton(Panel1);
    PracticeBtn->setObjectName("PracticeBtn");
    PracticeBtn->setGeometry(213, 676, 100, 20);
    PracticeBtn->setFont(makeFont("Tahoma", 9, true));
    connect(PracticeBtn, &QPushButton::clicked, this, &TMainForm::showPracticeWindow);
    LanguageChoice = new QComboBox(Panel1);
    LanguageChoice->setObjectName("LanguageChoice");
    LanguageChoice->setGeometry(143, 676, 67, 20);
    LanguageChoice->setFont(makeFont("Tahoma", 8));
    setTextColour(LanguageChoice, clBlack);
    // Each language by its own name, so that it can be found whatever the texts are in.
    LanguageChoice->addItems({QStringLiteral("English"), QStringLiteral("हिन्दी")});
    LanguageChoice->setCurrentIndex(languageInUse() == Language::Hindi ? 1 : 0);
    connect(LanguageChoice, &QComboBox::activated, this, &TMainForm::chooseLanguage);

    ToolBar1 = new GradientBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setFont(makeFont("Tahoma", 12, true));
    outer->addWidget(ToolBar1);
    auto makeButton = [this](const char *name, const QString &caption) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(makeFont("Tahoma", 14, true));
        setCaptionColour(b, clOlive);
        return b;
    };
    PrevBtn = makeButton("PrevBtn", QString());
    NextBtn = makeButton("NextBtn", tr("START"));
    RepBtn = makeButton("RepBtn", QString());
    ClearBtn = makeButton("ClearBtn", QString());
    DescBtn = makeButton("DescBtn", QString());
    exitbtn = makeButton("exitbtn", QString());
    Aboutbtn = makeButton("Aboutbtn", QString());
    PrevBtn->setEnabled(false);
    RepBtn->setEnabled(false);
    connect(PrevBtn, &QToolButton::clicked, this, &TMainForm::PrevBtnClick);
    connect(NextBtn, &QToolButton::clicked, this, &TMainForm::NextBtnClick);
    connect(RepBtn, &QToolButton::clicked, this, &TMainForm::RepBtnClick);
    connect(ClearBtn, &QToolButton::clicked, this, &TMainForm::ClearBtnClick);
    connect(DescBtn, &QToolButton::clicked, this, &TMainForm::DescBtnClick);
    connect(exitbtn, &QToolButton::clicked, this, &TMainForm::exitbtnClick);
    connect(Aboutbtn, &QToolButton::clicked, this, &TMainForm::AboutbtnClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(350);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(450);
    connect(Timer2, &QTimer::timeout, this, &TMainForm::Timer2Timer);

    // Tab order: the memo, the fields down each column, the speed choice.
    QWidget *previous = Memo1;
    for (int pos = 0; pos < 6; ++pos) {
        for (int i = 0; i < 6; ++i) {
            if (kFields[i].tabPosition == pos) {
                setTabOrder(previous, Edits[size_t(i)]);
                previous = Edits[size_t(i)];
            }
        }
    }
    setTabOrder(previous, DatumChoice);
    setTabOrder(DatumChoice, PlaceSearch);
    previous = PlaceSearch;
    for (QRadioButton *item : SpeedItems) {
        setTabOrder(previous, item);
        previous = item;
    }

    setTabOrder(SpeedItems[2], SeriesChoice);
    setTabOrder(SeriesChoice, PracticeBtn);
    setTabOrder(PracticeBtn, LanguageChoice);
    addShortcuts();
    retranslateUi();

    connect(Image1, &PictureBox::painted, this, &TMainForm::FormPaint);
    // FormPaint acts only while no map is shown and nothing draws: not after the frames of a
    // step or a zoom.
    Image1->setPaintedWanted(
        [this] { return m_view.ZoomFactor == 0 && !m_appearRunning && !stepRunning(); });
    connect(Image1, &PictureBox::mousePressed, this, &TMainForm::Image1MouseDown);
    qApp->installEventFilter(this);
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

void TMainForm::layoutToolBar()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int w = (screen ? screen->geometry().width() : 1024) / kToolButtonCount;
    const std::array<QToolButton *, kToolButtonCount> buttons = {
        PrevBtn, NextBtn, RepBtn, ClearBtn, DescBtn, exitbtn, Aboutbtn};
    for (int i = 0; i < kToolButtonCount; ++i)
        buttons[size_t(i)]->setGeometry(i * w, 2, w, 40);
}

void TMainForm::FormCreate()
{
    ReadSpatialData(m_mapData);
    m_indexMap = std::make_unique<IndexMap>(m_mapData, m_view, Image1->canvas(), m_pacer);
    m_indexMap->setScrollBoxSize([this] { return ScrollBox1->size(); });
    m_walkthrough = std::make_unique<Walkthrough>(m_state, *m_indexMap, m_pacer);
    m_controllers[0] =
        std::make_unique<StepController>(m_state, *m_indexMap, *m_walkthrough, OldSeriesStepPlan());
    m_controllers[1] = std::make_unique<StepController>(m_state, *m_indexMap, *m_walkthrough,
                                                        OpenSeriesStepPlan());
    for (const auto &controller : m_controllers)
        controller->setOnStepStarted([this](const StepView &view) { applyView(view); });
    m_controller = m_controllers[0].get();
    m_view.ZoomStep = 0.03125;
    m_view.ZoomFactor = 0;
    m_pacer.AnimationSpeed = 1;
    layoutToolBar();
    SpeedItems[size_t(m_pacer.AnimationSpeed)]->setChecked(true);
    m_state.StepIndex = -1;
    for (size_t i = 0; i < StepLabels.size(); ++i) {
        auto *label = new QLabel(GroupBox2);
        // The toolkit's default face, regular: not the steps box's bold Tahoma.
        QFont f;
        f.setFamily(QApplication::font().family());
        f.setPointSize(12);
        f.setBold(false);
        label->setFont(f);
        setTextColour(label, clBlack);
        label->move(8, 20 + 28 * int(i));
        StepLabels[i] = label;
    }
    m_state.DiagramSide = 400;
    // The point the fields start with.
    for (int field = 0; field < 6; ++field) {
        int32_t value = 0;
        bool ok = false;
        ParseField(kFields[field].startText, value, kFields[field].range().Lowest, ok,
                   kFields[field].range().Highest);
        fieldPart(fieldTarget(m_typedLatitude, m_typedLongitude, field), kFields[field].part) =
            value;
    }
    syncPoint();
    applyView(m_controller->view());
    Timer2->start();
    Form1 = new TForm1(nullptr);
}

void TMainForm::setMemoFont(int points, const QColor &colour)
{
    Memo1->setFont(makeFont("Arial", points));
    setMemoColour(colour);
}

void TMainForm::setMemoLines(const QStringList &lines)
{
    if (lines == m_memoLines)
        return;
    m_memoLines = lines;
    Memo1->clear();
    for (const QString &line : lines)
        Memo1->appendPlainText(line);
    // Appending scrolls to the end; the learner reads from the first instruction.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->ensureCursorVisible();
}

void TMainForm::applyView(const StepView &view)
{
    // Four steps stand 28 pixels apart as designed; five closer, to fit the box.
    const int pitch = view.labels.size() > 4 ? 22 : 28;
    const int firstTop = view.labels.size() > 4 ? 17 : 20;
    for (size_t i = 0; i < StepLabels.size(); ++i) {
        StepLabels[i]->setVisible(i < view.labels.size());
        StepLabels[i]->move(8, firstTop + pitch * int(i));
    }
    for (size_t i = 0; i < view.labels.size() && i < StepLabels.size(); ++i) {
        if (StepLabels[i]->text() != view.captions[qsizetype(i)]) {
            StepLabels[i]->setText(view.captions[qsizetype(i)]);
            StepLabels[i]->adjustSize();
        }
        switch (view.labels[i]) {
        case StepView::Label::Plain:
            setStepLabelStyle(int(i), clBlack, false);
            break;
        case StepView::Label::Running:
            setStepLabelStyle(int(i), clFuchsia, true);
            break;
        case StepView::Label::Done:
            setStepLabelStyle(int(i), clGreen, true);
            break;
        }
    }
    if (view.running) {
        m_state.Timer1Ticks = 1;
        Timer2->stop();
        setTextColour(Label9, clGray);
        Timer1->start();
    }
    // The idle memo is large and purple and blinks; a step's is blue and smaller.
    if (view.idle)
        setMemoFont(16, clPurple);
    else if (m_memoIdle)
        setMemoFont(12, clBlue);
    m_memoIdle = view.idle;
    setMemoLines(view.memo);
    Label8->setVisible(view.numberShown);
    Label9->setVisible(view.numberShown);
    if (view.numberShown && !view.running)
        setLabel9Text(view.number);
    OpenSeriesLabel->setText(view.openSeriesNumber.isEmpty() || !view.numberShown
                                 ? QString()
                                 : tr("Open Series: %1").arg(view.openSeriesNumber));
    SeriesChoice->setEnabled(!view.running);
    LanguageChoice->setEnabled(!view.running);
    DatumChoice->setEnabled(!view.running);
    PrevBtn->setEnabled(view.previous);
    NextBtn->setEnabled(view.next);
    RepBtn->setEnabled(view.repeat);
    ClearBtn->setEnabled(view.clear);
    NextBtn->setText(view.nextIsStart ? tr("START") : tr("Next"));
    if (!view.running && !view.idle) {
        Timer1->stop();
        Timer2->start();
        m_state.Timer2Ticks = 1;
    }
}

void TMainForm::setMemoColour(const QColor &colour)
{
    setTextColour(Memo1, colour);
}

void TMainForm::setLabel9Text(const QString &text)
{
    m_label9Text = text;
    const QFontMetrics metrics(Label9->font());
    Label9->setText(metrics.elidedText(text, Qt::ElideRight, Label9->width()));
}

QString TMainForm::sheetNumberShown() const
{
    return m_label9Text;
}

int TMainForm::speedItemIndex() const
{
    for (int i = 0; i < 3; ++i)
        if (SpeedItems[size_t(i)]->isChecked())
            return i;
    return -1;
}

void TMainForm::setStepLabelStyle(int index, const QColor &colour, bool bold)
{
    QLabel *label = StepLabels[size_t(index)];
    setTextColour(label, colour);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    label->adjustSize();
}

void TMainForm::FormPaint()
{
    // A repaint while a step runs must not start the zoom-in over its drawing.
    if (m_view.ZoomFactor != 0 || m_appearRunning || stepRunning())
        return;
    m_appearRunning = true;
    m_indexMap->Appear();
    m_appearRunning = false;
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
    m_indexMap->FormMouseWheel(m_state.StepIndex, Shift & Qt::ControlModifier, WheelDelta);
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

bool TMainForm::pickPointOnMap(QPoint pos)
{
    if (m_state.StepIndex != -1 || stepRunning() || m_appearRunning)
        return false;
    const std::optional<LatLon> picked = m_indexMap->pointAt(pos);
    if (!picked)
        return false;
    const auto toDm = [](double degrees) {
        const int minutes = static_cast<int>(std::lround(degrees * 60));
        return DmsAngle{minutes / 60, minutes % 60, 0};
    };
    const DmsAngle latitude = toDm(picked->Latitude);
    const DmsAngle longitude = toDm(picked->Longitude);
    // The fields take fewer degrees than the graticule spans.
    if (!PointInFieldRanges(latitude, longitude)) {
        Beep();
        return false;
    }
    setPointFields(latitude, longitude);
    m_typedLatitude = latitude;
    m_typedLongitude = longitude;
    m_exactEntry.reset(); // the point picked is the second under the mouse
    m_datumLineWanted = true;
    syncPoint();
    m_indexMap->drawPickMark(pos);
    return true;
}

void TMainForm::setPointFields(const DmsAngle &latitude, const DmsAngle &longitude)
{
    for (int i = 0; i < 6; ++i) {
        const DmsAngle &angle = kFields[i].latitude ? latitude : longitude;
        const int part = kFields[i].part;
        Edits[size_t(i)]->setText(QString::number(part == 0   ? angle.Degrees
                                                  : part == 1 ? angle.Minutes
                                                              : angle.Seconds));
    }
}

void TMainForm::showPracticeWindow()
{
    if (!practiceWindow) {
        practiceWindow = new PracticeWindow(QRandomGenerator::global()->generate(), nullptr);
        connect(practiceWindow, &PracticeWindow::showMeRequested, this,
                [this](DmsAngle lat, DmsAngle lon, SheetSeries series) {
                    const SeriesFacts *facts = FactsOf(series);
                    if (!showMe(lat, lon, facts && facts->OpenSeries))
                        practiceWindow->showMeRefused();
                });
    }
    practiceWindow->show();
    practiceWindow->raise();
    practiceWindow->activateWindow();
}

bool TMainForm::showMe(const DmsAngle &latitude, const DmsAngle &longitude, bool openSeries)
{
    if (stepRunning())
        return false;
    const int series = openSeries ? 1 : 0;
    if (SeriesChoice->currentIndex() != series) {
        SeriesChoice->setCurrentIndex(series);
        chooseSeries(series);
    }
    if (m_state.StepIndex != -1)
        ClearBtnClick();
    // Practice points are in the datum of the series asked about.
    setDatum(openSeries ? Datum::Wgs84 : Datum::Everest);
    setPointFields(latitude, longitude);
    raise();
    activateWindow();
    NextBtnClick();
    return true;
}

namespace {

struct Binding {
    QToolButton *TMainForm::*button;
    const char *keys[2];
    const char *caption;
    const char *name;
    const char *tip;
};

const Binding kBindings[] = {
    {&TMainForm::NextBtn,
     {"Alt+S", "Alt+N"},
     nullptr, // START or Next, as the step controller says
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Start or next step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm",
                       "Start the walkthrough, or go on to the next step (Alt+S, Alt+N)")},
    {&TMainForm::PrevBtn,
     {"Alt+P", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Previous"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Previous step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Show the previous step again (Alt+P)")},
    {&TMainForm::RepBtn,
     {"Alt+R", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Repeat"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Repeat step"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Show this step again (Alt+R)")},
    {&TMainForm::ClearBtn,
     {"Alt+C", nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Clear"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Clear"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Start over with the index map (Alt+C)")},
    {&TMainForm::DescBtn,
     {nullptr, nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Description"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Description"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Read how the map sheets are numbered")},
    {&TMainForm::exitbtn,
     {nullptr, nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Exit"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "Exit"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "End the program")},
    {&TMainForm::Aboutbtn,
     {nullptr, nullptr},
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About"),
     QT_TRANSLATE_NOOP("quadrivo::TMainForm", "About this program")},
};

} // namespace

void TMainForm::addShortcuts()
{
    for (const Binding &b : kBindings) {
        QToolButton *button = this->*b.button;
        for (const char *keys : b.keys) {
            if (!keys)
                continue;
            auto *shortcut = new QShortcut(QKeySequence(keys), this);
            connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
        }
    }
    // The located sheet's outline for a GIS: from the number's context menu or the keyboard.
    SaveOutlineAction = new QAction(this);
    SaveOutlineAction->setShortcut(QKeySequence("Ctrl+Shift+S"));
    SaveOutlineAction->setShortcutContext(Qt::WindowShortcut);
    connect(SaveOutlineAction, &QAction::triggered, this, [this] { saveSheetOutline(); });
    addAction(SaveOutlineAction);
    Label9->addAction(SaveOutlineAction);
    Label9->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TMainForm::retranslateUi()
{
    GroupBox1->setTitle(tr("Input"));
    Label3->setText(tr("Degrees"));
    Label5->setText(tr("Minuts"));
    Label7->setText(tr("Seconds"));
    Label1->setText(tr("Latitude"));
    Label2->setText(tr("Longitude"));
    // Substituted faces and other languages may run wider than the designed texts: never cut
    // a heading.
    for (QLabel *heading : {Label1, Label2, Label3, Label5, Label7})
        heading->resize(qMax(heading->property("designWidth").toInt(), heading->sizeHint().width()),
                        heading->height());
    DatumChoice->setItemText(0, tr("Everest (old-series maps)"));
    DatumChoice->setItemText(1, tr("WGS 84 (GPS, Open Series maps)"));
    DatumChoice->setAccessibleName(tr("Datum"));
    DatumChoice->setToolTip(
        tr("The datum of the point in the fields. Old-series maps are drawn on the Everest "
           "datum; GPS receivers, phones and the Open Series maps use WGS 84. The same ground "
           "point has coordinates up to some 700 m apart in the two."));
    PlaceSearch->setPlaceholderText(tr("Find a place…"));
    PlaceSearch->setAccessibleName(tr("Find a place"));
    PlaceSearch->setToolTip(tr("Type a town's or village's name (Ctrl+F) and choose it from the "
                               "list: its GPS coordinate fills the fields, in WGS 84"));
    GroupBox2->setTitle(tr("Steps for Calculation"));
    RadioGroup2->setTitle(tr("Speed"));
    const QString speeds[3] = {tr("Slow"), tr("Normal"), tr("Fast")};
    for (size_t i = 0; i < SpeedItems.size(); ++i)
        SpeedItems[i]->setText(speeds[i]);
    SeriesGroup->setTitle(tr("Series"));
    SeriesChoice->setItemText(0, tr("Old"));
    SeriesChoice->setItemText(1, tr("Open"));
    SeriesChoice->setToolTip(
        tr("The series whose sheet numbers the walkthrough finds: the old series of the "
           "India and Adjacent Countries maps, or the Open Series sold today"));
    SeriesChoice->setAccessibleName(tr("Series"));
    Label8->setText(tr("Sheet Number"));
    OpenSeriesLabel->setToolTip(tr("The number of the same sheet in the Open Series Maps"));
    PracticeBtn->setText(tr("Pr&actice..."));
    PracticeBtn->setToolTip(tr("Practise finding sheet numbers of random points"));
    SaveOutlineAction->setText(tr("Save sheet outline…"));
    Label9->setToolTip(tr("The number of the sheet found. Right-click it, or press Ctrl+Shift+S, "
                          "to save its outline as GeoJSON or KML for a GIS"));
    LanguageChoice->setAccessibleName(tr("Language"));
    LanguageChoice->setToolTip(tr("The language of the program's texts"));
    for (const Binding &b : kBindings) {
        QToolButton *button = this->*b.button;
        if (b.caption)
            button->setText(tr(b.caption));
        button->setAccessibleName(tr(b.name));
        button->setToolTip(tr(b.tip));
    }
    for (int i = 0; i < 6; ++i) {
        const QString name =
            QString("%1 %2").arg(kFields[i].latitude ? tr("Latitude") : tr("Longitude"),
                                 kFields[i].part == 0   ? tr("degrees")
                                 : kFields[i].part == 1 ? tr("minutes")
                                                        : tr("seconds"));
        Edits[size_t(i)]->setAccessibleName(name);
        // "Invalid Input" says nothing of the ranges; the fields do.
        Edits[size_t(i)]->setToolTip(tr("%1, %2–%3")
                                         .arg(name)
                                         .arg(kFields[i].range().Lowest)
                                         .arg(kFields[i].range().Highest));
    }
}

void TMainForm::chooseLanguage(int index)
{
    const Language language = index == 1 ? Language::Hindi : Language::English;
    if (stepRunning() || m_appearRunning) {
        LanguageChoice->setCurrentIndex(languageInUse() == Language::Hindi ? 1 : 0);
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
    if (event->type() == QEvent::LanguageChange && m_controller) {
        retranslateUi();
        LanguageChoice->setCurrentIndex(languageInUse() == Language::Hindi ? 1 : 0);
        for (const auto &controller : m_controllers)
            if (controller.get() != m_controller)
                controller->retranslate();
        applyView(m_controller->retranslate());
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
                                                  : probe.errorString();
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot create file \"%1\": %2.").arg(fileName, reason));
        return false;
    }
    return true;
}

bool TMainForm::saveSheetOutline(QString fileName)
{
    if (stepRunning() || Label9->isHidden()) {
        Beep();
        return false;
    }
    const QString number = sheetNumberShown();
    if (fileName.isEmpty()) {
        QString filter;
        fileName = QFileDialog::getSaveFileName(this, tr("Save sheet outline"),
                                                QString(number).replace('/', '-') + ".geojson",
                                                OutlineDialogFilter(), &filter);
        if (fileName.isEmpty())
            return false;
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += OutlineSuffixOfDialogFilter(filter);
    }
    QString reason;
    if (!SaveSheetOutline(number, fileName, {sheetNumberFaultText, datumFaultText}, reason)) {
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot save the outline of %1 in \"%2\": %3.")
                                  .arg(number, fileName, reason));
        return false;
    }
    return true;
}

void TMainForm::EditExit(int field)
{
    int32_t value = 0;
    bool ok = false;
    const InputField &input = kFields[field];
    ParseField(Edits[size_t(field)]->text().toStdString(), value, input.range().Lowest, ok,
               input.range().Highest);
    fieldPart(fieldTarget(m_typedLatitude, m_typedLongitude, field), input.part) = value;
    if (!ok) {
        Beep();
        Edits[size_t(field)]->setText("0");
    }
    // A point typed over a place's is no longer that place.
    if (m_placePoint && *m_placePoint != std::pair{m_typedLatitude, m_typedLongitude}) {
        m_placePoint.reset();
        PlaceSearch->clear();
    }
    m_datumLineWanted = true;
    syncPoint();
}

bool TMainForm::IsInputOK()
{
    bool all = true;
    for (int field = 0; field < 6; ++field) {
        int32_t value = 0;
        bool ok = false;
        const InputField &input = kFields[field];
        ParseField(Edits[size_t(field)]->text().toStdString(), value, input.range().Lowest, ok,
                   input.range().Highest);
        fieldPart(fieldTarget(m_typedLatitude, m_typedLongitude, field), input.part) = value;
        all = all && ok;
    }
    syncPoint();
    if (!all) {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(),
                        tr("Invalid Input"), QMessageBox::Ok, this);
        // The box sizes itself to its short text, which would cut the title bar's "Quadrivo".
        auto *grid = qobject_cast<QGridLayout *>(box.layout());
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
        if (grid)
            grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtonsWidth, 0,
                                          QSizePolicy::Minimum, QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
        box.exec();
    }
    return all;
}

void TMainForm::RadioGroup2Click(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        m_pacer.AnimationSpeed = 2;
        break;
    case 1:
        m_pacer.AnimationSpeed = 1;
        break;
    case 2:
        m_pacer.AnimationSpeed = 0;
        break;
    default:
        break;
    }
}

void TMainForm::PerformAction(int Index)
{
    ++m_stepDepth;
    applyView(m_controller->PerformAction(Index));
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
    if (m_state.StepIndex == -1) {
        if (!IsInputOK())
            return;
        if (m_pointFault) {
            const bool open = m_controller == m_controllers[1].get();
            QMessageBox::information(
                this, QApplication::applicationName(),
                (open ? tr("The Open Series walkthrough needs the point in WGS 84, but %1.")
                      : tr("The old-series walkthrough needs the point on the Everest datum, "
                           "but %1."))
                    .arg(datumFaultText(*m_pointFault)));
            return;
        }
    } else {
        readFieldBeingEdited();
    }
    setMemoFont(12, clBlue);
    PerformAction(m_controller->prepareNext());
}

void TMainForm::PrevBtnClick()
{
    if (stepRunning() || m_state.StepIndex <= 0)
        return;
    readFieldBeingEdited();
    const int previous = m_controller->preparePrevious();
    PrevBtn->setEnabled(false);
    PerformAction(previous);
}

void TMainForm::RepBtnClick()
{
    if (stepRunning() || m_state.StepIndex < 0)
        return;
    readFieldBeingEdited();
    PerformAction(m_controller->prepareRepeat());
}

void TMainForm::ClearBtnClick()
{
    if (stepRunning())
        return;
    ++m_stepDepth;
    const StepView idle = m_controller->clear();
    --m_stepDepth;
    applyView(idle);
    quitIfIdle();
}

void TMainForm::chooseSeries(int index)
{
    StepController *chosen = m_controllers[size_t(index == 1 ? 1 : 0)].get();
    if (chosen == m_controller)
        return;
    // No picture mixes the two series: a walkthrough on show starts again, as Clear does.
    if (stepRunning() || m_appearRunning) {
        SeriesChoice->setCurrentIndex(m_controller == m_controllers[1].get() ? 1 : 0);
        return;
    }
    const bool walkthroughShown = m_state.StepIndex != -1;
    m_controller = chosen;
    syncPoint();
    ++m_stepDepth;
    const StepView idle = m_controller->clear();
    --m_stepDepth;
    applyView(idle);
    if (walkthroughShown)
        setMemoLines(QStringList(idle.memo) << words(kSeriesChangedLine));
    quitIfIdle();
}

void TMainForm::chooseDatum(int index)
{
    const Datum chosen = index == 1 ? Datum::Wgs84 : Datum::Everest;
    if (stepRunning()) {
        DatumChoice->setCurrentIndex(m_datum == Datum::Wgs84 ? 1 : 0);
        return;
    }
    // The fields keep their numbers: the learner says which datum they are in.
    readFieldBeingEdited();
    m_datum = chosen;
    m_datumLineWanted = true;
    syncPoint();
}

void TMainForm::setDatum(Datum datum)
{
    DatumChoice->setCurrentIndex(datum == Datum::Wgs84 ? 1 : 0);
    m_datum = datum;
    m_datumLineWanted = true;
    syncPoint();
}

GeoPoint TMainForm::typedPoint() const
{
    if (const std::optional<ExactEntry> exact = exactEntry())
        return {exact->Latitude.degrees(), exact->Longitude.degrees()};
    return {ToDegrees(m_typedLatitude), ToDegrees(m_typedLongitude)};
}

std::optional<TMainForm::ExactEntry> TMainForm::exactEntry() const
{
    // Fields typed over since no longer show it.
    if (m_exactEntry && m_exactEntry->FieldsLatitude == m_typedLatitude &&
        m_exactEntry->FieldsLongitude == m_typedLongitude)
        return m_exactEntry;
    return std::nullopt;
}

void TMainForm::syncPoint()
{
    // Fields typed over a pasted point or a place's are no longer that point, even if typed back.
    if (!exactEntry())
        m_exactEntry.reset();
    const Datum wanted = m_controller == m_controllers[1].get() ? Datum::Wgs84 : Datum::Everest;
    m_pointFault.reset();
    if (m_datum == wanted) {
        m_state.PointLatitude = m_typedLatitude;
        m_state.PointLongitude = m_typedLongitude;
    } else {
        DatumFault fault = DatumFault::None;
        const std::optional<GeoPoint> point =
            DatumConverter::shared().convert(typedPoint(), m_datum, wanted, fault);
        if (point) {
            m_state.PointLatitude = HoldingSecond(point->Latitude);
            m_state.PointLongitude = HoldingSecond(point->Longitude);
        } else {
            // Off every sheet: a step says the point left it.
            m_state.PointLatitude = {};
            m_state.PointLongitude = {};
            m_pointFault = fault;
        }
    }
    updateDatumLine();
}

void TMainForm::showDatumNote(const QString &text, const QString &details, bool refusal)
{
    setTextColour(DatumNote, refusal ? clRed : clMaroon);
    DatumNote->setText(text);
    DatumNote->setToolTip(details);
    DatumNote->adjustSize();
    DatumNote->setVisible(!text.isEmpty());
}

void TMainForm::updateDatumLine()
{
    if (!m_datumLineWanted)
        return;
    if (!PointInFieldRanges(m_typedLatitude, m_typedLongitude)) {
        OtherDatumLabel->clear();
        showDatumNote({}, {}, false);
        return;
    }
    const PointReading reading = ReadPoint(typedPoint(), m_datum, DatumConverter::shared());
    const Datum other = m_datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    const QString otherPoint =
        reading.Converted
            ? tr("%1: %2").arg(datumName(other), QString::fromStdString(FormatPoint(reading.in(other))))
            : tr("%1: no transformation holds here").arg(datumName(other));
    // A point finer than the fields' seconds is numbered as given: the line says so, and the
    // other datum's point moves into the note.
    const std::optional<ExactEntry> exact = exactEntry();
    const bool finerThanFields =
        exact && !(exact->Latitude.isWholeSecond() && exact->Longitude.isWholeSecond());
    if (finerThanFields) {
        OtherDatumLabel->setText(tr("Exact: %1 N %2 E")
                                     .arg(QString::fromStdString(FormatExact(exact->Latitude)),
                                          QString::fromStdString(FormatExact(exact->Longitude))));
        OtherDatumLabel->setToolTip(tr("The numbers come from the point exactly as given; the "
                                       "fields show the second that holds it, which lies in the "
                                       "same sheets."));
    } else {
        OtherDatumLabel->setText(otherPoint);
        OtherDatumLabel->setToolTip(reading.Converted ? tr("The same ground point in %1, to the "
                                                           "second that holds it")
                                                            .arg(datumName(other))
                                                      : datumFaultText(reading.Fault));
    }
    // Short lines here; every scale's in the tooltip, as the command line prints them.
    QStringList brief;
    if (finerThanFields)
        brief << tr("%1.").arg(otherPoint);
    const SheetLine *coarsestNear = nullptr;
    const SheetLine *finestChanged = nullptr;
    for (const SheetLine &line : reading.Lines) {
        if (!line.NearEdge.empty() && !coarsestNear)
            coarsestNear = &line;
        if (!line.IgnoringDatum.empty())
            finestChanged = &line;
    }
    if (!reading.Converted)
        brief << tr("No transformation holds here, so only the %1 numbers are known.")
                     .arg(m_datum == Datum::Everest ? tr("old-series") : tr("Open Series"));
    if (coarsestNear) {
        QStringList sheets;
        for (const std::string &n : coarsestNear->NearEdge)
            sheets << sheetNumberWords(n);
        brief << tr("Near an edge: %1 or %2 at %3 and larger scales; the datum shift is known "
                    "only to about 22 m.")
                     .arg(QStringList(sheets.mid(0, sheets.size() - 1)).join(", "), sheets.last(),
                          QString::fromLatin1(FactsOf(coarsestNear->Series)->ScaleName));
    }
    if (finestChanged)
        brief << (m_datum == Datum::Wgs84
                      ? tr("Read straight off, this GPS point gives %1; on the old series' "
                           "Everest datum it lies in %2.")
                      : tr("Read straight off, this point gives %1; in the Open Series' WGS 84 "
                           "it lies in %2."))
                     .arg(sheetNumberWords(finestChanged->IgnoringDatum),
                          sheetNumberWords(finestChanged->Number));
    showDatumNote(brief.join(' '), datumNotes(reading).join("\n\n"), false);
}

bool TMainForm::pasteCoordinates(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A number for one field goes into that field.
    static const QRegularExpression oneNumber("^\\d{1,3}$");
    if (oneNumber.match(trimmed).hasMatch())
        return false;
    m_datumLineWanted = true;
    if (stepRunning()) {
        Beep();
        return true;
    }
    const std::optional<CoordinatePair> pair = ParseCoordinatePair(trimmed.toStdString());
    const QString shown = QString::fromStdString(QuoteForMessage(trimmed.toStdString()));
    if (!pair) {
        Beep();
        showDatumNote(tr("Cannot read %1 as a latitude and longitude; paste, for example, "
                         "28.6, 77.2495 or 28°36'N 77°14'58\"E.")
                          .arg(shown),
                      {}, true);
        return true;
    }
    // The fields show the second that holds the point, which lies on its side of every edge;
    // the numbers come from the point exactly as pasted.
    const DmsAngle latitude = pair->Latitude.holdingDms();
    const DmsAngle longitude = pair->Longitude.holdingDms();
    if (pair->Latitude.Units < 0 || pair->Longitude.Units < 0 ||
        !PointInFieldRanges(latitude, longitude)) {
        Beep();
        showDatumNote(tr("The point %1 lies beyond the fields: latitude %2° to %3° N, longitude "
                         "%4° to %5° E.")
                          .arg(shown)
                          .arg(LatitudeDegreesRange.Lowest)
                          .arg(LatitudeDegreesRange.Highest)
                          .arg(LongitudeDegreesRange.Lowest)
                          .arg(LongitudeDegreesRange.Highest),
                      {}, true);
        return true;
    }
    // GPS receivers, phones and web maps give decimal degrees and geo: URIs in WGS 84; degrees,
    // minutes and seconds may come off either kind of map, so the datum chosen stays.
    if (pair->Form != PairForm::DegreesMinutesSeconds) {
        DatumChoice->setCurrentIndex(1);
        m_datum = Datum::Wgs84;
    }
    setPointFields(latitude, longitude);
    m_typedLatitude = latitude;
    m_typedLongitude = longitude;
    m_exactEntry = ExactEntry{pair->Latitude, pair->Longitude, latitude, longitude};
    syncPoint();
    return true;
}

void TMainForm::suggestPlaces(const QString &text)
{
    if (!m_places) {
        m_places = std::make_unique<PlaceIndex>();
        QString error;
        if (!PlaceIndex::loadResource(*m_places, &error))
            qWarning("The place index could not be read: %s", qPrintable(error));
    }
    m_suggestedPlaces.clear();
    QStringList labels;
    std::vector<PlaceMatch> matches = m_places->search(text, 12);
    // Nothing begins or holds the text: the nearest spellings ("darjeeling" for Dārjiling).
    if (matches.empty())
        matches = m_places->suggestions(text, 6);
    for (const PlaceMatch &match : matches) {
        m_suggestedPlaces.push_back(match.index);
        labels << m_places->label(match.index);
    }
    m_placeModel->setStringList(labels);
    // The list is made on the first search, not with the window: wide enough for "Name, State".
    m_placeCompleter->popup()->setMinimumWidth(260);
    if (labels.isEmpty())
        m_placeCompleter->popup()->hide();
    else
        m_placeCompleter->complete();
}

QStringList TMainForm::placeSuggestions() const
{
    return m_placeModel->stringList();
}

bool TMainForm::choosePlace(int placeIndex)
{
    if (!m_places || placeIndex < 0 || size_t(placeIndex) >= m_places->places().size() ||
        stepRunning())
        return false;
    const Place &place = m_places->places()[size_t(placeIndex)];
    const ExactAngle exactLatitude = ExactAngle::fromDouble(place.latitude);
    const ExactAngle exactLongitude = ExactAngle::fromDouble(place.longitude);
    const DmsAngle latitude = exactLatitude.holdingDms();
    const DmsAngle longitude = exactLongitude.holdingDms();
    if (!PointInFieldRanges(latitude, longitude)) {
        Beep();
        showDatumNote(tr("%1 lies beyond the fields' latitudes and longitudes.")
                          .arg(m_places->label(placeIndex)),
                      {}, true);
        return false;
    }
    // GeoNames gives WGS 84, as GPS does.
    DatumChoice->setCurrentIndex(1);
    m_datum = Datum::Wgs84;
    m_datumLineWanted = true;
    setPointFields(latitude, longitude);
    m_typedLatitude = latitude;
    m_typedLongitude = longitude;
    m_exactEntry = ExactEntry{exactLatitude, exactLongitude, latitude, longitude};
    m_placePoint = std::pair{latitude, longitude};
    syncPoint();
    PlaceSearch->setText(m_places->label(placeIndex));
    PlaceSearch->setCursorPosition(0);
    m_placeCompleter->popup()->hide();
    if (m_state.StepIndex == -1 && !m_appearRunning) {
        const PixelPoint pixel = m_indexMap->MapToScreen(ProjectToMap(place.latitude, place.longitude));
        m_indexMap->drawPickMark(QPoint(pixel.x, pixel.y));
    }
    return true;
}

void TMainForm::DescBtnClick()
{
    Form1->showDocument();
}

void TMainForm::exitbtnClick()
{
    m_pacer.AnimationSpeed = 0;
    close();
}

void TMainForm::AboutbtnClick()
{
    ShowAboutBox(this);
}

void TMainForm::Timer1Timer()
{
    if (m_state.StepIndex < 0 || m_state.StepIndex >= m_controller->stepCount())
        return;
    setTextColour(StepLabels[size_t(m_state.StepIndex)],
                  (m_state.Timer1Ticks % 2 != 0) ? clFuchsia : clGreen);
    ++m_state.Timer1Ticks;
}

void TMainForm::Timer2Timer()
{
    const QColor colour = (m_state.Timer2Ticks % 2 != 0) ? clFuchsia : clPurple;
    if (m_state.StepIndex == -1)
        setMemoColour(colour);
    else
        setTextColour(Label9, colour);
    ++m_state.Timer2Ticks;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (Form1)
        Form1->close();
    if (practiceWindow)
        practiceWindow->close();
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
