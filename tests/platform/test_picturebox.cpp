// SPDX-License-Identifier: MIT
#include "platform/picturebox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Collects what the widget is asked to repaint.
struct PaintWatch : QObject {
    // Gathers the regions of successive paints as a union, so a test must empty it before the
    // drawing it wants to measure.
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the watched box still paints itself.
        return false;
    }
};

} // namespace

TEST(PictureBox, ALinePaintsOnlyAroundItself)
{
    PictureBox box;
    box.resize(400, 300);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.picture().size(), QSize(400, 300));
    PaintWatch watch;
    box.installEventFilter(&watch);
    QApplication::processEvents();
    // Showing the box paints all of it. Those paints are handled first and then dropped, or the
    // 400 x 300 area would swamp the small one measured below.
    watch.painted = QRegion();

    box.canvas().setPenColor(Qt::red);
    box.canvas().moveTo(100, 100);
    box.canvas().lineTo(101, 100);
    // The repaint arrives through the event loop, so this keeps handling events until one is
    // recorded or the wait times out.
    QTRY_VERIFY(!watch.painted.isEmpty());
    EXPECT_TRUE(watch.painted.contains(QPoint(100, 100)));
    // The limit is an area in pixels: a box of 8 x 8 around the line would just pass.
    EXPECT_LE(watch.painted.boundingRect().width() * watch.painted.boundingRect().height(), 64);
    // What reached the screen is the drawing.
    EXPECT_EQ(box.grab().toImage().pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(box.designPicture().size(), QSize(400, 300));
}

TEST(PictureBox, PaintedFollowsAPaintOnlyWhenWanted)
{
    PictureBox box;
    box.resize(200, 100);
    bool wanted = false;
    int notices = 0;
    // The callback reads the local flag by reference, so changing the flag later needs no second
    // call.
    box.setPaintedWanted([&] { return wanted; });
    QObject::connect(&box, &PictureBox::painted, [&] { ++notices; });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    QApplication::processEvents();
    EXPECT_EQ(notices, 0);

    // Several paints before the notice is handled make one notice, after the paint.
    wanted = true;
    box.repaint();
    box.repaint();
    // repaint() paints before it returns, yet the count is still 0: the notice waits for the event
    // loop.
    EXPECT_EQ(notices, 0);
    QApplication::processEvents();
    EXPECT_EQ(notices, 1);
}
