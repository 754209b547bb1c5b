// SPDX-License-Identifier: MIT
#include "places/place_fold.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace quadrivo {

namespace {

// Makes the search keys of place names and measures how far two keys are apart. foldPlaceText
// walks the decomposed text once, dropping, keeping or folding each code point and holding back
// separators until another letter follows. foldedDistance fills its table in arrays sized by
// kFoldKeyLimit, the same limit to which the keys are cut, so the two must change together.
bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2018' || c == U'\u2019' || c == U'\u02BC' || c == U'`' ||
           c == U'\u00B4';
}

// Devanagari vowel signs, virama and nasal signs spell the word; the nukta only refines a letter.
bool isDevanagariSign(char32_t c)
{
    return c >= 0x0900 && c <= 0x097F && c != 0x093C;
}

void append(QString &out, char32_t c)
{
    // A code point past U+FFFF takes two UTF-16 units, and key sizes count units.
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<char16_t>(c)));
    }
}

} // namespace

QString foldPlaceText(QStringView text)
{
    qsizetype length = std::min(text.size(), kFoldInputLimit);
    // Never keep half of a surrogate pair.
    if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate())
        --length;
    text = text.first(length);
    // Most names are plain ASCII, which decomposition leaves as it is.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QString decomposed =
        ascii ? text.toString() : text.toString().normalized(QString::NormalizationForm_KD);

    QString key;
    // A round starts with at most 79 units and adds at most a space and a surrogate pair, which
    // makes 82.
    key.reserve(std::min(decomposed.size(), kFoldKeyLimit + 2));
    // A separator seen but not yet written. It is written only before a later letter, so runs
    // become one space and leading or trailing ones leave nothing.
    bool gap = false;
    for (qsizetype i = 0; i < decomposed.size() && key.size() < kFoldKeyLimit; ++i) {
        char32_t c = decomposed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() &&
            decomposed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            ++i;
        }
        // A sign needs a letter before it; at the start or after a gap it is dropped with the
        // other marks below.
        if (QChar::isMark(c) && isDevanagariSign(c) && !key.isEmpty() && !gap) {
            append(key, c);
            continue;
        }
        // Joiners only choose how a Devanagari cluster is drawn.
        if (QChar::isMark(c) || isApostrophe(c) || c == 0x200C || c == 0x200D)
            continue;
        if (!QChar::isLetterOrNumber(c)) {
            gap = true;
            continue;
        }
        if (gap && !key.isEmpty())
            key.append(QLatin1Char(' '));
        gap = false;
        append(key, QChar::toCaseFolded(c));
    }
    if (key.size() > kFoldKeyLimit) {
        key.truncate(kFoldKeyLimit);
        // The cut can fall inside a surrogate pair.
        if (key.back().isHighSurrogate())
            key.chop(1);
    }
    return key;
}

int foldedDistance(QStringView a, QStringView b, int limit)
{
    const auto la = static_cast<int>(a.size());
    const auto lb = static_cast<int>(b.size());
    // Each unit of difference in length costs at least one edit, so the table is not needed.
    if (std::abs(la - lb) > limit)
        return limit + 1;
    constexpr int Width = kFoldKeyLimit + 1;
    if (la >= Width || lb >= Width)
        return limit + 1;
    std::array<int, Width> before{}, previous{}, current{};
    // The row for an empty a: reaching the first j characters of b takes j insertions.
    std::iota(previous.begin(), previous.begin() + lb + 1, 0);
    int previousMin = 0;
    for (int i = 1; i <= la; ++i) {
        current[0] = i;
        int rowMin = i;
        for (int j = 1; j <= lb; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // Swapped neighbours cost one edit: "ab" and "ba" are 1 apart, not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
            rowMin = std::min(rowMin, value);
        }
        // A swap reaches back two rows, so both must be past the limit.
        if (rowMin > limit && previousMin > limit)
            return limit + 1;
        previousMin = rowMin;
        before = previous;
        previous = current;
    }
    // The last row has been copied into previous; for an empty a it is still the first row, which
    // gives lb.
    return std::min(previous[lb], limit + 1);
}

} // namespace quadrivo
