// SPDX-License-Identifier: MIT
#include "cli/headless_walkthrough.h"
#include "export/file_failure.h"

#include "cli/handout.h"
#include "numbering/field_parse.h"
#include "platform/canvas.h"
#include "session/numbering_words.h"
#include "session/place_search_model.h"
#include "session/session.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>
#include <utility>

namespace quadrivo {

namespace {

// The headless run's words, translated in their own context.
struct Headless {
    Q_DECLARE_TR_FUNCTIONS(Headless)
};

QString dms(const DmsAngle &a)
{
    return QString("%1:%2:%3").arg(a.Degrees).arg(a.Minutes).arg(a.Seconds);
}

QString quoted(const QString &path)
{
    return '"' + QDir::toNativeSeparators(path) + '"';
}

// Makes a folder and its missing parents, and remembers which it made so that a failed run
// can take them away again.
class MadeFolders {
public:
    bool make(const QString &path, QString &error)
    {
        QStringList missing;
        QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
        while (!info.exists()) {
            missing.prepend(info.absoluteFilePath());
            info = QFileInfo(info.absolutePath());
        }
        if (!info.isDir()) {
            error = Headless::tr("cannot make the folder %1: %2 is not a folder")
                        .arg(quoted(path), quoted(info.filePath()));
            return false;
        }
        for (const QString &folder : missing) {
            if (!QDir().mkdir(folder)) {
                error = Headless::tr("cannot make the folder %1").arg(quoted(folder));
                return false;
            }
            m_made << folder;
        }
        return true;
    }

    // Only folders left empty go; anything else in them was not ours.
    void removeAll()
    {
        for (auto it = m_made.crbegin(); it != m_made.crend(); ++it)
            QDir().rmdir(*it);
        m_made.clear();
    }

private:
    QStringList m_made;
};

// Writes files all or nothing: each goes to a temporary file beside its target first, and
// only when all are written are they moved into place.
class FileBatch {
public:
    bool stage(const QString &path, const QByteArray &data, QString &error)
    {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(data) != data.size()) {
            error = Headless::tr("cannot write %1: %2")
                        .arg(quoted(path), FileFailureText(*file, FileAccess::Write));
            return false;
        }
        m_files.push_back(std::move(file));
        return true;
    }

    // On failure the files already moved are removed and the rest discarded.
    bool commit(QString &error)
    {
        for (size_t i = 0; i < m_files.size(); ++i) {
            if (!m_files[i]->commit()) {
                error = Headless::tr("cannot write %1: %2")
                            .arg(quoted(m_files[i]->fileName()),
                                 FileFailureText(*m_files[i], FileAccess::Write));
                for (size_t j = 0; j < i; ++j)
                    QFile::remove(m_files[j]->fileName());
                m_files.clear();
                return false;
            }
        }
        return true;
    }

private:
    // A QSaveFile destroyed without commit() removes its temporary file.
    std::vector<std::unique_ptr<QSaveFile>> m_files;
};

QtMessageHandler s_qtHandler = nullptr;

void quietQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        s_qtHandler(type, context, message);
}

QString pointText(const DmsAngle &lat, const DmsAngle &lon)
{
    return Headless::tr("%1 N, %2 E")
        .arg(QString::fromStdString(FormatDms(lat, true)),
             QString::fromStdString(FormatDms(lon, true)));
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeOutputs(const HeadlessOptions &options, const std::vector<StepRecord> &steps,
                  QString &error)
{
    FileBatch batch;
    if (!options.outDir.isEmpty()) {
        const QDir dir(options.outDir);
        for (size_t i = 0; i < steps.size(); ++i) {
            const QString path = dir.filePath(QString("step%1.png").arg(i));
            if (!batch.stage(path, steps[i].png, error))
                return false;
        }
    }
    if (!options.pdfPath.isEmpty()) {
        const QByteArray pdf = renderHandout(handoutOf(options.entry, steps));
        if (pdf.isEmpty()) {
            error = Headless::tr("cannot make the handout %1").arg(quoted(options.pdfPath));
            return false;
        }
        if (!batch.stage(options.pdfPath, pdf, error))
            return false;
    }
    return batch.commit(error);
}

// The point the system's walkthrough locates, in the datum of its sheets; nothing, and why in
// error, when that datum cannot be had or the window's fields would refuse the point.
std::optional<std::pair<DmsAngle, DmsAngle>> walkedPoint(const HeadlessOptions &options,
                                                         QString &error)
{
    const NumberingSystem &system = NumberingSystems[size_t(options.system)];
    error = walkthroughRefusalOf(options.entry, system);
    if (!error.isEmpty())
        return std::nullopt;
    DatumFault fault;
    const auto point = options.entry.pointFor(system, fault);
    if (!point) {
        error = datumFaultText(fault);
        return std::nullopt;
    }
    // The fields take fewer degrees than the command line.
    if (!PointInFieldRanges(point->first, point->second)) {
        error = Headless::tr("the walkthrough refuses the point %1 (\"Invalid Input\"); its fields "
                             "take latitudes %2° to %3° N and longitudes %4° to %5° E")
                    .arg(pointText(point->first, point->second))
                    .arg(LatitudeDegreesRange.Lowest)
                    .arg(LatitudeDegreesRange.Highest)
                    .arg(LongitudeDegreesRange.Lowest)
                    .arg(LongitudeDegreesRange.Highest);
        return std::nullopt;
    }
    return point;
}

} // namespace

Handout handoutOf(const PointEntry &entry, const std::vector<StepRecord> &steps)
{
    Handout handout;
    handout.reading = entry.reading();
    // Named as the learner reads it: in Hindi, its Hindi label.
    if (entry.source() == PointSource::Place) {
        const std::vector<PlaceMatch> best = SharedPlaces().bestMatches(entry.placeName());
        handout.place = best.size() == 1 ? PlaceLabelShown(SharedPlaces(), best.front().index)
                                         : entry.placeName();
    }
    for (const StepRecord &step : steps)
        handout.steps.push_back({step.caption, step.sheetNumber, step.picture, step.series});
    // A place outside India has no Open Series sheets, though the grid runs on over it: its
    // handout lists none, as --place does, and says why.
    const Place *outside =
        entry.source() == PointSource::Place ? placeWithoutOpenSeries(entry.placeName()) : nullptr;
    if (!outside)
        return handout;
    dropOpenSeriesLines(handout.reading);
    // On the page it is a sentence, with its full stop (the danda in Hindi).
    handout.notes << QCoreApplication::translate("Handout", "%1.", "a sentence's end")
                         .arg(noOpenSeriesText(*outside));
    return handout;
}

WalkthroughRecording recordWalkthrough(const HeadlessOptions &options)
{
    WalkthroughRecording recording;
    if (!walkedPoint(options, recording.error)) {
        recording.inputRefused = true;
        return recording;
    }

    // The picture and the box the map is fitted to, as the window lays them out at this size.
    const QSize scrollBox(options.clientWidth, options.clientHeight - kToolBarHeight);
    const QSize picture(scrollBox.width() - 2 * kScrollBoxFrame - kPanelWidth,
                        scrollBox.height() - 2 * kScrollBoxFrame);
    QImage image = makeCanvasImage(picture.width(), picture.height(), options.scale);
    Canvas canvas(&image);
    Session session(
        canvas, [scrollBox] { return scrollBox; }, std::make_shared<SleepingPaceClock>());
    session.pacer().AnimationSpeed = options.animationSpeed;
    session.entry() = options.entry;
    session.setCurrentSystem(options.system);
    session.syncPoint();
    StepController &controller = session.controller(options.system);

    for (int step = 0; step < controller.stepCount(); ++step) {
        const StepView shown = controller.PerformAction(controller.prepareNext());
        // Through the canvas, which lets go of the image first: an image still being painted on
        // is copied whole by whatever reads it, the encoder included.
        const QImage &drawn = *canvas.image();
        recording.steps.push_back({shown.captions[step], shown.number,
                                   controller.plan()[size_t(step)].locatedSeries,
                                   session.state().CurrentBounds, png(drawn),
                                   options.pdfPath.isEmpty() ? QImage() : drawn.copy()});
    }
    return recording;
}

int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err)
{
    // Qt's notes about the offscreen platform are no business of the user's here.
    s_qtHandler = qInstallMessageHandler(quietQtMessages);
    struct RestoreHandler {
        ~RestoreHandler() { qInstallMessageHandler(s_qtHandler); }
    } restore;

    QString error;
    if (!walkedPoint(options, error)) {
        err << "quadrivo: " << error << Qt::endl;
        return 2;
    }
    // Folders next, so that a bad place fails before the walkthrough runs.
    MadeFolders folders;
    bool ok = (options.outDir.isEmpty() || folders.make(options.outDir, error)) &&
              (options.pdfPath.isEmpty() ||
               folders.make(QFileInfo(options.pdfPath).absolutePath(), error));
    WalkthroughRecording recording;
    if (ok) {
        recording = recordWalkthrough(options);
        error = recording.error;
        ok = error.isEmpty() && writeOutputs(options, recording.steps, error);
    }
    if (!ok) {
        folders.removeAll();
        err << "quadrivo: " << error << Qt::endl;
        return recording.inputRefused ? 2 : 1;
    }
    for (size_t i = 0; i < recording.steps.size(); ++i) {
        const StepRecord &s = recording.steps[i];
        out << i << '\t' << s.sheetNumber << '\t' << dms(s.bounds.West) << '\t'
            << dms(s.bounds.East) << '\t' << dms(s.bounds.South) << '\t' << dms(s.bounds.North)
            << '\n';
    }
    out.flush();
    return 0;
}

} // namespace quadrivo
