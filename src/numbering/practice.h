// SPDX-License-Identifier: MIT
#pragma once

#include "numbering/angles.h"
#include "numbering/sheet_rules.h"

#include <random>
#include <string>
#include <string_view>

namespace quadrivo {

// A point to practise on, latitude first as the learner reads it.
struct PracticePoint {
    DmsAngle Latitude;
    DmsAngle Longitude;
    bool operator==(const PracticePoint &) const = default;
};

// A covered point drawn uniformly over whole seconds within the input fields' ranges:
// latitude 4°0'0" to 37°59'59" N, longitude 68°0'0" to 97°59'59" E. The same generator state
// gives the same point with any standard library.
PracticePoint RandomCoveredPoint(std::mt19937 &rng);

struct AnswerCheck {
    bool Correct = false;
    std::string Expected;    // as the numbering rules write it: "45H/7"
    std::string Explanation; // empty when correct; otherwise what to look at first, in English
};

// Checks a learner's sheet number for the point at the series (1, 2, 3, 4 or 5). Blanks are
// ignored and letters may be in either case. A wrong answer is explained by its shape when
// it has too few or too many parts, otherwise by the first part that differs.
AnswerCheck CheckAnswer(const PracticePoint &point, SheetSeries series, std::string_view answer);

} // namespace quadrivo
