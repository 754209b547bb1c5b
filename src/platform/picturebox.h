// SPDX-License-Identifier: MIT
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace quadrivo {

// The picture control: owns the canvas image, shows it centred and reports mouse presses.
// Drawing goes to the image; the widget only copies the part that changed to the screen. The
// image carries the screen's device pixel ratio, so the picture is drawn at the screen's
// resolution; positions stay in design pixels.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    Canvas &canvas() { return m_canvas; }
    // The image as drawn, at the screen's pixel ratio.
    QImage &picture()
    {
        m_canvas.flush();
        return m_image;
    }
    // The picture at its size in design pixels (see Canvas::designImage), as a file gets it.
    QImage designPicture() const { return m_canvas.designImage(); }
    // Makes the image match the control's size and the screen's pixel ratio; what was drawn
    // stays at the top left.
    void ensureImageSize();

    // Whether the next paint is to be followed by painted(); every paint when not set. Asked at
    // each paint, so that the frames of an animation queue nothing for a handler with nothing
    // to do.
    void setPaintedWanted(std::function<bool()> wanted) { m_paintedWanted = std::move(wanted); }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint imagePos);
    // Queued after a paint, so a handler may animate without running inside the paint.
    void painted();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint imageOrigin() const;
    QSize imageSize() const { return QSize(m_canvas.width(), m_canvas.height()); }

    QImage m_image;
    Canvas m_canvas;
    bool m_paintQueued = false;
    std::function<bool()> m_paintedWanted;
};

} // namespace quadrivo
