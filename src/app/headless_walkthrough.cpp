// SPDX-License-Identifier: MIT
#include "app/headless_walkthrough.h"

#include "app/handout.h"
#include "app/mainform.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace quadrivo {

namespace {

// Plain numbers without padding, for the tab-separated lines: 45 degrees comes out as 45:0:0.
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
    // Climbs from the wanted folder to the nearest path that exists, then makes the missing ones
    // from the top down. With only /a present, /a/b/c queues /a/b and then /a/b/c. A folder that
    // already exists is not recorded, so removeAll() never touches it.
    bool make(const QString &path, QString &error)
    {
        QStringList missing;
        QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
        while (!info.exists()) {
            missing.prepend(info.absoluteFilePath());
            info = QFileInfo(info.absolutePath());
        }
        // The nearest existing path may be an ordinary file, in which no folder can be made.
        if (!info.isDir()) {
            error = QString("cannot make the folder %1: %2 is not a folder")
                        .arg(quoted(path), quoted(info.filePath()));
            return false;
        }
        for (const QString &folder : missing) {
            if (!QDir().mkdir(folder)) {
                error = QString("cannot make the folder %1").arg(quoted(folder));
                return false;
            }
            // Recorded one at a time, so that if a later mkdir fails the ones already made are
            // still known to removeAll().
            m_made << folder;
        }
        return true;
    }

    // Only folders left empty go; anything else in them was not ours.
    void removeAll()
    {
        // Newest first, since a parent can go only once its child is gone. rmdir refuses a folder
        // that is not empty.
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
        // QSaveFile leaves the target as it was until commit(). Returning early destroys the
        // object and its temporary file with it.
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(data) != data.size()) {
            error = QString("cannot write %1: %2").arg(quoted(path), file->errorString());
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
                error = QString("cannot write %1: %2")
                            .arg(quoted(m_files[i]->fileName()), m_files[i]->errorString());
                // Only the files before i have reached their targets; file i itself failed, and
                // clearing the list discards those after it.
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

// The handler that was active before the run: quietQtMessages passes critical and fatal messages
// on to it, and it is put back at the end.
QtMessageHandler s_qtHandler = nullptr;

void quietQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        s_qtHandler(type, context, message);
}

QString pointText(const DmsAngle &lat, const DmsAngle &lon)
{
    return QString("%1 N, %2 E")
        .arg(QString::fromStdString(FormatDms(lat, true)),
             QString::fromStdString(FormatDms(lon, true)));
}

// Encodes in memory, so nothing reaches the disk until the whole walkthrough has succeeded.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Stages the step pictures and the handout in one batch, so a handout that fails also keeps the
// pictures from appearing. With neither asked for, the empty batch commits and the result is true.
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
        Handout handout;
        handout.latitude = options.latitude;
        handout.longitude = options.longitude;
        // Bounded by both lengths, so a shorter recording leaves the remaining handout steps
        // empty.
        for (size_t i = 0; i < handout.steps.size() && i < steps.size(); ++i)
            handout.steps[i] = {steps[i].caption, steps[i].sheetNumber, steps[i].picture};
        if (!batch.stage(options.pdfPath, renderHandout(handout), error))
            return false;
    }
    return batch.commit(error);
}

} // namespace

WalkthroughRecording recordWalkthrough(const HeadlessOptions &options)
{
    WalkthroughRecording recording;
    TMainForm form;
    // Must be set before show(): the window is then laid out and counts as visible without
    // appearing on a screen.
    form.setAttribute(Qt::WA_DontShowOnScreen, true);
    form.resize(options.clientWidth, options.clientHeight);
    form.show();
    form.Image1->ensureImageSize();

    form.setPointFields(options.latitude, options.longitude);
    // The speed list runs the other way round from the option: speed 2 is item 0, 1 is item 1, and
    // 0 or anything else is item 2.
    const int item = options.animationSpeed == 2 ? 0 : options.animationSpeed == 1 ? 1 : 2;
    form.SpeedItems[size_t(item)]->setChecked(true);
    // Called directly as well, so that the form's handler runs for the chosen item.
    form.RadioGroup2Click(item);

    // The fields take fewer degrees than the command line; nobody is there to close the
    // "Invalid Input" box, so close it here and say so.
    QTimer modalWatch;
    // A modal box keeps NextBtnClick from returning, but its own event loop still serves timers.
    // This one finds the box within some 20 ms, notes the refusal and closes it, and the click
    // then returns to the loop below.
    modalWatch.setInterval(20);
    QObject::connect(&modalWatch, &QTimer::timeout, [&recording] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            recording.inputRefused = true;
            modal->close();
        }
    });
    modalWatch.start();

    for (int step = 0; step < 4; ++step) {
        form.NextBtnClick();
        // Checked before the step index, so that a refused point is reported as such and not as a
        // step that did not run.
        if (recording.inputRefused) {
            recording.error = QString("the walkthrough refuses the point %1 (\"Invalid Input\"); "
                                      "its fields take latitudes 4° to 37° N and longitudes 68° "
                                      "to 97° E")
                                  .arg(pointText(options.latitude, options.longitude));
            recording.steps.clear();
            return recording;
        }
        // The first click must leave index 0, the second 1, and so on; a click without effect
        // leaves the old index and is caught here.
        if (form.state().StepIndex != step) {
            recording.error = QString("step %1 of the walkthrough did not run").arg(step);
            recording.steps.clear();
            return recording;
        }
        // A reference to the window's own picture, so it is encoded and copied before the next
        // click can change it.
        const QImage &picture = form.Image1->picture();
        recording.steps.push_back({form.StepLabels[size_t(step)]->text(), form.sheetNumberShown(),
                                   form.state().CurrentBounds, png(picture),
                                   options.pdfPath.isEmpty() ? QImage() : picture.copy()});
    }
    return recording;
}

int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err)
{
    // Qt's notes about the offscreen platform are no business of the user's here.
    s_qtHandler = qInstallMessageHandler(quietQtMessages);
    // Puts the earlier handler back on every way out, early returns included.
    struct RestoreHandler {
        ~RestoreHandler() { qInstallMessageHandler(s_qtHandler); }
    } restore;

    // Folders first, so that a bad place fails before the walkthrough runs.
    MadeFolders folders;
    QString error;
    // If the handout's folder fails after the picture folder was made, removeAll() below takes the
    // first away again. When both are the same folder, the second call finds it existing and
    // records nothing.
    bool ok = (options.outDir.isEmpty() || folders.make(options.outDir, error)) &&
              (options.pdfPath.isEmpty() ||
               folders.make(QFileInfo(options.pdfPath).absolutePath(), error));
    WalkthroughRecording recording;
    if (ok) {
        recording = recordWalkthrough(options);
        error = recording.error;
        // The batch is gone when writeOutputs returns, and its temporary files with it, so folders
        // made for this run can be empty again for removeAll().
        ok = error.isEmpty() && writeOutputs(options, recording.steps, error);
    }
    if (!ok) {
        folders.removeAll();
        err << "quadrivo: " << error << Qt::endl;
        // When a folder failed, the recording is still the default one, so its inputRefused is
        // false and the result is 1.
        return recording.inputRefused ? 2 : 1;
    }
    // Printed only after the files are in place, so a failed run leaves nothing on out.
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
