// SPDX-License-Identifier: MIT
#include "app/number_panel.h"

#include "app/design_widgets.h"
#include "app/mainform.h"
#include "platform/named_colours.h"
#include "session/language.h"
#include "walkthrough/step_controller.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

// The width of the datum's note over the picture [pixels].
constexpr int kDatumNoteWidth = 330;

} // namespace

NumberPanel::NumberPanel(QWidget *panel, QWidget *picture, QWidget *window)
{
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(13, 289 + kDatumRowsHeight, 302, 314);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, clCream);
    Memo1->setPalette(memoPalette);
    Memo1->setFont(makeFont("Arial", 18));
    setTextColour(Memo1, clNavy);

    // Over the picture's top left corner, which neither the map nor a diagram uses: the panel
    // has no room left that the memo does not need.
    DatumNote = new QLabel(picture);
    DatumNote->setObjectName("DatumNote");
    DatumNote->setFont(makeFont("Tahoma", 9));
    DatumNote->setWordWrap(true);
    DatumNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DatumNote->setMargin(4);
    DatumNote->setAutoFillBackground(true);
    DatumNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    DatumNote->setFixedWidth(kDatumNoteWidth);
    DatumNote->move(8, 8);
    QPalette notePalette = DatumNote->palette();
    notePalette.setColor(QPalette::Window, clCream);
    DatumNote->setPalette(notePalette);
    DatumNote->hide();

    // The sheet number stands beside its caption, and the Open Series number beside Practice,
    // so that the datum's rows leave the memo its height.
    Label8 = makeLabel(panel, QString(), {13, 645, 132, 32}, makeFont("Tahoma", 14, true), clOlive);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->hide();
    Label9 = makeLabel(panel, m_number, {150, 645, 165, 32},
                       makeFont("Bookman Old Style", 20, true), clPurple);
    Label9->setObjectName("Label9");
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label9->hide();

    OpenSeriesLabel = makeLabel(panel, "", {15, 678, 126, 16}, makeFont("Tahoma", 9), clGray);
    OpenSeriesLabel->setObjectName("OpenSeriesLabel");
    OpenSeriesLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PracticeBtn = new QPushButton(panel);
    PracticeBtn->setObjectName("PracticeBtn");
    PracticeBtn->setGeometry(213, 676, 100, 20);
    PracticeBtn->setFont(makeFont("Tahoma", 9, true));
    LanguageChoice = new QComboBox(panel);
    LanguageChoice->setObjectName("LanguageChoice");
    LanguageChoice->setGeometry(143, 676, 67, 20);
    LanguageChoice->setFont(makeFont("Tahoma", 8));
    setTextColour(LanguageChoice, clBlack);
    // Each language by its own name, so that it can be found whatever the texts are in.
    LanguageChoice->addItems({QStringLiteral("English"), QStringLiteral("हिन्दी")});
    showLanguageInUse();

    // The located sheet's outline for a GIS: from the number's context menu or the keyboard.
    SaveOutlineAction = new QAction(window);
    SaveOutlineAction->setShortcut(QKeySequence("Ctrl+Shift+S"));
    SaveOutlineAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(SaveOutlineAction);
    Label9->addAction(SaveOutlineAction);
    Label9->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void NumberPanel::retranslate()
{
    Label8->setText(TMainForm::tr("Sheet Number"));
    OpenSeriesLabel->setToolTip(
        TMainForm::tr("The number of the same sheet in the Open Series Maps"));
    PracticeBtn->setText(TMainForm::tr("Pr&actice..."));
    PracticeBtn->setToolTip(TMainForm::tr("Practise finding sheet numbers of random points"));
    SaveOutlineAction->setText(TMainForm::tr("Save sheet outline…"));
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
    OpenSeriesLabel->setText(view.openSeriesNumber.isEmpty() || !view.numberShown
                                 ? QString()
                                 : TMainForm::tr("Open Series: %1").arg(view.openSeriesNumber));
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
    DatumNote->adjustSize();
    DatumNote->setVisible(!text.isEmpty());
}

void NumberPanel::showLanguageInUse()
{
    LanguageChoice->setCurrentIndex(languageInUse() == Language::Hindi ? 1 : 0);
}

} // namespace quadrivo
