// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace quadrivo {

// The colours the program's windows and pictures are drawn in, under the names its design
// gives them, so that one value has one name everywhere.
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor clMaroon{0x80, 0x00, 0x00};
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clPurple{0x80, 0x00, 0x80};
inline const QColor clOlive{0x80, 0x80, 0x00};
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clFuchsia{0xFF, 0x00, 0xFF};
inline const QColor clCream{0xFF, 0xFB, 0xF0};

// The index map: the outline of the country, the land inside it and the 4° graticule.
inline const QColor kMapOutlineFill{0xFF, 0xF3, 0xE8};
inline const QColor kMapGraticule = clGray;

// The tint of a shaded sheet or block and of the box the sheet number grows in.
inline const QColor kPaleGreen{0xD7, 0xFF, 0xEB};
// The colour the sheet number is left in behind the diagram.
inline const QColor kPaleGrey{0xEE, 0xEE, 0xEE};

// The practice window's verdict on a wrong answer; deeper than clRed so it reads on white.
inline const QColor kWrongAnswerRed{0xC0, 0x00, 0x00};
// The handout's small print.
inline const QColor kHandoutFootnote{0x40, 0x40, 0x40};

} // namespace quadrivo
