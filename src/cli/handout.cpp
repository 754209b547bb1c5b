// SPDX-License-Identifier: MIT
#include "cli/handout.h"

#include "numbering/numbering_system.h"
#include "numbering/sheet_rules.h"
#include "platform/named_colours.h"
#include "session/numbering_words.h"
#include "walkthrough/step_plan.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace quadrivo {

namespace {

// Lays the handout out on one A4 page and returns the finished PDF as bytes. renderHandout works
// from the top down, adding each part's height to a running y: heading, point line, grid of steps,
// number table; the footer is placed from the page's bottom edge instead. The helpers share the
// painter, and drawText sets its font but not its pen, so whoever changes the pen decides the
// colour of the text drawn next. Lengths are in dots at this resolution, which renderHandout must
// also give the writer or mm() would no longer match the page.
constexpr int kDotsPerInch = 300;
// Taken off on all four sides, which leaves 180 x 267 mm of the A4 page to draw on.
constexpr double kMarginMm = 15.0;

QString scaleName(SheetSeries series)
{
    return QString::fromStdString(ScaleName(series));
}

// An inch is 25.4 mm, so 15 mm becomes 15 * 300 / 25.4, about 177 dots.
double mm(double millimetres)
{
    return millimetres * kDotsPerInch / 25.4;
}

// The size is in points, not dots, so the height in dots depends on the device; callers that need
// it measure with QFontMetricsF against the PDF device.
QFont font(double points, bool bold = false)
{
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Used for both the PDF's title and the point line, so the two show the point alike.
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
    // The other datum's coordinates are read only once the conversion is known to have worked.
    if (!reading.Converted)
        return given;
    return QCoreApplication::translate("Handout", "%1; on %2: %3")
        .arg(given, datumName(other), pointText(reading.in(other)));
}

// Draws text in box and returns the height it took.
double drawText(QPainter &painter, const QRectF &box, const QString &text, const QFont &f,
                int flags = Qt::AlignLeft | Qt::AlignTop)
{
    painter.setFont(f);
    QRectF used;
    // Qt sets used to the bounds of the wrapped text, so a caption that breaks into two lines
    // reports the height of both and what follows moves down.
    painter.drawText(box, flags | Qt::TextWordWrap, text, &used);
    return used.height();
}

void drawStep(QPainter &painter, const QRectF &cell, int index, const HandoutStep &step)
{
    const double captionHeight =
        drawText(painter, cell,
                 QCoreApplication::translate("Handout", "%1. %2").arg(index + 1).arg(step.caption),
                 font(10, true));
    // Measured on the painter's device, so the height is in the page's dots and not the screen's.
    const double numberHeight = QFontMetricsF(font(10), painter.device()).height();
    // The picture gets what the caption and the number leave, less 3 mm: 1.5 above it and 1.5
    // below. A longer caption therefore makes the picture smaller and does not push the number
    // down.
    const QRectF box(cell.left(), cell.top() + captionHeight + mm(1.5), cell.width(),
                     cell.height() - captionHeight - numberHeight - mm(3));
    if (!step.picture.isNull()) {
        QSizeF size = step.picture.size();
        // Scaled to the largest size that fits with its proportions kept: an 800 x 600 picture in
        // a 1000 x 900 box becomes 1000 x 750. It is then centred across the box but stays at its
        // top.
        size.scale(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.left() + (box.width() - size.width()) / 2, box.top(), size.width(),
                            size.height());
        painter.drawImage(target, step.picture);
        painter.setPen(QPen(clGray, mm(0.2)));
        // Without this a brush left on the painter would fill the frame over the picture just
        // drawn.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
    // Measured from the cell's bottom, so the numbers of a row line up even when the captions
    // differ in height.
    const QRectF numberBox(cell.left(), cell.bottom() - numberHeight, cell.width(), numberHeight);
    // The frame left the pen gray, and drawText would write the number in that colour.
    painter.setPen(clBlack);
    drawText(painter, numberBox,
             QCoreApplication::translate("Handout", "Sheet number %1 (%2)")
                 .arg(step.sheetNumber, scaleName(step.series)),
             font(10), Qt::AlignHCenter | Qt::AlignTop);
}

// The point's numbers at every scale, a column for each numbering system; a row for each scale
// of the first system, and for each scale of a later one that no earlier system shares cells
// with.
double drawNumberTable(QPainter &painter, const QRectF &area, const Handout &handout)
{
    double y = area.top();
    y += drawText(painter, QRectF(area.left(), y, area.width(), mm(10)),
                  QCoreApplication::translate("Handout", "Sheet numbers of the point"),
                  font(11, true));
    y += mm(1);
    const double rowHeight = QFontMetricsF(font(10), painter.device()).height() * 1.25;
    // Column 0 holds the scale names; the systems' columns start at 40 mm, 85 mm and so on, 45 mm
    // apart.
    const auto columnLeft = [&](size_t column) {
        return area.left() + (column == 0 ? 0 : mm(40) + mm(45) * double(column - 1));
    };
    // Writes at the current y and then moves it down, so the order of the calls is the order of
    // the rows.
    auto row = [&](const QStringList &cells, bool bold) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            drawText(painter, QRectF(columnLeft(size_t(i)), y, mm(45), rowHeight), cells[i],
                     font(10, bold));
        y += rowHeight;
    };
    QStringList heads{QCoreApplication::translate("Handout", "Scale")};
    for (const NumberingSystem &system : NumberingSystems)
        heads << QCoreApplication::translate("Handout", SystemWordsOf(system).tableHeading);
    row(heads, true);
    // The heading row has already moved y on, so the line falls 0.8 mm above the first row of
    // numbers.
    painter.setPen(QPen(clBlack, mm(0.2)));
    painter.drawLine(QPointF(area.left(), y - mm(0.8)),
                     QPointF(columnLeft(NumberingSystems.size()) + mm(35), y - mm(0.8)));
    // Series 0 stands for a system that has nothing to show in this row.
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
            // With two systems, a row of the first shows its own number and then its twin's, or a
            // dash if it has no twin in the second. A row of the second that was not skipped shows
            // a dash and then its own number.
            for (size_t column = 0; column < NumberingSystems.size(); ++column)
                cells << number(column == system ? facts.Series
                                : facts.Twin && size_t(SystemIndexOf(facts.Twin)) == column
                                    ? facts.Twin
                                    : 0);
            row(cells, false);
        }
    }
    return y - area.top();
}

} // namespace

QByteArray renderHandout(const Handout &handout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and the writer live in this inner block because the PDF is only complete
        // once they are destroyed, painter first; bytes must not be returned before that.
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        const QString point = pointText(handout.reading.in(handout.reading.Typed));
        writer.setTitle(
            QCoreApplication::translate("Handout", "Map sheet numbers of %1").arg(point));
        writer.setCreator(
            QCoreApplication::translate("Handout", "Quadrivo %1").arg(QUADRIVO_VERSION));

        QPainter painter(&writer);
        const QRectF page(0, 0, writer.width(), writer.height());
        double y = 0;
        y += drawText(
            painter, QRectF(0, y, page.width(), mm(15)),
            QCoreApplication::translate("Handout", "Finding the map sheet numbers of a point"),
            font(18, true));
        y += mm(1);
        y += drawText(
            painter, QRectF(0, y, page.width(), mm(10)),
            QCoreApplication::translate("Handout", "Point: %1").arg(pointLine(handout.reading)),
            font(12));
        y += mm(5);

        // The steps fill a grid of fixed height: two rows of two, or of three from five steps
        // on; the table and the footer take the rest of the page.
        const double gap = mm(6);
        // Fixed at 2 * 82 + 6 = 170 mm, so the table starts at the same distance below the grid's
        // top however many steps there are.
        const double gridHeight = 2 * mm(82) + gap;
        const size_t count = handout.steps.size();
        const int columns = count <= 4 ? 2 : 3;
        // Rounds up: five steps in three columns give (5 + 2) / 3 = 2 rows. With no steps the
        // result would be 0, and the maximum keeps the cell height from being divided by it.
        const int rows = std::max(1, int((count + size_t(columns) - 1) / size_t(columns)));
        const double cellWidth = (page.width() - (columns - 1) * gap) / columns;
        const double cellHeight = (gridHeight - (rows - 1) * gap) / rows;
        for (size_t i = 0; i < count; ++i) {
            // Filled row by row: with three columns the fifth step, i = 4, goes to column 1 of row
            // 1.
            const int column = int(i) % columns;
            const int row = int(i) / columns;
            const QRectF cell(column * (cellWidth + gap), y + row * (cellHeight + gap), cellWidth,
                              cellHeight);
            drawStep(painter, cell, int(i), handout.steps[i]);
        }
        y += gridHeight + mm(8);
        drawNumberTable(painter, QRectF(0, y, page.width(), page.bottom() - y), handout);

        const QFont small = font(8);
        const double lineHeight = QFontMetricsF(small, &writer).height();
        painter.setPen(kHandoutFootnote);
        // Two lines high to match the line break in the text, and counted up from the bottom edge.
        drawText(painter, QRectF(0, page.bottom() - 2 * lineHeight, page.width(), 2 * lineHeight),
                 QCoreApplication::translate("Handout", "%1\nMade with Quadrivo %2")
                     .arg(QString::fromLatin1(kOutlineAttribution), QUADRIVO_VERSION),
                 small);
    }
    return bytes;
}

} // namespace quadrivo
