// SPDX-License-Identifier: MIT
#include "cli/handout.h"
#include "numbering/numbering_system.h"
#include "support/command_line_run.h"
#include "walkthrough/step_plan.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// A picture of its own for each step, so no two can be written once and shared.
QImage stepPicture(int index)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(index * 50, 200, 220));
    return image;
}

} // namespace

// Each numbering system's walkthrough makes one page with every step's picture on it, and
// each step's number with the scale of the series its plan locates.
TEST(Handout, TakesTheStepsItIsGiven)
{
    QTemporaryDir dir;
    for (const NumberingSystem &system : NumberingSystems) {
        SCOPED_TRACE(system.Key);
        Handout handout;
        handout.reading =
            ReadPoint({24 + 25 / 60.0, 73 + 25 / 60.0}, Datum::Everest, DatumConverter::shared());
        const std::vector<PlannedStep> &plan = StepPlanOf(system);
        for (size_t i = 0; i < plan.size(); ++i)
            handout.steps.push_back({QString("Step %1").arg(i), QString("N%1").arg(i),
                                     stepPicture(int(i)), plan[i].locatedSeries});
        const QByteArray bytes = renderHandout(handout);
        ASSERT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
        EXPECT_EQ(bytes.count("/Subtype /Image"), qsizetype(plan.size()));

        QFile file(dir.filePath(QString(system.Key) + ".pdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString text = quadrivo::test::pdfText(file.fileName()).simplified();
        for (size_t i = 0; i < plan.size(); ++i)
            EXPECT_TRUE(text.contains(QString("Sheet number N%1 (%2)")
                                          .arg(i)
                                          .arg(FactsOf(plan[i].locatedSeries)->ScaleName)))
                << i << ": " << text.toStdString();
    }
}

// The handout lists what --sheet prints for the point as given, each series from the point in
// its own datum, and says which datum its point line is in.
TEST(Handout, ListsTheNumbersSheetGivesAndNamesTheDatum)
{
    struct Row {
        const char *name;
        QStringList point;
        const char *series;
        const char *pointLine;          // how the point line begins
        QStringList listed, notListed;  // numbers on the page, and the twins it must not list
    };
    const Row rows[] = {
        // A GPS fix: the old series from its Everest coordinate (53H/6/SW, not 53H/2/SE).
        {"GpsFixOpenSeries", {"28.6", "77.2495", "--datum", "wgs84"}, "open",
         "Point: 28°36'00\" N, 77°14'58\" E (WGS 84); on Everest:", {"53H/6/SW", "H43X2SE"},
         {"53H/2/SE"}},
        // An Everest point: the Open Series from its WGS 84 coordinate.
        {"EverestOldSeries", {"24:30:0", "73:30:0"}, "old",
         "Point: 24°30'00\" N, 73°30'00\" E (Everest); on WGS 84:", {"45H/10/SW", "G43T6SE"},
         {"G43T10"}},
    };
    QTemporaryDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString pdf = dir.filePath(QString(row.name) + ".pdf");
        const auto run = quadrivo::test::runQuadrivo(QStringList{"--walkthrough"} + row.point +
                                                     QStringList{"--series", row.series, "--pdf", pdf});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString text = quadrivo::test::pdfText(pdf).simplified();
        EXPECT_TRUE(text.contains(QString(row.pointLine).simplified())) << text.toStdString();
        for (const QString &number : row.listed)
            EXPECT_TRUE(text.contains(" " + number + " ")) << number.toStdString();
        for (const QString &number : row.notListed)
            EXPECT_FALSE(text.contains(" " + number + " ")) << number.toStdString();
    }
}
