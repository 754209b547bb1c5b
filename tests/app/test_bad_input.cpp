// SPDX-License-Identifier: MIT
// What people really type and paste: into the input fields and onto the command line.
#include "app/command_line.h"
#include "app/digitedit.h"
#include "app/mainform.h"
#include "numbering/field_parse.h"
#include "support/beep_counter.h"
#include "support/main_form_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace quadrivo;
using namespace quadrivo::test;

namespace {

// Expected responses from the input rules: a whole decimal number, optional sign, blanks and
// control characters around it ignored, within the field's range; anything else is refused
// (the field beeps and shows "0"). Unicode digits are not decimal digits of the field.
struct FieldRow {
    const char *name;
    const char *text; // UTF-8, as pasted
    int lowest;
    int highest;
    bool ok;
    int value;
};

const FieldRow kFieldRows[] = {
    {"plain", "24", 4, 37, true, 24},
    {"leading zeros", "0024", 4, 37, true, 24},
    {"blanks around", "  24 ", 4, 37, true, 24},
    {"tab and newline around", "\t24\n", 4, 37, true, 24},
    {"plus sign", "+24", 4, 37, true, 24},
    {"minus sign in range", "-0", 0, 59, true, 0},
    {"negative", "-5", 0, 59, false, 0},
    {"sign alone", "-", 0, 59, false, 0},
    {"blank inside", "2 4", 4, 37, false, 0},
    {"letters", "abc", 0, 59, false, 0},
    {"digit then letter", "12a", 0, 59, false, 0},
    {"letter O for zero", "1O", 0, 59, false, 0},
    {"decimal point", "24.5", 4, 37, false, 0},
    {"decimal comma", "24,5", 4, 37, false, 0},
    {"degree sign", "24\xC2\xB0", 4, 37, false, 0},
    {"hexadecimal", "0x10", 0, 59, false, 0},
    {"exponent", "1e1", 0, 59, false, 0},
    {"empty", "", 0, 59, false, 0},
    {"only blanks", "   ", 0, 59, false, 0},
    {"below range", "3", 4, 37, false, 0},
    {"above range", "38", 4, 37, false, 0},
    {"minutes 60", "60", 0, 59, false, 0},
    {"int32 max", "2147483647", 0, 59, false, 0},
    {"past int32", "2147483648", 0, 59, false, 0},
    {"very long digits", "99999999999999999999999999999999999999", 0, 59, false, 0},
    {"long zeros then 7", "000000000000000000000000000000000000007", 0, 59, true, 7},
    {"Arabic-Indic 24", "\xD9\xA2\xD9\xA4", 4, 37, false, 0},
    {"fullwidth 24", "\xEF\xBC\x92\xEF\xBC\x94", 4, 37, false, 0},
    {"non-breaking space around",
     "\xC2\xA0"
     "24",
     4, 37, false, 0},
};

TEST(BadInput, ParseFieldAnswersEveryTypedOrPastedText)
{
    for (const FieldRow &row : kFieldRows) {
        SCOPED_TRACE(row.name);
        int32_t value = -1;
        bool ok = !row.ok;
        ParseField(row.text, value, row.lowest, ok, row.highest);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(value, row.value);
    }
    // A NUL inside pasted text is just another character that is not a digit.
    int32_t value = -1;
    bool ok = true;
    ParseField(std::string_view("2\0"
                                "4",
                                3),
               value, 4, ok, 37);
    EXPECT_FALSE(ok);
    EXPECT_EQ(value, 0);
}

// The input fields of a shown main window.
using BadInputInTheWindow = MainFormTest;

TEST_F(BadInputInTheWindow, LeavingAFieldBeepsAndShowsZeroForBadText)
{
    BeepCounter beeps;
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Minutes of latitude (Edit2, 0-59) take every row whose range is 0-59; the rest go to
    // latitude degrees (Edit1, 4-37).
    for (const FieldRow &row : kFieldRows) {
        SCOPED_TRACE(row.name);
        const int field = row.lowest == 0 ? 1 : 0;
        DigitEdit *edit = form->Edits[size_t(field)];
        beeps.reset();
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(QString::fromUtf8(row.text)); // pasted: the key filter does not see it
        form->Memo1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(beeps.count(), row.ok ? 0 : 1);
        EXPECT_EQ(edit->text(), row.ok ? QString::fromUtf8(row.text) : QString("0"));
        const DmsAngle &lat = form->state().PointLatitude;
        EXPECT_EQ(field == 0 ? lat.Degrees : lat.Minutes, row.value);
    }
}

TEST_F(BadInputInTheWindow, TypedNonDigitsNeverReachTheField)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    DigitEdit *edit = form->Edits[0];
    edit->setFocus(Qt::MouseFocusReason);
    edit->clear();
    QTest::keyClicks(edit, "2a-4 .");
    // Unicode digits come as text with no key of their own.
    for (const char *digit : {"\xD9\xA2", "\xEF\xBC\x92"}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUtf8(digit));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), "24");
}

// Expected responses from the command line's rules: coordinates as D:M:S, D°M'S" or decimal
// degrees within the index map (4° to 40° N, 64° to 100° E); a bad one exits with status 2
// and one line on stderr, a good one prints the sheet numbers.
struct CommandRow {
    const char *name;
    const char *lat;
    const char *lon;
    int status;
};

const CommandRow kCommandRows[] = {
    {"D:M:S", "24:25:0", "73:25:0", 0},
    {"D:M", "24:25", "73:25", 0},
    {"whole degrees", "24", "73", 0},
    {"decimal degrees", "24.4167", "73.4167", 0},
    {"degree and minute marks",
     "24\xC2\xB0"
     "25'0\"",
     "73\xC2\xB0"
     "25'",
     0},
    {"blanks around", " 24:25:0 ", " 73:25:0", 0},
    {"letters", "abc", "73:25:0", 2},
    {"letter in the minutes", "24:2x:0", "73:25:0", 2},
    {"empty latitude", "", "73:25:0", 2},
    {"blank latitude", "   ", "73:25:0", 2},
    {"negative", "-24", "73", 2},
    {"minutes 60", "24:60:0", "73:25:0", 2},
    {"seconds 60", "24:25:60", "73:25:0", 2},
    {"too many parts", "24:25:0:0", "73:25:0", 2},
    {"north of the map", "41", "73", 2},
    {"south of the map", "3", "73", 2},
    {"east of the map", "24", "101", 2},
    {"very long digits", "99999999999999999999999999", "73", 2},
    {"Arabic-Indic digits", "\xD9\xA2\xD9\xA4", "73", 2},
    {"fullwidth digits", "\xEF\xBC\x92\xEF\xBC\x94", "73", 2},
    {"decimal comma", "24,5", "73", 2},
};

TEST(BadInput, CommandLineAnswersEveryCoordinate)
{
    for (const CommandRow &row : kCommandRows) {
        SCOPED_TRACE(row.name);
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        const int status = runCommandLine(
            {"quadrivo", "--sheet", QString::fromUtf8(row.lat), QString::fromUtf8(row.lon)}, out,
            err);
        out.flush();
        err.flush();
        EXPECT_EQ(status, row.status) << errText.toStdString();
        if (row.status == 0) {
            EXPECT_TRUE(errText.isEmpty());
            EXPECT_TRUE(outText.startsWith("1:1,000,000\t")) << outText.toStdString();
        } else {
            EXPECT_TRUE(outText.isEmpty());
            EXPECT_EQ(errText.count('\n'), 1) << errText.toStdString();
            EXPECT_TRUE(errText.startsWith("quadrivo: ")) << errText.toStdString();
        }
    }
}

TEST(BadInput, CommandLineAnswersBadSheetNumbersAndOptions)
{
    const struct {
        const char *name;
        QStringList args;
        int status;
    } rows[] = {
        {"good number", {"--bounds", "45H/7/NE"}, 0},
        {"empty number", {"--bounds", ""}, 2},
        {"letters only", {"--bounds", "ZZZ"}, 2},
        {"long digits", {"--bounds", "45999999999999999999"}, 2},
        {"fullwidth number", {"--bounds", QString::fromUtf8("\xEF\xBC\x94\xEF\xBC\x95H")}, 2},
        {"unknown option", {"--frobnicate"}, 2},
        {"one coordinate", {"--sheet", "24"}, 2},
        {"three coordinates", {"--sheet", "24", "73", "1"}, 2},
        {"two commands", {"--sheet", "--bounds", "45H", "24", "73"}, 2},
        {"bad size", {"--walkthrough", "24", "73", "--out", "x", "--size", "10x10"}, 2},
        {"bad speed", {"--walkthrough", "24", "73", "--out", "x", "--speed", "warp"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        const int status = runCommandLine(QStringList{"quadrivo"} + row.args, out, err);
        out.flush();
        err.flush();
        EXPECT_EQ(status, row.status) << errText.toStdString();
        if (row.status == 2) {
            EXPECT_EQ(errText.count('\n'), 1) << errText.toStdString();
        }
    }
}

} // namespace
