// SPDX-License-Identifier: MIT
#pragma once

#include "session/language.h"

#include <QWidget>

class QTextEdit;

namespace quadrivo {

// The compiled-in document that explains the numbering system in language.
QString descriptionResourceFor(Language language);

// The window that explains the numbering system in a formatted, read-only document.
// Made hidden at start-up; every showing after it was hidden shows a fresh copy.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // What the main window's Description button does: show the window if hidden (which loads
    // the document) and bring it to the front either way.
    void showDocument();

    // Loads the compiled-in document of the language in use into RichEdit1, replacing what it
    // held.
    void FormShow();

    QTextEdit *const RichEdit1;

protected:
    void showEvent(QShowEvent *event) override;
    // Another language: the title, and the document when it is shown.
    void changeEvent(QEvent *event) override;

private:
    void fitOnScreen();
};

} // namespace quadrivo
