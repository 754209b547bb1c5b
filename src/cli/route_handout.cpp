// SPDX-License-Identifier: MIT
#include "cli/route_handout.h"

#include "cli/handout.h"
#include "cli/handout_page.h"
#include "cli/pdf_document.h"
#include "datum/datum.h"
#include "export/sheet_outline.h"
#include "numbering/numbering_system.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/named_colours.h"
#include "session/session.h"
#include "session/window_layout.h"
#include "walkthrough/step_plan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quadrivo {

namespace {

// The index map as the window draws it at its designed size, at twice the resolution.
QImage drawIndexMap(const RouteCover &route)
{
    // The same sums a window's scroll box goes through: the tool bar comes off the height, then
    // the frame on both sides of each direction and the panel beside the map come off what the
    // picture can use.
    const QSize scrollBox(kDesignClientWidth, kDesignClientHeight - kToolBarHeight);
    const QSize picture(scrollBox.width() - 2 * kScrollBoxFrame - kPanelWidth,
                        scrollBox.height() - 2 * kScrollBoxFrame);
    QImage image = makeCanvasImage(picture.width(), picture.height(), 2);
    Canvas canvas(&image);
    // The session holds on to the canvas while it draws, so it is declared after it and destroyed
    // before it. Its size callback answers with the fixed scroll box, as there is no window to
    // ask.
    Session session(
        canvas, [scrollBox] { return scrollBox; }, std::make_shared<SleepingPaceClock>());
    session.pacer().AnimationSpeed = 0;
    session.setCurrentSystem(SystemIndexOf(route.series));
    session.indexMap().setRoute(routeOverlay(route));
    session.controller().clear();
    // A deep copy, so the picture returned shares no pixels with the canvas that goes away here.
    return canvas.image()->copy();
}

// The sheets listed and the route over them, in WGS 84, the degrees of longitude shortened by
// the cosine of the middle latitude so that the ground keeps its shape.
QImage drawSheetsMap(const RouteCover &route)
{
    std::vector<SheetOutline> outlines;
    for (const SheetCover &sheet : route.result.Sheets) {
        // A sheet that has no outline in WGS 84 is left out of this picture only; the list on the
        // page takes its rows from the result. The indices of outlines therefore need not match
        // those of Sheets.
        DatumFault fault;
        if (auto outline = MakeSheetOutline(sheet.Sheet, DatumConverter::shared(), fault))
            outlines.push_back(std::move(*outline));
    }
    // Started at the opposite extremes, so the first point taken sets all four bounds. With no
    // point at all south stays above north and the test below returns a null image.
    double south = 90, north = -90, west = 180, east = -180;
    const auto take = [&](const GeoPoint &p) {
        south = std::min(south, p.Latitude);
        north = std::max(north, p.Latitude);
        west = std::min(west, p.Longitude);
        east = std::max(east, p.Longitude);
    };
    for (const SheetOutline &outline : outlines)
        std::for_each(outline.Ring.begin(), outline.Ring.end(), take);
    for (const CoverFeature &f : route.file.Features) {
        std::for_each(f.Points.begin(), f.Points.end(), take);
        for (const auto &line : f.Lines)
            std::for_each(line.begin(), line.end(), take);
        for (const auto &polygon : f.Polygons)
            for (const auto &ring : polygon)
                std::for_each(ring.begin(), ring.end(), take);
    }
    // Also true when all points share one latitude or one longitude; the aspect and the scale
    // below divide by these differences.
    if (!(south < north && west < east))
        return {};
    // At a middle latitude of 60 degrees this is 0.5: two degrees of longitude are then drawn as
    // wide as one of latitude.
    const double across = std::cos((south + north) / 2 * M_PI / 180);
    // As wide as the ground, within the page's box for it (some 4 : 4.3).
    const double aspect = std::clamp((east - west) * across / (north - south), 0.4, 2.0);
    // The longer limit is fixed and the other side follows: an aspect of 2 gives 1200 by 600
    // pixels, one of 0.5 gives 645 by 1290. The branches meet near 0.93, which is 1200 / 1290.
    const QSize size =
        aspect >= 0.93 ? QSize(1200, int(1200 / aspect)) : QSize(int(1290 * aspect), 1290);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double margin = 40;
    // The smaller scale fits both ways. For ground that is 2 wide and 1 high on 1200 by 600
    // pixels, 1120 / 2 = 560 and 520 / 1 = 520, so 520 is used.
    const double scale = std::min((size.width() - 2 * margin) / ((east - west) * across),
                                  (size.height() - 2 * margin) / (north - south));
    // Centres what the scale leaves over: in that example the ground takes 1040 by 520 pixels and
    // starts at (80, 40). The rest can be larger where the aspect was clamped, since the image
    // then no longer has the ground's shape.
    const QPointF origin((size.width() - (east - west) * across * scale) / 2,
                         (size.height() - (north - south) * scale) / 2);
    // Latitude is subtracted from north because y grows downwards in an image.
    const auto at = [&](const GeoPoint &p) {
        return QPointF(origin.x() + (p.Longitude - west) * across * scale,
                       origin.y() + (north - p.Latitude) * scale);
    };
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(clGray, 2));
    painter.setBrush(QColor(0xFF, 0xF3, 0xE8));
    QFont font(designFamily("Arial"));
    // One ring per outline, in the same order: the numbers are drawn later by using one index for
    // both.
    std::vector<QPolygonF> rings;
    rings.reserve(outlines.size());
    for (const SheetOutline &outline : outlines) {
        QPolygonF &ring = rings.emplace_back();
        for (const GeoPoint &p : outline.Ring)
            ring << at(p);
        painter.drawPolygon(ring);
    }
    // Each sheet's number in its middle, as large as the smallest sheet's width allows.
    double smallest = size.width();
    for (const QPolygonF &ring : rings)
        smallest = std::min(smallest, ring.boundingRect().width());
    // One size for all numbers, a sixth of the narrowest ring's width: 120 pixels give 20, while
    // 30 would give 5 and is raised to 9, and 300 would give 50 and is cut to 40.
    font.setPixelSize(std::clamp(int(smallest / 6), 9, 40));
    painter.setFont(font);
    painter.setPen(QColor(0x80, 0x60, 0x40));
    for (size_t i = 0; i < outlines.size(); ++i)
        painter.drawText(rings[i].boundingRect(), Qt::AlignCenter,
                         QString::fromStdString(outlines[i].Sheet.Normalised));
    const QColor routeColour(0xC0, 0x00, 0x60);
    painter.setPen(QPen(routeColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Mostly transparent, so the sheets and their numbers stay readable under an area.
    painter.setBrush(QColor(0xC0, 0x00, 0x60, 0x30));
    for (const CoverFeature &f : route.file.Features) {
        for (const auto &polygon : f.Polygons) {
            // All rings of a polygon go into one path, whose default odd-even fill leaves the
            // holes open. A path for each polygon keeps overlapping polygons from cutting holes in
            // one another.
            QPainterPath path;
            for (const auto &ring : polygon) {
                QPolygonF drawn;
                for (const GeoPoint &p : ring)
                    drawn << at(p);
                path.addPolygon(drawn);
                path.closeSubpath();
            }
            painter.drawPath(path);
        }
        for (const auto &line : f.Lines) {
            QPolygonF drawn;
            for (const GeoPoint &p : line)
                drawn << at(p);
            painter.drawPolyline(drawn);
        }
    }
    painter.setBrush(routeColour);
    painter.setPen(Qt::NoPen);
    // Points come in a pass of their own, so that no line or area of a later feature covers them.
    for (const CoverFeature &f : route.file.Features)
        for (const GeoPoint &p : f.Points)
            painter.drawEllipse(at(p), 7, 7);
    return image;
}

QString measureHeading(CoverMeasure measure)
{
    switch (measure) {
    case CoverMeasure::Length:
        return QCoreApplication::translate("Handout", "km");
    case CoverMeasure::AreaShare:
        return QCoreApplication::translate("Handout", "Area %");
    case CoverMeasure::Count:
        return QCoreApplication::translate("Handout", "Points");
    }
    // Reached only by a value outside the cases above; the column then has an empty heading.
    return {};
}

// The picture scaled into the box, centred, framed; returns the rectangle it took.
QRectF drawPicture(pdf::PdfPage &page, const QImage &image, const QRectF &box)
{
    QSizeF size = image.size();
    const double pen = pdf::mm(0.2);
    // The pen's width is taken off first, so that a frame stroked along the target's edge stays
    // within the box.
    size.scale(box.size() - QSizeF(pen, pen), Qt::KeepAspectRatio);
    // Centred across only; down the page the picture hangs from the top of the box, next to its
    // caption. A null image has a zero size, which QSizeF::scale turns into the whole box.
    const QRectF target(box.left() + (box.width() - size.width()) / 2, box.top() + pen / 2,
                        size.width(), size.height());
    page.drawImage(image, target);
    page.drawFrame(target, pen, clGray);
    return target;
}

} // namespace

RouteHandout makeRouteHandout(RouteCover route)
{
    RouteHandout handout;
    handout.indexMap = drawIndexMap(route);
    handout.sheetsMap = drawSheetsMap(route);
    // Moved last, because both pictures are drawn from the route.
    handout.route = std::move(route);
    return handout;
}

// Works down the page with y as a cursor, adding the height drawText returns for each block. The
// footer and the note are fixed from the bottom, and the list gets the space between. The route
// must have been covered without a fault, since the facts of its series are used unchecked.
void drawRoutePage(pdf::PdfPage &page, const RouteHandout &handout)
{
    const RouteCover &route = handout.route;
    const CoverResult &result = route.result;
    const QRectF area = handout::contentArea(page);
    double y = area.top();
    y += page.drawText(QPointF(area.left(), y), area.width(),
                       QCoreApplication::translate("Handout", "The sheets a route needs: %1")
                           .arg(QFileInfo(route.path).fileName()),
                       handout::textStyle(18, true));
    y += pdf::mm(1);
    const NumberingSystem &system = SystemOf(route.series);
    const int count = int(result.Sheets.size());
    QString line =
        QCoreApplication::translate("Handout", "%1, %2: %3")
            .arg(system.OnWgs84 ? QCoreApplication::translate("Handout", "Open Series")
                                : QCoreApplication::translate("Handout", "Old series"),
                 QString::fromLatin1(FactsOf(route.series)->ScaleName),
                 count == 1 ? QCoreApplication::translate("Handout", "one sheet")
                            : QCoreApplication::translate("Handout", "%n sheets", nullptr, count));
    if (result.Measure == CoverMeasure::Length) {
        // The line so far and the length go in through one arg() call, so nothing within the line
        // is taken for a place marker. 12,345.6 m shows as 12.35.
        line = QCoreApplication::translate("Handout", "%1; %2 km of route")
                   .arg(line, QString::number(coverMetres(result) / 1000, 'f', 2));
    }
    y += page.drawText(QPointF(area.left(), y), area.width(), line, handout::textStyle(12));
    y += pdf::mm(4);

    // The index map and the sheets side by side, each under its caption.
    const double gap = pdf::mm(6);
    const double width = (area.width() - gap) / 2;
    const double pictureHeight = pdf::mm(95);
    const QString captions[2] = {
        QCoreApplication::translate("Handout", "On the index map: the route and its 1:1M sheets"),
        QCoreApplication::translate("Handout", "The sheets and the route")};
    const QImage *pictures[2] = {&handout.indexMap, &handout.sheetsMap};
    // The taller caption sets the height for both, so the pictures start level even when only one
    // caption wraps in some language.
    double captionHeight = 0;
    for (const QString &caption : captions)
        captionHeight =
            std::max(captionHeight, page.measureText(caption, handout::textStyle(10, true), width));
    for (int i = 0; i < 2; ++i) {
        const double left = area.left() + i * (width + gap);
        page.drawText(QPointF(left, y), width, captions[i], handout::textStyle(10, true));
        drawPicture(page, *pictures[i],
                    QRectF(left, y + captionHeight + pdf::mm(1.5), width, pictureHeight));
    }
    // Counts the full height of the boxes, whatever the pictures took of them, so the list does
    // not move with the route's shape.
    y += captionHeight + pdf::mm(1.5) + pictureHeight + pdf::mm(6);

    // The list, in as many columns as it needs; a row each, as high as its highest cell.
    const double footerTop = handout::drawFooter(page);
    y += page.drawText(
        QPointF(area.left(), y), area.width(),
        QCoreApplication::translate("Handout", "Sheets, in the order the route reaches them"),
        handout::textStyle(11, true));
    y += pdf::mm(1);
    const std::vector<const SheetCover *> rows = coverRows(result);
    const QString note = coverBeyondNote(result);
    // Set aside before the rows are counted, so the list ends above the note.
    const double noteHeight =
        note.isEmpty() ? 0
                       : page.measureText(note, handout::textStyle(9), area.width()) + pdf::mm(2);
    const double columnWidth = pdf::mm(60);
    // Whole columns only: a width of 170 mm holds 2, one of 180 mm holds 3. The cells end 57 mm
    // into a column's 60, which keeps neighbours apart.
    const int columns = int(area.width() / columnWidth);
    const double cellWidths[3] = {pdf::mm(24), pdf::mm(14), pdf::mm(18)};
    const double cellLefts[3] = {0, pdf::mm(24), pdf::mm(39)};
    const pdf::TextStyle body = handout::textStyle(10), head = handout::textStyle(10, true);
    const QStringList heads{QCoreApplication::translate("Handout", "Sheet"),
                            measureHeading(result.Measure),
                            QCoreApplication::translate("Handout", "Features")};
    // Measures or draws a row with the same cell widths, so the heights planned and the heights
    // drawn come from the same wrapping. When measuring, left and top are not used.
    const auto cellRow = [&](double left, double top, const QStringList &cells,
                             const pdf::TextStyle &style, bool draw) {
        double height = 0;
        for (int c = 0; c < 3; ++c) {
            const double h = draw ? page.drawText(QPointF(left + cellLefts[c], top), cellWidths[c],
                                                  cells[c], style)
                                  : page.measureText(cells[c], style, cellWidths[c]);
            height = std::max(height, h);
        }
        return height;
    };
    const double headHeight = cellRow(0, 0, heads, head, false);
    // Measured from sample cells, to count rows before any is drawn; the 0.6 mm is the gap the
    // drawing loop adds after a row.
    const double rowHeight =
        cellRow(0, 0, {"00H/00/NE", "000.00", "00"}, body, false) + pdf::mm(0.6);
    const double listBottom = footerTop - noteHeight - pdf::mm(2);
    // The 1.6 mm covers the heading's rule and the gaps around it, 0.6 + 0.2 + 0.6, with a little
    // to spare. With 80 mm left after that and rows of 5 mm, 16 fit. At least 1, so that a lack of
    // space cannot give a zero or negative count.
    const int perColumn =
        std::max(1, int((listBottom - y - headHeight - pdf::mm(1.6)) / rowHeight));
    const int shown = std::min(int(rows.size()), perColumn * columns);
    // A column is filled before the next one starts. With 16 rows in each of 3 columns, 50 sheets
    // show 48, starting at rows 0, 16 and 32; 20 sheets need two columns, the second with 4 rows.
    // Without rows no heading is drawn either.
    for (int column = 0; column * perColumn < shown; ++column) {
        const double left = area.left() + column * columnWidth;
        double top = y;
        top += cellRow(left, top, heads, head, true) + pdf::mm(0.6);
        const double pen = pdf::mm(0.2);
        page.drawRule(QPointF(left, top), QPointF(left + columnWidth - pdf::mm(4), top), pen,
                      clBlack);
        top += pen + pdf::mm(0.6);
        for (int r = column * perColumn; r < std::min(shown, (column + 1) * perColumn); ++r) {
            const SheetCover &sheet = *rows[size_t(r)];
            top += cellRow(left, top,
                           {QString::fromStdString(sheet.Sheet.Normalised),
                            coverMeasureShown(result, sheet), QString::number(sheet.Features)},
                           body, true) +
                   pdf::mm(0.6);
        }
    }
    QString after = note;
    // The count of sheets left out goes above the note: 50 rows with 48 shown give 2, which also
    // picks the plural form in the translation.
    if (shown < int(rows.size()))
        after = QCoreApplication::translate("Handout",
                                            "%n more sheets are not listed here: quadrivo "
                                            "--cover lists them all.",
                                            nullptr, int(rows.size()) - shown) +
                (note.isEmpty() ? QString() : "\n" + note);
    // Placed from the footer upwards by its own measured height, so the last line ends 2 mm above
    // the footer however many lines there are.
    if (!after.isEmpty())
        page.drawText(
            QPointF(area.left(), footerTop -
                                     page.measureText(after, handout::textStyle(9), area.width()) -
                                     pdf::mm(2)),
            area.width(), after, handout::textStyle(9));
}

QByteArray renderRouteHandout(const RouteHandout &handout)
{
    pdf::PdfDocument document(
        QCoreApplication::translate("Handout", "The sheets a route needs: %1")
            .arg(QFileInfo(handout.route.path).fileName()),
        QCoreApplication::translate("Handout", "Quadrivo %1").arg(QUADRIVO_VERSION));
    // The page is obtained from the document and must be drawn before finish() gives the bytes.
    drawRoutePage(document.newPage(), handout);
    return document.finish();
}

} // namespace quadrivo
