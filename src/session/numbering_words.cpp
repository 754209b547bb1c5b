// SPDX-License-Identifier: MIT
#include "session/numbering_words.h"

#include "numbering/sheet_rules.h"

#include <QCoreApplication>

namespace quadrivo {

namespace {

// The same context as the command line's other words: these are what it says.
struct CommandLine {
    // The macro supplies the static tr() used throughout these functions. Its argument is part of
    // the key the translation is looked up by, so another name here would find no Hindi text and
    // the English source text would show instead.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

// Each fault returns its own sentence, and None breaks out to the empty string at the end. The
// switch has no default, so a compiler that warns about unhandled enumerators can point to a new
// fault that has no words yet.
QString coordinateFaultText(const CoordinateError &error)
{
    // The std::string is read as UTF-8, so degree signs and Devanagari digits typed by the user
    // come through whole.
    const QString shown = QString::fromStdString(error.Shown);
    switch (error.Fault) {
    case CoordinateFault::None:
        break;
    case CoordinateFault::Empty:
        return CommandLine::tr("no coordinate given");
    case CoordinateFault::Negative:
        return CommandLine::tr("coordinate must not be negative in %1").arg(shown);
    case CoordinateFault::TooLong:
        return CommandLine::tr("number is too long in %1").arg(shown);
    case CoordinateFault::Unreadable:
        return CommandLine::tr("cannot read %1 as degrees, minutes and seconds").arg(shown);
    case CoordinateFault::FractionInParts:
        return CommandLine::tr("only the last part may have a fraction, not %1").arg(shown);
    case CoordinateFault::DegreesTooLarge:
        return CommandLine::tr("degrees must be 0 to 360 in %1").arg(shown);
    case CoordinateFault::MinutesTooLarge:
        return CommandLine::tr("minutes must be 0 to 59 in %1").arg(shown);
    case CoordinateFault::SecondsTooLarge:
        return CommandLine::tr("seconds must be 0 to 59 in %1").arg(shown);
    }
    return {};
}

// Shown and Sheet are both converted before the switch, but which of them, and which of Series,
// Number, Lowest and Highest, a sentence uses depends on the fault. None gives the empty string.
QString sheetNumberFaultText(const SheetNumberError &error)
{
    const QString shown = QString::fromStdString(error.Shown);
    const QString sheet = QString::fromStdString(error.Sheet);
    switch (error.Fault) {
    case SheetNumberFault::None:
        break;
    case SheetNumberFault::Empty:
        return CommandLine::tr("no sheet number given");
    case SheetNumberFault::Unreadable:
        return CommandLine::tr("cannot read %1 as a sheet number").arg(shown);
    case SheetNumberFault::NoSuchIndex: {
        // FactsOf gives a pointer that is tested below: for a series without facts the scale is
        // left blank and the rest of the sentence still stands.
        const SeriesFacts *facts = FactsOf(error.Series);
        // All four values go into one arg() call, which takes strings only, hence QString::number.
        // With Number 99, Lowest 1 and Highest 92, the sentence ends "is numbered 99; the index
        // runs from 1 to 92".
        return CommandLine::tr("no %1 sheet is numbered %2; the index runs from %3 to %4")
            .arg(facts ? QString(facts->ScaleName) : QString(), QString::number(error.Number),
                 QString::number(error.Lowest), QString::number(error.Highest));
    }
    case SheetNumberFault::BlockLetterExpected:
        return CommandLine::tr("expected a block letter A to P after %1 in %2").arg(sheet, shown);
    case SheetNumberFault::BadBlockLetter:
        return CommandLine::tr("block letter must be A to P in %1").arg(shown);
    case SheetNumberFault::BadBlockNumber:
        return CommandLine::tr("block number must be 1 to 16 in %1").arg(shown);
    case SheetNumberFault::BadQuarter:
        return CommandLine::tr("quarter must be NW, NE, SW or SE in %1").arg(shown);
    case SheetNumberFault::OutsideIndexMap:
        return CommandLine::tr("sheet %1 lies outside the area the index map covers").arg(sheet);
    case SheetNumberFault::NotGivenByRules:
        return CommandLine::tr("%1 is not a number the numbering rules give").arg(shown);
    case SheetNumberFault::BadBand:
        return CommandLine::tr("band letter must be B to J (4° to 40° N) in %1").arg(shown);
    case SheetNumberFault::ZoneExpected:
        return CommandLine::tr("expected a zone number after the band letter in %1").arg(shown);
    case SheetNumberFault::BadZone:
        return CommandLine::tr("zone must be 41 to 47 (64° to 100° E) in %1").arg(shown);
    case SheetNumberFault::BadSquareLetter:
        return CommandLine::tr("square letter must be A to X in %1").arg(shown);
    case SheetNumberFault::SquareOutsideArea:
        return CommandLine::tr("square %1 lies outside 64° to 100° E").arg(sheet);
    case SheetNumberFault::NotGivenByOpenSeries:
        return CommandLine::tr("%1 is not a number the Open Series gives").arg(shown);
    case SheetNumberFault::BadQuarterOrSmallSquare:
        return CommandLine::tr("expected a quarter NW, NE, SW or SE or a 1:10,000 square letter A "
                               "to Y after the block number in %1")
            .arg(shown);
    }
    return {};
}

// The kind decides which other members of the fault are read: coordinate for Latitude and
// Longitude, shown for UtmZone, the two bands for UtmBand, datum for Datum. UtmArguments needs
// none of them.
QString entryFaultText(const EntryFault &fault)
{
    switch (fault.kind) {
    case EntryFault::Kind::None:
        break;
    case EntryFault::Kind::Latitude:
        // The coordinate's sentence is put in whole after the name of the axis, since the same
        // coordinate faults serve both axes: "latitude: no coordinate given".
        return CommandLine::tr("latitude: %1").arg(coordinateFaultText(fault.coordinate));
    case EntryFault::Kind::Longitude:
        return CommandLine::tr("longitude: %1").arg(coordinateFaultText(fault.coordinate));
    case EntryFault::Kind::UtmArguments:
        return CommandLine::tr("--utm needs ZONE EASTING NORTHING, e.g. --utm 43N 541213 2700832");
    case EntryFault::Kind::UtmZone:
        // PointEntry::readUtm stores the zone text untrimmed, so the quotes in the sentence let a
        // stray space be seen.
        return CommandLine::tr("cannot read \"%1\" as a UTM zone: 1 to 60, with N or a band letter")
            .arg(QString::fromStdString(fault.shown));
    case EntryFault::Kind::UtmBand:
        return CommandLine::tr("the UTM band letter %1 does not hold this northing, which lies in "
                               "band %2; give the zone with N (the northern hemisphere) or with "
                               "the band's own letter")
            .arg(QChar(fault.givenBand), QChar(fault.heldBand));
    case EntryFault::Kind::Datum:
        return datumFaultText(fault.datum);
    }
    return {};
}

QString pointWords(const GeoPoint &point)
{
    const auto part = [](double degrees) {
        return QString::fromStdString(FormatPointPart(degrees));
    };
    // Only a value below 0 takes the southern or western words, so 0 reads as N and E. The second
    // argument of tr() is a disambiguation that belongs to the lookup key: changing it here means
    // changing the translation files too.
    const QString latitude = point.Latitude < 0 ? CommandLine::tr("%1 S", "a latitude south")
                                                : CommandLine::tr("%1 N", "a latitude north");
    const QString longitude = point.Longitude < 0 ? CommandLine::tr("%1 W", "a longitude west")
                                                  : CommandLine::tr("%1 E", "a longitude east");
    return latitude.arg(part(point.Latitude)) + ' ' + longitude.arg(part(point.Longitude));
}

// Each chained arg() fills the lowest-numbered marker still left, so the order South, North, West,
// East has to follow %1 to %4. The limits come from kIndexArea, and the sentence follows when it
// changes.
QString indexAreaText()
{
    return CommandLine::tr("%1° to %2° N, %3° to %4° E")
        .arg(kIndexArea.South)
        .arg(kIndexArea.North)
        .arg(kIndexArea.West)
        .arg(kIndexArea.East);
}

// Both strings go into a single arg() call, which replaces the markers in one pass. In a chain of
// two calls, a "%2" within what would be taken for the marker and replaced by the area.
QString outsideIndexAreaText(const QString &what)
{
    return CommandLine::tr("%1 lies outside the index map (%2)").arg(what, indexAreaText());
}

QString datumName(Datum datum)
{
    return datum == Datum::Everest ? CommandLine::tr("Everest") : CommandLine::tr("WGS 84");
}

// These texts are also used as clauses: datumNotes puts one after "because" and adds the full stop
// itself. So they begin in lower case and end without a stop.
QString datumFaultText(DatumFault fault)
{
    switch (fault) {
    case DatumFault::None:
        break;
    case DatumFault::OutsideArea:
        return CommandLine::tr("no datum transformation holds here: the shift between Everest "
                               "and WGS 84 (EPSG:1156) is known for mainland India and Nepal only");
    case DatumFault::Islands:
        return CommandLine::tr("no datum transformation holds here: the shift between Everest "
                               "and WGS 84 (EPSG:1156) leaves out the Andaman and Nicobar and the "
                               "Lakshadweep islands");
    case DatumFault::NoTransformation:
        return CommandLine::tr("no transformation between these datums is known here, only a "
                               "zero shift, which would be wrong");
    case DatumFault::Unavailable:
        return CommandLine::tr("the datum transformation could not be loaded (PROJ and its "
                               "database, proj.db, are needed)");
    case DatumFault::BadUtm:
        return CommandLine::tr("not a UTM position: the zone is 1 to 60, the easting and "
                               "northing are metres within the zone");
    }
    return {};
}

QString sheetNumberWords(const std::string &number)
{
    // The whole string has to be "#"; anything else, an empty string included, comes back
    // unchanged.
    return number == "#" ? CommandLine::tr("no sheet") : QString::fromStdString(number);
}

// Gives either the single note that the conversion failed, or up to two notes, the near edges
// first and then the change of sheet. An empty list means there is nothing to say.
QStringList datumNotes(const PointReading &reading)
{
    QStringList notes;
    // The numbers that need a conversion are those of the series on the other datum: a point typed
    // in Everest is converted for the Open Series, one typed in WGS 84 for the old series.
    const bool openConverted = reading.Typed == Datum::Everest;
    const QString convertedSeries =
        openConverted ? CommandLine::tr("Open Series") : CommandLine::tr("old-series");
    // Without a converted point there is nothing to compare, so the reason stands alone and the
    // lines are not looked at.
    if (!reading.Converted) {
        notes << CommandLine::tr("The %1 numbers are not given, because %2.")
                     .arg(convertedSeries, datumFaultText(reading.Fault));
        return notes;
    }
    QStringList near;
    // Points into reading.Lines, which the const reference keeps unchanged until the note is
    // worded.
    const SheetLine *finestChanged = nullptr;
    // One pass serves both notes. Every line with near sheets adds an entry, while for the change
    // of sheet the last line that has one wins, which is the finest scale as long as Lines run
    // from coarse to fine.
    for (const SheetLine &line : reading.Lines) {
        const SeriesFacts *facts = FactsOf(line.Series);
        if (!line.NearEdge.empty()) {
            QStringList sheets;
            for (const std::string &n : line.NearEdge)
                sheets << sheetNumberWords(n);
            // All sheets but the last are joined by commas and the last follows "or": A, B and C
            // give "A, B or C", and A and B give "A or B".
            near << CommandLine::tr("%1 or %2 at %3")
                        .arg(QStringList(sheets.mid(0, sheets.size() - 1)).join(", "),
                             sheets.last(), QString::fromLatin1(facts->ScaleName));
        }
        if (!line.IgnoringDatum.empty())
            finestChanged = &line;
    }
    // The entries of all scales share one note, separated by semicolons, so the sentence about
    // accuracy is said once.
    if (!near.isEmpty())
        notes << CommandLine::tr("Near a sheet edge: %1. The shift between Everest and WGS 84 is "
                                 "known only to about %2 m, so the sheet on either side may hold "
                                 "the point.")
                     .arg(near.join("; "))
                     .arg(kDatumShiftAccuracyMetres);
    // At most one such note is given, however many scales change their sheet.
    if (finestChanged) {
        const QString scale = QString::fromLatin1(FactsOf(finestChanged->Series)->ScaleName);
        const QString straight = sheetNumberWords(finestChanged->IgnoringDatum);
        const QString own = sheetNumberWords(finestChanged->Number);
        // The two sentences differ in the datum and series they name but take the same values in
        // the same places: the sheet read without conversion, the scale, then the sheet that holds
        // the point.
        notes << (openConverted
                      ? CommandLine::tr("The datum moves this point to another sheet: its Everest "
                                        "coordinate, read straight off the Open Series grid, gives "
                                        "%1 at %2, but in WGS 84, which the Open Series maps use, "
                                        "it lies in %3.")
                      : CommandLine::tr("The datum moves this point to another sheet: its WGS 84 "
                                        "coordinate, read straight off the old-series grid, gives "
                                        "%1 at %2, but on the Everest datum the old-series maps "
                                        "are drawn on, it lies in %3."))
                     .arg(straight, scale, own);
    }
    return notes;
}

} // namespace quadrivo
