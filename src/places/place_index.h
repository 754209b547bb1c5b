// SPDX-License-Identifier: MIT
#pragma once

#include "places/place_file.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace quadrivo {

struct Place {
    QString name;         // as the source writes it, diacritics and all: "Dārjiling"
    QString state;        // "West Bengal"
    double latitude = 0;  // [degrees north, WGS 84]
    double longitude = 0; // [degrees east, WGS 84]
};

// How a folded query met a folded name, best first.
enum class PlaceMatchKind {
    Exact,     // the whole name: "manali" in "Manāli"
    Prefix,    // its beginning: "munn" in "Munnar"
    WordStart, // the beginning of a later word: "blair" in "Port Blair"
    Infix,     // anywhere else: "jili" in "Dārjiling"
    Similar,   // no match, a near spelling: "darjeeling" for "Dārjiling" (suggestions only)
};

struct PlaceMatch {
    int index = -1; // into PlaceIndex::places()
    PlaceMatchKind kind = PlaceMatchKind::Infix;
    Place place;
};

// The places a learner can look up by name, searched case- and diacritic-insensitively (see
// foldPlaceText). Every function takes any text as a search string and answers in bounded time.
//
// A query is a name, or "NAME, STATE": after the last comma, a prefix of a state's name
// (folded the same way) keeps that state's places only ("Manali, Him"). When the text after the
// comma is no state's beginning, or when the narrowed search finds nothing, the whole text is
// taken as a name, as some names hold a comma themselves. A parenthesised "(LAT° N LON° E)"
// after the state, as label() writes it, keeps the place at those coordinates.
//
// Results come in the order of PlaceMatchKind, then by folded name, then by name as written,
// state, latitude and longitude; places() is kept in that last order, so equal kinds are ordered
// by index. The source has no population figures to rank by.
class PlaceIndex {
public:
    PlaceIndex() = default;
    explicit PlaceIndex(const PlaceFile &file);

    // The compiled-in index (":/places/RES10_PLACES.bin"); false, with an empty index and the
    // reason in error, when it is missing or refused.
    static bool loadResource(PlaceIndex &index, QString *error = nullptr);
    // The same from bytes at hand.
    static bool fromBytes(std::span<const uint8_t> bytes, PlaceIndex &index,
                          QString *error = nullptr);

    const std::vector<Place> &places() const { return m_places; }
    const QString &source() const { return m_source; }
    bool isEmpty() const { return m_places.empty(); }

    // Completion: up to limit matches, best first. An empty or blank query matches nothing.
    std::vector<PlaceMatch> search(QStringView query, int limit) const;

    // For the command line: the equally good best matches. They are the exact matches when there
    // are any (one place, or namesakes that only the state, or the coordinates, tell apart);
    // otherwise the matches of the best kind present, if all of them carry one folded name;
    // otherwise none: several different names match equally well (search() lists them) or
    // nothing matches (suggestions() then offers the nearest names).
    std::vector<PlaceMatch> bestMatches(QStringView query) const;

    // The places whose folded names lie closest to the query's name part, nearest first, up to n:
    // edit distance (a swap of neighbours counts as one edit) of at most a third of the name
    // part's length, at least 1 and at most 3, so "darjeeling" suggests Dārjiling and "xyzzy"
    // nothing. A state part narrows them as it narrows a search.
    std::vector<PlaceMatch> suggestions(QStringView query, int n) const;

    // "Name, State", unambiguous: a place that shares its folded name and state with another
    // gets its coordinates too, "Udaipur, Rajasthan (24.586° N 73.713° E)". Searching for the
    // label finds that place alone.
    QString label(int index) const;

private:
    struct Query;
    struct Candidates;
    Query parse(QStringView text) const;
    void collect(const Query &query, Candidates &out) const;
    Candidates match(QStringView text) const;
    PlaceMatch makeMatch(int index, PlaceMatchKind kind) const;

    QString m_source;
    std::vector<Place> m_places;
    std::vector<QString> m_keys;          // folded names, by place
    std::vector<uint8_t> m_states;        // state index, by place
    std::vector<bool> m_needsCoordinates; // shares folded name and state with another place
    std::vector<QString> m_stateKeys;     // folded state names
};

} // namespace quadrivo
