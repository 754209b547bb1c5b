// SPDX-License-Identifier: MIT
// The commands that take a point: --sheet (and --place alone) and --walkthrough.
#include "cli/commands.h"
#include "cli/headless_walkthrough.h"
#include "cli/series_keys.h"
#include "numbering/numbering_system.h"
#include "numbering/quote_text.h"
#include "session/numbering_words.h"
#include "session/place_search_model.h"
#include "session/point_entry.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace quadrivo {

namespace {

// The command line's words, translated in their own context.
struct CommandLine {
    // The macro adds a static tr() whose context is the name given here. Translations are looked
    // up under that name, so renaming it would leave these messages untranslated until the
    // catalogues follow.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The index is used unchecked, so callers pass only indexes that a resolution delivered and, for
// its place field, only after testing that it is not negative. The same object shape serves the
// chosen place, the others sharing its name and the list of namesakes.
QJsonObject placeJson(const PlaceIndex &places, int index)
{
    const Place &place = places.places()[size_t(index)];
    return {{"name", place.name},           {"state", place.state},  {"country", place.country},
            {"label", places.label(index)}, {"lat", place.latitude}, {"lon", place.longitude}};
}

// Null when the resolution holds no place, as after LAT LON or --utm. Otherwise it points into the
// shared index, so the caller must not delete it.
const Place *placeOf(const PlaceSearchModel::Resolution &found)
{
    return found.place >= 0 ? &SharedPlaces().places()[size_t(found.place)] : nullptr;
}

// The notes a place brings: the others its other name is shared with, a country without Open
// Series sheets.
QStringList placeNotes(const PlaceSearchModel::Resolution &found)
{
    QStringList notes;
    const Place *place = placeOf(found);
    if (!place)
        return notes;
    // takeLast() below needs a non-empty list, which this test guarantees. With others A, B and C,
    // C is taken off, A and B are joined as "A; B", and the translated separator and C follow;
    // with A alone the text is just A.
    if (!found.others.empty()) {
        QStringList others;
        for (const int index : found.others)
            others << PlaceLabelShown(SharedPlaces(), index);
        // The labels hold commas; Hindi says "X और Y" before the last.
        QString named = others.takeLast();
        if (!others.isEmpty())
            named = others.join("; ") +
                    CommandLine::tr("; ", "before the last of the places a name also names") +
                    named;
        notes << CommandLine::tr("%1 is also a name of %2")
                     .arg(QString::fromStdString(QuoteForMessage(found.alternate.toStdString())),
                          named);
    }
    if (!place->hasOpenSeries())
        notes << noOpenSeriesText(*place);
    return notes;
}

// A place outside India has no Open Series sheets: its lines carry no number.
void dropOpenSeries(const PlaceSearchModel::Resolution &found, PointReading &reading)
{
    const Place *place = placeOf(found);
    if (place && !place->hasOpenSeries())
        dropOpenSeriesLines(reading);
}

// --place NAME; when several places share the name they are listed on out, to choose from.
bool readPlace(const CommandContext &c, PointEntry &entry, PlaceSearchModel::Resolution &found)
{
    const QString name = c.value(&Options::place);
    found = PlaceSearchModel().resolve(name);
    const PlaceIndex &places = SharedPlaces();
    const QString shown = QString::fromStdString(QuoteForMessage(name.toStdString()));
    if (found.place >= 0) {
        // The entry takes the point before the area test, because inIndexArea() and placeName()
        // both answer from the entry. After a refusal the entry therefore still holds the refused
        // place, and only the return value tells the caller not to use it.
        entry.choosePlace(places.places()[size_t(found.place)], places.label(found.place));
        if (!entry.inIndexArea()) {
            refuse(c.err,
                   outsideIndexAreaText(CommandLine::tr("the place %1").arg(entry.placeName())));
            return false;
        }
        return true;
    }
    // An ambiguous name is still a refusal: the candidates go to out in the format asked for, one
    // line goes to err, and the false return makes the command end with 2. A JSON reader gets an
    // object with "namesakes" instead of the usual "systems".
    if (!found.namesakes.empty()) {
        if (c.isSet(&Options::json)) {
            QJsonArray namesakes;
            for (const int index : found.namesakes)
                namesakes.append(placeJson(places, index));
            writeJson(c.out, {{"namesakes", namesakes}});
        } else {
            for (const int index : found.namesakes) {
                const Place &place = places.places()[size_t(index)];
                c.out << "Place" << '\t' << places.label(index) << '\t'
                      << QString::number(place.latitude, 'f', 5) << '\t'
                      << QString::number(place.longitude, 'f', 5) << '\n';
            }
            // Flushed before the refusal, so that the list stands ahead of the line that refers to
            // it when both streams share a terminal.
            c.out.flush();
        }
        // Both texts go into one arg() call, which fills the markers in a single pass. A "%2"
        // inside the typed name is thus left as typed instead of being replaced by the label.
        refuse(c.err,
               CommandLine::tr("several places are named %1; add the state, e.g. --place \"%2\"")
                   .arg(shown, PlaceLabelShown(places, found.namesakes.front())));
        return false;
    }
    refuse(c.err,
           found.closest.isEmpty()
               ? CommandLine::tr("no place is named %1; write the name in Roman or in Devanagari")
                     .arg(shown)
               : CommandLine::tr("no one place is named %1; did you mean: %2?")
                     .arg(shown, found.closest.join("; ")));
    return false;
}

// LAT LON in --datum, --utm ZONE EASTING NORTHING or --place NAME, exactly as given and within
// the index map; place is what --place found, no place otherwise. One line on err when not.
bool readPoint(const CommandContext &c, PointEntry &entry, PlaceSearchModel::Resolution &place)
{
    // Cleared first, so that every way out except a resolved --place leaves no place behind for
    // the notes and the Open Series rule to act on.
    place = {};
    const QStringList positional = c.positional();
    Datum datum = Datum::Everest;
    // Read ahead of the three forms of input, so a misspelt --datum is refused even where the
    // datum would not be used.
    if (!readDatum(c, datum))
        return false;
    // The datum variable holds a value whether or not the user chose one, so the conflicts below
    // need this flag too. "--place X" passes, "--place X --datum wgs84" passes as well because it
    // only repeats what holds anyway, and "--place X --datum everest" is refused.
    const bool datumGiven = c.isSet(&Options::datum);
    if (c.isSet(&Options::place)) {
        if (c.isSet(&Options::utm) || !positional.isEmpty() ||
            (datumGiven && datum != Datum::Wgs84)) {
            refuse(c.err, CommandLine::tr("--place gives the point alone, in WGS 84: no LAT LON, "
                                          "--utm or --datum everest beside it"));
            return false;
        }
        return readPlace(c, entry, place);
    }
    EntryFault fault;
    if (c.isSet(&Options::utm)) {
        if (datumGiven && datum != Datum::Wgs84) {
            refuse(c.err, CommandLine::tr("--utm positions are WGS 84, not Everest"));
            return false;
        }
        if (positional.size() == 2)
            fault = entry.readUtm(c.value(&Options::utm), positional[0], positional[1]);
        else
            fault.kind = EntryFault::Kind::UtmArguments;
    } else {
        if (positional.size() != 2) {
            refuse(c.err, CommandLine::tr("expected two values, LAT and LON, but got %n", nullptr,
                                          int(positional.size())));
            return false;
        }
        fault = entry.readCoordinates(positional[0], positional[1], datum);
    }
    if (fault) {
        refuse(c.err, entryFaultText(fault));
        return false;
    }
    // Reached only by LAT LON and --utm; a place has had the same test in readPlace().
    if (!entry.inIndexArea()) {
        // As given: LAT LON as typed, a UTM position as the point it names.
        const QString shown =
            c.isSet(&Options::utm) ? pointWords(entry.point()) : positional.join(' ');
        refuse(c.err, outsideIndexAreaText(CommandLine::tr("the point %1").arg(shown)));
        return false;
    }
    return true;
}

// Relies on there being exactly two datums. Both output formats use it to choose which converted
// position to show.
Datum otherDatum(Datum datum)
{
    return datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
}

// Tab-separated lines, each opening with a key or a scale: the place if one was named, its notes,
// one line per sheet, the converted position, then the datum's notes. The place's notes come in
// ready-made, while the datum's are derived here from the reading.
void printSheetLines(QTextStream &out, const PointEntry &entry, const PointReading &reading,
                     const QStringList &placeNotes)
{
    if (!entry.placeName().isEmpty())
        out << "Place" << '\t' << entry.placeName() << '\t'
            << QString::number(entry.latitude().degrees(), 'f', 5) << '\t'
            << QString::number(entry.longitude().degrees(), 'f', 5) << '\n';
    for (const QString &note : placeNotes)
        out << "Note" << '\t' << note << '\n';
    for (const SheetLine &line : reading.Lines) {
        // The dash keeps the second column filled when the number is empty.
        out << ScaleLine(line.Series) << '\t'
            << (line.Number.empty() ? QString("-") : QString::fromStdString(line.Number));
        if (!line.NearEdge.empty()) {
            QStringList others;
            // NearEdge may list the sheet already printed in the second column; it is skipped so
            // that the line names only the alternatives. The JSON output keeps the list whole.
            for (const std::string &n : line.NearEdge)
                if (n != line.Number)
                    others << sheetNumberWords(n);
            out << '\t' << CommandLine::tr("or %1 (near an edge)").arg(others.join(", "));
        }
        out << '\n';
    }
    // The position in the other datum is asked for only when the conversion succeeded; otherwise
    // the line is left out, where the JSON has a null.
    if (reading.Converted) {
        const Datum other = otherDatum(entry.datum());
        out << DatumLineKey(other) << '\t' << QString::fromStdString(FormatPoint(reading.in(other)))
            << '\n';
    }
    for (const QString &note : datumNotes(reading))
        out << "Note" << '\t' << note << '\n';
    out.flush();
}

// The default QJsonValue is null, so "number" stays in the object as a key with no value. The text
// output differs: it prints "#" as it is and a dash for the empty number.
QJsonValue numberJson(const std::string &number)
{
    // "#" (no sheet holds the point) and "" (its coordinate in the datum is not known).
    return number.empty() || number == "#" ? QJsonValue() : QString::fromStdString(number);
}

// Some keys are optional and some are not: "place", its "others" and a sheet's "ignoring_datum"
// appear only when there is something to say, while "number" and "other_datum" are always there
// and may be null. Readers of the output depend on that difference.
QJsonObject sheetJson(const PointEntry &entry, const PlaceSearchModel::Resolution &place,
                      const PointReading &reading)
{
    QJsonObject root{{"datum", DatumKey(entry.datum())},
                     {"point", QJsonObject{{"lat", entry.latitude().degrees()},
                                           {"lon", entry.longitude().degrees()}}}};
    if (place.place >= 0) {
        QJsonObject found = placeJson(SharedPlaces(), place.place);
        if (!place.others.empty()) {
            QJsonArray others;
            for (const int index : place.others)
                others.append(placeJson(SharedPlaces(), index));
            found["others"] = others;
        }
        root["place"] = found;
    }
    QJsonArray systems;
    // Walks the table of systems and looks each series up in the reading, so the grouping and
    // order come from the table and not from the order of the reading's lines.
    for (const NumberingSystem &system : NumberingSystems) {
        QJsonArray sheets;
        for (const SeriesFacts &facts : system.Series) {
            const SheetLine *line = reading.line(facts.Series);
            QJsonArray nearEdge;
            for (const std::string &n : line->NearEdge)
                nearEdge.append(QString::fromStdString(n));
            QJsonObject sheet{{"scale", facts.ScaleName},
                              {"scale_denominator", qint64(ScaleDenominator(facts.Series))},
                              {"number", numberJson(line->Number)},
                              {"near_edge", nearEdge}};
            if (!line->IgnoringDatum.empty())
                sheet["ignoring_datum"] = QString::fromStdString(line->IgnoringDatum);
            sheets.append(sheet);
        }
        systems.append(QJsonObject{
            {"key", system.Key}, {"datum", DatumKey(DatumOfSystem(system))}, {"sheets", sheets}});
    }
    root["systems"] = systems;
    const Datum other = otherDatum(entry.datum());
    // Both branches are wrapped as QJsonValue because the conditional operator needs one common
    // type.
    root["other_datum"] = reading.Converted
                              ? QJsonValue(QJsonObject{{"datum", DatumKey(other)},
                                                       {"lat", reading.in(other).Latitude},
                                                       {"lon", reading.in(other).Longitude}})
                              : QJsonValue();
    root["notes"] = QJsonArray::fromStringList(placeNotes(place) + datumNotes(reading));
    return root;
}

// --size, --scale, --series, --speed, --out and --pdf.
bool readWalkthroughOptions(const CommandContext &c, HeadlessOptions &options)
{
    if (!c.isSet(&Options::out) && !c.isSet(&Options::pdf)) {
        refuse(c.err, CommandLine::tr("--walkthrough needs --out DIR, --pdf FILE or both"));
        return false;
    }
    options.outDir = c.value(&Options::out);
    options.pdfPath = c.value(&Options::pdf);
    // In HeadlessOptions an empty name means no such output. Without this test, an option given as
    // "" would pass for one not given and its output would be skipped silently.
    if ((c.isSet(&Options::out) && options.outDir.isEmpty()) ||
        (c.isSet(&Options::pdf) && options.pdfPath.isEmpty())) {
        refuse(c.err, CommandLine::tr("--out and --pdf need a name, not an empty one"));
        return false;
    }
    const QString sizeText = c.value(&Options::size);
    const QStringList size = sizeText.toLower().split('x');
    bool wOk = false;
    bool hOk = false;
    // Both flags start false, so text without exactly two parts, such as "1200" or "1x2x3", falls
    // into the refusal below. Lower-casing lets "1200X900" split too.
    if (size.size() == 2) {
        options.clientWidth = size[0].toInt(&wOk);
        options.clientHeight = size[1].toInt(&hOk);
    }
    if (!wOk || !hOk || options.clientWidth > 8000 || options.clientHeight > 8000) {
        refuse(c.err, CommandLine::tr("--size must be WIDTHxHEIGHT up to 8000x8000, not \"%1\"")
                          .arg(sizeText));
        return false;
    }
    // A smaller window would not shrink the picture but cut it or grow past the size asked for.
    if (options.clientWidth < kDesignClientWidth || options.clientHeight < kDesignClientHeight) {
        refuse(c.err, CommandLine::tr("--size %1 cannot hold the picture; the smallest size that "
                                      "works is %2x%3")
                          .arg(sizeText)
                          .arg(kDesignClientWidth)
                          .arg(kDesignClientHeight));
        return false;
    }
    bool scaleOk = false;
    options.scale = c.value(&Options::scale).toDouble(&scaleOk);
    if (!scaleOk || options.scale < 1.0 || options.scale > 4.0) {
        refuse(c.err, CommandLine::tr("--scale must be a number from 1 to 4, not \"%1\"")
                          .arg(c.value(&Options::scale)));
        return false;
    }
    // A negative index means the series was not accepted. The function is handed err for its own
    // message, so nothing is added here and the user sees one line.
    options.system = readSeriesOption(c.value(&Options::series), c.err);
    if (options.system < 0)
        return false;
    const QString speed = c.value(&Options::speed).toLower();
    const QStringList speeds = {"fast", "normal", "slow"}; // Pacer's AnimationSpeed 0, 1, 2
    // The position in the list is the value itself: "slow" gives 2, and an unknown word gives -1,
    // which is refused below. Reordering the list would change the speeds.
    options.animationSpeed = int(speeds.indexOf(speed));
    if (options.animationSpeed < 0) {
        refuse(c.err, CommandLine::tr("--speed must be slow, normal or fast, not \"%1\"")
                          .arg(c.value(&Options::speed)));
        return false;
    }
    return true;
}

} // namespace

bool readDatum(const CommandContext &c, Datum &datum)
{
    // Case and spaces are dropped before comparing, so "WGS 84" is read as wgs84. The message
    // below quotes the text as it was typed, and datum is left untouched on refusal.
    const QString name = c.value(&Options::datum).toLower().remove(' ');
    if (name == DatumKey(Datum::Everest))
        datum = Datum::Everest;
    else if (name == DatumKey(Datum::Wgs84))
        datum = Datum::Wgs84;
    else {
        refuse(c.err, CommandLine::tr("--datum must be everest or wgs84, not \"%1\"")
                          .arg(c.value(&Options::datum)));
        return false;
    }
    return true;
}

int runSheetCommand(const CommandContext &c)
{
    PointEntry entry;
    PlaceSearchModel::Resolution place;
    if (!readPoint(c, entry, place))
        return 2;
    PointReading reading = entry.reading();
    // Done before either format is chosen, so the text, the JSON and the datum's notes all work
    // from the same trimmed reading.
    dropOpenSeries(place, reading);
    if (c.isSet(&Options::json))
        writeJson(c.out, sheetJson(entry, place, reading));
    else
        printSheetLines(c.out, entry, reading, placeNotes(place));
    return 0;
}

int runWalkthroughCommand(const CommandContext &c)
{
    HeadlessOptions options;
    PlaceSearchModel::Resolution place;
    // The short circuit stops at the first refusal, so a bad point is reported alone, without a
    // second line about the options. The point goes straight into options.entry, the one place the
    // walkthrough takes it from.
    if (!readPoint(c, options.entry, place) || !readWalkthroughOptions(c, options))
        return 2;
    return runHeadlessWalkthrough(options, c.out, c.err);
}

} // namespace quadrivo
