// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace quadrivo {

// What the arguments ask for: the window, a console answer, or a run without a display.
enum class CommandKind { Window, Console, Headless };

// arguments[0] is the program. Qt's own window options (-style fusion, -session ID, …) alone
// still mean the window, with or without --lang; --walkthrough needs a QGuiApplication
// (pictures and fonts, no widgets), every other option only a QCoreApplication.
CommandKind classifyArguments(const QStringList &arguments);

// Runs a console or headless command; returns the exit status: 0 done, 1 a file could not be
// written, 2 bad arguments (one line on err says which).
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace quadrivo
