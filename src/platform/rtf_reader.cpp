// SPDX-License-Identifier: MIT
#include "platform/rtf_reader.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace quadrivo {
namespace {

// Deeper groups are read as part of the group at this depth, so a hostile file cannot make
// the state stack grow with it.
constexpr int MaxGroupDepth = 1000;
// More entries than any real document has; further ones are ignored.
constexpr int MaxTableEntries = 4096;
constexpr int MaxWordLength = 32;
constexpr int MaxTabStops = 16;
// \fs is in half-points; 1 to 1638 pt.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
constexpr double TwipsPerPixel = 15.0; // 1440 twips per inch at 96 dpi

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their Latin-1 meaning.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// The table covers the 32 bytes from 0x80, so 0x93 reads entry 0x13, the left double quote U+201C;
// other bytes map to the code point of the same value.
char16_t decodeCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return Cp1252High[byte - 0x80];
    return byte;
}

enum class Word {
    Unknown,
    Bin,
    Blue,
    Bold,
    Bullet,
    Cb,
    Cell,
    Cf,
    Colortbl,
    Deff,
    Emdash,
    Emspace,
    Endash,
    Enspace,
    Font,
    Fi,
    Fonttbl,
    Fs,
    Green,
    Highlight,
    Italic,
    Ldblquote,
    Li,
    Line,
    Lquote,
    Nosupersub,
    Page,
    Par,
    Pard,
    Plain,
    Qc,
    Qj,
    Ql,
    Qr,
    Rdblquote,
    Red,
    Ri,
    Row,
    Rquote,
    Sa,
    Sb,
    Sect,
    SkipDestination,
    Strike,
    Sub,
    Super,
    Tab,
    Uc,
    Ul,
    Ulnone,
    Tx,
    Unicode,
};

struct WordEntry {
    std::string_view name;
    Word word;
};

// Sorted by name for binary search.
constexpr WordEntry Words[] = {
    {"annotation", Word::SkipDestination},
    {"atnid", Word::SkipDestination},
    {"author", Word::SkipDestination},
    {"b", Word::Bold},
    {"bin", Word::Bin},
    {"blue", Word::Blue},
    {"bullet", Word::Bullet},
    {"buptim", Word::SkipDestination},
    {"cb", Word::Cb},
    {"cell", Word::Cell},
    {"cf", Word::Cf},
    {"colorschememapping", Word::SkipDestination},
    {"colortbl", Word::Colortbl},
    {"comment", Word::SkipDestination},
    {"creatim", Word::SkipDestination},
    {"datastore", Word::SkipDestination},
    {"deff", Word::Deff},
    {"doccomm", Word::SkipDestination},
    {"emdash", Word::Emdash},
    {"emspace", Word::Emspace},
    {"endash", Word::Endash},
    {"enspace", Word::Enspace},
    {"f", Word::Font},
    {"falt", Word::SkipDestination},
    {"fi", Word::Fi},
    {"filetbl", Word::SkipDestination},
    {"fldinst", Word::SkipDestination},
    {"fonttbl", Word::Fonttbl},
    {"footer", Word::SkipDestination},
    {"footerf", Word::SkipDestination},
    {"footerl", Word::SkipDestination},
    {"footerr", Word::SkipDestination},
    {"footnote", Word::SkipDestination},
    {"fs", Word::Fs},
    {"ftncn", Word::SkipDestination},
    {"ftnsep", Word::SkipDestination},
    {"ftnsepc", Word::SkipDestination},
    {"generator", Word::SkipDestination},
    {"green", Word::Green},
    {"header", Word::SkipDestination},
    {"headerf", Word::SkipDestination},
    {"headerl", Word::SkipDestination},
    {"headerr", Word::SkipDestination},
    {"highlight", Word::Highlight},
    {"i", Word::Italic},
    {"info", Word::SkipDestination},
    {"keywords", Word::SkipDestination},
    {"latentstyles", Word::SkipDestination},
    {"ldblquote", Word::Ldblquote},
    {"li", Word::Li},
    {"line", Word::Line},
    {"listoverridetable", Word::SkipDestination},
    {"listtable", Word::SkipDestination},
    {"lquote", Word::Lquote},
    {"nonshppict", Word::SkipDestination},
    {"nosupersub", Word::Nosupersub},
    {"objdata", Word::SkipDestination},
    {"object", Word::SkipDestination},
    {"operator", Word::SkipDestination},
    {"page", Word::Page},
    {"panose", Word::SkipDestination},
    {"par", Word::Par},
    {"pard", Word::Pard},
    {"pict", Word::SkipDestination},
    {"plain", Word::Plain},
    {"pn", Word::SkipDestination},
    {"pntxta", Word::SkipDestination},
    {"pntxtb", Word::SkipDestination},
    {"printim", Word::SkipDestination},
    {"private", Word::SkipDestination},
    {"qc", Word::Qc},
    {"qj", Word::Qj},
    {"ql", Word::Ql},
    {"qr", Word::Qr},
    {"rdblquote", Word::Rdblquote},
    {"red", Word::Red},
    {"revtbl", Word::SkipDestination},
    {"revtim", Word::SkipDestination},
    {"ri", Word::Ri},
    {"row", Word::Row},
    {"rquote", Word::Rquote},
    {"rsidtbl", Word::SkipDestination},
    {"sa", Word::Sa},
    {"sb", Word::Sb},
    {"sect", Word::Sect},
    {"shp", Word::SkipDestination},
    {"shpinst", Word::SkipDestination},
    {"strike", Word::Strike},
    {"stylesheet", Word::SkipDestination},
    {"sub", Word::Sub},
    {"subject", Word::SkipDestination},
    {"super", Word::Super},
    {"tab", Word::Tab},
    {"tc", Word::SkipDestination},
    {"template", Word::SkipDestination},
    {"themedata", Word::SkipDestination},
    {"title", Word::SkipDestination},
    {"tx", Word::Tx},
    {"txe", Word::SkipDestination},
    {"u", Word::Unicode},
    {"uc", Word::Uc},
    {"ul", Word::Ul},
    {"uld", Word::Ul},
    {"uldb", Word::Ul},
    {"ulnone", Word::Ulnone},
    {"ulw", Word::Ul},
    {"xe", Word::SkipDestination},
    {"xmlnstbl", Word::SkipDestination},
};

// A row added out of order fails the build here; without this check the binary search would
// silently miss words.
static_assert(std::is_sorted(std::begin(Words), std::end(Words),
                             [](const WordEntry &a, const WordEntry &b) {
                                 return a.name < b.name;
                             }));

Word lookupWord(std::string_view name)
{
    const auto *end = std::end(Words);
    const auto *it =
        std::lower_bound(std::begin(Words), end, name,
                         [](const WordEntry &e, std::string_view n) { return e.name < n; });
    // lower_bound gives the first name not below the one sought, so equality still has to be
    // tested: \bo lands on bullet and must come out as Unknown. Case counts, so \B is unknown too.
    return it != end && it->name == name ? it->word : Word::Unknown;
}

// Where a group's characters go: into the document, a font name, the colour table, which heeds
// only semicolons, or nowhere.
enum class Destination : uint8_t { Text, FontTable, ColorTable, Skip };

enum class Vertical : uint8_t { Normal, Super, Sub };

// The initial values are what \plain goes back to. A size or colour of 0 leaves that property
// unset, so the document's own shows through.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Vertical vertical = Vertical::Normal;
    int halfPoints = 0; // 0: the document's default size
    int font = -1;      // -1: \deff, or the document's default family
    int color = 0;      // 0: automatic
    int background = 0; // 0: none
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;                      // [twips]
    int rightIndent = 0;                     // [twips]
    int firstIndent = 0;                     // [twips], negative for a hanging indent
    int spaceBefore = 0;                     // [twips]
    int spaceAfter = 0;                      // [twips]
    std::array<int, MaxTabStops> tabStops{}; // [twips]
    int tabCount = 0;
};

struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int fallbackChars = 1; // \uc: characters that stand in for each \u
};

// Reads RTF in one pass and writes it through a cursor. The top of m_stack holds the settings in
// force; text gathers in m_pending and is inserted as one run with those settings. So whatever
// changes formatting, opens or closes a group or ends a paragraph must call flush() first, or text
// already read would take the new look. The font and colour tables are looked up when a run is
// inserted, so they have to come before the text that uses them. An object serves for one run().
class RtfParser {
public:
    // The input is a view, not a copy: its bytes must stay alive and unchanged until run()
    // returns.
    RtfParser(QByteArrayView input, QTextDocument &doc) : m_in(input), m_cursor(&doc) {}

    // Gives true only for input that starts as RTF and whose own group is closed without an error
    // on the way. On false the text that could be read is still in the document.
    bool run()
    {
        m_isRtf = m_in.size() >= 5 && std::string_view(m_in.data(), 5) == "{\\rtf";
        m_stack.reserve(64);
        // A base state below the document's own group, so state() has an element even before the
        // first brace.
        m_stack.push_back(GroupState{});
        m_cursor.beginEditBlock();
        while (m_pos < m_in.size() && !m_done) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                m_pendingFallback = 0;
                openGroup();
                break;
            case '}':
                m_pendingFallback = 0;
                closeGroup();
                break;
            case '\\':
                readControl();
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (m_pendingFallback > 0) {
                    --m_pendingFallback;
                    break;
                }
                emitChar(decodeCp1252(static_cast<unsigned char>(c)));
                break;
            }
        }
        // The input ran out before its group closed, or it never had the RTF header, without which
        // m_done is not set. The pending text is kept all the same.
        if (!m_done) {
            m_wellFormed = false;
            finish();
        }
        m_cursor.endEditBlock();
        return m_isRtf && m_wellFormed;
    }

private:
    // The reference dies with the next push or pop, so it must not be held across openGroup() or
    // closeGroup().
    GroupState &state() { return m_stack.back(); }

    // The inner group starts as a copy of the outer one's settings. Past the limit, which allows
    // 1000 groups above the base state, a brace is only counted in m_flattened and its group
    // shares the settings of the one around it.
    void openGroup()
    {
        flush();
        if (static_cast<int>(m_stack.size()) > MaxGroupDepth) {
            ++m_flattened;
            return;
        }
        m_stack.push_back(m_stack.back());
    }

    void closeGroup()
    {
        flush();
        if (m_flattened > 0) {
            --m_flattened;
            return;
        }
        // A last font entry may lack its semicolon. A nested group being skipped has another
        // destination, so closing it leaves the half-read name outside it alone.
        if (state().destination == Destination::FontTable)
            finishFontEntry();
        // Reached only without the RTF header, since otherwise the document's group ends the
        // parsing below. The base state stays, as state() needs it.
        if (m_stack.size() == 1) {
            m_wellFormed = false; // a brace closes more than was opened
            return;
        }
        // The two states are the base and the document's group. The latter is not popped, because
        // the last paragraph's format comes from it.
        if (m_stack.size() == 2 && m_isRtf) {
            // The document's own group ends here; whatever trails it is not part of it.
            finish();
            m_done = true;
            return;
        }
        m_stack.pop_back();
    }

    void readControl()
    {
        if (m_pos >= m_in.size()) {
            m_wellFormed = false;
            return;
        }
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            readSymbol(c);
            return;
        }
        char name[MaxWordLength];
        int length = 0;
        bool tooLong = false;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos])) {
            if (length < MaxWordLength)
                name[length++] = m_in[m_pos];
            else
                tooLong = true;
            ++m_pos;
        }
        bool hasParam = false;
        int64_t param = 0;
        bool negative = false;
        // A minus counts as a sign only before a digit; in \b-x it stays in the input and is shown
        // as text.
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        // Saturate at the int32 range; the digits are consumed however many there are.
        constexpr int64_t Limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParam = true;
            if (param < Limit)
                param = param * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        // Limit is one above the int32 maximum so that both ends work: 99999999999 ends as
        // 2147483647, and with a minus as -2147483648.
        param = std::min(param, Limit);
        if (negative)
            param = -param;
        param = std::clamp<int64_t>(param, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max());
        // This one space ends the word and is not text; a second one would be.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        const Word word = tooLong ? Word::Unknown : lookupWord(std::string_view(name, length));
        handleWord(word, hasParam, static_cast<int>(param));
    }

    void readSymbol(char c)
    {
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            // \'e9 gives 14 * 16 + 9 = 233, which is é. With fewer than two hex digits the input
            // is marked malformed and no character comes of it, but reading goes on.
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits < 2) {
                m_wellFormed = false;
                return;
            }
            if (consumeFallback())
                return;
            emitChar(decodeCp1252(static_cast<unsigned char>(value)));
            return;
        }
        if (consumeFallback())
            return;
        switch (c) {
        case '{':
        case '}':
        case '\\':
            emitChar(static_cast<unsigned char>(c));
            break;
        case '~':
            emitChar(u'\u00A0');
            break;
        case '-':
            emitChar(u'\u00AD');
            break;
        case '_':
            emitChar(u'\u2011');
            break;
        // The rest of the group is dropped, even when the word after \* is one known here, because
        // handleWord acts on no formatting or table word in a skipped destination.
        case '*':
            flush();
            state().destination = Destination::Skip;
            break;
        // A backslash before a line break acts as \par. For CR LF only the CR gets here; the LF is
        // then passed over by run().
        case '\r':
        case '\n':
            flush();
            paragraph();
            break;
        case '\t':
            emitChar(u'\t');
            break;
        default:
            break; // \| \: and the like carry nothing for a reader
        }
    }

    // The characters that follow \uN stand in for it in readers without Unicode.
    bool consumeFallback()
    {
        if (m_pendingFallback <= 0)
            return false;
        --m_pendingFallback;
        return true;
    }

    void handleWord(Word word, bool hasParam, int param)
    {
        // Comes before the fallback and destination tests because the bytes must be jumped over in
        // a skipped group too: a brace among them would otherwise open or close a group.
        if (word == Word::Bin) {
            // Binary data is skipped as bytes, never read as RTF.
            const qsizetype remaining = m_in.size() - m_pos;
            m_pos += std::min<qsizetype>(remaining, hasParam ? std::max(param, 0) : 0);
            return;
        }
        if (word == Word::Unicode) {
            if (consumeFallback())
                return;
            int code = param;
            if (code < 0)
                code += 65536;
            if (hasParam && code >= 0 && code <= 0xFFFF)
                emitChar(static_cast<char16_t>(code));
            m_pendingFallback = state().fallbackChars;
            return;
        }
        if (consumeFallback())
            return;
        const Destination destination = state().destination;
        if (destination == Destination::Skip)
            return;
        // Tested before the tables are served, so that a word such as \falt or \panose inside the
        // font table hides its group instead of adding to the font's name.
        if (word == Word::SkipDestination) {
            flush();
            state().destination = Destination::Skip;
            return;
        }
        switch (destination) {
        case Destination::FontTable:
            fontTableWord(word, param);
            return;
        case Destination::ColorTable:
            colorTableWord(word, param);
            return;
        default:
            break;
        }
        textWord(word, hasParam, param);
    }

    void fontTableWord(Word word, int param)
    {
        if (word == Word::Font) {
            // A new \f also closes an entry that had no semicolon.
            finishFontEntry();
            m_fontEntry = param;
        }
    }

    void colorTableWord(Word word, int param)
    {
        const int component = std::clamp(param, 0, 255);
        switch (word) {
        case Word::Red:
            m_red = component;
            m_colorGiven = true;
            break;
        case Word::Green:
            m_green = component;
            m_colorGiven = true;
            break;
        case Word::Blue:
            m_blue = component;
            m_colorGiven = true;
            break;
        default:
            break;
        }
    }

    void textWord(Word word, bool hasParam, int param)
    {
        // A flag word without a parameter, or with a non-zero one, switches on.
        const bool on = !hasParam || param != 0;
        // These words add a character without changing the formatting, so they return before
        // flush() and the run stays whole. A table row comes out as one line with a tab after each
        // cell.
        switch (word) {
        case Word::Tab:
            emitChar(u'\t');
            return;
        case Word::Cell:
            emitChar(u'\t');
            return;
        case Word::Line:
            emitChar(u'\u2028');
            return;
        case Word::Endash:
            emitChar(u'\u2013');
            return;
        case Word::Emdash:
            emitChar(u'\u2014');
            return;
        case Word::Lquote:
            emitChar(u'\u2018');
            return;
        case Word::Rquote:
            emitChar(u'\u2019');
            return;
        case Word::Ldblquote:
            emitChar(u'\u201C');
            return;
        case Word::Rdblquote:
            emitChar(u'\u201D');
            return;
        case Word::Bullet:
            emitChar(u'\u2022');
            return;
        case Word::Enspace:
            emitChar(u'\u2002');
            return;
        case Word::Emspace:
            emitChar(u'\u2003');
            return;
        default:
            break;
        }

        // In \b one\b0 two, the word one is inserted as bold here, before \b0 clears the flag.
        // Unknown words come this way too and merely split the run.
        flush();
        CharState &chars = state().chars;
        ParaState &para = state().para;
        switch (word) {
        // The destination ends with the table's group, when the outer state comes back.
        case Word::Fonttbl:
            state().destination = Destination::FontTable;
            m_fontEntry = -1;
            m_fontName.clear();
            break;
        case Word::Colortbl:
            state().destination = Destination::ColorTable;
            m_red = m_green = m_blue = 0;
            m_colorGiven = false;
            break;
        case Word::Deff:
            m_defaultFont = param;
            break;
        case Word::Bold:
            chars.bold = on;
            break;
        case Word::Italic:
            chars.italic = on;
            break;
        case Word::Ul:
            chars.underline = on;
            break;
        case Word::Ulnone:
            chars.underline = false;
            break;
        case Word::Strike:
            chars.strike = on;
            break;
        case Word::Super:
            chars.vertical = Vertical::Super;
            break;
        case Word::Sub:
            chars.vertical = Vertical::Sub;
            break;
        case Word::Nosupersub:
            chars.vertical = Vertical::Normal;
            break;
        case Word::Fs:
            // \fs24 is kept as 24 and becomes 12 pt; \fs0 is raised to 2, or 1 pt. Without a
            // number the document's default size returns.
            chars.halfPoints = hasParam ? std::clamp(param, MinHalfPoints, MaxHalfPoints) : 0;
            break;
        case Word::Font:
            chars.font = param;
            break;
        case Word::Cf:
            chars.color = param;
            break;
        case Word::Cb:
        case Word::Highlight:
            chars.background = param;
            break;
        case Word::Plain:
            chars = CharState{};
            break;
        case Word::Par:
        case Word::Page:
        case Word::Sect:
        case Word::Row:
            paragraph();
            break;
        case Word::Pard:
            // Tab stops go too; \tx only ever adds to them.
            para = ParaState{};
            break;
        case Word::Ql:
            para.alignment = Qt::AlignLeft;
            break;
        case Word::Qc:
            para.alignment = Qt::AlignHCenter;
            break;
        case Word::Qr:
            para.alignment = Qt::AlignRight;
            break;
        case Word::Qj:
            para.alignment = Qt::AlignJustify;
            break;
        case Word::Li:
            para.leftIndent = param;
            break;
        case Word::Ri:
            para.rightIndent = param;
            break;
        case Word::Fi:
            para.firstIndent = param;
            break;
        case Word::Sb:
            para.spaceBefore = param;
            break;
        case Word::Sa:
            para.spaceAfter = param;
            break;
        case Word::Tx:
            if (para.tabCount < MaxTabStops)
                para.tabStops[para.tabCount++] = param;
            break;
        case Word::Uc:
            state().fallbackChars = std::max(param, 0);
            break;
        default:
            break; // unknown words are ignored
        }
    }

    void emitChar(char16_t u)
    {
        if ((u < 0x20 && u != u'\t') || u == 0x7F)
            return; // line ends and control bytes are not text in RTF
        switch (state().destination) {
        case Destination::Text:
            // These would split or confuse the document's block structure.
            if (u == u'\u2029')
                u = u'\u2028';
            else if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC)
                u = u'\uFFFD';
            m_pending.append(QChar(u));
            break;
        case Destination::FontTable:
            if (u == u';')
                finishFontEntry();
            else if (m_fontName.size() < 256)
                m_fontName.append(QChar(u));
            break;
        case Destination::ColorTable:
            if (u == u';')
                finishColorEntry();
            break;
        case Destination::Skip:
            break;
        }
    }

    // Called at a semicolon, at the next \f and at a closing brace, so often twice for one entry.
    // Resetting the number and name makes the second call do nothing.
    void finishFontEntry()
    {
        const QString name = m_fontName.trimmed();
        // A repeated number replaces the earlier name, even when the table is full, since that
        // does not make it grow.
        if (m_fontEntry >= 0 && !name.isEmpty() &&
            (m_fonts.size() < MaxTableEntries || m_fonts.contains(m_fontEntry)))
            m_fonts.insert(m_fontEntry, name);
        m_fontName.clear();
        m_fontEntry = -1;
    }

    // In {\colortbl;\red255\green0\blue0;} the first semicolon stores an invalid colour as entry 0
    // and the second stores red as entry 1, so \cf1 finds red. Entries beyond the limit are
    // dropped, which leaves the earlier indexes unchanged.
    void finishColorEntry()
    {
        if (m_colors.size() < static_cast<size_t>(MaxTableEntries))
            m_colors.push_back(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorGiven = false;
    }

    // An invalid colour tells the caller to set none: for index 0, an index outside the table, or
    // an entry without components.
    QColor tableColor(int index) const
    {
        if (index <= 0 || static_cast<size_t>(index) >= m_colors.size())
            return {};
        return m_colors[index];
    }

    QTextCharFormat charFormat() const
    {
        const CharState &chars = m_stack.back().chars;
        QTextCharFormat format;
        // Without \deff this stays -1, which no table entry has, so no family is set.
        const int font = chars.font >= 0 ? chars.font : m_defaultFont;
        if (const auto it = m_fonts.constFind(font); it != m_fonts.constEnd())
            format.setFontFamilies({*it});
        if (chars.halfPoints > 0)
            format.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.bold)
            format.setFontWeight(QFont::Bold);
        if (chars.italic)
            format.setFontItalic(true);
        if (chars.underline)
            format.setFontUnderline(true);
        if (chars.strike)
            format.setFontStrikeOut(true);
        if (chars.vertical == Vertical::Super)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (chars.vertical == Vertical::Sub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (const QColor color = tableColor(chars.color); color.isValid())
            format.setForeground(color);
        if (const QColor color = tableColor(chars.background); color.isValid())
            format.setBackground(color);
        return format;
    }

    QTextBlockFormat blockFormat() const
    {
        const ParaState &para = m_stack.back().para;
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        // 720 twips / 15 = 48 pixels. A first-line indent of -360 gives -24, which hangs the line
        // to the left of the margin.
        format.setLeftMargin(para.leftIndent / TwipsPerPixel);
        format.setRightMargin(para.rightIndent / TwipsPerPixel);
        format.setTextIndent(para.firstIndent / TwipsPerPixel);
        format.setTopMargin(para.spaceBefore / TwipsPerPixel);
        format.setBottomMargin(para.spaceAfter / TwipsPerPixel);
        if (para.tabCount > 0) {
            QList<QTextOption::Tab> tabs;
            for (int i = 0; i < para.tabCount; ++i)
                tabs.append(
                    QTextOption::Tab(para.tabStops[i] / TwipsPerPixel, QTextOption::LeftTab));
            format.setTabPositions(tabs);
        }
        return format;
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        // \u can produce half of a surrogate pair; a lone half is not text.
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            const QChar ch = m_pending[i];
            if (ch.isHighSurrogate() && i + 1 < m_pending.size() &&
                m_pending[i + 1].isLowSurrogate()) {
                ++i;
            } else if (ch.isSurrogate()) {
                m_pending[i] = QChar::ReplacementCharacter;
            }
        }
        m_cursor.insertText(m_pending, charFormat());
        m_pending.clear();
    }

    // The paragraph properties in force at its end apply to the whole paragraph.
    void paragraph()
    {
        // A backslash with a line break can come from a table or a skipped group, where it must
        // not break the text.
        if (state().destination != Destination::Text)
            return;
        // Overrides the format the block started with. The new block then starts with the same
        // one, because RTF carries it on until something changes it.
        m_cursor.setBlockFormat(blockFormat());
        m_cursor.insertBlock(blockFormat(), charFormat());
    }

    // The last paragraph may have no \par, so its format is set here without starting another
    // block. After a final \par that is the empty block it opened.
    void finish()
    {
        flush();
        m_cursor.setBlockFormat(blockFormat());
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    // Groups opened beyond MaxGroupDepth and not yet closed.
    int m_flattened = 0;
    int m_pendingFallback = 0;
    bool m_isRtf = false;
    bool m_wellFormed = true;
    bool m_done = false;
    // Text read but not yet inserted; it shares one formatting.
    QString m_pending;

    QHash<int, QString> m_fonts;
    int m_defaultFont = -1;
    // The \f number whose name is being read, or -1 for none.
    int m_fontEntry = -1;
    QString m_fontName;

    // Indexed by the numbers of \cf, \cb and \highlight, so even an empty entry takes a place.
    std::vector<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    // Tells an empty entry from black, whose components are also 0.
    bool m_colorGiven = false;
};

} // namespace

// Replaces the whole content of doc, even when it returns false.
bool ReadRtf(QByteArrayView rtf, QTextDocument &doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    // With undo off the load is not recorded, so it cannot be undone back to an empty document.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    const bool ok = RtfParser(rtf, doc).run();
    doc.setUndoRedoEnabled(undo);
    return ok;
}

} // namespace quadrivo
