// SPDX-License-Identifier: MIT
#include "support/command_line_run.h"

#include "app/command_line.h"

#include <QTextStream>

namespace quadrivo::test {

CommandLineRun runQuadrivo(const QStringList &arguments)
{
    CommandLineRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runCommandLine(QStringList{"quadrivo"} + arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

QStringList linesOf(const QString &text)
{
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace quadrivo::test
