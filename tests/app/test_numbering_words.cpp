// SPDX-License-Identifier: MIT
#include "numbering/coordinate_pair.h"
#include "numbering/exact_angle.h"
#include "session/language.h"
#include "session/numbering_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Holds the sentences a user reads for a coordinate or a sheet number that cannot be read to their
// exact wording, and checks that a point written out in words can be read in again. Two tables
// pair hand-built errors with the sentences due: one pair of tests compares the texts word for
// word, and another goes through the same rows with a marking translator installed. The last test
// sends points through pointWords and back through ParseCoordinatePair. Translator and language
// belong to the whole application, so the tests that change them set them back at the end.
CoordinateError coordinateFault(CoordinateFault code, std::string shown)
{
    return {code, std::move(shown)};
}

// Shown is passed with its quotation marks already in place, since the sentences repeat it as it
// stands. Sheet is filled only for faults that concern a number already worked out: for "79d" the
// sentence names 79D, which comes from Sheet and not from Shown.
SheetNumberError sheetFault(SheetNumberFault code, std::string shown, std::string sheet = {})
{
    SheetNumberError error;
    error.Fault = code;
    error.Shown = std::move(shown);
    error.Sheet = std::move(sheet);
    return error;
}

// The one row whose sentence is built from figures: 31, 32 and 97 come from Number, Lowest and
// Highest, and 1:1,000,000 from Series. The text in Shown does not appear in the sentence at all.
SheetNumberError noSheet31()
{
    SheetNumberError error = sheetFault(SheetNumberFault::NoSuchIndex, "\"31\"");
    error.Series = Series1M;
    error.Number = 31;
    error.Lowest = 32;
    error.Highest = 97;
    return error;
}

struct CoordinateRow {
    const char *name;
    CoordinateError error;
    const char *words;
};

struct SheetRow {
    const char *name;
    SheetNumberError error;
    const char *words;
};

// The sentences the readers wrote themselves before they gave codes; users and scripts have
// seen these, so they stay word for word.
const CoordinateRow kCoordinateRows[] = {
    {"Empty", coordinateFault(CoordinateFault::Empty, ""), "no coordinate given"},
    {"Negative", coordinateFault(CoordinateFault::Negative, "\"-24:25:0\""),
     "coordinate must not be negative in \"-24:25:0\""},
    {"TooLong", coordinateFault(CoordinateFault::TooLong, "\"7777...\""),
     "number is too long in \"7777...\""},
    {"Unreadable", coordinateFault(CoordinateFault::Unreadable, "\"abc\""),
     "cannot read \"abc\" as degrees, minutes and seconds"},
    {"FractionInParts", coordinateFault(CoordinateFault::FractionInParts, "\"24:25.5\""),
     "only the last part may have a fraction, not \"24:25.5\""},
    {"DegreesTooLarge", coordinateFault(CoordinateFault::DegreesTooLarge, "\"361\""),
     "degrees must be 0 to 360 in \"361\""},
    {"MinutesTooLarge", coordinateFault(CoordinateFault::MinutesTooLarge, "\"24:61:0\""),
     "minutes must be 0 to 59 in \"24:61:0\""},
    {"SecondsTooLarge", coordinateFault(CoordinateFault::SecondsTooLarge, "\"24:25:60\""),
     "seconds must be 0 to 59 in \"24:25:60\""},
};

// Rows where Shown and Sheet differ in case tell which field the sentence uses: OutsideIndexMap
// speaks of 79D, while NotGivenByRules repeats "45h" as it was typed.
const SheetRow kSheetRows[] = {
    {"Empty", sheetFault(SheetNumberFault::Empty, ""), "no sheet number given"},
    {"Unreadable", sheetFault(SheetNumberFault::Unreadable, "\"45H/\""),
     "cannot read \"45H/\" as a sheet number"},
    {"NoSuchIndex", noSheet31(),
     "no 1:1,000,000 sheet is numbered 31; the index runs from 32 to 97"},
    {"BlockLetterExpected", sheetFault(SheetNumberFault::BlockLetterExpected, "\"45/7\"", "45"),
     "expected a block letter A to P after 45 in \"45/7\""},
    {"BadBlockLetter", sheetFault(SheetNumberFault::BadBlockLetter, "\"45Q\""),
     "block letter must be A to P in \"45Q\""},
    {"BadBlockNumber", sheetFault(SheetNumberFault::BadBlockNumber, "\"45H/17\""),
     "block number must be 1 to 16 in \"45H/17\""},
    {"BadQuarter", sheetFault(SheetNumberFault::BadQuarter, "\"45H/7/NX\""),
     "quarter must be NW, NE, SW or SE in \"45H/7/NX\""},
    {"OutsideIndexMap", sheetFault(SheetNumberFault::OutsideIndexMap, "\"79d\"", "79D"),
     "sheet 79D lies outside the area the index map covers"},
    {"NotGivenByRules", sheetFault(SheetNumberFault::NotGivenByRules, "\"45h\"", "45H"),
     "\"45h\" is not a number the numbering rules give"},
    {"BadBand", sheetFault(SheetNumberFault::BadBand, "\"A43\""),
     "band letter must be B to J (4° to 40° N) in \"A43\""},
    {"ZoneExpected", sheetFault(SheetNumberFault::ZoneExpected, "\"GX\""),
     "expected a zone number after the band letter in \"GX\""},
    {"BadZone", sheetFault(SheetNumberFault::BadZone, "\"G48\""),
     "zone must be 41 to 47 (64° to 100° E) in \"G48\""},
    {"BadSquareLetter", sheetFault(SheetNumberFault::BadSquareLetter, "\"G43Y\""),
     "square letter must be A to X in \"G43Y\""},
    {"SquareOutsideArea", sheetFault(SheetNumberFault::SquareOutsideArea, "\"g41a\"", "G41A"),
     "square G41A lies outside 64° to 100° E"},
    {"NotGivenByOpenSeries", sheetFault(SheetNumberFault::NotGivenByOpenSeries, "\"g43\"", "G43"),
     "\"g43\" is not a number the Open Series gives"},
    {"BadQuarterOrSmallSquare",
     sheetFault(SheetNumberFault::BadQuarterOrSmallSquare, "\"G43X12NX\""),
     "expected a quarter NW, NE, SW or SE or a 1:10,000 square letter A to Y after the block "
     "number in \"G43X12NX\""},
};

// Wraps every text it is asked for in « », so words that skip the translation stand out.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself empty. This one loads none but does
    // translate, so it has to say otherwise.
    bool isEmpty() const override { return false; }
    // Context and plural count are ignored, so any source text comes back marked, whether or not a
    // translation exists for it. Places such as %1 are still in the text at this point, so values
    // filled in later land between the marks.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
    }
};

// Both ends are looked at, because a sentence with an untranslated piece put before or after the
// translated one would still carry one of the marks.
bool wholeMarked(const QString &text)
{
    return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
}

} // namespace

TEST(NumberingWords, EveryCoordinateFaultKeepsItsSentence)
{
    for (const CoordinateRow &row : kCoordinateRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(coordinateFaultText(row.error).toStdString(), row.words);
    }
    // An error left at its defaults names no fault, and must give no words rather than some
    // general sentence.
    EXPECT_TRUE(coordinateFaultText(CoordinateError{}).isEmpty());
}

TEST(NumberingWords, EverySheetNumberFaultKeepsItsSentence)
{
    for (const SheetRow &row : kSheetRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheetNumberFaultText(row.error).toStdString(), row.words);
    }
    EXPECT_TRUE(sheetNumberFaultText(SheetNumberError{}).isEmpty());
}

TEST(NumberingWords, EveryFaultIsWordedThroughTheTranslation)
{
    MarkingTranslator translator;
    // Qt asks the translator installed last first, so this one answers ahead of any language
    // already in force.
    QCoreApplication::installTranslator(&translator);
    for (const CoordinateRow &row : kCoordinateRows)
        EXPECT_TRUE(wholeMarked(coordinateFaultText(row.error))) << row.name;
    for (const SheetRow &row : kSheetRows)
        EXPECT_TRUE(wholeMarked(sheetNumberFaultText(row.error))) << row.name;
    // The checks above are EXPECT, not ASSERT, so a failing row does not end the test before the
    // translator is taken out again.
    QCoreApplication::removeTranslator(&translator);
}

// A point the program writes in Hindi (उ. पू., द. प.) reads back through the paste reader to
// the second it was written at; in English too.
TEST(NumberingWords, APointWrittenInEitherLanguageReadsBack)
{
    // The third point lies south and west, for the other two direction words. The decimals are not
    // whole seconds: 24.4167° is 24° 25' 0.12", so what is read back can differ from the point by
    // part of a second.
    const GeoPoint points[] = {{24.4167, 73.4167}, {8.0776, 77.5499}, {-33.9, -18.4}};
    for (const Language language : {Language::Hindi, Language::English}) {
        installLanguage(*QCoreApplication::instance(), language);
        for (const GeoPoint &point : points) {
            const QString words = pointWords(point);
            SCOPED_TRACE(words.toStdString());
            // One comparison covers both directions: the Hindi north or south must be there in
            // Hindi and must be absent in English.
            EXPECT_EQ(language == Language::Hindi, words.contains(QString::fromUtf8("उ.")) ||
                                                       words.contains(QString::fromUtf8("द.")));
            EXPECT_FALSE(language == Language::Hindi &&
                         words.contains(QRegularExpression("[NESW]")));
            const auto pair = ParseCoordinatePair(words.toStdString());
            ASSERT_TRUE(pair);
            // The comparison is made with the whole second and not with the point's own decimals.
            // Signs are dropped here and compared separately below.
            const DmsAngle lat = HoldingSecond(std::abs(point.Latitude));
            const DmsAngle lon = HoldingSecond(std::abs(point.Longitude));
            // A second is about 0.00028°, so 1e-9 leaves room for floating-point rounding but not
            // for a wrong second.
            EXPECT_NEAR(std::abs(pair->Latitude.degrees()),
                        lat.Degrees + lat.Minutes / 60.0 + lat.Seconds / 3600.0, 1e-9);
            EXPECT_NEAR(std::abs(pair->Longitude.degrees()),
                        lon.Degrees + lon.Minutes / 60.0 + lon.Seconds / 3600.0, 1e-9);
            // The absolute values above would hide a lost hemisphere; -33.9 has to come back below
            // zero.
            EXPECT_EQ(pair->Latitude.degrees() < 0, point.Latitude < 0);
            EXPECT_EQ(pair->Longitude.degrees() < 0, point.Longitude < 0);
        }
    }
    installLanguage(*QCoreApplication::instance(), Language::English);
}
