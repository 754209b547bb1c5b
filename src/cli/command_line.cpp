// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/export_command.h"
#include "numbering/numbering_system.h"
#include "session/language.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace quadrivo {

namespace {

// The command line's words, translated in their own context.
struct CommandLine {
    // The macro gives the struct a static tr() bound to the context "CommandLine". The free
    // functions here have no QObject to borrow one from, and translations are looked up by this
    // context name, so renaming the struct would detach them.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Only gathers the options into ExportArguments; no value is checked here, and whatever status
// runExport returns becomes the exit status.
int runExportCommand(const CommandContext &c)
{
    ExportArguments arguments;
    arguments.format = c.value(&Options::exportSheets);
    arguments.neighbours = c.isSet(&Options::neighbours);
    arguments.box = c.isSet(&Options::box);
    // The parser gives an option one value, so SOUTH comes as the value of --box and the other
    // three edges stay behind as positional arguments. "--box 24 72 25 73" gives value "24" and
    // positionals "72", "25", "73", joined again here in the order typed. Without --box the
    // positionals are the sheet number.
    if (arguments.box)
        arguments.boxValues = QStringList{c.value(&Options::box)} + c.positional();
    else
        arguments.number = c.positional();
    arguments.scale = c.value(&Options::scale);
    // value() falls back to the option's default, "1", which is meant for --walkthrough. The flag
    // lets the export tell a scale that was typed from that default.
    arguments.scaleSet = c.isSet(&Options::scale);
    arguments.series = c.value(&Options::series);
    arguments.output = c.value(&Options::output);
    return runExport(arguments, c.out, c.err);
}

int runBatchCommand(const CommandContext &c)
{
    // FILE is the value of --batch itself, so anything positional is surplus: "--batch a.csv
    // b.csv" leaves "b.csv" here and is refused before a file is touched.
    if (!c.positional().isEmpty()) {
        refuse(c.err, CommandLine::tr("--batch takes one FILE and nothing after it"));
        return 2;
    }
    return runBatch(c.value(&Options::batch), c.value(&Options::output), c.out, c.err);
}

// One row a command: its option, the options that may go with it and what runs it.
struct Command {
    // A pointer to a member, not an option object, so the table needs no Options instance and two
    // rows' options can be compared with ==.
    OptionOf option;
    std::vector<OptionOf> accepts;
    int (*run)(const CommandContext &);
    // --place: alone, a command of its own; beside --sheet or --walkthrough, their point.
    bool alsoAPoint = false;
    // Draws pictures, so needs a QGuiApplication (fonts, no widgets); or only with this option.
    bool draws = false;
    OptionOf drawsWith = nullptr;
};

// The one table behind both classifyArguments and chooseCommand, so a new row reaches both. It is
// a function-local static that is never changed, which is why chooseCommand may hand out pointers
// to its rows. Row order is also the order in which refusals list the commands.
const std::vector<Command> &commands()
{
    using O = Options;
    // Rows that set only the first three fields keep the defaults of the rest: not a point, draws
    // nothing, no drawing option. The rows that differ name their fields.
    static const std::vector<Command> table = {
        {&O::sheet, {&O::datum, &O::utm, &O::place, &O::json}, runSheetCommand},
        {.option = &O::place,
         .accepts = {&O::datum, &O::json},
         .run = runSheetCommand,
         .alsoAPoint = true},
        {&O::bounds, {&O::datum, &O::json}, runBoundsCommand},
        {&O::convert, {&O::json}, runConvertCommand},
        {.option = &O::walkthrough,
         .accepts = {&O::datum, &O::utm, &O::place, &O::out, &O::pdf, &O::size, &O::scale,
                     &O::series, &O::speed},
         .run = runWalkthroughCommand,
         .draws = true},
        {&O::exportSheets,
         {&O::neighbours, &O::box, &O::scale, &O::series, &O::output},
         runExportCommand},
        {&O::batch, {&O::output}, runBatchCommand},
        {.option = &O::cover,
         .accepts = {&O::scale, &O::series, &O::layer, &O::exportSheets, &O::output, &O::pdf},
         .run = runCoverCommand,
         .drawsWith = &O::pdf},
    };
    return table;
}

// A command's own option counts as accepted, so chooseCommand need not treat it apart when it
// checks the options given.
bool accepts(const Command &command, OptionOf option)
{
    return command.option == option || std::find(command.accepts.begin(), command.accepts.end(),
                                                 option) != command.accepts.end();
}

// Takes the last of the option's names, so for an option with a short and a long form the long one
// must be listed last: {"h", "help"} gives "--help".
QString optionName(const Options &o, OptionOf option)
{
    return "--" + (o.*option).names().constLast();
}

// "--a, --b or --c"; "--a, --b and --c".
QString listed(QStringList names, bool orList)
{
    // value(0) gives an empty string for an empty list, where names[0] would be out of range; a
    // single name is returned without a joining word.
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    // The joining word is inside the translated pattern, so a language can place it as it needs.
    // For "--a", "--b", "--c", %1 becomes "--a, --b" and %2 "--c". Both are filled by one arg()
    // call, so a % sequence inside a name is not replaced a second time.
    return (orList ? CommandLine::tr("%1 or %2") : CommandLine::tr("%1 and %2"))
        .arg(names.join(", "), last);
}

// The command the options name, or nullptr for none; refuses two, and an option that does not
// go with the command (or with none).
bool chooseCommand(const CommandContext &c, const Command *&chosen)
{
    // Holds every command whose option was given. Rows are dropped only when there are two or
    // more, so --place alone stays and runs as its own command.
    std::vector<const Command *> named;
    for (const Command &command : commands())
        if (c.isSet(command.option))
            named.push_back(&command);
    // --export FORMAT beside --cover is the form of its answer, not a command of its own.
    if (named.size() > 1)
        std::erase_if(named, [&](const Command *command) {
            // A row is dropped when it can serve as a point or when another named command accepts
            // its option. With --sheet and --place, --place goes and --sheet runs; with --cover
            // and --export, --cover accepts --export, so --cover runs. With --sheet and --bounds
            // neither accepts the other, both stay, and the line is refused below.
            return command->alsoAPoint ||
                   std::any_of(named.begin(), named.end(), [&](const Command *other) {
                       return other != command && !other->alsoAPoint &&
                              std::find(other->accepts.begin(), other->accepts.end(),
                                        command->option) != other->accepts.end();
                   });
        });
    if (named.size() > 1) {
        // Lists every command in the table, not just those given, but leaves out --place, which
        // may properly stand beside another command.
        QStringList names;
        for (const Command &command : commands())
            if (!command.alsoAPoint)
                names << optionName(c.options, command.option);
        refuse(c.err, CommandLine::tr("give only one of %1").arg(listed(names, false)));
        return false;
    }
    // At most one row is left here. nullptr is not yet an error: the loop below still refuses
    // stray options, and runCommandLine deals with the empty case.
    chosen = named.empty() ? nullptr : named.front();

    // Every option some command takes, in the table's order, checked against the one chosen.
    std::vector<OptionOf> checked;
    // Several rows accept --datum or --json; the search keeps each option once, so the refusal
    // loop looks at it once.
    for (const Command &command : commands())
        for (const OptionOf option : command.accepts)
            if (std::find(checked.begin(), checked.end(), option) == checked.end())
                checked.push_back(option);
    for (const OptionOf option : checked) {
        // With no command chosen, any option from the accept lists is refused: "--json" alone
        // answers that it goes with --sheet, --place, --bounds or --convert. Options that no row
        // accepts, such as --lang, are not in the list and pass.
        if (!c.isSet(option) || (chosen && accepts(*chosen, option)))
            continue;
        QStringList owners;
        // The option's own row is skipped, or it would be told to go with itself. For "--bounds
        // 45H/7 --place Manali", --bounds is chosen and does not accept --place, so the message
        // names --sheet and --walkthrough.
        for (const Command &command : commands())
            if (command.option != option && accepts(command, option))
                owners << optionName(c.options, command.option);
        refuse(c.err, CommandLine::tr("%1 goes with %2")
                          .arg(optionName(c.options, option), listed(owners, true)));
        // Stops at the first misplaced option, so err gets one line however many there are.
        return false;
    }
    return true;
}

// Qt's own options for the window, which QGuiApplication and QApplication take out of argv;
// a desktop session restarts programs with -session.
bool isQtWindowOption(QString argument, bool &takesValue)
{
    // Qt takes these options with one dash or two; dropping one dash lets a single list serve
    // both, "--platform" becoming "-platform". The argument is a copy, so the caller's list is
    // unchanged.
    if (argument.startsWith("--"))
        argument.remove(0, 1);
    static const QStringList withValue = {"-platform",
                                          "-platformpluginpath",
                                          "-platformtheme",
                                          "-plugin",
                                          "-qwindowgeometry",
                                          "-geometry",
                                          "-qwindowicon",
                                          "-icon",
                                          "-qwindowtitle",
                                          "-title",
                                          "-session",
                                          "-display",
                                          "-name",
                                          "-style",
                                          "-stylesheet"};
    static const QStringList flags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    // Set on each call, also to false, so the caller never sees an answer left from the argument
    // before.
    takesValue = withValue.contains(argument);
    return takesValue || flags.contains(argument);
}

} // namespace

// An option given no value name ("NUMBER", "FILE") is a plain flag. A last string such as
// "everest" or "969x746" is a default: value() returns it while isSet() stays false. The help
// texts are translated as the object is built, so the language must be chosen before. --utm, like
// --box, holds only its first word; the rest arrive as positionals.
Options::Options()
    : sheet("sheet", CommandLine::tr("Print the sheet numbers of the point LAT LON at every scale, "
                                     "old series and Open Series.")),
      place("place",
            CommandLine::tr("Give the point as a place's name instead of LAT LON (WGS 84, "
                            "GeoNames); alone, print the place and its sheet numbers. Add the "
                            "state where names repeat: --place \"Manali, Himachal Pradesh\"."),
            "NAME"),
      bounds("bounds",
             CommandLine::tr("Print the edges and scale of the sheet NUMBER (45H/7/NE, G43X12NE, "
                             "G43X12Y, …)."),
             "NUMBER"),
      convert("convert",
              CommandLine::tr("Print the other series' number or numbers for the ground of the "
                              "sheet NUMBER (45H/7 gives G43T7, G43 gives 45 and 54)."),
              "NUMBER"),
      walkthrough("walkthrough",
                  CommandLine::tr("Run the walkthrough's steps for LAT LON without a window "
                                  "(four, or five with --series open); needs --out, --pdf or "
                                  "both.")),
      exportSheets(
          "export",
          CommandLine::tr("Write sheet outlines in WGS 84 for a GIS, FORMAT geojson or kml: the "
                          "sheet NUMBER, with --neighbours its eight neighbours too, or with --box "
                          "SOUTH WEST NORTH EAST --scale 1:50000 --series old|open every sheet of "
                          "that scale in the box (decimal degrees, in the series' own datum)."),
          "FORMAT"),
      batch("batch",
            CommandLine::tr("Add the sheet numbers of both series to every row of a CSV FILE (- "
                            "for standard input) whose header names lat,lon (or place), and "
                            "optionally name and datum (everest or wgs84 a row)."),
            "FILE"),
      cover("cover",
            CommandLine::tr(
                "Print every sheet at --scale (with --series old or open) that the "
                "features of a GIS FILE touch (GPX, KML, GeoJSON, Shapefile, "
                "GeoPackage; any coordinate system), a line each: NUMBER, the km of "
                "line on it (else the percentage of the areas, else the points), "
                "and how many features touch it, separated by tabs. With --export "
                "FORMAT, write those sheets' outlines instead; with --pdf FILE, also a page "
                "for the classroom: the index map with the route and the list."),
            "FILE"),
      layer("layer",
            CommandLine::tr("With --cover: read only this layer of the file (again for more); "
                            "by default every layer, but a GPX file's track_points and "
                            "route_points."),
            "NAME"),
      datum("datum",
            CommandLine::tr("Datum of LAT LON: everest (the old-series maps', the default) or "
                            "wgs84 (GPS receivers', phones' and the Open Series maps'). Each "
                            "series' numbers come from the point in its own datum. With --bounds, "
                            "also print the sheet's corners in this datum."),
            "DATUM", "everest"),
      utm("utm",
          CommandLine::tr("Give the point as a WGS 84 UTM position instead of LAT LON: --utm ZONE "
                          "EASTING NORTHING, e.g. --utm 43N 541213 2700832 (metres; a band letter "
                          "such as 43R is read too)."),
          "ZONE"),
      json("json", CommandLine::tr("With --sheet, --place, --bounds or --convert: print one JSON "
                                   "object instead of lines; its property names are the same in "
                                   "every language.")),
      out("out", CommandLine::tr("Folder for the pictures of --walkthrough (step0.png …)."), "DIR"),
      pdf("pdf", CommandLine::tr("One-page A4 handout of --walkthrough."), "FILE"),
      size("size",
           CommandLine::tr("Client area of the window for --walkthrough (default and smallest "
                           "969x746)."),
           "WxH", "969x746"),
      scale("scale",
            CommandLine::tr("Pixels per design pixel of the pictures of --walkthrough, 1 to 4 "
                            "(default 1); 2 draws them at twice the resolution, for print and a "
                            "sharper handout."),
            "N", "1"),
      series("series",
             CommandLine::tr("Series whose walkthrough --walkthrough runs: old (four steps, the "
                             "default) or open (the Open Series' five steps)."),
             "SERIES", "old"),
      speed("speed",
            CommandLine::tr("Speed of --walkthrough: slow, normal or fast (default fast)."),
            "SPEED", "fast"),
      neighbours("neighbours",
                 CommandLine::tr("With --export NUMBER: the sheet and its eight neighbours.")),
      box("box",
          CommandLine::tr("With --export: every sheet that shares ground with the box SOUTH WEST "
                          "NORTH EAST (at most 100,000)."),
          "SOUTH"),
      output("output",
             CommandLine::tr("File for --export or --batch, written whole or not at all (default: "
                             "standard output)."),
             "FILE"),
      lang("lang",
           CommandLine::tr("Language of the texts: hi (Hindi) or en (English); without it, the "
                           "remembered choice, else the system's."),
           "LANG"),
      help({"h", "help"}, CommandLine::tr("Show this help.")),
      version({"v", "version"}, CommandLine::tr("Show the version."))
{
}

// The key is looked up among the numbering systems' keys; a negative index means unknown. The
// message is built from NumberingSystems itself, so a system added there is offered here without a
// change.
int readSeriesOption(const QString &key, QTextStream &err)
{
    const int system = SystemIndexOfKey(key.toStdString());
    if (system < 0) {
        QStringList keys;
        for (const NumberingSystem &known : NumberingSystems)
            keys << QString::fromLatin1(known.Key);
        refuse(err,
               CommandLine::tr("--series must be %1, not \"%2\"").arg(listed(keys, true), key));
    }
    return system;
}

void refuse(QTextStream &err, const QString &text)
{
    // Qt::endl also flushes, so the line is out before the command goes on. Writing it does not
    // settle the exit status: --cover uses it for notes on a run that ends with 0.
    err << "quadrivo: " << text << Qt::endl;
}

void writeJson(QTextStream &out, const QJsonObject &object)
{
    // Compact form puts no line breaks in the object, so a reader can take one object a line.
    // toJson gives UTF-8 bytes, which are decoded because the stream does its own encoding.
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
    out.flush();
}

// Works on the bare strings, without a QCommandLineParser, since the answer decides which
// application object is needed. Nothing is validated; wrong arguments are left to runCommandLine.
CommandKind classifyArguments(const QStringList &arguments)
{
    // The language goes with every command and with the window.
    const QStringList rest = withoutLanguageOption(arguments.mid(1));
    const Options o;
    // --walkthrough is headless by itself, --cover only together with --pdf. This is looked up
    // first, so the place of the options on the line does not matter.
    for (const Command &command : commands())
        if (rest.contains(optionName(o, command.option)) &&
            (command.draws ||
             (command.drawsWith && rest.contains(optionName(o, command.drawsWith)))))
            return CommandKind::Headless;
    // The first argument that is not a Qt window option makes it a console run. For "-style
    // fusion" the value is stepped over, nothing else remains, and the answer is Window; without
    // the step "fusion" would count as a console argument. An empty list gives Window too.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        bool takesValue = false;
        if (!isQtWindowOption(rest[i], takesValue))
            return CommandKind::Console;
        if (takesValue)
            ++i;
    }
    return CommandKind::Window;
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const Options o;
    parser.setApplicationDescription(CommandLine::tr(
        "Quadrivo shows, step by step, how the number of the topographical map sheet that holds "
        "a point is found.\nLAT and LON are written 24:25:0, 24°25'0\" or 24.4167 (degrees north "
        "and east)."));
    // The parser knows just what is listed here: an option added to Options but not to this list
    // is reported as unknown. One that goes with a command also needs a place in that row's
    // accepts.
    parser.addOptions({o.sheet,  o.bounds, o.convert,      o.walkthrough, o.datum, o.utm,
                       o.place,  o.json,   o.out,          o.pdf,         o.size,  o.scale,
                       o.series, o.speed,  o.exportSheets, o.neighbours,  o.box,   o.batch,
                       o.output, o.cover,  o.layer,        o.lang,        o.help,  o.version});
    parser.addPositionalArgument("LAT LON",
                                 CommandLine::tr("The point, for --sheet and --walkthrough (or "
                                                 "--utm ZONE EASTING NORTHING)."));
    // parse() and not process(), which would print its message and end the program itself; this
    // way the error goes to err and the caller gets status 2.
    if (!parser.parse(arguments)) {
        refuse(err, parser.errorText());
        return 2;
    }
    // Help comes before the checks on commands, so "--sheet --bounds --help" prints it and returns
    // 0. It comes after parsing, so an unknown option is still refused.
    if (parser.isSet(o.help)) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(o.version)) {
        out << "quadrivo " << QUADRIVO_VERSION << Qt::endl;
        return 0;
    }
    // main has chosen the language from it already; here a bad one is refused.
    if (parser.isSet(o.lang) && !languageFromCode(parser.value(o.lang))) {
        refuse(err,
               CommandLine::tr("--lang must be hi or en, not \"%1\"").arg(parser.value(o.lang)));
        return 2;
    }
    // Holds references to the parser, options and streams of this call, so a command must not keep
    // it after it returns.
    const CommandContext context{parser, o, out, err};
    const Command *command = nullptr;
    if (!chooseCommand(context, command))
        return 2;
    // Reached when no command option was given, for instance with just "24:25:0 72:30:0".
    if (!command) {
        refuse(err, CommandLine::tr("nothing to do; see quadrivo --help"));
        return 2;
    }
    return command->run(context);
}

} // namespace quadrivo
