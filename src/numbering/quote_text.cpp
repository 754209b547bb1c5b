// SPDX-License-Identifier: MIT
#include "numbering/quote_text.h"

namespace quadrivo {

namespace {

// Makes text fit for an error message by shortening it first, then masking control bytes.
constexpr std::size_t MaxQuotedLength = 40;

bool isContinuationByte(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

} // namespace

std::string QuoteForMessage(std::string_view text)
{
    bool cut = false;
    if (text.size() > MaxQuotedLength) {
        std::size_t end = MaxQuotedLength;
        // A continuation byte at the cut means a character straddles it, so the cut backs up and
        // drops that character whole.
        while (end > 0 && isContinuationByte(text[end]))
            --end;
        text = text.substr(0, end);
        cut = true;
    }
    std::string result = "\"";
    for (char ch : text)
        result += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch;
    if (cut)
        result += "...";
    result += '"';
    return result;
}

} // namespace quadrivo
