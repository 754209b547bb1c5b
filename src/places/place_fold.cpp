// SPDX-License-Identifier: MIT
#include "places/place_fold.h"

#include <algorithm>

namespace quadrivo {

namespace {

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2018' || c == U'\u2019' || c == U'\u02BC' || c == U'`' ||
           c == U'\u00B4';
}

void append(QString &out, char32_t c)
{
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
    key.reserve(std::min(decomposed.size(), kFoldKeyLimit + 2));
    bool gap = false;
    for (qsizetype i = 0; i < decomposed.size() && key.size() < kFoldKeyLimit; ++i) {
        char32_t c = decomposed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() &&
            decomposed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            ++i;
        }
        if (QChar::isMark(c) || isApostrophe(c))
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
        if (key.back().isHighSurrogate())
            key.chop(1);
    }
    return key;
}

} // namespace quadrivo
