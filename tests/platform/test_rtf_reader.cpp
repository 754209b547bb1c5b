// SPDX-License-Identifier: MIT
#include "platform/rtf_reader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

using namespace quadrivo;

namespace {

// The blocks' text joined by '\n', with no characters folded (unlike toPlainText).
QString blocksText(const QTextDocument &doc)
{
    QStringList lines;
    // A document has at least one block even when empty, so input that yields no text gives an
    // empty string here.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines << block.text();
    // toPlainText would turn U+2028 into a newline and a no-break space into a plain one, hiding
    // the difference between \line and \par.
    return lines.join('\n');
}

QString readText(QByteArrayView rtf, bool *ok = nullptr)
{
    QTextDocument doc;
    const bool result = ReadRtf(rtf, doc);
    // The result is optional: callers that only want the text pass no pointer.
    if (ok)
        *ok = result;
    return blocksText(doc);
}

// The format of the character at position pos.
QTextCharFormat formatAt(QTextDocument &doc, int pos)
{
    QTextCursor cursor(&doc);
    // A cursor reports the format of the character before it, so the character at 0 is read with
    // the cursor at 1.
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

// One row of the table: the input, the text expected from it and the expected return value of
// ReadRtf. Malformed rows state a text too, since what was read before the fault has to be kept.
struct TextCase {
    const char *name;
    // A byte array with its own length, so a row can hold a NUL byte or be built from 100000
    // repeated characters.
    QByteArray rtf;
    // UTF-16 units, as QString holds them. In UnicodeNegative, -10179 + 65536 is 0xD83D and -8704
    // + 65536 is 0xDE00, a surrogate pair that makes the single character U+1F600.
    std::u16string text;
    bool wellFormed;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure, not its bytes,
// which run past 100000 in some rows.
void PrintTo(const TextCase &row, std::ostream *out)
{
    *out << row.name;
}

// Expected texts follow the RTF 1.9 rules for each construct; code page 1252 for \'hh.
const TextCase TextCases[] = {
    {"Plain", "{\\rtf1 Hello}", u"Hello", true},
    {"Paragraphs", "{\\rtf1 a\\par b}", u"a\nb", true},
    {"Groups", "{\\rtf1 a{\\b b}c}", u"abc", true},
    {"LineAndTab", "{\\rtf1 a\\line b\\tab c}", u"a\u2028b\tc", true},
    {"LineEndsAreNotText", "{\\rtf1 a\r\nb\nc}", u"abc", true},
    {"BackslashNewlineIsPar", "{\\rtf1 a\\\nb}", u"a\nb", true},
    {"Cp1252", "{\\rtf1 caf\\'e9 \\'96 \\'80\\'93x\\'94}", u"café – €“x”", true},
    {"RawHighBytesAreCp1252", "{\\rtf1 \x96\xb0}", u"–°", true},
    {"Unicode", "{\\rtf1 a\\u8211?b}", u"a–b", true},
    {"UnicodeTwoFallbacks", "{\\rtf1\\uc2 a\\u8212\\'97\\'97b}", u"a—b", true},
    {"UnicodeNoFallback", "{\\rtf1\\uc0 \\u8364 x}", u"€x", true},
    {"UnicodeNegative", "{\\rtf1 \\u-10179?\\u-8704?}", u"\U0001F600", true},
    // A conjunct, a vowel sign and an anusvara: the reader hands the shaping on untouched.
    {"Devanagari",
     "{\\rtf1 \\u2325?\\u2381?\\u2359?\\u2375?\\u2340?\\u2381?\\u2352? "
     "\\u2361?\\u2367?\\u2306?\\u2342?\\u2368?}",
     u"क्षेत्र हिंदी", true},
    {"FallbackStopsAtGroup", "{\\rtf1\\uc3 \\u8364{x}}", u"€x", true},
    {"Escapes", "{\\rtf1 \\{x\\} \\\\}", u"{x} \\", true},
    {"SpecialCharacters",
     "{\\rtf1 a\\~b\\-c\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
     u"a\u00A0b\u00ADc–—‘’“”•", true},
    {"StarDestinationSkipped", "{\\rtf1 a{\\*\\unknownthing hidden {nested} text}b}", u"ab", true},
    {"KnownDestinationsSkipped",
     "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}a{\\pict\\pngblip "
     "89504e47}b{\\header h}c}",
     u"abc", true},
    {"TablesAreNotText", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}x}",
     u"x", true},
    {"UnknownWordsIgnored", "{\\rtf1 a\\foo12 b\\zzz c\\q-5 d}", u"abcd", true},
    {"BinarySkipped", "{\\rtf1 a\\bin3 }}}b}", u"ab", true},
    {"TrailingDataIgnored", "{\\rtf1 a}b\\par c", u"a", true},
    // Malformed input: never a crash, the text that could be read.
    {"Empty", "", u"", false},
    {"NotRtf", "plain text", u"plain text", false},
    {"UnclosedGroups", "{\\rtf1 a{b", u"ab", false},
    {"ExtraCloseBraces", "}}a", u"a", false},
    {"TruncatedControlWord", "{\\rtf1 a\\", u"a", false},
    {"TruncatedHex", "{\\rtf1 a\\'e", u"a", false},
    {"BadHex", "{\\rtf1 a\\'zzb}", u"azzb", false},
    {"TruncatedUnicode", "{\\rtf1 a\\u", u"a", false},
    {"UnicodeOutOfRange", "{\\rtf1 a\\u99999?b}", u"ab", true},
    {"HugeNumbers", "{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999 b}", u"ab", true},
    {"HugeBin", "{\\rtf1 a\\bin99999999999 xyz}", u"a", false},
    {"NegativeBin", "{\\rtf1 a\\bin-5 b}", u"ab", true},
    {"HugeUc", "{\\rtf1{\\uc2147483647 \\u65 abc}d}", u"Ad", true},
    {"OverlongWord", "{\\rtf1 a\\" + QByteArray(100000, 'b') + " c}", u"ac", true},
    {"LongDigits", "{\\rtf1\\fs" + QByteArray(100000, '9') + " c}", u"c", true},
    {"ControlBytes", QByteArray("{\\rtf1 a\0\x01\x1f\x7f b}", 15), u"a b", true},
    {"DeepNesting", "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}",
     u"xy", true},
    {"DeepUnclosed", "{\\rtf1 " + QByteArray(100000, '{') + "\\b x", u"x", false},
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsText)
{
    const TextCase &c = GetParam();
    bool ok = false;
    // readText sets ok while this line runs, so the check of ok has to come after it.
    EXPECT_EQ(readText(c.rtf, &ok).toStdU16String(), c.text);
    EXPECT_EQ(ok, c.wellFormed);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Snippets, RtfText, ::testing::ValuesIn(TextCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RtfReader, CharacterFormatting)
{
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1{\\colortbl;\\red255\\green102\\blue0;\\red0\\green0\\blue255;}"
                        "a{\\b b}\\i c\\i0 \\ul d\\ulnone \\cf1 e\\cf0 f\\fs34 g\\plain "
                        "h{\\cf2\\b\\fs32 k}\\cf9 m}",
                        doc));
    // The checks below go by position: a is 0, b is 1, and so on to h at 7, k at 8 and m at 9. A
    // wrong text would make them look at the wrong letters, so the test stops here.
    ASSERT_EQ(doc.toPlainText(), "abcdefghkm");

    // An unset weight still reads as a default value, so hasProperty is what shows that the reader
    // set nothing.
    EXPECT_FALSE(formatAt(doc, 0).hasProperty(QTextFormat::FontWeight));
    EXPECT_EQ(formatAt(doc, 1).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(doc, 2).hasProperty(QTextFormat::FontWeight)); // group restored
    EXPECT_TRUE(formatAt(doc, 2).fontItalic());
    EXPECT_FALSE(formatAt(doc, 3).fontItalic());
    EXPECT_TRUE(formatAt(doc, 3).fontUnderline());
    EXPECT_FALSE(formatAt(doc, 4).fontUnderline());
    // The colour table opens with an empty entry, which is number 0, so \cf1 is the first colour
    // written out: 255, 102, 0.
    EXPECT_EQ(formatAt(doc, 4).foreground().color(), QColor(0xFF, 0x66, 0x00));
    EXPECT_FALSE(formatAt(doc, 5).hasProperty(QTextFormat::ForegroundBrush)); // \cf0: automatic
    // \fs counts half-points: 34 gives 17 points.
    EXPECT_EQ(formatAt(doc, 6).fontPointSize(), 17.0);
    EXPECT_FALSE(formatAt(doc, 6).hasProperty(QTextFormat::ForegroundBrush));
    // \plain goes back to the document's defaults.
    EXPECT_FALSE(formatAt(doc, 7).hasProperty(QTextFormat::FontPointSize));
    // The group adds bold, size and colour on top of the state that \plain left.
    const QTextCharFormat k = formatAt(doc, 8);
    EXPECT_EQ(k.fontWeight(), QFont::Bold);
    EXPECT_EQ(k.fontPointSize(), 16.0);
    EXPECT_EQ(k.foreground().color(), QColor(0, 0, 0xFF));
    // A colour beyond the table is automatic.
    EXPECT_FALSE(formatAt(doc, 9).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, FontTableAndDefaultFont)
{
    QTextDocument doc;
    const QFont defaultFont("Times New Roman", 16);
    doc.setDefaultFont(defaultFont);
    // Text already in the document must be gone after the read, while the default font set above
    // must stay.
    doc.setPlainText("old content");
    ASSERT_TRUE(ReadRtf("{\\rtf1\\deff0{\\fonttbl{\\f0\\froman{\\*\\panose 02020603}Times New "
                        "Roman;}{\\f1\\fswiss Arial;}}a\\f1 b\\f7 c}",
                        doc));
    EXPECT_EQ(doc.toPlainText(), "abc");
    EXPECT_EQ(doc.defaultFont(), defaultFont);
    // No \f precedes this letter, so its family comes from \deff0. The \panose group nested in the
    // font entry and the closing semicolon are not part of the name.
    EXPECT_EQ(formatAt(doc, 0).fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(formatAt(doc, 1).fontFamilies().toStringList(), QStringList{"Arial"});
    // An unknown font number leaves the family to the document's default.
    EXPECT_FALSE(formatAt(doc, 2).hasProperty(QTextFormat::FontFamilies));
}

TEST(RtfReader, FontSizesAreClamped)
{
    QTextDocument doc;
    ReadRtf("{\\rtf1\\fs99999999999999 a\\fs-7 b\\fs0 c\\fs3276 d}", doc);
    // Sizes end up between 1 and 1638 points. 3276 half-points is exactly the upper end, and the
    // huge number is brought down to it; zero and negative sizes come out as 1.
    EXPECT_EQ(formatAt(doc, 0).fontPointSize(), 1638.0);
    EXPECT_EQ(formatAt(doc, 1).fontPointSize(), 1.0);
    EXPECT_EQ(formatAt(doc, 2).fontPointSize(), 1.0);
    EXPECT_EQ(formatAt(doc, 3).fontPointSize(), 1638.0);
}

TEST(RtfReader, ParagraphFormatting)
{
    QTextDocument doc;
    // Twips to pixels at 96 dpi: 15 twips a pixel.
    ASSERT_TRUE(ReadRtf("{\\rtf1\\pard\\qj\\li720\\fi-360\\ri150\\sb300\\sa150\\tx720 a\\par "
                        "b\\qc\\par\\pard\\qr c\\par\\pard d}",
                        doc));
    // Three \par words end three paragraphs, and the text after the last one makes the fourth.
    ASSERT_EQ(doc.blockCount(), 4);
    const QTextBlockFormat first = doc.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(first.alignment(), Qt::AlignJustify);
    // 720 / 15 = 48 pixels; likewise -360 gives -24, 150 gives 10 and 300 gives 20.
    EXPECT_EQ(first.leftMargin(), 48.0);
    // A negative indent hangs the first line: it starts at 48 - 24 = 24 pixels, left of the lines
    // below it.
    EXPECT_EQ(first.textIndent(), -24.0);
    EXPECT_EQ(first.rightMargin(), 10.0);
    EXPECT_EQ(first.topMargin(), 20.0);
    EXPECT_EQ(first.bottomMargin(), 10.0);
    ASSERT_EQ(first.tabPositions().size(), 1);
    EXPECT_EQ(first.tabPositions()[0].position, 48.0);
    // Properties hold until \pard; those in force at \par apply to the paragraph it ends.
    const QTextBlockFormat second = doc.findBlockByNumber(1).blockFormat();
    // \qc stands after the letter b but before its \par, so it still centres that paragraph.
    EXPECT_EQ(second.alignment(), Qt::AlignHCenter);
    // No \pard came between the first two paragraphs, so the margin of 48 carries over.
    EXPECT_EQ(second.leftMargin(), 48.0);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
    const QTextBlockFormat last = doc.findBlockByNumber(3).blockFormat();
    EXPECT_EQ(last.alignment(), Qt::AlignLeft);
    EXPECT_EQ(last.leftMargin(), 0.0);
}

TEST(RtfReader, GroupsRestoreParagraphState)
{
    QTextDocument doc;
    ReadRtf("{\\rtf1{\\qc a\\par}b}", doc);
    // \par stands inside the group, so the paragraph ends while \qc is still in force.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    // The closing brace brings back the alignment from before the group, with no \pard needed.
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
}

TEST(RtfReader, BinaryJunkDoesNotCrash)
{
    // Every byte value in a fixed pseudo-random order, behind and without a header.
    QByteArray junk;
    // The fixed seed makes a failing input come back on each run. The second loop carries on from
    // where this sequence stops.
    quint32 x = 12345;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform. The byte is taken from bit 16 up because the low bits of such a generator
        // repeat after short cycles.
        x = x * 1103515245u + 12345u;
        junk.append(char(x >> 16));
    }
    // One document serves all three reads, so the later ones also start from whatever the earlier
    // junk left in it.
    QTextDocument doc;
    ReadRtf(junk, doc);
    ReadRtf("{\\rtf1 " + junk, doc);
    // Junk made mostly of RTF's own special characters.
    QByteArray special;
    const char alphabet[] = "{}\\'*u-0123456789abfsparclqjbin ;";
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        // The 1 taken off leaves out the string's closing NUL, so only the listed characters are
        // drawn.
        special.append(alphabet[(x >> 16) % (sizeof(alphabet) - 1)]);
    }
    ReadRtf("{\\rtf1 " + special, doc);
    // The return values are not checked: the test passes once all three reads come back.
    SUCCEED();
}

} // namespace
