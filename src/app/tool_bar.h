// SPDX-License-Identifier: MIT
#pragma once

class QToolButton;
class QWidget;

namespace quadrivo {

struct StepView;

// The tool bar under the picture: its seven buttons, their captions and their Alt shortcuts.
class ToolBar {
public:
    // window holds the bar, which the caller places, and takes the shortcuts.
    explicit ToolBar(QWidget *window);
    void retranslate();
    // Which step buttons work, and whether the first says START or Next.
    void showView(const StepView &view);
    // The buttons share the screen's width, as designed for a maximised window; a bar width
    // [pixels] stands in for the screen's.
    void layoutButtons();
    void layoutButtons(int barWidth);

    QWidget *ToolBar1 = nullptr;
    QToolButton *PrevBtn = nullptr;
    QToolButton *NextBtn = nullptr;
    QToolButton *RepBtn = nullptr;
    QToolButton *ClearBtn = nullptr;
    QToolButton *DescBtn = nullptr;
    QToolButton *exitbtn = nullptr;
    QToolButton *Aboutbtn = nullptr;

private:
    void fitCaptions();
};

} // namespace quadrivo
