// SPDX-License-Identifier: MIT
// quadrivo --batch and the CSV reader under it.
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/csv.h"
#include "datum/point_reading.h"
#include "support/command_line_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace quadrivo;

namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads all records, the source handing out at most chunk bytes at a time.
Records readAll(std::string_view text, int64_t chunk, std::vector<CsvFault> *faults = nullptr,
                bool *crlf = nullptr)
{
    // The source lambda holds this by reference, so each call goes on where the last one stopped.
    // Once it reaches the text's length the lambda returns 0, which tells the reader that the
    // input has ended.
    size_t at = 0;
    CsvReader reader([&](char *buffer, int64_t size) {
        // The smallest of three limits wins: the room in the reader's buffer, the chunk and what
        // is left of the text. With "a\r\n" and a chunk of 2 the calls give 2 bytes, then 1, then
        // 0, so the line end is split between two calls.
        const size_t n = std::min<size_t>(size_t(std::min(size, chunk)), text.size() - at);
        std::copy_n(text.data() + at, n, buffer);
        at += n;
        return int64_t(n);
    });
    Records records;
    std::vector<std::string> fields;
    // A broken record still comes back as Record, with its trouble told by fault() alone, so the
    // loop does not stop at it.
    while (reader.next(fields) == CsvReader::Status::Record) {
        // Blank lines are left out before either list grows, which keeps faults[i] the fault of
        // records[i].
        if (reader.blank())
            continue;
        records.push_back(fields);
        if (faults)
            faults->push_back(reader.fault());
    }
    // Asked after the whole text is read, yet the answer is about the first line end, as the mixed
    // texts in ReadsWhatRfc4180Writes show.
    if (crlf)
        *crlf = reader.crlf();
    return records;
}

// What one run of the program left behind, its output cut into lines. The status stays -1 until a
// run fills it in, a value none of the tests expect.
struct Outcome {
    int status = -1;
    QStringList out;
    QStringList err;
};

Outcome run(const QStringList &arguments, QString *raw = nullptr)
{
    const test::CommandLineRun r = test::runQuadrivo(arguments);
    // Taken before the text is cut into lines, for tests that look at the line ends themselves.
    if (raw)
        *raw = r.out;
    Outcome outcome{r.status, test::linesOf(r.out), test::linesOf(r.err)};
    // Empty lines go, so out[0] is the batch's header and out[n] its nth data row. The tests below
    // index by this.
    outcome.out.removeAll(QString());
    outcome.err.removeAll(QString());
    return outcome;
}

// The numbers --sheet prints for a point, in the batch's column order.
QStringList sheetNumbers(const QString &lat, const QString &lon, const QString &datum)
{
    // The expected numbers come from a second run through --sheet, so the batch is held to the
    // program's own answer and not to a copied list.
    const Outcome r = run({"--sheet", lat, lon, "--datum", datum});
    QStringList numbers;
    // The number is the second tab-separated field of each of the first ten lines. If --sheet
    // refuses the point there are fewer lines and the list comes out short, which the caller's
    // check for ten catches.
    for (int i = 0; i < 10 && i < r.out.size(); ++i)
        numbers << r.out[i].section('\t', 1, 1);
    return numbers;
}

} // namespace

TEST(CsvReader, ReadsWhatRfc4180Writes)
{
    const struct {
        const char *name;
        std::string text;
        Records records;
    } rows[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF, no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"lone CR", "a\r1\r", {{"a"}, {"1"}}},
        {"byte order mark", "\xEF\xBB\xBFlat,lon\n", {{"lat", "lon"}}},
        {"quoted comma, quote and line end",
         "\"Delhi, \"\"Old\"\"\",\"two\r\nlines\"\n",
         {{"Delhi, \"Old\"", "two\r\nlines"}}},
        {"empty fields", ",,\n\"\"\n", {{"", "", ""}, {""}}},
        {"blank lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"quote inside a bare field is data", "ab\"c,d\n", {{"ab\"c", "d"}}},
    };
    for (const auto &row : rows) {
        // Chunks of 1, 2 and 3 bytes put the breaks inside a CRLF, a doubled quote and the
        // three-byte order mark, where the reader must remember its state between calls. The last
        // size hands over each text at once.
        for (const int64_t chunk : {int64_t(1), int64_t(2), int64_t(3), int64_t(1 << 20)}) {
            SCOPED_TRACE(std::string(row.name) + ", chunk " + std::to_string(chunk));
            std::vector<CsvFault> faults;
            EXPECT_EQ(readAll(row.text, chunk, &faults), row.records);
            for (const CsvFault f : faults)
                EXPECT_EQ(f, CsvFault::None);
        }
    }
    // Two texts with mixed line ends: the first line end decides, so CRLF then LF counts as CRLF,
    // and LF then CRLF does not.
    bool crlf = false;
    readAll("a\r\nb\n", 1, nullptr, &crlf);
    EXPECT_TRUE(crlf);
    readAll("a\nb\r\n", 1, nullptr, &crlf);
    EXPECT_FALSE(crlf);
}

TEST(CsvReader, MarksBrokenRecordsAndGoesOn)
{
    std::vector<CsvFault> faults;
    // In the first record the quote closes after ab and more text follows: the quote and the c are
    // kept as data, giving ab"c, and the comma still parts the fields. The last record's quote is
    // still open when the input ends, and it is returned with its fault all the same.
    const Records records = readAll("\"ab\"c,d\nok\n\"open", 4, &faults);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"ab\"c", "d"}));
    EXPECT_EQ(faults, (std::vector<CsvFault>{CsvFault::TextAfterQuote, CsvFault::None,
                                             CsvFault::QuoteNotClosed}));

    // A record over the limit is cut, not kept whole, and the next one is read as usual.
    std::string longRecord(5000, 'x');
    size_t at = 0;
    const std::string text = longRecord + "\nnext\n";
    CsvReader reader(
        [&](char *buffer, int64_t size) {
            const size_t n = std::min<size_t>(size_t(size), text.size() - at);
            std::copy_n(text.data() + at, n, buffer);
            at += n;
            return int64_t(n);
        },
        1000);
    std::vector<std::string> fields;
    ASSERT_EQ(reader.next(fields), CsvReader::Status::Record);
    EXPECT_EQ(reader.fault(), CsvFault::TooLong);
    // The reader was given a limit of 1000, so 1000 of the 5000 bytes are kept. The other 4000
    // must be passed over up to the line end, or they would turn up as the next record in place of
    // "next".
    EXPECT_EQ(fields[0].size(), 1000u);
    ASSERT_EQ(reader.next(fields), CsvReader::Status::Record);
    EXPECT_EQ(fields, std::vector<std::string>{"next"});
    EXPECT_EQ(reader.next(fields), CsvReader::Status::End);
}

TEST(CsvWriter, QuotesOnlyWhereNeededAndReadsBack)
{
    const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    std::string text;
    // The last argument asks for CRLF after the record. It does not touch the LF inside
    // "two\nlines", which must come back as it was, and the empty last field needs no quotes
    // because the comma before it shows that it is there.
    appendCsvRecord(text, fields, true);
    EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
    EXPECT_EQ(readAll(text, 3), Records{fields});
    text.clear();
    // Written bare, a single empty field would be an empty line, which readAll skips as blank, so
    // the writer has to mark it.
    appendCsvRecord(text, {""}, false);
    EXPECT_EQ(readAll(text, 3), (Records{{""}})) << "one empty field is not a blank line";
    // A file that began with two marks: the reader drops one, the writer keeps the other.
    text.clear();
    // The mark here is part of the first field. At the very start of a file the reader would take
    // a bare one for the file's own mark and return "lat", so the round trip holds only if the
    // writer guards it.
    const Records marked = {{"\xEF\xBB\xBFlat", "lon"}};
    appendCsvRecord(text, marked.front(), false);
    EXPECT_EQ(readAll(text, 3), marked);
}

// Good and bad rows side by side: every input column kept in order, the good rows' numbers the
// ones --sheet prints for the same point, each bad row's reason in its error column, the rest
// of the file answered all the same.
TEST(Batch, GoodAndBadRows)
{
    QTemporaryDir dir;
    const QString input = test::writeFile(dir, "points.csv",
                                          "name,lat,lon,datum\n"
                                          "\"Udaipur, \"\"south\"\"\",24:25:0,73:25:0,\n"
                                          "Delhi,28.6,77.2495,WGS84\n"
                                          "Dehradun,30°19'N,78.03,everest\n"
                                          "bad latitude,abc,73,\n"
                                          "outside,2,70,\n"
                                          "bad datum,24,73,nad27\n"
                                          "Port Blair,11.67,92.73,wgs84\n"
                                          "short,24\n"
                                          "Shimla,31.1048,77.1734,wgs84\n");
    const Outcome r = run({"--batch", input});
    // Status 1 means the file was answered but some rows were not. A file answered in full gives
    // 0, and one refused as a whole gives 2.
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.out.size(), 10);
    EXPECT_EQ(r.out[0], "name,lat,lon,datum,old_1m,old_250k,old_125k,old_50k,old_25k,open_1m,"
                        "open_250k,open_50k,open_25k,open_10k,error");
    const struct {
        int line;
        // The datum that --sheet is told, not the cell's text: row 1 leaves the cell empty and is
        // read as everest, and row 2 writes WGS84 in capitals.
        QString lat, lon, datum;
    } good[] = {{1, "24:25:0", "73:25:0", "everest"},
                {2, "28.6", "77.2495", "wgs84"},
                {9, "31.1048", "77.1734", "wgs84"}};
    for (const auto &g : good) {
        SCOPED_TRACE(g.line);
        const QStringList expected = sheetNumbers(g.lat, g.lon, g.datum);
        ASSERT_EQ(expected.size(), 10);
        // The comma at the end closes the tenth number and leaves the error column empty, so this
        // also checks that a good row carries no reason.
        EXPECT_TRUE(r.out[g.line].endsWith("," + expected.join(',') + ","))
            << r.out[g.line].toStdString();
    }
    // The name is quoted again on the way out, and the two commas after 73:25:0 are the datum
    // cell, still empty: the default datum is used but not written into the input's columns.
    EXPECT_TRUE(r.out[1].startsWith("\"Udaipur, \"\"south\"\"\",24:25:0,73:25:0,,45,45H,45H/SW,"
                                    "45H/7,45H/7/NE,G43,G43T,G43T7,G43T7NE,G43T7I,"));
    // The DMS form with a hemisphere letter is not one --sheet reads either.
    const struct {
        int line;
        const char *says;
    } bad[] = {{3, "latitude"}, {4, "latitude"}, {5, "outside the index map"},
               {6, "nad27"},    {7, "Andaman"},  {8, "2 fields"}};
    for (const auto &b : bad) {
        SCOPED_TRACE(b.line);
        EXPECT_TRUE(r.out[b.line].contains(b.says)) << r.out[b.line].toStdString();
    }
    // Port Blair: the Open Series' numbers come from its WGS 84 point; the old series' cannot.
    EXPECT_TRUE(r.out[7].contains(",-,-,-,-,-,")) << r.out[7].toStdString();
    // The row has 2 of 4 fields, so two empty ones are added. Without them its error would stand
    // under the wrong heading.
    EXPECT_TRUE(r.out[8].startsWith("short,24,,")) << "filled out to the header's columns";
    ASSERT_EQ(r.err.size(), 1);
    // Rows 3 to 8 are the six without a full answer, Port Blair among them although its Open
    // Series numbers are given. The header is not counted in the nine.
    EXPECT_TRUE(r.err[0].contains("6 of 9")) << r.err[0].toStdString();
}

// A header in another order, CRLF line ends and a byte order mark, as a spreadsheet saves it;
// the output ends its lines as the input does. Places come by name.
TEST(Batch, HeaderOrderLineEndsAndPlaces)
{
    QTemporaryDir dir;
    const QString input = test::writeFile(dir, "points.csv",
                                          "\xEF\xBB\xBF"
                                          "Lon,id,DATUM,Lat\r\n"
                                          "73.4167,7,everest,24.4167\r\n");
    QString raw;
    const Outcome r = run({"--batch", input}, &raw);
    EXPECT_EQ(r.status, 0);
    // Column names are matched without regard to case, and the output repeats them as the input
    // spells and orders them.
    EXPECT_TRUE(raw.startsWith("Lon,id,DATUM,Lat,old_1m,")) << raw.toStdString();
    // One for the header and one for the single row, the last line being ended too.
    EXPECT_EQ(raw.count("\r\n"), 2);
    // 73.4167 and 24.4167 are 73:25 and 24:25 in decimal degrees, so the sheets are those of the
    // point in GoodAndBadRows.
    EXPECT_TRUE(r.out[1].startsWith("73.4167,7,everest,24.4167,45,45H,45H/SW,45H/7,45H/7/NE,"));
    EXPECT_TRUE(r.out[1].endsWith(","));

    const QString places = test::writeFile(dir, "places.csv",
                                           "place,lat,lon\n"
                                           "Dehradun,,\n"
                                           ",24:25,73:25\n"
                                           "Nowhere-on-earth-xyz,,\n");
    // Place and coordinates may share a file: row 1 is found by its name, and row 2, with no name,
    // by its latitude and longitude. The unknown name in row 3 makes the status 1.
    const Outcome p = run({"--batch", places});
    EXPECT_EQ(p.status, 1);
    ASSERT_EQ(p.out.size(), 4);
    EXPECT_TRUE(p.out[1].contains(",53J/3,")) << p.out[1].toStdString();
    EXPECT_TRUE(p.out[2].contains(",45H/7,")) << p.out[2].toStdString();
    EXPECT_TRUE(p.out[3].contains("no place is named")) << p.out[3].toStdString();
}

// Places by the names people type; Nepal's have old-series numbers and words for the Open Series.
TEST(Batch, PlacesByTheirOtherNamesAndNepal)
{
    QTemporaryDir dir;
    const QString places =
        test::writeFile(dir, "places.csv",
                        "place\n"
                        "Poona\n"
                        "Simla\n"
                        "\xE0\xA4\xAC\xE0\xA4\xAE\xE0\xA5\x8D\xE0\xA4\xAC\xE0\xA4\x88\n" // बम्बई
                        "Kathmandu\n"
                        "Manali\n");
    const Outcome r = run({"--batch", places});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.out.size(), 6);
    // The name stays as typed, and the place column alone is enough of a header.
    EXPECT_EQ(r.out[1], "Poona,47,47F,47F/NE,47F/14,47F/14/SW,E43,E43H,E43H14,E43H14SW,E43H14W,");
    EXPECT_TRUE(r.out[2].startsWith("Simla,53,53E,")) << r.out[2].toStdString();
    EXPECT_TRUE(r.out[2].endsWith(",")) << r.out[2].toStdString();
    EXPECT_TRUE(r.out[3].contains(",47A/16,")) << r.out[3].toStdString();
    // The six commas are five empty Open Series columns and the start of the error column. The
    // error is quoted because it holds a comma itself.
    EXPECT_EQ(r.out[4], "Kathmandu,72,72E,72E/NW,72E/6,72E/6/NW,,,,,,\"Kathmandu lies in Nepal, "
                        "which the Open Series does not cover: it has no Open Series sheets\"");
    EXPECT_TRUE(r.out[5].contains("several places are named")) << r.out[5].toStdString();
}

TEST(Batch, RefusesInputItCannotUse)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        const char *says;
    } rows[] = {
        {"empty", "", "empty"},
        {"blank lines only", "\n\r\n", "empty"},
        {"no point columns", "name,x,y\nA,1,2\n", "header"},
        {"lat without lon", "lat,name\n24,A\n", "header"},
    };
    // One path serves all the rows, and each must leave it absent: a refused batch creates no
    // output file, not even an empty one.
    const QString output = dir.filePath("out.csv");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r =
            run({"--batch", test::writeFile(dir, "in.csv", row.bytes), "--output", output});
        EXPECT_EQ(r.status, 2);
        ASSERT_EQ(r.err.size(), 1);
        EXPECT_TRUE(r.err[0].contains(row.says)) << r.err[0].toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
    // An input file that cannot be opened gives the same status as one that cannot be used.
    EXPECT_EQ(run({"--batch", dir.filePath("missing.csv")}).status, 2);

    // A header alone is a file of no rows, answered.
    const Outcome header = run({"--batch", test::writeFile(dir, "h.csv", "lat,lon\n")});
    EXPECT_EQ(header.status, 0);
    EXPECT_EQ(header.out.size(), 1);
}

TEST(Batch, WritesTheOutputFileWhole)
{
    QTemporaryDir dir;
    const QString input = test::writeFile(dir, "in.csv", "lat,lon\n24:25,73:25\n");
    const QString output = dir.filePath("out.csv");
    const Outcome r = run({"--batch", input, "--output", output});
    EXPECT_EQ(r.status, 0);
    // With --output nothing goes to standard output, so the records are found in one place only.
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("lat,lon,old_1m"));
    // An output that cannot be created is a refusal too, though the input is good.
    EXPECT_EQ(run({"--batch", input, "--output", dir.filePath("no/such/folder.csv")}).status, 2);
}

// The batch works the numbers out directly, without the near-edge sampling of ReadPoint; they
// must still be the ones ReadPoint (and so --sheet) gives, in both datums, over the whole map.
TEST(Batch, NumbersAreReadPointsNumbers)
{
    // A fixed seed gives the same points on each run with the same standard library, so a failing
    // row can be looked at again.
    std::mt19937 random(20240611);
    // Bounds in whole seconds, both ends included: 8:00:00 to 34:59:59 here, and 68:00:00 to
    // 96:59:59 for the longitude.
    std::uniform_int_distribution<int> lat(8 * 3600, 35 * 3600 - 1);
    std::uniform_int_distribution<int> lon(68 * 3600, 97 * 3600 - 1);
    std::string csv = "lat,lon,datum\n";
    std::vector<std::pair<GeoPoint, Datum>> points;
    for (int i = 0; i < 400; ++i) {
        // Whole seconds can be written as degrees:minutes:seconds without rounding, so the batch
        // reads the very point kept in points: 87900 becomes 24:25:0. A rounded decimal could fall
        // on the other side of a sheet's edge.
        const DmsAngle a = SecondsToDms(lat(random));
        const DmsAngle o = SecondsToDms(lon(random));
        // Even rows are Everest and odd ones WGS 84, 200 of each.
        const Datum datum = i % 2 ? Datum::Wgs84 : Datum::Everest;
        csv += std::to_string(a.Degrees) + ":" + std::to_string(a.Minutes) + ":" +
               std::to_string(a.Seconds) + "," + std::to_string(o.Degrees) + ":" +
               std::to_string(o.Minutes) + ":" + std::to_string(o.Seconds) + "," +
               (datum == Datum::Wgs84 ? "wgs84" : "everest") + "\n";
        points.push_back({{ToDegrees(a), ToDegrees(o)}, datum});
    }
    size_t at = 0;
    std::string written;
    QString errText;
    QTextStream err(&errText);
    BatchSummary summary;
    // Called directly with a source and a sink in memory, so 400 points need no files and no run
    // of the program for each.
    ProcessBatch(
        [&](char *buffer, int64_t size) {
            const size_t n = std::min<size_t>(size_t(size), csv.size() - at);
            std::copy_n(csv.data() + at, n, buffer);
            at += n;
            return int64_t(n);
        },
        [&](std::string_view bytes) {
            // The sink adds to what is there, since the output may come in several pieces, and
            // returns true to say that the bytes were taken.
            written.append(bytes);
            return true;
        },
        err, summary);
    EXPECT_EQ(summary.rows, 400);
    const Records rows = readAll(written, 1 << 20);
    // The 400 points and the header, which is why points[i] is compared with rows[i + 1] below.
    ASSERT_EQ(rows.size(), 401u);
    for (size_t i = 0; i < points.size(); ++i) {
        const PointReading reading =
            ReadPoint(points[i].first, points[i].second, DatumConverter::shared());
        for (size_t s = 0; s < reading.Lines.size(); ++s) {
            // A series without a number for the point has an empty Number in the reading, where
            // the batch writes "-".
            const std::string expected =
                reading.Lines[s].Number.empty() ? "-" : reading.Lines[s].Number;
            // Columns 0 to 2 are the input's lat, lon and datum, so the sheet numbers start at 3.
            // The reading's Lines must keep the order of the batch's columns, or numbers would be
            // compared across series.
            ASSERT_EQ(rows[i + 1][3 + s], expected) << "row " << i + 1 << ", column " << s;
        }
    }
}
