// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace quadrivo {

// Longest text folded [UTF-16 units]: the longest place name is 53, and a search string may be
// anything a person pastes.
inline constexpr qsizetype kFoldInputLimit = 256;
// Longest folded key [UTF-16 units]; longer keys are cut.
inline constexpr qsizetype kFoldKeyLimit = 80;

// The search key of a text: compatibility decomposition (NFKD), combining marks dropped, case
// folded; apostrophes vanish ("Cox's" is "coxs"), and every run of other characters that are
// neither letters nor digits (spaces, hyphens, dots, brackets, control and direction marks)
// becomes one space, none at either end. "Dārjiling" and "DARJILING" fold to "darjiling",
// "Port-Blair" and " port  blair " to "port blair". Devanagari keeps its vowel signs, virama
// and nasal signs (not the nukta), so "शिमला" stays "शिमला"; joiners vanish. The input is cut to
// kFoldInputLimit and the key to kFoldKeyLimit, so any text folds in bounded time.
QString foldPlaceText(QStringView text);

// Optimal string alignment distance between two folded keys (edits and swaps of neighbours), or
// limit + 1 as soon as it must exceed limit; keys longer than kFoldKeyLimit are limit + 1.
int foldedDistance(QStringView a, QStringView b, int limit);

} // namespace quadrivo
