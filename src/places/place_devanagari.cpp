// SPDX-License-Identifier: MIT
#include "places/place_devanagari.h"

#include <algorithm>

namespace quadrivo {

namespace {

// Turns Devanagari names into Latin letters and reduces Latin spellings to a key on which variants
// of one name meet. devanagariToLatin walks the text once, reading letters from tables indexed by
// code point and carrying one flag for a consonant whose vowel is still open. Its output still has
// capitals and spaces from the input, so callers fold it before looseLatinKey, which compares with
// lowercase letters only. The functions share no state beyond constant tables.
constexpr char16_t kVirama = 0x094D;
constexpr char16_t kNukta = 0x093C;

bool isDevanagari(char16_t c)
{
    return c >= 0x0900 && c <= 0x097F;
}

// Consonants U+0915 to U+0939 and the nukta forms U+0958 to U+095F.
const char *consonant(char16_t c)
{
    // Entries stand in code point order, so one added or dropped shifts all that follow: ड is
    // 0x0921 - 0x0915 = 12, "d". Dental and retroflex letters read alike.
    static const char *const table[] = {"k", "kh", "g",  "gh", "n",  "ch", "chh", "j", "jh", "n",
                                        "t", "th", "d",  "dh", "n",  "t",  "th",  "d", "dh", "n",
                                        "n", "p",  "ph", "b",  "bh", "m",  "y",   "r", "r",  "l",
                                        "l", "l",  "v",  "sh", "sh", "s",  "h"};
    static const char *const nukta[] = {"k", "kh", "g", "z", "r", "rh", "f", "y"};
    if (c >= 0x0915 && c <= 0x0939)
        return table[c - 0x0915];
    if (c >= 0x0958 && c <= 0x095F)
        return nukta[c - 0x0958];
    return nullptr;
}

// A consonant with a nukta sign after it: ड़ is r, ज़ z, फ़ f.
const char *withNukta(char16_t c)
{
    switch (c) {
    case 0x0921:
        return "r";
    case 0x0922:
        return "rh";
    case 0x091C:
        return "z";
    case 0x092B:
        return "f";
    // Other consonants keep their plain reading. The caller has already found c in consonant(), so
    // the result is not null there.
    default:
        return consonant(c);
    }
}

// Independent vowels U+0904 to U+0914.
const char *vowel(char16_t c)
{
    static const char *const table[] = {"e", "a", "aa", "i",  "ii", "u", "uu", "ri", "li",
                                        "e", "e", "e",  "ai", "o",  "o", "o",  "au"};
    return c >= 0x0904 && c <= 0x0914 ? table[c - 0x0904] : nullptr;
}

// Vowel signs U+093E to U+094C.
const char *vowelSign(char16_t c)
{
    static const char *const table[] = {"aa", "i", "ii", "u", "uu", "ri", "rii", "e",
                                        "e",  "e", "ai", "o", "o",  "o",  "au"};
    return c >= 0x093E && c <= 0x094C ? table[c - 0x093E] : nullptr;
}

bool isLatinVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

} // namespace

// Vowel signs, virama, digits and danda are not letters to QChar, so a text of these alone gives
// false.
bool hasDevanagari(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return isDevanagari(c.unicode()) && QChar::isLetter(c.unicode());
    });
}

QString devanagariToLatin(QStringView text)
{
    QString out;
    out.reserve(text.size() * 2);
    bool inherent = false; // a consonant waits for its vowel
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char *sign = vowelSign(c);
        // Signs are handled before the open consonant is settled, since they replace its a. A
        // vowel sign with no consonant open is dropped.
        if (sign || c == kVirama || c == kNukta) {
            if (sign && inherent)
                out += QLatin1String(sign);
            // A nukta leaves the consonant open, so a vowel sign may still follow it; a vowel sign
            // or virama closes it.
            inherent = inherent && c == kNukta;
            continue;
        }
        // Anusvara is no letter, so no a comes before it either: "गंगा" gives "gngaa".
        // looseLatinKey drops the a anyway.
        if (inherent) {
            // The inherent a is not said at a word's end.
            if (isDevanagari(c) && QChar::isLetter(c))
                out += QLatin1Char('a');
            inherent = false;
        }
        if (const char *letters = consonant(c)) {
            // Looks ahead because the nukta changes the letters written now; the loop then passes
            // over the sign itself.
            const bool nukta = i + 1 < text.size() && text[i + 1].unicode() == kNukta;
            out += QLatin1String(nukta ? withNukta(c) : letters);
            inherent = true;
        } else if (const char *letters = vowel(c)) {
            out += QLatin1String(letters);
        } else if (c == 0x0901 || c == 0x0902) { // candrabindu, anusvara
            out += QLatin1Char('n');
        } else if (c == 0x0903) { // visarga
            out += QLatin1Char('h');
        } else if (c >= 0x0966 && c <= 0x096F) {
            out += QChar(u'0' + (c - 0x0966));
        } else if (c == 0x0964 || c == 0x0965) { // danda
            out += QLatin1Char(' ');
        } else if (c == 0x0950) {
            // Devanagari characters that no branch takes, such as the avagraha, are left out.
            out += QLatin1String("om");
        } else if (!isDevanagari(c)) {
            out += QChar(c);
        }
    }
    return out;
}

QString looseLatinKey(QStringView folded)
{
    QString out;
    out.reserve(folded.size());
    bool afterConsonant = false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded[i];
        const QChar next = i + 1 < folded.size() ? folded[i + 1] : QChar();
        // afterConsonant outlives a space, so an h that begins a word is dropped after a word
        // ending in a consonant.
        if (c == u' ')
            continue;
        QString letters;
        if (c == u'a') {
            // The dropped a still parts a consonant from an h: "kaha" gives "kh", but "kha" gives
            // "k".
            afterConsonant = false;
            continue;
        } else if (c == u'h' && afterConsonant) {
            continue;
        } else if (c == u'e' && next == u'e') {
            letters = QStringLiteral("i");
            ++i;
        } else if (c == u'o' && next == u'o') {
            letters = QStringLiteral("u");
            ++i;
        } else if (c == u'w') {
            letters = QStringLiteral("v");
        } else if (c == u'f') {
            letters = QStringLiteral("p");
        } else if (c == u'z') {
            letters = QStringLiteral("j");
        } else if (c == u'q') {
            // At the end of the text next is a null QChar, no vowel, so a final y becomes i.
            letters = QStringLiteral("k");
        } else if (c == u'y' && !isLatinVowel(next)) {
            letters = QStringLiteral("i"); // Ooty, Bombay: the English y is an i
        } else if (c == u'x') {
            letters = QStringLiteral("ks");
        } else if (c == u'c') {
            // The h of "ch" is dropped on the next turn, so "ch" and "chh" both give "c".
            letters = next == u'h' ? QStringLiteral("c") : QStringLiteral("k");
        } else if (c == u'm' && (next == u'b' || next == u'p')) {
            letters = QStringLiteral("n");
        } else {
            letters = c;
        }
        // Compares with the key, not the input, so letters parted by a dropped a or space merge
        // too: "nana" gives "n".
        for (const QChar l : letters)
            if (out.isEmpty() || out.back() != l)
                out += l;
        afterConsonant = !isLatinVowel(letters.back()) && letters.back().isLetter();
    }
    return out;
}

} // namespace quadrivo
