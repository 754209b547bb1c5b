// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quadrivo {

// The Hindi name of a state or union territory as the place index names it ("Himachal
// Pradesh" is "हिमाचल प्रदेश"), Nepal's provinces too; empty for a name it does not know.
QString HindiStateName(const QString &state);

} // namespace quadrivo
