// SPDX-License-Identifier: MIT
#include "app/practicewindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace quadrivo {

namespace {

const QColor RightColour(0x00, 0x80, 0x00);
const QColor WrongColour(0xC0, 0x00, 0x00);

// The scales the walkthrough visits, with an answer of the right shape as a hint.
struct ScaleChoice {
    const char *Name;
    SheetSeries Series;
    const char *Example;
};
const ScaleChoice ScaleChoices[] = {
    {"1:1,000,000", 1, "45"},
    {"1:250,000", 2, "45H"},
    {"1:50,000", 4, "45H/7"},
    {"1:25,000", 5, "45H/7/NE"},
};

QString angleText(const DmsAngle &angle)
{
    return QString::fromUtf8("%1° %2' %3\"")
        .arg(angle.Degrees)
        .arg(angle.Minutes)
        .arg(angle.Seconds);
}

// Blanks and case do not count, as in the check itself.
std::string comparable(const QString &answer)
{
    QString text = answer.toUpper();
    text.remove(QChar(' ')).remove(QChar('\t'));
    return text.toStdString();
}

} // namespace

PracticeWindow::PracticeWindow(quint32 seed, QWidget *parent)
    : QWidget(parent, Qt::Window), m_rng(seed), m_pointLabel(new QLabel(this)),
      m_scaleCombo(new QComboBox(this)), m_answerEdit(new QLineEdit(this)),
      m_checkButton(new QPushButton(tr("&Check"), this)),
      m_newPointButton(new QPushButton(tr("&New point"), this)),
      m_showMeButton(new QPushButton(tr("Show &me"), this)), m_resultLabel(new QLabel(this)),
      m_scoreLabel(new QLabel(this))
{
    setObjectName("PracticeWindow");
    setWindowTitle(QString::fromUtf8("Practice — Quadrivo"));

    m_pointLabel->setObjectName("pointLabel");
    QFont pointFont = m_pointLabel->font();
    pointFont.setBold(true);
    m_pointLabel->setFont(pointFont);
    m_pointLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_scaleCombo->setObjectName("scaleCombo");
    for (const ScaleChoice &choice : ScaleChoices)
        m_scaleCombo->addItem(choice.Name, choice.Series);

    m_answerEdit->setObjectName("answerEdit");
    m_answerEdit->setMaxLength(20);
    m_answerEdit->setClearButtonEnabled(true);

    m_checkButton->setObjectName("checkButton");
    m_newPointButton->setObjectName("newPointButton");
    m_showMeButton->setObjectName("showMeButton");
    m_showMeButton->setToolTip(tr("Run the walkthrough for this point in the main window"));

    m_resultLabel->setObjectName("resultLabel");
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a long explanation, so the window does not jump when one appears.
    m_resultLabel->setMinimumHeight(m_resultLabel->fontMetrics().lineSpacing() * 4);

    m_scoreLabel->setObjectName("scoreLabel");
    m_scoreLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("Point:"), m_pointLabel);
    auto *scaleLabel = new QLabel(tr("&Scale:"), this);
    scaleLabel->setBuddy(m_scaleCombo);
    form->addRow(scaleLabel, m_scaleCombo);
    auto *answerLabel = new QLabel(tr("&Answer:"), this);
    answerLabel->setBuddy(m_answerEdit);
    form->addRow(answerLabel, m_answerEdit);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_checkButton);
    buttons->addWidget(m_newPointButton);
    buttons->addStretch(1);
    buttons->addWidget(m_showMeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_resultLabel, 1);
    layout->addWidget(m_scoreLabel);

    setTabOrder(m_scaleCombo, m_answerEdit);
    setTabOrder(m_answerEdit, m_checkButton);
    setTabOrder(m_checkButton, m_newPointButton);
    setTabOrder(m_newPointButton, m_showMeButton);

    connect(m_answerEdit, &QLineEdit::returnPressed, this, &PracticeWindow::checkAnswer);
    connect(m_checkButton, &QPushButton::clicked, this, &PracticeWindow::checkAnswer);
    connect(m_newPointButton, &QPushButton::clicked, this, &PracticeWindow::newPoint);
    connect(m_showMeButton, &QPushButton::clicked, this, &PracticeWindow::showMe);
    connect(m_scaleCombo, &QComboBox::currentIndexChanged, this, [this] {
        updatePlaceholder();
        showResult(QString(), palette().color(QPalette::WindowText));
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setMinimumSize(440, 240);
    resize(minimumSizeHint().expandedTo(QSize(480, 260)));

    m_point = RandomCoveredPoint(m_rng);
    m_pointLabel->setText(pointText(m_point));
    updatePlaceholder();
    updateScore();
    m_answerEdit->setFocus();
}

SheetSeries PracticeWindow::currentSeries() const
{
    return m_scaleCombo->currentData().toInt();
}

QString PracticeWindow::resultText() const
{
    return m_resultLabel->text();
}

QString PracticeWindow::pointText(const PracticePoint &point)
{
    return QString("Latitude %1 N, Longitude %2 E")
        .arg(angleText(point.Latitude), angleText(point.Longitude));
}

void PracticeWindow::checkAnswer()
{
    const QString answer = m_answerEdit->text();
    const std::string given = comparable(answer);
    if (given.empty()) {
        showResult(tr("Type the sheet number first."), palette().color(QPalette::WindowText));
        m_answerEdit->setFocus();
        return;
    }

    const SheetSeries series = currentSeries();
    const AnswerCheck check = CheckAnswer(m_point, series, answer.toStdString());
    if (series != m_lastSeries || given != m_lastAnswer) {
        ++m_total;
        if (check.Correct)
            ++m_right;
        m_lastSeries = series;
        m_lastAnswer = given;
        updateScore();
    }

    if (check.Correct) {
        showResult(tr("Right!"), RightColour);
    } else {
        showResult(QString::fromUtf8("Not quite: the correct number is %1 — %2.")
                       .arg(QString::fromStdString(check.Expected),
                            QString::fromStdString(check.Explanation)),
                   WrongColour);
    }
    m_answerEdit->selectAll();
    m_answerEdit->setFocus();
}

void PracticeWindow::newPoint()
{
    m_point = RandomCoveredPoint(m_rng);
    m_pointLabel->setText(pointText(m_point));
    m_lastSeries = 0;
    m_lastAnswer.clear();
    m_answerEdit->clear();
    showResult(QString(), palette().color(QPalette::WindowText));
    m_answerEdit->setFocus();
}

void PracticeWindow::showMe()
{
    emit showMeRequested(m_point.Latitude, m_point.Longitude);
}

void PracticeWindow::showMeRefused()
{
    showResult(tr("A step is running in the main window: press Show me again when it has "
                  "finished."),
               QColor(0x80, 0x00, 0x00));
}

void PracticeWindow::showResult(const QString &text, const QColor &colour)
{
    QPalette p = m_resultLabel->palette();
    p.setColor(QPalette::WindowText, colour);
    m_resultLabel->setPalette(p);
    m_resultLabel->setText(text);
}

void PracticeWindow::updateScore()
{
    m_scoreLabel->setText(tr("Score: %1 of %2").arg(m_right).arg(m_total));
}

void PracticeWindow::updatePlaceholder()
{
    const int index = m_scaleCombo->currentIndex();
    if (index >= 0 && index < int(std::size(ScaleChoices)))
        m_answerEdit->setPlaceholderText(tr("like %1").arg(ScaleChoices[index].Example));
}

} // namespace quadrivo
