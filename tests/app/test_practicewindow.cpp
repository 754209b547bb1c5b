// SPDX-License-Identifier: MIT
#include "app/practicewindow.h"
#include "numbering/numbering_system.h"
#include "session/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

using namespace quadrivo;

namespace {

// Drives the practice window through its own widgets, as a learner would, and checks question,
// result line, score and signals. The fixed seed makes the window's points repeatable, so a test
// can run a second generator beside it and know the next point. The right answer is worked out
// from the point the window holds at that moment, so series, numbering and place have to be chosen
// before it is asked for. The PracticeWords tests need no window: they pass CheckAnswer's result
// straight to the static explanation, first for one known point and then for 300 random ones. The
// language is shared by the whole application, so the test that changes it restores English.
constexpr quint32 Seed = 20240601;

// The widgets are looked up by object name while the fixture is built. Members are initialised in
// the order they are declared, so window has to stay above the pointers taken from it.
struct PracticeWindowTest : testing::Test {
    PracticeWindow window{Seed};
    QComboBox *scale = window.findChild<QComboBox *>("scaleCombo");
    QLineEdit *answer = window.findChild<QLineEdit *>("answerEdit");
    QLabel *score = window.findChild<QLabel *>("scoreLabel");

    void SetUp() override
    {
        // findChild gives null when the name or the type does not match. A fatal failure in SetUp
        // keeps the test body from running, so the tests can use these three pointers unchecked.
        ASSERT_TRUE(scale && answer && score);
        window.show();
        // Focus, visibility and label sizes are checked later, and they mean something only once
        // the window is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds the scale by its series and not by its row, because the two numberings list different
    // scales. A series the chosen numbering lacks gives row -1, so the numbering has to be
    // switched first. The ASSERT reports a failed choice but leaves only this helper, not the test
    // that called it.
    void chooseSeries(SheetSeries series)
    {
        scale->setCurrentIndex(scale->findData(series));
        ASSERT_EQ(window.currentSeries(), series);
    }

    // Reads the point afresh at each call, so a number kept from before a new point or a change of
    // numbering may no longer be the answer. BuildSheetNumber takes the longitude first, the
    // reverse of the order in PracticePoint.
    std::string expected(SheetSeries series) const
    {
        const PracticePoint p = window.currentPoint();
        return BuildSheetNumber(p.Longitude, p.Latitude, series);
    }

    // Sends real key presses, so the answer takes the path a learner's typing takes. The field is
    // emptied first, or the keys would add to the old answer; with an empty text, Return alone is
    // pressed on an empty field.
    void answerWith(const QString &text)
    {
        answer->clear();
        QTest::keyClicks(answer, text);
        QTest::keyClick(answer, Qt::Key_Return);
    }

    // Buttons are found by object name, so the same call works whatever language their captions
    // are in. A missing button fails here and ends the helper before the null pointer is used.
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
    // The same seed gives the same sequence, so this also shows that the window's first question
    // is the first draw of its generator, with none spent before it.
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
    chooseSeries(Series50K);
    // Turns a number like 45H/7 into "45h / 7": small letters and spaces round the stroke must not
    // make an answer wrong. Only the start of the result is compared, since a note on the usual
    // writing may follow it.
    const QString right = QString::fromStdString(expected(Series50K)).toLower().replace("/", " / ");
    answerWith(right);
    EXPECT_TRUE(window.resultText().startsWith("Right"));
    EXPECT_EQ(window.scoreRight(), 1);
    EXPECT_EQ(window.scoreTotal(), 1);
    EXPECT_EQ(score->text(), "Score: 1 of 1");

    // The 1:1,000,000 index has no sheet 1, so this is wrong for whatever point the seed gives,
    // and the index is the part the result has to name.
    answerWith("1A/1");
    EXPECT_EQ(score->text(), "Score: 1 of 2");
    const QString correct = QString::fromStdString(expected(Series50K));
    // The same check made directly, so that the window's sentence can be compared whole without
    // writing down a number that depends on the seed.
    const AnswerCheck check = CheckAnswer(window.currentPoint(), Series50K, "1A/1");
    EXPECT_EQ(window.resultText(), QString::fromUtf8("Not quite: the correct number is %1 — %2.")
                                       .arg(correct, PracticeWindow::explanation(check)));
    EXPECT_TRUE(window.resultText().contains("index number should be"));

    // Checking the same answer again does not count it twice; an empty one is not scored.
    QTest::keyClick(answer, Qt::Key_Return);
    // The total is still 2 after the repeated answer and the empty one, so neither Return was
    // counted.
    answerWith("");
    EXPECT_EQ(score->text(), "Score: 1 of 2");

    // Another scale of the same point is another question.
    chooseSeries(Series1M);
    answerWith(QString::fromStdString(expected(Series1M)));
    // The score runs on across scales: one right of two at 1:50,000 and one right of one at
    // 1:1,000,000 make 2 of 3.
    EXPECT_EQ(score->text(), "Score: 2 of 3");
}

TEST_F(PracticeWindowTest, NewPointDrawsTheNextSeededPointAndClearsTheAnswer)
{
    std::mt19937 rng(Seed);
    // Drawn and dropped: the window spent this point on its first question, and the generators
    // must stay in step for the next draw to match.
    RandomCoveredPoint(rng);
    const PracticePoint second = RandomCoveredPoint(rng);
    chooseSeries(Series250K);
    // No sheet number reads zz, so the answer is counted as wrong and leaves a result on show,
    // which gives the new point something to clear.
    answerWith("zz");
    ASSERT_FALSE(window.resultText().isEmpty());

    click("newPointButton");
    EXPECT_EQ(window.currentPoint(), second);
    EXPECT_TRUE(answer->text().isEmpty());
    EXPECT_TRUE(window.resultText().isEmpty());
    // The new point clears the answer and its result but keeps the score and the chosen scale.
    EXPECT_EQ(window.scoreTotal(), 1);
    EXPECT_EQ(window.currentSeries(), Series250K);
}

TEST_F(PracticeWindowTest, ShowMeSendsTheCurrentPointAndSeries)
{
    QSignalSpy spy(&window, &PracticeWindow::showMeRequested);
    click("newPointButton");
    const PracticePoint p = window.currentPoint();
    click("showMeButton");
    ASSERT_EQ(spy.count(), 1);
    // The signal carries latitude, longitude and series in that order. No scale was chosen before
    // this first request, so Series1M is also the scale the window opens with.
    EXPECT_EQ(spy.at(0).at(0).value<DmsAngle>(), p.Latitude);
    EXPECT_EQ(spy.at(0).at(1).value<DmsAngle>(), p.Longitude);
    EXPECT_EQ(spy.at(0).at(2).value<SheetSeries>(), Series1M);

    auto *numbering = window.findChild<QComboBox *>("numberingCombo");
    // The numbering comes before the scale: 1:10,000 is not in the old series' list, and
    // chooseSeries could not find it there.
    numbering->setCurrentIndex(1);
    chooseSeries(OpenSeries10K);
    click("showMeButton");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(2).value<SheetSeries>(), OpenSeries10K);
}

// Questions on places: the old series' answer comes from the place's Everest coordinate, the
// Open Series' from its GPS one, and Show me sends the point in the series' datum.
TEST_F(PracticeWindowTest, AsksAboutPlacesInEachSeriesDatum)
{
    auto *places = window.findChild<QCheckBox *>("placesCheck");
    ASSERT_TRUE(places);
    places->setChecked(true);
    ASSERT_TRUE(window.askingAboutPlaces());
    chooseSeries(Series50K);
    EXPECT_TRUE(window.questionText().startsWith("Which 1:50,000 sheet holds "))
        << window.questionText().toStdString();

    // Kept before the numbering changes, because currentPoint gives the place's coordinate in the
    // datum of the series chosen at the time.
    const PracticePoint everest = window.currentPoint();
    answerWith(QString::fromStdString(expected(Series50K)));
    EXPECT_EQ(window.resultText(), "Right!");
    answerWith("99Z/99");
    EXPECT_TRUE(window.resultText().startsWith("Not quite"));

    auto *numbering = window.findChild<QComboBox *>("numberingCombo");
    numbering->setCurrentIndex(1);
    const PracticePoint wgs84 = window.currentPoint();
    EXPECT_NE(wgs84, everest); // the same place, in the other datum
    QSignalSpy spy(&window, &PracticeWindow::showMeRequested);
    click("showMeButton");
    ASSERT_EQ(spy.count(), 1);
    // What is sent must be the point of the series now chosen, not the Everest one the question
    // began with.
    EXPECT_EQ(spy.at(0).at(0).value<DmsAngle>(), wgs84.Latitude);

    // A new question is another place; unticking returns to random points.
    const QString before = window.questionText();
    click("newPointButton");
    EXPECT_NE(window.questionText(), before);
    places->setChecked(false);
    EXPECT_FALSE(window.askingAboutPlaces());
    EXPECT_TRUE(window.questionText().startsWith("Latitude"));
}

// Nepal's places have old-series sheets but no Open Series ones: they are asked about in the old
// series only, and a question on one gives way to another place when the Open Series is chosen.
TEST_F(PracticeWindowTest, AsksAboutNepalsPlacesInTheOldSeriesOnly)
{
    auto *places = window.findChild<QCheckBox *>("placesCheck");
    auto *numbering = window.findChild<QComboBox *>("numberingCombo");
    places->setChecked(true);
    int inNepal = 0;
    // The limit keeps the test from running forever if no such place turns up. With 1 place in
    // 100, a thousand draws would all miss with a chance of about 0.99^1000, or 0.00004.
    for (int i = 0; i < 1000 && !window.questionText().contains("(Nepal)"); ++i, ++inNepal)
        click("newPointButton");
    ASSERT_LT(inNepal, 1000) << "some 1 place in 100 lies in Nepal";
    // Switched while a place in Nepal is being asked about, so the question itself has to change
    // at once and not only the ones after it.
    numbering->setCurrentIndex(1);
    EXPECT_FALSE(window.questionText().contains("(Nepal)"));
    // As many draws as the search above was allowed, so a place in Nepal still among the Open
    // Series' questions would almost surely show up.
    for (int i = 0; i < 1000; ++i) {
        click("newPointButton");
        ASSERT_FALSE(window.questionText().contains("(Nepal)"))
            << window.questionText().toStdString();
    }
}

// A place is asked about in a question, in either language: the caption and the button say
// so, and in Hindi the place is named by its Hindi label (its state in Hindi, उ./पू.).
TEST_F(PracticeWindowTest, PlaceQuestionsAreCalledQuestionsAndNamedInTheLanguage)
{
    auto *places = window.findChild<QCheckBox *>("placesCheck");
    auto *caption = window.findChild<QLabel *>("pointCaption");
    auto *newPoint = window.findChild<QPushButton *>("newPointButton");
    ASSERT_TRUE(places && caption && newPoint);
    struct Row {
        Language language;
        bool places;
        const char *caption;
        const char *button;
    };
    // From one row to the next either the tick or the language changes, never both, so each has to
    // renew the caption and the button by itself.
    const Row rows[] = {
        {Language::English, false, "Point:", "&New point"},
        {Language::English, true, "Question:", "&New question"},
        {Language::Hindi, true, "प्रश्न:", "नया प्रश्न (&N)"},
        {Language::Hindi, false, "बिंदु:", "नया बिंदु (&N)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.caption));
        installLanguage(*QCoreApplication::instance(), row.language);
        QCoreApplication::processEvents(); // the window hears of the change
        places->setChecked(row.places);
        EXPECT_EQ(caption->text(), QString::fromUtf8(row.caption));
        // The button's text is compared with its & sign, which marks the Alt key. The Hindi word
        // has no N, so the letter stands in brackets after it and Alt+N works in both languages.
        EXPECT_EQ(newPoint->text(), QString::fromUtf8(row.button));
        if (row.places && row.language == Language::Hindi) {
            // Every state has its Hindi name: no Latin letters after the place's comma.
            for (int question = 0; question < 20; ++question) {
                const QString text = window.findChild<QLabel *>("pointLabel")->text();
                // Section -1 is what follows the last comma, so a comma earlier in the text does
                // not matter.
                const QString state = text.section(',', -1);
                EXPECT_FALSE(state.contains(QRegularExpression("[A-Za-z]"))) << text.toStdString();
                QTest::mouseClick(newPoint, Qt::LeftButton);
            }
        }
    }
    installLanguage(*QCoreApplication::instance(), Language::English);
    QCoreApplication::processEvents();
}

// The question on a place shows, in its own words, the coordinate its answer is checked on: the
// old series' on Everest with the GPS one beside it, the Open Series' in WGS 84.
TEST_F(PracticeWindowTest, PlaceQuestionShowsTheCoordinateTheAnswerIsCheckedOn)
{
    // Writes the point without the words Latitude and Longitude, as in 24° 25' 0" N, 73° 25' 0" E.
    // Each arg call fills the lowest number still open, so the calls must keep this order.
    const auto shortText = [](const PracticePoint &p) {
        return QString::fromUtf8("%1° %2' %3\" N, %4° %5' %6\" E")
            .arg(p.Latitude.Degrees)
            .arg(p.Latitude.Minutes)
            .arg(p.Latitude.Seconds)
            .arg(p.Longitude.Degrees)
            .arg(p.Longitude.Minutes)
            .arg(p.Longitude.Seconds);
    };
    auto *places = window.findChild<QCheckBox *>("placesCheck");
    auto *numbering = window.findChild<QComboBox *>("numberingCombo");
    auto *checkedOn = window.findChild<QLabel *>("checkedOnLabel");
    ASSERT_TRUE(places && numbering && checkedOn);
    EXPECT_FALSE(checkedOn->isVisible()); // a random point is its own coordinate
    places->setChecked(true);
    chooseSeries(Series50K);
    const PracticePoint everest = window.currentPoint();
    // Looked up by key and not by a fixed row, which ties the list's order to the order of the
    // numbering systems.
    numbering->setCurrentIndex(SystemIndexOfKey("open"));
    const PracticePoint wgs84 = window.currentPoint();
    // If both datums gave the same second, the texts compared below could not show which of the
    // two coordinates had been written.
    ASSERT_NE(everest, wgs84);
    const QString open = checkedOn->text();
    EXPECT_TRUE(checkedOn->isVisible());
    EXPECT_EQ(open, "WGS 84: " + shortText(wgs84));

    numbering->setCurrentIndex(SystemIndexOfKey("old"));
    EXPECT_TRUE(checkedOn->isVisible());
    // The old series' line puts the coordinate that decides the answer first and the GPS one in
    // brackets, so the learner can tell which of them to work from.
    EXPECT_EQ(checkedOn->text(), "Everest (old-series maps): " + shortText(everest) +
                                     " (WGS 84: " + shortText(wgs84) + ")");
    // The question's text takes in this second line, so whatever reads the question as one text
    // gets the coordinate too.
    EXPECT_TRUE(window.questionText().endsWith(checkedOn->text()));
    // Both lines of the question are seen whole: the window grows to hold them.
    QApplication::processEvents();
    for (const QLabel *label : {window.findChild<QLabel *>("pointLabel"), checkedOn}) {
        // heightForWidth is the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last line. The events are handled first so that the layout
        // has settled.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), window.width());
    }
    // Nothing of it is left to a tooltip a keyboard cannot open.
    EXPECT_TRUE(window.findChild<QLabel *>("pointLabel")->toolTip().isEmpty());
    EXPECT_TRUE(checkedOn->toolTip().isEmpty());

    // The old-series answer is the one of the point shown on Everest.
    answerWith(
        QString::fromStdString(BuildSheetNumber(everest.Longitude, everest.Latitude, Series50K)));
    EXPECT_EQ(window.resultText(), "Right!");

    places->setChecked(false);
    EXPECT_FALSE(checkedOn->isVisible());
}

// A number the sheet-number reader takes for the sheet is right; the rules' writing is noted.
TEST_F(PracticeWindowTest, AnAnswerWrittenOtherwiseIsRightWithTheUsualWriting)
{
    chooseSeries(Series50K);
    const QString usual = QString::fromStdString(expected(Series50K));
    QString padded = usual;
    // Makes 45H/7 into 45H/07. This relies on the 1:50,000 scale, whose numbers have a single
    // stroke with a figure after it; at 1:25,000 the quarter would get a nought as well.
    padded.replace('/', "/0");
    answerWith(padded);
    EXPECT_EQ(window.resultText(), "Right! It is usually written " + usual + ".");
    EXPECT_EQ(score->text(), "Score: 1 of 1");
}

// The numbering is chosen from the keyboard; its scales replace the other's, the scale chosen
// stays chosen, and its answers are checked by its rules.
TEST_F(PracticeWindowTest, KeyboardChoosesTheOpenSeries)
{
    auto *numbering = window.findChild<QComboBox *>("numberingCombo");
    ASSERT_TRUE(numbering);
    chooseSeries(Series50K);
    EXPECT_EQ(window.chosenSystem(), SystemIndexOfKey("old"));
    answerWith("zz");
    ASSERT_FALSE(window.resultText().isEmpty());

    // Alt+R has to move the focus to the numbering list, and the arrow key then changes the choice
    // without the mouse.
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), numbering);
    QTest::keyClick(numbering, Qt::Key_Down);
    EXPECT_EQ(window.chosenSystem(), SystemIndexOfKey("open"));
    EXPECT_EQ(window.currentSeries(), OpenSeries50K);
    // The result was a judgement on the old series' question, so it must not stay beside a
    // question that now has another answer.
    EXPECT_TRUE(window.resultText().isEmpty());
    QStringList scales;
    for (int i = 0; i < scale->count(); ++i)
        scales << scale->itemText(i);
    EXPECT_EQ(scales,
              (QStringList{"1:1,000,000", "1:250,000", "1:50,000", "1:25,000", "1:10,000"}));
    EXPECT_EQ(answer->placeholderText(), "like G43T7");

    answerWith(QString::fromStdString(expected(OpenSeries50K)).toLower());
    EXPECT_TRUE(window.resultText().startsWith("Right"));
    // An old-series number such as 45H/7 is wrong from its first part on, so band and zone are
    // named and not the later parts. It is the third answer counted, after zz and the right one.
    answerWith(QString::fromStdString(expected(Series50K)));
    EXPECT_TRUE(window.resultText().contains("band letter and zone should be"));
    EXPECT_EQ(score->text(), "Score: 1 of 3");

    // 1:10,000 is the one scale without a counterpart in the other list, so going back from it
    // shows which scale the window then settles on.
    chooseSeries(OpenSeries10K);
    QTest::keyClick(numbering, Qt::Key_Up);
    EXPECT_EQ(window.chosenSystem(), SystemIndexOfKey("old"));
    EXPECT_EQ(window.currentSeries(), Series25K); // the old series has no 1:10,000
    EXPECT_EQ(scale->count(), 4);
}

namespace {

// 24° 25' N, 73° 25' E, the point behind all the fixed sentences below. Another point would need
// every one of them worked out again.
const PracticePoint DefaultPoint = {{24, 25, 0}, {73, 25, 0}};

// Old sheets are 4° squares: 24 - 24 % 4 = 24 and 73 - 73 % 4 = 72 give the south and west edges.
const char *const IndexWrong = "the 1:1,000,000 index number should be 45: the point lies between "
                               "24° and 28° N and 72° and 76° E";
// Old letters run down each column of four. 73° is one degree east of 72°, the second column, and
// 24° is the lowest row, so the letter is the 4 + 4 = 8th, H.
const char *const LetterWrong = "the 1:250,000 letter should be H: the point is in the second "
                                "column and bottom row of sheet 45";
// The blocks are 15' wide and numbered down the columns too. 25' falls in the second 15' from the
// west and from the south, which is the third row from the top: 4 + 3 = 7.
const char *const NumberWrong = "the 1:50,000 number should be 7: the point is in the second "
                                "column and third row of sheet 45H";
// 25' is 10' into its 15' block both ways, past the middle at 7' 30", hence north-east.
const char *const QuarterWrong = "the 1:25,000 quarter should be NE: the point is in the "
                                 "north-east quarter of sheet 45H/7";
// Open Series sheets are as high as the old ones but 6° wide: (73 + 180) / 6 is 42 whole zones, so
// the point is in zone 43, from 72° to 78°. Bands are 4° high from the equator, and 24° begins the
// seventh, G.
const char *const BandZoneWrong = "the 1:1,000,000 band letter and zone should be G43: the point "
                                  "lies between 24° and 28° N and 72° and 78° E";
// Here the letters run along the rows of six, so the same second column and bottom row give 3 * 6
// + 2 = 20, T, where the old series has H.
const char *const OpenLetterWrong = "the 1:250,000 letter should be T: the point is in the second "
                                    "column and bottom row of sheet G43";

} // namespace

// The words a learner reads for each fault, for the default point, whose numbers come from the
// worked table of the numbering rules (45, 45H, 45H/SW, 45H/7, 45H/7/NE).
TEST(PracticeWords, ExplanationsForTheDefaultPoint)
{
    struct Row {
        const char *Name;
        SheetSeries Series;
        const char *Answer;
        const char *Explanation;
    };
    // An empty sentence stands for a right answer. The first wrong part is the one named: 44A/7
    // has both index and letter wrong, but only the index is spoken of. An answer with too few or
    // too many parts is told its form instead, and a stroke with nothing after it, as in 45H/7/,
    // counts as a missing part. For the Open Series, strokes between the parts are accepted and
    // dots are not.
    const Row rows[] = {
        {"Right", Series25K, "45H/7/NE", ""},
        {"WrongIndex", Series1M, "46", IndexWrong},
        {"WrongIndexComesFirst", Series50K, "44A/7", IndexWrong},
        {"WrongLetter", Series250K, "45G", LetterWrong},
        {"WrongLetterAt25K", Series25K, "45g/7/ne", LetterWrong},
        {"WrongNumber", Series50K, "45H/6", NumberWrong},
        {"WrongQuarter", Series25K, "45H/7/NW", QuarterWrong},
        {"WrongQuarter125K", Series125K, "45H/NE",
         "the 1:125,000 quarter should be SW: the point is in the south-west quarter of sheet 45H"},
        {"MissingNumber", Series50K, "45H", "the answer should have three parts, like 45H/7"},
        {"LetterAt1M", Series1M, "45H", "the answer should be the index number alone, like 45"},
        {"TrailingSlash", Series250K, "45H/", "the answer should have two parts, like 45H"},
        {"EmptyQuarter", Series25K, "45H/7/", "the answer should have four parts, like 45H/7/NE"},
        {"UnknownSeries", 6, "45", "there is no sheet series 6"},
        // The Open Series numbers of the point: G43, G43T, G43T7, G43T7NE, G43T7I.
        {"RightOpen", OpenSeries10K, "G43T7I", ""},
        {"WrongBand", OpenSeries1M, "H43", BandZoneWrong},
        {"OldNumberForOpen", OpenSeries50K, "45H7", BandZoneWrong},
        {"OldLetterForOpen", OpenSeries250K, "G43H", OpenLetterWrong},
        {"OldLetterForOpenAt25K", OpenSeries25K, "G43H7NE", OpenLetterWrong},
        {"WrongOpenNumber", OpenSeries50K, "G43T6",
         "the 1:50,000 number should be 7: the point is in the second column and third row of "
         "sheet G43T"},
        {"WrongOpenQuarter", OpenSeries25K, "G43T7NW",
         "the 1:25,000 quarter should be NE: the point is in the north-east quarter of sheet "
         "G43T7"},
        {"WrongOpenSquare", OpenSeries10K, "G43T7NE",
         "the 1:10,000 letter should be I: the point is in the fourth column and second row of "
         "sheet G43T7"},
        {"OpenBandAlone", OpenSeries1M, "G43T",
         "the answer should be the band letter and zone "
         "alone, like G43"},
        {"OpenMissingSquare", OpenSeries10K, "G43T7",
         "the answer should have four parts, like G43T7I"},
        {"OpenWithDots", OpenSeries50K, "G43.T.7", "the number should be written G43T7"},
        {"OpenWithStrokes", OpenSeries50K, "G43/T/7", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(PracticeWindow::explanation(CheckAnswer(DefaultPoint, row.Series, row.Answer)),
                  QString::fromUtf8(row.Explanation));
    }
    // This point has no sheet on the index map, so there is no correct number to compare with, and
    // the explanation speaks of the point instead of the answer.
    const PracticePoint refused = {{20, 30, 0}, {89, 0, 0}};
    EXPECT_EQ(PracticeWindow::explanation(CheckAnswer(refused, Series250K, "79C")),
              "the point lies outside the area the index map covers");
}

// Every column, row and quarter has its own words; random points reach them all. The places
// are worked out again from the point's degrees and minutes, the way a learner draws the
// diagrams.
TEST(PracticeWords, PlacesOfRandomPoints)
{
    // Six names for the six 1° columns of an Open Series sheet; the old series uses the first
    // four, and the 1:10,000 squares the first five.
    const std::array<const char *, 6> columns = {"first",  "second", "third",
                                                 "fourth", "fifth",  "sixth"};
    const std::array<const char *, 5> fiveRows = {"top", "second", "third", "fourth", "bottom"};
    // Rows are named from the top while latitude grows from the bottom, so the index below is 3
    // minus the step north, or 4 minus it where there are five rows.
    const std::array<const char *, 4> rows = {"top", "second", "third", "bottom"};
    const auto words = [](const PracticePoint &p, SheetSeries series, const std::string &answer) {
        return PracticeWindow::explanation(CheckAnswer(p, series, answer)).toStdString();
    };
    // A seed of its own keeps the 300 points the same on every run, and the trace in the loop
    // names the point that failed.
    std::mt19937 rng(2024);
    for (int i = 0; i < 300; ++i) {
        const PracticePoint p = RandomCoveredPoint(rng);
        const DmsAngle &lat = p.Latitude;
        const DmsAngle &lon = p.Longitude;
        SCOPED_TRACE(PracticeWindow::pointText(p).toStdString());
        // Each number begins with the number of the larger sheet that holds it, so cutting off
        // that beginning leaves just the part under test.
        const std::string n1M = BuildSheetNumber(lon, lat, Series1M);
        const std::string n250K = BuildSheetNumber(lon, lat, Series250K);
        const std::string n50K = BuildSheetNumber(lon, lat, Series50K);
        const std::string n25K = BuildSheetNumber(lon, lat, Series25K);

        const int south = lat.Degrees - lat.Degrees % 4;
        const int west = lon.Degrees - lon.Degrees % 4;
        // No sheet is numbered 1, so this answer is wrong for every point drawn.
        EXPECT_EQ(words(p, Series1M, "1"),
                  "the 1:1,000,000 index number should be " + n1M + ": the point lies between " +
                      std::to_string(south) + "° and " + std::to_string(south + 4) + "° N and " +
                      std::to_string(west) + "° and " + std::to_string(west + 4) + "° E");

        // The index is right and Z lies beyond the letters A to P, so the letter is the first
        // wrong part wherever the point is. The answers below are made the same way: right up to
        // the part under test, then something no sheet has.
        EXPECT_EQ(words(p, Series250K, n1M + "Z"),
                  "the 1:250,000 letter should be " + n250K.substr(n1M.size()) +
                      ": the point is in the " + columns[size_t(lon.Degrees % 4)] + " column and " +
                      rows[size_t(3 - lat.Degrees % 4)] + " row of sheet " + n1M);

        // Block numbers end at 16, so 99 is wrong everywhere. The extra 1 in substr skips the
        // stroke: 45H/7 without 45H and the stroke is 7.
        EXPECT_EQ(words(p, Series50K, n250K + "/99"),
                  "the 1:50,000 number should be " + n50K.substr(n250K.size() + 1) +
                      ": the point is in the " + columns[size_t(lon.Minutes / 15)] +
                      " column and " + rows[size_t(3 - lat.Minutes / 15)] + " row of sheet " +
                      n250K);

        // Counted in seconds because a block of 15' (900 seconds) is halved at 7' 30", which is
        // not a whole minute. For 25' 0", 1500 % 900 = 600 is in the upper half; a point exactly
        // on the middle line, at 450, counts as north or east.
        const bool north = (lat.Minutes * 60 + lat.Seconds) % 900 >= 450;
        const bool east = (lon.Minutes * 60 + lon.Seconds) % 900 >= 450;
        EXPECT_EQ(words(p, Series25K, n50K + "/XX"),
                  "the 1:25,000 quarter should be " + n25K.substr(n50K.size() + 1) +
                      ": the point is in the " + (north ? "north" : "south") + "-" +
                      (east ? "east" : "west") + " quarter of sheet " + n50K);

        // The Open Series' 6 x 4 squares of 1° and 5 x 5 squares of 3' are lettered across.
        const std::string o1M = BuildSheetNumber(lon, lat, OpenSeries1M);
        // Open Series numbers have no strokes, so the cuts below need no extra 1: G43T7I without
        // G43T7 is I.
        const std::string o250K = BuildSheetNumber(lon, lat, OpenSeries250K);
        const std::string o50K = BuildSheetNumber(lon, lat, OpenSeries50K);
        const std::string o10K = BuildSheetNumber(lon, lat, OpenSeries10K);
        // The whole-number division rounds down to the zone's west edge: for 73°, 253 / 6 * 6 =
        // 252, and less 180 that is 72. Adding 180 first counts the zones from 180° W.
        const int zoneWest = (lon.Degrees + 180) / 6 * 6 - 180;
        // Neither band A nor zone 1 is in the Open Series' area, which has bands B to J and zones
        // 41 to 47.
        EXPECT_EQ(words(p, OpenSeries1M, "A1"),
                  "the 1:1,000,000 band letter and zone should be " + o1M +
                      ": the point lies between " + std::to_string(south) + "° and " +
                      std::to_string(south + 4) + "° N and " + std::to_string(zoneWest) + "° and " +
                      std::to_string(zoneWest + 6) + "° E");
        // The squares end at X, so Z is wrong for every point. The column is counted from the
        // zone's edge and not from a multiple of 4°, and so can reach the sixth.
        EXPECT_EQ(words(p, OpenSeries250K, o1M + "Z"),
                  "the 1:250,000 letter should be " + o250K.substr(o1M.size()) +
                      ": the point is in the " + columns[size_t(lon.Degrees - zoneWest)] +
                      " column and " + rows[size_t(3 - lat.Degrees % 4)] + " row of sheet " + o1M);
        EXPECT_EQ(words(p, OpenSeries10K, o50K + "Z"),
                  "the 1:10,000 letter should be " + o10K.substr(o50K.size()) +
                      ": the point is in the " + columns[size_t(lon.Minutes % 15 / 3)] +
                      " column and " + fiveRows[size_t(4 - lat.Minutes % 15 / 3)] +
                      " row of sheet " + o50K);
    }
}
