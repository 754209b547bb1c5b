// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace quadrivo;

namespace {

// A picture with some content, so not-xor has something to act on.
QImage busyImage()
{
    QImage image = makeCanvasImage(120, 90);
    // Each channel runs at its own pace and wraps at 256, so neighbouring pixels differ. Pixel
    // (40, 10) gets red 280 & 255 = 24, green 110 and blue 250.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11) & 0xFF, ((x + y) * 5) & 0xFF));
    return image;
}

// Goes by the size of the first picture, so the second must be at least as large. Both are read by
// image pixel, whatever their pixel ratio.
int countDiffering(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// The canvas keeps its pen, brush and font until they are set again, and drawing does not reset
// them. Callers rely on this, as the figures further down do.
TEST(Canvas, SettingsPersistBetweenCalls)
{
    QImage image = makeCanvasImage(50, 50);
    Canvas canvas(&image);
    canvas.setPenColor(Qt::red);
    canvas.setPenWidth(3);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.setFontSize(14);
    canvas.setFontBold(true);
    canvas.moveTo(5, 5);
    canvas.lineTo(40, 5);
    canvas.textOut(2, 10, "45");
    EXPECT_EQ(canvas.penColor(), QColor(Qt::red));
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.brushStyle(), Canvas::BrushStyle::Clear);
    EXPECT_EQ(canvas.fontSize(), 14);
    EXPECT_TRUE(canvas.fontBold());
    // The pen stands where the line ended. The text drawn after it at (2, 10) has not moved it.
    EXPECT_EQ(canvas.penPos(), QPoint(40, 5));
}

// Not-xor turns a pixel p into ~(p ^ s) for the drawn colour s, and doing it again with the same s
// gives p back. With p = 0x0F and s = 0xD7 the first pass gives 0x27 and the second 0x0F. This
// holds only if both passes touch the same pixels equally often with the same colours.
TEST(Canvas, NotXorFigureDrawnTwiceRestoresEveryPixel)
{
    const QImage original = busyImage();
    // The two share their pixels until the first drawing, which gives image its own copy and
    // leaves original as it was.
    QImage image = original;
    Canvas canvas(&image);
    canvas.setPenMode(Canvas::PenMode::NotXor);
    const std::array<QPoint, 5> square = {QPoint(10, 10), QPoint(80, 12), QPoint(85, 70),
                                          QPoint(12, 66), QPoint(10, 10)};
    auto drawAll = [&] {
        canvas.setPenWidth(5);
        canvas.setPenColor(Qt::yellow);
        canvas.moveTo(3, 40);
        canvas.lineTo(60, 44);
        canvas.lineTo(117, 40);
        canvas.setPenWidth(1);
        canvas.setPenStyle(Canvas::PenStyle::Dot);
        canvas.setBrushStyle(Canvas::BrushStyle::Solid);
        canvas.setBrushColor(QColor(0xD7, 0xFF, 0xEB));
        canvas.polygon(square);
        // This also prepares the next call. The lambda does not set the style before its first
        // lines, so with the dotted pen still on, the second pass would draw them with gaps and
        // not cancel the first.
        canvas.setPenStyle(Canvas::PenStyle::Solid);
        canvas.setPenWidth(9);
        canvas.moveTo(100, 0);
        canvas.lineTo(100, 89);
    };
    drawAll();
    // Without this check a canvas that draws nothing would pass the one below.
    EXPECT_GT(countDiffering(image, original), 500);
    drawAll();
    EXPECT_EQ(countDiffering(image, original), 0);
}

// A line includes its start but not its end point: from x = 2 to 10 it paints 2 to 9. In not-xor
// mode this matters for connected lines, because a joint painted by both would cancel itself.
TEST(Canvas, CopyModePaintsThePenColourAndLeavesTheEndPoint)
{
    QImage image = makeCanvasImage(20, 20);
    Canvas canvas(&image);
    canvas.setPenColor(Qt::red);
    canvas.moveTo(2, 5);
    canvas.lineTo(10, 5);
    EXPECT_EQ(image.pixel(2, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(9, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));
}

TEST(Canvas, DottedPenLeavesGaps)
{
    QImage image = makeCanvasImage(60, 10);
    Canvas canvas(&image);
    canvas.setPenStyle(Canvas::PenStyle::Dot);
    canvas.moveTo(0, 5);
    canvas.lineTo(60, 5);
    int black = 0;
    for (int x = 0; x < 60; ++x)
        black += image.pixel(x, 5) == qRgb(0, 0, 0);
    EXPECT_GT(black, 10);
    EXPECT_LT(black, 50);
}

TEST(Canvas, TextCellIsOpaqueOnlyWithSolidBrush)
{
    for (const bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "solid brush" : "clear brush");
        QImage image = makeCanvasImage(100, 60);
        image.fill(Qt::white);
        Canvas canvas(&image);
        canvas.setFontSize(16);
        // Set for both brushes, so the second round shows that a clear brush ignores its colour.
        canvas.setBrushColor(QColor(0xFF, 0xF3, 0xE8));
        canvas.setBrushStyle(solid ? Canvas::BrushStyle::Solid : Canvas::BrushStyle::Clear);
        canvas.textOut(10, 10, "45");
        // The cell's corner lies outside the glyphs.
        const QRgb corner = image.pixel(10, 10);
        EXPECT_EQ(corner, solid ? qRgb(0xFF, 0xF3, 0xE8) : qRgb(255, 255, 255));
    }
}

// The text is drawn twice in one place. If it followed the pen mode, the second drawing would undo
// the first and no green would be left.
TEST(Canvas, TextIsNotAffectedByNotXor)
{
    QImage image = makeCanvasImage(100, 60);
    Canvas canvas(&image);
    canvas.setPenMode(Canvas::PenMode::NotXor);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.setFontSize(20);
    canvas.setFontColor(QColor(0, 0x80, 0));
    canvas.textOut(5, 5, "88");
    canvas.textOut(5, 5, "88");
    // One pixel of the pure font colour is enough. Pixels at the edge of a glyph may be mixed with
    // the background, so their number is not checked.
    bool green = false;
    for (int y = 0; y < 60 && !green; ++y)
        for (int x = 0; x < 100 && !green; ++x)
            green = image.pixel(x, y) == qRgb(0, 0x80, 0);
    EXPECT_TRUE(green);
}

TEST(Canvas, TextMetricsAre96DpiAndZeroSizeDrawsNothing)
{
    QImage image = makeCanvasImage(200, 100);
    Canvas canvas(&image);
    canvas.setFontSize(72); // 72 pt is 96 px at 96 dpi
    // The height is that of the text line, which may be more than the 96 px of the font size, so a
    // range is given.
    const int h = canvas.textHeight("45");
    EXPECT_GE(h, 96);
    EXPECT_LE(h, 125);
    EXPECT_GT(canvas.textWidth("45"), canvas.textWidth("4"));
    // Size 0 is a valid setting: the metrics are 0 and textOut() leaves the picture unchanged.
    canvas.setFontSize(0);
    EXPECT_EQ(canvas.textWidth("45"), 0);
    EXPECT_EQ(canvas.textHeight("45"), 0);
    const QImage before = image;
    canvas.textOut(10, 10, "45");
    EXPECT_EQ(image, before);
}

TEST(Canvas, RectangleFillsInsideItsCorners)
{
    QImage image = makeCanvasImage(40, 40);
    Canvas canvas(&image);
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::green);
    canvas.rectangle(10, 10, 30, 30);
    EXPECT_EQ(image.pixel(20, 20), QColor(Qt::green).rgb());
    // On the left edge, x = 10, the outline covers the fill.
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(31, 20), qRgb(255, 255, 255));
}

// Whoever shows the picture redraws only the reported rectangle. If it is too small, old pixels
// stay on the screen; if it is too large, the work is wasted. The first part checks the size for a
// tiny line, the rows check that nothing lies outside.
TEST(Canvas, ReportsOnlyTheRectangleAnOperationTouched)
{
    QImage image = makeCanvasImage(200, 150);
    Canvas canvas(&image);
    std::vector<QRect> reported;
    canvas.setChangedCallback([&](const QRect &r) { reported.push_back(r); });
    canvas.moveTo(50, 40);
    canvas.lineTo(51, 40);
    // One report for the two calls: moving the pen changes no pixel and reports nothing.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].contains(QPoint(50, 40)));
    EXPECT_LE(reported[0].width() * reported[0].height(), 16) << "a one-pixel line";

    // Every pixel an operation changes lies inside what it reports, pen and text cell included.
    struct Row {
        const char *name;
        std::function<void()> draw;
    } rows[] = {
        {"wide line",
         [&] {
             // A wide pen paints beyond the points it is given, here about 4 pixels to each side,
             // and the report has to include that.
             canvas.setPenWidth(9);
             canvas.moveTo(20, 20);
             canvas.lineTo(120, 70);
         }},
        {"filled polygon",
         [&] {
             canvas.setPenWidth(5);
             const std::array<QPoint, 3> tri = {QPoint(30, 100), QPoint(90, 20), QPoint(150, 130)};
             canvas.polygon(tri);
         }},
        {"ellipse",
         [&] {
             canvas.setPenWidth(3);
             canvas.ellipse(60, 30, 140, 110);
         }},
        {"text on a cell", [&] {
             canvas.setFontSize(20);
             canvas.setFontBold(true);
             canvas.textOut(40, 50, "45H/7");
         }}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // White marks the untouched pixels, which is why the pen and brush colours set next are
        // anything but white.
        image.fill(Qt::white);
        canvas.setBrushColor(Qt::green);
        canvas.setPenColor(Qt::red);
        reported.clear();
        row.draw();
        // The settings and moves inside a row report nothing, so each row gives the one rectangle
        // of its drawing call.
        ASSERT_EQ(reported.size(), 1u);
        int outside = 0;
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++changed;
                    outside += !reported[0].contains(x, y);
                }
        // If nothing were drawn, no pixel could lie outside and the next check would prove
        // nothing.
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0);
    }
}

// The picture can be read at any time, with or without flush(). It can be copied while drawing
// goes on, and the canvas can be given another picture in the middle of its work.
TEST(Canvas, DrawingIsInTheImageBeforeAndAfterFlushAndSurvivesANewImage)
{
    QImage first = makeCanvasImage(30, 30);
    Canvas canvas(&first);
    canvas.setPenColor(Qt::blue);
    canvas.moveTo(0, 3);
    canvas.lineTo(30, 3);
    // A QImage copy shares its pixels until one side writes. The next line drawn must therefore go
    // to first alone, as the two checks below confirm.
    const QImage copied = first; // taken while the painter is still open
    EXPECT_EQ(copied.pixel(10, 3), QColor(Qt::blue).rgb());
    canvas.moveTo(0, 10);
    canvas.lineTo(30, 10);
    EXPECT_EQ(copied.pixel(5, 10), qRgb(255, 255, 255)) << "a copy does not follow later drawing";
    EXPECT_EQ(first.pixel(5, 10), QColor(Qt::blue).rgb());

    QImage second = makeCanvasImage(40, 40);
    canvas.setImage(&second);
    // Replaces the pixels that the canvas drew on before. This is allowed only after setImage(),
    // when the canvas no longer uses them.
    first = makeCanvasImage(10, 10); // the old image is free to go once another is set
    canvas.moveTo(0, 5);
    canvas.lineTo(40, 5);
    // first was read without a flush. Here second is read after one, and through a cropped copy
    // that takes its place.
    canvas.flush();
    second = second.copy(0, 0, 20, 20);
    EXPECT_EQ(second.pixel(10, 5), QColor(Qt::blue).rgb());
}

namespace {

// The busy picture at a pixel ratio: a pattern per device pixel, so not-xor acts everywhere.
QImage busyImage(qreal ratio)
{
    // The size is given in design pixels, but width() and height() of the result count image
    // pixels: 60 x 50 becomes 90 x 75 at ratio 1.5 and 120 x 100 at ratio 2. The loops below fill
    // them all.
    QImage image = makeCanvasImage(60, 50, ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11) & 0xFF, ((x + y) * 5) & 0xFF));
    return image;
}

} // namespace

// At ratio 1.5 the edges of a design pixel can fall between image pixels. The second pass must
// still hit exactly the pixels of the first, and none may be blended, since a mixed colour does
// not cancel.
TEST(Canvas, NotXorRestoresEveryPixelAtEveryPixelRatio)
{
    // The outline crosses itself, so some pixels belong to several edges and to the fill.
    const std::array<QPoint, 5> star = {QPoint(5, 5), QPoint(55, 12), QPoint(10, 45), QPoint(30, 2),
                                        QPoint(50, 44)};
    struct Figure {
        const char *name;
        std::function<void(Canvas &)> draw;
    } figures[] = {
        {"line",
         [](Canvas &c) {
             c.moveTo(3, 40);
             c.lineTo(31, 7);
             c.lineTo(57, 33);
         }},
        {"filled polygon", [&](Canvas &c) { c.polygon(star); }},
        {"filled ellipse", [](Canvas &c) { c.ellipse(7, 9, 50, 41); }},
    };
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const int width : {1, 3, 5, 9})
            for (const Figure &figure : figures) {
                SCOPED_TRACE(testing::Message()
                             << "ratio " << ratio << ", width " << width << ", " << figure.name);
                const QImage original = busyImage(ratio);
                QImage image = original;
                Canvas canvas(&image);
                canvas.setPenMode(Canvas::PenMode::NotXor);
                canvas.setPenWidth(width);
                canvas.setPenColor(QColor(0x20, 0xC0, 0x70));
                canvas.setBrushColor(QColor(0xD7, 0xFF, 0xEB));
                figure.draw(canvas);
                // Shows that the figure was drawn at all. Read through the canvas, as it would be
                // by its user.
                EXPECT_GT(countDiffering(*canvas.image(), original), 20);
                figure.draw(canvas);
                EXPECT_EQ(countDiffering(*canvas.image(), original), 0);
            }
}

// Callers give positions and sizes in design pixels at every ratio. Only the picture gets finer,
// and the same drawing on both canvases shows what must stay equal and what must not.
TEST(Canvas, AtPixelRatioTwoDrawsAtFullResolutionInDesignCoordinates)
{
    QImage plain = makeCanvasImage(80, 40);
    QImage sharp = makeCanvasImage(80, 40, 2.0);
    EXPECT_EQ(sharp.size(), QSize(160, 80));
    Canvas one(&plain);
    Canvas two(&sharp);
    EXPECT_EQ(two.width(), 80);
    EXPECT_EQ(two.height(), 40);
    // The line from (2, 35) to (30, 3) passes through (16, 19), its middle. At ratio 2 that design
    // pixel is the block of image pixels from (32, 38) to (33, 39), and the check below reads its
    // last one.
    for (Canvas *c : {&one, &two}) {
        c->setFontSize(14);
        c->moveTo(2, 35);
        c->lineTo(30, 3); // a slope, so steps finer than a design pixel show
        c->textOut(40, 5, "45H");
    }
    EXPECT_EQ(two.textWidth("45H"), one.textWidth("45H")) << "metrics stay in design pixels";
    EXPECT_EQ(two.textHeight("45H"), one.textHeight("45H"));
    // The same place in design pixels; not the ratio-1 picture blown up.
    EXPECT_EQ(sharp.pixel(2 * 16 + 1, 2 * 19 + 1), qRgb(0, 0, 0)) << "on the line";
    // Enlarging repeats each pixel as a 2 x 2 block. If the sharp picture were equal to this, the
    // doubled resolution would have gained nothing.
    const QImage blownUp = one.designImage().scaled(sharp.size());
    EXPECT_GT(countDiffering(sharp, blownUp), 40);

    // The way back, for users who need one pixel per design pixel: half the size in each direction
    // and a ratio of 1.
    const QImage design = two.designImage();
    EXPECT_EQ(design.size(), QSize(80, 40));
    EXPECT_EQ(design.devicePixelRatio(), 1.0);
    EXPECT_EQ(one.designImage(), plain) << "at ratio 1 the picture itself";

    QImage odd = makeCanvasImage(645, 3, 1.5);
    // Sizes that do not come out even are rounded up: 645 x 1.5 = 967.5 gives 968, and 3 x 1.5 =
    // 4.5 gives 5.
    EXPECT_EQ(odd.size(), QSize(968, 5));
    // Dividing 968 by 1.5 gives 645.33, yet the width must come back as the 645 that was asked
    // for.
    EXPECT_EQ(Canvas(&odd).width(), 645);
}

TEST(Canvas, AtPixelRatioTwoStraightLinesAndFillsCoverTheDesignPixels)
{
    // Lines along the axes, rectangles and their fills land on the same design pixels as at
    // ratio 1, each as its 2 x 2 block of image pixels.
    for (const int width : {1, 2, 3, 5}) {
        // Even widths have no middle pixel, so they show whether both ratios put the extra pixel
        // on the same side.
        SCOPED_TRACE(testing::Message() << "width " << width);
        QImage plain = makeCanvasImage(40, 30);
        QImage sharp = makeCanvasImage(40, 30, 2.0);
        for (QImage *image : {&plain, &sharp}) {
            // Lives for one round only, so both canvases are gone before the pictures are
            // compared.
            Canvas c(image);
            c.setPenWidth(width);
            c.setPenColor(Qt::red);
            c.moveTo(2, 25);
            c.lineTo(30, 25);
            c.moveTo(35, 3);
            c.lineTo(35, 28);
            c.setBrushColor(Qt::green);
            c.rectangle(6, 5, 20, 18);
        }
        // scaled() repeats pixels without smoothing by default, which gives exactly the 2 x 2
        // blocks wanted.
        EXPECT_EQ(countDiffering(sharp, plain.scaled(sharp.size())), 0);
    }
}

// A snapshot holds the pixels together with the pen, brush, font and pen position. restore() must
// bring all of it back, report the change, and refuse a picture that the snapshot does not fit.
TEST(Canvas, SnapshotRestoresPixelsAndSettingsAtEveryPixelRatio)
{
    const std::array<QPoint, 4> shape = {QPoint(2, 25), QPoint(30, 4), QPoint(55, 35),
                                         QPoint(20, 45)};
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        // Single-pixel runs (the busy picture) and long ones (the filled shape), with text.
        QImage image = busyImage(ratio);
        Canvas canvas(&image);
        canvas.setPenWidth(2);
        canvas.setPenColor(Qt::darkRed);
        canvas.setBrushColor(Qt::yellow);
        canvas.polygon(shape);
        canvas.setFontSize(14);
        canvas.setFontBold(true);
        canvas.setFontColor(Qt::blue);
        canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        canvas.textOut(8, 15, QStringLiteral("53H/2"));
        // A position that no drawing call above has left behind, so that finding it again after
        // restore() means something.
        canvas.moveTo(7, 9);
        // A deep copy, independent of whatever the canvas does later.
        const QImage drawn = canvas.image()->copy();
        const Canvas::Snapshot shot = canvas.snapshot();
        // The busy picture has hardly any equal neighbours, which is the worst case for storing
        // runs. Even so the snapshot must stay below twice the size of the plain pixels.
        EXPECT_LT(shot.bytes(), size_t(drawn.sizeInBytes()) * 2);

        // A copy someone keeps is left as it was.
        const QImage kept = *canvas.image();
        // From here on settings, pixels and pen position are changed, so that the checks after
        // restore() cannot pass by themselves. The rectangle alone covers the whole picture.
        canvas.setPenMode(Canvas::PenMode::NotXor);
        canvas.setPenWidth(5);
        canvas.setBrushStyle(Canvas::BrushStyle::Solid);
        canvas.setFontSize(30);
        canvas.setFontBold(false);
        canvas.rectangle(0, 0, 60, 50);
        canvas.lineTo(50, 40);
        std::vector<QRect> changes;
        // Set only now, so the list holds what restore() reports and not the drawing before it.
        canvas.setChangedCallback([&](const QRect &r) { changes.push_back(r); });
        ASSERT_TRUE(canvas.restore(shot));
        EXPECT_EQ(*canvas.image(), drawn);
        EXPECT_EQ(kept, drawn);
        // One report for the whole picture, in design pixels: 60 x 50 at every ratio, though the
        // image has 120 x 100 pixels at ratio 2.
        EXPECT_EQ(changes, std::vector<QRect>{QRect(0, 0, 60, 50)});
        // The mode was not set before the snapshot, so what returns is the one a new canvas starts
        // with.
        EXPECT_EQ(canvas.penMode(), Canvas::PenMode::Copy);
        EXPECT_EQ(canvas.penWidth(), 2);
        EXPECT_EQ(canvas.penColor(), QColor(Qt::darkRed));
        EXPECT_EQ(canvas.brushStyle(), Canvas::BrushStyle::Clear);
        EXPECT_EQ(canvas.brushColor(), QColor(Qt::yellow));
        EXPECT_EQ(canvas.fontSize(), 14);
        EXPECT_TRUE(canvas.fontBold());
        EXPECT_EQ(canvas.fontColor(), QColor(Qt::blue));
        EXPECT_EQ(canvas.penPos(), QPoint(7, 9));

        // A picture of another size or ratio is left alone.
        QImage other = makeCanvasImage(60, 50, ratio == 1.0 ? 2.0 : 1.0);
        canvas.setImage(&other);
        const QImage blank = other.copy();
        // The design size is the same 60 x 50 and only the ratio differs. restore() returns false
        // and, as the next line checks, has not written a part of the pixels first.
        EXPECT_FALSE(canvas.restore(shot));
        EXPECT_EQ(other, blank);
    }
}
