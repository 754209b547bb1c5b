// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quadrivo {

// The drawing state the program's routines rely on, over a QImage. Settings persist between
// calls: a routine sets what it needs and leaves the rest as the previous one left it.
//
// Every coordinate and size is in design pixels. An image with a device pixel ratio (see
// makeCanvasImage) holds ratio x as many pixels each way and is drawn at that resolution.
//
// One painter stays open over the image from the first drawing until flush(): reading the
// image's pixels meanwhile is fine, but replacing, resizing or destroying the image is not, so
// whoever does that flushes first (setImage and the destructor do).
class Canvas {
public:
    enum class PenStyle { Solid, Dot };
    enum class PenMode { Copy, NotXor };
    enum class BrushStyle { Solid, Clear };

    explicit Canvas(QImage *image = nullptr);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    void setImage(QImage *image);
    // The image with every drawing so far in it.
    QImage *image() const
    {
        flush();
        return m_image;
    }
    int width() const; // [design pixels]
    int height() const;
    qreal pixelRatio() const { return m_image ? m_image->devicePixelRatio() : 1.0; }

    // Ends the open painter, so the image may be replaced, resized or handed on.
    void flush() const;

    // The picture at design size: at ratio 1 the image itself; at other ratios the image scaled
    // down by area averaging, which is what the screen shows, not a drawing made at ratio 1.
    QImage designImage() const;

    // Called after every drawing operation with the rectangle it may have changed [design
    // pixels], pen width and text cell included, so a widget repaints only that.
    void setChangedCallback(std::function<void(const QRect &)> callback)
    {
        m_changed = std::move(callback);
    }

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
    int textWidth(const QString &text) const; // [design pixels]
    int textHeight(const QString &text) const;

    QFont font() const;

    // A picture drawn on this canvas, kept as runs of equal pixels row by row (a map is mostly
    // long runs, so it takes a small part of the image's memory), with the settings the drawing
    // left. Restoring it gives the same pixels and settings as drawing it again, far faster.
    class Snapshot {
    public:
        bool isNull() const { return m_rowStarts.empty(); }
        size_t bytes() const;

    private:
        friend class Canvas;
        QSize m_size; // [image pixels]
        qreal m_ratio = 1.0;
        QImage::Format m_format = QImage::Format_Invalid;
        std::vector<quint32> m_rowStarts; // first run of each row, and one past the last run
        std::vector<quint16> m_lengths;
        std::vector<QRgb> m_colours;
        QColor m_penColor;
        int m_penWidth = 1;
        PenStyle m_penStyle = PenStyle::Solid;
        PenMode m_penMode = PenMode::Copy;
        QColor m_brushColor;
        BrushStyle m_brushStyle = BrushStyle::Solid;
        int m_fontSize = 8;
        QColor m_fontColor;
        bool m_fontBold = false;
        QPoint m_penPos;
    };
    Snapshot snapshot() const;
    // Puts the snapshot's pixels and settings back; false, drawing nothing, when the image is
    // no longer of the snapshot's size, format and pixel ratio.
    bool restore(const Snapshot &snapshot);

private:
    // What the open painter is set up for, so consecutive calls alike set nothing again.
    enum class Setup { None, Shape, Text };

    QPainter &painter();
    void preparePen(bool withBrush);
    void prepareText();
    void changed(const QRect &rect);
    QPointF strokeShift() const;
    QRect penBounds(const QRect &rect) const;
    QRect joinBounds(const QRect &rect) const;
    template <typename From, typename To>
    static void copySettings(const From &from, To &to);

    QImage *m_image = nullptr;
    mutable QPainter m_painter;
    Setup m_setup = Setup::None;
    QPen m_painterPen;
    QBrush m_painterBrush;
    bool m_painterNotXor = false;
    int m_painterFontSize = 0;
    bool m_painterFontBold = false;

    // The face in use: its font, metrics and the widths measured with it, kept while the size and
    // weight stay, since building fonts and shaping text again cost far more than drawing them.
    struct Face {
        QFont font;
        QFontMetrics metrics;
        QHash<QString, int> widths;
    };
    Face &face() const;
    int advance(const QString &text) const;

    mutable std::optional<Face> m_face;
    mutable int m_faceSize = 0;
    mutable bool m_faceBold = false;

    std::function<void(const QRect &)> m_changed;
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

// A picture surface of width x height design pixels at 96 dpi, in a format the not-xor raster
// operation works on. At a pixel ratio other than 1 it holds ceil(width x ratio) x
// ceil(height x ratio) pixels and carries the ratio, so a Canvas over it draws at full resolution.
QImage makeCanvasImage(int width, int height, qreal pixelRatio = 1.0);

} // namespace quadrivo
