// SPDX-License-Identifier: MIT
#include "app/descriptionform.h"

#include "app/design_widgets.h"
#include "platform/rtf_reader.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quadrivo {

namespace {
constexpr int ClientWidth = 815;
constexpr int ClientHeight = 526;
// Room left for the frame's edges and title bar, unknown until the window is shown [pixels].
constexpr QSize kFrameRoom(16, 48);
} // namespace

QString descriptionResourceFor(Language language)
{
    return language == Language::Hindi ? QStringLiteral(":/doc/numbering_hi.rtf")
                                       : QStringLiteral(":/doc/numbering.rtf");
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      RichEdit1(new QTextEdit(this))
{
    setObjectName("Form1");
    setWindowTitle(tr("Numbering System of Topographical Maps"));

    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    RichEdit1->setLineWidth(1);
    // The widget's font becomes the document's default: it serves the text the document
    // does not format itself.
    RichEdit1->setFont(QFont("Times New Roman", 16));
    // Read-only text is for reading, not for a text cursor.
    RichEdit1->viewport()->setCursor(Qt::ArrowCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);

    resize(ClientWidth, ClientHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

void TForm1::showDocument()
{
    if (!isVisible()) {
        fitOnScreen();
        show();
    } else if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TForm1::fitOnScreen()
{
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on)
        return;
    // A small screen at 200 % is smaller than the designed window: the window shrinks to it,
    // its title bar and close box on it, and the text wraps to its width.
    const QRect area = on->availableGeometry();
    const QSize room = area.size() - kFrameRoom;
    if (width() <= room.width() && height() <= room.height())
        return;
    resize(size().boundedTo(room));
    QRect placed(QPoint(), size() + kFrameRoom);
    placed.moveCenter(area.center());
    move(std::max(area.left(), placed.left()), std::max(area.top(), placed.top()));
}

void TForm1::FormShow()
{
    QFile file(descriptionResourceFor(languageInUse()));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    ReadRtf(bytes, *RichEdit1->document());
    // The document's own colours are for a white page: under a high-contrast palette its text
    // is in the palette's text colour on the palette's base.
    if (highContrastInUse()) {
        QTextCursor all(RichEdit1->document());
        all.select(QTextCursor::Document);
        QTextCharFormat plain;
        plain.setForeground(RichEdit1->palette().text());
        plain.setBackground(Qt::NoBrush);
        all.mergeCharFormat(plain);
    }
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->verticalScrollBar()->setValue(0);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Numbering System of Topographical Maps"));
        if (isVisible())
            FormShow();
    }
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system (say, a restore after
    // minimising); only going from hidden to shown reloads.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

} // namespace quadrivo
