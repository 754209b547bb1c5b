// SPDX-License-Identifier: MIT
#include "app/descriptionform.h"
#include "platform/rtf_reader.h"
#include "session/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quadrivo;

namespace {

// The bytes come raw, before ReadRtf() parses them. A resource that cannot be opened gives an
// empty array instead of failing here, so the test that asked for it has to notice.
QByteArray documentBytes(Language language = Language::English)
{
    QFile file(descriptionResourceFor(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Counts UTF-16 units in the Devanagari block, U+0900 to U+097F. Vowel signs and other combining
// marks count one each, as they do in QString::size(), so the two numbers can be compared. Spaces,
// Latin letters and ASCII digits count nothing.
qsizetype devanagariCount(const QString &text)
{
    return std::count_if(text.begin(), text.end(),
                         [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F; });
}

// pos is a document position and must be that of an existing character.
QTextCharFormat formatAt(QTextDocument &doc, int pos)
{
    QTextCursor cursor(&doc);
    // QTextCursor::charFormat() reports the character before the cursor, so the cursor goes one
    // past the wanted one: for pos 0 it stands at 1 and reads the first character.
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

// What one numbered item must say. The scale belongs to the item's lead and scaleStatement must
// end its paragraph, while sheetSize and example may stand anywhere in it. Keep scaleStatement
// ASCII: its strlen() is used as a count of QChars to find where the statement starts.
struct ItemFacts {
    const char *scale;
    const char16_t *sheetSize;
    const char *scaleStatement;
    const char *example;
};

// The five series of the numbering rules with the worked example 24°25' N, 73°25' E.
const ItemFacts Items[] = {
    {"1:1M", u"4° of latitude × 4° of longitude", "1:1,000,000, 1 cm = 10 km", "sheet 45,"},
    {"1:250,000", u"1° × 1°", "1 cm = 2.5 km", "45H."},
    {"1:125,000", u"30' × 30'", "1 cm = 1.25 km", "45H/SW."},
    {"1:50,000", u"15' × 15'", "1 cm = 0.5 km", "45H/7."},
    {"1:25,000", u"7'30\" × 7'30\"", "1 cm = 0.25 km", "45H/7/NE."},
};

// Paragraph order is part of what is tested: the opening paragraph first, then the five items
// directly after it. An empty paragraph between them would fail the lead check of the first item.
TEST(NumberingDocument, StatesTheFactsInTheirFormatting)
{
    const QByteArray bytes = documentBytes();
    ASSERT_FALSE(bytes.isEmpty());
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(bytes, doc));

    const QTextBlock opening = doc.firstBlock();
    EXPECT_TRUE(opening.text().contains("India and Adjacent Countries"));
    EXPECT_TRUE(opening.text().contains("key map"));
    EXPECT_TRUE(opening.text().contains("five scales"));
    EXPECT_EQ(opening.blockFormat().alignment(), Qt::AlignJustify);
    const QTextCharFormat openingFormat = formatAt(doc, opening.position());
    EXPECT_EQ(openingFormat.foreground().color(), QColor(0xFF, 0x66, 0x00));
    EXPECT_EQ(openingFormat.fontPointSize(), 17.0);

    QTextBlock block = opening.next();
    for (int i = 0; i < 5; ++i, block = block.next()) {
        const ItemFacts &item = Items[i];
        SCOPED_TRACE(item.scale);
        ASSERT_TRUE(block.isValid());
        // One character replaces one character, so the expected texts can be typed with plain
        // spaces while offsets in text still equal offsets in the block.
        const QString text = block.text().replace(QChar(0xa0), ' ');
        // For the first item this gives "1)", a tab, "1:1M" and a spaced en dash, 10 characters in
        // all.
        const QString lead = QString("%1)\t%2 \u2013 ").arg(i + 1).arg(item.scale);
        EXPECT_TRUE(text.startsWith(lead)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(item.sheetSize)));
        EXPECT_TRUE(text.contains(item.example));
        EXPECT_TRUE(text.endsWith(item.scaleStatement));

        const QTextBlockFormat para = block.blockFormat();
        EXPECT_EQ(para.alignment(), Qt::AlignJustify);
        // Needed beside the next check, which a paragraph with neither margin nor indent would
        // also pass.
        EXPECT_GT(para.leftMargin(), 0.0);
        EXPECT_EQ(para.textIndent(), -para.leftMargin()); // hanging indent

        // Block position plus offset in the text gives the document position formatAt() takes. The
        // scale follows the digit, the parenthesis and the tab, so it is found at offset 3.
        const int scalePos = block.position() + text.indexOf(item.scale);
        const QTextCharFormat name = formatAt(doc, scalePos);
        EXPECT_EQ(name.fontWeight(), QFont::Bold);
        EXPECT_EQ(name.foreground().color(), QColor(0, 0, 0xFF));
        EXPECT_EQ(name.fontPointSize(), 16.0);
        // lead.size() is counted from the paragraph's start but added to the scale's position, so
        // the sample falls three characters into the description: for the first item 3 + 10 = 13,
        // where the description starts at 10.
        const QTextCharFormat description = formatAt(doc, scalePos + lead.size());
        EXPECT_NE(description.fontWeight(), QFont::Bold);
        EXPECT_EQ(description.fontPointSize(), 16.0);
        // block.text() leaves out the paragraph separator, so its size marks the end of the
        // statement. "1 cm = 2.5 km" therefore starts 13 characters before it.
        const int statementPos = block.position() + text.size() - int(strlen(item.scaleStatement));
        const QTextCharFormat statement = formatAt(doc, statementPos);
        EXPECT_EQ(statement.fontWeight(), QFont::Bold);
        EXPECT_EQ(statement.foreground().color(), QColor(0xFF, 0x66, 0x00));
        EXPECT_EQ(statement.fontPointSize(), 12.0);
    }
}

// The Open Series at its five scales, with the same example point: G43, G43T, G43T7,
// G43T7NE, G43T7I; its 1° squares and all below them are the old series' 45H, 45H/7, 45H/7/NE.
const ItemFacts OpenItems[] = {
    {"Open 1:1M", u"4° of latitude × 6° of longitude", "1:1,000,000, 1 cm = 10 km",
     "G43 is band G (24° to 28° N) and zone 43 (72° to 78° E)"},
    {"Open 1:250,000", u"1° × 1°", "1 cm = 2.5 km", "S to X along the bottom row"},
    {"Open 1:50,000", u"15' × 15'", "1 cm = 0.5 km", "numbered 1 to 16 down each column"},
    {"Open 1:25,000", u"7'30\" × 7'30\"", "1 cm = 0.25 km", "NW, NE, SW and SE"},
    {"Open 1:10,000", u"3' × 3'", "1 cm = 0.1 km", "U to Y along the bottom row"},
};

// Finds its section by the heading, so the old series' part may grow or shrink without touching
// this test. After the heading the order is fixed: an introduction, five items, the conversion
// paragraph and the worked example.
TEST(NumberingDocument, OpenSeriesSectionStatesItsFacts)
{
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(documentBytes(), doc));

    QTextBlock block = doc.firstBlock();
    // The heading must match the whole paragraph exactly. Without it the walk ends on an invalid
    // block, which the assertion below reports.
    while (block.isValid() && block.text() != "The Open Series")
        block = block.next();
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(doc, block.position()).fontWeight(), QFont::Bold);
    block = block.next();
    EXPECT_TRUE(block.text().contains("band letter and a zone number"));

    block = block.next();
    // Numbering starts again at 1 in this section.
    for (int i = 0; i < 5; ++i, block = block.next()) {
        const ItemFacts &item = OpenItems[i];
        SCOPED_TRACE(item.scale);
        ASSERT_TRUE(block.isValid());
        const QString text = block.text().replace(QChar(0xa0), ' ');
        EXPECT_TRUE(text.startsWith(QString("%1)\t%2 \u2013 ").arg(i + 1).arg(item.scale)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(item.sheetSize)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(item.example))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(item.scaleStatement));
        EXPECT_EQ(block.blockFormat().textIndent(), -block.blockFormat().leftMargin());
        // Offset 3 skips the digit, the parenthesis and the tab and reads the "O" of "Open".
        EXPECT_EQ(formatAt(doc, block.position() + 3).foreground().color(), QColor(0, 0, 0xFF));
    }

    // The loop's last step has already moved block past the fifth item, to the conversion
    // paragraph.
    ASSERT_TRUE(block.isValid());
    const QString conversion = block.text().replace(QChar(0xa0), ' ');
    for (const char *fact :
         {"45H is G43T, 45H/7 is G43T7 and 45H/7/NE is G43T7NE", "G43 spans 45 and 54"})
        EXPECT_TRUE(conversion.contains(fact)) << fact;

    block = block.next();
    ASSERT_TRUE(block.isValid());
    const QString example = block.text().replace(QChar(0xa0), ' ');
    for (const char16_t *fact :
         {u"24°25' N, 73°25' E", u"zone 43", u"72° to 78° E and 24° to 28° N",
          u"G43T, the old "
          u"series' 45H",
          u"G43T7, the old 45H/7", u"G43T7NE, the old 45H/7/NE", u"G43T7I."})
        EXPECT_TRUE(example.contains(QString::fromUtf16(fact)))
            << QString::fromUtf16(fact).toStdString();
}

// The Hindi document states the facts of the English one: the worked example's numbers in both
// series, the sheets' sizes, the scales and the zone's sum, in the same numbered items.
TEST(NumberingDocument, HindiDocumentStatesTheSameFactsInDevanagari)
{
    // Each fact is looked for in both documents, so changing a number in only one of them fails
    // here and names the language that lacks it.
    QTextDocument english;
    ASSERT_TRUE(ReadRtf(documentBytes(Language::English), english));
    QTextDocument hindi;
    ASSERT_TRUE(ReadRtf(documentBytes(Language::Hindi), hindi));
    // The facts as words, whatever space holds them together.
    const QString text = hindi.toPlainText().replace(QChar(0xa0), ' ');
    const QString englishText = english.toPlainText().replace(QChar(0xa0), ' ');
    // Numbers, sheet names and spaces count towards the size but not as Devanagari, hence a share
    // of half and not more.
    EXPECT_GT(devanagariCount(text), text.size() / 2);
    // The stand-in character after each escaped one was skipped.
    EXPECT_FALSE(text.contains('?'));
    // The scale entries stop at the space before the unit, so one string fits both "km" and its
    // Hindi word, and that space keeps "= 10 " from matching "= 100". The last two entries are the
    // zone's sum: 253 / 6 is 42.2 rounded, and its whole part 42 plus 1 gives zone 43.
    for (const char16_t *fact : {u"45H/SW",          u"45H/7/NE",   u"G43T7NE",
                                 u"G43T7I",          u"G43X12Y",    u"G43X12NE",
                                 u"1:1,000,000",     u"30' × 30'",  u"15' × 15'",
                                 u"7'30\" × 7'30\"", u"3' × 3'",    u"4° × 4°",
                                 u"4° × 6°",         u"= 10 ",      u"= 2.5 ",
                                 u"= 1.25 ",         u"= 0.5 ",     u"= 0.25 ",
                                 u"= 0.1 ",          u"24°22'30\"", u"(73 + 180) / 6 = 42.2",
                                 u"42 + 1 = 43"}) {
        const QString f = QString::fromUtf16(fact);
        EXPECT_TRUE(englishText.contains(f)) << "English: " << f.toStdString();
        EXPECT_TRUE(text.contains(f)) << "Hindi: " << f.toStdString();
    }
    // The numbered items keep the English document's look: a blue lead, a hanging indent.
    int items = 0;
    for (QTextBlock block = hindi.firstBlock(); block.isValid(); block = block.next()) {
        // An item is one digit, a parenthesis and a tab; a two-digit number would not be
        // recognised. The size is tested first because the indexing needs three characters.
        if (block.text().size() < 3 || block.text()[1] != ')' || block.text()[2] != '\t')
            continue;
        ++items;
        EXPECT_EQ(block.blockFormat().textIndent(), -block.blockFormat().leftMargin());
        EXPECT_EQ(formatAt(hindi, block.position() + 3).foreground().color(), QColor(0, 0, 0xFF));
    }
    // Five items for each series. The count also keeps the loop from passing because it recognised
    // none.
    EXPECT_EQ(items, 10);
}

// The window wraps the text to its width: a value keeps its hemisphere ("73°30' पू."), a range
// its ends ("24° से 25°", "1 से 4", "A से P") and a scale its ratio ("1 सेमी = 0.5 किमी") on
// one line, held by no-break spaces, so no hemisphere or lone number starts or ends a line.
TEST(NumberingDocument, ValuesRangesAndRatiosKeepTogetherOnALine)
{
    // The patterns describe the broken form, with an ordinary space at the joint: "28° N" matches
    // if that space is plain and does not if it is a no-break space. So a match is a failure.
    const struct {
        Language language;
        const char *hemisphere; // after a value and a space
        const char *range;      // between two values or letters, with spaces
        const char *ratio;
    } cases[] = {
        {Language::English, "[0-9'\"°] (N|E|S|W)\\b", "([0-9'\"°]|\\b[A-Z]) to ([0-9]|[A-Z]\\b)",
         "[0-9] (cm|km)\\b|cm = "},
        {Language::Hindi, "[0-9'\"°] (उ|पू|द|प)\\.", "([0-9'\"°]|\\b[A-Z]) से ([0-9]|[A-Z]\\b)",
         "[0-9] (सेमी|किमी)|सेमी = "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(documentBytes(c.language), doc));
        // toPlainText() would turn the no-break spaces into ordinary ones.
        const QString text = doc.toRawText();
        for (const char *pattern : {c.hemisphere, c.range, c.ratio}) {
            const QRegularExpressionMatch broken =
                QRegularExpression(QString::fromUtf8(pattern)).match(text);
            // The excerpt starts 20 characters before the match to help find the place; mid() cuts
            // it short when the match is nearer the start than that.
            EXPECT_FALSE(broken.hasMatch())
                << pattern << ": \"" << text.mid(broken.capturedStart() - 20, 50).toStdString()
                << "\"";
        }
        // Missing phrases would satisfy the patterns too, so the document must also show that it
        // really uses no-break spaces.
        EXPECT_GT(text.count(QChar(0xa0)), 50);
    }
}

// GoogleTest builds a new fixture for each test, so every test starts with a window that has not
// loaded its document.
class DescriptionWindow : public ::testing::Test {
protected:
    TForm1 form;
    QTextEdit *edit() { return form.RichEdit1; }
};

TEST_F(DescriptionWindow, IsMadeHiddenWithItsSettings)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.windowTitle(), "Numbering System of Topographical Maps");
    EXPECT_EQ(form.size(), QSize(815, 526));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(edit()->isReadOnly());
    EXPECT_EQ(edit()->frameWidth(), 1);
    EXPECT_EQ(edit()->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(edit()->document()->defaultFont().family(), "Times New Roman");
    EXPECT_EQ(edit()->document()->defaultFont().pointSize(), 16);
    EXPECT_TRUE(edit()->document()->isEmpty()); // nothing is read until it is shown
}

TEST_F(DescriptionWindow, ShowingLoadsTheDocumentFillingTheWindow)
{
    form.showDocument();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(edit()->toPlainText().contains("1:25,000"));
    // geometry() is in the parent's coordinates and rect() starts at 0, 0, so equality means no
    // margin on any side.
    EXPECT_EQ(edit()->geometry(), form.rect());
    // Text the document leaves unformatted keeps the box's default font.
    EXPECT_EQ(edit()->document()->defaultFont().pointSize(), 16);
}

TEST_F(DescriptionWindow, SecondShowKeepsTheDocumentAndScrollPosition)
{
    form.showDocument();
    QScrollBar *bar = edit()->verticalScrollBar();
    // With a shorter range setValue(20) would be clamped and the position compared at the end
    // would not be 20.
    ASSERT_GT(bar->maximum(), 20) << "the document should need scrolling";
    bar->setValue(20);
    edit()->append("marker"); // would vanish with a reload
    // Set again so that the result does not depend on whether append() moved the view.
    bar->setValue(20);

    form.showDocument();
    EXPECT_TRUE(edit()->toPlainText().endsWith("marker"));
    EXPECT_EQ(bar->value(), 20);
}

// The counterpart of the test above: showing a window that is still visible keeps its content,
// showing it after a close reads the document afresh.
TEST_F(DescriptionWindow, HidingAndShowingReloadsFromTheTop)
{
    form.showDocument();
    const QString original = edit()->toPlainText();
    // Stands in for the loaded text, so getting the original back proves a reload.
    edit()->setPlainText("changed");
    form.close();
    EXPECT_FALSE(form.isVisible());

    form.showDocument();
    EXPECT_EQ(edit()->toPlainText(), original);
    EXPECT_EQ(edit()->verticalScrollBar()->value(), 0);
}

TEST_F(DescriptionWindow, ShowsTheDocumentOfTheLanguageInUse)
{
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::Hindi));
    // Made after the switch because the title is set at construction; the fixture's own window was
    // built before it.
    TForm1 hindi;
    hindi.showDocument();
    const QString text = hindi.RichEdit1->toPlainText();
    // The language belongs to the whole application, so English is put back before the results are
    // checked and later tests do not inherit Hindi.
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    EXPECT_GT(devanagariCount(text), 1000);
    EXPECT_GT(devanagariCount(hindi.windowTitle()), 10);

    // This window existed while Hindi was in use but loads only now, so it must follow the
    // language at the time of showing.
    form.showDocument();
    EXPECT_EQ(devanagariCount(edit()->toPlainText()), 0);
}

TEST_F(DescriptionWindow, TextCannotBeEdited)
{
    form.showDocument();
    // Taken after showing, since the box is empty until then. Comparing the whole text catches a
    // change from typing, either deletion key or the paste.
    const QString before = edit()->toPlainText();
    edit()->setFocus();
    QTest::keyClicks(edit()->viewport(), "typed");
    QTest::keyClick(edit()->viewport(), Qt::Key_Delete);
    QTest::keyClick(edit()->viewport(), Qt::Key_Backspace);
    QTest::keyClick(edit()->viewport(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit()->toPlainText(), before);
}

} // namespace
