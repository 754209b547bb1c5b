// SPDX-License-Identifier: MIT
#include "walkthrough/walkthrough.h"

#include "platform/named_colours.h"

#include <algorithm>

namespace quadrivo {

namespace {
// [pixels] Kept clear across the picture beside the grown number.
constexpr int32_t kRevealMargin = 16;
} // namespace

void Walkthrough::DisplayNumber(const QString &text)
{
    Canvas &c = canvas();
    const Division d = division();
    const int32_t cx = c.width() / 2;
    const int32_t cy = c.height() / 2;

    m_map.ClearWindow();
    c.setFontBold(false);
    c.setPenWidth(1);
    c.setPenStyle(Canvas::PenStyle::Dot);

    // A longer number (G43X12) stops growing where it would leave the picture.
    int32_t maxSize = m_state.CurrentSeries == Series25K ? 100 : 140;
    for (; maxSize > 1; --maxSize) {
        c.setFontSize(maxSize);
        if (c.textWidth(text) <= c.width() - kRevealMargin)
            break;
    }

    int32_t halfWidth = 0;
    int32_t halfHeight = 0;
    int32_t tw = 0;
    int32_t th = 0;
    for (int32_t size = 1; size <= maxSize; ++size) {
        c.setFontSize(size);
        // The box stops growing at the size and place of the diagram's rectangle.
        halfWidth = std::min<int32_t>(c.textWidth(text), d.width / 2);
        halfHeight = std::min<int32_t>(c.textWidth(text), d.height / 2);
        c.setBrushColor(kPaleGreen);
        c.rectangle(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight);
        tw = c.textWidth(text) / 2;
        th = c.textHeight(text) / 2;
        // The box is the number's backing: a cell of its own would stick out of the box
        // wherever the number is wider than the diagram.
        c.setBrushStyle(Canvas::BrushStyle::Clear);
        c.setFontColor(kPaleGrey);
        c.textOut(cx - tw, cy - th, text);
        c.setBrushStyle(Canvas::BrushStyle::Solid);
        m_pacer.WaitPaced(0, 1);
        if (size != maxSize) {
            // The dotted outline stays black; the next, larger box covers it.
            c.setBrushColor(clWhite);
            c.rectangle(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight);
            c.setFontColor(clWhite);
            c.textOut(cx - tw, cy - th, text);
        }
    }
    c.setBrushColor(clWhite);
    c.setPenColor(clWhite);
    c.rectangle(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight);
    c.setFontColor(kPaleGrey);
    c.textOut(cx - tw, cy - th, text);
    c.setPenStyle(Canvas::PenStyle::Solid);
}

} // namespace quadrivo
