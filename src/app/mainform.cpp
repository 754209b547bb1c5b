// SPDX-License-Identifier: MIT
#include "app/mainform.h"

#include "app/aboutbox.h"
#include "app/descriptionform.h"
#include "app/digitedit.h"
#include "app/practicewindow.h"
#include "map/map_data.h"
#include "map/projection.h"
#include "numbering/field_parse.h"
#include "numbering/open_series.h"
#include "numbering/sheet_rules.h"
#include "platform/beep.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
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
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace quadrivo {

const char *const kIdleLine1 =
    "Enter the Latitude and Longitude of Point of Interest and Press Start Button.";
const char *const kIdleLine2 =
    "The programme will guide and show you how to find out the number of Topographical Maps.";

const char *const kOutsideCoverageLine =
    "Your point lies outside the area covered by this series of maps, so its sheets have no "
    "number (#).";
const char *const kOutsideSheetLine =
    "Your point now lies outside this sheet, so no block holds it. Press Clear to start again.";

namespace {

const QColor clRed(0xFF, 0x00, 0x00);
const QColor clCream(0xFF, 0xFB, 0xF0);
const QColor clGray(0x80, 0x80, 0x80);
const QColor clBlack(0x00, 0x00, 0x00);
const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clMaroon(0x80, 0x00, 0x00);
const QColor clNavy(0x00, 0x00, 0x80);
const QColor clPurple(0x80, 0x00, 0x80);
const QColor clOlive(0x80, 0x80, 0x00);
const QColor clFuchsia(0xFF, 0x00, 0xFF);
const QColor clGreen(0x00, 0x80, 0x00);

constexpr int kToolButtonCount = 7;
// How long a window manager may take to maximise the window before the window does it [ms].
constexpr int kMaximiseWaitMs = 500;
// Room a title bar takes besides its text: icon, close box and margins [pixels].
constexpr int kTitleBarButtonsWidth = 120;

const char *const kStepCaptions[4] = {
    "Find 1:1M Sheet Number",
    "Calculate 1:250,000 Sheet Number",
    "Calculate 1:50,000 Sheet Number",
    "Calculate 1:25,000 Sheet Number",
};

const std::vector<const char *> kStepLines[4] = {
    {"Locate your point using Latitude and Longitude value on Index Map of India and read the "
     "Index number"},
    {"Draw a rectangle representing 1:1M sheet and write corner Lat. Long.from Index map of "
     "India.",
     "Divide the rectangle of 1:1M sheet into 16 parts by drawing 4 vertical and 4 horozontal "
     "lines at equall interval and write the lat. long. value for divisions.",
     "Write alphabets from A to P in all 16 bloacks starting from left top in downward "
     "direction.",
     "Now locate input point i.e. lat. long. on the drawing and read the alphabet of the block. "
     "The sheet number for 1:250K scale will be index number and alphabet as given below"},
    {"Draw a rectangle representing 1:250K sheet and write corner Lat. Long.",
     "Divide the rectangle into 16 parts by drawing 4 vertical and 4 horozontal lines at equall "
     "interval and write the lat. long. value for divisions.",
     "Write numbers from 1 to 16 in all 16 bloacks starting from left top in downward "
     "direction.",
     "Now locate input point i.e. lat. long. on the drawing and read the number of the block. "
     "The sheet number for 1:50K scale will be 1:250K sheet number and block number (1..16) as "
     "shown below"},
    {"Draw a rectangle representing 1:50K sheet and write corner Lat.Long.",
     "Divide the rectangle into 4 parts by dividing it into 2 equall vertical and horozontal "
     "divisions",
     "Write the lat. long. for divisions",
     "Write NW, NE, SW and SE in the top left, top right, bottom left and bottom right blocks.",
     "Now locate input point i.e. lat. long. on the drawing and read the directional letters "
     "from the block. The sheet number for 1:25K scale will be 1:50K sheet number and "
     "directional alphabet in block as shown below"},
};

// Series of the sheet each step divides, and the block series it draws.
constexpr SheetSeries kParentSeries[4] = {0, 1, 2, 4};
constexpr SheetSeries kBlockSeries[4] = {1, 2, 4, 5};

struct InputField {
    const char *startText;
    int lowest;
    int highest;
    bool latitude;
    int part; // 0 degrees, 1 minutes, 2 seconds
    QPoint pos;
    int tabPosition;
};

const InputField kFields[6] = {
    {"24", 4, 37, true, 0, {86, 30}, 0},   {"25", 0, 59, true, 1, {145, 32}, 2},
    {"0", 0, 59, true, 2, {211, 32}, 4},   {"73", 68, 97, false, 0, {86, 64}, 1},
    {"25", 0, 59, false, 1, {145, 64}, 3}, {"0", 0, 59, false, 2, {211, 64}, 5},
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

DmsAngle &fieldTarget(WalkthroughState &s, int field)
{
    return kFields[field].latitude ? s.PointLatitude : s.PointLongitude;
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
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setWidgetResizable(true);
    // A click on the picture or the panel must not take the focus from a field being edited,
    // and Tab must not stop on a control nobody sees.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(ScrollBox1, 1);

    auto *inner = new QWidget;
    inner->setMinimumSize(321 + 200, 696);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ScrollBox1->setWidget(inner);

    Panel1 = new QWidget(inner);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(321);
    row->addWidget(Panel1);

    Image1 = new PictureBox(inner);
    Image1->setObjectName("Image1");
    row->addWidget(Image1, 1);

    GroupBox1 = new DesignGroupBox("Input", Panel1);
    GroupBox1->setGeometry(11, 5, 302, 99);
    GroupBox1->setFont(makeFont("Tahoma", 11, true));
    setTextColour(GroupBox1, clRed);
    Label3 =
        makeLabel(GroupBox1, "Degrees", {70, 11, 62, 18}, makeFont("Tahoma", 11, true), clGray);
    Label5 =
        makeLabel(GroupBox1, "Minuts", {139, 11, 52, 18}, makeFont("Tahoma", 11, true), clGray);
    Label7 =
        makeLabel(GroupBox1, "Seconds", {200, 11, 63, 18}, makeFont("Tahoma", 11, true), clGray);
    Label1 = makeLabel(GroupBox1, "Latitude", {16, 30, 56, 16}, makeFont("MS Sans Serif", 10, true),
                       clBlack);
    Label2 = makeLabel(GroupBox1, "Longitude", {3, 65, 69, 16}, makeFont("MS Sans Serif", 10, true),
                       clBlack);
    // Substituted faces may run wider than the designed ones: never cut a heading.
    for (QLabel *heading : {Label1, Label2, Label3, Label5, Label7})
        heading->resize(qMax(heading->width(), heading->sizeHint().width()), heading->height());
    for (int i = 0; i < 6; ++i) {
        auto *edit = new DigitEdit(GroupBox1);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setGeometry(QRect(kFields[i].pos, QSize(30, 26)));
        setTextColour(edit, clRed);
        edit->setText(kFields[i].startText);
        connect(edit, &DigitEdit::left, this, [this, i] { EditExit(i); });
        Edits[size_t(i)] = edit;
    }

    GroupBox2 = new DesignGroupBox("Steps for Calculation", Panel1);
    GroupBox2->setGeometry(11, 108, 302, 132);
    GroupBox2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(GroupBox2, clBlue);

    RadioGroup2 = new DesignGroupBox("Speed", Panel1);
    RadioGroup2->setGeometry(11, 241, 302, 42);
    RadioGroup2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(RadioGroup2, clMaroon);
    {
        auto *speedRow = new QHBoxLayout(RadioGroup2);
        speedRow->setContentsMargins(8, 2, 8, 2);
        const char *items[3] = {"Slow", "Normal", "Fast"};
        auto *group = new QButtonGroup(RadioGroup2);
        for (int i = 0; i < 3; ++i) {
            SpeedItems[size_t(i)] = new QRadioButton(items[i], RadioGroup2);
            SpeedItems[size_t(i)]->setFocusPolicy(Qt::ClickFocus);
            speedRow->addWidget(SpeedItems[size_t(i)], 1);
            group->addButton(SpeedItems[size_t(i)], i);
        }
        connect(group, &QButtonGroup::idClicked, this, &TMainForm::RadioGroup2Click);
        // Tab enters the group on the chosen item, as radio groups do; the arrows move within.
        for (QRadioButton *item : SpeedItems)
            connect(item, &QRadioButton::toggled, this, [item](bool checked) {
                item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            });
    }

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(13, 289, 302, 314);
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

    Label8 = makeLabel(Panel1, "Sheet Number", {88, 603, 136, 23}, makeFont("Tahoma", 14, true),
                       clOlive);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->hide();
    Label9 = makeLabel(Panel1, "1", {64, 626, 185, 32}, makeFont("Bookman Old Style", 20, true),
                       clPurple);
    Label9->setObjectName("Label9");
    Label9->setAlignment(Qt::AlignCenter);
    Label9->hide();
    m_label9Text = "1";

    OpenSeriesLabel = makeLabel(Panel1, "", {40, 658, 233, 16}, makeFont("Tahoma", 9), clGray);
    OpenSeriesLabel->setObjectName("OpenSeriesLabel");
    OpenSeriesLabel->setAlignment(Qt::AlignCenter);
    OpenSeriesLabel->setToolTip(tr("The number of the same sheet in the Open Series Maps"));
    PracticeBtn = new QPushButton(tr("Pr&actice..."), Panel1);
    PracticeBtn->setObjectName("PracticeBtn");
    PracticeBtn->setGeometry(110, 673, 100, 22);
    PracticeBtn->setFont(makeFont("Tahoma", 9, true));
    PracticeBtn->setToolTip(tr("Practise finding sheet numbers of random points"));
    connect(PracticeBtn, &QPushButton::clicked, this, &TMainForm::showPracticeWindow);

    ToolBar1 = new GradientBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(46);
    ToolBar1->setFont(makeFont("Tahoma", 12, true));
    outer->addWidget(ToolBar1);
    auto makeButton = [this](const char *name, const char *caption) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(makeFont("Tahoma", 14, true));
        setCaptionColour(b, clOlive);
        return b;
    };
    PrevBtn = makeButton("PrevBtn", "Previous");
    NextBtn = makeButton("NextBtn", "START");
    RepBtn = makeButton("RepBtn", "Repeat");
    ClearBtn = makeButton("ClearBtn", "Clear");
    DescBtn = makeButton("DescBtn", "Description");
    exitbtn = makeButton("exitbtn", "Exit");
    Aboutbtn = makeButton("Aboutbtn", "About");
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
    for (QRadioButton *item : SpeedItems) {
        setTabOrder(previous, item);
        previous = item;
    }

    setTabOrder(SpeedItems[2], PracticeBtn);
    addShortcuts();

    connect(Image1, &PictureBox::painted, this, &TMainForm::FormPaint);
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
    m_view.ZoomStep = 0.03125;
    m_view.ZoomFactor = 0;
    m_pacer.AnimationSpeed = 1;
    layoutToolBar();
    SpeedItems[size_t(m_pacer.AnimationSpeed)]->setChecked(true);
    m_state.StepIndex = -1;
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(GroupBox2);
        // The toolkit's default face, regular: not the steps box's bold Tahoma.
        QFont f;
        f.setFamily(QApplication::font().family());
        f.setPointSize(12);
        f.setBold(false);
        label->setFont(f);
        setTextColour(label, clBlack);
        label->move(8, 20 + 28 * i);
        StepLabels[size_t(i)] = label;
    }
    for (int i = 0; i < 4; ++i) {
        StepLabels[size_t(i)]->setText(kStepCaptions[i]);
        StepLabels[size_t(i)]->adjustSize();
    }
    m_state.DiagramSide = 400;
    setMemoFont(16, clPurple);
    setMemoLines({kIdleLine1, kIdleLine2});
    Timer2->start();
    Form1 = new TForm1(nullptr);
}

void TMainForm::setMemoFont(int points, const QColor &colour)
{
    Memo1->setFont(makeFont("Arial", points));
    setMemoColour(colour);
}

void TMainForm::setMemoLines(const std::vector<const char *> &lines)
{
    Memo1->clear();
    for (const char *line : lines)
        Memo1->appendPlainText(line);
    showMemoFromTop();
}

void TMainForm::addMemoLine(const char *line)
{
    Memo1->appendPlainText(line);
    showMemoFromTop();
}

void TMainForm::showMemoFromTop()
{
    // Appending scrolls to the end; the learner reads from the first instruction.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->ensureCursorVisible();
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
    if (m_state.StepIndex != -1 || stepRunning() || m_appearRunning || m_view.MapScale <= 0)
        return false;
    // The inverse of MapToScreen, at the pixel's centre.
    const MapBox &w = m_mapData.WorldExtent;
    const MapPoint point{(pos.x() - m_view.MapOffsetX) / m_view.MapScale + w.Xmin,
                         (m_view.ViewRect.Bottom - pos.y() - m_view.MapOffsetY) / m_view.MapScale +
                             w.Ymin};
    double lat = 0;
    double lon = 0;
    if (!MapToLatLon(point, lat, lon) || lat < kParallelSouth || lat >= kParallelNorth ||
        lon < kMeridianWest || lon >= kMeridianEast)
        return false;
    const auto toDm = [](double degrees) {
        const int minutes = static_cast<int>(std::lround(degrees * 60));
        return DmsAngle{minutes / 60, minutes % 60, 0};
    };
    const DmsAngle latitude = toDm(lat);
    const DmsAngle longitude = toDm(lon);
    // The fields accept degrees 4-37 north and 68-97 east only.
    if (latitude.Degrees < kFields[0].lowest || latitude.Degrees > kFields[0].highest ||
        longitude.Degrees < kFields[3].lowest || longitude.Degrees > kFields[3].highest) {
        Beep();
        return false;
    }
    setPointFields(latitude, longitude);
    m_state.PointLatitude = latitude;
    m_state.PointLongitude = longitude;
    // A small cross marks the point until the map is drawn again.
    Canvas &canvas = Image1->canvas();
    canvas.setPenMode(Canvas::PenMode::Copy);
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setPenWidth(2);
    canvas.setPenColor(clRed);
    canvas.moveTo(pos.x() - 6, pos.y());
    canvas.lineTo(pos.x() + 7, pos.y());
    canvas.moveTo(pos.x(), pos.y() - 6);
    canvas.lineTo(pos.x(), pos.y() + 7);
    canvas.setPenWidth(1);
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
                [this](DmsAngle lat, DmsAngle lon) {
                    if (!showMe(lat, lon))
                        practiceWindow->showMeRefused();
                });
    }
    practiceWindow->show();
    practiceWindow->raise();
    practiceWindow->activateWindow();
}

bool TMainForm::showMe(const DmsAngle &latitude, const DmsAngle &longitude)
{
    if (stepRunning())
        return false;
    if (m_state.StepIndex != -1)
        ClearBtnClick();
    setPointFields(latitude, longitude);
    raise();
    activateWindow();
    NextBtnClick();
    return true;
}

void TMainForm::addShortcuts()
{
    struct Binding {
        QToolButton *button;
        const char *keys[2];
        const char *name;
        const char *tip;
    };
    const Binding bindings[] = {
        {NextBtn,
         {"Alt+S", "Alt+N"},
         "Start or next step",
         "Start the walkthrough, or go on to the next step (Alt+S, Alt+N)"},
        {PrevBtn, {"Alt+P", nullptr}, "Previous step", "Show the previous step again (Alt+P)"},
        {RepBtn, {"Alt+R", nullptr}, "Repeat step", "Show this step again (Alt+R)"},
        {ClearBtn, {"Alt+C", nullptr}, "Clear", "Start over with the index map (Alt+C)"},
        {DescBtn, {nullptr, nullptr}, "Description", "Read how the map sheets are numbered"},
        {exitbtn, {nullptr, nullptr}, "Exit", "End the program"},
        {Aboutbtn, {nullptr, nullptr}, "About", "About this program"},
    };
    for (const Binding &b : bindings) {
        b.button->setAccessibleName(b.name);
        b.button->setToolTip(tr(b.tip));
        for (const char *keys : b.keys) {
            if (!keys)
                continue;
            auto *shortcut = new QShortcut(QKeySequence(keys), this);
            QToolButton *button = b.button;
            connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
        }
    }
    for (int i = 0; i < 6; ++i) {
        const QString name =
            QString("%1 %2").arg(kFields[i].latitude ? tr("Latitude") : tr("Longitude"),
                                 kFields[i].part == 0   ? tr("degrees")
                                 : kFields[i].part == 1 ? tr("minutes")
                                                        : tr("seconds"));
        Edits[size_t(i)]->setAccessibleName(name);
        // "Invalid Input" says nothing of the ranges; the fields do.
        Edits[size_t(i)]->setToolTip(
            tr("%1, %2–%3").arg(name).arg(kFields[i].lowest).arg(kFields[i].highest));
    }
}

void TMainForm::showOpenSeries()
{
    const SheetSeries series = m_state.CurrentSeries;
    std::string number;
    if (series == 1 || series == 2 || series == 4)
        number = OpenSeriesNumber(m_state.PointLongitude, m_state.PointLatitude, series);
    OpenSeriesLabel->setText(
        number.empty() ? QString() : tr("Open Series: %1").arg(QString::fromStdString(number)));
}

bool TMainForm::savePicture(const QString &fileName)
{
    QString reason;
    if (!Image1->picture().save(fileName, "BMP")) {
        QFile probe(fileName);
        reason = probe.open(QIODevice::WriteOnly) ? tr("the picture could not be encoded")
                                                  : probe.errorString();
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot create file \"%1\": %2.").arg(fileName, reason));
        return false;
    }
    return true;
}

void TMainForm::EditExit(int field)
{
    int32_t value = 0;
    bool ok = false;
    const InputField &input = kFields[field];
    ParseField(Edits[size_t(field)]->text().toStdString(), value, input.lowest, ok, input.highest);
    fieldPart(fieldTarget(m_state, field), input.part) = value;
    if (!ok) {
        Beep();
        Edits[size_t(field)]->setText("0");
    }
}

bool TMainForm::IsInputOK()
{
    bool all = true;
    for (int field = 0; field < 6; ++field) {
        int32_t value = 0;
        bool ok = false;
        const InputField &input = kFields[field];
        ParseField(Edits[size_t(field)]->text().toStdString(), value, input.lowest, ok,
                   input.highest);
        fieldPart(fieldTarget(m_state, field), input.part) = value;
        all = all && ok;
    }
    if (!all) {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), "Invalid Input",
                        QMessageBox::Ok, this);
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
    setStepLabelStyle(Index, clFuchsia, true);
    m_state.Timer1Ticks = 1;
    Timer2->stop();
    setTextColour(Label9, clGray);
    Timer1->start();
    PrevBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    RepBtn->setEnabled(false);
    ClearBtn->setEnabled(false);
    Image1->canvas().setPenMode(Canvas::PenMode::Copy);

    setMemoLines(kStepLines[Index]);
    if (Index == 1)
        m_indexMap->DisAppear();

    bool located = true;
    if (Index == 0) {
        m_indexMap->Appear();
        m_state.CurrentSeries = 1;
        m_walkthrough->FindIndexNo();
        // A field left with a bad value holds 0, off the index map: no sheet to divide next.
        located = m_state.PointLocated;
        NextBtn->setText("Next");
    } else {
        m_state.CurrentSeries = kParentSeries[Index];
        m_state.SheetNumberText =
            BuildSheetNumber(m_state.PointLongitude, m_state.PointLatitude, m_state.CurrentSeries);
        m_state.CurrentSeries = kBlockSeries[Index];
        located = m_walkthrough->FindNumberAfterIndexNo(kBlockSeries[Index]);
        m_view.ZoomFactor = 1.0;
    }

    const std::string number =
        BuildSheetNumber(m_state.PointLongitude, m_state.PointLatitude, m_state.CurrentSeries);
    if (Index == 0 && number == "#")
        addMemoLine(kOutsideCoverageLine);
    // The point was moved off the sheet after the last step: no block holds it, and the next
    // diagram would divide a sheet that was never located.
    if (!located && Index > 0)
        addMemoLine(kOutsideSheetLine);
    Label8->show();
    Label9->show();
    setLabel9Text(QString::fromStdString(number));
    showOpenSeries();
    Timer1->stop();
    PrevBtn->setEnabled(Index > 0);
    NextBtn->setEnabled(Index < 3 && located);
    RepBtn->setEnabled(true);
    ClearBtn->setEnabled(true);
    Timer2->start();
    m_state.Timer2Ticks = 1;
    setStepLabelStyle(Index, clGreen, true);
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
    } else {
        readFieldBeingEdited();
    }
    setMemoFont(12, clBlue);
    if (m_state.StepIndex <= 2)
        ++m_state.StepIndex;
    PerformAction(m_state.StepIndex);
}

void TMainForm::PrevBtnClick()
{
    if (stepRunning() || m_state.StepIndex <= 0)
        return;
    readFieldBeingEdited();
    if (m_state.CurrentSeries == 4)
        m_state.CurrentBounds = m_state.BoundsHistory[1];
    else if (m_state.CurrentSeries == 5)
        m_state.CurrentBounds = m_state.BoundsHistory[2];
    // Bounds from the history were located; step 0 locates its own.
    m_state.PointLocated = true;
    --m_state.StepIndex;
    PrevBtn->setEnabled(false);
    PerformAction(m_state.StepIndex);
}

void TMainForm::RepBtnClick()
{
    if (stepRunning() || m_state.StepIndex < 0)
        return;
    readFieldBeingEdited();
    m_state.CurrentBounds = m_state.SavedBounds;
    m_state.PointLocated = true; // the sheet on show was located by the step before
    PerformAction(m_state.StepIndex);
}

void TMainForm::ClearBtnClick()
{
    if (stepRunning())
        return;
    ++m_stepDepth;
    m_view.ZoomFactor = 0;
    m_indexMap->Appear();
    --m_stepDepth;
    m_state.StepIndex = -1;
    Label8->hide();
    Label9->hide();
    OpenSeriesLabel->clear();
    NextBtn->setEnabled(true);
    NextBtn->setText("START");
    PrevBtn->setEnabled(false);
    RepBtn->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        setStepLabelStyle(i, clBlack, false);
    setMemoFont(16, clPurple);
    setMemoLines({kIdleLine1, kIdleLine2});
    quitIfIdle();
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
    if (m_state.StepIndex < 0 || m_state.StepIndex > 3)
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
