// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace quadrivo {

// Whether the text holds a Devanagari letter (U+0900 to U+097F).
bool hasDevanagari(QStringView text);

// A Latin reading of Devanagari, letter by letter: consonants with their inherent a unless a
// vowel sign or virama follows (none at a word's end), long vowels doubled ("दार्जिलिंग" is
// "daarjiling", "शिमला" "shimlaa"). Other characters pass through. It is meant to be compared
// through looseLatinKey, not shown.
QString devanagariToLatin(QStringView text);

// The loose key of a folded Latin name (foldPlaceText), on which the ways Indian names are spelt
// in Latin letters agree: a dropped, ee as i, oo as u, h after a consonant dropped, w as v, f as
// p, z as j, q and c (but ch) as k, y before no vowel as i, m before b or p as n, doubled
// letters once, no spaces.
// "darjeeling", "darjiling" and the reading of "दार्जिलिंग" all give "drjiling".
QString looseLatinKey(QStringView folded);

} // namespace quadrivo
