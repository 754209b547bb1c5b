// SPDX-License-Identifier: MIT
#include "cli/handout.h"
#include "cli/headless_walkthrough.h"
#include "cli/pdf_document.h"
#include "numbering/numbering_system.h"
#include "session/language.h"
#include "session/place_search_model.h"
#include "support/command_line_run.h"
#include "walkthrough/step_plan.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// The program's texts in a language while it lives, English again after.
struct InLanguage {
    explicit InLanguage(Language language)
    {
        EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), language));
    }
    ~InLanguage() { installLanguage(*QCoreApplication::instance(), Language::English); }
};

const char *const kHindiTitle = "किसी बिंदु की मानचित्र शीट संख्याएँ ज्ञात करना";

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

        const QString text = quadrivo::test::pdfText(quadrivo::test::writeFile(
                                                         dir, QString(system.Key) + ".pdf", bytes))
                                 .simplified();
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
        const char *pointLine;         // how the point line begins
        QStringList listed, notListed; // numbers on the page, and the twins it must not list
        const char *note = nullptr;    // said under the table
        const char *place = nullptr;   // the line that names the place
    };
    const Row rows[] = {
        // A GPS fix: the old series from its Everest coordinate (53H/6/SW, not 53H/2/SE).
        {"GpsFixOpenSeries",
         {"28.6", "77.2495", "--datum", "wgs84"},
         "open",
         "Point: 28°36'00\" N, 77°14'58\" E (WGS 84); on Everest:",
         {"53H/6/SW", "H43X2SE"},
         {"53H/2/SE"}},
        // An Everest point: the Open Series from its WGS 84 coordinate.
        {"EverestOldSeries",
         {"24:30:0", "73:30:0"},
         "old",
         "Point: 24°30'00\" N, 73°30'00\" E (Everest); on WGS 84:",
         {"45H/10/SW", "G43T6SE"},
         {"G43T10"}},
        // A place in Nepal: the old series, and dashes with the reason where the Open Series
        // grid, which runs on over Nepal, has no sheets, as --place says.
        {"PlaceInNepal",
         {"--place", "Kathmandu"},
         "old",
         "Point: 27°42'06\" N, 85°19'14\" E (WGS 84); on Everest:",
         {"72E/6/NW", "72E/NW"},
         {"G45", "G45B6NW"},
         "Kathmandu lies in Nepal, which the Open Series does not cover: it has no Open Series "
         "sheets",
         "Place: Kathmandu, Bagmati Province (Nepal)"},
    };
    QTemporaryDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString pdf = dir.filePath(QString(row.name) + ".pdf");
        const auto run =
            quadrivo::test::runQuadrivo(QStringList{"--walkthrough"} + row.point +
                                        QStringList{"--series", row.series, "--pdf", pdf});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString text = quadrivo::test::pdfText(pdf).simplified();
        EXPECT_TRUE(text.contains(QString(row.pointLine).simplified())) << text.toStdString();
        for (const QString &number : row.listed)
            EXPECT_TRUE(text.contains(" " + number + " ")) << number.toStdString();
        for (const QString &number : row.notListed)
            EXPECT_FALSE(text.contains(" " + number + " ")) << number.toStdString();
        EXPECT_TRUE(!row.note || text.contains(row.note)) << text.toStdString();
        EXPECT_EQ(text.contains("Place:"), row.place != nullptr) << text.toStdString();
        EXPECT_TRUE(!row.place || text.contains(row.place)) << text.toStdString();
    }
}

// The text a reader copies or searches is the text drawn, Devanagari conjuncts and vowel signs
// whole; the file names its point in its title and the program as its creator.
TEST(Handout, ItsTextCanBeSearchedInEitherLanguage)
{
    struct Row {
        Language language;
        QStringList expected;
        const char *title;
    };
    const Row rows[] = {
        {Language::Hindi,
         {kHindiTitle, "संख्या", "शीट संख्या 45H/7/NE (1:25,000)", "बिंदु की शीट संख्याएँ", "ओपन सीरीज़",
          "रेखा मानचित्र @svg-maps/india 2.0.0 पर आधारित, CC BY 4.0", "Quadrivo 1.0.0 से बनाया गया"},
         "24°25'00\" उ., 73°25'00\" पू. की मानचित्र शीट संख्याएँ"},
        {Language::English,
         {"Finding the map sheet numbers of a point", "Sheet number 45H/7/NE (1:25,000)",
          "Map outline derived from @svg-maps/india 2.0.0, CC BY 4.0"},
         "Map sheet numbers of 24°25'00\" N, 73°25'00\" E"},
    };
    QTemporaryDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(languageCode(row.language).toStdString());
        const InLanguage language(row.language);
        const QString pdf = dir.filePath(languageCode(row.language) + ".pdf");
        const auto run =
            quadrivo::test::runQuadrivo({"--walkthrough", "24:25:0", "73:25:0", "--pdf", pdf});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString text = quadrivo::test::pdfText(pdf).simplified();
        for (const QString &expected : row.expected)
            EXPECT_TRUE(text.contains(expected))
                << expected.toStdString() << " not in " << text.toStdString();
        // The footer says where the outline comes from in the language of the page.
        EXPECT_EQ(text.contains("derived"), row.language == Language::English)
            << text.toStdString();

        QProcess pdfinfo;
        pdfinfo.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
        ASSERT_TRUE(pdfinfo.waitForFinished(60000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QString("Title:") + " " + row.title) ||
                    info.contains(QRegularExpression(QString("Title: +") +
                                                     QRegularExpression::escape(row.title))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Creator: +Quadrivo 1\\.0\\.0")))
            << info.toStdString();
    }
}

namespace {

// The handout of the walkthrough of entry's point in system, as the program writes it.
Handout walkedHandout(const PointEntry &entry, int system)
{
    HeadlessOptions options;
    options.entry = entry;
    options.system = system;
    options.pdfPath = "unused.pdf"; // keeps the pictures
    const WalkthroughRecording recording = recordWalkthrough(options);
    EXPECT_TRUE(recording.error.isEmpty()) << recording.error.toStdString();
    return handoutOf(entry, recording.steps);
}

QString describe(const QRectF &r)
{
    return QString("(%1, %2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the page drew nothing, the picture at dotsPerInch is white: every mark lies in a text's
// ink, a stroke or a picture the record lists, so what the record says is what was drawn.
void expectNothingOutsideTheRecord(const QImage &page, const pdf::PageRecord &record,
                                   double dotsPerInch)
{
    QImage drawn(page.size(), QImage::Format_Grayscale8);
    drawn.fill(0);
    {
        QPainter painter(&drawn);
        painter.scale(dotsPerInch / pdf::kPointsPerInch, dotsPerInch / pdf::kPointsPerInch);
        const double pixel = pdf::kPointsPerInch / dotsPerInch;
        // Antialiasing may darken the pixel the edge runs through.
        const auto grow = [&](const QRectF &r) {
            return r.adjusted(-1.5 * pixel, -1.5 * pixel, 1.5 * pixel, 1.5 * pixel);
        };
        for (const auto &text : record.texts)
            painter.fillRect(grow(text.ink), Qt::white);
        for (const QRectF &stroke : record.strokes)
            painter.fillRect(grow(stroke), Qt::white);
        for (const QRectF &image : record.images)
            painter.fillRect(grow(image), Qt::white);
    }
    int stray = 0;
    QPoint first;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        const uchar *mask = drawn.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (mask[x] == 0 && qGray(line[x]) < 240) {
                if (stray++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    EXPECT_EQ(stray, 0) << "first at " << first.x() << ", " << first.y();
}

} // namespace

// On the page of either language, for a point in India and a place in Nepal (whose Open Series
// column has dashes and a note), in the grid of four and of five steps: every text's ink lies
// in the box the layout gave it, inside the margins; no text's ink meets another text's box,
// a rule, a picture's frame or a picture; and the page shows nothing the record does not list.
// The Devanagari face stands taller than the Latin one: boxes sized from the Latin font cut
// captions and put the table's rule through its heading.
TEST(Handout, NoTextIsCutOrCrossed)
{
    PointEntry india;
    india.setFields({24, 25, 0}, {73, 25, 0});
    PointEntry nepal;
    const PlaceSearchModel::Resolution kathmandu = PlaceSearchModel().resolve("Kathmandu");
    ASSERT_GE(kathmandu.place, 0);
    nepal.choosePlace(SharedPlaces().places()[size_t(kathmandu.place)],
                      SharedPlaces().label(kathmandu.place));
    struct Row {
        const char *name;
        Language language;
        const PointEntry &entry;
        int system;
    };
    const Row rows[] = {
        {"HindiOld", Language::Hindi, india, 0},       {"HindiOpen", Language::Hindi, india, 1},
        {"HindiNepal", Language::Hindi, nepal, 0},     {"EnglishOld", Language::English, india, 0},
        {"EnglishNepal", Language::English, nepal, 0},
    };
    const double dotsPerInch = 150;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const InLanguage language(row.language);
        const Handout handout = walkedHandout(row.entry, row.system);
        EXPECT_EQ(handout.notes.size(), &row.entry == &nepal ? 1 : 0);
        pdf::PageRecord record;
        const QImage page = pdf::renderPageImage(
            pdf::kA4, dotsPerInch, [&](pdf::PdfPage &p) { drawHandoutPage(p, handout); }, &record);
        ASSERT_EQ(record.images.size(), handout.steps.size());
        ASSERT_GT(record.texts.size(), 20u);

        const QRectF content = QRectF(QPointF(0, 0), pdf::kA4)
                                   .adjusted(pdf::mm(15), pdf::mm(15), -pdf::mm(15), -pdf::mm(15));
        constexpr double e = 1e-6;
        const auto inside = [](const QRectF &outer, const QRectF &inner) {
            return inner.left() >= outer.left() - e && inner.right() <= outer.right() + e &&
                   inner.top() >= outer.top() - e && inner.bottom() <= outer.bottom() + e;
        };
        const auto meet = [](const QRectF &a, const QRectF &b) {
            return a.left() < b.right() - e && b.left() < a.right() - e &&
                   a.top() < b.bottom() - e && b.top() < a.bottom() - e;
        };
        for (size_t i = 0; i < record.texts.size(); ++i) {
            const auto &text = record.texts[i];
            const std::string what = text.text.toStdString();
            if (text.ink.isNull())
                continue;
            EXPECT_TRUE(inside(text.box, text.ink))
                << what << ": ink " << describe(text.ink).toStdString() << " outside its box "
                << describe(text.box).toStdString();
            EXPECT_TRUE(inside(content, text.box)) << what << " outside the margins";
            for (size_t j = 0; j < record.texts.size(); ++j) {
                EXPECT_TRUE(j == i || !meet(text.ink, record.texts[j].box))
                    << what << " runs into " << record.texts[j].text.toStdString();
            }
            for (const QRectF &stroke : record.strokes)
                EXPECT_FALSE(meet(text.ink, stroke))
                    << what << " is crossed by " << describe(stroke).toStdString();
            for (const QRectF &image : record.images)
                EXPECT_FALSE(meet(text.box, image)) << what << " is under a picture";
        }
        for (const QRectF &stroke : record.strokes)
            EXPECT_TRUE(inside(content, stroke)) << describe(stroke).toStdString();
        expectNothingOutsideTheRecord(page, record, dotsPerInch);
    }
}
