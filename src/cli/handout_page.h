// SPDX-License-Identifier: MIT
#pragma once

// What every page of the handout shares: its margins, its text in the design's face (with
// Devanagari from the face the Hindi was fitted with) and the footer. A new page of the handout
// draws with these on a pdf::PdfPage and is added in renderHandout.

#include "cli/pdf_document.h"

#include <QRectF>

namespace quadrivo::handout {

inline constexpr double kMargin = pdf::mm(15);

pdf::TextStyle textStyle(double points, bool bold = false);

// The page inside its margins.
QRectF contentArea(const pdf::PdfPage &page);

// The outline's attribution and the program's name and version at the foot of the content
// area; returns the footer's top, where the page's content must end.
double drawFooter(pdf::PdfPage &page);

} // namespace quadrivo::handout
