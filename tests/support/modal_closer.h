// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quadrivo::test {

// Closes the next modal window from a zero-delay timer, which fires inside the modal loop the
// code under test opens, and remembers what the window showed.
class ModalCloser {
public:
    // How to close it; it gets null when no modal window is open as the timer fires.
    using Close = std::function<void(QWidget *modal)>;

    // By default a message box is accepted and any other window closed. A closer that goes
    // first (a failed ASSERT) takes its timer with it.
    void arm(Close close = {});

    int seen = 0; // modal windows found open
    QString title;
    QString text; // of a message box
    int width = 0;

private:
    std::unique_ptr<QObject> m_timerOwner = std::make_unique<QObject>();
};

} // namespace quadrivo::test
