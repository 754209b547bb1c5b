// SPDX-License-Identifier: MIT
#include "app/number_panel.h"

#include "app/design_widgets.h"
#include "app/mainform.h"
#include "map/index_map.h"
#include "platform/named_colours.h"
#include "platform/picturebox.h"
#include "session/language.h"
#include "walkthrough/step_controller.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

namespace quadrivo {

namespace {

// The widths the datum's note over the picture may take, widest first: narrower where that
// keeps it off the drawing [pixels].
constexpr std::array<int, 3> kDatumNoteWidths = {330, 290, 250};
// Kept clear between the note and the edges of the picture in view; the step its places are
// tried at [pixels].
constexpr int kNoteMargin = 8;
constexpr int kNoteStep = 8;

// What a place of the note hides, compared in this order: anything lit, values, names, the area
// of the drawing; then a narrower note, and one further from a corner of the picture in view.
struct NoteCost {
    int lit = 0;
    int values = 0;
    int names = 0;
    qint64 drawn = 0;
    int narrower = 0;
    int fromCorner = 0;
    auto operator<=>(const NoteCost &) const = default;
};

int hits(const std::vector<QRect> &parts, const QRect &note)
{
    return int(std::count_if(parts.begin(), parts.end(),
                             [&](const QRect &part) { return part.intersects(note); }));
}

// The cost of the place, or nothing as soon as it is known to be dearer than `best`.
std::optional<NoteCost> costOf(const QRect &note, const PictureUse &use, NoteCost cost,
                               const NoteCost &best)
{
    cost.lit = hits(use.lit, note);
    if (cost.lit > best.lit)
        return std::nullopt;
    cost.values = hits(use.values, note);
    if (std::tie(cost.lit, cost.values) > std::tie(best.lit, best.values))
        return std::nullopt;
    cost.names = hits(use.names, note);
    if (std::tie(cost.lit, cost.values, cost.names) > std::tie(best.lit, best.values, best.names))
        return std::nullopt;
    for (const QRect &part : use.drawn) {
        const QRect shared = part & note;
        cost.drawn += qint64(shared.width()) * shared.height();
    }
    if (!(cost < best))
        return std::nullopt;
    return cost;
}

// first, first + kNoteStep, ... and last.
std::vector<int> stepsFrom(int first, int last)
{
    std::vector<int> steps;
    for (int at = first; at < last; at += kNoteStep)
        steps.push_back(at);
    steps.push_back(last);
    return steps;
}

// The parts that reach into the band.
PictureUse partsIn(const PictureUse &use, const QRect &band)
{
    PictureUse in;
    const auto keep = [&](const std::vector<QRect> &from, std::vector<QRect> &to) {
        std::copy_if(from.begin(), from.end(), std::back_inserter(to),
                     [&](const QRect &part) { return part.intersects(band); });
    };
    keep(use.lit, in.lit);
    keep(use.values, in.values);
    keep(use.names, in.names);
    keep(use.drawn, in.drawn);
    return in;
}

// Where in `area` the note hides least of what the picture shows; heightFor gives its height
// at a width.
QRect placeNote(const QRect &area, const std::function<int(int)> &heightFor, const PictureUse &use)
{
    NoteCost best{INT_MAX};
    QRect place;
    const auto tryPlace = [&](const QRect &note, const PictureUse &parts, NoteCost start) {
        const int left = area.left() + kNoteMargin;
        const int top = area.top() + kNoteMargin;
        const int right = area.right() - kNoteMargin;
        const int bottom = area.bottom() - kNoteMargin;
        start.fromCorner = std::min({note.left() - left + note.top() - top,
                                     right - note.right() + note.top() - top,
                                     note.left() - left + bottom - note.bottom(),
                                     right - note.right() + bottom - note.bottom()});
        if (const std::optional<NoteCost> cost = costOf(note, parts, start, best)) {
            best = *cost;
            place = note;
        }
    };
    for (size_t rank = 0; rank < kDatumNoteWidths.size(); ++rank) {
        const QSize size(kDatumNoteWidths[rank], heightFor(kDatumNoteWidths[rank]));
        const int left = area.left() + kNoteMargin;
        const int top = area.top() + kNoteMargin;
        const int right = std::max(left, area.right() + 1 - kNoteMargin - size.width());
        const int bottom = std::max(top, area.bottom() + 1 - kNoteMargin - size.height());
        NoteCost start;
        start.narrower = int(rank);
        // The corners first, top left as designed: a free one ends the search.
        for (const QPoint &corner :
             {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)}) {
            tryPlace(QRect(corner, size), use, start);
            if (best == NoteCost{})
                return place;
        }
        // Then every place, a row at a time with only what reaches into the row.
        for (const int y : stepsFrom(top, bottom)) {
            const PictureUse row = partsIn(use, QRect(area.left(), y, area.width(), size.height()));
            for (const int x : stepsFrom(left, right))
                tryPlace(QRect(QPoint(x, y), size), row, start);
        }
        // A narrower note is only wanted where it hides less.
        if (std::tie(best.lit, best.values, best.names, best.drawn) ==
            std::tuple(0, 0, 0, qint64(0)))
            return place;
    }
    return place;
}

} // namespace

// Places the note again once the events that may move what it covers have been handled.
class NumberPanel::NoteKeeper : public QObject {
public:
    explicit NoteKeeper(NumberPanel &panel) : m_panel(panel) {}

    void placeSoon()
    {
        if (m_queued)
            return;
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            m_panel.placeDatumNote();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame of a zoom or a step is painted; the window or the scroll box is resized.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
            placeSoon();
        return QObject::eventFilter(watched, event);
    }

private:
    NumberPanel &m_panel;
    bool m_queued = false;
};

struct NumberPanel::NotePlace {
    PictureUse use;
    QRect inView;
    QString text;
    bool operator==(const NotePlace &) const = default;
};

NumberPanel::NumberPanel(QWidget *panel, QWidget *picture, QWidget *window)
{
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName("Memo1");
    // It ends where the number's row begins (645), whatever the input group above it takes.
    Memo1->setGeometry(13, 289 + kDatumRowsHeight, 302, 354 - kDatumRowsHeight);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, clCream);
    Memo1->setPalette(memoPalette);
    Memo1->setFont(makeFont("Arial", 18));
    setTextColour(Memo1, clNavy);

    // Over the picture, in a corner the step on show leaves free: the panel has no room left
    // that the memo does not need.
    DatumNote = new QLabel(picture);
    DatumNote->setObjectName("DatumNote");
    DatumNote->setFont(makeFont("Tahoma", 9));
    DatumNote->setWordWrap(true);
    DatumNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DatumNote->setMargin(4);
    DatumNote->setAutoFillBackground(true);
    DatumNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    DatumNote->setGeometry(kNoteMargin, kNoteMargin, kDatumNoteWidths[0], 0);
    QPalette notePalette = DatumNote->palette();
    notePalette.setColor(QPalette::Window, clCream);
    DatumNote->setPalette(notePalette);
    DatumNote->hide();
    m_picture = qobject_cast<PictureBox *>(picture);
    for (QWidget *w = picture; w && !m_scrollArea; w = w->parentWidget())
        m_scrollArea = qobject_cast<QAbstractScrollArea *>(w);
    if (auto *form = qobject_cast<TMainForm *>(window))
        m_pictureUse = [form] { return form->walkthrough().pictureUse(); };
    m_noteKeeper = std::make_unique<NoteKeeper>(*this);
    picture->installEventFilter(m_noteKeeper.get());
    if (m_scrollArea) {
        m_scrollArea->viewport()->installEventFilter(m_noteKeeper.get());
        for (QScrollBar *bar :
             {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
            QObject::connect(bar, &QScrollBar::valueChanged, m_noteKeeper.get(),
                             [this] { m_noteKeeper->placeSoon(); });
    }

    // The sheet number stands beside its caption; under them, the Open Series number, the
    // language, Practice and the outline's button, so that the datum's rows leave the memo its
    // height.
    Label8 = makeLabel(panel, QString(), {13, 645, 132, 32}, makeFont("Tahoma", 14, true), clOlive);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->hide();
    Label9 = makeLabel(panel, m_number, {150, 645, 165, 32},
                       makeFont("Bookman Old Style", 20, true), clPurple);
    Label9->setObjectName("Label9");
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label9->hide();

    // Room for some thirty characters in two lines, under the caption's glyphs; one line stands
    // level with the buttons beside it.
    OpenSeriesLabel = makeLabel(panel, "", {13, 664, 125, 32}, makeFont("Tahoma", 8), clGray);
    OpenSeriesLabel->setObjectName("OpenSeriesLabel");
    OpenSeriesLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    OpenSeriesLabel->setWordWrap(true);
    LanguageChoice = new QComboBox(panel);
    LanguageChoice->setObjectName("LanguageChoice");
    LanguageChoice->setGeometry(141, 676, 64, 20);
    LanguageChoice->setFont(makeFont("Tahoma", 8));
    setTextColour(LanguageChoice, clBlack);
    // Each language by its own name, so that it can be found whatever the texts are in.
    LanguageChoice->addItems({QStringLiteral("English"), QStringLiteral("हिंदी")});
    showLanguageInUse();
    PracticeBtn = new QPushButton(panel);
    PracticeBtn->setObjectName("PracticeBtn");
    PracticeBtn->setGeometry(208, 676, 80, 20);
    PracticeBtn->setFont(makeFont("Tahoma", 9, true));

    // The located sheet's outline for a GIS: from the button beside Practice, the number's
    // context menu or the keyboard. The button shows an icon: the row has no room for words.
    SaveOutlineAction = new QAction(window);
    SaveOutlineAction->setShortcut(QKeySequence("Ctrl+Shift+S"));
    SaveOutlineAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(SaveOutlineAction);
    Label9->addAction(SaveOutlineAction);
    Label9->setContextMenuPolicy(Qt::ActionsContextMenu);
    SaveOutlineBtn = new QToolButton(panel);
    SaveOutlineBtn->setObjectName("SaveOutlineBtn");
    SaveOutlineBtn->setGeometry(291, 676, 24, 20);
    SaveOutlineBtn->setIcon(panel->style()->standardIcon(QStyle::SP_DialogSaveButton));
    SaveOutlineBtn->setEnabled(false);
    QObject::connect(SaveOutlineBtn, &QToolButton::clicked, SaveOutlineAction, &QAction::trigger);
}

NumberPanel::~NumberPanel() = default;

void NumberPanel::retranslate()
{
    Label8->setText(TMainForm::tr("Sheet Number"));
    OpenSeriesLabel->setToolTip(
        TMainForm::tr("The point's own sheet in the Open Series at this scale, from its WGS 84 "
                      "coordinate"));
    PracticeBtn->setText(TMainForm::tr("Pr&actice..."));
    PracticeBtn->setToolTip(
        TMainForm::tr("Practise finding sheet numbers of random points (Alt+A)"));
    SaveOutlineAction->setText(TMainForm::tr("Save sheet outline…"));
    SaveOutlineBtn->setAccessibleName(TMainForm::tr("Save sheet outline…"));
    SaveOutlineBtn->setToolTip(TMainForm::tr("Save the outline of the sheet found as GeoJSON or "
                                             "KML for a GIS (Ctrl+Shift+S)"));
    SaveOutlineBtn->setAccessibleDescription(SaveOutlineBtn->toolTip());
    Label9->setToolTip(
        TMainForm::tr("The number of the sheet found. Right-click it, or press Ctrl+Shift+S, "
                      "to save its outline as GeoJSON or KML for a GIS"));
    LanguageChoice->setAccessibleName(TMainForm::tr("Language"));
    LanguageChoice->setToolTip(TMainForm::tr("The language of the program's texts"));
}

void NumberPanel::showView(const StepView &view)
{
    if (view.running)
        setTextColour(Label9, clGray);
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
        setNumber(view.number);
    // "#" is no sheet's number.
    SaveOutlineBtn->setEnabled(view.numberShown && !view.running &&
                               view.number != QStringLiteral("#"));
    OpenSeriesLabel->setText(view.openSeriesNumber.isEmpty() || !view.numberShown
                                 ? QString()
                                 : TMainForm::tr("Open Series: %1").arg(view.openSeriesNumber));
    // The step lights another part of the picture.
    placeDatumNote();
}

void NumberPanel::setMemoFont(int points, const QColor &colour)
{
    Memo1->setFont(makeFont("Arial", points));
    setMemoColour(colour);
}

void NumberPanel::setMemoColour(const QColor &colour)
{
    setTextColour(Memo1, colour);
}

void NumberPanel::setMemoLines(const QStringList &lines)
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

void NumberPanel::setNumber(const QString &text)
{
    m_number = text;
    const QFontMetrics metrics(Label9->font());
    Label9->setText(metrics.elidedText(text, Qt::ElideRight, Label9->width()));
}

void NumberPanel::showDatumNote(const QString &text, const QString &details, bool refusal)
{
    setTextColour(DatumNote, refusal ? clRed : clMaroon);
    DatumNote->setText(text);
    DatumNote->setToolTip(details);
    DatumNote->setVisible(!text.isEmpty());
    placeDatumNote();
}

QRect NumberPanel::pictureInView() const
{
    QWidget *picture = DatumNote->parentWidget();
    if (!m_scrollArea)
        return picture->rect();
    const QWidget *viewport = m_scrollArea->viewport();
    return QRect(picture->mapFrom(viewport, QPoint(0, 0)), viewport->size()) & picture->rect();
}

void NumberPanel::placeDatumNote()
{
    if (DatumNote->isHidden())
        return;
    NotePlace wanted{m_pictureUse ? m_pictureUse() : PictureUse{}, pictureInView(),
                     DatumNote->text()};
    // The picture box shows the canvas centred.
    if (m_picture) {
        const QPoint origin((m_picture->width() - m_picture->canvas().width()) / 2,
                            (m_picture->height() - m_picture->canvas().height()) / 2);
        for (std::vector<QRect> *parts :
             {&wanted.use.lit, &wanted.use.values, &wanted.use.names, &wanted.use.drawn})
            for (QRect &part : *parts)
                part.translate(origin);
    }
    if (m_placedFor && *m_placedFor == wanted)
        return;
    if (wanted.inView.isEmpty())
        return;
    DatumNote->setGeometry(placeNote(
        wanted.inView, [this](int width) { return DatumNote->heightForWidth(width); }, wanted.use));
    m_placedFor = std::make_unique<NotePlace>(std::move(wanted));
}

void NumberPanel::showLanguageInUse()
{
    LanguageChoice->setCurrentIndex(languageInUse() == Language::Hindi ? 1 : 0);
}

} // namespace quadrivo
