// SPDX-License-Identifier: MIT
// --json: one object on standard output, its property names fixed, its numbers the ones the
// lines give.
#include "session/language.h"
#include "support/command_line_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

// The output parsed as one JSON object; a failed expectation when it is not one.
QJsonObject jsonOf(const CommandLineRun &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << ": " << run.out.toStdString();
    EXPECT_TRUE(document.isObject()) << run.out.toStdString();
    return document.object();
}

// The number of each sheet, by its line's key ("1:50,000", "Open Series 1:50,000"), "#" for a
// null number a series covers no ground at.
QStringList numbersOf(const QJsonObject &sheet)
{
    QStringList numbers;
    for (const QJsonValue system : sheet["systems"].toArray())
        for (const QJsonValue s : system["sheets"].toArray())
            numbers << (s["number"].isNull() ? QString("null") : s["number"].toString());
    return numbers;
}

} // namespace

TEST(Json, SheetGivesWhatTheLinesGive)
{
    struct Row {
        const char *name;
        QStringList arguments;
        std::function<void(const QJsonObject &)> check;
    };
    const Row rows[] = {
        {"EverestPoint",
         {"--sheet", "24:25:0", "73:25:0"},
         [](const QJsonObject &j) {
             EXPECT_EQ(j["datum"], "everest");
             EXPECT_NEAR(j["point"]["lat"].toDouble(), 24 + 25 / 60.0, 1e-12);
             EXPECT_NEAR(j["point"]["lon"].toDouble(), 73 + 25 / 60.0, 1e-12);
             EXPECT_FALSE(j.contains("place"));
             // Within the second the lines give: WGS 84 24°25'01" N 73°24'57" E.
             EXPECT_EQ(j["other_datum"]["datum"], "wgs84");
             const double lat = j["other_datum"]["lat"].toDouble();
             const double lon = j["other_datum"]["lon"].toDouble();
             EXPECT_TRUE(lat >= 24 + 25 / 60.0 + 1 / 3600.0 && lat < 24 + 25 / 60.0 + 2 / 3600.0)
                 << lat;
             EXPECT_TRUE(lon >= 73 + 24 / 60.0 + 57 / 3600.0 && lon < 73 + 24 / 60.0 + 58 / 3600.0)
                 << lon;
             const QJsonArray systems = j["systems"].toArray();
             ASSERT_EQ(systems.size(), 2);
             EXPECT_EQ(systems[0]["key"], "old");
             EXPECT_EQ(systems[0]["datum"], "everest");
             EXPECT_EQ(systems[1]["key"], "open");
             EXPECT_EQ(systems[1]["datum"], "wgs84");
             const QJsonObject first = systems[0]["sheets"][0].toObject();
             EXPECT_EQ(first["scale"], "1:1,000,000");
             EXPECT_EQ(first["scale_denominator"].toInteger(), 1000000);
             EXPECT_EQ(systems[1]["sheets"][4]["scale_denominator"].toInteger(), 10000);
             EXPECT_EQ(j["notes"], QJsonArray());
         }},
        // Some 4 m south of the Everest grid's parallel 28°45', the edge of 53H/1 and 53H/2.
        {"NearAnEdge",
         {"--sheet", "28.7499966", "77.1", "--datum", "wgs84"},
         [](const QJsonObject &j) {
             const QJsonObject sheet = j["systems"][0]["sheets"][3].toObject();
             EXPECT_EQ(sheet["number"], "53H/2");
             EXPECT_EQ(sheet["near_edge"], QJsonArray({"53H/1", "53H/2"}));
             EXPECT_EQ(j["notes"].toArray().size(), 1);
         }},
        // A GPS fix in Delhi: read straight off the old-series grid it would give 53H/2/SE.
        {"DatumMovesThePoint",
         {"--sheet", "28.6", "77.2495", "--datum", "wgs84"},
         [](const QJsonObject &j) {
             EXPECT_EQ(j["systems"][0]["sheets"][4]["ignoring_datum"], "53H/2/SE");
             EXPECT_FALSE(j["systems"][1]["sheets"][4].toObject().contains("ignoring_datum"));
         }},
        // No transformation holds on the islands: the converted system has no numbers.
        {"Island",
         {"--sheet", "11:37:0", "92:43:0"},
         [](const QJsonObject &j) {
             EXPECT_TRUE(j["other_datum"].isNull());
             EXPECT_TRUE(j["systems"][1]["sheets"][0]["number"].isNull());
             EXPECT_TRUE(j["notes"][0].toString().contains("Andaman"));
         }},
        // The index area includes its north edge; the Open Series gives it to the band beyond.
        {"NoSheetOfTheSeries",
         {"--sheet", "40:0:0", "80:0:0", "--datum", "wgs84"},
         [](const QJsonObject &j) {
             EXPECT_TRUE(j["systems"][1]["sheets"][0]["number"].isNull());
         }},
        {"Place",
         {"--place", "Dehradun"},
         [](const QJsonObject &j) {
             EXPECT_EQ(j["datum"], "wgs84");
             EXPECT_EQ(j["place"]["name"], "Dehradun");
             EXPECT_EQ(j["place"]["state"], "Uttarakhand");
             EXPECT_EQ(j["place"]["label"], "Dehradun, Uttarakhand");
             EXPECT_EQ(j["place"]["lat"], j["point"]["lat"]);
             EXPECT_EQ(j["systems"][0]["sheets"][3]["number"], "53J/3");
         }},
        {"Utm",
         {"--sheet", "--utm", "43N", "719949.33", "3166846.42"},
         [](const QJsonObject &j) {
             EXPECT_EQ(j["datum"], "wgs84");
             EXPECT_NEAR(j["point"]["lat"].toDouble(), 28.61, 1e-6);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineRun json = runQuadrivo(row.arguments + QStringList{"--json"});
        ASSERT_EQ(json.status, 0) << json.err.toStdString();
        EXPECT_TRUE(json.err.isEmpty());
        EXPECT_EQ(linesOf(json.out).size(), 1);
        const QJsonObject j = jsonOf(json);
        row.check(j);
        // The same numbers as the lines, "#" and "-" (no sheet, no datum) as null.
        QStringList numbers;
        for (const QString &line : linesOf(runQuadrivo(row.arguments).out))
            if (line.section('\t', 0, 0).contains("1:"))
                numbers << line.section('\t', 1, 1);
        numbers.replaceInStrings(QRegularExpression("^[#-]$"), "null");
        EXPECT_EQ(numbersOf(j), numbers);
    }
}

TEST(Json, BoundsGivesEdgesScaleAndCorners)
{
    // Edges worked by hand from the numbering rules; corners from cs2cs as in the lines' test.
    const CommandLineRun block = runQuadrivo({"--bounds", "45h 7", "--json"});
    ASSERT_EQ(block.status, 0);
    const QJsonObject b = jsonOf(block);
    EXPECT_EQ(b["number"], "45H/7");
    EXPECT_EQ(b["series"], "old");
    EXPECT_EQ(b["datum"], "everest");
    EXPECT_EQ(b["scale"], "1:50,000");
    EXPECT_EQ(b["scale_denominator"].toInteger(), 50000);
    EXPECT_EQ(b["edges"]["west"]["dms"], "73:15:00");
    EXPECT_EQ(b["edges"]["west"]["degrees"].toDouble(), 73.25);
    EXPECT_EQ(b["edges"]["north"]["dms"], "24:30:00");
    EXPECT_FALSE(b.contains("corners")); // none asked for

    const QJsonObject open = jsonOf(runQuadrivo({"--bounds", "G43X12NE", "--json"}));
    EXPECT_EQ(open["series"], "open");
    EXPECT_EQ(open["datum"], "wgs84");
    EXPECT_EQ(open["scale_denominator"].toInteger(), 25000);
    EXPECT_EQ(open["edges"]["south"]["dms"], "24:07:30");
    EXPECT_EQ(open["edges"]["south"]["degrees"].toDouble(), 24.125);

    // echo "28.5 77.25" | cs2cs -f %.7f EPSG:4146 EPSG:4326 gives 28.5000544 77.2487203.
    const QJsonObject corners =
        jsonOf(runQuadrivo({"--bounds", "53H/6", "--datum", "wgs84", "--json"}));
    EXPECT_EQ(corners["corners"]["datum"], "wgs84");
    EXPECT_NEAR(corners["corners"]["sw"]["lat"].toDouble(), 28.5000544, 1e-7);
    EXPECT_NEAR(corners["corners"]["sw"]["lon"].toDouble(), 77.2487203, 1e-7);
    EXPECT_NEAR(corners["corners"]["ne"]["lat"].toDouble(), 28.75, 1e-3);
    EXPECT_EQ(corners["notes"], QJsonArray());

    // An island sheet has no WGS 84 corners: none at all, and a note says why.
    const QJsonObject island =
        jsonOf(runQuadrivo({"--bounds", "87", "--datum", "wgs84", "--json"}));
    EXPECT_TRUE(island.contains("corners"));
    EXPECT_TRUE(island["corners"].isNull());
    EXPECT_EQ(island["notes"].toArray().size(), 1);
}

TEST(Json, ConvertGivesTwinsOrTheGap)
{
    struct Row {
        const char *number;
        QStringList twins; // NUMBER SERIES SCALE_DENOMINATOR
        QJsonValue gap;
    };
    const Row rows[] = {
        {"45H/7", {"G43T7 open 50000"}, QJsonValue()},
        {"G43", {"45 old 1000000", "54 old 1000000"}, QJsonValue()},
        {"45H/SW", {}, "no_such_scale"},
        {"G43T7I", {}, "no_such_scale"},
        {"E42A", {}, "outside_coverage"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.number);
        const CommandLineRun run = runQuadrivo({"--convert", row.number, "--json"});
        ASSERT_EQ(run.status, 0);
        const QJsonObject j = jsonOf(run);
        EXPECT_EQ(j["sheet"]["number"], row.number);
        QStringList twins;
        for (const QJsonValue twin : j["twins"].toArray())
            twins << QString("%1 %2 %3")
                         .arg(twin["number"].toString(), twin["series"].toString())
                         .arg(twin["scale_denominator"].toInteger());
        EXPECT_EQ(twins, row.twins);
        EXPECT_EQ(j["gap"], row.gap);
        // The gap in words, as the line gives it.
        EXPECT_EQ(j["notes"].toArray().size(), row.gap.isNull() ? 0 : 1);
    }
}

TEST(Json, RefusalsStayOneLineOnStandardError)
{
    for (const QStringList &arguments :
         {QStringList{"--sheet", "24:61", "73"}, QStringList{"--sheet", "41", "73"},
          QStringList{"--bounds", "45Q"}, QStringList{"--convert", "G50"},
          QStringList{"--place", "Darjeling"},
          QStringList{"--walkthrough", "24", "73", "--out", "x"}, QStringList{"--batch", "-"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLineRun run = runQuadrivo(arguments + QStringList{"--json"});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(linesOf(run.err).size(), 1) << run.err.toStdString();
    }
    // Namesakes are refused as without --json; the places to choose from come as JSON.
    const CommandLineRun manali = runQuadrivo({"--place", "Manali", "--json"});
    EXPECT_EQ(manali.status, 2);
    EXPECT_EQ(linesOf(manali.err).size(), 1);
    const QJsonArray namesakes = jsonOf(manali)["namesakes"].toArray();
    ASSERT_EQ(namesakes.size(), 2);
    EXPECT_TRUE(namesakes[0]["label"].toString().startsWith("Man"));
    EXPECT_TRUE(namesakes[0]["lat"].isDouble());
}

// What scripts read is the same in every language; only notes and errors are translated.
TEST(Json, MachineTextIsTheSameInHindi)
{
    const QStringList commands[] = {
        {"--sheet", "28.7499966", "77.1", "--datum", "wgs84"},
        {"--sheet", "11:37:0", "92:43:0"},
        {"--place", "Dehradun"},
        {"--bounds", "53H/6", "--datum", "wgs84"},
        {"--bounds", "87", "--datum", "wgs84"},
        {"--convert", "G43"},
        {"--convert", "45H/SW"},
    };
    // The key of each tab-separated line; a line without one is a sentence for people.
    const auto keys = [](const QString &out) {
        QStringList found;
        for (const QString &line : linesOf(out))
            if (line.contains('\t'))
                found << line.section('\t', 0, 0);
        return found;
    };
    // The JSON without its words for people.
    const auto machine = [](QJsonObject j) {
        j.remove("notes");
        return j;
    };
    for (const QStringList &arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLineRun lines = runQuadrivo(arguments);
        const CommandLineRun json = runQuadrivo(arguments + QStringList{"--json"});
        installLanguage(*QCoreApplication::instance(), Language::Hindi);
        const CommandLineRun hindiLines = runQuadrivo(arguments);
        const CommandLineRun hindiJson = runQuadrivo(arguments + QStringList{"--json"});
        installLanguage(*QCoreApplication::instance(), Language::English);
        EXPECT_EQ(keys(hindiLines.out), keys(lines.out));
        EXPECT_EQ(machine(jsonOf(hindiJson)), machine(jsonOf(json)));
    }
    // The batch's columns, and its numbers, likewise; its error column is for people.
    QTemporaryDir dir;
    QFile csv(dir.filePath("points.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("name,lat,lon,datum\nDelhi,28.6,77.2495,wgs84\nPort Blair,11.67,92.73,wgs84\n");
    csv.close();
    const auto numbers = [](const QString &out) {
        QStringList kept;
        for (const QString &line : linesOf(out))
            kept << line.section(',', 0, 13); // the row as given and its ten numbers
        return kept;
    };
    const CommandLineRun batch = runQuadrivo({"--batch", csv.fileName()});
    installLanguage(*QCoreApplication::instance(), Language::Hindi);
    const CommandLineRun hindiBatch = runQuadrivo({"--batch", csv.fileName()});
    installLanguage(*QCoreApplication::instance(), Language::English);
    EXPECT_EQ(numbers(hindiBatch.out), numbers(batch.out));
    EXPECT_TRUE(linesOf(batch.out).value(0).endsWith(",error"));
}
