// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "session/route_cover.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quadrivo {

// A modeless window beside the main one: the sheets a route, an area or a set of points from a
// GIS file needs at the series and scale chosen, with the kilometres (or the area's share, or
// the points) on each. A sheet chosen asks the main window for the walkthrough of a point of the
// route on it; the list is saved as CSV, the sheets as GeoJSON or KML.
class RouteWindow : public QWidget {
    Q_OBJECT
public:
    explicit RouteWindow(QWidget *parent = nullptr);
    ~RouteWindow() override;

    // The file read; its sheets are listed at once, at the series it was covered at, else at
    // the series and scale chosen.
    void setRoute(RouteCover route);
    const RouteCover &route() const { return m_route; }
    // The series (a position in NumberingSystems) and the scale (a series of it) listed.
    void choose(int system, SheetSeries series);
    SheetSeries series() const;

    // The walkthrough of the sheet on the row; false for a row with no sheet ("-").
    bool walkRow(int row);
    // Without a name, asks for one; false after telling the user why it was not written.
    bool saveList(QString fileName = {});
    bool saveSheets(QString fileName = {});

    QComboBox *SeriesChoice = nullptr;
    QComboBox *ScaleChoice = nullptr;
    QLabel *Summary = nullptr;
    QTableWidget *SheetList = nullptr;
    QLabel *Note = nullptr;
    QPushButton *WalkBtn = nullptr;
    QPushButton *SaveListBtn = nullptr;
    QPushButton *SaveSheetsBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

signals:
    // A point of the route on the sheet, in the datum of the system's sheets.
    void walkthroughRequested(quadrivo::DmsAngle latitude, quadrivo::DmsAngle longitude,
                              int system);
    // The window was closed: the route is no longer asked about.
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillScales();
    // The series and scale in the choices, the list left as it is.
    void select(int system, SheetSeries series);
    void recompute();
    void fillList();
    // The Walkthrough button for the row chosen.
    void walkable();
    void retranslate();

    RouteCover m_route;
    QLabel *m_seriesLabel = nullptr;
    QLabel *m_scaleLabel = nullptr;
};

} // namespace quadrivo
