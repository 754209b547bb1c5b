// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace quadrivo {

// The About box. It fades in when made and fades out before it closes: every request to
// close it (OK, Enter, Escape, the close box) goes through FormCloseQuery.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // One step of the fade; fadeTimer calls it, tests may call it directly.
    void fadeTimerTimer();
    // Grants a close request only once the fade-out has begun; the first request starts it.
    void FormCloseQuery(bool &CanClose);

    // The opacity, 0 (transparent) to 255 (opaque); the window's opacity follows it.
    int alphaBlendValue() const { return m_alphaBlendValue; }
    bool fadingOut() const { return FadingOut; }

    // The timer ticks at 1/64 s on average, the rate the fade was designed for. [ms]
    static int fadeInterval(int tick);

    QFrame *const Panel1;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const Label6;
    QLabel *const Label7;
    QLabel *const Label9;
    QPushButton *const OKButton;
    QTimer *const fadeTimer;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void setAlphaBlendValue(int value);

    bool FadingOut = false;
    int m_alphaBlendValue = 0;
    int m_fadeTick = 0;
    // The result asked for by the first close request, given when the fade-out ends.
    int m_closeResult = QDialog::Rejected;
};

// Makes a new About box, shows it modally and releases it when the showing ends.
// Returns the box's result.
int ShowAboutBox(QWidget *parent = nullptr);

} // namespace quadrivo
