// SPDX-License-Identifier: MIT
#include "cli/batch.h"
#include "export/file_failure.h"

#include "cli/command_output.h"
#include "cli/series_keys.h"
#include "numbering/numbering_system.h"
#include "numbering/quote_text.h"
#include "session/numbering_words.h"
#include "session/place_search_model.h"
#include "session/point_entry.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

namespace quadrivo {

namespace {

// The command line's words, in its own translation context.
struct CommandLine {
    // Supplies the static tr() with "CommandLine" as its context, which lets the free functions
    // here translate text without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Reduces header names and datum words to one spelling: spaces, tabs, hyphens and underscores go,
// and A to Z become lower case. "Wgs-84" and "WGS 84" both give "wgs84". Other bytes pass
// unchanged, so UTF-8 text is not damaged.
std::string folded(std::string_view text)
{
    std::string key;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '-' && c != '_')
            key.push_back(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return key;
}

// Empty text counts as blank too, since all_of holds for an empty range; a column that the header
// lacks therefore reads as blank.
bool blankText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Positions of the known columns in a row, counted from 0, with -1 for one the header does not
// name. width is the header's own field count, taken before the batch columns are added, and each
// row is checked against it.
struct Columns {
    int lat = -1;
    int lon = -1;
    int name = -1;
    int datum = -1;
    int place = -1;
    size_t width = 0;
};

// Matches each header field by its folded name. "Latitude,LON,lat" gives lat 0, lon 1 and width 3;
// the third field is only copied through. Unknown names leave the pointer null and are no error.
Columns readHeader(const std::vector<std::string> &header)
{
    Columns c;
    c.width = header.size();
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string key = folded(header[i]);
        int *column = nullptr;
        if (key == "lat" || key == "latitude")
            column = &c.lat;
        else if (key == "lon" || key == "longitude")
            column = &c.lon;
        else if (key == "name")
            column = &c.name;
        else if (key == "datum")
            column = &c.datum;
        else if (key == "place")
            column = &c.place;
        // The first column of a name counts; a later namesake is carried along as data.
        if (column && *column < 0)
            *column = int(i);
    }
    return c;
}

// An empty result means no fault, and ProcessBatch relies on that to decide whether the row may
// still be worked out.
QString csvFaultText(CsvFault fault)
{
    switch (fault) {
    case CsvFault::None:
        return {};
    case CsvFault::QuoteNotClosed:
        return CommandLine::tr("a quoted field is not closed before the end of the input");
    case CsvFault::TextAfterQuote:
        return CommandLine::tr("text after the closing quote of a field");
    case CsvFault::TooLong:
        return CommandLine::tr("the row is too long; the rest of it was left out");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Works out one row's numbers into the added columns (none when the row is refused before
// them); returns the error text, empty when all were given.
class RowReader {
public:
    RowReader(const Columns &columns) : m_columns(columns) {}

    // The checks run from cheap to costly and the first failure ends the row. An empty return
    // means success. A non-empty one may still come with usable numbers, as for a place without an
    // open series, so the caller must keep whatever numbers holds.
    QString read(const std::vector<std::string> &row, std::vector<std::string> &numbers)
    {
        numbers.clear();
        // A column the header lacks gives an empty view, the same as an empty field, so optional
        // columns need no separate test. The view points into row and must not outlive it.
        const auto field = [&row](int column) -> std::string_view {
            return column >= 0 && size_t(column) < row.size()
                       ? std::string_view(row[size_t(column)])
                       : std::string_view();
        };
        // Everest is the default for a blank or absent datum. datumGiven records whether the row
        // said so itself, because a place accepts the default but refuses an Everest that was
        // written out.
        Datum datum = Datum::Everest;
        bool datumGiven = false;
        if (const std::string key = folded(field(m_columns.datum)); key == DatumKey(Datum::Wgs84)) {
            datum = Datum::Wgs84;
            datumGiven = true;
        } else if (key == DatumKey(Datum::Everest)) {
            datumGiven = true;
        } else if (!key.empty()) {
            return CommandLine::tr("datum must be everest or wgs84, not %1")
                .arg(QString::fromStdString(QuoteForMessage(std::string(field(m_columns.datum)))));
        }

        // A row of a file with both kinds of columns takes the place when lat and lon are blank.
        const bool byPlace = m_columns.place >= 0 &&
                             (m_columns.lat < 0 || m_columns.lon < 0 ||
                              (blankText(field(m_columns.lat)) && blankText(field(m_columns.lon))));
        // The point exactly as the row gives it; each number from the second that holds it.
        if (byPlace) {
            // Testing the datum alone would refuse every place whose row leaves the datum blank,
            // since it then still holds the Everest default.
            if (datumGiven && datum != Datum::Wgs84)
                return CommandLine::tr("a place is given in WGS 84, not Everest");
            if (QString error = readPlace(field(m_columns.place)); !error.isEmpty())
                return error;
        } else if (const EntryFault fault = m_entry.readCoordinatesUtf8(
                       field(m_columns.lat), field(m_columns.lon), datum)) {
            return entryFaultText(fault);
        }
        if (!m_entry.inIndexArea())
            return outsideIndexAreaText(CommandLine::tr("the point"));

        // Each series from the point in its own datum, as --sheet gives them; the numbers only
        // (no sheets across a near edge), which keeps a row to a few microseconds.
        DatumFault fault;
        if (!m_entry.sheetNumbers(numbers, fault))
            return datumFaultText(fault);
        // Blanks the numbers of the systems marked IndiaOnly and keeps the others. column runs
        // over systems and series in the same order as BatchColumns(), so it must advance for
        // systems that are kept as well. The row still returns an error text and so counts as
        // failed.
        if (byPlace && !m_place->hasOpenSeries()) {
            size_t column = 0;
            for (const NumberingSystem &system : NumberingSystems)
                for (size_t k = 0; k < system.Series.size(); ++k, ++column)
                    if (system.IndiaOnly && column < numbers.size())
                        numbers[column].clear();
            return noOpenSeriesText(*m_place);
        }
        return {};
    }

private:
    // Sets m_place and m_entry together on success; on failure both keep what an earlier row left,
    // so read() must return at once.
    QString readPlace(std::string_view field)
    {
        // Lists repeat their places: a name read once is not looked up again.
        const std::string key(field);
        // The key is the field's raw bytes, so the same name with an extra space gets its own
        // entry. Failed lookups are stored too, which spares a repeated bad name a second search.
        auto known = m_known.find(key);
        if (known == m_known.end()) {
            // Emptying the whole cache at 4096 names bounds its memory however long the input is.
            // The iterator is invalid after clear(), but emplace() assigns it anew.
            if (m_known.size() >= kKnownNames)
                m_known.clear();
            known = m_known.emplace(key, lookUp(field)).first;
        }
        const KnownName &name = known->second;
        if (name.place < 0)
            return name.error;
        m_place = &m_places.places().places()[size_t(name.place)];
        m_entry.choosePlace(*m_place, name.label);
        return {};
    }

    // Either place is an index and error is empty, or place is -1 and error says why.
    struct KnownName {
        int place = -1;
        QString label; // of the place
        QString error; // when there is no one place
    };
    static constexpr size_t kKnownNames = 4096;

    // Namesakes are tested before the missing place, so an ambiguous name gets the advice to add a
    // state, with the first candidate as the example, and not the message that nothing matched.
    KnownName lookUp(std::string_view field) const
    {
        const QString name = QString::fromUtf8(field.data(), qsizetype(field.size())).trimmed();
        if (name.isEmpty())
            return {-1, {}, CommandLine::tr("no lat and lon, nor a place")};
        // The nearest spellings of a name that matches nothing cost too much for every bad row.
        const PlaceSearchModel::Resolution found = m_places.resolve(name, false);
        const QString shown = QString::fromStdString(QuoteForMessage(name.toStdString()));
        const PlaceIndex &places = m_places.places();
        if (!found.namesakes.empty())
            return {-1,
                    {},
                    CommandLine::tr("several places are named %1; add the state, e.g. %2")
                        .arg(shown, PlaceLabelShown(places, found.namesakes.front()))};
        if (found.place < 0)
            return {
                -1,
                {},
                CommandLine::tr("no place is named %1; write the name in Roman or in Devanagari")
                    .arg(shown)};
        return {found.place, places.label(found.place), {}};
    }

    Columns m_columns;
    const Place *m_place = nullptr; // the row's place, when it was given by name
    std::unordered_map<std::string, KnownName> m_known;
    // Reused for all rows; each row sets its point through choosePlace or readCoordinatesUtf8
    // before anything is read from it.
    PointEntry m_entry;
    PlaceSearchModel m_places;
};

} // namespace

// Built once, on the first call. "error" must stay last: ProcessBatch takes the size less one as
// the count of number columns and appends the error text after them.
const std::vector<std::string> &BatchColumns()
{
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (const NumberingSystem &system : NumberingSystems)
            for (const SeriesFacts &facts : system.Series)
                names.push_back(std::string(system.Key) + "_" + ScaleKey(facts.Series));
        names.emplace_back("error");
        return names;
    }();
    return columns;
}

int ProcessBatch(const CsvReader::ReadFn &read, const std::function<bool(std::string_view)> &write,
                 QTextStream &err, BatchSummary &summary)
{
    CsvReader reader(read);
    std::vector<std::string> fields;
    CsvReader::Status status;
    // Blank lines before the header are skipped, so the first record with content is the header.
    do
        status = reader.next(fields);
    while (status == CsvReader::Status::Record && reader.blank());
    if (status != CsvReader::Status::Record) {
        err << "quadrivo: "
            << (status == CsvReader::Status::End
                    ? CommandLine::tr("the input is empty; it needs a header line such as "
                                      "lat,lon or name,place")
                    : CommandLine::tr("the input could not be read"))
            << Qt::endl;
        return 2;
    }
    const Columns columns = readHeader(fields);
    // A place column is enough alone, but lat without lon, or lon without lat, is not.
    if ((columns.lat < 0 || columns.lon < 0) && columns.place < 0) {
        std::string shown;
        appendCsvRecord(shown, fields, false);
        // Takes off the record's closing line break, a single character because CRLF was not asked
        // for, so that the header can be quoted within the message.
        shown.pop_back();
        err << "quadrivo: "
            << CommandLine::tr("the header names neither lat and lon nor place columns: %1")
                   .arg(QString::fromStdString(QuoteForMessage(shown)))
            << Qt::endl;
        return 2;
    }
    // Read once the header is in, then used for every record written, so the output keeps the line
    // ends the header had.
    const bool crlf = reader.crlf();
    std::string text;
    fields.insert(fields.end(), BatchColumns().begin(), BatchColumns().end());
    appendCsvRecord(text, fields, crlf);
    if (!write(text))
        return 1;

    RowReader rows(columns);
    std::vector<std::string> numbers;
    while ((status = reader.next(fields)) == CsvReader::Status::Record) {
        if (reader.blank())
            continue;
        ++summary.rows;
        // The first reason found is the one reported: a CSV fault, then a wrong field count, then
        // whatever the row reader finds. With a header of three fields, a row of two is refused,
        // padded with one empty field and given blank numbers.
        QString error = csvFaultText(reader.fault());
        if (error.isEmpty() && fields.size() != columns.width)
            error =
                CommandLine::tr("the row has %n fields, the header %1", nullptr, int(fields.size()))
                    .arg(columns.width);
        if (error.isEmpty())
            error = rows.read(fields, numbers);
        else
            numbers.clear();
        // A row refused before its numbers gets blank ones.
        numbers.resize(BatchColumns().size() - 1);
        // Short rows are filled out and long ones cut to the header, so every row has the same
        // columns; the error says so.
        fields.resize(columns.width);
        // fields now has exactly the header's width, so the numbers and the error land under their
        // own headings.
        fields.insert(fields.end(), numbers.begin(), numbers.end());
        fields.push_back(error.toStdString());
        if (!error.isEmpty())
            ++summary.failed;
        text.clear();
        appendCsvRecord(text, fields, crlf);
        if (!write(text))
            return 1;
    }
    // Rows may already have been written by now; the result 2 tells runBatch to discard them.
    if (status == CsvReader::Status::ReadError) {
        err << "quadrivo: " << CommandLine::tr("the input could not be read to its end")
            << Qt::endl;
        return 2;
    }
    return summary.failed > 0 ? 1 : 0;
}

int runBatch(const QString &input, const QString &output, QTextStream &out, QTextStream &err)
{
    QFile file(input);
    const bool opened =
        input == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        err << "quadrivo: "
            << CommandLine::tr("cannot read \"%1\": %2")
                   .arg(input, FileFailureText(file, FileAccess::Read))
            << Qt::endl;
        return 2;
    }
    // Opened only after the input has opened, so an unreadable input leaves the output untouched.
    CommandOutput target(output, out);
    QString reason;
    if (!target.open(reason)) {
        err << "quadrivo: " << CommandLine::tr("cannot write \"%1\": %2").arg(output, reason)
            << Qt::endl;
        return 2;
    }
    BatchSummary summary;
    // ProcessBatch returns 1 both for failed rows and for a failed write; this flag tells the two
    // apart.
    bool written = true;
    const int status = ProcessBatch(
        [&file](char *buffer, int64_t size) { return int64_t(file.read(buffer, size)); },
        [&](std::string_view bytes) { return written = target.write(bytes); }, err, summary);
    // ProcessBatch has already put its line on err, so nothing is added here.
    if (status == 2) {
        target.cancel();
        return 2;
    }
    // commit() is tried only when every write succeeded; failed rows alone do not prevent it,
    // since their error column belongs to the result.
    if (!written || !target.commit(reason)) {
        target.cancel();
        err << "quadrivo: "
            << CommandLine::tr("cannot write \"%1\": %2")
                   .arg(target.toFile() ? output : CommandLine::tr("standard output"), reason)
            << Qt::endl;
        return 1;
    }
    // The plural form takes an int, so the 64-bit count is capped at INT_MAX; the total goes in
    // through arg() uncapped.
    if (summary.failed > 0)
        err << "quadrivo: "
            << CommandLine::tr("%n of %1 rows have no sheet numbers or not all of them; their "
                               "error column says why",
                               nullptr, int(std::min<int64_t>(summary.failed, INT_MAX)))
                   .arg(summary.rows)
            << Qt::endl;
    return summary.failed > 0 ? 1 : 0;
}

} // namespace quadrivo
