// SPDX-License-Identifier: MIT
#include "app/practicewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

constexpr quint32 Seed = 20240601;

struct PracticeWindowTest : testing::Test {
    PracticeWindow window{Seed};
    QComboBox *scale = window.findChild<QComboBox *>("scaleCombo");
    QLineEdit *answer = window.findChild<QLineEdit *>("answerEdit");
    QLabel *score = window.findChild<QLabel *>("scoreLabel");

    void SetUp() override
    {
        ASSERT_TRUE(scale && answer && score);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void chooseSeries(SheetSeries series)
    {
        scale->setCurrentIndex(scale->findData(series));
        ASSERT_EQ(window.currentSeries(), series);
    }

    std::string expected(SheetSeries series) const
    {
        const PracticePoint p = window.currentPoint();
        return BuildSheetNumber(p.Longitude, p.Latitude, series);
    }

    void answerWith(const QString &text)
    {
        answer->clear();
        QTest::keyClicks(answer, text);
        QTest::keyClick(answer, Qt::Key_Return);
    }

    void click(const char *button)
    {
        auto *b = window.findChild<QPushButton *>(button);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

} // namespace

TEST_F(PracticeWindowTest, ShowsTheSeededPointInTheProgramsNotation)
{
    std::mt19937 rng(Seed);
    const PracticePoint first = RandomCoveredPoint(rng);
    EXPECT_EQ(window.currentPoint(), first);
    EXPECT_EQ(window.findChild<QLabel *>("pointLabel")->text(), PracticeWindow::pointText(first));
    EXPECT_EQ(PracticeWindow::pointText({{24, 25, 0}, {73, 25, 0}}),
              QString::fromUtf8("Latitude 24° 25' 0\" N, Longitude 73° 25' 0\" E"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Practice — Quadrivo"));
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(score->text(), "Score: 0 of 0");
}

TEST_F(PracticeWindowTest, ReturnChecksAndKeepsTheScore)
{
    chooseSeries(4);
    const QString right = QString::fromStdString(expected(4)).toLower().replace("/", " / ");
    answerWith(right);
    EXPECT_TRUE(window.resultText().startsWith("Right"));
    EXPECT_EQ(window.scoreRight(), 1);
    EXPECT_EQ(window.scoreTotal(), 1);
    EXPECT_EQ(score->text(), "Score: 1 of 1");

    answerWith("1A/1");
    EXPECT_EQ(score->text(), "Score: 1 of 2");
    const QString correct = QString::fromStdString(expected(4));
    EXPECT_TRUE(window.resultText().startsWith("Not quite: the correct number is " + correct))
        << window.resultText().toStdString();
    EXPECT_TRUE(window.resultText().contains("index number should be"));

    // Checking the same answer again does not count it twice; an empty one is not scored.
    QTest::keyClick(answer, Qt::Key_Return);
    answerWith("");
    EXPECT_EQ(score->text(), "Score: 1 of 2");

    // Another scale of the same point is another question.
    chooseSeries(1);
    answerWith(QString::fromStdString(expected(1)));
    EXPECT_EQ(score->text(), "Score: 2 of 3");
}

TEST_F(PracticeWindowTest, NewPointDrawsTheNextSeededPointAndClearsTheAnswer)
{
    std::mt19937 rng(Seed);
    RandomCoveredPoint(rng);
    const PracticePoint second = RandomCoveredPoint(rng);
    chooseSeries(2);
    answerWith("zz");
    ASSERT_FALSE(window.resultText().isEmpty());

    click("newPointButton");
    EXPECT_EQ(window.currentPoint(), second);
    EXPECT_TRUE(answer->text().isEmpty());
    EXPECT_TRUE(window.resultText().isEmpty());
    EXPECT_EQ(window.scoreTotal(), 1);
    EXPECT_EQ(window.currentSeries(), 2);
}

TEST_F(PracticeWindowTest, ShowMeSendsTheCurrentPoint)
{
    QSignalSpy spy(&window, &PracticeWindow::showMeRequested);
    click("newPointButton");
    const PracticePoint p = window.currentPoint();
    click("showMeButton");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<DmsAngle>(), p.Latitude);
    EXPECT_EQ(spy.at(0).at(1).value<DmsAngle>(), p.Longitude);
}
