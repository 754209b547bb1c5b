// SPDX-License-Identifier: MIT
#include "cli/handout.h"

#include "cli/handout_page.h"
#include "cli/pdf_document.h"
#include "numbering/numbering_system.h"
#include "numbering/sheet_rules.h"
#include "platform/fonts.h"
#include "platform/named_colours.h"
#include "session/numbering_words.h"
#include "walkthrough/step_plan.h"

#include <QCoreApplication>

#include <algorithm>

namespace quadrivo {

namespace {

QString scaleName(SheetSeries series)
{
    return QString::fromStdString(ScaleName(series));
}

// Shared by the point's line on the page and the PDF's title, so both write the coordinates alike.
QString pointText(const GeoPoint &point)
{
    return QCoreApplication::translate("Handout", "%1 N, %2 E")
        .arg(QString::fromStdString(FormatDms(HoldingSecond(point.Latitude), true)),
             QString::fromStdString(FormatDms(HoldingSecond(point.Longitude), true)));
}

// The point as given with its datum and, where it could be converted, in the other one.
QString pointLine(const PointReading &reading)
{
    const Datum other = reading.Typed == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    const QString given = QCoreApplication::translate("Handout", "%1 (%2)")
                              .arg(pointText(reading.in(reading.Typed)), datumName(reading.Typed));
    // The other datum is asked for only below this check, since without a conversion there is no
    // point in it to show.
    if (!reading.Converted)
        return given;
    return QCoreApplication::translate("Handout", "%1; on %2: %3")
        .arg(given, datumName(other), pointText(reading.in(other)));
}

// Draws step index in cell: its caption, its picture below and the number it found at the foot.
void drawStep(pdf::PdfPage &page, const QRectF &cell, int index, const HandoutStep &step)
{
    // The caption is drawn first because its height, which grows when the text wraps, sets where
    // the picture may begin. Steps count from 0 in the code and from 1 on the page.
    const double captionHeight = page.drawText(
        cell.topLeft(), cell.width(),
        QCoreApplication::translate("Handout", "%1. %2").arg(index + 1).arg(step.caption),
        handout::textStyle(10, true));
    const QString number = QCoreApplication::translate("Handout", "Sheet number %1 (%2)")
                               .arg(step.sheetNumber, scaleName(step.series));
    pdf::TextStyle numberStyle = handout::textStyle(10);
    numberStyle.centred = true;
    // Measured before it is drawn: the number stands on the cell's bottom edge, and the picture
    // gets only what is left above it.
    const double numberHeight = page.measureText(number, numberStyle, cell.width());
    const double pen = pdf::mm(0.2);
    // The 3 mm taken off the height are 1.5 mm above the picture and 1.5 mm below it. With a
    // caption and a number of 4 mm each, a cell of 82 mm leaves 71 mm.
    const QRectF box(cell.left(), cell.top() + captionHeight + pdf::mm(1.5), cell.width(),
                     cell.height() - captionHeight - numberHeight - pdf::mm(3));
    // A caption long enough to use up the cell makes the box's height negative, which isEmpty()
    // reports as well; the step then shows its caption and number without a picture.
    if (!step.picture.isNull() && !box.isEmpty()) {
        // Its frame's pen stays inside the box.
        QSizeF size = step.picture.size();
        size.scale(box.size() - QSizeF(pen, pen), Qt::KeepAspectRatio);
        // Centred across the box but kept at its top, so pictures of one shape line up along a row
        // when their captions are equally high.
        const QRectF target(box.left() + (box.width() - size.width()) / 2, box.top() + pen / 2,
                            size.width(), size.height());
        page.drawImage(step.picture, target);
        page.drawFrame(target, pen, clGray);
    }
    // Placed from the cell's bottom and not from the picture, so the number keeps its place when
    // the picture is small or absent.
    page.drawText(QPointF(cell.left(), cell.bottom() - numberHeight), cell.width(), number,
                  numberStyle);
}

// The point's numbers at every scale, a column for each numbering system; a row for each scale
// of the first system, and for each scale of a later one that no earlier system shares cells
// with. Returns the height it took.
double drawNumberTable(pdf::PdfPage &page, const QRectF &area, const Handout &handout)
{
    // y is the running position for the whole table. The row lambda below moves it through its
    // capture by reference, and the height returned is how far it has come.
    double y = area.top();
    y += page.drawText(QPointF(area.left(), y), area.width(),
                       QCoreApplication::translate("Handout", "Sheet numbers of the point"),
                       handout::textStyle(11, true));
    y += pdf::mm(1);
    const double firstWidth = pdf::mm(38);
    const double width = pdf::mm(43);
    // Column 0 holds the scale names and the numbering systems follow from column 1, at 40 mm, 85
    // mm and so on. A width of 43 mm in steps of 45 mm leaves 2 mm between neighbouring cells.
    const auto columnLeft = [&](size_t column) {
        return area.left() + (column == 0 ? 0 : pdf::mm(40) + pdf::mm(45) * double(column - 1));
    };
    // Each row as high as its highest cell, so a Devanagari cell is never cut.
    auto row = [&](const QStringList &cells, bool bold) {
        double height = 0;
        for (qsizetype i = 0; i < cells.size(); ++i)
            height = std::max(height, page.drawText(QPointF(columnLeft(size_t(i)), y),
                                                    i == 0 ? firstWidth : width, cells[i],
                                                    handout::textStyle(10, bold)));
        // Moved only after the last cell, so that all cells of a row share one top edge.
        y += height;
    };
    // The headings follow the order of NumberingSystems; the cells further down are filled by the
    // same index, so the two must stay in step.
    QStringList heads{QCoreApplication::translate("Handout", "Scale")};
    for (const NumberingSystem &system : NumberingSystems)
        heads << QCoreApplication::translate("Handout", SystemWordsOf(system).tableHeading);
    row(heads, true);
    const double pen = pdf::mm(0.2);
    // y is the middle of the rule here, so half the pen is added before it and half after, with
    // 0.6 mm of space on either side.
    y += pdf::mm(0.6) + pen / 2;
    // Because column 0 is the scale, columnLeft of the number of systems is the left edge of the
    // last one. With two systems the rule ends at 85 + 35 = 120 mm.
    page.drawRule(QPointF(area.left(), y),
                  QPointF(columnLeft(NumberingSystems.size()) + pdf::mm(35), y), pen, clBlack);
    y += pen / 2 + pdf::mm(0.6);
    const auto number = [&](SheetSeries series) {
        // A dash where the series has no sheets at the scale or the point's coordinate in the
        // series' datum is not known.
        const SheetLine *line = series == 0 ? nullptr : handout.reading.line(series);
        return !line || line->Number.empty() ? QString(QChar(0x2013))
                                             : QString::fromStdString(line->Number);
    };
    for (size_t system = 0; system < NumberingSystems.size(); ++system) {
        for (const SeriesFacts &facts : NumberingSystems[system].Series) {
            // The twin's cells are on an earlier system's row already.
            if (facts.Twin != 0 && size_t(SystemIndexOf(facts.Twin)) < system)
                continue;
            QStringList cells{QString::fromLatin1(facts.ScaleName)};
            // Each column gets the row's own series, its twin or 0, which number() turns into a
            // dash. With two systems, a scale of the first whose twin is in the second fills both
            // columns; a scale of the second without a twin gets a dash and then its own number.
            // Twin is tested before SystemIndexOf, which is thus not called with 0.
            for (size_t column = 0; column < NumberingSystems.size(); ++column)
                cells << number(column == system ? facts.Series
                                : facts.Twin && size_t(SystemIndexOf(facts.Twin)) == column
                                    ? facts.Twin
                                    : 0);
            row(cells, false);
            y += pdf::mm(0.8);
        }
    }
    for (const QString &note : handout.notes) {
        y += pdf::mm(1);
        y += page.drawText(QPointF(area.left(), y), area.width(), note, handout::textStyle(9));
    }
    return y - area.top();
}

} // namespace

namespace handout {

pdf::TextStyle textStyle(double points, bool bold)
{
    pdf::TextStyle style;
    // A list in order of preference: the Devanagari family supplies the letters that the first
    // face lacks, so one style serves both scripts.
    style.families = designFamily("Arial") + ", " + kDevanagariFamily;
    style.points = points;
    style.bold = bold;
    return style;
}

QRectF contentArea(const pdf::PdfPage &page)
{
    // On A4, 210 by 297 mm, the margins of 15 mm leave 180 by 267 mm.
    return QRectF(QPointF(0, 0), page.size()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

double drawFooter(pdf::PdfPage &page)
{
    const QRectF area = contentArea(page);
    pdf::TextStyle small = textStyle(8);
    small.colour = kHandoutFootnote;
    const QString text =
        QCoreApplication::translate("Handout", "Map outline derived from %1, %2")
            .arg(QString::fromLatin1(kOutlineSource), QString::fromLatin1(kOutlineLicence)) +
        '\n' +
        QCoreApplication::translate("Handout", "Made with Quadrivo %1").arg(QUADRIVO_VERSION);
    // Measured first and then placed upwards from the bottom margin, so a footer that wraps onto
    // more lines grows into the page and not into the margin. The same style and width must be
    // used for measuring and drawing.
    const double top = area.bottom() - page.measureText(text, small, area.width());
    page.drawText(QPointF(area.left(), top), area.width(), text, small);
    return top;
}

} // namespace handout

// Lays the page out from the top down, with y as the next free position: heading, place, point,
// step grid and number table. Only the footer is placed from the bottom.
void drawHandoutPage(pdf::PdfPage &page, const Handout &handout)
{
    const QRectF area = handout::contentArea(page);
    double y = area.top();
    y += page.drawText(
        QPointF(area.left(), y), area.width(),
        QCoreApplication::translate("Handout", "Finding the map sheet numbers of a point"),
        handout::textStyle(18, true));
    y += pdf::mm(1);
    if (!handout.place.isEmpty())
        y += page.drawText(QPointF(area.left(), y), area.width(),
                           QCoreApplication::translate("Handout", "Place: %1").arg(handout.place),
                           handout::textStyle(12));
    y += page.drawText(
        QPointF(area.left(), y), area.width(),
        QCoreApplication::translate("Handout", "Point: %1").arg(pointLine(handout.reading)),
        handout::textStyle(12));
    y += pdf::mm(5);

    // The steps fill a grid of fixed height: two rows of two, or of three from five steps on;
    // the table and the footer take the rest of the page.
    const double gap = pdf::mm(6);
    // 2 times 82 mm and a gap of 6 mm make 170 mm, whatever the number of steps, so the space left
    // for the table does not depend on it.
    const double gridHeight = 2 * pdf::mm(82) + gap;
    const size_t count = handout.steps.size();
    const int columns = count <= 4 ? 2 : 3;
    // Division rounded up: 5 steps in 3 columns give (5 + 2) / 3 = 2 rows. The minimum of 1
    // matters when there are no steps, because cellHeight divides by rows.
    const int rows = std::max(1, int((count + size_t(columns) - 1) / size_t(columns)));
    // Gaps lie only between cells, one fewer than there are columns. From 180 mm, two columns get
    // 87 mm each and three get 56 mm.
    const double cellWidth = (area.width() - (columns - 1) * gap) / columns;
    const double cellHeight = (gridHeight - (rows - 1) * gap) / rows;
    for (size_t i = 0; i < count; ++i) {
        // Cells fill row by row: with 3 columns, index 4 falls in column 1 of row 1, the middle of
        // the second row.
        const int column = int(i) % columns;
        const int row = int(i) / columns;
        const QRectF cell(area.left() + column * (cellWidth + gap), y + row * (cellHeight + gap),
                          cellWidth, cellHeight);
        drawStep(page, cell, int(i), handout.steps[i]);
    }
    y += gridHeight + pdf::mm(8);
    // Drawn ahead of the table because its top edge gives the bottom of the table's area.
    const double footerTop = handout::drawFooter(page);
    drawNumberTable(page, QRectF(area.left(), y, area.width(), footerTop - y), handout);
}

QByteArray renderHandout(const Handout &handout)
{
    // The title names the point in the datum it was given in, which needs no conversion and so is
    // there for every reading.
    const QString point = pointText(handout.reading.in(handout.reading.Typed));
    pdf::PdfDocument document(
        QCoreApplication::translate("Handout", "Map sheet numbers of %1").arg(point),
        QCoreApplication::translate("Handout", "Quadrivo %1").arg(QUADRIVO_VERSION));
    drawHandoutPage(document.newPage(), handout);
    // The result of finish() is passed on unchecked, so a caller has to test for an empty array,
    // as writeOutputs does before staging the file.
    return document.finish();
}

} // namespace quadrivo
