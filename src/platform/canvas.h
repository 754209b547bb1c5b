// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <span>

namespace quadrivo {

// The drawing state the program's routines rely on, over a QImage. Settings persist between
// calls: a routine sets what it needs and leaves the rest as the previous one left it.
class Canvas {
public:
    enum class PenStyle { Solid, Dot };
    enum class PenMode { Copy, NotXor };
    enum class BrushStyle { Solid, Clear };

    explicit Canvas(QImage *image = nullptr);

    void setImage(QImage *image);
    QImage *image() const { return m_image; }
    int width() const { return m_image ? m_image->width() : 0; }
    int height() const { return m_image ? m_image->height() : 0; }

    // Called after every drawing operation, so a widget can schedule a repaint.
    void setChangedCallback(std::function<void()> callback) { m_changed = std::move(callback); }

    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &c) { m_penColor = c; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int w) { m_penWidth = w; }
    PenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(PenStyle s) { m_penStyle = s; }
    PenMode penMode() const { return m_penMode; }
    void setPenMode(PenMode m) { m_penMode = m; }

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &c) { m_brushColor = c; }
    BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(BrushStyle s) { m_brushStyle = s; }

    int fontSize() const { return m_fontSize; } // [points at 96 dpi]
    void setFontSize(int points) { m_fontSize = points; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    // Draws from the pen position to (x, y), the end point excluded, and moves the pen there.
    void lineTo(int x, int y);
    // Outline inside (x1, y1)-(x2, y2), right and bottom edges excluded; filled with the brush.
    void rectangle(int x1, int y1, int x2, int y2);
    void polygon(std::span<const QPoint> points);
    void ellipse(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y); on a cell of the brush colour while the brush is
    // solid. The pen mode never applies to text. A font size of 0 or less draws nothing.
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    QFont font() const;

private:
    void configurePen(class QPainter &painter) const;
    void changed();

    QImage *m_image = nullptr;
    std::function<void()> m_changed;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    PenMode m_penMode = PenMode::Copy;
    QColor m_brushColor = Qt::white;
    BrushStyle m_brushStyle = BrushStyle::Solid;
    int m_fontSize = 8;
    QColor m_fontColor = Qt::black;
    bool m_fontBold = false;
    QPoint m_penPos;
};

// A picture surface at 96 dpi, in a format the not-xor raster operation works on.
QImage makeCanvasImage(int width, int height);

} // namespace quadrivo
