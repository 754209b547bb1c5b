// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/practice.h"
#include "numbering/sheet_rules.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <random>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

struct Place;

// A modeless window that asks for the sheet number of random covered points and keeps a
// score while it is open. The seed fixes the sequence of points.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(quint32 seed, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    // The point asked about, in the datum of the chosen series' sheets.
    PracticePoint currentPoint() const;
    // Questions on named places ("Which 1:50,000 sheet holds Shimla?") rather than points.
    void askAboutPlaces(bool places);
    bool askingAboutPlaces() const { return m_placeIndex >= 0; }
    // The question as shown: on a place, with the coordinate its answer is checked on.
    QString questionText() const;
    // The scale asked for, a series of the numbering chosen: Series1M … or OpenSeries1M …
    SheetSeries currentSeries() const;
    // Whether the questions are on the Open Series rather than the old series.
    // The position in NumberingSystems of the series chosen.
    int chosenSystem() const;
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
    // series is the scale asked for (currentSeries()); its system's walkthrough is the one to
    // run.
    void showMeRequested(quadrivo::DmsAngle latitude, quadrivo::DmsAngle longitude,
                         quadrivo::SheetSeries series);

protected:
    // Another language: every text again; the result, which names the answer, is cleared.
    void changeEvent(QEvent *event) override;

private:
    void layOutControls();
    void bindControls();
    void retranslateUi();
    void showResult(const QString &text, const QColor &colour);
    void updateScore();
    void updatePlaceholder();
    void fillScales();
    void showQuestion();
    void growToFit();
    bool placeHasSheets(const Place &place) const;
    void drawPlace();

    std::mt19937 m_rng;
    PracticePoint m_point;
    // The place asked about (-1 for a point), as an index into SharedPlaces(), and its
    // coordinate in WGS 84 and on Everest.
    int m_placeIndex = -1;
    PracticePoint m_placeWgs84;
    PracticePoint m_placeEverest;
    int m_right = 0;
    int m_total = 0;
    // The last answer scored for this point, so pressing Return twice counts once.
    SheetSeries m_lastSeries = 0;
    std::string m_lastAnswer;

    QLabel *m_pointLabel;
    // Under a place's question: the coordinate the answer is checked on, in its datum.
    QLabel *m_checkedOnLabel;
    QLabel *m_pointCaption = nullptr;
    QLabel *m_numberingCaption = nullptr;
    QLabel *m_scaleCaption = nullptr;
    QLabel *m_answerCaption = nullptr;
    QComboBox *m_numberingCombo;
    QComboBox *m_scaleCombo;
    QCheckBox *m_placesCheck;
    QLineEdit *m_answerEdit;
    QPushButton *m_checkButton;
    QPushButton *m_newPointButton;
    QPushButton *m_showMeButton;
    QLabel *m_resultLabel;
    QLabel *m_scoreLabel;
};

} // namespace quadrivo
