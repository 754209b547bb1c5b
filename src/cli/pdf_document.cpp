// SPDX-License-Identifier: MIT
#include "cli/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quadrivo::pdf {

namespace {

double units(int pangoUnits)
{
    return double(pangoUnits) / PANGO_SCALE;
}

void setColour(cairo_t *cr, const QColor &colour)
{
    cairo_set_source_rgba(cr, colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF());
}

// A copy in cairo's own memory: a PDF surface keeps the pictures it was given until it is
// finished, long after the caller's QImage may be gone.
cairo_surface_t *imageSurface(const QImage &image)
{
    const bool alpha = image.hasAlphaChannel();
    // Both pairs are native-endian 32-bit words, 0xAARRGGBB, alpha premultiplied in the first.
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    cairo_surface_t *surface = cairo_image_surface_create(
        alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, pixels.width(), pixels.height());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return surface;
    cairo_surface_flush(surface);
    unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(data + qsizetype(y) * stride, pixels.constScanLine(y),
                    size_t(pixels.width()) * 4);
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

// A laid-out text with its extents, relative to where drawing it starts.
struct PdfPage::Layout {
    PangoLayout *layout = nullptr;
    double top = 0;    // of ink and lines together: the ink may stand above the first line
    double height = 0; // the same, down to the lowest of the last line and its ink
    double shift = 0;  // to the right, so that a glyph's ink that starts left of its place
                       // (a vowel sign's overhang) stays in the width
    QRectF ink;
    ~Layout() { g_object_unref(layout); }
};

PdfPage::PdfPage(cairo_t *cr, QSizeF size) : m_cr(cr), m_pango(nullptr), m_size(size)
{
    // A font map of its own, gone with the page: the shared one keeps its fonts for the life of
    // the thread, which a leak checker reports.
    PangoFontMap *fonts = pango_cairo_font_map_new();
    m_pango = pango_font_map_create_context(fonts);
    g_object_unref(fonts);
    // Points as units, and no hinting: text measures the same on a PDF page and on an image of
    // any resolution, so what a test measures on the image is what the PDF has.
    pango_cairo_context_set_resolution(m_pango, kPointsPerInch);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(m_pango, options);
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions to whole units by default, here whole points: letters would
    // stand up to half a point apart, and text readers take such a gap in "रेखा" for a space.
    pango_context_set_round_glyph_positions(m_pango, FALSE);
}

PdfPage::~PdfPage()
{
    g_object_unref(m_pango);
}

std::unique_ptr<PdfPage::Layout> PdfPage::layOut(const QString &text, const TextStyle &style,
                                                 double width) const
{
    auto laid = std::make_unique<Layout>();
    laid->layout = pango_layout_new(m_pango);
    const QByteArray utf8 = text.toUtf8();
    pango_layout_set_text(laid->layout, utf8.constData(), int(utf8.size()));
    PangoFontDescription *font = pango_font_description_new();
    pango_font_description_set_family(font, style.families.toUtf8().constData());
    pango_font_description_set_size(font, int(style.points * PANGO_SCALE));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(laid->layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(laid->layout, int(width * PANGO_SCALE));
    pango_layout_set_wrap(laid->layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(laid->layout, style.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(laid->layout, &ink, &logical);
    double top = units(logical.y);
    double bottom = units(logical.y + logical.height);
    if (ink.width > 0 && ink.height > 0) {
        top = std::min(top, units(ink.y));
        bottom = std::max(bottom, units(ink.y + ink.height));
        laid->ink = QRectF(units(ink.x), units(ink.y), units(ink.width), units(ink.height));
        if (laid->ink.left() < 0)
            laid->shift = -laid->ink.left();
        else if (laid->ink.right() > width)
            laid->shift = std::max(width - laid->ink.right(), -laid->ink.left());
    }
    laid->top = top;
    laid->height = bottom - top;
    return laid;
}

double PdfPage::measureText(const QString &text, const TextStyle &style, double width) const
{
    return layOut(text, style, width)->height;
}

double PdfPage::drawText(QPointF topLeft, double width, const QString &text, const TextStyle &style)
{
    const auto laid = layOut(text, style, width);
    const QPointF origin(topLeft.x() + laid->shift, topLeft.y() - laid->top);
    cairo_save(m_cr);
    setColour(m_cr, style.colour);
    cairo_move_to(m_cr, origin.x(), origin.y());
    pango_cairo_show_layout(m_cr, laid->layout);
    cairo_restore(m_cr);
    m_record.texts.push_back({text, QRectF(topLeft, QSizeF(width, laid->height)),
                              laid->ink.isNull() ? QRectF() : laid->ink.translated(origin)});
    return laid->height;
}

void PdfPage::drawImage(const QImage &image, const QRectF &target)
{
    if (image.isNull() || target.isEmpty())
        return;
    cairo_surface_t *surface = imageSurface(image);
    cairo_save(m_cr);
    cairo_translate(m_cr, target.left(), target.top());
    cairo_scale(m_cr, target.width() / image.width(), target.height() / image.height());
    cairo_set_source_surface(m_cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(m_cr, 0, 0, image.width(), image.height());
    cairo_fill(m_cr);
    cairo_restore(m_cr);
    cairo_surface_destroy(surface);
    m_record.images.push_back(target);
}

void PdfPage::drawFrame(const QRectF &rect, double penWidth, const QColor &colour)
{
    cairo_save(m_cr);
    setColour(m_cr, colour);
    cairo_set_line_width(m_cr, penWidth);
    cairo_rectangle(m_cr, rect.left(), rect.top(), rect.width(), rect.height());
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
    const double half = penWidth / 2;
    m_record.strokes.push_back(rect.adjusted(-half, -half, half, half));
}

void PdfPage::drawRule(QPointF from, QPointF to, double penWidth, const QColor &colour)
{
    cairo_save(m_cr);
    setColour(m_cr, colour);
    cairo_set_line_width(m_cr, penWidth);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(m_cr, from.x(), from.y());
    cairo_line_to(m_cr, to.x(), to.y());
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
    // A butt cap ends the pen where the line ends.
    const double half = penWidth / 2;
    QRectF covered = QRectF(from, to).normalized();
    if (from.y() == to.y())
        covered.adjust(0, -half, 0, half);
    else if (from.x() == to.x())
        covered.adjust(-half, 0, half, 0);
    else
        covered.adjust(-half, -half, half, half);
    m_record.strokes.push_back(covered);
}

PdfDocument::PdfDocument(const QString &title, const QString &creator, QSizeF pageSize)
    : m_pageSize(pageSize)
{
    m_surface = cairo_pdf_surface_create_for_stream(
        [](void *closure, const unsigned char *data, unsigned int length) {
            static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data),
                                                       qsizetype(length));
            return CAIRO_STATUS_SUCCESS;
        },
        &m_bytes, pageSize.width(), pageSize.height());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR,
                                   creator.toUtf8().constData());
    m_cr = cairo_create(m_surface);
}

PdfDocument::~PdfDocument()
{
    m_page.reset();
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

PdfPage &PdfDocument::newPage()
{
    // The last page is shown by finishing the surface, which would add an empty one after a
    // show_page.
    if (m_page)
        cairo_show_page(m_cr);
    m_page = std::make_unique<PdfPage>(m_cr, m_pageSize);
    return *m_page;
}

QByteArray PdfDocument::finish()
{
    if (m_finished)
        return {};
    m_finished = true;
    m_page.reset();
    const cairo_status_t drawn = cairo_status(m_cr);
    cairo_surface_finish(m_surface);
    if (drawn != CAIRO_STATUS_SUCCESS || cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS)
        return {};
    return m_bytes;
}

QImage renderPageImage(QSizeF pageSize, double dotsPerInch,
                       const std::function<void(PdfPage &)> &draw, PageRecord *record)
{
    const double scale = dotsPerInch / kPointsPerInch;
    QImage image(int(std::ceil(pageSize.width() * scale)),
                 int(std::ceil(pageSize.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    cairo_surface_t *surface =
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                            image.height(), int(image.bytesPerLine()));
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    {
        PdfPage page(cr, pageSize);
        draw(page);
        if (record)
            *record = page.record();
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return image;
}

} // namespace quadrivo::pdf
