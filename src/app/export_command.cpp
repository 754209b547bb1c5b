// SPDX-License-Identifier: MIT
#include "app/export_command.h"

#include "app/command_output.h"
#include "datum/point_reading.h"
#include "export/sheet_outline.h"
#include "export/writer_registry.h"
#include "numbering/sheet_geometry.h"
#include "session/numbering_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

// The command line's words, in its own translation context.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int64_t kMostSheets = 100000;

// "1:50000", "1:50,000", "50000", "50k", "1m" as the scale's denominator; 0 if unreadable.
int64_t scaleDenominator(QString text)
{
    // Separators go first, so that "1 : 50 k" has become "1:50k" when the prefix and suffix are
    // looked for. It then loses "1:", sets the factor to 1000, is cut to "50" and gives 50000.
    text = text.toLower().remove(' ').remove(',').remove('_');
    if (text.startsWith("1:"))
        text.remove(0, 2);
    int64_t factor = 1;
    if (text.endsWith('k'))
        factor = 1000;
    else if (text.endsWith('m'))
        factor = 1000000;
    if (factor > 1)
        text.chop(1);
    // A lone "k" is empty by now, fails the conversion and gives 0 like any other unreadable text.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The limit is tested before the multiplication: at most 99,999,999 × 1,000,000, just under
    // 10^14, which fits in 64 bits.
    return ok && value > 0 && value < 100000000 ? value * factor : 0;
}

// Reads a table row's scale name with the parser used for the user's text, so the two are compared
// as numbers and may be spelt differently.
int64_t denominatorOf(const SeriesFacts &facts)
{
    QString name = QString::fromLatin1(facts.ScaleName);
    return scaleDenominator(name);
}

void refuse(QTextStream &err, const QString &text)
{
    err << "quadrivo: " << text << Qt::endl;
}

} // namespace

// Checks every argument before it opens the output, then sends each sheet through one writer.
// Returns 2 when the request is refused or yields no sheet, 1 when the output cannot be opened or
// written, and 0 otherwise, even if some sheets were left out and reported on err.
int runExport(const ExportArguments &a, QTextStream &out, QTextStream &err)
{
    const OutlineFormat *format = OutlineFormatNamed(a.format.toStdString());
    if (!format) {
        refuse(err, CommandLine::tr("--export must be geojson or kml, not \"%1\"").arg(a.format));
        return 2;
    }
    const bool byNumber = !a.number.isEmpty();
    // Equal means both or neither were given: true and true is a number together with --box, false
    // and false is no choice at all. Past this test exactly one of the two holds, and the rest of
    // the function relies on it.
    if (byNumber == a.box) {
        refuse(err, byNumber ? CommandLine::tr("--export takes a sheet NUMBER or --box, not both")
                             : CommandLine::tr("--export needs a sheet NUMBER, or --box SOUTH "
                                               "WEST NORTH EAST with --scale"));
        return 2;
    }
    if (a.box && a.neighbours) {
        refuse(err, CommandLine::tr("--neighbours goes with a sheet NUMBER, not with --box"));
        return 2;
    }
    if (!a.box && a.scaleSet) {
        refuse(err, CommandLine::tr("--scale goes with --box (or --walkthrough)"));
        return 2;
    }

    std::vector<SheetLookup> sheets;
    DegreeBox box;
    SheetSeries boxSeries = 0;
    if (byNumber) {
        SheetNumberError error;
        // A number typed without quotes arrives as several words, so they are joined with spaces
        // before it is read.
        const auto sheet = SheetBoundsFromNumber(a.number.join(' ').toStdString(), error);
        if (!sheet) {
            refuse(err, sheetNumberFaultText(error));
            return 2;
        }
        sheets = a.neighbours ? SheetAndNeighbours(*sheet) : std::vector<SheetLookup>{*sheet};
    } else {
        double values[4];
        // Any count but four skips the loop, and the first unreadable value ends it. The array is
        // then partly unset, which is why the test below looks at read before it touches the
        // values.
        bool read = a.boxValues.size() == 4;
        for (int i = 0; read && i < 4; ++i)
            values[i] = a.boxValues[i].trimmed().toDouble(&read);
        if (!read || !std::isfinite(values[0] + values[1] + values[2] + values[3])) {
            refuse(err, CommandLine::tr("--box needs four numbers, SOUTH WEST NORTH EAST in "
                                        "decimal degrees, e.g. --box 24 73 25 74.5"));
            return 2;
        }
        // Filled by position, so DegreeBox must keep its members in the order South, West, North,
        // East.
        box = {values[0], values[1], values[2], values[3]};
        // Equal edges pass: a box may shrink to a line or a point.
        if (box.South > box.North || box.West > box.East) {
            refuse(err, CommandLine::tr("--box is SOUTH WEST NORTH EAST: the south edge must not "
                                        "lie north of the north edge, nor the west east of the "
                                        "east"));
            return 2;
        }
        const QString seriesName = a.series.toLower();
        if (seriesName != "old" && seriesName != "open") {
            refuse(err, CommandLine::tr("--series must be old or open, not \"%1\"").arg(a.series));
            return 2;
        }
        const auto table = seriesName == "open" ? OpenSeriesTable : SeriesTable;
        QStringList names;
        // A missing or unreadable scale becomes 0. That finds no series only as long as every
        // scale name in the tables reads as a positive number.
        const int64_t wanted = a.scaleSet ? scaleDenominator(a.scale) : 0;
        // Runs to the end even after a match, because the refusal below lists all the names.
        for (const SeriesFacts &facts : table) {
            names << QString::fromLatin1(facts.ScaleName);
            if (denominatorOf(facts) == wanted)
                boxSeries = facts.Series;
        }
        if (!boxSeries) {
            refuse(err,
                   a.scaleSet
                       ? CommandLine::tr("--scale %1 is no scale of that series; it has %2")
                             .arg(a.scale, names.join(", "))
                       : CommandLine::tr("--box needs --scale, one of %1").arg(names.join(", ")));
            return 2;
        }
        // Counted before any is made, so a box of the whole country at 1:10,000 is refused at
        // once rather than after minutes of work and gigabytes of output.
        const int64_t cells = CountCellsInBox(box, boxSeries);
        // The limit itself is allowed: 100000 sheets are written, 100001 refused.
        if (cells > kMostSheets) {
            refuse(err, CommandLine::tr("the box meets %1 sheets at %2; at most %3 are written "
                                        "at once: make the box smaller or the scale smaller")
                            .arg(cells)
                            .arg(QString::fromLatin1(FactsOf(boxSeries)->ScaleName))
                            .arg(kMostSheets));
            return 2;
        }
        if (cells == 0) {
            refuse(err, CommandLine::tr("the box lies outside the index map (4° to 40° N, 64° to "
                                        "100° E)"));
            return 2;
        }
    }

    // Opened only now, so a command refused above never touches the output.
    CommandOutput output(a.output, out);
    QString reason;
    if (!output.open(reason)) {
        refuse(err, CommandLine::tr("cannot write \"%1\": %2").arg(a.output, reason));
        return 1;
    }
    // The writer's sink holds a reference to output, so output must be declared before the writer
    // and outlive it.
    const auto writer =
        format->MakeWriter([&output](std::string_view bytes) { return output.write(bytes); });
    int64_t leftOut = 0;
    QString lastFault;
    // One sheet asked for gets one line: the refusal says why.
    const bool single = byNumber && sheets.size() == 1;
    bool written = true;
    // Handles one sheet for both ways of asking. A sheet that cannot be placed is counted and
    // reported, and the run goes on with the next.
    const auto place = [&](const SheetLookup &sheet) {
        DatumFault fault;
        const auto outline = MakeSheetOutline(sheet, DatumConverter::shared(), fault);
        if (!outline) {
            ++leftOut;
            lastFault = datumFaultText(fault);
            if (single)
                return;
            err << "quadrivo: "
                << CommandLine::tr("%1 left out: %2")
                       .arg(QString::fromStdString(sheet.Normalised), lastFault)
                << Qt::endl;
            return;
        }
        // add() stands on the left so that it is called for every sheet, even after a failed
        // write; written, once false, stays false.
        written = writer->add(*outline) && written;
    };
    // A box passes its sheets to place one by one, so the list is never held here, however many
    // there are.
    if (byNumber)
        std::for_each(sheets.begin(), sheets.end(), place);
    else
        ForEachSheetInBox(box, boxSeries, place);

    // Tested before finish(), so that an empty document is never completed and committed. The
    // three messages tell apart one unplaceable sheet, several that all failed, and a box that
    // gave none.
    if (writer->count() == 0) {
        output.cancel();
        if (single)
            refuse(err, CommandLine::tr("%1 cannot be placed in WGS 84: %2")
                            .arg(QString::fromStdString(sheets.front().Normalised), lastFault));
        else if (leftOut > 0)
            refuse(
                err,
                CommandLine::tr("no sheet asked for can be placed in WGS 84: %1").arg(lastFault));
        else
            refuse(err, CommandLine::tr("no sheet of that series lies in the box"));
        return 2;
    }
    // finish() is called even after a failed write; commit() is reached only if every write
    // succeeded.
    written = writer->finish() && written;
    if (!written || !output.commit(reason)) {
        output.cancel();
        refuse(err, CommandLine::tr("cannot write \"%1\": %2")
                        .arg(a.output.isEmpty() ? CommandLine::tr("standard output") : a.output,
                             reason));
        return 1;
    }
    return 0;
}

} // namespace quadrivo
