// SPDX-License-Identifier: MIT
#include "app/handout.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// A picture of its own for each step, so no two can be written once and shared.
QImage stepPicture(int index)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(index * 50, 200, 220));
    return image;
}

} // namespace

// The old series' four steps and the Open Series' five each make one page with every
// step's picture on it.
TEST(Handout, TakesTheStepsItIsGiven)
{
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        Handout handout;
        handout.latitude = {24, 25, 0};
        handout.longitude = {73, 25, 0};
        for (int i = 0; i < count; ++i)
            handout.steps.push_back({QString("Step %1").arg(i), "G43", stepPicture(i)});
        const QByteArray bytes = renderHandout(handout);
        ASSERT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
        EXPECT_EQ(bytes.count("/Subtype /Image"), count);
    }
}
