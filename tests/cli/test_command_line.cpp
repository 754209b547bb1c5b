// SPDX-License-Identifier: MIT
#include "cli/command_line.h"
#include "session/language.h"
#include "support/command_line_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include <random>

using namespace quadrivo;

// Readable failures: gtest finds this beside QString.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct Outcome {
    int status = -1;
    QStringList out; // lines, without the newlines
    QStringList err;
};

// Keeps the lines just as they are split, so a test that compares the whole list also notices a
// line too many.
Outcome run(const QStringList &arguments)
{
    const test::CommandLineRun r = test::runQuadrivo(arguments);
    return {r.status, test::linesOf(r.out), test::linesOf(r.err)};
}

// A run in Hindi, as the program installs the language before it runs the command.
Outcome runInHindi(const QStringList &arguments)
{
    EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), Language::Hindi));
    Outcome r = run(arguments);
    installLanguage(*QCoreApplication::instance(), Language::English);
    return r;
}

// Everything under dir, relative to it, sorted.
QStringList contents(const QString &dir)
{
    QStringList found;
    QDir base(dir);
    // Hidden entries are listed too, so a temporary file with a dotted name left behind by the
    // program shows up in the comparisons.
    const QFileInfoList entries =
        base.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        found << info.fileName();
        if (info.isDir()) {
            // Goes down through the folders and puts each one's name before what is in it: a
            // folder "pictures" holding "new" gives "pictures" and "pictures/new". A folder is
            // listed even when empty.
            for (const QString &inner : contents(info.filePath()))
                found << info.fileName() + "/" + inner;
        }
    }
    // Sorted once more at each level, as the paths from inside a folder were added between its
    // neighbours; the tests compare with lists in sorted order.
    found.sort();
    return found;
}

const QStringList kDefaultPoint = {"24:25:0", "73:25:0"};

// Worked by hand from the numbering rules for 24°25'0" N 73°25'0" E.
const QStringList kDefaultSheets = {
    "1:1,000,000\t45",
    "1:250,000\t45H",
    "1:125,000\t45H/SW",
    "1:50,000\t45H/7",
    "1:25,000\t45H/7/NE",
    "Open Series 1:1,000,000\tG43",
    "Open Series 1:250,000\tG43T",
    "Open Series 1:50,000\tG43T7",
    "Open Series 1:25,000\tG43T7NE",
    "Open Series 1:10,000\tG43T7I",
    // echo "24.4166667 73.4166667" | cs2cs -f %.8f EPSG:4146 EPSG:4326 gives 24.41695977
    // 73.41594932: to the second that holds it.
    "WGS 84\t24°25'01\" N 73°24'57\" E",
};

} // namespace

// The point is typed without --datum and so taken as Everest, the old series' datum. The Open
// Series numbers come from it after conversion, and the last line shows the converted point.
TEST(CommandLine, SheetPrintsBothSeriesForTheDefaultPoint)
{
    const Outcome r = run(QStringList{"--sheet"} + kDefaultPoint);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kDefaultSheets);
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CommandLine, SheetReadsEveryNotationOfThePoint)
{
    struct Row {
        const char *name;
        QString lat;
        QString lon;
    };
    // The decimals are rounded and not quite the same point: 24.416667° is 24°25'0.001" and
    // 73.41667° is 73°25'0.012". That is too little to change a sheet or the whole second in which
    // the WGS 84 line is given, so one expected list serves all the rows.
    const Row rows[] = {
        {"Colons", "24:25:0", "73:25:0"},           {"ColonsWithoutSeconds", "24:25", "73:25"},
        {"DegreeSigns", "24°25'0\"", "73°25'00\""}, {"PrimeMarks", "24°25′0″", "73°25′"},
        {"Decimal", "24.416667", "73.41667"},       {"Blanks", " 24:25:0 ", "73:25:0 "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run({"--sheet", row.lat, row.lon});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, kDefaultSheets);
    }
}

TEST(CommandLine, SheetGivesHashWhereNoOpenSeriesSheetHoldsThePoint)
{
    // The index area includes its north edge; the Open Series gives that edge to the band
    // beyond. Typed in WGS 84, the Open Series' own datum, so nothing is converted.
    const Outcome r = run({"--sheet", "40:0:0", "80:0:0", "--datum", "wgs84"});
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.out.size(), 10);
    EXPECT_EQ(r.out.mid(5, 5), QStringList({"Open Series 1:1,000,000\t#",
                                            "Open Series 1:250,000\t#", "Open Series 1:50,000\t#",
                                            "Open Series 1:25,000\t#", "Open Series 1:10,000\t#"}));
}

// The sheets of each series come from the point in the datum that series is drawn on.
TEST(CommandLine, SheetTakesEachSeriesFromThePointInItsOwnDatum)
{
    // A GPS fix in Delhi: the old-series sheet printed from it, read straight off, was wrong.
    const Outcome delhi = run({"--sheet", "28.6", "77.2495", "--datum", "wgs84"});
    ASSERT_EQ(delhi.status, 0);
    // Ten sheet lines, the point in the other datum and one note.
    ASSERT_EQ(delhi.out.size(), 12);
    // The datum decides this one. 77.2495° is 77°14'58" in WGS 84, just west of the sheet edge at
    // 77°15', but 77°15'02" on Everest, just east of it. Read without conversion the point would
    // fall in 53H/2; converted, it is in 53H/6, and the note names both.
    EXPECT_EQ(delhi.out[3], "1:50,000\t53H/6");
    EXPECT_EQ(delhi.out[4], "1:25,000\t53H/6/SW");
    EXPECT_EQ(delhi.out[7], "Open Series 1:50,000\tH43X2");
    EXPECT_EQ(delhi.out[10], "Everest\t28°35'59\" N 77°15'02\" E");
    EXPECT_TRUE(delhi.out[11].startsWith("Note\t"));
    EXPECT_TRUE(delhi.out[11].contains("53H/2/SE")) << delhi.out[11].toStdString();
    EXPECT_TRUE(delhi.out[11].contains("53H/6/SW"));

    // A fix as a UTM position gives what its latitude and longitude give (echo "28.61 77.2495"
    // | cs2cs -f %.2f EPSG:4326 EPSG:32643 gives 719949.33 3166846.42).
    const Outcome utm = run({"--sheet", "--utm", "43N", "719949.33", "3166846.42"});
    ASSERT_EQ(utm.status, 0) << utm.err.join('\n').toStdString();
    // Compared with a run on the same point in degrees, so the whole output must agree, converted
    // point and notes included.
    EXPECT_EQ(utm.out, run({"--sheet", "28.61", "77.2495", "--datum", "wgs84"}).out);

    // Some 4 m south of the Everest grid's parallel 28°45', the edge of 53H/1 and 53H/2.
    const Outcome edge = run({"--sheet", "28.7499966", "77.1", "--datum", "wgs84"});
    ASSERT_EQ(edge.status, 0);
    // The second field stays the one sheet the point falls in, and the neighbour follows in a
    // third. Code that takes section 1 of the line is not disturbed by it.
    EXPECT_EQ(edge.out[3], "1:50,000\t53H/2\tor 53H/1 (near an edge)");
    EXPECT_TRUE(edge.out.join('\n').contains("known only to about 22 m"));

    // No transformation holds on the islands: the converted series is left out, in words.
    const Outcome island = run({"--sheet", "11:37:0", "92:43:0"});
    ASSERT_EQ(island.status, 0);
    // Typed in Everest, so the old series needs no conversion and keeps its number; the Open
    // Series would need one and gets a dash. The same islands typed in WGS 84 lose the other
    // series.
    EXPECT_EQ(island.out[0], "1:1,000,000\t87");
    EXPECT_EQ(island.out[5], "Open Series 1:1,000,000\t-");
    EXPECT_TRUE(island.out.last().contains("Andaman")) << island.out.last().toStdString();
}

TEST(CommandLine, PlaceGivesTheSheetsOfANamedPlace)
{
    const Outcome dehradun = run({"--place", "Dehradun"});
    ASSERT_EQ(dehradun.status, 0) << dehradun.err.join('\n').toStdString();
    ASSERT_GE(dehradun.out.size(), 12);
    EXPECT_TRUE(dehradun.out[0].startsWith("Place\tDehradun, Uttarakhand\t30.32"));
    EXPECT_TRUE(dehradun.out.contains("1:50,000\t53J/3"));
    // The same with --sheet, and as the point of a walkthrough.
    EXPECT_EQ(run({"--sheet", "--place", "dehradun"}).out, dehradun.out);

    // Namesakes: one line each, and how to tell them apart.
    // Namesakes are no answer: listed, one line each, with how to tell them apart, and refused
    // as the walkthrough and the batch refuse them.
    const Outcome manali = run({"--place", "Manali"});
    EXPECT_EQ(manali.status, 2);
    ASSERT_EQ(manali.out.size(), 2);
    // The hill town first: the Tamil Nadu one is a quarter of Chennai.
    EXPECT_TRUE(manali.out[0].startsWith("Place\tManāli, Himachal Pradesh\t"));
    EXPECT_TRUE(manali.out[1].startsWith("Place\tManali, Tamil Nadu\t"));
    ASSERT_EQ(manali.err.size(), 1);
    EXPECT_TRUE(manali.err[0].contains("add the state"));
    EXPECT_EQ(run({"--walkthrough", "--place", "Manali", "--out", "x"}).status, 2);
    for (const char *written : {"Manali, Himachal Pradesh", "Manali, HP", "मनाली, हि.प्र."}) {
        const Outcome himachal = run({"--place", QString::fromUtf8(written)});
        EXPECT_EQ(himachal.status, 0) << written;
        EXPECT_TRUE(himachal.out.value(0).startsWith("Place\tManāli, Himachal Pradesh")) << written;
    }
    // A village's name that is a city's former name is not taken for the city's, nor the other
    // way round: both, the city first.
    const Outcome baroda = run({"--place", "Baroda"});
    EXPECT_EQ(baroda.status, 2);
    ASSERT_EQ(baroda.out.size(), 2);
    EXPECT_TRUE(baroda.out[0].startsWith("Place\tVadodara, Gujarat\t"));
    EXPECT_TRUE(baroda.out[1].startsWith("Place\tBaroda, Madhya Pradesh\t"));
    EXPECT_EQ(run({"--place", "Baroda, Gujarat"}).out.value(0).section('\t', 0, 1),
              "Place\tVadodara, Gujarat");
    // A state that is no longer the place's: the place where it is now.
    EXPECT_TRUE(run({"--place", "Leh, Jammu and Kashmir"})
                    .err.value(0)
                    .endsWith("did you mean: Leh, Ladakh?"));

    // No match: the closest names, status 2.
    const Outcome misspelt = run({"--place", "Darjeling"});
    EXPECT_EQ(misspelt.status, 2);
    ASSERT_EQ(misspelt.err.size(), 1);
    EXPECT_TRUE(misspelt.err[0].contains("did you mean: Dārjiling, West Bengal?"))
        << misspelt.err[0].toStdString();
    // Tabo, a Spiti village the data lacks, is only inside Titabor Town's name: not its sheets.
    const Outcome inside = run({"--place", "Tabo"});
    EXPECT_EQ(inside.status, 2);
    EXPECT_TRUE(inside.out.isEmpty());
    EXPECT_TRUE(inside.err.value(0).endsWith("did you mean: Titabor Town, Assam?"));
    for (const QString &junk : {QString(), QString(5000, 'x'), QString("\u200fشملہ\u0001")}) {
        const Outcome r = run({"--place", junk});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.size(), 1);
    }
    EXPECT_EQ(run({"--place", "Shimla", "31", "77"}).status, 2);
    EXPECT_EQ(run({"--place", "Shimla", "--datum", "everest"}).status, 2);
    EXPECT_EQ(run({"--bounds", "45H", "--place", "Shimla"}).status, 2);
}

TEST(CommandLine, PlaceByTheNamesPeopleType)
{
    // Former, English and Devanagari names, and Devanagari read against the Latin names.
    const struct {
        const char *name;
        const char *place;
    } rows[] = {
        {"darjeeling", "Place\tDārjiling, West Bengal\t27.03333\t88.26667"},
        {"Poona", "Place\tPune, Maharashtra\t18.51957\t73.85535"},
        {"Bombay", "Place\tMumbai, Maharashtra\t19.07283\t72.88261"},
        {"Calcutta", "Place\tKolkata, West Bengal\t22.56263\t88.36304"},
        {"बम्बई", "Place\tMumbai, Maharashtra\t19.07283\t72.88261"},
        {"दार्जिलिंग", "Place\tDārjiling, West Bengal\t27.03333\t88.26667"},
        {"Mount Abu", "Place\tĀbu, Rajasthan\t24.59365\t72.71756"},
        {"बंबई", "Place\tMumbai, Maharashtra\t19.07283\t72.88261"},
        {"नई दिल्ली", "Place\tNew Delhi, Delhi\t28.62137\t77.21480"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run({"--place", QString::fromUtf8(row.name)});
        ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
        EXPECT_EQ(r.out[0], QString::fromUtf8(row.place));
        EXPECT_EQ(r.out[1].section('\t', 0, 0), "1:1,000,000"); // no note
    }
    // Simla: Shimla's sheets, and a note naming the two villages GeoNames also calls so.
    const Outcome simla = run({"--place", "Simla"});
    ASSERT_EQ(simla.status, 0);
    EXPECT_EQ(simla.out[0], "Place\tShimla, Himachal Pradesh\t31.10442\t77.16662");
    EXPECT_EQ(simla.out[1], "Note\t\"Simla\" is also a name of Dagshai, Himachal Pradesh; "
                            "Jutogh, Himachal Pradesh");
    EXPECT_EQ(simla.out.mid(2), run({"--place", "Shimla"}).out.mid(1));
    // A Devanagari reading that a village's name shares: the note quotes what was written.
    const Outcome ooty = run({"--place", QString::fromUtf16(u"ऊटी")});
    EXPECT_EQ(ooty.out.value(0).section('\t', 0, 1), "Place\tOoty, Tamil Nadu");
    EXPECT_EQ(ooty.out.value(1),
              QString::fromUtf16(u"Note\t\"ऊटी\" is also a name of Utai, Chhattisgarh"));
    // In Hindi the others are named as the Hindi labels name places.
    EXPECT_EQ(runInHindi({"--place", "Simla"}).out.value(1),
              QString::fromUtf16(u"Note\t\"Simla\" Dagshai, हिमाचल प्रदेश और Jutogh, हिमाचल प्रदेश "
                                 u"का भी नाम है"));
    const QJsonObject json =
        QJsonDocument::fromJson(run({"--place", "Simla", "--json"}).out.join('\n').toUtf8())
            .object();
    EXPECT_EQ(json["place"]["name"], "Shimla");
    EXPECT_EQ(json["place"]["others"].toArray().size(), 2);
    // Devanagari namesakes are listed as the Latin ones are.
    EXPECT_EQ(run({"--place", "मनाली"}).out, run({"--place", "Manali"}).out);
}

TEST(CommandLine, NepalHasOldSeriesSheetsButNoOpenSeries)
{
    const Outcome r = run({"--place", "Kathmandu"});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    EXPECT_EQ(r.out[0], "Place\tKathmandu, Bagmati Province (Nepal)\t27.70169\t85.32060");
    EXPECT_EQ(r.out[1], "Note\tKathmandu lies in Nepal, which the Open Series does not cover: it "
                        "has no Open Series sheets");
    EXPECT_TRUE(r.out.contains("1:50,000\t72E/6"));
    EXPECT_EQ(run({"--place", "Kathmandu, Nepal"}).out, r.out);
    // In Hindi the note names it as the Hindi label does.
    EXPECT_TRUE(runInHindi({"--place", "Kathmandu"})
                    .out.value(1)
                    .startsWith(QString::fromUtf16(u"Note\tकाठमांडू नेपाल में है")));
    for (const char *scale : {"1:1,000,000", "1:250,000", "1:50,000", "1:25,000", "1:10,000"})
        EXPECT_TRUE(r.out.contains(QStringLiteral("Open Series %1\t-").arg(scale))) << scale;
    const QJsonObject json =
        QJsonDocument::fromJson(run({"--place", "Pokhara", "--json"}).out.join('\n').toUtf8())
            .object();
    EXPECT_EQ(json["place"]["country"], "NP");
    for (const QJsonValue &system : json["systems"].toArray())
        for (const QJsonValue &sheet : system["sheets"].toArray())
            EXPECT_EQ(sheet["number"].isNull(), system["key"] == "open");
    EXPECT_TRUE(json["notes"].toArray().at(0).toString().contains("Nepal"));

    // Its walkthrough of the Open Series is refused, not run over the grid's cells; the old
    // series' runs.
    QTemporaryDir tmp;
    const Outcome open =
        run({"--walkthrough", "--place", "Kathmandu", "--series", "open", "--out", tmp.path()});
    EXPECT_EQ(open.status, 2);
    EXPECT_EQ(open.err, QStringList("quadrivo: Kathmandu lies in Nepal, which the Open Series does "
                                    "not cover: it has no Open Series sheets"));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
    EXPECT_EQ(run({"--walkthrough", "--place", "Kathmandu", "--out", tmp.path()}).status, 0);
}

TEST(CommandLine, WalkthroughOfAPlace)
{
    QTemporaryDir tmp;
    const Outcome r = run({"--walkthrough", "--place", "Shimla", "--out", tmp.path()});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    ASSERT_EQ(r.out.size(), 4);
    // Shimla's old-series sheets, from its Everest coordinate.
    const Outcome sheets = run({"--place", "Shimla"});
    EXPECT_EQ(r.out[2].section('\t', 1, 1), sheets.out[4].section('\t', 1, 1));
}

TEST(CommandLine, BoundsGivesTheCornersInTheOtherDatum)
{
    // echo "28.5 77.25" | cs2cs -f %.7f EPSG:4146 EPSG:4326 gives 28.5000544 77.2487203.
    const Outcome r = run({"--bounds", "53H/6", "--datum", "wgs84"});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.out.size(), 9);
    EXPECT_EQ(r.out[5], "SW WGS 84\t28.5000544\t77.2487203");
    EXPECT_TRUE(r.out[7].startsWith("NE WGS 84\t28.75"));
    // In its own datum a sheet needs no corners beyond its edges.
    EXPECT_EQ(run({"--bounds", "53H/6", "--datum", "everest"}).out.size(), 5);
    // The other way round: H43X2 is an Open Series number with edges in WGS 84, so here it is
    // Everest that adds the four corners.
    EXPECT_EQ(run({"--bounds", "H43X2", "--datum", "everest"}).out.size(), 9);
}

TEST(CommandLine, RefusedArgumentsGiveStatusTwoAndOneLine)
{
    struct Row {
        const char *name;
        QStringList arguments;
        // A piece of the message that names the cause, so that a row refused for some other reason
        // does not pass.
        const char *errorPart;
    };
    // The rows for the index step just over its limits: 3:59:59 is one second south of 4° and
    // 40:0:1 one second north of 40°. The two window sizes do the same for the least size of
    // 969x746, one being too low at 400 and the other one point too narrow at 968.
    const Row rows[] = {
        {"UnreadableLatitude", {"--sheet", "abc", "73:25:0"}, "latitude"},
        {"UnreadableLongitude", {"--sheet", "24:25:0", "73;25"}, "longitude"},
        {"SixtyMinutes", {"--sheet", "24:60:0", "73:25:0"}, "minutes"},
        {"SouthOfIndex", {"--sheet", "3:59:59", "73:0:0"}, "outside the index map"},
        {"NorthOfIndex", {"--sheet", "40:0:1", "73:0:0"}, "outside the index map"},
        {"WestOfIndex", {"--sheet", "24:0:0", "63.9"}, "outside the index map"},
        {"EastOfIndex", {"--sheet", "24:0:0", "100:0:1"}, "outside the index map"},
        {"OneValue", {"--sheet", "24:25:0"}, "LAT and LON"},
        {"ThreeValues", {"--sheet", "24", "73", "1"}, "LAT and LON"},
        {"NoCommand", {"24", "73"}, "nothing to do"},
        {"TwoCommands", {"--sheet", "24", "73", "--bounds", "45"}, "only one of"},
        {"UnknownOption", {"--sheets", "24", "73"}, "sheets"},
        {"PdfWithoutWalkthrough", {"--pdf", "a.pdf"}, "--pdf goes with --walkthrough"},
        {"OutWithSheet", {"--sheet", "24", "73", "--out", "x"}, "--out goes with"},
        {"WalkthroughWithoutOutput", {"--walkthrough", "24", "73"}, "--out DIR, --pdf FILE"},
        {"WalkthroughBadPoint", {"--walkthrough", "24:61", "73", "--out", "x"}, "minutes"},
        {"WalkthroughBadSize",
         {"--walkthrough", "24", "73", "--out", "x", "--size", "9x"},
         "--size"},
        // Too low a window would not shrink the picture but quietly grow past the size asked.
        {"WalkthroughTooLow",
         {"--walkthrough", "24", "73", "--out", "x", "--size", "1000x400"},
         "smallest size that works is 969x746"},
        {"WalkthroughTooNarrow",
         {"--walkthrough", "24", "73", "--out", "x", "--size", "968x800"},
         "smallest size that works is 969x746"},
        {"WalkthroughBadSpeed",
         {"--walkthrough", "24", "73", "--out", "x", "--speed", "warp"},
         "--speed"},
        {"BoundsWithoutValue", {"--bounds"}, "bounds"},
        {"UnknownDatum", {"--sheet", "24", "73", "--datum", "wgs72"}, "--datum must be"},
        {"DatumWithConvert", {"--convert", "45H", "--datum", "wgs84"}, "--datum goes with"},
        {"UtmWithEverest",
         {"--sheet", "--utm", "43N", "541213", "2700832", "--datum", "everest"},
         "WGS 84"},
        {"UtmBadZone", {"--sheet", "--utm", "61N", "541213", "2700832"}, "UTM zone"},
        {"UtmOneNumber", {"--sheet", "--utm", "43N", "541213"}, "ZONE EASTING NORTHING"},
        {"UtmOffTheIndex", {"--sheet", "--utm", "43N", "541213", "27008"}, "outside the index"},
        {"WalkthroughOnAnIsland",
         {"--walkthrough", "11:37:0", "92:43:0", "--series", "open", "--out", "x"},
         "Andaman"},
        {"UnknownLanguage", {"--lang", "fr", "--sheet", "24", "73"}, "--lang must be hi or en"},
        {"LanguageWithoutValue", {"--lang"}, "lang"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run(row.arguments);
        EXPECT_EQ(r.status, 2);
        // Nothing on stdout, so a script that reads sheet numbers from there does not take half an
        // answer for a whole one.
        EXPECT_TRUE(r.out.isEmpty());
        // Stops the row here when there is no line, since err[0] is read next.
        ASSERT_EQ(r.err.size(), 1) << r.err.join('\n').toStdString();
        EXPECT_TRUE(r.err[0].startsWith("quadrivo: ")) << r.err[0].toStdString();
        EXPECT_TRUE(r.err[0].contains(row.errorPart)) << r.err[0].toStdString();
    }
}

// Which options go with which command comes from the table of commands: the refusals name
// every command an option goes with.
TEST(CommandLine, SaysWhichCommandAnOptionGoesWith)
{
    struct Row {
        const char *name;
        QStringList arguments;
        const char *line; // on stderr; nullptr: taken
    };
    const Row rows[] = {
        {"TwoCommands",
         {"--sheet", "24", "73", "--convert", "45"},
         "give only one of --sheet, --bounds, --convert, --walkthrough, --export, --batch and "
         "--cover"},
        {"PlaceBesideBounds",
         {"--bounds", "45H", "--place", "Shimla"},
         "--place goes with --sheet or --walkthrough"},
        {"DatumBesideConvert",
         {"--convert", "45H", "--datum", "wgs84"},
         "--datum goes with --sheet, --place, --bounds or --walkthrough"},
        {"DatumAlone",
         {"--datum", "wgs84"},
         "--datum goes with --sheet, --place, --bounds or --walkthrough"},
        {"NeighboursAlone", {"--neighbours"}, "--neighbours goes with --export"},
        {"ScaleBesideSheet",
         {"--sheet", "24", "73", "--scale", "2"},
         "--scale goes with --walkthrough, --export or --cover"},
        {"OutputBesideWalkthrough",
         {"--walkthrough", "24", "73", "--out", "x", "--output", "y"},
         "--output goes with --export, --batch or --cover"},
        {"JsonBesideBatch",
         {"--batch", "-", "--json"},
         "--json goes with --sheet, --place, --bounds or --convert"},
        {"UtmBesidePlace",
         {"--place", "Shimla", "--utm", "43N"},
         "--utm goes with --sheet or --walkthrough"},
        // --place beside --sheet or --walkthrough is their point, not a second command.
        {"PlaceWithSheet", {"--sheet", "--place", "Shimla"}, nullptr},
        {"PlaceInWgs84", {"--place", "Shimla", "--datum", "wgs84", "--json"}, nullptr},
        {"ExportBox",
         {"--export", "geojson", "--box", "24", "73", "24.5", "73.5", "--scale", "1:50000",
          "--series", "old"},
         nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run(row.arguments);
        if (!row.line) {
            EXPECT_EQ(r.status, 0) << r.err.join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, QStringList{QString("quadrivo: ") + row.line});
    }
}

TEST(CommandLine, BoundsPrintsEdgesAndScale)
{
    // Edges worked by hand from the numbering rules (45 spans 72°–76° E, 24°–28° N; Open
    // Series zone 43 spans 72°–78° E and band G 24°–28° N).
    struct Row {
        const char *name;
        QString number;
        QStringList expected;
    };
    // 45H/7/NE as an example. H is the eighth letter counted down the columns of four, so second
    // column, bottom row: 73° to 74° E, 24° to 25° N. 7 is second column, third row of the 15'
    // sheets: 73°15' to 73°30', 24°15' to 24°30'. NE is the upper right half of each side. The row
    // at index 3 is used again after the loop, by its position, so a new row belongs below it.
    const Row rows[] = {
        {"Index",
         "45",
         {"West\t72°00'00\"", "East\t76°00'00\"", "South\t24°00'00\"", "North\t28°00'00\"",
          "Scale\t1:1,000,000"}},
        {"Block",
         "45H",
         {"West\t73°00'00\"", "East\t74°00'00\"", "South\t24°00'00\"", "North\t25°00'00\"",
          "Scale\t1:250,000"}},
        {"QuarterOfBlockLowerCaseHyphen",
         "45h-sw",
         {"West\t73°00'00\"", "East\t73°30'00\"", "South\t24°00'00\"", "North\t24°30'00\"",
          "Scale\t1:125,000"}},
        {"NumberWithBlanks",
         "45 H 7",
         {"West\t73°15'00\"", "East\t73°30'00\"", "South\t24°15'00\"", "North\t24°30'00\"",
          "Scale\t1:50,000"}},
        {"Quarter",
         "45H/7/NE",
         {"West\t73°22'30\"", "East\t73°30'00\"", "South\t24°22'30\"", "North\t24°30'00\"",
          "Scale\t1:25,000"}},
        {"OpenSeriesCell",
         "G43",
         {"West\t72°00'00\"", "East\t78°00'00\"", "South\t24°00'00\"", "North\t28°00'00\"",
          "Scale\tOpen Series 1:1,000,000"}},
        {"OpenSeriesBlockLowerCase",
         "g43x12",
         {"West\t77°30'00\"", "East\t77°45'00\"", "South\t24°00'00\"", "North\t24°15'00\"",
          "Scale\tOpen Series 1:50,000"}},
        {"OpenSeriesQuarter",
         "G43X12NE",
         {"West\t77°37'30\"", "East\t77°45'00\"", "South\t24°07'30\"", "North\t24°15'00\"",
          "Scale\tOpen Series 1:25,000"}},
        {"OpenSeriesQuarterAfterSlash",
         "G43X012/ne",
         {"West\t77°37'30\"", "East\t77°45'00\"", "South\t24°07'30\"", "North\t24°15'00\"",
          "Scale\tOpen Series 1:25,000"}},
        {"OpenSeriesSmallSquare",
         "G43X12Y",
         {"West\t77°42'00\"", "East\t77°45'00\"", "South\t24°00'00\"", "North\t24°03'00\"",
          "Scale\tOpen Series 1:10,000"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run({"--bounds", row.number});
        EXPECT_EQ(r.status, 0);
        // The list must match as a whole: no datum is asked for, so no corner lines may follow the
        // scale.
        EXPECT_EQ(r.out, row.expected);
        EXPECT_TRUE(r.err.isEmpty());
    }
    // Unquoted blanks split the number into several arguments.
    EXPECT_EQ(run({"--bounds", "45", "H", "7"}).out, rows[3].expected);
}

TEST(CommandLine, BoundsRefusesNumbersThatNameNoSheet)
{
    struct Row {
        const char *name;
        QString number;
        const char *errorPart;
    };
    // Each number goes wrong at a different part, and the message must name that part or its
    // range. 31 and 98 lie one below and one above the index's 32 to 97; 17 and Z are each one
    // past the last valid value.
    const Row rows[] = {
        {"LetterBeyondP", "45Q", "A to P"},
        {"NumberBeyond16", "45H/17", "1 to 16"},
        {"BadQuarter", "45H/7/NX", "NW, NE, SW or SE"},
        {"BelowFirstIndex", "31", "31"},
        {"AboveLastIndex", "98", "98"},
        {"Uncovered", "79D", "79D"},
        {"OpenSeriesBandSouth", "A43", "band"},
        {"OpenSeriesZoneEast", "G50", "zone"},
        {"OpenSeriesQuarter", "G43X12NX", "NW, NE, SW or SE"},
        {"OpenSeriesSmallSquare", "G43X12Z", "A to Y"},
        {"Empty", "", "no sheet number"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run({"--bounds", row.number});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        ASSERT_EQ(r.err.size(), 1);
        EXPECT_TRUE(r.err[0].startsWith("quadrivo: ")) << r.err[0].toStdString();
        EXPECT_TRUE(r.err[0].contains(row.errorPart)) << r.err[0].toStdString();
    }
}

TEST(CommandLine, ReadersFaultsComeOutAsWholeSentences)
{
    // The readers give codes and parts; the line must read as it always has.
    struct Row {
        const char *name;
        QStringList arguments;
        QString line;
    };
    // The rows follow the different kinds of fault: a bad part of an angle, a bad part of a
    // number, a number that is not in the index, and well-formed numbers whose ground lies outside
    // the area.
    const Row rows[] = {
        {"LatitudeMinutes",
         {"--sheet", "24:61:0", "73"},
         "quadrivo: latitude: minutes must be 0 to 59 in \"24:61:0\""},
        {"LongitudeFraction",
         {"--sheet", "24", "73:25.5:0"},
         "quadrivo: longitude: only the last part may have a fraction, not \"73:25.5:0\""},
        {"BlockLetter", {"--bounds", "45Q"}, "quadrivo: block letter must be A to P in \"45Q\""},
        {"NoSuchIndex",
         {"--bounds", "31"},
         "quadrivo: no 1:1,000,000 sheet is numbered 31; the index runs from 32 to 97"},
        {"UncoveredSheet",
         {"--bounds", "79", "H", "7", "NE"},
         "quadrivo: sheet 79H/7/NE lies outside the area the index map covers"},
        {"OpenSquareWestOfArea",
         {"--bounds", "g41a"},
         "quadrivo: square G41A lies outside 64° to 100° E"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run(row.arguments);
        EXPECT_EQ(r.status, 2);
        // The exact line, so a change of wording, of the quoted input or of the prefix fails here,
        // where the tests above look only for a part.
        EXPECT_EQ(r.err, QStringList{row.line});
    }
}

TEST(CommandLine, ConvertPrintsTheOtherSeries)
{
    struct Row {
        const char *name;
        QStringList arguments;
        // A list, because a sheet may have more than one counterpart or, with the reason as its
        // line, none.
        QStringList expected;
    };
    // G43 covers 72° to 78° E and the old sheets are 4° wide, so it reaches over 45 (72° to 76°)
    // and into 54 (from 76°). At the smaller scales the two series cut the ground alike, and one
    // sheet answers to one sheet.
    const Row rows[] = {
        {"Block", {"45H/7"}, {"Open Series 1:50,000\tG43T7"}},
        {"OpenQuarter", {"G43T7NE"}, {"1:25,000\t45H/7/NE"}},
        {"QuarterWithBlanks", {"45", "h", "7", "ne"}, {"Open Series 1:25,000\tG43T7NE"}},
        {"Square", {"g43t"}, {"1:250,000\t45H"}},
        {"OldSheetInOneCell", {"45"}, {"Open Series 1:1,000,000\tG43"}},
        {"CellOverTwoOldSheets", {"G43"}, {"1:1,000,000\t45", "1:1,000,000\t54"}},
        {"NoOpenSeriesAt125K", {"45H/SW"}, {"45H/SW: the Open Series has no 1:125,000 sheets"}},
        {"NoOldSeriesAt10K", {"G43T7I"}, {"G43T7I: the old series has no 1:10,000 sheets"}},
        {"GroundTheIndexLeavesOut",
         {"E42A"},
         {"E42A: no old-series sheet covers this ground; the index map leaves it out"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run(QStringList{"--convert"} + row.arguments);
        // A sheet with no counterpart is an answer, not a mistake of the user: the sentence goes
        // to stdout and the status is 0.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.expected);
        EXPECT_TRUE(r.err.isEmpty());
    }
    // A bad number is refused as --bounds refuses it, naming the part that is wrong.
    const Outcome bad = run({"--convert", "G43X12NX"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    // Both commands must report a bad number in the same words, whatever those are; the part they
    // must name is checked below.
    EXPECT_EQ(bad.err, run({"--bounds", "G43X12NX"}).err);
    ASSERT_EQ(bad.err.size(), 1);
    EXPECT_TRUE(bad.err[0].contains("NW, NE, SW or SE")) << bad.err[0].toStdString();
    EXPECT_EQ(run({"--convert", "45H", "--bounds", "45H"}).status, 2);
}

TEST(CommandLine, PrintedNumbersHoldThePointAndConvertToEachOther)
{
    // Group 1 is the edge's name and groups 2 to 4 are degrees, minutes and seconds. The pattern
    // is anchored at both ends, so a fraction of a second or anything after the quote mark would
    // not match.
    const QRegularExpression edge("^(West|East|South|North)\\t(\\d+)°(\\d+)'(\\d+)\"$");
    std::mt19937 random(20240615);
    // Whole seconds over the index area, from 4° up to 39°59'59" N and from 64° up to 99°59'59" E.
    // The last second is left off because the north and east edges belong to the next sheet, and
    // the point would not be inside the one printed.
    std::uniform_int_distribution<int> latSeconds(4 * 3600, 40 * 3600 - 1);
    std::uniform_int_distribution<int> lonSeconds(64 * 3600, 100 * 3600 - 1);
    int checked = 0;
    int converted = 0;
    for (int i = 0; i < 200; ++i) {
        const int lat = latSeconds(random);
        const int lon = lonSeconds(random);
        // Degrees, minutes and seconds without leading zeros: 87900 gives 24:25:0, as 87900 / 3600
        // is 24, 87900 / 60 is 1465 with 25 left over 60, and no seconds remain.
        auto dms = [](int s) {
            return QString("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60).arg(s % 60);
        };
        SCOPED_TRACE((dms(lat) + " " + dms(lon)).toStdString());
        // Each series' numbers from the point typed in that series' own datum: the same cell.
        const Outcome everest = run({"--sheet", dms(lat), dms(lon)});
        const Outcome wgs84 = run({"--sheet", dms(lat), dms(lon), "--datum", "wgs84"});
        ASSERT_EQ(everest.status, 0);
        ASSERT_EQ(wgs84.status, 0);
        // Checked before the lists are cut, since mid returns fewer lines without complaint.
        ASSERT_GE(everest.out.size(), 10);
        ASSERT_GE(wgs84.out.size(), 10);
        Outcome sheets;
        sheets.out = everest.out.mid(0, 5) + wgs84.out.mid(5, 5);
        for (const QString &line : sheets.out) {
            const QString number = line.section('\t', 1, 1);
            // The area drawn from is a plain rectangle, and some of its ground has no sheet; there
            // is no number to look up there.
            if (number == "#")
                continue;
            SCOPED_TRACE(number.toStdString());
            const Outcome bounds = run({"--bounds", number});
            ASSERT_EQ(bounds.status, 0) << bounds.err.join('\n').toStdString();
            ASSERT_EQ(bounds.out.size(), 5);
            int edges[4] = {};
            for (int e = 0; e < 4; ++e) {
                const QRegularExpressionMatch m = edge.match(bounds.out[e]);
                ASSERT_TRUE(m.hasMatch()) << bounds.out[e].toStdString();
                // Back to seconds, the unit of lat and lon: 73°22'30" is 262800 + 1320 + 30 =
                // 264150. The lines come as West, East, South, North, which gives the four entries
                // their order.
                edges[e] = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 +
                           m.captured(4).toInt();
            }
            // South and west edges belong to a sheet, north and east to the next.
            EXPECT_GE(lon, edges[0]);
            EXPECT_LT(lon, edges[1]);
            EXPECT_GE(lat, edges[2]);
            EXPECT_LT(lat, edges[3]);
            ++checked;
        }
        // Old series 1:250,000, 1:50,000 and 1:25,000 (lines 1, 3, 4) against the Open
        // Series' (lines 6, 7, 8), both ways; the 1:1M sheet is among those overlapping.
        for (const auto &[old, open] : {std::pair{1, 6}, {3, 7}, {4, 8}, {0, 5}}) {
            const QString oldNumber = sheets.out[old].section('\t', 1, 1);
            if (oldNumber == "#")
                continue;
            SCOPED_TRACE(oldNumber.toStdString());
            const Outcome forth = run({"--convert", oldNumber});
            ASSERT_EQ(forth.status, 0);
            const Outcome back = run({"--convert", sheets.out[open].section('\t', 1, 1)});
            ASSERT_EQ(back.status, 0);
            // At 1:1,000,000 the sheets are 4° and 6° wide, so a conversion may list several, and
            // the expected one need only be among them. At the other three scales the ground is
            // the same, and the answer must be that one line, scale included.
            if (old == 0) {
                EXPECT_TRUE(forth.out.contains(sheets.out[open]))
                    << forth.out.join('|').toStdString();
                EXPECT_TRUE(back.out.contains(sheets.out[old])) << back.out.join('|').toStdString();
            } else {
                EXPECT_EQ(forth.out, QStringList{sheets.out[open]});
                EXPECT_EQ(back.out, QStringList{sheets.out[old]});
            }
            ++converted;
        }
    }
    // Written to gtest's report, where a fall in the counts can be seen even while the test
    // passes.
    RecordProperty("numbers_checked", checked);
    RecordProperty("numbers_converted", converted);
    // At most 200 × 10 = 2000 numbers and 200 × 4 = 800 pairs are possible. The floors keep the
    // test from passing when nearly everything has been skipped.
    EXPECT_GT(checked, 1000);
    EXPECT_GT(converted, 300);
}

// Nothing is run here: the arguments are only sorted into those that open the window, those that
// print and finish, and those that draw without a window.
TEST(CommandLine, ClassifiesArguments)
{
    struct Row {
        const char *name;
        QStringList arguments;
        CommandKind kind;
    };
    const Row rows[] = {
        {"Nothing", {}, CommandKind::Window},
        {"QtStyle", {"-style", "fusion"}, CommandKind::Window},
        {"SessionRestore", {"-session", "1234_5"}, CommandKind::Window},
        {"Sheet", {"--sheet", "24", "73"}, CommandKind::Console},
        {"Bounds", {"--bounds", "45H"}, CommandKind::Console},
        {"BoundsWithQtStyle", {"-style", "fusion", "--bounds", "45H"}, CommandKind::Console},
        {"Help", {"--help"}, CommandKind::Console},
        {"LoneValue", {"24"}, CommandKind::Console},
        {"Walkthrough", {"--walkthrough", "24", "73", "--pdf", "a.pdf"}, CommandKind::Headless},
        // The language goes with the window and with every command.
        {"Language", {"--lang", "hi"}, CommandKind::Window},
        {"LanguageWithEquals", {"--lang=en"}, CommandKind::Window},
        {"LanguageWithQtStyle", {"-style", "fusion", "--lang", "hi"}, CommandKind::Window},
        {"LanguageWithSheet", {"--lang", "hi", "--sheet", "24", "73"}, CommandKind::Console},
        {"LanguageWithWalkthrough",
         {"--lang", "hi", "--walkthrough", "24", "73", "--out", "x"},
         CommandKind::Headless},
        // The command line says what is wrong with these.
        {"UnknownLanguage", {"--lang", "fr"}, CommandKind::Console},
        {"LanguageWithoutValue", {"--lang"}, CommandKind::Console},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The program's name goes first, as it does in the arguments a program is started with;
        // classifyArguments expects it there.
        EXPECT_EQ(classifyArguments(QStringList{"quadrivo"} + row.arguments), row.kind);
    }
}

TEST(CommandLine, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString text = help.out.join('\n');
    // Each option is looked for as plain text, so the layout and the wording of the help may
    // change freely.
    for (const char *option :
         {"--sheet", "--bounds", "--convert", "--walkthrough", "--out", "--pdf", "--size",
          "--speed", "--datum", "--utm", "--place", "--json", "--lang"})
        EXPECT_TRUE(text.contains(option)) << option;

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringList{QString("quadrivo ") + QUADRIVO_VERSION});
}

TEST(CommandLine, WalkthroughWritesThePicturesAndPrintsTheSteps)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Neither folder exists yet, so the program has to make two levels.
    const QString dir = tmp.filePath("pictures/new"); // missing folders are made
    const Outcome r = run(QStringList{"--walkthrough"} + kDefaultPoint + QStringList{"--out", dir});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    // Worked by hand from the numbering rules: the sheet or block located at each step.
    EXPECT_EQ(r.out, QStringList({"0\t45\t72:0:0\t76:0:0\t24:0:0\t28:0:0",
                                  "1\t45H\t73:0:0\t74:0:0\t24:0:0\t25:0:0",
                                  "2\t45H/7\t73:15:0\t73:30:0\t24:15:0\t24:30:0",
                                  "3\t45H/7/NE\t73:22:30\t73:30:0\t24:22:30\t24:30:0"}));
    // The whole list, so a temporary file left beside the pictures fails the test as surely as a
    // missing picture.
    EXPECT_EQ(contents(dir), QStringList({"step0.png", "step1.png", "step2.png", "step3.png"}));
    for (int i = 0; i < 4; ++i) {
        // QImage is null when the file cannot be read as a picture, so an empty or broken file
        // with the right name does not pass.
        const QImage picture(QDir(dir).filePath(QString("step%1.png").arg(i)));
        EXPECT_FALSE(picture.isNull()) << i;
    }
}

TEST(CommandLine, WalkthroughAtScaleTwoDrawsAtTwiceTheResolution)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString one = tmp.filePath("one");
    const QString two = tmp.filePath("two");
    ASSERT_EQ(run(QStringList{"--walkthrough"} + kDefaultPoint + QStringList{"--out", one}).status,
              0);
    const Outcome r = run(QStringList{"--walkthrough"} + kDefaultPoint +
                          QStringList{"--out", two, "--scale", "2"});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QString name = QString("step%1.png").arg(i);
        // Both are brought to one pixel format, so that the comparison below differs by what is
        // drawn and not by how the files store it.
        const QImage small = QImage(QDir(one).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage big = QImage(QDir(two).filePath(name)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(big.size(), small.size() * 2);
        // Drawn, not blown up: the design-size picture doubled pixel by pixel is not it.
        EXPECT_NE(big,
                  small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // 5 is beyond the scales the walkthrough takes, and is refused as a bad argument.
    EXPECT_EQ(run(QStringList{"--walkthrough"} + kDefaultPoint +
                  QStringList{"--out", two, "--scale", "5"})
                  .status,
              2);
}

TEST(CommandLine, OpenSeriesWalkthroughWritesFiveSteps)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // 24°10' N 77°40' E in G43X12, which spans 77°30' to 77°45' and 24°00' to 24°15'. The 3'
    // squares run A to Y by rows of five from the north-west. The point is in the second row
    // (24°09' to 24°12') and the fourth column (77°39' to 77°42'), so its letter is the ninth, I.
    const Outcome r =
        run({"--walkthrough", "24:10:0", "77:40:0", "--series", "open", "--out", tmp.path()});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    // Worked from the Open Series rules: zone 43, band G, square X, number 12, quarter NE and
    // the 3' square I of 77°30'-77°45' E, 24°00'-24°15' N.
    EXPECT_EQ(r.out, QStringList({"0\tG43\t72:0:0\t78:0:0\t24:0:0\t28:0:0",
                                  "1\tG43X\t77:0:0\t78:0:0\t24:0:0\t25:0:0",
                                  "2\tG43X12\t77:30:0\t77:45:0\t24:0:0\t24:15:0",
                                  "3\tG43X12NE\t77:37:30\t77:45:0\t24:7:30\t24:15:0",
                                  "4\tG43X12I\t77:39:0\t77:42:0\t24:9:0\t24:12:0"}));
    // One picture for each of the five steps.
    EXPECT_EQ(contents(tmp.path()).size(), 5);
    // An unknown series is refused even though the folder is there and could be written.
    EXPECT_EQ(run({"--walkthrough", "24", "77", "--series", "new", "--out", tmp.path()}).status, 2);
}

TEST(CommandLine, WalkthroughWritesAOnePageHandout)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath("handout.pdf");
    const Outcome r = run(QStringList{"--walkthrough"} + kDefaultPoint + QStringList{"--pdf", pdf});
    ASSERT_EQ(r.status, 0) << r.err.join('\n').toStdString();
    // The steps are printed for a handout alone just as they are for pictures.
    EXPECT_EQ(r.out.size(), 4);
    EXPECT_EQ(contents(tmp.path()), QStringList{"handout.pdf"}); // no pictures, no leftovers

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // "/Type /Page" also matches the start of "/Type /Pages", the node that holds the page list,
    // so those are taken away to leave the pages themselves. This works because the file keeps
    // these entries as plain text.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
    // The four steps' pictures, all on that one page.
    EXPECT_EQ(bytes.count("/Subtype /Image"), 4);
}

TEST(CommandLine, WalkthroughThatCannotWriteLeavesNothingBehind)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A plain file that the rows below use as if it were a folder. Nothing can be made under it,
    // whoever runs the test.
    QFile blocker(tmp.filePath("file.txt"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    ASSERT_TRUE(QDir(tmp.path()).mkdir("existing"));

    struct Row {
        const char *name;
        QStringList outputs;
    };
    // Running as root, permissions stop nothing: a file where a folder should be does.
    const Row rows[] = {
        {"FolderUnderAFile", {"--out", tmp.filePath("file.txt/sub")}},
        {"HandoutUnderAFile", {"--pdf", tmp.filePath("file.txt/handout.pdf")}},
        // The pictures are ready to go when the handout fails; none may stay.
        {"HandoutIsAFolder",
         {"--out", tmp.filePath("pictures/new"), "--pdf", tmp.filePath("existing")}},
        {"ExistingFolderWithHandoutUnderAFile",
         {"--out", tmp.filePath("existing"), "--pdf", tmp.filePath("file.txt/h.pdf")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = run(QStringList{"--walkthrough"} + kDefaultPoint + row.outputs);
        // The arguments are good and the writing fails, which is status 1; status 2 would say that
        // the user typed something wrong.
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.isEmpty());
        ASSERT_EQ(r.err.size(), 1);
        EXPECT_TRUE(r.err[0].startsWith("quadrivo: cannot")) << r.err[0].toStdString();
        // The folder must look as it did before the run. In the third row that includes "pictures"
        // and "pictures/new", which the program had to make itself. The rows share the folder, so
        // anything left by one fails the next as well.
        EXPECT_EQ(contents(tmp.path()), QStringList({"existing", "file.txt"}));
    }
}

TEST(CommandLine, WalkthroughOfAPointTheFieldsRefuseIsABadArgument)
{
    // Inside the index map, but beyond the degrees the window's fields take.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // 38° N 65° E lies within 4° to 40° N and 64° to 100° E, so --sheet would take it, while the
    // walkthrough goes by the narrower limits of the window's fields.
    const Outcome r = run({"--walkthrough", "38:0:0", "65:0:0", "--out", tmp.filePath("pics")});
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.err.size(), 1);
    EXPECT_TRUE(r.err[0].contains("Invalid Input")) << r.err[0].toStdString();
    // Refused before anything is written: not even the folder "pics" is made.
    EXPECT_TRUE(contents(tmp.path()).isEmpty());
}

// PROJ takes some 20 ms to load with what it brings in: a run that converts nothing never
// opens it (the dynamic loader lists every library it loads when LD_DEBUG=files).
TEST(CommandLine, ProjIsOpenedOnlyByAConversion)
{
    const auto projOpened = [](const QStringList &arguments) {
        return test::programLoads(QUADRIVO_PROGRAM, arguments, "libproj");
    };
    EXPECT_FALSE(projOpened({"--bounds", "45H/7"}));
    EXPECT_FALSE(projOpened({"--convert", "45H/7"}));
    EXPECT_TRUE(projOpened({"--sheet", "24:25:0", "73:25:0"}));
}

// Machine text is the same whatever the locale, and the run under a decimal-comma locale is
// only a test if that locale took: Qt hands the user's locale to C's number functions, so
// without machine text of its own the program would write "73,25" there.
TEST(DecimalComma, MachineTextKeepsThePointWhateverTheLocale)
{
    // The variable marks the run made under a decimal-comma locale. An ordinary run skips this
    // block and still checks the output below.
    if (!qEnvironmentVariableIsEmpty("QUADRIVO_DECIMAL_COMMA")) {
        char text[16];
        // The C library formats with the locale's decimal sign, so the result shows which locale
        // is in force in this process.
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        EXPECT_STREQ(text, "0,5") << "the decimal-comma locale is not in force";
    }
    // Named in full because this local variable hides the file's run function for the rest of the
    // test.
    const auto run = quadrivo::test::runQuadrivo({"--export", "geojson", "45H/7"});
    ASSERT_EQ(run.status, 0);
    // The west edge of 45H/7, 73°15', with seven decimals and a point.
    EXPECT_TRUE(run.out.contains("\"west\":73.2500000")) << run.out.toStdString();
    const auto bounds = quadrivo::test::runQuadrivo({"--bounds", "45H/7", "--datum", "wgs84"});
    // Only the form is checked, a point and seven digits in both values; the test of --bounds with
    // another datum checks corner values.
    EXPECT_TRUE(bounds.out.contains(QRegularExpression("SW WGS 84\t24\\.\\d{7}\t73\\.\\d{7}")))
        << bounds.out.toStdString();
}
