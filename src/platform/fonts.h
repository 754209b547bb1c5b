// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quadrivo {

// The face Devanagari is drawn in: none of the designed faces or their stand-ins has the
// script. Its vowel signs stay within the height of the Latin text the controls were sized for,
// and it has a true bold; the program's package depends on it and the Hindi captions were
// fitted with it, so it goes before whatever else fontconfig would pick.
inline constexpr char kDevanagariFamily[] = "Noto Sans Devanagari UI";

// The window's design names faces that Linux rarely has; map them to the metric-compatible
// Liberation faces before any other fallback, so captions keep their designed widths, and
// Devanagari to kDevanagariFamily; the application's default face becomes the design's default
// (MS Sans Serif or its stand-in).
void installFontSubstitutes();

// The family to request for a face the design names: the face itself when it is installed,
// else its stand-in. Asking for an installed family directly spares the toolkit a fallback
// search for every font made from it.
QString designFamily(const QString &family);

} // namespace quadrivo
