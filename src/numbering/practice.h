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

// A covered point drawn uniformly over whole seconds within the input fields' ranges
// (LatitudeDegreesRange and LongitudeDegreesRange, every minute and second). The same generator
// state gives the same point with any standard library.
PracticePoint RandomCoveredPoint(std::mt19937 &rng);

// What is wrong with an answer; only the first fault found is reported.
enum class AnswerFault {
    None,            // the answer is right
    UnknownSeries,   // there is no such series
    OutsideCoverage, // the point has no number: the index map does not cover it
    WrongShape,      // too few or too many parts
    WrongPart,       // a part differs from the rules' number
    WrongWriting,    // every part right, yet not written as the rules write it
};

// The first part of an answer that differs, with where the point lies to find the right one.
struct WrongPart {
    SheetSeries Series = 0; // the series whose sheet the part names; FactsOf gives scale and kind
    std::string Expected;   // the part as the rules write it: "45", "H", "7", "NE"
    std::string Sheet;      // the sheet divided into the part's blocks: "45H"; "" for the 1:1M
    int32_t Divisions = 0;  // blocks along each side of Sheet
    int32_t Column = -1;    // the point's block from the west edge, 0-based; -1 when unknown
    int32_t Row = -1;       // the point's block from the north edge, 0-based; -1 when unknown
    // The 4° square of the index map that holds the point, for the 1:1M number [degrees].
    int32_t South = 0;
    int32_t North = 0;
    int32_t West = 0;
    int32_t East = 0;
    bool operator==(const WrongPart &) const = default;
};

// The verdict as codes and parts; the program words it in the learner's language.
struct AnswerCheck {
    bool Correct = false;
    std::string Expected; // as the numbering rules write it: "45H/7"
    AnswerFault Fault = AnswerFault::None;
    SheetSeries Series = 0; // the series asked for
    int32_t PartCount = 0;  // parts of a number of that series, for WrongShape
    std::string Example;    // a number of that shape, for WrongShape: "45H/7"
    WrongPart Part;         // for WrongPart
};

// Checks a learner's sheet number for the point at the series. Blanks are ignored and
// letters may be in either case. A wrong answer is explained by its shape when it has too
// few or too many parts, otherwise by the first part that differs.
AnswerCheck CheckAnswer(const PracticePoint &point, SheetSeries series, std::string_view answer);

} // namespace quadrivo
