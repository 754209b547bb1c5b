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
    std::string Expected;   // the part as the rules write it: "45", "H", "7", "NE"; "G43", "T"
    std::string Sheet;      // the sheet divided into the part's blocks: "45H"; "" for a 1:1M
    int32_t Columns = 0;    // blocks across Sheet, west to east
    int32_t Rows = 0;       // blocks down Sheet, north to south
    int32_t Column = -1;    // the point's block from the west edge, 0-based; -1 when unknown
    int32_t Row = -1;       // the point's block from the north edge, 0-based; -1 when unknown
    // The cell that holds the point, for a 1:1M number [degrees]: the index map's 4° square,
    // or the Open Series' 4° band and 6° zone.
    int32_t South = 0;
    int32_t North = 0;
    int32_t West = 0;
    int32_t East = 0;
    bool operator==(const WrongPart &) const = default;
};

// The verdict as codes and parts; the program words it in the learner's language.
struct AnswerCheck {
    bool Correct = false;
    // Right, but not as the rules write it: "45H/07", "45-H-7", "G43T07", which the sheet-number
    // reader takes for the same sheet.
    bool OtherWriting = false;
    std::string Expected; // as the numbering rules write it: "45H/7"
    AnswerFault Fault = AnswerFault::None;
    SheetSeries Series = 0; // the series asked for
    int32_t PartCount = 0;  // parts of a number of that series, for WrongShape
    std::string Example;    // a number of that shape, for WrongShape: "45H/7"
    WrongPart Part;         // for WrongPart
};

// Checks a learner's sheet number for the point at the series, old or Open. Blanks are
// ignored and letters may be in either case. A number the sheet-number reader
// (SheetBoundsFromNumber) takes for the sheet is right too, written otherwise ("45H/07",
// "45-H-7", "G43/T/7", "G43T07"). An Open Series answer is read in runs of letters and digits
// (G43, X, 12, NE), so other marks between them change no part but are not how the rules write
// it. A wrong answer is explained by its shape when it has too few or too many parts,
// otherwise by the first part that differs.
AnswerCheck CheckAnswer(const PracticePoint &point, SheetSeries series, std::string_view answer);

} // namespace quadrivo
