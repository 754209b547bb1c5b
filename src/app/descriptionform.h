// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextEdit;

namespace quadrivo {

// The window that explains the numbering system in a formatted, read-only document.
// Made hidden at start-up; every showing after it was hidden shows a fresh copy.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // What the main window's Description button does: show the window if hidden (which loads
    // the document) and bring it to the front either way.
    void showDocument();

    // Loads the compiled-in document into RichEdit1, replacing what it held.
    void FormShow();

    QTextEdit *const RichEdit1;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace quadrivo
