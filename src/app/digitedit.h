// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace quadrivo {

// An input field that lets only digits be typed and tells when the focus leaves it for
// another control of the window (not when the whole window loses the focus).
class DigitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitEdit(QWidget *parent = nullptr);

signals:
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace quadrivo
