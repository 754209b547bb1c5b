// SPDX-License-Identifier: MIT
#include "app/digitedit.h"

#include "numbering/field_parse.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace quadrivo {

namespace {
// A typed character that the field refuses; editing keys and shortcuts carry no printable text.
bool isRefusedText(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        if (c.unicode() > 0x7F || FilterDigitKey(static_cast<char>(c.unicode())) == 0)
            return true;
    }
    return false;
}
} // namespace

DigitEdit::DigitEdit(QWidget *parent) : QLineEdit(parent) {}

void DigitEdit::keyPressEvent(QKeyEvent *event)
{
    if (!event->text().isEmpty() && isRefusedText(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isRefusedText(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void DigitEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another application or opening a menu does not leave the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}

} // namespace quadrivo
