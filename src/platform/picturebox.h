// SPDX-License-Identifier: MIT
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

namespace quadrivo {

// The picture control: owns the canvas image, shows it centred and reports mouse presses.
// Drawing goes to the image; the widget only copies it to the screen.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    Canvas &canvas() { return m_canvas; }
    QImage &picture() { return m_image; }
    // Makes the image match the control's size; what was drawn stays at the top left.
    void ensureImageSize();

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint imagePos);
    // Queued after every paint, so a handler may animate without running inside the paint.
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint imageOrigin() const;

    QImage m_image;
    Canvas m_canvas;
    bool m_paintQueued = false;
};

} // namespace quadrivo
