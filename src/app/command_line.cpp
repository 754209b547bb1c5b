// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "app/headless_walkthrough.h"
#include "numbering/coordinate_parse.h"
#include "numbering/sheet_rules.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quadrivo {

namespace {

struct Options {
    QCommandLineOption sheet{"sheet", "Print the sheet numbers of the point LAT LON at every scale."};
    QCommandLineOption walkthrough{
        "walkthrough", "Run the four steps for LAT LON without a window and save each picture."};
    QCommandLineOption out{"out", "Folder for the pictures of --walkthrough.", "DIR"};
    QCommandLineOption size{"size", "Client area of the window for --walkthrough.", "WxH",
                            "969x746"};
    QCommandLineOption speed{"speed", "Speed of --walkthrough: slow, normal or fast.", "SPEED",
                             "fast"};
    QCommandLineOption help{{"h", "help"}, "Show this help."};
    QCommandLineOption version{{"v", "version"}, "Show the version."};
};

void setUp(QCommandLineParser &parser, const Options &o)
{
    parser.setApplicationDescription(
        "Quadrivo shows, step by step, how the number of the topographical map sheet that holds "
        "a point is found.\nLAT and LON are written 24:25:0, 24°25'0\" or 24.4167 (degrees north "
        "and east).");
    parser.addOptions({o.sheet, o.walkthrough, o.out, o.size, o.speed, o.help, o.version});
    parser.addPositionalArgument("LAT LON", "The point, for --sheet and --walkthrough.");
}

// Reads LAT and LON; on failure writes one line to err.
bool readPoint(const QStringList &positional, DmsAngle &lat, DmsAngle &lon, QTextStream &err)
{
    if (positional.size() != 2) {
        err << "quadrivo: expected two values, LAT and LON, but got " << positional.size()
            << Qt::endl;
        return false;
    }
    std::string error;
    const auto latitude = ParseCoordinate(positional[0].toStdString(), error);
    if (!latitude) {
        err << "quadrivo: latitude: " << QString::fromStdString(error) << Qt::endl;
        return false;
    }
    const auto longitude = ParseCoordinate(positional[1].toStdString(), error);
    if (!longitude) {
        err << "quadrivo: longitude: " << QString::fromStdString(error) << Qt::endl;
        return false;
    }
    if (!IsInIndexArea(*latitude, *longitude)) {
        err << "quadrivo: the point " << positional[0] << " " << positional[1]
            << " lies outside the index map (4° to 40° N, 64° to 100° E)" << Qt::endl;
        return false;
    }
    lat = *latitude;
    lon = *longitude;
    return true;
}

} // namespace

CommandKind classifyArguments(const QStringList &arguments)
{
    for (const QString &a : arguments.mid(1)) {
        if (a == "--walkthrough")
            return CommandKind::Headless;
    }
    for (const QString &a : arguments.mid(1)) {
        if (a.startsWith('-'))
            return CommandKind::Console;
    }
    return arguments.size() > 1 ? CommandKind::Console : CommandKind::Window;
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    Options o;
    setUp(parser, o);
    if (!parser.parse(arguments)) {
        err << "quadrivo: " << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(o.help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(o.version)) {
        out << "quadrivo " << QUADRIVO_VERSION << Qt::endl;
        return 0;
    }
    DmsAngle lat;
    DmsAngle lon;
    if (parser.isSet(o.sheet)) {
        if (!readPoint(parser.positionalArguments(), lat, lon, err))
            return 2;
        const char *scales[5] = {"1:1,000,000", "1:250,000", "1:125,000", "1:50,000", "1:25,000"};
        for (int series = 1; series <= 5; ++series)
            out << scales[series - 1] << '\t'
                << QString::fromStdString(BuildSheetNumber(lon, lat, series)) << '\n';
        out.flush();
        return 0;
    }
    if (parser.isSet(o.walkthrough)) {
        if (!readPoint(parser.positionalArguments(), lat, lon, err))
            return 2;
        HeadlessOptions options;
        options.latitude = lat;
        options.longitude = lon;
        if (!parser.isSet(o.out)) {
            err << "quadrivo: --walkthrough needs --out DIR" << Qt::endl;
            return 2;
        }
        options.outDir = parser.value(o.out);
        const QStringList size = parser.value(o.size).toLower().split('x');
        bool wOk = false;
        bool hOk = false;
        if (size.size() == 2) {
            options.clientWidth = size[0].toInt(&wOk);
            options.clientHeight = size[1].toInt(&hOk);
        }
        if (!wOk || !hOk || options.clientWidth < 400 || options.clientHeight < 300 ||
            options.clientWidth > 8000 || options.clientHeight > 8000) {
            err << "quadrivo: --size must be WIDTHxHEIGHT between 400x300 and 8000x8000, not \""
                << parser.value(o.size) << "\"" << Qt::endl;
            return 2;
        }
        const QString speed = parser.value(o.speed).toLower();
        if (speed == "slow")
            options.animationSpeed = 2;
        else if (speed == "normal")
            options.animationSpeed = 1;
        else if (speed == "fast")
            options.animationSpeed = 0;
        else {
            err << "quadrivo: --speed must be slow, normal or fast, not \"" << speed << "\""
                << Qt::endl;
            return 2;
        }
        return runHeadlessWalkthrough(options, out, err);
    }
    err << "quadrivo: nothing to do; see quadrivo --help" << Qt::endl;
    return 2;
}

} // namespace quadrivo
