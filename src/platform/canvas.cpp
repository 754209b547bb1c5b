// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include "platform/fonts.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace quadrivo {

namespace {
constexpr int kDotsPerMeter96Dpi = 3780;
const char *const kCanvasFamily = "Arial";

// Writes n pixels of one colour, four to a store: a map is mostly long runs, and a loop of single
// pixels took several times as long as the image's own fill.
QRgb *fillRun(QRgb *out, quint32 n, QRgb colour)
{
    using Four = quint32 __attribute__((vector_size(16)));
    const Four four = {colour, colour, colour, colour};
    quint32 i = 0;
    for (; i + 4 <= n; i += 4)
        std::memcpy(out + i, &four, sizeof four);
    for (; i < n; ++i)
        out[i] = colour;
    return out + n;
}

// Pixels of the image for a length of design pixels; never fewer than the design's.
int devicePixels(int designPixels, qreal ratio)
{
    return std::max(1, static_cast<int>(std::ceil(designPixels * ratio - 1e-9)));
}

// The picture's memory in as few pages as the kernel can map: faulting in a fresh picture one
// 4 KiB page at a time took some 4 ms at the design size, more than drawing the map on it.
// Pictures under a megabyte keep the usual allocation.
QImage allocatePicture(int width, int height)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr size_t kHugePage = size_t(2) << 20;
    const size_t bytesPerLine = size_t(width) * 4;
    const size_t bytes = bytesPerLine * size_t(height);
    if (bytes >= kHugePage / 2) {
        const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void *data = nullptr;
        if (posix_memalign(&data, kHugePage, rounded) == 0) {
            madvise(data, rounded, MADV_HUGEPAGE);
            return QImage(static_cast<uchar *>(data), width, height, qsizetype(bytesPerLine),
                          QImage::Format_RGB32, [](void *p) { std::free(p); }, data);
        }
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}
} // namespace

QImage makeCanvasImage(int width, int height, qreal pixelRatio)
{
    const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    QImage image = allocatePicture(devicePixels(qMax(1, width), ratio),
                                   devicePixels(qMax(1, height), ratio));
    // The dots per metre stay at 96 dpi whatever the ratio: fonts are sized in design pixels.
    image.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image.setDotsPerMeterY(kDotsPerMeter96Dpi);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

Canvas::Canvas(QImage *image) : m_image(image) {}

Canvas::~Canvas()
{
    flush();
}

void Canvas::setImage(QImage *image)
{
    flush();
    m_image = image;
    m_face.reset();
}

int Canvas::width() const
{
    return m_image ? static_cast<int>(std::floor(m_image->width() / pixelRatio() + 1e-9)) : 0;
}

int Canvas::height() const
{
    return m_image ? static_cast<int>(std::floor(m_image->height() / pixelRatio() + 1e-9)) : 0;
}

void Canvas::flush() const
{
    if (m_painter.isActive())
        m_painter.end();
}

QImage Canvas::designImage() const
{
    flush();
    if (!m_image)
        return QImage();
    if (m_image->devicePixelRatio() == 1.0)
        return *m_image;
    QImage scaled =
        m_image->scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

QFont Canvas::font() const
{
    return face().font;
}

Canvas::Face &Canvas::face() const
{
    if (m_face && m_faceSize == m_fontSize && m_faceBold == m_fontBold)
        return *m_face;
    // Only the face in use is kept: one kept across other sizes drew a few glyph pixels
    // differently when the same text was written again, and a step drawn again must match.
    static const QString family = designFamily(kCanvasFamily);
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    if (m_fontSize > 0)
        f.setPointSize(m_fontSize);
    f.setBold(m_fontBold);
    // Aliased glyphs, so a text written again in the background colour erases it exactly.
    f.setStyleStrategy(QFont::NoAntialias);
    // Measured against the image, at its 96 dpi, so widths are design pixels at any ratio.
    m_face.emplace(Face{f, QFontMetrics(f, m_image), {}});
    m_faceSize = m_fontSize;
    m_faceBold = m_fontBold;
    return *m_face;
}

int Canvas::advance(const QString &text) const
{
    Face &f = face();
    auto it = f.widths.constFind(text);
    if (it == f.widths.constEnd())
        it = f.widths.insert(text, f.metrics.horizontalAdvance(text));
    return *it;
}

QPainter &Canvas::painter()
{
    if (!m_painter.isActive()) {
        m_painter.begin(m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, false);
        m_setup = Setup::None;
    }
    return m_painter;
}

void Canvas::preparePen(bool withBrush)
{
    QPainter &p = painter();
    QPen pen(m_penColor);
    pen.setWidth(qMax(1, m_penWidth));
    // Flat caps leave the end point out, so joined segments never paint a pixel twice.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setStyle(m_penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    const QBrush brush =
        withBrush && m_brushStyle == BrushStyle::Solid ? QBrush(m_brushColor) : QBrush();
    const bool notXor = m_penMode == PenMode::NotXor;
    if (m_setup != Setup::Shape || pen != m_painterPen) {
        p.setPen(pen);
        m_painterPen = pen;
    }
    if (m_setup != Setup::Shape || brush != m_painterBrush) {
        p.setBrush(brush);
        m_painterBrush = brush;
    }
    if (m_setup != Setup::Shape || notXor != m_painterNotXor) {
        p.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                    : QPainter::CompositionMode_SourceOver);
        m_painterNotXor = notXor;
    }
    m_setup = Setup::Shape;
}

void Canvas::prepareText()
{
    QPainter &p = painter();
    if (m_setup != Setup::Text) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(Qt::NoBrush);
        m_painterFontSize = 0;
    }
    if (m_setup != Setup::Text || m_painterFontSize != m_fontSize ||
        m_painterFontBold != m_fontBold) {
        p.setFont(face().font);
        m_painterFontSize = m_fontSize;
        m_painterFontBold = m_fontBold;
    }
    // The pen is only the text's colour here; the shapes' pen is set again when they come.
    if (m_setup != Setup::Text || p.pen().color() != m_fontColor)
        p.setPen(m_fontColor);
    m_setup = Setup::Text;
}

QPointF Canvas::strokeShift() const
{
    // At ratio 1 the raster engine puts an odd-width aliased stroke on the pixels right and
    // below the coordinate; scaled, it centres the stroke on the coordinate itself. Half a
    // design pixel puts it back on the pixels the design means.
    if (pixelRatio() == 1.0 || qMax(1, m_penWidth) % 2 == 0)
        return QPointF();
    return QPointF(0.5, 0.5);
}

QRect Canvas::penBounds(const QRect &rect) const
{
    const int reach = qMax(1, m_penWidth) / 2 + 1;
    return rect.adjusted(-reach, -reach, reach, reach);
}

QRect Canvas::joinBounds(const QRect &rect) const
{
    // Mitred corners reach out up to the pen width (the miter limit is 2 half-widths).
    const int reach = qMax(1, m_penWidth) + 1;
    return rect.adjusted(-reach, -reach, reach, reach);
}

void Canvas::changed(const QRect &rect)
{
    if (m_changed)
        m_changed(rect);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (!m_image || from == m_penPos)
        return;
    preparePen(false);
    const QPointF shift = strokeShift();
    if (shift.isNull()) {
        m_painter.drawLine(from, m_penPos);
    } else {
        // Across the line only, so its ends stay where the design puts them.
        const QPointF across(from.x() == x ? shift.x() : 0, from.y() == y ? shift.y() : 0);
        const QPointF offset = across.isNull() ? shift : across;
        m_painter.drawLine(QPointF(from) + offset, QPointF(m_penPos) + offset);
    }
    if (m_changed)
        changed(penBounds(QRect(from, m_penPos).normalized()));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_image)
        return;
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    preparePen(false);
    if (m_brushStyle == BrushStyle::Solid)
        m_painter.fillRect(r, m_brushColor);
    const QPointF shift = strokeShift();
    if (shift.isNull())
        m_painter.drawRect(r);
    else
        m_painter.drawRect(QRectF(r).translated(shift));
    if (m_changed)
        changed(joinBounds(r));
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (!m_image || points.empty())
        return;
    const int count = static_cast<int>(points.size());
    preparePen(false);
    if (m_brushStyle == BrushStyle::Solid) {
        // Filled without the pen, then outlined: the same pixels at any pen width.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_brushColor);
        m_painter.drawPolygon(points.data(), count);
        m_painter.setPen(m_painterPen);
        m_painter.setBrush(Qt::NoBrush);
    }
    const QPointF shift = strokeShift();
    if (shift.isNull()) {
        m_painter.drawPolygon(points.data(), count);
    } else {
        QPolygonF shifted(count);
        for (int i = 0; i < count; ++i)
            shifted[i] = QPointF(points[size_t(i)]) + shift;
        m_painter.drawPolygon(shifted);
    }
    if (m_changed) {
        int left = points[0].x();
        int right = left;
        int top = points[0].y();
        int bottom = top;
        for (const QPoint &p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        changed(joinBounds(QRect(QPoint(left, top), QPoint(right, bottom))));
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_image)
        return;
    // A one-pixel outline covers x1 .. x2 - 1, as the box's right and bottom edges are excluded.
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)).normalized();
    const QPointF shift = strokeShift();
    if (shift.isNull()) {
        preparePen(true);
        m_painter.drawEllipse(r);
    } else {
        // The fill where the design puts it, the outline shifted like every other one.
        if (m_brushStyle == BrushStyle::Solid) {
            preparePen(true);
            m_painter.setPen(Qt::NoPen);
            m_painter.drawEllipse(r);
        }
        preparePen(false);
        m_painter.drawEllipse(QRectF(r).translated(shift));
    }
    if (m_changed)
        changed(joinBounds(r));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    if (!m_image || m_fontSize <= 0 || text.isEmpty())
        return;
    const QFontMetrics &fm = face().metrics;
    const QRect cell(x, y, advance(text), fm.height());
    prepareText();
    if (m_brushStyle == BrushStyle::Solid)
        m_painter.fillRect(cell, m_brushColor);
    m_painter.drawText(x, y + fm.ascent(), text);
    if (m_changed) {
        // Glyphs may reach past their advance by the font's bearings.
        const int left = std::min(0, fm.minLeftBearing());
        const int right = std::min(0, fm.minRightBearing());
        changed(cell.adjusted(left - 1, -1, 1 - right, 1));
    }
}

size_t Canvas::Snapshot::bytes() const
{
    return m_rowStarts.size() * sizeof(quint32) + m_lengths.size() * sizeof(quint16) +
           m_colours.size() * sizeof(QRgb);
}

// The settings a snapshot carries, which the canvas and the snapshot name alike: one list for
// taking them and for putting them back.
template <typename From, typename To>
void Canvas::copySettings(const From &from, To &to)
{
    to.m_penColor = from.m_penColor;
    to.m_penWidth = from.m_penWidth;
    to.m_penStyle = from.m_penStyle;
    to.m_penMode = from.m_penMode;
    to.m_brushColor = from.m_brushColor;
    to.m_brushStyle = from.m_brushStyle;
    to.m_fontSize = from.m_fontSize;
    to.m_fontColor = from.m_fontColor;
    to.m_fontBold = from.m_fontBold;
    to.m_penPos = from.m_penPos;
}

Canvas::Snapshot Canvas::snapshot() const
{
    Snapshot shot;
    flush();
    // Runs of whole pixels: only the 32-bit formats the canvas makes.
    if (!m_image || m_image->isNull() || m_image->depth() != 32)
        return shot;
    const QImage &image = *m_image;
    shot.m_format = image.format();
    shot.m_size = image.size();
    shot.m_ratio = image.devicePixelRatio();
    // Counted first, so the runs take their own size and nothing more, even for a moment.
    size_t runs = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            runs += x == 0 || row[x] != row[x - 1];
    }
    shot.m_rowStarts.reserve(size_t(image.height()) + 1);
    shot.m_lengths.reserve(runs);
    shot.m_colours.reserve(runs);
    for (int y = 0; y < image.height(); ++y) {
        shot.m_rowStarts.push_back(quint32(shot.m_lengths.size()));
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = row[x];
            int end = x + 1;
            while (end < image.width() && row[end] == colour && end - x < 0xFFFF)
                ++end;
            shot.m_lengths.push_back(quint16(end - x));
            shot.m_colours.push_back(colour);
            x = end;
        }
    }
    shot.m_rowStarts.push_back(quint32(shot.m_lengths.size()));
    copySettings(*this, shot);
    return shot;
}

bool Canvas::restore(const Snapshot &shot)
{
    if (shot.isNull() || !m_image || m_image->size() != shot.m_size ||
        m_image->format() != shot.m_format || m_image->devicePixelRatio() != shot.m_ratio)
        return false;
    // Written straight into the pixels: the painter must not hold the image meanwhile, as
    // writing may detach it from a copy someone keeps.
    flush();
    // Local pointers: the stores could alias the vectors as the compiler sees them.
    const quint32 *starts = shot.m_rowStarts.data();
    const quint16 *lengths = shot.m_lengths.data();
    const QRgb *colours = shot.m_colours.data();
    uchar *bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int y = 0; y < shot.m_size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
        const quint32 end = starts[y + 1];
        for (quint32 run = starts[y]; run < end; ++run)
            row = fillRun(row, lengths[run], colours[run]);
    }
    copySettings(shot, *this);
    changed(QRect(0, 0, width(), height()));
    return true;
}

int Canvas::textWidth(const QString &text) const
{
    if (m_fontSize <= 0)
        return 0;
    return advance(text);
}

int Canvas::textHeight(const QString &) const
{
    if (m_fontSize <= 0)
        return 0;
    return face().metrics.height();
}

} // namespace quadrivo
