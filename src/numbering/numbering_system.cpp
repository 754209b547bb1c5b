// SPDX-License-Identifier: MIT
#include "numbering/numbering_system.h"

#include <algorithm>
#include <cctype>

namespace quadrivo {

// Finds a numbering system's index by series or by key, taking the first match in the table. An
// unlisted series falls back to index 0, but an unknown key gives -1, which must be checked before
// indexing.
int SystemIndexOf(SheetSeries series)
{
    for (size_t i = 0; i < NumberingSystems.size(); ++i)
        for (const SeriesFacts &facts : NumberingSystems[i].Series)
            if (facts.Series == series)
                return int(i);
    return 0;
}

int SystemIndexOfKey(std::string_view key)
{
    for (size_t i = 0; i < NumberingSystems.size(); ++i) {
        const std::string_view own = NumberingSystems[i].Key;
        // Sizes are compared first because std::equal would otherwise read past a shorter key.
        if (own.size() == key.size() &&
            std::equal(own.begin(), own.end(), key.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return int(i);
    }
    return -1;
}

} // namespace quadrivo
