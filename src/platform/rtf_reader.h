// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace quadrivo {

// Reads rich text (RTF) into doc, replacing its content; the document's default font and its
// other settings are left alone, so text the RTF does not format itself keeps them.
// Understands groups, the font and colour tables, character formatting (\b \i \ul \strike \fs
// \f \cf \highlight \plain), paragraphs (\par \pard \ql \qc \qr \qj \li \ri \fi \sb \sa \tx),
// \tab \line, \'hh in code page 1252, \uN with \ucN and the common special characters;
// skips \* and known non-text destinations and ignores unknown control words.
// Never fails on bad input: it keeps what it could read. Returns false when the input was not
// well-formed RTF (no "{\rtf" header, unbalanced braces, a truncated escape).
bool ReadRtf(QByteArrayView rtf, QTextDocument &doc);

} // namespace quadrivo
