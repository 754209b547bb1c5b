// SPDX-License-Identifier: MIT
#include "app/headless_walkthrough.h"

#include "app/digitedit.h"
#include "app/mainform.h"
#include "platform/picturebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSaveFile>

namespace quadrivo {

namespace {
QString dms(const DmsAngle &a)
{
    return QString("%1:%2:%3").arg(a.Degrees).arg(a.Minutes).arg(a.Seconds);
}
} // namespace

int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err)
{
    QDir dir(options.outDir);
    if (!dir.exists() && !QDir().mkpath(options.outDir)) {
        err << "quadrivo: cannot create the folder \"" << options.outDir << "\"" << Qt::endl;
        return 1;
    }

    TMainForm form;
    form.setAttribute(Qt::WA_DontShowOnScreen, true);
    form.resize(options.clientWidth, options.clientHeight);
    form.show();
    form.Image1->ensureImageSize();

    const int values[6] = {options.latitude.Degrees,  options.latitude.Minutes,
                           options.latitude.Seconds,  options.longitude.Degrees,
                           options.longitude.Minutes, options.longitude.Seconds};
    for (int i = 0; i < 6; ++i)
        form.Edits[size_t(i)]->setText(QString::number(values[i]));
    const int item = options.animationSpeed == 2 ? 0 : options.animationSpeed == 1 ? 1 : 2;
    form.SpeedItems[size_t(item)]->setChecked(true);
    form.RadioGroup2Click(item);

    QStringList written;
    QStringList lines;
    for (int step = 0; step < 4; ++step) {
        form.NextBtnClick();
        if (form.state().StepIndex != step) {
            err << "quadrivo: step " << step << " did not run" << Qt::endl;
            return 1;
        }
        const QString path = dir.filePath(QString("step%1.png").arg(step));
        QSaveFile file(path);
        const bool saved = file.open(QIODevice::WriteOnly) &&
                           form.Image1->picture().save(&file, "PNG") && file.commit();
        if (!saved) {
            err << "quadrivo: cannot write \"" << path << "\": " << file.errorString() << Qt::endl;
            // Leave nothing half-written behind.
            for (const QString &done : written)
                QFile::remove(done);
            return 1;
        }
        written << path;
        const SheetBounds &b = form.state().CurrentBounds;
        lines << QString("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(step)
                     .arg(form.sheetNumberShown(), dms(b.West), dms(b.East), dms(b.South),
                          dms(b.North));
    }
    for (const QString &line : lines)
        out << line << '\n';
    out.flush();
    return 0;
}

} // namespace quadrivo
