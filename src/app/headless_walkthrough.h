// SPDX-License-Identifier: MIT
#pragma once

#include "session/window_layout.h"
#include "datum/point_reading.h"
#include "numbering/angles.h"
#include "numbering/sheet_rules.h"

#include <QImage>
#include <QString>
#include <QTextStream>

#include <optional>
#include <vector>

namespace quadrivo {

struct HeadlessOptions {
    // The point the steps locate, in the datum of the series walked through.
    DmsAngle latitude;
    DmsAngle longitude;
    // The point as given, for the handout's point line and numbers; without it, the point above
    // in the walked series' datum.
    std::optional<PointReading> reading;
    QString outDir;  // the step pictures go here as stepN.png; empty for none
    QString pdfPath; // the handout goes here; empty for none
    int clientWidth = kDesignClientWidth;
    int clientHeight = kDesignClientHeight;
    int animationSpeed = 0; // Fast
    // Pixels per design pixel of the pictures: 2 draws them at twice the resolution (for print),
    // not scaled up.
    double scale = 1.0;
    bool openSeries = false; // the Open Series' walkthrough instead of the old series
};

// What one step of the walkthrough left behind.
struct StepRecord {
    QString caption;     // as the window lists the step
    QString sheetNumber; // as shown under "Sheet Number"
    SheetBounds bounds;  // the sheet or block located
    QByteArray png;      // the picture, encoded at once so a run holds no more than one image
    QImage picture;      // kept only when a handout is asked for
};

struct WalkthroughRecording {
    std::vector<StepRecord> steps; // all four when the run went through
    QString error;                 // otherwise why not
    bool inputRefused = false;     // the window said "Invalid Input": the point, not a fault
};

// Runs START and Next three times on a main window that is never shown and keeps what each
// step left. Needs a QApplication.
WalkthroughRecording recordWalkthrough(const HeadlessOptions &options);

// Records the walkthrough, then writes the pictures and the handout all or nothing, and
// prints one line per step: step, number, West, East, South, North (D:M:S, tab-separated).
// Returns 0; 2 after one line on err when the window refuses the point; 1 after one line on
// err when something could not be written or run.
int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err);

} // namespace quadrivo
