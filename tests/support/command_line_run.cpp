// SPDX-License-Identifier: MIT
#include "support/command_line_run.h"

#include "cli/command_line.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

#include <random>

namespace quadrivo::test {

CommandLineRun runQuadrivo(const QStringList &arguments)
{
    CommandLineRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // The list starts with the program's own name, as argv does, so the caller's arguments begin
    // at index 1.
    run.status = runCommandLine(QStringList{"quadrivo"} + arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// A failed open or write is recorded but still returns the path, so the test goes on. Leaving the
// function closes the file, which puts all the bytes on disk before the caller reads them.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    return path;
}

bool programLoads(const QString &program, const QStringList &arguments, const QString &library)
{
    QProcess process;
    // Setting an environment replaces the inherited one, so the variable is added to a copy of it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "files");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // The loader's listing goes to standard error. With "libproj" the search is for
    // "file=libproj", which also matches "file=libproj.so.25".
    return QString::fromLocal8Bit(process.readAllStandardError()).contains("file=" + library);
}

QStringList linesOf(const QString &text)
{
    // "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a", "b". Just one empty last line
    // goes, so "a\n\n" keeps its blank line; empty text gives no lines.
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
    EXPECT_FALSE(pdftotext.isEmpty())
        << "pdftotext (poppler-utils) is missing: make test installs it";
    QProcess process;
    process.start(pdftotext, {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// "23.999950001" from a count of nano-degrees.
QString nanoDegreesText(int64_t nano)
{
    // The remainder is padded to nine digits: 23'000'000'005 gives "23.000000005". The count must
    // not be negative, or the remainder would bring a minus sign of its own.
    return QString("%1.%2").arg(nano / 1'000'000'000).arg(nano % 1'000'000'000, 9, 10, QChar('0'));
}

} // namespace

std::vector<TestPoint> pointsNearLines(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> kind(0, 1);
    std::uniform_int_distribution<int64_t> half(-138'888, 138'888); // 0.5" in nano-degrees
    const auto nearLine = [&](int64_t fromDegree, int64_t toDegree) {
        const int64_t step = kind(random) ? 180 : 450; // [seconds]
        std::uniform_int_distribution<int64_t> line(fromDegree * 3600 / step,
                                                    toDegree * 3600 / step);
        return line(random) * step * 1'000'000'000 / 3600 + half(random);
    };
    std::vector<TestPoint> points;
    // Latitude and longitude each draw their own spacing, so one point can mix both.
    for (int i = 0; i < count; ++i)
        points.push_back({nanoDegreesText(nearLine(20, 28)), nanoDegreesText(nearLine(73, 86)),
                          i % 3 == 0 ? Datum::Everest : Datum::Wgs84});
    return points;
}

QStringList datumArguments(const TestPoint &p)
{
    return {"--datum", p.datum == Datum::Wgs84 ? "wgs84" : "everest"};
}

std::map<QString, QString> sheetNumbers(const TestPoint &p)
{
    const CommandLineRun run =
        runQuadrivo(QStringList{"--sheet", p.lat, p.lon} + datumArguments(p));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    std::map<QString, QString> numbers;
    for (const QString &line : linesOf(run.out)) {
        const QStringList cells = line.split('\t');
        if (cells.size() >= 2 && cells[0].contains("1:"))
            numbers[cells[0]] = cells[1];
    }
    // A repeated key would overwrite its entry, so the count also catches duplicates.
    EXPECT_EQ(numbers.size(), 10u) << run.out.toStdString();
    return numbers;
}

} // namespace quadrivo::test
