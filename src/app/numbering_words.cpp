// SPDX-License-Identifier: MIT
#include "app/numbering_words.h"

#include "numbering/sheet_rules.h"

#include <QCoreApplication>

namespace quadrivo {

namespace {

// The same context as the command line's other words: these are what it says.
struct CommandLine {
    // The macro gives the struct static tr() functions with the context CommandLine and needs no
    // QObject. Renaming the struct alone changes nothing; changing the name in the macro makes
    // lookups miss the translations filed under it.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

QString coordinateFaultText(const CoordinateError &error)
{
    const QString shown = QString::fromStdString(error.Shown);
    // There is no default: a fault added to the enumeration needs its own case, or it ends in the
    // empty text that means no fault.
    switch (error.Fault) {
    case CoordinateFault::None:
        break;
    case CoordinateFault::Empty:
        return CommandLine::tr("no coordinate given");
    case CoordinateFault::Negative:
        return CommandLine::tr("coordinate must not be negative in %1").arg(shown);
    case CoordinateFault::TooLong:
        return CommandLine::tr("number is too long in %1").arg(shown);
    case CoordinateFault::Unreadable:
        return CommandLine::tr("cannot read %1 as degrees, minutes and seconds").arg(shown);
    case CoordinateFault::FractionInParts:
        return CommandLine::tr("only plain decimal degrees may have a fraction, not %1").arg(shown);
    case CoordinateFault::DegreesTooLarge:
        return CommandLine::tr("degrees must be 0 to 360 in %1").arg(shown);
    case CoordinateFault::MinutesTooLarge:
        return CommandLine::tr("minutes must be 0 to 59 in %1").arg(shown);
    case CoordinateFault::SecondsTooLarge:
        return CommandLine::tr("seconds must be 0 to 59 in %1").arg(shown);
    }
    return {};
}

// Messages quote error.Shown, error.Sheet or both, so a new case must take the field its sentence
// speaks of.
QString sheetNumberFaultText(const SheetNumberError &error)
{
    const QString shown = QString::fromStdString(error.Shown);
    const QString sheet = QString::fromStdString(error.Sheet);
    switch (error.Fault) {
    case SheetNumberFault::None:
        break;
    case SheetNumberFault::Empty:
        return CommandLine::tr("no sheet number given");
    case SheetNumberFault::Unreadable:
        return CommandLine::tr("cannot read %1 as a sheet number").arg(shown);
    // The braces give facts its own scope; without them the later case labels would jump past its
    // initialisation, which C++ forbids.
    case SheetNumberFault::NoSuchIndex: {
        // FactsOf can give null for a series it does not know; the scale is then left blank rather
        // than read through the null pointer.
        const SeriesFacts *facts = FactsOf(error.Series);
        // The arg taking several strings fills all places in one pass, so the numbers are made
        // strings first. Number 150 with Lowest 1 and Highest 100 reads "is numbered 150; the
        // index runs from 1 to 100".
        return CommandLine::tr("no %1 sheet is numbered %2; the index runs from %3 to %4")
            .arg(facts ? QString(facts->ScaleName) : QString(), QString::number(error.Number),
                 QString::number(error.Lowest), QString::number(error.Highest));
    }
    case SheetNumberFault::BlockLetterExpected:
        // One pass again: a "%1" inside sheet or shown stays as it is, where chained arg calls
        // could replace it.
        return CommandLine::tr("expected a block letter A to P after %1 in %2").arg(sheet, shown);
    case SheetNumberFault::BadBlockLetter:
        return CommandLine::tr("block letter must be A to P in %1").arg(shown);
    case SheetNumberFault::BadBlockNumber:
        return CommandLine::tr("block number must be 1 to 16 in %1").arg(shown);
    case SheetNumberFault::BadQuarter:
        return CommandLine::tr("quarter must be NW, NE, SW or SE in %1").arg(shown);
    case SheetNumberFault::OutsideIndexMap:
        return CommandLine::tr("sheet %1 lies outside the area the index map covers").arg(sheet);
    case SheetNumberFault::NotGivenByRules:
        return CommandLine::tr("%1 is not a number the numbering rules give").arg(shown);
    case SheetNumberFault::BadBand:
        // B to J are nine letters over 36° of latitude, so each band is 4° high.
        return CommandLine::tr("band letter must be B to J (4° to 40° N) in %1").arg(shown);
    case SheetNumberFault::ZoneExpected:
        return CommandLine::tr("expected a zone number after the band letter in %1").arg(shown);
    case SheetNumberFault::BadZone:
        return CommandLine::tr("zone must be 41 to 47 (64° to 100° E) in %1").arg(shown);
    case SheetNumberFault::BadSquareLetter:
        return CommandLine::tr("square letter must be A to X in %1").arg(shown);
    // In the international scheme of 6° zones, 41 to 47 span 60° to 102° E, wider than the 64° to
    // 100° E covered. A valid zone can therefore still hold a square outside the area, which needs
    // this fault of its own.
    case SheetNumberFault::SquareOutsideArea:
        return CommandLine::tr("square %1 lies outside 64° to 100° E").arg(sheet);
    case SheetNumberFault::NotGivenByOpenSeries:
        return CommandLine::tr("%1 is not a number the Open Series gives").arg(shown);
    case SheetNumberFault::BadQuarterOrSmallSquare:
        return CommandLine::tr("expected a quarter NW, NE, SW or SE or a 1:10,000 square letter A "
                               "to Y after the block number in %1")
            .arg(shown);
    }
    return {};
}

} // namespace quadrivo
