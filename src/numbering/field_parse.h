// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace quadrivo {

// Digits and Backspace (8) pass; every other character becomes 0 and is dropped.
char FilterDigitKey(char Key);

// Reads one field's text. Value is always written: the number when Ok, else 0.
void ParseField(std::string_view Text, int32_t &Value, int32_t Lowest, bool &Ok, int32_t Highest);

} // namespace quadrivo
