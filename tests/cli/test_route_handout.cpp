// SPDX-License-Identifier: MIT
// The handout's route page: the index map with the route, the sheets and the list, in either
// language.
#include "cli/pdf_document.h"
#include "cli/route_handout.h"
#include "session/language.h"
#include "support/command_line_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Manali towards Rohtang, as in the command's tests: 52H/4 0.77 km, 52H/3 15.74 km at 1:50,000.
const QByteArray kTrek = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="quadrivo tests" xmlns="http://www.topografix.com/GPX/1/1">
<wpt lat="32.2432" lon="77.1892"><name>Manali</name></wpt>
<trk><trkseg><trkpt lat="32.2432" lon="77.1892"/><trkpt lat="32.2750" lon="77.1750"/>
<trkpt lat="32.3200" lon="77.2000"/><trkpt lat="32.3500" lon="77.2300"/>
<trkpt lat="32.3716" lon="77.2466"/></trkseg></trk></gpx>
)";

} // namespace

// The route is read, covered and made into a handout once, before a language is installed, so the
// Hindi title has to come from the drawing. Each pass then draws that handout twice: as a PDF
// whose text is read back for title and figures, and as a page image whose record gives the boxes
// to compare.
TEST(RouteHandout, ListsTheSheetsInEitherLanguageAndNothingIsCrossed)
{
    QTemporaryDir dir;
    const QString gpx = test::writeFile(dir, "trek.gpx", kTrek);
    RouteCover route = ReadRoute(gpx);
    CoverRoute(route, Series50K);
    ASSERT_TRUE(route.fault.isEmpty()) << route.fault.toStdString();
    const RouteHandout handout = makeRouteHandout(route);
    EXPECT_FALSE(handout.indexMap.isNull());
    EXPECT_FALSE(handout.sheetsMap.isNull());

    const struct {
        Language language;
        const char *title;
    } rows[] = {{Language::English, "The sheets a route needs: trek.gpx"},
                // pdftotext sets a blank between the last Devanagari cluster and the colon.
                {Language::Hindi, "मार्ग के लिए ज़रूरी शीटें"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), row.language));
        const QByteArray pdf = renderRouteHandout(handout);
        ASSERT_FALSE(pdf.isEmpty());
        // Both passes use this name. Opening it WriteOnly empties it first, so no English text is
        // left for the Hindi pass to find, and it is closed before reading so that all bytes are
        // on disk.
        const QString path = dir.filePath("route.pdf");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
        const QString text = test::pdfText(path);
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.title))) << text.toStdString();
        // Sheet numbers and kilometres are expected in the same Latin digits in both languages.
        for (const char *cell : {"52H/4", "52H/3", "0.77", "15.74"})
            EXPECT_TRUE(text.contains(cell)) << cell;

        pdf::PageRecord record;
        pdf::renderPageImage(
            pdf::kA4, 100, [&](pdf::PdfPage &page) { drawRoutePage(page, handout); }, &record);
        EXPECT_EQ(record.images.size(), 2u);
        // The page less 15 mm on every side: of A4's 210 by 297 mm, 180 by 267 mm remain for text.
        const QRectF content = QRectF(QPointF(0, 0), pdf::kA4)
                                   .adjusted(pdf::mm(15), pdf::mm(15), -pdf::mm(15), -pdf::mm(15));
        // Rounding slack: it widens the frames that must contain a box and narrows the overlap
        // test, so boxes that only share an edge do not meet. With one ending at 100 and the next
        // starting there, 100 < 100 - e is false.
        constexpr double e = 1e-6;
        const auto meet = [](const QRectF &a, const QRectF &b) {
            return a.left() < b.right() - e && b.left() < a.right() - e &&
                   a.top() < b.bottom() - e && b.top() < a.bottom() - e;
        };
        for (size_t i = 0; i < record.texts.size(); ++i) {
            const auto &t = record.texts[i];
            EXPECT_TRUE(content.adjusted(-e, -e, e, e).contains(t.box)) << t.text.toStdString();
            // QRectF::contains is false for a null rectangle, so a text recorded without ink would
            // fail here if it were not passed over.
            if (!t.ink.isNull()) {
                EXPECT_TRUE(t.box.adjusted(-e, -e, e, e).contains(t.ink)) << t.text.toStdString();
            }
            // Starting at i + 1 compares each pair once and no box with itself; meet gives the
            // same answer either way round.
            for (size_t j = i + 1; j < record.texts.size(); ++j)
                EXPECT_FALSE(meet(t.box, record.texts[j].box))
                    << t.text.toStdString() << " / " << record.texts[j].text.toStdString();
            for (const QRectF &image : record.images)
                EXPECT_FALSE(meet(t.box, image)) << t.text.toStdString();
        }
    }
    // The language is set on the application object, which later tests in this process share.
    installLanguage(*QCoreApplication::instance(), Language::English);
}

// --cover --pdf writes the page whole, beside the list; a page that cannot be written leaves
// both unwritten.
TEST(RouteHandout, WrittenByTheCommandWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString gpx = test::writeFile(dir, "trek.gpx", kTrek);
    const auto written = test::runQuadrivo(
        {"--cover", gpx, "--scale", "1:50000", "--pdf", dir.filePath("route.pdf")});
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    // The track starts at 32.2432° N, 0.0068° south of the sheet edge at 32.25°, hence the short
    // 0.77 km on 52H/4 before 52H/3.
    EXPECT_EQ(written.out.toStdString(), "52H/4\t0.77\t2\n52H/3\t15.74\t1\n");
    EXPECT_TRUE(test::pdfText(dir.filePath("route.pdf")).contains("52H/3"));

    // Only the output folder differs from the run above, and it does not exist, so the failure
    // comes from writing the page, not from the route.
    const auto refused = test::runQuadrivo(
        {"--cover", gpx, "--scale", "1:50000", "--pdf", dir.filePath("no/such/folder/route.pdf")});
    EXPECT_EQ(refused.status, 1);
    // An empty output shows that the list is not printed ahead of a page that then fails.
    EXPECT_EQ(refused.out.toStdString(), "");
    EXPECT_EQ(test::linesOf(refused.err).size(), 1) << refused.err.toStdString();
}
