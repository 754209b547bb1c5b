// SPDX-License-Identifier: MIT
#pragma once

#include "cli/handout.h"
#include "numbering/sheet_rules.h"
#include "session/point_entry.h"
#include "session/window_layout.h"

#include <QImage>
#include <QString>
#include <QTextStream>

#include <vector>

namespace quadrivo {

struct HeadlessOptions {
    // The point as given; each system's walkthrough locates it in the datum of its sheets, and
    // the handout lists what --sheet prints for it.
    PointEntry entry;
    int system = 0;  // whose walkthrough runs: an index into NumberingSystems
    QString outDir;  // the step pictures go here as stepN.png; empty for none
    QString pdfPath; // the handout goes here; empty for none
    int clientWidth = kDesignClientWidth;
    int clientHeight = kDesignClientHeight;
    int animationSpeed = 0; // Fast
    // Pixels per design pixel of the pictures: 2 draws them at twice the resolution (for print),
    // not scaled up.
    double scale = 1.0;
};

// What one step of the walkthrough left behind.
struct StepRecord {
    QString caption;        // as the window lists the step
    QString sheetNumber;    // as shown under "Sheet Number"
    SheetSeries series = 0; // whose sheet the step finds, from the plan
    SheetBounds bounds;     // the sheet or block located
    QByteArray png;         // the picture, encoded at once so a run holds no more than one image
    QImage picture;         // kept only when a handout is asked for
};

struct WalkthroughRecording {
    std::vector<StepRecord> steps; // every step of the plan when the run went through
    QString error;                 // otherwise why not
    bool inputRefused = false;     // the point cannot be walked through, not a fault
};

// Runs every step of the system's plan on a session drawn on a bare picture and keeps what each
// step left. Needs a QGuiApplication (fonts, no widgets).
WalkthroughRecording recordWalkthrough(const HeadlessOptions &options);

// The handout of the recorded steps of entry's point.
Handout handoutOf(const PointEntry &entry, const std::vector<StepRecord> &steps);

// Records the walkthrough, then writes the pictures and the handout all or nothing, and
// prints one line per step: step, number, West, East, South, North (D:M:S, tab-separated).
// Returns 0; 2 after one line on err when the point cannot be walked through (the window's
// fields refuse it, or its datum cannot be had); 1 after one line on err when something could
// not be written or run.
int runHeadlessWalkthrough(const HeadlessOptions &options, QTextStream &out, QTextStream &err);

} // namespace quadrivo
