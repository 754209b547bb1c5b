// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quadrivo {

// The text in double quotes for an error message: control characters shown as '?', and
// anything past 40 bytes cut (at a UTF-8 character boundary) and marked with "...".
std::string QuoteForMessage(std::string_view text);

} // namespace quadrivo
