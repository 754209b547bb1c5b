// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

namespace quadrivo {

// Puts single texts and straight lines on the walkthrough's canvas.
Walkthrough::Walkthrough(WalkthroughState &state, IndexMap &map, Pacer &pacer)
    : m_state(state), m_map(map), m_pacer(pacer)
{
}

TxtInfo Walkthrough::writeValue(int32_t x, int32_t y, const QString &text)
{
    canvas().textOut(x, y, text);
    return TxtInfo{text, x, y};
}

void Walkthrough::drawLine(const QLine &line)
{
    // Without this move the line would start wherever the pen was left last.
    canvas().moveTo(line.x1(), line.y1());
    canvas().lineTo(line.x2(), line.y2());
}

} // namespace quadrivo
