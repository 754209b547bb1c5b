// SPDX-License-Identifier: MIT
#include "app/digitedit.h"

#include "numbering/field_parse.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace quadrivo {

namespace {
// A typed character that the field refuses; editing keys and shortcuts carry no printable text.
bool isRefusedText(const QString &text)
{
    // Backspace, Enter, Tab and Ctrl combinations arrive as control characters (Backspace is
    // 0x08); they are skipped so that editing still works. An empty text is never refused.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        // The range test must come before the cast: U+0130 cut down to a char is 0x30, which would
        // pass as the digit 0.
        if (c.unicode() > 0x7F || FilterDigitKey(static_cast<char>(c.unicode())) == 0)
            return true;
    }
    return false;
}
} // namespace

DigitEdit::DigitEdit(QWidget *parent) : QLineEdit(parent) {}

void DigitEdit::keyPressEvent(QKeyEvent *event)
{
    // Taken before QLineEdit sees it, whose own paste would bypass the handler and the digit
    // filter. A read-only field swallows the key and changes nothing.
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            offerPaste(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (!event->text().isEmpty() && isRefusedText(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is tested, so composing text still passes; one refused character drops
    // the whole event.
    if (isRefusedText(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void DigitEdit::focusOutEvent(QFocusEvent *event)
{
    // The base class goes first, so its own focus handling is finished before slots of left() run.
    QLineEdit::focusOutEvent(event);
    // Switching to another application or opening a menu does not leave the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}

void DigitEdit::offerPaste(const QString &text)
{
    // Callers check isReadOnly() beforehand, since insert() changes even a read-only field.
    if (m_pasteHandler && m_pasteHandler(text))
        return;
    QString digits;
    for (const QChar c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    // insert() replaces the selection: "24° 30" pastes as "2430". A text without digits leaves the
    // selection alone.
    if (!digits.isEmpty())
        insert(digits);
}

void DigitEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->objectName() == "edit-paste") {
            // The standard action would paste unfiltered, so its own connection is cut first;
            // leaving it would insert the text twice. It is found by object name because its
            // caption is translated.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { offerPaste(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void DigitEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on X11.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        offerPaste(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DigitEdit::dropEvent(QDropEvent *event)
{
    // Dropped text takes the same way as a paste; a read-only field or a drop without text is left
    // to QLineEdit.
    if (event->mimeData()->hasText() && !isReadOnly()) {
        offerPaste(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

} // namespace quadrivo
