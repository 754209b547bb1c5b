// SPDX-License-Identifier: MIT
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace quadrivo {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_image(makeCanvasImage(1, 1))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setImage(&m_image);
    m_canvas.setChangedCallback([this] { update(); });
}

void PictureBox::ensureImageSize()
{
    if (m_image.size() == size() || width() <= 0 || height() <= 0)
        return;
    QImage grown = makeCanvasImage(width(), height());
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(grown);
    m_canvas.setImage(&m_image);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureImageSize();
}

QPoint PictureBox::imageOrigin() const
{
    return QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(imageOrigin(), m_image);
    if (!m_paintQueued) {
        m_paintQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_paintQueued = false;
            emit painted();
        });
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint() - imageOrigin());
    QWidget::mousePressEvent(event);
}

} // namespace quadrivo
