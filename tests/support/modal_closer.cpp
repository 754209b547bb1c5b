// SPDX-License-Identifier: MIT
#include "modal_closer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace quadrivo::test {

// Queues one look at the active modal window, which records its title, width and text before
// closing it, as they may be gone afterwards. Each call handles one window, so a second needs
// another arm.
void ModalCloser::arm(Close close)
{
    QTimer::singleShot(0, m_timerOwner.get(), [this, close = std::move(close)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            ++seen;
            title = modal->windowTitle();
            width = modal->width();
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A modal that is not a message box clears the text of an earlier one.
            text = box ? box->text() : QString();
        }
        if (close)
            close(modal);
        else if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->accept();
        else if (modal)
            modal->close();
    });
}

} // namespace quadrivo::test
