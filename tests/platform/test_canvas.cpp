// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <array>

using namespace quadrivo;

namespace {

// A picture with some content, so not-xor has something to act on.
QImage busyImage()
{
    QImage image = makeCanvasImage(120, 90);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11) & 0xFF, ((x + y) * 5) & 0xFF));
    return image;
}

int countDiffering(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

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
    EXPECT_EQ(canvas.penPos(), QPoint(40, 5));
}

TEST(Canvas, NotXorFigureDrawnTwiceRestoresEveryPixel)
{
    const QImage original = busyImage();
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
        canvas.setPenStyle(Canvas::PenStyle::Solid);
        canvas.setPenWidth(9);
        canvas.moveTo(100, 0);
        canvas.lineTo(100, 89);
    };
    drawAll();
    EXPECT_GT(countDiffering(image, original), 500);
    drawAll();
    EXPECT_EQ(countDiffering(image, original), 0);
}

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
        canvas.setBrushColor(QColor(0xFF, 0xF3, 0xE8));
        canvas.setBrushStyle(solid ? Canvas::BrushStyle::Solid : Canvas::BrushStyle::Clear);
        canvas.textOut(10, 10, "45");
        // The cell's corner lies outside the glyphs.
        const QRgb corner = image.pixel(10, 10);
        EXPECT_EQ(corner, solid ? qRgb(0xFF, 0xF3, 0xE8) : qRgb(255, 255, 255));
    }
}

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
    const int h = canvas.textHeight("45");
    EXPECT_GE(h, 96);
    EXPECT_LE(h, 125);
    EXPECT_GT(canvas.textWidth("45"), canvas.textWidth("4"));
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
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(31, 20), qRgb(255, 255, 255));
}
