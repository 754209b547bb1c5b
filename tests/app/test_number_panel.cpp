// SPDX-License-Identifier: MIT
// The number panel in the window: the note over the picture keeps clear of what the picture
// shows, the outline's button, the Open Series line's room.
#include "app/mainform.h"
#include "map/map_view.h"
#include "platform/named_colours.h"
#include "platform/picturebox.h"
#include "support/main_form_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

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
};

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
        if (label.intersects(form->Image1->rect()))
            EXPECT_FALSE(note.intersects(label)) << label.x() << "," << label.y();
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

} // namespace
} // namespace quadrivo::test
