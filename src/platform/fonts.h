// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quadrivo {

// The window's design names faces that Linux rarely has; map them to the metric-compatible
// Liberation faces before any other fallback, so captions keep their designed widths; the
// application's default face becomes the design's default (MS Sans Serif or its stand-in).
void installFontSubstitutes();

// The family to request for a face the design names: the face itself when it is installed,
// else its stand-in. Asking for an installed family directly spares the toolkit a fallback
// search for every font made from it.
QString designFamily(const QString &family);

} // namespace quadrivo
