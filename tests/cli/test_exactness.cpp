// SPDX-License-Identifier: MIT
// Points given to the nano-degree within half a second of a division line, through every road a
// point comes in by: each number the program gives must hold the point by the edges --bounds
// prints, compared in whole units, never in floating point.
#include "datum/point_reading.h"
#include "numbering/coordinate_parse.h"
#include "support/command_line_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quadrivo::test {
namespace {

// The edges --bounds prints [seconds of arc]: west, east, south, north.
std::array<int64_t, 4> boundsOf(const QString &number)
{
    static std::map<QString, std::array<int64_t, 4>> known;
    if (const auto found = known.find(number); found != known.end())
        return found->second;
    const CommandLineRun run = runQuadrivo({"--bounds", number});
    EXPECT_EQ(run.status, 0) << number.toStdString();
    static const QRegularExpression dms("^(\\d+)°(\\d+)'(\\d+)\"$");
    std::array<int64_t, 4> edges{};
    const QStringList lines = linesOf(run.out);
    for (int i = 0; i < 4 && i < lines.size(); ++i) {
        const auto m = dms.match(lines[i].section('\t', 1));
        EXPECT_TRUE(m.hasMatch()) << lines[i].toStdString();
        edges[size_t(i)] = m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 +
                           m.captured(3).toLongLong();
    }
    known[number] = edges;
    return edges;
}

// Whether the sheet holds the point by its half-open edges (south and west belong to it).
bool holds(const QString &number, const ExactAngle &lat, const ExactAngle &lon)
{
    const auto [west, east, south, north] = boundsOf(number);
    return ExactAngle::fromSeconds(south) <= lat && lat < ExactAngle::fromSeconds(north) &&
           ExactAngle::fromSeconds(west) <= lon && lon < ExactAngle::fromSeconds(east);
}

ExactAngle exact(const QString &degrees)
{
    CoordinateError error;
    return *ParseCoordinate(degrees.toStdString(), error);
}

// Where the point lies in the datum of the series the key names: as given, or as --sheet's
// line for the other datum puts it (which the numbers of that series come from).
std::pair<ExactAngle, ExactAngle> pointIn(const TestPoint &p, bool openSeries)
{
    const Datum wanted = openSeries ? Datum::Wgs84 : Datum::Everest;
    if (wanted == p.datum)
        return {exact(p.lat), exact(p.lon)};
    const PointReading r =
        ReadPoint({exact(p.lat).degrees(), exact(p.lon).degrees()}, p.datum, DatumConverter::shared());
    return {ExactAngle::fromDouble(r.in(wanted).Latitude), ExactAngle::fromDouble(r.in(wanted).Longitude)};
}

} // namespace

TEST(Exactness, SheetAndBatchNumbersHoldThePointByTheEdgesBoundsPrints)
{
    const std::vector<TestPoint> points = pointsNearLines(150, 20261216);
    QTemporaryDir dir;
    QFile csv(dir.filePath("points.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("lat,lon,datum\n");
    for (const TestPoint &p : points)
        csv.write(QString("%1,%2,%3\n")
                      .arg(p.lat, p.lon, p.datum == Datum::Wgs84 ? "wgs84" : "everest")
                      .toUtf8());
    csv.close();
    const CommandLineRun batch = runQuadrivo({"--batch", csv.fileName()});
    ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
    const QStringList rows = linesOf(batch.out);
    ASSERT_EQ(rows.size(), qsizetype(points.size()) + 1);
    const QStringList header = rows[0].split(',');

    int checked = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TestPoint &p = points[i];
        SCOPED_TRACE((p.lat + " " + p.lon).toStdString());
        const QStringList cells = rows[qsizetype(i) + 1].split(',');
        for (const auto &[key, number] : sheetNumbers(p)) {
            const bool open = key.startsWith("Open Series");
            const auto [lat, lon] = pointIn(p, open);
            EXPECT_TRUE(holds(number, lat, lon)) << key.toStdString() << " " << number.toStdString();
            ++checked;
            // The batch's column for the same scale gives the same sheet.
            const QString column = QString(open ? "open_" : "old_") +
                                   key.section("1:", 1).remove(",000,000").remove(",000").toLower();
            const qsizetype at = header.indexOf(column == "old_1" || column == "open_1"
                                                    ? column + "m"
                                                    : column + "k");
            ASSERT_GE(at, 0) << column.toStdString();
            EXPECT_EQ(cells.value(at), number) << column.toStdString();
        }
    }
    EXPECT_EQ(checked, 1500);
}

// What the ways in by other forms of the same ground give, and the ends of the area.
TEST(Exactness, ExamplesOfEveryRoadIn)
{
    const struct {
        const char *name;
        QStringList arguments;
        int status;
        QString expected; // a line of the output, or the start of the error
    } rows[] = {
        {"DecimalHalfASecondSouthOfAnEdge",
         {"--sheet", "23.99995", "77.6", "--datum", "wgs84"}, 0, "Open Series 1:10,000\tF43F9C"},
        {"TheSameGroundAsUtm", {"--sheet", "--utm", "43N", "764510.061", "2656663.178"}, 0,
         "Open Series 1:10,000\tF43F9C"},
        {"DecimalSecondsOnEverest", {"--sheet", "23:59:59.9", "77:36:00"}, 0, "1:25,000\t55E/9/NW"},
        {"ElevenMetresNorthOfTheMap", {"--sheet", "40.0001", "77.5"}, 2,
         "quadrivo: the point 40.0001 77.5 lies outside the index map"},
        {"BandLetterAgainstTheNorthing", {"--sheet", "--utm", "43S", "764510.061", "2656663.178"}, 2,
         "quadrivo: the UTM band letter S does not hold this northing"},
        {"KanyakumarisSheet", {"--bounds", "58H/12", "--datum", "wgs84"}, 0, "NW WGS 84\t8.2517548\t77.4988318"},
        {"AllFourCornersOfSheet43", {"--bounds", "43", "--datum", "wgs84"}, 0, "NW WGS 84\t35.9992557\t71.9994108"},
        {"Dhaka", {"--sheet", "23.71", "90.41", "--datum", "wgs84"}, 0,
         "Note\tThe old-series numbers are not given, because no datum transformation holds here"},
        {"Jaffna", {"--sheet", "9.66", "80.01", "--datum", "wgs84"}, 0,
         "Note\tThe old-series numbers are not given, because no datum transformation holds here"},
        {"AmbiguousPlace", {"--place", "Manali"}, 2, "quadrivo: several places are named \"Manali\""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineRun run = runQuadrivo(row.arguments);
        EXPECT_EQ(run.status, row.status) << run.err.toStdString();
        const QStringList lines = linesOf(run.out);
        if (row.status == 0)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const QString &l) { return l.startsWith(row.expected); }))
                << run.out.toStdString();
        else
            EXPECT_TRUE(run.err.startsWith(row.expected)) << run.err.toStdString();
    }
    // Sheets any part of which is on the land are placed whole: Kanyakumari's, and the 1:1M
    // sheets west of 72° E that hold Rajasthan, Gujarat and Kutch.
    EXPECT_EQ(runQuadrivo({"--export", "geojson", "58H/12/SW"}).status, 0);
    const CommandLineRun neighbours = runQuadrivo({"--export", "geojson", "--neighbours", "45"});
    for (const char *n : {"39", "40", "41", "44", "46"})
        EXPECT_TRUE(neighbours.out.contains(QString("\"number\":\"%1\"").arg(n))) << n;
}

TEST(Exactness, HandoutListsTheNumbersSheetGives)
{
    QTemporaryDir dir;
    int i = 0;
    for (const TestPoint &p : pointsNearLines(2, 11)) {
        SCOPED_TRACE((p.lat + " " + p.lon).toStdString());
        const QString pdf = dir.filePath(QString("h%1.pdf").arg(i));
        const CommandLineRun run = runQuadrivo(QStringList{"--walkthrough", p.lat, p.lon} +
                                               datumArguments(p) +
                                               QStringList{"--series", i++ % 2 ? "open" : "old", "--pdf", pdf});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString text = pdfText(pdf).simplified() + " ";
        for (const auto &[key, number] : sheetNumbers(p))
            EXPECT_TRUE(text.contains(" " + number + " ")) << key.toStdString() << " " << number.toStdString();
    }
}

} // namespace quadrivo::test
