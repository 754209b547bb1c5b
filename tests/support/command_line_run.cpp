// SPDX-License-Identifier: MIT
#include "support/command_line_run.h"

#include "app/command_line.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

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

QString pdfText(const QString &path)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing: make test installs it";
    QProcess process;
    process.start(pdftotext, {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace quadrivo::test
