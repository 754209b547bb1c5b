// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <QString>
#include <QTextStream>

namespace quadrivo {

struct HeadlessOptions {
    DmsAngle latitude;
    DmsAngle longitude;
    QString outDir;
    int clientWidth = 969;
    int clientHeight = 746;
    int animationSpeed = 0; // Fast
};

// Runs START and Next three times on a main window that is never shown, saving the picture
// after each step as outDir/stepN.png. Needs a QApplication.
int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err);

} // namespace quadrivo
