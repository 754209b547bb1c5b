// SPDX-License-Identifier: MIT
// The main window's share of a route from a GIS file: opening it, drawing it over the index map
// and the walkthrough of a sheet it needs.
#include "app/mainform.h"

#include "app/routewindow.h"
#include "numbering/numbering_system.h"
#include "platform/beep.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace quadrivo {

void TMainForm::createRouteAction()
{
    OpenRouteAction = new QAction(this);
    OpenRouteAction->setObjectName("OpenRouteAction");
    OpenRouteAction->setShortcut(QKeySequence(QKeySequence::Open));
    OpenRouteAction->setShortcutContext(Qt::WindowShortcut);
    OpenRouteAction->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    addAction(OpenRouteAction);
    // A route is another way to give the point, so its icon ends the place search's row.
    PlaceSearch->addAction(OpenRouteAction, QLineEdit::TrailingPosition);
    connect(OpenRouteAction, &QAction::triggered, this, [this] { openRoute(); });
}

bool TMainForm::openRoute(QString fileName)
{
    if (stepRunning() || m_appearRunning) {
        Beep();
        return false;
    }
    if (fileName.isEmpty()) {
        // The next file of a trek is most often beside the last one.
        const QString folder = routeWindow && !routeWindow->route().path.isEmpty()
                                   ? QFileInfo(routeWindow->route().path).absolutePath()
                                   : QString();
        fileName = QFileDialog::getOpenFileName(
            this, tr("Open route or area"), folder,
            tr("GIS files (*.gpx *.kml *.kmz *.geojson *.json *.shp *.gpkg *.fgb *.tab);;All files "
               "(*)"));
        if (fileName.isEmpty())
            return false;
    }
    RouteCover route = ReadRoute(fileName);
    const int system = m_session->currentSystem();
    const SheetSeries series = TrekSeriesOf(system);
    if (route.fault.isEmpty())
        CoverRoute(route, series);
    if (!route.fault.isEmpty()) {
        // The reason names the file itself ("cannot read \"trek.gpx\": …"): said once, as a
        // sentence.
        QString reason = route.fault;
        reason[0] = reason[0].toUpper();
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("%1.", "a sentence's end").arg(reason));
        return false;
    }
    indexMap().setRoute(routeOverlay(route));
    redrawIdleMap();
    if (!routeWindow) {
        routeWindow = new RouteWindow(nullptr);
        connect(routeWindow, &RouteWindow::walkthroughRequested, this, &TMainForm::walkRouteSheet);
        // Ctrl+O opens the next file from the list's window too.
        routeWindow->addAction(OpenRouteAction);
        // The route goes with its list: nothing else would take it off the map.
        connect(routeWindow, &RouteWindow::closed, this, [this] {
            indexMap().setRoute({});
            redrawIdleMap();
        });
        // Over the east of the map, mostly sea, rather than over the panel or the land.
        if (const QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            routeWindow->resize(380, 360);
            routeWindow->move(area.right() - 380 - 16, area.bottom() - 360 - 90);
        }
    }
    routeWindow->setRoute(std::move(route));
    routeWindow->show();
    routeWindow->raise();
    return true;
}

bool TMainForm::walkRouteSheet(const DmsAngle &latitude, const DmsAngle &longitude, int system)
{
    if (!showMe(latitude, longitude, system)) {
        Beep();
        return false;
    }
    return true;
}

void TMainForm::redrawIdleMap()
{
    // A walkthrough on show keeps its picture; the route is on the map from the next frame.
    if (state().StepIndex != -1 || stepRunning() || m_appearRunning || view().ZoomFactor < 1)
        return;
    m_appearRunning = true;
    indexMap().Appear();
    m_appearRunning = false;
    m_pointMarked = false;
    showPointMark();
}

} // namespace quadrivo
