// SPDX-License-Identifier: MIT
#pragma once

#include "session/route_cover.h"

#include <QByteArray>
#include <QImage>

namespace quadrivo {

namespace pdf {
class PdfPage;
}

// The route page of the handout: what a GIS file's features need at one series and scale.
struct RouteHandout {
    RouteCover route;   // read and covered, without a fault
    QImage indexMap;    // the index map with the route and its 1:1M cells shaded
    QImage sheetsMap;   // the sheets listed, with the route over them
};

// Draws both pictures for the route as covered (its series' lattice on the index map). Needs a
// QGuiApplication (the map's fonts).
RouteHandout makeRouteHandout(RouteCover route);

// One A4 page: the file, series and scale, the two pictures, the list of sheets with the km on
// each (or the areas' shares, or the points) and the note on what lies beyond the datum area,
// in the language installed.
void drawRoutePage(pdf::PdfPage &page, const RouteHandout &handout);
// The page as a PDF file; empty when it could not be made.
QByteArray renderRouteHandout(const RouteHandout &handout);

} // namespace quadrivo
