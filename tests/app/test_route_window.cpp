// SPDX-License-Identifier: MIT
// "Open route or area…": the route over the index map, its sheets listed, a sheet's
// walkthrough, the list and the outlines saved.
#include "app/mainform.h"
#include "app/routewindow.h"
#include "map/projection.h"
#include "support/command_line_run.h"
#include "support/main_form_fixture.h"
#include "support/modal_closer.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quadrivo::test {
namespace {

// From Manali towards Rohtang: 16.51 km of track (PROJ's geod on WGS 84), crossing 32°15' N
// (in Everest coordinates) 0.77 km from Manali, from 52H/4 into 52H/3; a waypoint at each end.
const QByteArray kTrek = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="quadrivo tests" xmlns="http://www.topografix.com/GPX/1/1">
<wpt lat="32.2432" lon="77.1892"><name>Manali</name></wpt>
<wpt lat="32.3716" lon="77.2466"><name>Rohtang</name></wpt>
<trk><trkseg><trkpt lat="32.2432" lon="77.1892"/><trkpt lat="32.2750" lon="77.1750"/>
<trkpt lat="32.3200" lon="77.2000"/><trkpt lat="32.3500" lon="77.2300"/>
<trkpt lat="32.3716" lon="77.2466"/></trkseg></trk></gpx>
)";

class RouteWindowTest : public MainFormTest {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        return writeFile(dir, name, bytes);
    }
    QStringList rows() const
    {
        QStringList found;
        const QTableWidget &list = *form->routeWindow->SheetList;
        for (int r = 0; r < list.rowCount(); ++r)
            found << list.item(r, 0)->text() + " " + list.item(r, 1)->text() + " " +
                         list.item(r, 2)->text();
        return found;
    }
    QRgb pixelAt(double lat, double lon)
    {
        const PixelPoint p = form->indexMap().MapToScreen(ProjectToMap(lat, lon));
        return form->indexMap().canvas().image()->pixel(p.x, p.y);
    }
    QTemporaryDir dir;
};

TEST_F(RouteWindowTest, ARouteIsDrawnListedWalkedAndSaved)
{
    // Inside sheet 52 (32°-36° N, 76°-80° E) away from the route and the lines; and in 53.
    const QRgb in52 = pixelAt(35.3, 79.3), in53 = pixelAt(29.3, 79.3);
    ASSERT_TRUE(form->openRoute(write("trek.gpx", kTrek)));
    RouteWindow &window = *form->routeWindow;
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.actions().contains(form->OpenRouteAction)); // Ctrl+O there too
    EXPECT_EQ(rows(), QStringList({"52H/4 0.77 2", "52H/3 15.74 2"}));
    // The cell the route touches is shaded, the one beside it is not; the waypoint is drawn.
    EXPECT_NE(pixelAt(35.3, 79.3), in52);
    EXPECT_EQ(pixelAt(29.3, 79.3), in53);
    EXPECT_EQ(QColor(pixelAt(32.3716, 77.2466)), QColor(0xC0, 0x00, 0x60));

    window.choose(0, Series25K);
    EXPECT_EQ(rows(), QStringList({"52H/4/NE 0.77 2", "52H/3/SE 15.74 2"}));

    // The walkthrough of a point on 52H/3/SE finds that sheet.
    ASSERT_TRUE(window.walkRow(1));
    while (form->state().StepIndex < 3 && form->NextBtn->isEnabled())
        QTest::mouseClick(form->NextBtn, Qt::LeftButton);
    EXPECT_EQ(form->sheetNumberShown(), "52H/3/SE");
    EXPECT_FALSE(window.walkRow(5));

    // Saved as machine text, '.' whatever the locale; the outlines as one layer.
    ASSERT_TRUE(window.saveList(dir.filePath("sheets.csv")));
    QFile csv(dir.filePath("sheets.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), "sheet,km,features\n52H/4/NE,0.77,2\n52H/3/SE,15.74,2\n");
    ASSERT_TRUE(window.saveSheets(dir.filePath("sheets.kml")));
    QFile kml(dir.filePath("sheets.kml"));
    ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
    const QByteArray text = kml.readAll();
    EXPECT_EQ(text.count("<Placemark"), 2);
    EXPECT_TRUE(text.contains("52H/3/SE"));

    // The Open Series from the WGS 84 track itself.
    window.choose(1, OpenSeries50K);
    EXPECT_EQ(rows(), QStringList({"I43X4 0.81 2", "I43X3 15.71 2"}));

    // Closed, the list takes the route and its shading off the map with it.
    QTest::mouseClick(form->ClearBtn, Qt::LeftButton);
    EXPECT_NE(pixelAt(35.3, 79.3), in52);
    window.close();
    EXPECT_FALSE(form->indexMap().hasRoute());
    EXPECT_EQ(pixelAt(35.3, 79.3), in52);
}

// A walk in Kolkata and a waypoint at Port Blair, beyond the old series' datum area: the row "-"
// lists the waypoint, and has no sheet to walk through.
TEST_F(RouteWindowTest, TheRowBeyondTheDatumAreaHasNoWalkthrough)
{
    ASSERT_TRUE(form->openRoute(write("islands.gpx", R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="quadrivo tests" xmlns="http://www.topografix.com/GPX/1/1">
<wpt lat="11.62" lon="92.72"><name>Port Blair</name></wpt>
<trk><trkseg><trkpt lat="22.57" lon="88.36"/><trkpt lat="22.58" lon="88.37"/></trkseg></trk>
</gpx>
)")));
    RouteWindow &window = *form->routeWindow;
    ASSERT_EQ(window.SheetList->rowCount(), 2);
    EXPECT_EQ(window.SheetList->item(1, 0)->text(), "-");
    EXPECT_TRUE(window.WalkBtn->isEnabled());
    window.SheetList->setCurrentCell(1, 0);
    EXPECT_FALSE(window.WalkBtn->isEnabled());
    EXPECT_FALSE(window.walkRow(1));
    window.SheetList->setCurrentCell(0, 0);
    EXPECT_TRUE(window.WalkBtn->isEnabled());
}

// An area of 0.15° by 0.1° on I43X (Open Series 1:50,000, 15' squares) that reaches a
// millionth of a degree over 77°15' E: 0.0007 % of it lies on the sheet east, which the list
// shows as less than 0.01 rather than as none; the CSV keeps its figure.
TEST_F(RouteWindowTest, ASliverOfGroundIsNotListedAsNone)
{
    ASSERT_TRUE(form->openRoute(write("block.geojson", R"({"type":"FeatureCollection",
"features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":
[[[77.1,32.1],[77.250001,32.1],[77.250001,32.2],[77.1,32.2],[77.1,32.1]]]}}]})")));
    RouteWindow &window = *form->routeWindow;
    window.choose(1, OpenSeries50K);
    EXPECT_EQ(rows(), QStringList({"I43X4 100.00 1", "I43X8 < 0.01 1"}));
    ASSERT_TRUE(window.saveList(dir.filePath("sheets.csv")));
    QFile csv(dir.filePath("sheets.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), "sheet,area_percent,features\nI43X4,100.00,1\nI43X8,0.00,1\n");
}

TEST_F(RouteWindowTest, AFileThatCannotBeReadIsRefusedInABox)
{
    ModalCloser closer;
    closer.arm();
    EXPECT_FALSE(form->openRoute(write("broken.gpx", "<gpx><trk><trkpt lat=")));
    EXPECT_EQ(closer.seen, 1);
    EXPECT_TRUE(closer.text.contains("broken.gpx")) << closer.text.toStdString();
    EXPECT_FALSE(form->indexMap().hasRoute());
    EXPECT_EQ(form->routeWindow, nullptr);
}

} // namespace
} // namespace quadrivo::test
