// SPDX-License-Identifier: MIT
#pragma once

#include "datum/point_reading.h"
#include "numbering/sheet_rules.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace quadrivo {

namespace pdf {
class PdfPage;
}

// The outline's licence asks for its source wherever the map is shown; the handout says so in
// the language in use, naming the source and the licence as they are.
inline constexpr char kOutlineSource[] = "@svg-maps/india 2.0.0";
inline constexpr char kOutlineLicence[] = "CC BY 4.0";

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
    // The place the point was chosen by, as its label reads ("Shimla, Himachal Pradesh"); empty
    // for a point given by its coordinates.
    QString place;
    std::vector<HandoutStep> steps;
    // Said under the number table: why a column has no numbers ("Kathmandu lies in Nepal, …").
    QStringList notes;
};

// One A4 page for the classroom: the point with its datum, the step pictures with their
// captions and numbers (four in a 2 × 2 grid, five or six in a 3 × 2 grid), the point's numbers
// in every numbering system, and the outline's attribution. Drawn with cairo and pango, so its
// Devanagari text can be searched and copied. Empty when the PDF could not be made. Needs a
// QGuiApplication (the design's fonts).
QByteArray renderHandout(const Handout &handout);

// The page itself, on any page of A4: what renderHandout draws, for tests and previews.
void drawHandoutPage(pdf::PdfPage &page, const Handout &handout);

} // namespace quadrivo
