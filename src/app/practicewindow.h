// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/practice.h"
#include "numbering/sheet_rules.h"

#include <QString>
#include <QWidget>

#include <random>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

// A modeless window that asks for the sheet number of random covered points and keeps a
// score while it is open. The seed fixes the sequence of points.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(quint32 seed, QWidget *parent = nullptr);

    PracticePoint currentPoint() const { return m_point; }
    // The scale asked for, a series of the numbering chosen: Series1M … or OpenSeries1M …
    SheetSeries currentSeries() const;
    // Whether the questions are on the Open Series rather than the old series.
    bool openSeriesChosen() const;
    int scoreRight() const { return m_right; }
    int scoreTotal() const { return m_total; }
    QString resultText() const;

    // "Latitude 24° 25' 0" N, Longitude 73° 25' 0" E"
    static QString pointText(const PracticePoint &point);
    // What is wrong with a checked answer, in the learner's language: "the 1:250,000 letter
    // should be H: the point is in the second column and bottom row of sheet 45" or "the
    // 1:250,000 letter should be T: the point is in the second column and bottom row of sheet
    // G43". Empty when the answer is right.
    static QString explanation(const AnswerCheck &check);

    // What the buttons do.
    void checkAnswer();
    void newPoint();
    void showMe();
    // The main window could not start the walkthrough because a step is running.
    void showMeRefused();

signals:
    // series is the scale asked for (currentSeries()); FactsOf(series)->OpenSeries says which
    // numbering's walkthrough to run.
    void showMeRequested(quadrivo::DmsAngle latitude, quadrivo::DmsAngle longitude,
                         quadrivo::SheetSeries series);

private:
    void showResult(const QString &text, const QColor &colour);
    void updateScore();
    void updatePlaceholder();
    void fillScales();

    std::mt19937 m_rng;
    PracticePoint m_point;
    int m_right = 0;
    int m_total = 0;
    // The last answer scored for this point, so pressing Return twice counts once.
    SheetSeries m_lastSeries = 0;
    std::string m_lastAnswer;

    QLabel *m_pointLabel;
    QComboBox *m_numberingCombo;
    QComboBox *m_scaleCombo;
    QLineEdit *m_answerEdit;
    QPushButton *m_checkButton;
    QPushButton *m_newPointButton;
    QPushButton *m_showMeButton;
    QLabel *m_resultLabel;
    QLabel *m_scoreLabel;
};

} // namespace quadrivo
