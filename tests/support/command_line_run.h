// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace quadrivo::test {

// What the console commands wrote, run in this process as `quadrivo ARGUMENTS`.
struct CommandLineRun {
    int status = -1;
    QString out; // as written
    QString err;
};
CommandLineRun runQuadrivo(const QStringList &arguments);

// The text of a PDF as pdftotext -layout gives it; a failed expectation when pdftotext (from
// poppler-utils, which make test installs) is missing.
QString pdfText(const QString &path);

// The lines of text without their ends ("\n" or "\r\n"), and without the empty one after the
// last end.
QStringList linesOf(const QString &text);

} // namespace quadrivo::test
