// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/coordinate_parse.h"
#include "numbering/reverse_lookup.h"

#include <QString>

namespace quadrivo {

// The numbering readers report a fault as a code and its parts; these word it in the user's
// language. Empty for no fault.
QString coordinateFaultText(const CoordinateError &error);
QString sheetNumberFaultText(const SheetNumberError &error);

} // namespace quadrivo
