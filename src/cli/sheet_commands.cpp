// SPDX-License-Identifier: MIT
// The commands that take a sheet number: --bounds and --convert.
#include "cli/commands.h"
#include "cli/series_keys.h"
#include "datum/point_reading.h"
#include "numbering/numbering_system.h"
#include "numbering/reverse_lookup.h"
#include "numbering/series_conversion.h"
#include "session/numbering_words.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace quadrivo {

namespace {

// The command line's words, translated in their own context.
struct CommandLine {
    // Gives the struct a static tr(), so the free functions below can translate without being
    // QObjects. The struct's name is the translation context, so renaming it would cut the strings
    // off from their translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A number written with blanks ("45 H 7") arrives as several arguments unless quoted.
QString numberOf(const CommandContext &c, OptionOf command)
{
    // The option's value holds the first piece and the positional arguments the rest: "45" and
    // {"H", "7"} join to "45 H 7". A quoted number leaves nothing to add.
    return (QStringList{c.value(command)} + c.positional()).join(' ');
}

// Shared by both commands, so a sheet and its twins are described with the same keys. The series
// must be one FactsOf knows, as its result is read directly.
QJsonObject sheetIdentity(const std::string &number, SheetSeries series)
{
    return {{"number", QString::fromStdString(number)},
            {"series", SystemOf(series).Key},
            {"scale", FactsOf(series)->ScaleName},
            {"scale_denominator", qint64(ScaleDenominator(series))}};
}

// "73:15:00": degrees, minutes and seconds for a script to split.
QString dmsKey(const DmsAngle &angle)
{
    char text[32];
    // Minutes and seconds are padded to two digits, so 73, 5, 0 gives "73:05:00".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", angle.Degrees, angle.Minutes, angle.Seconds);
    return QString::fromLatin1(text);
}

// A sheet's corners in the datum it is not drawn in, which is what a GIS overlays: its edges
// are straight only in its own. All four or none, as a sheet half placed is no use to a GIS.
struct Corners {
    // cornersOf fills points in this same order and the printing code pairs the two by index, so a
    // change of order here must be made there too.
    static constexpr std::array<const char *, 4> Names = {"SW", "SE", "NE", "NW"};
    std::vector<GeoPoint> points; // in the order of Names; empty when fault says why not
    DatumFault fault = DatumFault::None;
};

// Returns either four points or none; when none, fault holds the reason from the area test or from
// the corner that failed.
Corners cornersOf(const SheetLookup &sheet, Datum in)
{
    const Datum own = DatumOfSeries(sheet.Series);
    const double west = ToDegrees(sheet.Bounds.West);
    const double east = ToDegrees(sheet.Bounds.East);
    const double south = ToDegrees(sheet.Bounds.South);
    const double north = ToDegrees(sheet.Bounds.North);
    const GeoPoint corners[4] = {{south, west}, {south, east}, {north, east}, {north, west}};
    Corners moved;
    // This has to come before the conversions: AreaTest::SheetOnLand makes convert skip its own
    // test of each point, on the understanding that the caller has tested the sheet. A corner out
    // at sea is then still converted.
    if (!SheetOnDatumArea(sheet.Bounds, DatumConverter::shared(), moved.fault))
        return moved;
    for (const GeoPoint &corner : corners) {
        const auto point =
            DatumConverter::shared().convert(corner, own, in, moved.fault, AreaTest::SheetOnLand);
        if (!point) {
            // Drops the corners already moved, to keep to all or none. Leaving the loop also
            // preserves the fault, since the next call to convert would reset it to None.
            moved.points.clear();
            break;
        }
        moved.points.push_back(*point);
    }
    return moved;
}

QString noCornersText(Datum in, DatumFault fault)
{
    return CommandLine::tr("no %1 corners: %2").arg(datumName(in), datumFaultText(fault));
}

// Writes one key and its values per line, separated by tabs. The keys stay untranslated so that
// scripts can match them; only the note's text is translated.
void printBounds(QTextStream &out, const SheetLookup &sheet, const std::optional<Datum> &cornersIn)
{
    const std::pair<const char *, const DmsAngle &> edges[4] = {{"West", sheet.Bounds.West},
                                                                {"East", sheet.Bounds.East},
                                                                {"South", sheet.Bounds.South},
                                                                {"North", sheet.Bounds.North}};
    for (const auto &[name, angle] : edges)
        out << name << '\t' << QString::fromStdString(FormatDms(angle, true)) << '\n';
    out << "Scale\t" << ScaleLine(sheet.Series) << '\n';
    // When the datum asked for is the sheet's own, no corners are printed: the edges above already
    // give them.
    if (cornersIn && *cornersIn != DatumOfSeries(sheet.Series)) {
        const Corners corners = cornersOf(sheet, *cornersIn);
        // Seven decimals of a degree resolve about a centimetre on the ground. With no points the
        // loop prints nothing and the note below takes its place.
        for (size_t i = 0; i < corners.points.size(); ++i)
            out << Corners::Names[i] << ' ' << DatumLineKey(*cornersIn) << '\t'
                << QString::number(corners.points[i].Latitude, 'f', 7) << '\t'
                << QString::number(corners.points[i].Longitude, 'f', 7) << '\n';
        if (corners.points.empty())
            out << "Note" << '\t' << noCornersText(*cornersIn, corners.fault) << '\n';
    }
    out.flush();
}

// The "corners" key has three states: absent when no other datum was asked for, null when the
// corners could not be had, and otherwise an object with its datum and the keys "sw" to "nw".
QJsonObject boundsJson(const SheetLookup &sheet, const std::optional<Datum> &cornersIn)
{
    QJsonObject root = sheetIdentity(sheet.Normalised, sheet.Series);
    root["datum"] = DatumKey(DatumOfSeries(sheet.Series));
    const std::pair<const char *, const DmsAngle &> edges[4] = {{"west", sheet.Bounds.West},
                                                                {"east", sheet.Bounds.East},
                                                                {"south", sheet.Bounds.South},
                                                                {"north", sheet.Bounds.North}};
    QJsonObject edgesJson;
    for (const auto &[name, angle] : edges)
        edgesJson[name] = QJsonObject{{"dms", dmsKey(angle)}, {"degrees", ToDegrees(angle)}};
    root["edges"] = edgesJson;
    QJsonArray notes;
    if (cornersIn && *cornersIn != DatumOfSeries(sheet.Series)) {
        const Corners corners = cornersOf(sheet, *cornersIn);
        if (corners.points.empty()) {
            // A default QJsonValue is JSON null, which tells a script that corners were asked for
            // but not found; the reason goes into the notes.
            root["corners"] = QJsonValue();
            notes.append(noCornersText(*cornersIn, corners.fault));
        } else {
            QJsonObject cornersJson{{"datum", DatumKey(*cornersIn)}};
            for (size_t i = 0; i < corners.points.size(); ++i)
                cornersJson[QString::fromLatin1(Corners::Names[i]).toLower()] = QJsonObject{
                    {"lat", corners.points[i].Latitude}, {"lon", corners.points[i].Longitude}};
            root["corners"] = cornersJson;
        }
    }
    // Written even when empty, so a script can read the array without testing for the key.
    root["notes"] = notes;
    return root;
}

// Why a sheet has no twin, as the learner reads it; empty when it has.
QString gapText(const SheetConversion &conversion)
{
    const QString sheet = QString::fromStdString(conversion.Sheet.Normalised);
    const QString scale = QString::fromStdString(conversion.Sheet.Scale);
    // There is no default case; None leaves the switch and reaches the empty return, which
    // conversionJson relies on to leave its notes empty.
    switch (conversion.Gap) {
    case TwinGap::None:
        break;
    case TwinGap::NoSuchScale:
        // OpenSeries describes the sheet that was given, so the series named as lacking the scale
        // is the opposite one.
        return conversion.Sheet.OpenSeries
                   ? CommandLine::tr("%1: the old series has no %2 sheets").arg(sheet, scale)
                   : CommandLine::tr("%1: the Open Series has no %2 sheets").arg(sheet, scale);
    case TwinGap::OutsideCoverage:
        return CommandLine::tr("%1: no old-series sheet covers this ground; the index map leaves "
                               "it out")
            .arg(sheet);
    }
    return {};
}

QJsonObject conversionJson(const SheetConversion &conversion)
{
    QJsonArray twins;
    for (const SheetTwin &twin : conversion.Twins)
        twins.append(sheetIdentity(twin.Number, twin.Series));
    // Fixed keys for scripts, whatever the language of the note; a null pointer stands for no gap
    // and becomes JSON null below.
    const char *gap = conversion.Gap == TwinGap::NoSuchScale       ? "no_such_scale"
                      : conversion.Gap == TwinGap::OutsideCoverage ? "outside_coverage"
                                                                   : nullptr;
    const QString note = gapText(conversion);
    return {{"sheet", sheetIdentity(conversion.Sheet.Normalised, conversion.Sheet.Series)},
            {"twins", twins},
            {"gap", gap ? QJsonValue(gap) : QJsonValue()},
            {"notes", note.isEmpty() ? QJsonArray() : QJsonArray{note}}};
}

} // namespace

// Returns 2 when the datum or the sheet number is refused, otherwise 0. Corners that cannot be
// converted still count as success, because the edges are given and a note says why.
int runBoundsCommand(const CommandContext &c)
{
    // Stays empty without --datum, which is how printBounds and boundsJson know that no corners
    // were asked for.
    std::optional<Datum> cornersIn;
    if (c.isSet(&Options::datum)) {
        Datum datum;
        if (!readDatum(c, datum))
            return 2;
        cornersIn = datum;
    }
    SheetNumberError error;
    const std::optional<SheetLookup> sheet =
        SheetBoundsFromNumber(numberOf(c, &Options::bounds).toStdString(), error);
    if (!sheet) {
        refuse(c.err, sheetNumberFaultText(error));
        return 2;
    }
    if (c.isSet(&Options::json))
        writeJson(c.out, boundsJson(*sheet, cornersIn));
    else
        printBounds(c.out, *sheet, cornersIn);
    return 0;
}

// Returns 2 only for a number that cannot be converted at all; a valid sheet without a twin is an
// answer, and returns 0.
int runConvertCommand(const CommandContext &c)
{
    SheetNumberError error;
    const std::optional<SheetConversion> conversion =
        ConvertSheetNumber(numberOf(c, &Options::convert).toStdString(), error);
    if (!conversion) {
        refuse(c.err, sheetNumberFaultText(error));
        return 2;
    }
    if (c.isSet(&Options::json)) {
        writeJson(c.out, conversionJson(*conversion));
        return 0;
    }
    // The gap's sentence replaces the table of twins and goes to the normal output, not to the
    // error stream.
    if (conversion->Gap != TwinGap::None) {
        c.out << gapText(*conversion) << Qt::endl;
        return 0;
    }
    // A sheet can have several twins, each on its own line with its series' scale as the key.
    for (const SheetTwin &twin : conversion->Twins)
        c.out << ScaleLine(twin.Series) << '\t' << QString::fromStdString(twin.Number) << '\n';
    // Unlike Qt::endl above, '\n' does not flush the stream, so the lines are pushed out here.
    c.out.flush();
    return 0;
}

} // namespace quadrivo
