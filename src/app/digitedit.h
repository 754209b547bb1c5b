// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

namespace quadrivo {

// An input field that lets only digits be typed and tells when the focus leaves it for
// another control of the window (not when the whole window loses the focus).
class DigitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitEdit(QWidget *parent = nullptr);

    // Offered every paste (keys, menu, middle button, drop) first; returns whether it took the
    // text. Text it leaves is pasted as digits only.
    void setPasteHandler(std::function<bool(const QString &)> handler)
    {
        m_pasteHandler = std::move(handler);
    }
    void offerPaste(const QString &text);

signals:
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::function<bool(const QString &)> m_pasteHandler;
};

} // namespace quadrivo
