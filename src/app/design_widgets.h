// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QRect>
#include <QWidget>

class QLabel;

namespace quadrivo {

// What the input group grew by for the datum's choice, the point in the other datum and the
// place search; what stands under it in the panel moved down as much, and the memo is shorter
// by it [pixels].
constexpr int kDatumRowsHeight = 52;

// A palette from a high-contrast or dark theme, where the design's colours on cream would be
// unreadable or glaring: its own text and background colours stand in for them.
bool isHighContrast(const QPalette &palette);
// WCAG's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
bool highContrastInUse();
// Under a high-contrast palette, lets every control of the window take the palette's colours
// again, whatever colour its panel gave it.
void followHighContrast(QWidget *window);

// The design's faces by the names it gives them, substituted where a face is not installed.
QFont makeFont(const QString &family, int points, bool bold = false);
// Both set nothing under a high-contrast palette.
void setTextColour(QWidget *widget, const QColor &colour);
// A tool-bar caption: its colour while the button works, grey while it is off.
void setCaptionColour(QWidget *widget, const QColor &colour);
QLabel *makeLabel(QWidget *parent, const QString &text, QRect geometry, const QFont &font,
                  const QColor &colour);

// A group box framed as the design draws it: the etched frame runs through the middle of the
// title, so the controls placed just below the title stay clear of it (Qt's own styles put the
// frame under the title, through the column headings).
class DesignGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The tool bar's gradient background.
class GradientBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quadrivo
