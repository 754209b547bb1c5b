// SPDX-License-Identifier: MIT
#pragma once

// What the command line's parts share: its options, what a command is handed, and the
// commands themselves (point_commands.cpp, sheet_commands.cpp, command_line.cpp).

#include "datum/datum.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace quadrivo {

// Every option the command line takes, with its help text (command_line.cpp).
struct Options {
    Options();
    QCommandLineOption sheet;
    QCommandLineOption place;
    QCommandLineOption bounds;
    QCommandLineOption convert;
    QCommandLineOption walkthrough;
    QCommandLineOption exportSheets;
    QCommandLineOption batch;
    QCommandLineOption cover;
    QCommandLineOption layer;
    QCommandLineOption datum;
    QCommandLineOption utm;
    QCommandLineOption json;
    QCommandLineOption out;
    QCommandLineOption pdf;
    QCommandLineOption size;
    QCommandLineOption scale;
    QCommandLineOption series;
    QCommandLineOption speed;
    QCommandLineOption neighbours;
    QCommandLineOption box;
    QCommandLineOption output;
    QCommandLineOption lang;
    QCommandLineOption help;
    QCommandLineOption version;
};

using OptionOf = QCommandLineOption Options::*;

// What a command works with: the parsed arguments and where it answers.
struct CommandContext {
    const QCommandLineParser &parser;
    const Options &options;
    QTextStream &out;
    QTextStream &err;

    bool isSet(OptionOf option) const { return parser.isSet(options.*option); }
    QString value(OptionOf option) const { return parser.value(options.*option); }
    QStringList positional() const { return parser.positionalArguments(); }
};

// The commands; each returns the exit status (0 done, 1 a file could not be written, 2 refused)
// after one line on err when it is not 0.
int runSheetCommand(const CommandContext &context);       // --sheet, and --place alone
int runWalkthroughCommand(const CommandContext &context); // --walkthrough
int runBoundsCommand(const CommandContext &context);      // --bounds
int runConvertCommand(const CommandContext &context);     // --convert
int runCoverCommand(const CommandContext &context);       // --cover (cover_command.cpp)

// --datum (default everest); one line on err when it names no datum.
bool readDatum(const CommandContext &context, Datum &datum);

// The position in NumberingSystems of the system --series names ("old", "open"), or -1 after one
// line on err.
int readSeriesOption(const QString &key, QTextStream &err);

// "quadrivo: TEXT" on a line of its own.
void refuse(QTextStream &err, const QString &text);
// One JSON object on a line of its own, UTF-8, numbers with '.' whatever the locale.
void writeJson(QTextStream &out, const QJsonObject &object);

} // namespace quadrivo
