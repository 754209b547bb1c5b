// SPDX-License-Identifier: MIT
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace quadrivo {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_image(makeCanvasImage(1, 1))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setImage(&m_image);
    m_canvas.setChangedCallback([this](const QRect &rect) {
        // A pixel more each way: at a fractional ratio a design pixel straddles screen pixels.
        update(rect.translated(imageOrigin()).adjusted(-1, -1, 1, 1));
    });
}

void PictureBox::ensureImageSize()
{
    const qreal ratio = devicePixelRatioF();
    if ((imageSize() == size() && m_image.devicePixelRatio() == ratio) || width() <= 0 ||
        height() <= 0)
        return;
    QImage grown = makeCanvasImage(width(), height(), ratio);
    m_canvas.flush();
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(grown);
    m_canvas.setImage(&m_image);
    update();
}

bool PictureBox::event(QEvent *event)
{
    // A move to a screen of another pixel ratio: the image follows it.
    if (event->type() == QEvent::ScreenChangeInternal)
        ensureImageSize();
    return QWidget::event(event);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureImageSize();
}

QPoint PictureBox::imageOrigin() const
{
    const QSize image = imageSize();
    return QPoint((width() - image.width()) / 2, (height() - image.height()) / 2);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // The canvas's painter stays open: drawing the image reads its pixels and copies nothing,
    // and opening a painter again for every frame's next drawing cost more than the frame.
    QPainter painter(this);
    const QRect picture(imageOrigin(), imageSize());
    for (const QRect &exposed : event->region()) {
        if (!picture.contains(exposed))
            painter.fillRect(exposed, palette().window());
        const QRect part = exposed & picture;
        if (part.isEmpty())
            continue;
        const qreal ratio = m_image.devicePixelRatio();
        const QRectF source(QPointF(part.topLeft() - picture.topLeft()) * ratio,
                            QSizeF(part.size()) * ratio);
        painter.drawImage(QRectF(part), m_image, source);
    }
    if (!m_paintQueued && (!m_paintedWanted || m_paintedWanted())) {
        m_paintQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_paintQueued = false;
            emit painted();
        });
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers(),
                      event->position().toPoint() - imageOrigin());
    QWidget::mousePressEvent(event);
}

} // namespace quadrivo
