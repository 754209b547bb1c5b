// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QTextStream>

namespace quadrivo {

// What the arguments ask for: the window, a console answer, or a run without a display.
enum class CommandKind { Window, Console, Headless };

CommandKind classifyArguments(const QStringList &arguments);

// Runs a console or headless command; returns the exit status (2 for bad arguments).
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace quadrivo
