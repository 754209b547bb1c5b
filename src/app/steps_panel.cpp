// SPDX-License-Identifier: MIT
#include "app/steps_panel.h"

#include "app/design_widgets.h"
#include "app/mainform.h"
#include "numbering/numbering_system.h"
#include "platform/named_colours.h"
#include "walkthrough/step_controller.h"
#include "walkthrough/step_plan.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace quadrivo {

namespace {

// The speed choice's width beside the series choice [pixels].
constexpr int kSpeedWidth = 200;

} // namespace

StepsPanel::StepsPanel(QWidget *panel)
{
    GroupBox2 = new DesignGroupBox(QString(), panel);
    GroupBox2->setGeometry(11, 108 + kDatumRowsHeight, 302, 132);
    GroupBox2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(GroupBox2, clBlue);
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

    RadioGroup2 = new DesignGroupBox(QString(), panel);
    // Narrower than designed, to make room beside it for the choice of series.
    RadioGroup2->setGeometry(11, 241 + kDatumRowsHeight, kSpeedWidth, 42);
    RadioGroup2->setFont(makeFont("Tahoma", 10, true));
    setTextColour(RadioGroup2, clMaroon);
    auto *speedRow = new QHBoxLayout(RadioGroup2);
    speedRow->setContentsMargins(6, 2, 4, 2);
    speedRow->setSpacing(2);
    speedGroup = new QButtonGroup(RadioGroup2);
    for (int i = 0; i < 3; ++i) {
        QRadioButton *item = new QRadioButton(RadioGroup2);
        item->setFocusPolicy(Qt::ClickFocus);
        speedRow->addWidget(item);
        speedGroup->addButton(item, i);
        // Tab enters the group on the chosen item, as radio groups do; the arrows move within.
        QObject::connect(item, &QRadioButton::toggled, item, [item](bool checked) {
            item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        SpeedItems[size_t(i)] = item;
    }

    SeriesGroup = new DesignGroupBox(QString(), panel);
    SeriesGroup->setGeometry(11 + kSpeedWidth + 3, 241 + kDatumRowsHeight, 302 - kSpeedWidth - 3,
                             42);
    SeriesGroup->setFont(makeFont("Tahoma", 10, true));
    setTextColour(SeriesGroup, clMaroon);
    auto *seriesRow = new QHBoxLayout(SeriesGroup);
    // The box takes the group's whole height: with margins above and below it was too low for
    // the tail of "Open" and for the vowel signs under Hindi letters.
    seriesRow->setContentsMargins(4, 0, 4, 0);
    SeriesChoice = new QComboBox(SeriesGroup);
    SeriesChoice->setObjectName("SeriesChoice");
    SeriesChoice->setFont(makeFont("Tahoma", 9));
    for (size_t i = 0; i < NumberingSystems.size(); ++i)
        SeriesChoice->addItem(QString());
    seriesRow->addWidget(SeriesChoice);
}

void StepsPanel::retranslate()
{
    GroupBox2->setTitle(TMainForm::tr("Steps for Calculation"));
    RadioGroup2->setTitle(TMainForm::tr("Speed"));
    const QString speeds[3] = {TMainForm::tr("Slow"), TMainForm::tr("Normal"),
                               TMainForm::tr("Fast")};
    for (size_t i = 0; i < SpeedItems.size(); ++i)
        SpeedItems[i]->setText(speeds[i]);
    SeriesGroup->setTitle(TMainForm::tr("Series"));
    for (int i = 0; i < SeriesChoice->count(); ++i)
        SeriesChoice->setItemText(i,
                                  TMainForm::tr(SystemWordsOf(NumberingSystems[size_t(i)]).choice));
    SeriesChoice->setToolTip(
        TMainForm::tr("The series whose sheet numbers the walkthrough finds: the old series of the "
                      "India and Adjacent Countries maps, or the Open Series sold today"));
}

void StepsPanel::showSteps(const StepView &view)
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
        // What the colours say, for those who do not see them.
        QString state;
        switch (view.labels[i]) {
        case StepView::Label::Plain:
            setStepLabelStyle(int(i), clBlack, false);
            state = TMainForm::tr("Still to come");
            break;
        case StepView::Label::Running:
            setStepLabelStyle(int(i), clFuchsia, true);
            state = TMainForm::tr("Running");
            break;
        case StepView::Label::Done:
            setStepLabelStyle(int(i), clGreen, true);
            state = TMainForm::tr("Done");
            break;
        }
        if (StepLabels[i]->accessibleDescription() != state)
            StepLabels[i]->setAccessibleDescription(state);
    }
}

void StepsPanel::setStepLabelStyle(int index, const QColor &colour, bool bold)
{
    QLabel *label = StepLabels[size_t(index)];
    setTextColour(label, colour);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    label->adjustSize();
}

} // namespace quadrivo
