// SPDX-License-Identifier: MIT
#include "app/aboutbox.h"
#include "support/modal_closer.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace quadrivo;
using quadrivo::test::ModalCloser;

namespace {

// Checks the About box from its transparent start through fade-in, request to close and fade-out
// to the end of the showing. This helper calls the timer's handler by hand, so opacity is checked
// after an exact number of ticks and not after a length of time. Fade-in adds 3 a tick up to 255.
// A first request to close makes the box opaque and turns the fade round, taking 4 a tick down to
// 0, and one more tick closes it; a second request closes it without the remaining ticks. The last
// tests cover the labels' layout and the release of the box.
void tick(TAboutBox &box, int times)
{
    for (int i = 0; i < times; ++i)
        box.fadeTimerTimer();
}

TEST(AboutBox, IsMadeTransparentAndFadingIn)
{
    // The box is not shown here: making it must already set these values and start the timer.
    TAboutBox box;
    EXPECT_EQ(box.alphaBlendValue(), 0);
    EXPECT_EQ(box.windowOpacity(), 0.0);
    EXPECT_FALSE(box.fadingOut());
    EXPECT_TRUE(box.fadeTimer->isActive());
    EXPECT_EQ(box.fadeTimer->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(440, 258));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.OKButton->geometry(), QRect(182, 225, 75, 25));
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(AboutBox, FadeTicksAverageOneSixtyFourthOfASecond)
{
    int total = 0;
    for (int i = 0; i < 64; ++i) {
        // The interval is in whole milliseconds but 1000 / 64 is 15.625, so both lengths are
        // needed: 40 of 16 and 24 of 15 give 640 + 360 = 1000.
        const int interval = TAboutBox::fadeInterval(i);
        EXPECT_TRUE(interval == 15 || interval == 16) << interval;
        total += interval;
    }
    EXPECT_EQ(total, 1000);
}

TEST(AboutBox, FadesInInStepsOfThreeThenStops)
{
    TAboutBox box;
    box.fadeTimerTimer();
    EXPECT_EQ(box.alphaBlendValue(), 3);
    // With the tick above this makes 84, and 84 * 3 = 252.
    tick(box, 83);
    EXPECT_EQ(box.alphaBlendValue(), 252);
    box.fadeTimerTimer(); // the 85th
    EXPECT_EQ(box.alphaBlendValue(), 255);
    EXPECT_TRUE(box.fadeTimer->isActive());
    // The timer stops one tick after full opacity, so a whole fade-in takes 86 ticks.
    box.fadeTimerTimer();
    EXPECT_EQ(box.alphaBlendValue(), 255);
    EXPECT_FALSE(box.fadeTimer->isActive());
}

// Every way of asking the box to close.
struct CloseRequest {
    const char *name;
    std::function<void(TAboutBox &)> request;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failures
// instead of the object's bytes, so it must stay beside CloseRequest.
void PrintTo(const CloseRequest &request, std::ostream *out)
{
    *out << request.name;
}

// The names become part of the test names, so they must be unique and made of plain letters and
// digits.
const CloseRequest CloseRequests[] = {
    {"OkButton", [](TAboutBox &box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
    {"EnterKey", [](TAboutBox &box) { QTest::keyClick(&box, Qt::Key_Return); }},
    {"EscapeKey", [](TAboutBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    {"CloseBox", [](TAboutBox &box) { box.close(); }},
};

class AboutBoxClose : public ::testing::TestWithParam<CloseRequest> {};

TEST_P(AboutBoxClose, FirstRequestFadesOutAndTheLastTickCloses)
{
    TAboutBox box;
    box.show();
    // 85 ticks to reach 255 and one to stop the timer, so an active timer further down can only
    // come from the request.
    tick(box, 86);
    ASSERT_FALSE(box.fadeTimer->isActive());

    GetParam().request(box);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.fadingOut());
    EXPECT_EQ(box.alphaBlendValue(), 255);
    EXPECT_TRUE(box.fadeTimer->isActive());

    box.fadeTimerTimer();
    EXPECT_EQ(box.alphaBlendValue(), 251);
    // 251 - 62 * 4 = 3. That is less than a whole step, so the next tick must end at 0 and not
    // pass below it.
    tick(box, 62);
    EXPECT_EQ(box.alphaBlendValue(), 3);
    box.fadeTimerTimer(); // the 64th
    EXPECT_EQ(box.alphaBlendValue(), 0);
    EXPECT_TRUE(box.isVisible());
    box.fadeTimerTimer(); // the 65th
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.fadeTimer->isActive());
}

TEST_P(AboutBoxClose, SecondRequestClosesAtOnce)
{
    TAboutBox box;
    box.show();
    // This comes before the fade-in has run, which makes the box opaque first. Ten ticks then
    // leave 255 - 40 = 215, so it is still well visible when asked again.
    GetParam().request(box);
    tick(box, 10);
    ASSERT_TRUE(box.isVisible());
    GetParam().request(box);
    EXPECT_FALSE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Requests, AboutBoxClose, ::testing::ValuesIn(CloseRequests),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AboutBox, CloseDuringFadeInJumpsToOpaque)
{
    TAboutBox box;
    box.show();
    tick(box, 10);
    ASSERT_EQ(box.alphaBlendValue(), 30);
    // The fade-out does not start from 30 but from 255, so it takes the same number of ticks
    // however early the request comes.
    box.close();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.alphaBlendValue(), 255);
    EXPECT_EQ(box.windowOpacity(), 1.0);
    box.fadeTimerTimer();
    EXPECT_EQ(box.alphaBlendValue(), 251);
}

TEST(AboutBox, OkGivesItsResultWhenTheFadeEnds)
{
    TAboutBox box;
    box.show();
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    // 64 ticks from 255 to 0 and one to close. The result must survive the fade between the click
    // and the closing.
    tick(box, 65);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, ShowsTheCredits)
{
    TAboutBox box;
    box.show();
    EXPECT_EQ(box.Label1->text(), "Quadrivo");
    EXPECT_FALSE(box.Label2->text().isEmpty()); // set when shown
    EXPECT_TRUE(box.Label5->text().contains("CC BY 4.0"));
    // Every label shows its whole text inside the panel.
    for (QLabel *label : box.Panel1->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->geometry().right(), box.Panel1->width());
        // A wrapping label may be narrower than its size hint and go on in further lines, so its
        // width proves nothing.
        if (!label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
}

TEST(AboutBox, LinesWiderThanDesignedStayCentred)
{
    TAboutBox box;
    box.show();
    // Designed left and width of the lines that grow with a wider face; the box's lines are
    // centred about the middle of the panel.
    struct Row {
        QLabel *label;
        int left;
        int width;
    } rows[] = {{box.Label2, 156, 97}, {box.Label5, 154, 105}, {box.Label6, 120, 184}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label->objectName().toStdString());
        if (row.label->width() <= row.width)
            continue; // as designed
        // Halving whole pixels can lose half a pixel in either centre, hence the tolerance of 1.
        // For Label2 this is 156 + 97 / 2 = 204.
        const int designedCentre = row.left + row.width / 2;
        const int centre = row.label->x() + row.label->width() / 2;
        EXPECT_LE(std::abs(centre - designedCentre), 1);
        EXPECT_EQ(row.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_GE(row.label->x(), 0);
    }
    // The credit line is wider than designed in every face we ship.
    EXPECT_GT(box.Label2->width(), 97);
}

TEST(AboutBox, ShowAboutBoxMakesANewBoxEachTime)
{
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        QPointer<TAboutBox> seen;
        bool fresh = false;
        ModalCloser closer;
        // Must be armed before ShowAboutBox is called. The callback writes to seen and fresh by
        // reference, and both outlive that call.
        closer.arm([&](QWidget *modal) {
            seen = qobject_cast<TAboutBox *>(modal);
            if (!seen) {
                // Not found as the modal widget: still end the showing, the test fails below.
                for (QWidget *widget : QApplication::topLevelWidgets())
                    if (auto *box = qobject_cast<TAboutBox *>(widget)) {
                        box->reject();
                        box->reject();
                    }
                return;
            }
            fresh = !seen->fadingOut() && seen->alphaBlendValue() < 255;
            seen->close(); // starts the fade-out
            seen->close(); // ends it
        });
        ShowAboutBox();
        // Needed beside the next check: seen is also null when no box was found, but fresh is then
        // still false.
        EXPECT_TRUE(fresh);
        EXPECT_TRUE(seen.isNull()) << "the box is released when the showing ends";
    }
}

} // namespace
