// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class QButtonGroup;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace quadrivo {

struct StepView;

// The steps of the walkthrough, the speed of its animations and the numbering system it runs.
class StepsPanel {
public:
    explicit StepsPanel(QWidget *panel);
    void retranslate();

    // The step list as the view has it: the steps of its plan, the running one in fuchsia and
    // bold, those done in green.
    void showSteps(const StepView &view);

    QGroupBox *GroupBox2 = nullptr;
    std::array<QLabel *, 5> StepLabels{}; // as many as the longest walkthrough has steps
    QGroupBox *RadioGroup2 = nullptr;
    std::array<QRadioButton *, 3> SpeedItems{}; // Slow, Normal, Fast
    QButtonGroup *speedGroup = nullptr;         // the items under their positions
    QGroupBox *SeriesGroup = nullptr;
    QComboBox *SeriesChoice = nullptr; // one item for each of NumberingSystems, in its order

private:
    void setStepLabelStyle(int index, const QColor &colour, bool bold);
};

} // namespace quadrivo
