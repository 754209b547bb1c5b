// SPDX-License-Identifier: MIT
#pragma once

namespace quadrivo {

// The window's design names faces that Linux rarely has; map them to the metric-compatible
// Liberation faces before any other fallback, so captions keep their designed widths.
void installFontSubstitutes();

} // namespace quadrivo
