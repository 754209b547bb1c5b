// SPDX-License-Identifier: MIT
#pragma once

#include "datum/point_reading.h"
#include "numbering/sheet_rules.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace quadrivo {

// The outline's licence asks for this wherever the map is shown.
inline constexpr char kOutlineAttribution[] =
    "Map outline derived from @svg-maps/india 2.0.0, CC BY 4.0";

struct HandoutStep {
    QString caption;     // as the window lists the step: "Find 1:1M Sheet Number"
    QString sheetNumber; // as shown under "Sheet Number": "45"
    QImage picture;      // the picture the step left behind
    SheetSeries series;  // whose sheet the step finds (the plan's located series), for its scale
};

struct Handout {
    // The point as given, in both datums, with every series' numbers from the point in that
    // series' own datum: the reading --sheet prints.
    PointReading reading;
    std::vector<HandoutStep> steps;
};

// One A4 page for the classroom: the point with its datum, the step pictures with their
// captions and numbers (four in a 2 × 2 grid, five or six in a 3 × 2 grid), the point's numbers
// in every numbering system, and the outline's attribution. Needs a QGuiApplication (fonts).
QByteArray renderHandout(const Handout &handout);

} // namespace quadrivo
