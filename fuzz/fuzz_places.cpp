// SPDX-License-Identifier: MIT
// First byte even: the rest is a place file for the reader (and, when it reads, for the index
// built from it). Odd: the rest is a search string, UTF-8 when the byte's second bit is clear
// and UTF-16 when set, for every matcher call over a small index with the real index's traps.
#include "places/place_file.h"
#include "places/place_index.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace quadrivo;

namespace {

const PlaceIndex &smallIndex()
{
    static const PlaceIndex index = [] {
        PlaceFile file;
        file.source = "fuzz";
        file.states = {"Himachal Pradesh", "Tamil Nadu", "West Bengal", "Rajasthan"};
        file.places = {
            {QStringLiteral("Manāli"), 0, 32'25740, 77'17481},
            {QStringLiteral("Manali"), 1, 13'16667, 80'26667},
            {QStringLiteral("Chinnamanali"), 1, 11'39428, 78'08411},
            {QStringLiteral("Dārjiling"), 2, 27'03333, 88'26667},
            {QStringLiteral("Kalimpong, Крукети"), 2, 27'05623, 88'46207},
            {QStringLiteral("Udaipur"), 3, 27'72297, 75'47178},
            {QStringLiteral("Udaipur"), 3, 24'58584, 73'71346},
            {QStringLiteral("V.S.K.Valasai (Dindigul-Dist.)"), 1, 10'31549, 78'15141},
        };
        return PlaceIndex(file);
    }();
    return index;
}

void checkMatches(const PlaceIndex &index, const std::vector<PlaceMatch> &matches, size_t limit)
{
    if (matches.size() > limit)
        __builtin_trap();
    for (size_t i = 0; i < matches.size(); ++i) {
        const PlaceMatch &match = matches[i];
        if (match.index < 0 || size_t(match.index) >= index.places().size() ||
            index.label(match.index).isEmpty())
            __builtin_trap();
        // Best kind first, and within a kind in index order.
        if (i > 0 && (match.kind < matches[i - 1].kind ||
                      (match.kind == matches[i - 1].kind && match.index <= matches[i - 1].index &&
                       match.kind != PlaceMatchKind::Similar)))
            __builtin_trap();
    }
}

void search(const PlaceIndex &index, QStringView query)
{
    checkMatches(index, index.search(query, 8), 8);
    const std::vector<PlaceMatch> best = index.bestMatches(query);
    checkMatches(index, best, index.places().size());
    for (const PlaceMatch &match : best)
        if (match.kind != best.front().kind)
            __builtin_trap();
    checkMatches(index, index.suggestions(query, 4), 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        PlaceFile file;
        QString error;
        const bool ok = readPlaceFile(bytes, file, &error);
        if (ok != error.isEmpty())
            __builtin_trap();
        if (!ok) {
            if (!file.places.empty() || !file.states.empty())
                __builtin_trap();
            return 0;
        }
        // The format has one spelling of each file: what reads, writes back the same.
        if (encodePlaceFile(file) != std::vector<uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
        const PlaceIndex index(file);
        if (index.places().size() != file.places.size())
            __builtin_trap();
        if (!index.isEmpty())
            search(index, index.places().front().name);
        return 0;
    }
    QString query;
    if (data[0] & 2) {
        std::u16string units(bytes.size() / 2, u'\0'); // the input is not aligned for char16_t
        std::memcpy(units.data(), bytes.data(), units.size() * 2);
        query = QString::fromStdU16String(units);
    } else
        query = QString::fromUtf8(reinterpret_cast<const char *>(bytes.data()),
                                  qsizetype(bytes.size()));
    search(smallIndex(), query);
    return 0;
}
