// SPDX-License-Identifier: MIT
// quadrivo --cover FILE: the sheets a route, an area or a set of points needs.

#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/export_command.h"
#include "cli/route_handout.h"
#include "export/file_failure.h"
#include "export/sheet_outline.h"
#include "export/writer_registry.h"
#include "session/numbering_words.h"
#include "session/route_cover.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace quadrivo {

namespace {

// The command line's words, in its own translation context.
struct CommandLine {
    // The same context name as in command_line.cpp, so both files draw on one set of translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The outlines of the sheets in WGS 84, as --export writes them; the row "-" has none.
bool writeOutlines(const OutlineFormat &format, const CoverResult &result, CommandOutput &output,
                   QTextStream &err)
{
    // The writer holds a reference to output and passes each piece of text to it, so output must
    // already be open and must outlive the writer.
    const auto writer =
        format.MakeWriter([&output](std::string_view bytes) { return output.write(bytes); });
    bool written = true;
    for (const SheetCover &sheet : result.Sheets) {
        DatumFault fault;
        const auto outline = MakeSheetOutline(sheet.Sheet, DatumConverter::shared(), fault);
        if (!outline) {
            // A sheet whose outline cannot be converted is reported and skipped; it does not count
            // as a failed write, so the other outlines are still written and the command can end
            // with 0.
            refuse(err,
                   CommandLine::tr("%1 left out: %2")
                       .arg(QString::fromStdString(sheet.Sheet.Normalised), datumFaultText(fault)));
            continue;
        }
        // add() stands before && so that it runs even after an earlier failure; the other way
        // round, it would be skipped. finish() below is placed first for the same reason.
        written = writer->add(*outline) && written;
    }
    return writer->finish() && written;
}

// Whether two names lead to one file (through links too, where it exists).
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo x(a), y(b);
    // canonicalFilePath() follows links but is empty for a file that does not exist, so two
    // missing files would look equal. It is used only when both exist; otherwise the absolute
    // paths are compared.
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath() == y.absoluteFilePath();
}

} // namespace

int runCoverCommand(const CommandContext &c)
{
    if (!c.positional().isEmpty()) {
        refuse(c.err, CommandLine::tr("--cover takes one FILE and nothing after it"));
        return 2;
    }
    // Stays nullptr without --export, and that later selects the tab-separated list instead of
    // outlines.
    const OutlineFormat *format = nullptr;
    if (c.isSet(&Options::exportSheets)) {
        format = OutlineFormatNamed(c.value(&Options::exportSheets).toStdString());
        if (!format) {
            refuse(c.err, CommandLine::tr("--export must be geojson or kml, not \"%1\"")
                              .arg(c.value(&Options::exportSheets)));
            return 2;
        }
    }
    // The last flag is needed because --scale has the default "1" for --walkthrough: value() alone
    // would not show that the user gave no scale.
    const SheetSeries series = readSeriesAtScale(
        c.value(&Options::series), c.value(&Options::scale), c.isSet(&Options::scale),
        CommandLine::tr("--cover needs --scale, one of %1"), c.err);
    if (!series)
        return 2;

    // A slip of the name must not write the list over the user's own track, or over the page.
    const QString input = c.value(&Options::cover);
    const QString outputPath = c.value(&Options::output), pdfPath = c.value(&Options::pdf);
    // Done before anything is read or written. Empty names are passed over, as they mean standard
    // output or no page.
    for (const QString &written : {outputPath, pdfPath})
        if (!written.isEmpty() && sameFile(written, input)) {
            refuse(c.err, CommandLine::tr("\"%1\" is the file read: --output and --pdf need "
                                          "other names")
                              .arg(written));
            return 2;
        }
    if (!outputPath.isEmpty() && !pdfPath.isEmpty() && sameFile(outputPath, pdfPath)) {
        refuse(c.err,
               CommandLine::tr("--output and --pdf name the same file \"%1\"").arg(outputPath));
        return 2;
    }

    // --layer may be repeated, so all its values are taken; the list is empty when it was not
    // given.
    RouteCover route = ReadRoute(input, c.parser.values(c.options.layer));
    // Reading and covering both report through route.fault, so one check below serves both, and a
    // route that could not be read is never covered.
    if (route.fault.isEmpty())
        CoverRoute(route, series);
    if (!route.fault.isEmpty()) {
        refuse(c.err, route.fault);
        return 2;
    }

    // The page first: a PDF that cannot be written leaves the list unwritten too.
    if (c.isSet(&Options::pdf)) {
        // An empty name got past the comparisons above and is refused here, before the page is
        // drawn.
        if (pdfPath.isEmpty()) {
            refuse(c.err, CommandLine::tr("--pdf needs a name, not an empty one"));
            return 2;
        }
        const QByteArray pdf = renderRouteHandout(makeRouteHandout(route));
        QSaveFile file(pdfPath);
        // The tests run in order and stop at the first failure, so an empty PDF never opens the
        // file. QSaveFile replaces the target only at commit(), so a failed write leaves an older
        // handout in place.
        if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() ||
            !file.commit()) {
            const QString reason = pdf.isEmpty() ? CommandLine::tr("the PDF could not be made")
                                                 : FileFailureText(file, FileAccess::Write);
            file.cancelWriting();
            refuse(c.err, CommandLine::tr("cannot write \"%1\": %2").arg(pdfPath, reason));
            return 1;
        }
    }

    const QString &path = outputPath;
    // Opened only after the route is covered and the page is written, so an earlier failure leaves
    // the output file untouched.
    CommandOutput output(path, c.out);
    QString reason;
    if (!output.open(reason)) {
        refuse(c.err, CommandLine::tr("cannot write \"%1\": %2").arg(path, reason));
        return 1;
    }
    const bool written = format ? writeOutlines(*format, route.result, output, c.err)
                                : output.write(coverTsv(route.result).toStdString());
    if (!written || !output.commit(reason)) {
        output.cancel();
        refuse(c.err, CommandLine::tr("cannot write \"%1\": %2")
                          .arg(path.isEmpty() ? CommandLine::tr("standard output") : path, reason));
        return 1;
    }
    // Goes to err, so the list or the outlines on standard output stay free of it, and the status
    // is still 0.
    const QString note = coverBeyondNote(route.result);
    if (!note.isEmpty())
        refuse(c.err, CommandLine::tr("note: %1").arg(note));
    return 0;
}

} // namespace quadrivo
