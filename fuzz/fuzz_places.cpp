// SPDX-License-Identifier: MIT
// First byte even: the rest is a place file for the reader (and, when it reads, for the index
// built from it). Odd: the rest is a search string, UTF-8 when the byte's second bit is clear
// and UTF-16 when set, for every matcher call over a small index with the real index's traps
// (namesakes, diacritics, former and Devanagari names, one shared by two places, Nepal).
#include "places/place_file.h"
#include "places/place_index.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace quadrivo;

namespace {

const PlaceIndex &smallIndex()
{
    static const PlaceIndex index = [] {
        PlaceFile file;
        file.source = "fuzz";
        file.states = {"Himachal Pradesh", "Tamil Nadu", "West Bengal", "Rajasthan",
                       "Bagmati Province (Nepal)"};
        file.countries = {"IN", "IN", "IN", "IN", "NP"};
        const auto place = [](const char16_t *name, uint8_t state, int32_t latitudeE5,
                              int32_t longitudeE5, std::vector<const char16_t *> alternates = {},
                              PlaceRank rank = PlaceRank::Place, uint32_t population = 0) {
            PlaceRecord r;
            r.name = QString::fromUtf16(name);
            r.state = state;
            r.latitudeE5 = latitudeE5;
            r.longitudeE5 = longitudeE5;
            for (const char16_t *alternate : alternates)
                r.alternates.push_back(QString::fromUtf16(alternate));
            r.rank = rank;
            r.population = population;
            return r;
        };
        file.places = {
            place(u"Manāli", 0, 32'25740, 77'17481, {}, PlaceRank::Place, 8341),
            place(u"Manali", 1, 13'16667, 80'26667, {u"மணலி"}, PlaceRank::Place, 32363),
            place(u"Chinnamanali", 1, 11'39428, 78'08411),
            place(u"Dārjiling", 2, 27'03333, 88'26667, {u"Darjeeling"}),
            place(u"Kalimpong, Крукети", 2, 27'05623, 88'46207),
            place(u"Udaipur", 3, 27'72297, 75'47178),
            place(u"Udaipur", 3, 24'58584, 73'71346),
            place(u"V.S.K.Valasai (Dindigul-Dist.)", 1, 10'31549, 78'15141),
            place(u"Chennai", 1, 13'08784, 80'27847, {u"Madras", u"चेन्नई"}, PlaceRank::StateCapital,
                  4681087),
            place(u"Shimla", 0, 31'10442, 77'16662, {u"Simla", u"शिमला"}, PlaceRank::StateCapital,
                  173503),
            place(u"Jutogh", 0, 31'10000, 77'11667, {u"Simla"}, PlaceRank::Place, 2467),
            place(u"Kathmandu", 4, 27'70169, 85'32060, {u"Katmandu", u"काठमांडू"}, PlaceRank::Capital,
                  1442271),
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
        // Best kind first, each place once, and within a kind that is not a whole name the more
        // important first.
        if (i > 0 && match.kind < matches[i - 1].kind)
            __builtin_trap();
        if (i > 0 && match.kind == matches[i - 1].kind && match.kind != PlaceMatchKind::Exact &&
            match.kind != PlaceMatchKind::Similar &&
            index.importanceOrder(match.index) < index.importanceOrder(matches[i - 1].index))
            __builtin_trap();
        for (size_t j = 0; j < i; ++j)
            if (matches[j].index == match.index)
                __builtin_trap();
        // The other name met is one of the place's.
        if (!match.alternate.isEmpty() && !match.place.alternates.contains(match.alternate))
            __builtin_trap();
    }
}

void search(const PlaceIndex &index, QStringView query)
{
    checkMatches(index, index.search(query, 8), 8);
    const PlaceResolution resolution = index.resolve(query);
    const std::vector<PlaceMatch> &best = resolution.best;
    checkMatches(index, best, index.places().size());
    for (const PlaceMatch &match : best)
        if (match.kind != best.front().kind)
            __builtin_trap();
    // Others are named only beside the one place they gave way to.
    if (!resolution.others.empty() && best.size() != 1)
        __builtin_trap();
    for (const int other : resolution.others)
        if (other < 0 || size_t(other) >= index.places().size() || other == best.front().index)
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
        if (!index.isEmpty()) {
            search(index, index.places().front().name);
            for (const QString &alternate : index.places().front().alternates)
                search(index, alternate);
        }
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
