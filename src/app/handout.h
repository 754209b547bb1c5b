// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

namespace quadrivo {

// The outline's licence asks for this wherever the map is shown.
inline constexpr char kOutlineAttribution[] =
    "Map outline derived from @svg-maps/india 2.0.0, CC BY 4.0";

struct HandoutStep {
    QString caption;     // as the window lists the step: "Find 1:1M Sheet Number"
    QString sheetNumber; // as shown under "Sheet Number": "45"
    QImage picture;      // the picture the step left behind
};

struct Handout {
    DmsAngle latitude;  // north
    DmsAngle longitude; // east
    std::array<HandoutStep, 4> steps;
};

// One A4 page for the classroom: the point, the four step pictures in a 2 × 2 grid with their
// captions and numbers, the point's numbers in both series, and the outline's attribution.
// Needs a QGuiApplication (fonts).
QByteArray renderHandout(const Handout &handout);

} // namespace quadrivo
