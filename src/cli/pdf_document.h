// SPDX-License-Identifier: MIT
#pragma once

// The page drawing the handout is made with: cairo draws, pango lays out and shapes the text.
// Cairo's PDF surface writes each shaped cluster's text beside its glyphs, so Devanagari
// conjuncts and vowel signs can be searched and copied; Qt's PDF writer loses them.
//
// A page is drawn through a PdfPage, in points (1/72 inch) from the page's top left corner:
//   - measureText / drawText lay text out in a width (wrapped at words, '\n' breaks a line)
//     and return the height it takes: the logical lines and whatever ink stands out of them
//     (a candrabindu above, a nukta or a bracket's tail below), so the next thing drawn at
//     y + height never touches it;
//   - drawImage puts a QImage into a rectangle, drawFrame strokes a rectangle's outline and
//     drawRule a line;
//   - record() lists every text's box and ink, every rule's and frame's stroke and every
//     image's rectangle, for tests that check nothing overlaps.
// PdfPage does not care what it draws on: PdfDocument gives pages of a PDF file,
// renderPageImage one page on an image, for tests and previews.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;
using PangoContext = struct _PangoContext;

namespace quadrivo::pdf {

inline constexpr double kPointsPerInch = 72.0;
inline constexpr QSizeF kA4{595.2756, 841.8898}; // 210 mm × 297 mm in points

constexpr double mm(double millimetres)
{
    return millimetres * kPointsPerInch / 25.4;
}

struct TextStyle {
    QString families; // a fontconfig list, first choice first: "Liberation Sans, Noto Sans …"
    double points = 10;
    bool bold = false;
    QColor colour{0, 0, 0};
    bool centred = false;
};

// What a page drew, in page points.
struct PageRecord {
    struct Text {
        QString text;
        QRectF box; // the width given, the height drawText returned
        QRectF ink; // where the glyphs' ink lies
    };
    std::vector<Text> texts;
    std::vector<QRectF> strokes; // rules and frames, as the rectangles their pens cover
    std::vector<QRectF> images;
};

class PdfPage {
public:
    // Draws with cr, whose user space is the page in points.
    PdfPage(cairo_t *cr, QSizeF size);
    ~PdfPage();
    PdfPage(const PdfPage &) = delete;
    PdfPage &operator=(const PdfPage &) = delete;

    QSizeF size() const { return m_size; }

    // The height text takes in width.
    double measureText(const QString &text, const TextStyle &style, double width) const;
    // Draws text from topLeft in width and returns the height it took.
    double drawText(QPointF topLeft, double width, const QString &text, const TextStyle &style);
    // The picture scaled into target (its aspect is the caller's business).
    void drawImage(const QImage &image, const QRectF &target);
    void drawFrame(const QRectF &rect, double penWidth, const QColor &colour);
    void drawRule(QPointF from, QPointF to, double penWidth, const QColor &colour);

    const PageRecord &record() const { return m_record; }

private:
    struct Layout;
    std::unique_ptr<Layout> layOut(const QString &text, const TextStyle &style, double width) const;

    cairo_t *m_cr;
    PangoContext *m_pango;
    QSizeF m_size;
    PageRecord m_record;
};

// A PDF file of pages of one size, written into memory.
class PdfDocument {
public:
    PdfDocument(const QString &title, const QString &creator, QSizeF pageSize = kA4);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    // A new page after the ones before; the previous page is finished and may not be drawn on.
    PdfPage &newPage();
    // The file; empty when cairo failed anywhere on the way, so no half of one is ever written.
    QByteArray finish();

private:
    QByteArray m_bytes;
    QSizeF m_pageSize;
    cairo_surface_t *m_surface = nullptr;
    cairo_t *m_cr = nullptr;
    std::unique_ptr<PdfPage> m_page;
    bool m_finished = false;
};

// One page drawn on an image at dotsPerInch, white underneath; record, when given, gets what
// the page drew.
QImage renderPageImage(QSizeF pageSize, double dotsPerInch,
                       const std::function<void(PdfPage &)> &draw, PageRecord *record = nullptr);

} // namespace quadrivo::pdf
