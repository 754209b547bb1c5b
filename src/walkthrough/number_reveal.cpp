// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "platform/named_colours.h"

#include <algorithm>

namespace quadrivo {

void Walkthrough::DisplayNumber(const QString &text)
{
    Canvas &c = canvas();
    const int32_t side = m_state.DiagramSide;
    const int32_t cx = c.width() / 2;
    const int32_t cy = c.height() / 2;
    const int32_t maxSize = m_state.CurrentSeries == Series25K ? 100 : 140;

    m_map.ClearWindow();
    c.setFontBold(false);
    c.setPenWidth(1);
    c.setPenStyle(Canvas::PenStyle::Dot);

    int32_t half = 0;
    int32_t tw = 0;
    int32_t th = 0;
    for (int32_t size = 1; size <= maxSize; ++size) {
        c.setFontSize(size);
        // The box stops growing at the size and place of the diagram square.
        half = std::min<int32_t>(c.textWidth(text), side / 2);
        c.setBrushColor(kPaleGreen);
        c.rectangle(cx - half, cy - half, cx + half, cy + half);
        tw = c.textWidth(text) / 2;
        th = c.textHeight(text) / 2;
        c.setFontColor(kPaleGrey);
        c.textOut(cx - tw, cy - th, text);
        m_pacer.WaitPaced(0, 1);
        if (size != maxSize) {
            // The dotted outline stays black; the next, larger box covers it.
            c.setBrushColor(clWhite);
            c.rectangle(cx - half, cy - half, cx + half, cy + half);
            c.setFontColor(clWhite);
            c.textOut(cx - tw, cy - th, text);
        }
    }
    c.setBrushColor(clWhite);
    c.setPenColor(clWhite);
    c.rectangle(cx - half, cy - half, cx + half, cy + half);
    c.setFontColor(kPaleGrey);
    c.textOut(cx - tw, cy - th, text);
    c.setPenStyle(Canvas::PenStyle::Solid);
}

} // namespace quadrivo
