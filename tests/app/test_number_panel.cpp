// SPDX-License-Identifier: MIT
// The number panel in the window: the note over the picture keeps clear of what the picture
// shows, the outline's button, the Open Series line's room.
#include "app/mainform.h"
#include "map/map_view.h"
#include "platform/named_colours.h"
#include "platform/picturebox.h"
#include "support/main_form_fixture.h"

#include "session/language.h"
#include "support/beep_counter.h"
#include "support/modal_closer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

class NumberPanelTest : public MainFormTest {
protected:
    // The note over the picture, once the events that move it have been handled [pixels of the
    // canvas].
    QRect noteOnCanvas()
    {
        QApplication::processEvents();
        const PictureBox &picture = *form->Image1;
        const QPoint origin((picture.width() - form->Image1->canvas().width()) / 2,
                            (picture.height() - form->Image1->canvas().height()) / 2);
        return form->DatumNote->geometry().translated(-origin);
    }
    // The part of the picture the scroll box shows [pixels of the picture].
    QRect pictureInView() const
    {
        const QWidget *viewport = form->ScrollBox1->viewport();
        return QRect(form->Image1->mapFrom(viewport, QPoint(0, 0)), viewport->size()) &
               form->Image1->rect();
    }
    // The degrees the map writes beside its lines, at the view in force.
    std::vector<QRect> degreeLabels()
    {
        IndexMap &map = form->indexMap();
        const int size = RoundHalfEven(10 * form->view().ZoomFactor);
        std::vector<QRect> labels;
        for (int i = 0; i < map.data().Lat4Count; ++i)
            labels.push_back(map.labelBox(map.data().Lat4Lines[size_t(i)], size, 'R'));
        for (int i = 0; i < map.meridianCount(); ++i)
            labels.push_back(map.labelBox(map.meridians()[size_t(i)], size, 'B'));
        return labels;
    }
    // Pixels under the note of the colours that stand for something read off the picture: the
    // lit lines (red) and values (green), the lit cell's tint, the zone numbers and band letters.
    int litOrBlueUnder(const QRect &note)
    {
        const QImage &picture = form->Image1->picture();
        const QRect area = note & picture.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
                count += p == rgb(Qt::red) || p == rgb(clGreen) || p == rgb(kPaleGreen) ||
                         p == rgb(kZoneBandLabel);
            }
        return count;
    }
    static QRgb rgb(const QColor &c) { return c.rgb() & 0xFFFFFF; }

    void useLanguage(Language language)
    {
        installLanguage(*QCoreApplication::instance(), language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// The button for the outline, found as a learner finds it: beside Practice.
QAbstractButton *saveButton(TMainForm &form)
{
    return form.Panel1->findChild<QAbstractButton *>("SaveOutlineBtn");
}

// The panel's controls in the row of the number and the row under it.
std::vector<std::pair<const char *, QWidget *>> bottomRows(TMainForm &form)
{
    return {{"number", form.Label9},
            {"save", saveButton(form)},
            {"language", form.LanguageChoice},
            {"practice", form.PracticeBtn}};
}

// Whether the text, wrapped as the label wraps it, fits the label's room.
testing::AssertionResult fits(const QLabel &label, const QString &text)
{
    const QRect room = label.contentsRect();
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)),
                          int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0), text);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << text.toStdString() << " needs " << needed.width() << "x" << needed.height() << " of "
           << room.width() << "x" << room.height();
}

// Sheet 37 and J42 are the map's top left cell, where the note stood; a point there (37° N
// 70° E, where no datum shift holds, so the note has its say) is lit in either series.
TEST_F(NumberPanelTest, TheDatumNoteLeavesTheLitSheetAndTheValuesInView)
{
    for (const auto &[name, system] : {std::pair{"OldSeries37", 0}, {"OpenSeriesJ42", 1}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(form->showMe({37, 0, 0}, {70, 0, 0}, system));
        ASSERT_EQ(form->sheetNumberShown(), system == 0 ? "37" : "J42");
        ASSERT_TRUE(form->DatumNote->isVisible());
        ASSERT_FALSE(form->DatumNote->text().isEmpty());

        const QRect note = noteOnCanvas();
        EXPECT_TRUE(pictureInView().contains(form->DatumNote->geometry()));
        const PixelPoint nw = form->indexMap().MapToScreen(ProjectToMap(40, 68));
        const PixelPoint se = form->indexMap().MapToScreen(ProjectToMap(36, 72));
        EXPECT_FALSE(note.intersects(QRect(QPoint(nw.x, nw.y), QPoint(se.x, se.y))))
            << "the lit sheet";
        for (const QRect &label : degreeLabels())
            EXPECT_FALSE(note.intersects(label)) << label.x() << "," << label.y();
        EXPECT_EQ(litOrBlueUnder(note), 0);
        form->ClearBtnClick();
    }
}

// Zoomed in, the map fills the picture and more; scrolled, the picture's corner is out of view.
TEST_F(NumberPanelTest, TheDatumNoteFollowsTheZoomAndTheScrolling)
{
    form->showMe({37, 0, 0}, {70, 0, 0}, 1);
    form->ClearBtnClick();
    ASSERT_TRUE(form->DatumNote->isVisible());
    for (int turn = 0; turn < 3; ++turn)
        form->FormMouseWheel(Qt::ControlModifier, 120);
    const QRect note = noteOnCanvas();
    for (const QRect &label : degreeLabels())
        if (label.intersects(form->Image1->rect())) {
            EXPECT_FALSE(note.intersects(label)) << label.x() << "," << label.y();
        }
    EXPECT_EQ(litOrBlueUnder(note), 0);

    // A window lower than the panel: the scroll box scrolls the picture with it.
    form->resize(kDesignClientWidth, 460);
    QScrollBar *bar = form->ScrollBox1->verticalScrollBar();
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    for (const int value : {bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(value);
        noteOnCanvas();
        EXPECT_TRUE(pictureInView().contains(form->DatumNote->geometry())) << value;
    }
}

// The outline is saved from a button beside Practice; Ctrl+Shift+S in its tip. At
// Normal pace, so that a step's frames can look at it.
class SaveOutlineButtonTest : public MainFormOnVirtualClockTest {};

TEST_F(SaveOutlineButtonTest, SavesTheSheetShownBetweenSteps)
{
    QAbstractButton *save = saveButton(*form);
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(save->isEnabled()) << "no sheet yet";
    EXPECT_TRUE(save->toolTip().contains("Ctrl+Shift+S")) << save->toolTip().toStdString();
    EXPECT_FALSE(save->accessibleName().isEmpty());
    EXPECT_TRUE(form->Panel1->rect().contains(save->geometry()));
    // In the row under the number, as the language and Practice are.
    for (const auto &[name, control] : bottomRows(*form))
        if (control != save && control != form->Label9) {
            EXPECT_FALSE(save->geometry().intersects(control->geometry())) << name;
        }
    EXPECT_GE(save->y(), form->Label9->geometry().bottom());

    // A sheet's number shown and no step running: it saves; during a step, not.
    int enabledInFrames = 0;
    clock->onWait = [&](qint64) { enabledInFrames += save->isEnabled(); };
    setPoint({"24", "25", "0", "73", "25", "0"});
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_TRUE(save->isEnabled());
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_GT(clock->totalWaits(), 0);
    EXPECT_EQ(enabledInFrames, 0);
    clock->onWait = nullptr;
    QSignalSpy triggered(form->SaveOutlineAction, &QAction::triggered);
    ModalCloser closer; // the file dialog
    closer.arm();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(closer.seen, 1);

    // Outside the coverage the number is #, no sheet's.
    chooseSpeed(*form, Speed::Fast);
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    EXPECT_FALSE(save->isEnabled());
    setPoint({"18", "0", "0", "90", "0", "0"});
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    ASSERT_EQ(form->sheetNumberShown(), "#");
    EXPECT_FALSE(save->isEnabled());
}

// The Open Series line holds the longest numbers (1:25,000, widest letters) and some thirty
// characters of a phrase in either language, wrapped if need be, beside the language and
// Practice; the number row still holds the longest numbers of both series.
TEST_F(NumberPanelTest, TheOpenSeriesLineHasRoomForItsLongestTexts)
{
    QLabel &line = *form->OpenSeriesLabel;
    EXPECT_TRUE(form->Panel1->rect().contains(line.geometry()));
    for (const auto &[name, control] : bottomRows(*form))
        if (control) {
            EXPECT_FALSE(line.geometry().intersects(control->geometry())) << name;
        }

    setPoint({"24", "7", "11", "77", "39", "18"});
    for (int step = 0; step < 4; ++step)
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    ASSERT_TRUE(line.text().endsWith("G43X12SE")) << line.text().toStdString();
    for (const Language language : {Language::English, Language::Hindi}) {
        useLanguage(language);
        SCOPED_TRACE(language == Language::Hindi ? "Hindi" : "English");
        EXPECT_TRUE(fits(line, line.text()));
        for (const QString &text :
             {TMainForm::tr("Open Series: %1").arg("G47W16NW"),
              // About thirty characters, and half as long again as the English for the Hindi.
              QStringLiteral("Open Series: none known here."),
              QStringLiteral("ओपन सीरीज़: यहाँ कोई संख्या ज्ञात नहीं है")})
            EXPECT_TRUE(fits(line, text));
        EXPECT_GE(form->PracticeBtn->width() - 10,
                  QFontMetrics(form->PracticeBtn->font())
                      .horizontalAdvance(form->PracticeBtn->text().remove('&')));
    }
    useLanguage(Language::English);
    const QFontMetrics number(form->Label9->font());
    for (const char *longest : {"88P/16/NW", "G47W16NW"})
        EXPECT_LE(number.horizontalAdvance(longest), form->Label9->width()) << longest;
}

} // namespace
} // namespace quadrivo::test
