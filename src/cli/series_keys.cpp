// SPDX-License-Identifier: MIT
#include "cli/series_keys.h"

#include "numbering/numbering_system.h"

namespace quadrivo {

// Parses the scale's printed name instead of holding a second table of numbers. A series without
// facts gives 0, which ScaleKey then words as "0m".
int64_t ScaleDenominator(SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    if (!facts)
        return 0;
    // Starting two characters in keeps the 1 of "1:" out of the number, and commas fail the digit
    // test: "1:50,000" builds 5, 50, 500, 5000, 50000.
    int64_t denominator = 0;
    // The name is "1:" and the digits in groups of three.
    for (const char *c = facts->ScaleName + 2; *c; ++c)
        if (*c >= '0' && *c <= '9')
            denominator = denominator * 10 + (*c - '0');
    return denominator;
}

std::string ScaleKey(SheetSeries series)
{
    const int64_t denominator = ScaleDenominator(series);
    // Only whole millions take the "m" form: 1000000 gives "1m", while 250000 leaves a remainder
    // and gives "250k".
    return denominator % 1000000 == 0 ? std::to_string(denominator / 1000000) + "m"
                                      : std::to_string(denominator / 1000) + "k";
}

QString ScaleLine(SheetSeries series)
{
    const SeriesFacts *facts = FactsOf(series);
    if (!facts)
        return {};
    const int system = SystemIndexOf(series);
    return (system == 0 ? QString()
                        : QString::fromLatin1(NumberingSystems[size_t(system)].Name) + ' ') +
           QString::fromLatin1(facts->ScaleName);
}

const char *DatumKey(Datum datum)
{
    return datum == Datum::Everest ? "everest" : "wgs84";
}

const char *DatumLineKey(Datum datum)
{
    return datum == Datum::Everest ? "Everest" : "WGS 84";
}

} // namespace quadrivo
