// SPDX-License-Identifier: MIT
// What people really type and paste into the input fields; the command line's share is in the
// console's tests.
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

} // namespace
