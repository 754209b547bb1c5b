// SPDX-License-Identifier: MIT
#include "cli/export_command.h"

#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/series_keys.h"
#include "datum/point_reading.h"
#include "export/sheet_outline.h"
#include "export/writer_registry.h"
#include "numbering/numbering_system.h"
#include "numbering/sheet_geometry.h"
#include "session/numbering_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

// The command line's words, in its own translation context.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The limit is inclusive: readBox lets 100000 cells through and refuses 100001. A request by sheet
// number is not held against it.
constexpr int64_t kMostSheets = 100000;

// "1:50000", "1:50,000", "50000", "50k", "1m" as the scale's denominator; 0 if unreadable.
int64_t scaleDenominator(QString text)
{
    // Separators go first, so that "1 : 50,000" becomes "1:50000" and the prefix test below
    // matches. Where they stood is not checked, so "5,0000" reads as 50000 as well.
    text = text.toLower().remove(' ').remove(',').remove('_');
    if (text.startsWith("1:"))
        text.remove(0, 2);
    // The prefix is gone by now, so a suffix works with or without it: "1:50k" and "50k" both
    // become 50 times 1000, which is 50000.
    int64_t factor = 1;
    if (text.endsWith('k'))
        factor = 1000;
    else if (text.endsWith('m'))
        factor = 1000000;
    if (factor > 1)
        text.chop(1);
    bool ok = false;
    // Whole numbers only: "2.5k" or nothing but a suffix fails here and gives 0.
    const qint64 value = text.toLongLong(&ok);
    // The bound is on the number before the suffix is applied, which keeps the product below 10^14
    // and so well inside int64_t.
    return ok && value > 0 && value < 100000000 ? value * factor : 0;
}

// What --export asks for: one sheet and perhaps its neighbours, or every sheet of a series in
// a box.
struct Request {
    std::vector<SheetLookup> sheets; // by number
    DegreeBox box;                   // with --box
    // 0 means that sheets holds the request; any other value means that box and boxSeries do, and
    // sheets stays empty. runExport chooses its loop by this.
    SheetSeries boxSeries = 0;
    // Decides how a sheet that cannot be placed is reported. It goes by the length of the list, so
    // a request with --neighbours that yields one sheet counts as single too.
    bool single() const { return boxSeries == 0 && sheets.size() == 1; }
};

// --box SOUTH WEST NORTH EAST --scale S --series K; false after one line on err.
bool readBox(const ExportArguments &a, Request &request, QTextStream &err)
{
    double values[4];
    // The loop stops at the first word that is no number. The values are used only if read is
    // still true, that is, when all four have been filled.
    bool read = a.boxValues.size() == 4;
    for (int i = 0; read && i < 4; ++i)
        values[i] = a.boxValues[i].trimmed().toDouble(&read);
    if (!read || !std::isfinite(values[0] + values[1] + values[2] + values[3])) {
        refuse(err, CommandLine::tr("--box needs four numbers, SOUTH WEST NORTH EAST in decimal "
                                    "degrees, e.g. --box 24 73 25 74.5"));
        return false;
    }
    const DegreeBox box{values[0], values[1], values[2], values[3]};
    // Equal edges pass, so a box may shrink to a line or a single point.
    if (box.South > box.North || box.West > box.East) {
        refuse(err, CommandLine::tr("--box is SOUTH WEST NORTH EAST: the south edge must not lie "
                                    "north of the north edge, nor the west east of the east"));
        return false;
    }
    const SheetSeries series = readSeriesAtScale(
        a.series, a.scale, a.scaleSet, CommandLine::tr("--box needs --scale, one of %1"), err);
    if (!series)
        return false;
    // Counted before any is made, so a box of the whole country at 1:10,000 is refused at once
    // rather than after minutes of work and gigabytes of output.
    const int64_t cells = CountCellsInBox(box, series);
    if (cells > kMostSheets) {
        // The plural count of tr is an int, hence the clamp: beyond INT_MAX the message gives
        // INT_MAX rather than a wrapped number.
        refuse(err, CommandLine::tr("the box meets %n sheets at %1; at most %2 are written at "
                                    "once: make the box smaller or the scale smaller",
                                    nullptr, int(std::min<int64_t>(cells, INT_MAX)))
                        .arg(QString::fromLatin1(FactsOf(series)->ScaleName))
                        .arg(kMostSheets));
        return false;
    }
    if (cells == 0) {
        refuse(err, outsideIndexAreaText(CommandLine::tr("the box")));
        return false;
    }
    // Filled in only after every check has passed, so a refused box leaves the request as it was.
    request.box = box;
    request.boxSeries = series;
    return true;
}

// The sheets the arguments ask for; false after one line on err.
bool readRequest(const ExportArguments &a, Request &request, QTextStream &err)
{
    const bool byNumber = !a.number.isEmpty();
    // One comparison catches both mistakes: the two are equal when a number and --box are both
    // given, and when neither is. byNumber then tells which message fits.
    if (byNumber == a.box) {
        refuse(err, byNumber ? CommandLine::tr("--export takes a sheet NUMBER or --box, not both")
                             : CommandLine::tr("--export needs a sheet NUMBER, or --box SOUTH "
                                               "WEST NORTH EAST with --scale"));
        return false;
    }
    if (a.box && a.neighbours) {
        refuse(err, CommandLine::tr("--neighbours goes with a sheet NUMBER, not with --box"));
        return false;
    }
    if (!a.box && a.scaleSet) {
        refuse(err, CommandLine::tr("--scale goes with --box (or --walkthrough)"));
        return false;
    }
    if (a.box)
        return readBox(a, request, err);
    SheetNumberError error;
    // The words are joined with spaces, so a sheet number typed without quotes and split by the
    // shell is read as one.
    const auto sheet = SheetBoundsFromNumber(a.number.join(' ').toStdString(), error);
    if (!sheet) {
        refuse(err, sheetNumberFaultText(error));
        return false;
    }
    request.sheets = a.neighbours ? SheetAndNeighbours(*sheet) : std::vector<SheetLookup>{*sheet};
    return true;
}

} // namespace

SheetSeries readSeriesAtScale(const QString &seriesKey, const QString &scale, bool scaleSet,
                              const QString &needsScale, QTextStream &err)
{
    const int system = readSeriesOption(seriesKey, err);
    if (system < 0)
        return 0;
    QStringList names;
    // No scale and an unreadable one both become 0, which must never be the denominator of a real
    // series, or the loop below would match it.
    const int64_t wanted = scaleSet ? scaleDenominator(scale) : 0;
    SheetSeries series = 0;
    // Runs on after a match, because names must list every scale of the system for the refusals
    // below.
    for (const SeriesFacts &facts : NumberingSystems[size_t(system)].Series) {
        names << QString::fromLatin1(facts.ScaleName);
        if (ScaleDenominator(facts.Series) == wanted)
            series = facts.Series;
    }
    // Both texts go into one arg() call, so a "%2" typed as part of the scale is printed as it
    // stands instead of being replaced.
    if (!series)
        refuse(err, scaleSet ? CommandLine::tr("--scale %1 is no scale of that series; it has %2")
                                   .arg(scale, names.join(", "))
                             : QString(needsScale).arg(names.join(", ")));
    return series;
}

// The format and the request are checked before the output is opened, so bad arguments return 2
// without touching it. After that each sheet goes through place to the writer, whose bytes go to
// output, and commit comes only when everything was written.
int runExport(const ExportArguments &a, QTextStream &out, QTextStream &err)
{
    const OutlineFormat *format = OutlineFormatNamed(a.format.toStdString());
    if (!format) {
        refuse(err, CommandLine::tr("--export must be geojson or kml, not \"%1\"").arg(a.format));
        return 2;
    }
    Request request;
    if (!readRequest(a, request, err))
        return 2;

    CommandOutput output(a.output, out);
    QString reason;
    if (!output.open(reason)) {
        refuse(err, CommandLine::tr("cannot write \"%1\": %2").arg(a.output, reason));
        return 1;
    }
    // The writer's callback holds a reference to output, so output has to be declared before the
    // writer and outlive it.
    const auto writer =
        format->MakeWriter([&output](std::string_view bytes) { return output.write(bytes); });
    int64_t leftOut = 0;
    QString lastFault;
    bool written = true;
    // Used for both kinds of request, so that leftOut, lastFault and written mean the same after
    // either loop.
    const auto place = [&](const SheetLookup &sheet) {
        DatumFault fault;
        const auto outline = MakeSheetOutline(sheet, DatumConverter::shared(), fault);
        if (!outline) {
            ++leftOut;
            lastFault = datumFaultText(fault);
            // One sheet asked for gets one line: the refusal says why.
            if (!request.single())
                refuse(err, CommandLine::tr("%1 left out: %2")
                                .arg(QString::fromStdString(sheet.Normalised), lastFault));
            return;
        }
        // add() stands on the left so that it runs for every sheet even after a failed write;
        // written, once false, stays false.
        written = writer->add(*outline) && written;
    };
    if (request.boxSeries == 0)
        std::for_each(request.sheets.begin(), request.sheets.end(), place);
    else
        ForEachSheetInBox(request.box, request.boxSeries, place);

    // With no outline added, the output is cancelled rather than committed as a document without
    // sheets. The single case comes first, and only there is front() known to have an element.
    if (writer->count() == 0) {
        output.cancel();
        if (request.single())
            refuse(err,
                   CommandLine::tr("%1 cannot be placed in WGS 84: %2")
                       .arg(QString::fromStdString(request.sheets.front().Normalised), lastFault));
        else if (leftOut > 0)
            refuse(
                err,
                CommandLine::tr("no sheet asked for can be placed in WGS 84: %1").arg(lastFault));
        else
            refuse(err, CommandLine::tr("no sheet of that series lies in the box"));
        return 2;
    }
    // finish() is on the left for the same reason as add() above: it runs whatever happened
    // before, and its own failure counts too.
    written = writer->finish() && written;
    if (!written || !output.commit(reason)) {
        output.cancel();
        refuse(err, CommandLine::tr("cannot write \"%1\": %2")
                        .arg(a.output.isEmpty() ? CommandLine::tr("standard output") : a.output,
                             reason));
        return 1;
    }
    // Also reached when some sheets were left out, as long as one was placed: each of the others
    // has had its line on err.
    return 0;
}

} // namespace quadrivo
