// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace quadrivo {

namespace {
constexpr int kDotsPerMeter96Dpi = 3780;
const char *const kCanvasFamily = "Arial";
} // namespace

QImage makeCanvasImage(int width, int height)
{
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image.setDotsPerMeterY(kDotsPerMeter96Dpi);
    image.fill(Qt::white);
    return image;
}

Canvas::Canvas(QImage *image) : m_image(image) {}

void Canvas::setImage(QImage *image)
{
    m_image = image;
}

QFont Canvas::font() const
{
    static const QString family = designFamily(kCanvasFamily);
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    if (m_fontSize > 0)
        f.setPointSize(m_fontSize);
    f.setBold(m_fontBold);
    // Aliased glyphs, so a text written again in the background colour erases it exactly.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void Canvas::configurePen(QPainter &painter) const
{
    QPen pen(m_penColor);
    pen.setWidth(qMax(1, m_penWidth));
    // Flat caps leave the end point out, so joined segments never paint a pixel twice.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setStyle(m_penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_penMode == PenMode::NotXor)
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

void Canvas::changed()
{
    if (m_changed)
        m_changed();
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (!m_image || from == m_penPos)
        return;
    QPainter painter(m_image);
    configurePen(painter);
    painter.drawLine(from, m_penPos);
    painter.end();
    changed();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_image)
        return;
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    QPainter painter(m_image);
    configurePen(painter);
    if (m_brushStyle == BrushStyle::Solid)
        painter.fillRect(r, m_brushColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.end();
    changed();
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (!m_image || points.empty())
        return;
    QPolygon poly(static_cast<int>(points.size()));
    for (int i = 0; i < poly.size(); ++i)
        poly[i] = points[static_cast<size_t>(i)];
    QPainter painter(m_image);
    configurePen(painter);
    if (m_brushStyle == BrushStyle::Solid) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_brushColor);
        painter.drawPolygon(poly);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(poly);
    painter.end();
    changed();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_image)
        return;
    // A one-pixel outline covers x1 .. x2 - 1, as the box's right and bottom edges are excluded.
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)).normalized();
    QPainter painter(m_image);
    configurePen(painter);
    painter.setBrush(m_brushStyle == BrushStyle::Solid ? QBrush(m_brushColor) : QBrush());
    painter.drawEllipse(r);
    painter.end();
    changed();
}

void Canvas::textOut(int x, int y, const QString &text)
{
    if (!m_image || m_fontSize <= 0 || text.isEmpty())
        return;
    QPainter painter(m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont f = font();
    painter.setFont(f);
    const QFontMetrics metrics(f, m_image);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (m_brushStyle == BrushStyle::Solid)
        painter.fillRect(cell, m_brushColor);
    painter.setPen(m_fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    changed();
}

int Canvas::textWidth(const QString &text) const
{
    if (m_fontSize <= 0)
        return 0;
    return QFontMetrics(font(), m_image).horizontalAdvance(text);
}

int Canvas::textHeight(const QString &) const
{
    if (m_fontSize <= 0)
        return 0;
    return QFontMetrics(font(), m_image).height();
}

} // namespace quadrivo
