// SPDX-License-Identifier: MIT
#include "app/practicewindow.h"

#include "datum/point_reading.h"
#include "numbering/field_parse.h"
#include "places/place_index.h"
#include "platform/named_colours.h"
#include "session/place_search_model.h"
#include "session/point_entry.h"
#include "walkthrough/step_plan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace quadrivo {

namespace {

// Quizzes the user on sheet numbers: it shows a random point or a listed place, has CheckAnswer
// judge the number typed, and words the verdict with a hint at where to look. The state is the
// current question (m_point, or m_placeIndex with its WGS 84 and Everest coordinates), the last
// answer counted, and the score. Changing series or scale shows the question anew and clears the
// result. Checking and the walkthrough request both take their coordinate from currentPoint, which
// picks the datum of the chosen numbering. The free functions turn a structured fault into
// translated text.
QString angleText(const DmsAngle &angle)
{
    return PracticeWindow::tr("%1° %2' %3\"", "degrees, minutes and seconds")
        .arg(angle.Degrees)
        .arg(angle.Minutes)
        .arg(angle.Seconds);
}

// Columns count from 0. A negative column, or one past 5, gives an empty word, which makes
// blockPlace drop the whole hint.
QString columnWord(int32_t column)
{
    switch (column) {
    case 0:
        return PracticeWindow::tr("first", "column");
    case 1:
        return PracticeWindow::tr("second", "column");
    case 2:
        return PracticeWindow::tr("third", "column");
    case 3:
        return PracticeWindow::tr("fourth", "column");
    case 4:
        return PracticeWindow::tr("fifth", "column");
    case 5:
        return PracticeWindow::tr("sixth", "column");
    default:
        return QString();
    }
}

QString rowWord(int32_t row, int32_t rows)
{
    // The edges are tested before the ordinals, so the last row is "bottom" whatever its index: of
    // 4 rows, 0 to 3 read top, second, third, bottom. "fourth" therefore needs at least five rows,
    // and row 4 of six has no word.
    if (row == 0)
        return PracticeWindow::tr("top", "row");
    if (row == rows - 1)
        return PracticeWindow::tr("bottom", "row");
    switch (row) {
    case 1:
        return PracticeWindow::tr("second", "row");
    case 2:
        return PracticeWindow::tr("third", "row");
    case 3:
        return PracticeWindow::tr("fourth", "row");
    default:
        return QString();
    }
}

// "31° 6' 12" N, 77° 10' 6" E"
QString shortPointText(const PracticePoint &point)
{
    return PracticeWindow::tr("%1 N, %2 E", "latitude, longitude")
        .arg(angleText(point.Latitude), angleText(point.Longitude));
}

// Where a lettered or numbered block lies in its sheet; empty when it cannot be said.
QString blockPlace(const WrongPart &part)
{
    const QString column = columnWord(part.Column);
    // A negative row must not reach rowWord: with rows at 0, row -1 would equal rows - 1 and read
    // as "bottom".
    const QString row = part.Row >= 0 ? rowWord(part.Row, part.Rows) : QString();
    // Half a position would mislead, so both words are needed. Column 1 and row 3 of 4 give "the
    // second column and bottom row".
    if (column.isEmpty() || row.isEmpty())
        return QString();
    return PracticeWindow::tr("the point is in the %1 column and %2 row of sheet %3")
        .arg(column, row, QString::fromStdString(part.Sheet));
}

QString quarterPlace(const WrongPart &part)
{
    // Compass words fit a two by two division alone; with other dimensions or an index out of
    // range the hint is left out.
    if (part.Columns != 2 || part.Rows != 2 || part.Column < 0 || part.Column > 1 || part.Row < 0 ||
        part.Row > 1)
        return QString();
    const QString sheet = QString::fromStdString(part.Sheet);
    // Rows run from the north and columns from the west, so row 0 with column 1 is the north-east
    // quarter. Each quarter has a full sentence of its own, which leaves a translation free to
    // reorder or inflect it.
    const bool north = part.Row == 0;
    const bool east = part.Column == 1;
    if (north)
        return east ? PracticeWindow::tr("the point is in the north-east quarter of sheet %1")
                          .arg(sheet)
                    : PracticeWindow::tr("the point is in the north-west quarter of sheet %1")
                          .arg(sheet);
    return east
               ? PracticeWindow::tr("the point is in the south-east quarter of sheet %1").arg(sheet)
               : PracticeWindow::tr("the point is in the south-west quarter of sheet %1")
                     .arg(sheet);
}

QString partText(const WrongPart &part)
{
    const SeriesFacts *facts = FactsOf(part.Series);
    // Without facts there is neither a scale name nor a label kind to word the fault by, so the
    // text is empty.
    if (!facts)
        return QString();
    const QString scale = QString::fromLatin1(facts->ScaleName);
    const QString expected = QString::fromStdString(part.Expected);
    QString what;
    QString where;
    switch (facts->Label) {
    case BlockLabelKind::IndexNumber:
        // This label has no enclosing sheet to point into, so the hint gives the block's bounds in
        // degrees, in the order south, north, west, east: 28, 32, 76 and 80 read "between 28° and
        // 32° N and 76° and 80° E".
        what = PracticeWindow::tr("the %1 index number should be %2").arg(scale, expected);
        where = PracticeWindow::tr("the point lies between %1° and %2° N and %3° and %4° E")
                    .arg(part.South)
                    .arg(part.North)
                    .arg(part.West)
                    .arg(part.East);
        break;
    case BlockLabelKind::BandAndZone:
        what = PracticeWindow::tr("the %1 band letter and zone should be %2").arg(scale, expected);
        where = PracticeWindow::tr("the point lies between %1° and %2° N and %3° and %4° E")
                    .arg(part.South)
                    .arg(part.North)
                    .arg(part.West)
                    .arg(part.East);
        break;
    case BlockLabelKind::Letter:
    case BlockLabelKind::LetterAcross:
        // Both letter kinds share this wording, because blockPlace works from the column and row
        // and not from the order in which the letters run.
        what = PracticeWindow::tr("the %1 letter should be %2").arg(scale, expected);
        where = blockPlace(part);
        break;
    case BlockLabelKind::Number:
        what = PracticeWindow::tr("the %1 number should be %2").arg(scale, expected);
        where = blockPlace(part);
        break;
    case BlockLabelKind::Quarter:
        what = PracticeWindow::tr("the %1 quarter should be %2").arg(scale, expected);
        where = quarterPlace(part);
        break;
    }
    // The colon form is used only when there is a place to name; otherwise the correction stands
    // alone.
    return where.isEmpty()
               ? what
               : PracticeWindow::tr("%1: %2", "what is wrong: where to look").arg(what, where);
}

QString shapeText(const AnswerCheck &check)
{
    const QString example = QString::fromStdString(check.Example);
    // Counts up to four have sentences of their own; a single part also needs the label kind,
    // since a band letter with its zone is not an index number.
    switch (check.PartCount) {
    case 1: {
        const SeriesFacts *facts = FactsOf(check.Series);
        if (facts && facts->Label == BlockLabelKind::BandAndZone)
            return PracticeWindow::tr(
                       "the answer should be the band letter and zone alone, like %1")
                .arg(example);
        return PracticeWindow::tr("the answer should be the index number alone, like %1")
            .arg(example);
    }
    case 2:
        return PracticeWindow::tr("the answer should have two parts, like %1").arg(example);
    case 3:
        return PracticeWindow::tr("the answer should have three parts, like %1").arg(example);
    case 4:
        return PracticeWindow::tr("the answer should have four parts, like %1").arg(example);
    default:
        // tr fills %n from the count and picks the plural form of the language, leaving %1 for arg
        // to replace with the example.
        return PracticeWindow::tr("the answer should have %n parts, like %1", nullptr,
                                  int(check.PartCount))
            .arg(example);
    }
}

// Blanks and case do not count, as in the check itself.
std::string comparable(const QString &answer)
{
    // This form serves only to notice a repeated answer; CheckAnswer is given the text as typed.
    // "53 f/3" and "53F/3" both become "53F/3" and so count as one answer.
    QString text = answer.toUpper();
    text.remove(QChar(' ')).remove(QChar('\t'));
    return text.toStdString();
}

} // namespace

PracticeWindow::PracticeWindow(quint32 seed, QWidget *parent)
    : QWidget(parent, Qt::Window), m_rng(seed), m_pointLabel(new QLabel(this)),
      m_checkedOnLabel(new QLabel(this)), m_numberingCombo(new QComboBox(this)),
      m_scaleCombo(new QComboBox(this)), m_placesCheck(new QCheckBox(this)),
      m_answerEdit(new QLineEdit(this)), m_checkButton(new QPushButton(this)),
      m_newPointButton(new QPushButton(this)), m_showMeButton(new QPushButton(this)),
      m_resultLabel(new QLabel(this)), m_scoreLabel(new QLabel(this))
{
    // The order of the steps below matters: the numbering choice is filled before the scales,
    // which depend on it; signals are connected after both, so that filling them runs no handler;
    // and the texts are set before the size is worked out from them.
    setObjectName("PracticeWindow");

    m_pointLabel->setObjectName("pointLabel");
    QFont pointFont = m_pointLabel->font();
    pointFont.setBold(true);
    m_pointLabel->setFont(pointFont);
    m_pointLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pointLabel->setWordWrap(true);
    // A wrapped label in a nested layout takes the form's whole width only when it asks to.
    m_pointLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_checkedOnLabel->setObjectName("checkedOnLabel");
    m_checkedOnLabel->setWordWrap(true);
    m_checkedOnLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_checkedOnLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_checkedOnLabel->hide();

    m_numberingCombo->setObjectName("numberingCombo");
    // Each item carries its index into NumberingSystems as data, which chosenSystem reads back.
    // The names stay empty until retranslateUi sets them.
    for (size_t i = 0; i < NumberingSystems.size(); ++i)
        m_numberingCombo->addItem(QString(), int(i));

    m_scaleCombo->setObjectName("scaleCombo");
    fillScales();

    m_answerEdit->setObjectName("answerEdit");
    m_answerEdit->setMaxLength(20);
    m_answerEdit->setClearButtonEnabled(true);

    m_checkButton->setObjectName("checkButton");
    m_newPointButton->setObjectName("newPointButton");
    m_showMeButton->setObjectName("showMeButton");

    m_resultLabel->setObjectName("resultLabel");
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a long explanation, so the window does not jump when one appears.
    m_resultLabel->setMinimumHeight(m_resultLabel->fontMetrics().lineSpacing() * 4);

    m_scoreLabel->setObjectName("scoreLabel");
    m_scoreLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    layOutControls();
    bindControls();

    retranslateUi();
    setMinimumSize(440, 240);
    // The hint is taken after the texts are in place, so a language with longer words opens a
    // wider window than 480 by 260 when it needs one.
    resize(minimumSizeHint().expandedTo(QSize(480, 260)));

    // The first question needs a point before showQuestion can write it; the window always starts
    // with a random point, not a place.
    m_point = RandomCoveredPoint(m_rng);
    showQuestion();
    updatePlaceholder();
    updateScore();
    m_answerEdit->setFocus();
}

PracticeWindow::~PracticeWindow() = default;

// Creates the captions, which the constructor's initialiser list does not, so this must run before
// retranslateUi and showQuestion write to them.
void PracticeWindow::layOutControls()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_pointCaption = new QLabel(this);
    m_pointCaption->setObjectName("pointCaption");
    auto *question = new QVBoxLayout;
    question->setSpacing(2);
    question->addWidget(m_pointLabel);
    question->addWidget(m_checkedOnLabel);
    form->addRow(m_pointCaption, question);
    m_numberingCaption = new QLabel(this);
    // The buddy makes the mnemonic in a caption work: Alt with the marked letter moves the focus
    // to the field beside it.
    m_numberingCaption->setBuddy(m_numberingCombo);
    form->addRow(m_numberingCaption, m_numberingCombo);
    m_scaleCaption = new QLabel(this);
    m_scaleCaption->setBuddy(m_scaleCombo);
    form->addRow(m_scaleCaption, m_scaleCombo);
    m_placesCheck->setObjectName("placesCheck");
    form->addRow(QString(), m_placesCheck);
    m_answerCaption = new QLabel(this);
    m_answerCaption->setBuddy(m_answerEdit);
    form->addRow(m_answerCaption, m_answerEdit);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_checkButton);
    buttons->addWidget(m_newPointButton);
    buttons->addStretch(1);
    buttons->addWidget(m_showMeButton);

    // Given the window as parent, this becomes its top layout; the form and the button row pass
    // into its ownership when added.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The stretch gives spare height to the explanation, so the score stays at the bottom edge.
    layout->addWidget(m_resultLabel, 1);
    layout->addWidget(m_scoreLabel);
}

void PracticeWindow::bindControls()
{
    // Each call links just two widgets, so the pairs must follow one another as a chain, with the
    // second of one being the first of the next.
    setTabOrder(m_numberingCombo, m_scaleCombo);
    setTabOrder(m_scaleCombo, m_placesCheck);
    setTabOrder(m_placesCheck, m_answerEdit);
    setTabOrder(m_answerEdit, m_checkButton);
    setTabOrder(m_checkButton, m_newPointButton);
    setTabOrder(m_newPointButton, m_showMeButton);

    connect(m_answerEdit, &QLineEdit::returnPressed, this, &PracticeWindow::checkAnswer);
    connect(m_checkButton, &QPushButton::clicked, this, &PracticeWindow::checkAnswer);
    connect(m_newPointButton, &QPushButton::clicked, this, &PracticeWindow::newPoint);
    connect(m_showMeButton, &QPushButton::clicked, this, &PracticeWindow::showMe);
    // fillScales keeps the scale choice from signalling, so the handler for a new scale does not
    // run here and this one has to refresh the question, the hint and the result itself.
    connect(m_numberingCombo, &QComboBox::currentIndexChanged, this, [this] {
        fillScales();
        // The place is kept across a change of series as long as the new one has sheets there, so
        // the same ground can be asked about in both; otherwise another is drawn.
        if (askingAboutPlaces() && !placeHasSheets(SharedPlaces().places()[size_t(m_placeIndex)]))
            drawPlace();
        showQuestion();
        updatePlaceholder();
        showResult(QString(), palette().color(QPalette::WindowText));
    });
    connect(m_placesCheck, &QCheckBox::toggled, this, &PracticeWindow::askAboutPlaces);
    connect(m_scaleCombo, &QComboBox::currentIndexChanged, this, [this] {
        updatePlaceholder();
        showQuestion();
        showResult(QString(), palette().color(QPalette::WindowText));
    });
    // A plain QWidget does not close on Escape as a QDialog does, hence the shortcut.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Sets the texts that depend on the language alone. The point's caption and the new-question
// button also depend on the kind of question, so showQuestion sets those.
void PracticeWindow::retranslateUi()
{
    setWindowTitle(tr("Practice — Quadrivo"));
    m_numberingCaption->setText(tr("Se&ries:"));
    m_scaleCaption->setText(tr("&Scale:"));
    m_answerCaption->setText(tr("&Answer:"));
    // The items were added in the order of NumberingSystems, so the row is also the index there.
    // Renaming an item leaves the selection as it was.
    for (int i = 0; i < m_numberingCombo->count(); ++i)
        m_numberingCombo->setItemText(
            i, tr(SystemWordsOf(NumberingSystems[size_t(i)]).practiceChoice));
    m_placesCheck->setText(tr("Ask about &places"));
    m_placesCheck->setToolTip(tr("Ask for the sheets of towns and villages, found by their GPS "
                                 "coordinate, rather than of random points"));
    m_checkButton->setText(tr("&Check"));
    m_showMeButton->setText(tr("Show &me"));
    m_showMeButton->setToolTip(tr("Run the walkthrough for this point in the main window"));
}

void PracticeWindow::changeEvent(QEvent *event)
{
    // The captions are made in layOutControls; the null test keeps a language change that comes
    // earlier from reaching them.
    if (event->type() == QEvent::LanguageChange && m_pointCaption) {
        retranslateUi();
        showQuestion();
        updatePlaceholder();
        updateScore();
        // The result is held only as finished text in the former language, so it is cleared
        // instead of translated. The score is rebuilt from its counts and survives.
        showResult(QString(), palette().color(QPalette::WindowText));
    }
    QWidget::changeEvent(event);
}

PracticePoint PracticeWindow::currentPoint() const
{
    // A random point is used with the same degrees, minutes and seconds in every numbering; only a
    // place has a separate coordinate for each datum.
    if (!askingAboutPlaces())
        return m_point;
    // A place's sheets of each series come from its coordinate in that series' datum.
    return DatumOfSystem(NumberingSystems[size_t(chosenSystem())]) == Datum::Wgs84 ? m_placeWgs84
                                                                                   : m_placeEverest;
}

void PracticeWindow::askAboutPlaces(bool places)
{
    // Stops a call that changes nothing from clearing the answer or drawing another place.
    if (places == askingAboutPlaces())
        return;
    if (places) {
        // This can fail and leave no place chosen, in which case the window stays with random
        // points. m_point is untouched throughout, so unticking the box brings back the earlier
        // point.
        drawPlace();
    } else {
        m_placeIndex = -1;
    }
    {
        // The box is set from the actual state, which unticks it when no place was found. Without
        // the blocker that would emit toggled and enter this method again.
        const QSignalBlocker blocker(m_placesCheck);
        m_placesCheck->setChecked(askingAboutPlaces());
    }
    // A new question must count even if the same number is typed again. checkAnswer never gets as
    // far as comparing an empty answer, so the cleared text differs from whatever comes next.
    m_lastSeries = 0;
    m_lastAnswer.clear();
    m_answerEdit->clear();
    showQuestion();
    showResult(QString(), palette().color(QPalette::WindowText));
}

// Whether the chosen series has sheets at the place: the Open Series' grid runs on over Nepal,
// but its sheets are India's alone, so such a question would have no right answer.
bool PracticeWindow::placeHasSheets(const Place &place) const
{
    // A place without Open Series sheets is ruled out only for a numbering marked IndiaOnly; for
    // the others each place passes.
    return place.hasOpenSeries() || !NumberingSystems[size_t(chosenSystem())].IndiaOnly;
}

// A place the fields can hold, whose Everest coordinate is known and where the chosen series has
// sheets, drawn from the seeded generator.
void PracticeWindow::drawPlace()
{
    const std::vector<Place> &all = SharedPlaces().places();
    // This has to come before the distribution is made: its upper bound is inclusive, and size() -
    // 1 of an empty list would wrap round to the largest size_t.
    if (all.empty()) {
        m_placeIndex = -1;
        return;
    }
    std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
    // The limit keeps a list with few or no suitable places from looping for ever. When all 200
    // tries fail, the members keep their values: no place if none was chosen, or else the one
    // before.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const size_t i = pick(m_rng);
        if (!placeHasSheets(all[i]))
            continue;
        const GeoPoint wgs84{all[i].latitude, all[i].longitude};
        DatumFault fault;
        const auto everest =
            DatumConverter::shared().convert(wgs84, Datum::Wgs84, Datum::Everest, fault);
        if (!everest)
            continue;
        // Each coordinate is reduced to whole degrees, minutes and seconds for both datums, and
        // both must fit the fields, so a later change of numbering needs no new conversion or
        // range check.
        const PracticePoint w{HoldingSecond(wgs84.Latitude), HoldingSecond(wgs84.Longitude)};
        const PracticePoint e{HoldingSecond(everest->Latitude), HoldingSecond(everest->Longitude)};
        if (!PointInFieldRanges(w.Latitude, w.Longitude) ||
            !PointInFieldRanges(e.Latitude, e.Longitude))
            continue;
        // The index and both coordinates are set together, after the last test, so a rejected
        // candidate never leaves them describing different places.
        m_placeIndex = int(i);
        m_placeWgs84 = w;
        m_placeEverest = e;
        return;
    }
}

QString PracticeWindow::questionText() const
{
    // isHidden tells whether the label itself was hidden, whereas isVisible would also be false
    // while the window has not been shown yet.
    if (m_checkedOnLabel->isHidden())
        return m_pointLabel->text();
    return m_pointLabel->text() + '\n' + m_checkedOnLabel->text();
}

void PracticeWindow::showQuestion()
{
    // A place is asked about in a question; a random point is shown as the point it is.
    m_pointCaption->setText(askingAboutPlaces() ? tr("Question:") : tr("Point:"));
    m_newPointButton->setText(askingAboutPlaces() ? tr("&New question") : tr("&New point"));
    // The second line belongs to places; it is emptied as well as hidden, so no old coordinate
    // stays behind.
    if (!askingAboutPlaces()) {
        m_pointLabel->setText(pointText(m_point));
        m_checkedOnLabel->clear();
        m_checkedOnLabel->hide();
        return;
    }
    // A series without facts gives an empty scale name instead of a null dereference.
    const QString scale =
        FactsOf(currentSeries()) ? QString::fromLatin1(FactsOf(currentSeries())->ScaleName) : "";
    m_pointLabel->setText(
        tr("Which %1 sheet holds %2?").arg(scale, PlaceLabelShown(SharedPlaces(), m_placeIndex)));
    // The place is known by its GPS coordinate; the old series' sheets are drawn on Everest,
    // where the same ground has another coordinate, and that one is the point numbered.
    if (DatumOfSystem(NumberingSystems[size_t(chosenSystem())]) == Datum::Wgs84)
        m_checkedOnLabel->setText(tr("WGS 84: %1").arg(shortPointText(m_placeWgs84)));
    else
        m_checkedOnLabel->setText(
            tr("Everest (old-series maps): %1 (WGS 84: %2)")
                .arg(shortPointText(m_placeEverest), shortPointText(m_placeWgs84)));
    m_checkedOnLabel->show();
    growToFit();
}

// A place's question takes more lines than a point's; the window's explicit minimum keeps Qt
// from growing it, so it grows here, never shrinking what the learner chose.
void PracticeWindow::growToFit()
{
    // The labels have just changed, so the layout must take in their new sizes before it is
    // measured.
    layout()->activate();
    // Wrapped labels get taller as the window gets narrower, so the height is asked for at the
    // present width. If 300 is needed, a window 260 high grows to 300, and one 400 high stays.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (height() < needed)
        resize(width(), needed);
}

SheetSeries PracticeWindow::currentSeries() const
{
    // The data is the series that fillScales stored with the item; with nothing selected it
    // converts to 0.
    return m_scaleCombo->currentData().toInt();
}

int PracticeWindow::chosenSystem() const
{
    // With nothing selected the data converts to 0, so callers, which index NumberingSystems
    // without a check, get the first system.
    return std::max(m_numberingCombo->currentData().toInt(), 0);
}

QString PracticeWindow::resultText() const
{
    return m_resultLabel->text();
}

QString PracticeWindow::pointText(const PracticePoint &point)
{
    return tr("Latitude %1 N, Longitude %2 E")
        .arg(angleText(point.Latitude), angleText(point.Longitude));
}

// The texts complete the sentence checkAnswer builds after its dash, so they start in lower case
// and have no full stop.
QString PracticeWindow::explanation(const AnswerCheck &check)
{
    switch (check.Fault) {
    case AnswerFault::None:
        return QString();
    case AnswerFault::UnknownSeries:
        return tr("there is no sheet series %1").arg(check.Series);
    case AnswerFault::OutsideCoverage:
        return tr("the point lies outside the area the index map covers");
    case AnswerFault::WrongShape:
        return shapeText(check);
    case AnswerFault::WrongPart:
        return partText(check.Part);
    case AnswerFault::WrongWriting:
        return tr("the number should be written %1").arg(QString::fromStdString(check.Expected));
    }
    // Reached only by a value outside the enumerators, each of which returns above.
    return QString();
}

void PracticeWindow::checkAnswer()
{
    const QString answer = m_answerEdit->text();
    const std::string given = comparable(answer);
    // An answer of nothing but blanks is not marked and leaves the score alone.
    if (given.empty()) {
        showResult(tr("Type the sheet number first."), palette().color(QPalette::WindowText));
        m_answerEdit->setFocus();
        return;
    }

    const SheetSeries series = currentSeries();
    // The question may be a place, so the point comes from currentPoint, already in the datum of
    // the series chosen.
    const AnswerCheck check = CheckAnswer(currentPoint(), series, answer.toStdString());
    // Checking the same answer again for the same series shows the verdict but does not count. A
    // wrong answer and then the right one score 1 of 2, and pressing Check once more leaves it
    // there. Only the last answer is remembered.
    if (series != m_lastSeries || given != m_lastAnswer) {
        ++m_total;
        if (check.Correct)
            ++m_right;
        m_lastSeries = series;
        m_lastAnswer = given;
        updateScore();
    }

    // An accepted variant scores as fully right; the usual form is mentioned in passing.
    if (check.Correct && check.OtherWriting) {
        showResult(
            tr("Right! It is usually written %1.").arg(QString::fromStdString(check.Expected)),
            clGreen);
    } else if (check.Correct) {
        showResult(tr("Right!"), clGreen);
    } else {
        showResult(tr("Not quite: the correct number is %1 — %2.")
                       .arg(QString::fromStdString(check.Expected), explanation(check)),
                   kWrongAnswerRed);
    }
    // With the text selected, the next attempt typed replaces the old one.
    m_answerEdit->selectAll();
    m_answerEdit->setFocus();
}

void PracticeWindow::newPoint()
{
    // The kind of question stays as it is; either way the draw comes from m_rng.
    if (askingAboutPlaces())
        drawPlace();
    else
        m_point = RandomCoveredPoint(m_rng);
    showQuestion();
    // Forgets the last answer, so the same number typed for the new question is counted.
    m_lastSeries = 0;
    m_lastAnswer.clear();
    m_answerEdit->clear();
    showResult(QString(), palette().color(QPalette::WindowText));
    m_answerEdit->setFocus();
}

void PracticeWindow::showMe()
{
    const PracticePoint point = currentPoint();
    // Sends the coordinate the answer is checked against, so for a numbering on Everest it is the
    // Everest one and the walkthrough arrives at the same sheet.
    emit showMeRequested(point.Latitude, point.Longitude, currentSeries());
}

// Takes the place of any verdict in the result label; the question, the answer and the score stay,
// so the request can be repeated.
void PracticeWindow::showMeRefused()
{
    showResult(tr("A step is running in the main window: press Show me again when it has "
                  "finished."),
               clMaroon);
}

void PracticeWindow::showResult(const QString &text, const QColor &colour)
{
    // Colour and text are set together, so the red or green of one verdict does not carry over to
    // the next message. Plain messages pass the window's own text colour.
    QPalette p = m_resultLabel->palette();
    p.setColor(QPalette::WindowText, colour);
    m_resultLabel->setPalette(p);
    m_resultLabel->setText(text);
}

void PracticeWindow::updateScore()
{
    m_scoreLabel->setText(tr("Score: %1 of %2").arg(m_right).arg(m_total));
}

// The scales the chosen numbering's walkthrough visits. The first four are the same scales in
// both, so the one chosen stays chosen.
void PracticeWindow::fillScales()
{
    // The position is read before clear() loses it; -1, as on the first fill, becomes 0.
    const int index = std::max(m_scaleCombo->currentIndex(), 0);
    // Clearing and refilling would otherwise signal a change for half-built lists; the callers
    // refresh what depends on the scale.
    const QSignalBlocker blocker(m_scaleCombo);
    m_scaleCombo->clear();
    // The scales the system's walkthrough finds.
    for (const PlannedStep &step : StepPlanOf(NumberingSystems[size_t(chosenSystem())]))
        m_scaleCombo->addItem(QString::fromLatin1(FactsOf(step.locatedSeries)->ScaleName),
                              step.locatedSeries);
    // The scale is kept by position, cut to the last one: position 5 in a list that now has four
    // scales becomes 3.
    m_scaleCombo->setCurrentIndex(std::min(index, m_scaleCombo->count() - 1));
}

// Depends on the scale chosen, so it runs after fillScales. For a series without facts the former
// hint stays.
void PracticeWindow::updatePlaceholder()
{
    // An answer of the right shape as a hint.
    if (const SeriesFacts *facts = FactsOf(currentSeries()))
        m_answerEdit->setPlaceholderText(tr("like %1").arg(QString::fromLatin1(facts->Example)));
}

} // namespace quadrivo
