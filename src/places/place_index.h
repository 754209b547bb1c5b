// SPDX-License-Identifier: MIT
#pragma once

#include "places/place_file.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace quadrivo {

struct Place {
    QString name;         // as the source writes it, diacritics and all: "Dārjiling"
    QString state;        // "West Bengal"; Nepal's provinces end in " (Nepal)"
    double latitude = 0;  // [degrees north, WGS 84]
    double longitude = 0; // [degrees east, WGS 84]
    QString country;      // ISO code: "IN", "NP"
    PlaceRank rank = PlaceRank::Place;
    uint32_t population = 0; // 0 when not known
    QStringList alternates;  // former, English and Devanagari names: "Darjeeling"
    QString devanagari;      // the name shown in Hindi, when the data has one

    // Only India's ground has Open Series sheets; the old series and the datum cover Nepal too.
    bool hasOpenSeries() const { return country == QLatin1String("IN"); }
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
    QString alternate; // the other name the query met ("Bombay"); empty for the place's own
};

// What a name given whole comes to.
struct PlaceResolution {
    // One place, or namesakes best first, or nothing.
    std::vector<PlaceMatch> best;
    // When a name several places share came to one far more important place, the others
    // ("Simla": Shimla, and Jutogh and Dagshai are also called so).
    std::vector<int> others;
};

// The places a learner can look up by name, searched case- and diacritic-insensitively (see
// foldPlaceText). Every function takes any text as a search string and answers in bounded time.
//
// A query is a name, or "NAME, STATE": after the last comma, the beginning of a state's name or
// of one of its words, in English or Hindi, (folded the same way) keeps that state's places only
// ("Manali, Him", "Darjeeling, Bengal"), and so do its short form whole ("Manali, HP", "J&K",
// "उ.प्र.") and its country's name ("Kathmandu, Nepal", "Leh, India"). When the text after the
// comma is no state's beginning, or when the narrowed search finds nothing, the whole text is
// taken as a name, as some names hold a comma themselves. A parenthesised "(LAT° N LON° E)"
// after the state, as label() writes it, keeps the place at those coordinates.
//
// Each place is searched under its own name and its alternates (former, English, Devanagari:
// "Bombay", "बम्बई"); an alternate counts whole, at its beginning or at a word's, not inside.
// A query in Devanagari also meets the names through its reading (devanagariToLatin, compared
// loosely: looseLatinKey), so "मनाली" finds Manāli, which has no Devanagari name, and "बंबई"
// the Mumbai GeoNames spells "बम्बई".
//
// Results come in the order of PlaceMatchKind (a whole name, the place's own or another, first),
// then by importance (the capital, state capitals, then population; a place within kSuburbKm of
// a city of a million people or more ten times its size counts after the others, as GeoNames
// lists a city's quarters as places),
// then by how much longer the name met is than the query, then by index: places() is kept in
// order of folded name, name as written, state, latitude and longitude.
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
    // otherwise the matches of the best kind present, if all of them carry one folded name and
    // the query begins it or one of its words; otherwise none: several different names match
    // equally well, or only inside a word (search() lists them), or nothing matches
    // (suggestions() then offers the nearest names). A place's own name outranks
    // the same name as a less important place's alternate ("New Delhi" is also Delhi's); when
    // the alternate's place is the more important, all are namesakes ("Baroda": Vadodara, and a
    // village of that name). The Devanagari name shown in Hindi counts as the place's own. A
    // name that is only alternates goes to the first place alone when it is far more important
    // than the next (a capital or state capital before places that are neither, or ten times the
    // population of the next, counting a place without a figure as 500), and the others are
    // named in the resolution.
    PlaceResolution resolve(QStringView query) const;
    std::vector<PlaceMatch> bestMatches(QStringView query) const { return resolve(query).best; }

    // The places whose folded names lie closest to the query's name part, nearest first, up to n:
    // edit distance (a swap of neighbours counts as one edit) of at most a third of the name
    // part's length, at least 1 and at most 3, so "darjeeling" suggests Dārjiling and "xyzzy"
    // nothing. A state part narrows them as it narrows a search, unless none is near there (the
    // place may lie in another state than the one written). Alternates count as names; a
    // query in Devanagari is measured by its reading against the names' loose keys.
    std::vector<PlaceMatch> suggestions(QStringView query, int n) const;

    // "Name, State", unambiguous: a place that shares its folded name and state with another
    // gets its coordinates too, "Udaipur, Rajasthan (24.586° N 73.713° E)". Searching for the
    // label finds that place alone.
    QString label(int index) const;
    // The label in Hindi: the place's Devanagari name where the data has one, the state's Hindi
    // name, the hemispheres उ. and पू.: "उदयपुर, राजस्थान (24.586° उ. 73.713° पू.)". Coordinates
    // where another place of that state also has the name; searching for it finds that place
    // alone too.
    QString hindiLabel(int index) const;

    // Lower comes first: the order of importance described above, by place.
    int importanceOrder(int index) const { return m_importance[static_cast<size_t>(index)]; }

private:
    struct Query;
    struct Hit;
    struct Name {
        QString key;   // folded
        QString loose; // looseLatinKey of a Latin key, or of a Devanagari key's reading
        int place = 0;
        int alternate = -1; // index into the place's alternates; -1 for its own name
    };
    Query parse(QStringView text) const;
    bool admits(const Query &query, int place) const;
    bool byOtherName(const Hit &hit) const;
    std::vector<Hit> collect(const Query &query) const;
    std::vector<Hit> exactHits(const Query &query) const;
    std::vector<Hit> givenTo(const QString &key) const; // the places a folded name is given to
    std::vector<int> namesakesOf(const std::vector<Hit> &hits, const Query &query) const;
    // narrowed: whether a state or point part kept the places that were met.
    std::vector<Hit> match(QStringView text, bool exactOnly, bool *narrowed = nullptr) const;
    PlaceMatch makeMatch(const Hit &hit) const;
    bool farMoreImportant(int first, int second) const;

    QString m_source;
    std::vector<Place> m_places;
    std::vector<QString> m_keys;           // folded names, by place
    std::vector<uint8_t> m_states;         // state index, by place
    std::vector<bool> m_needsCoordinates;  // shares folded name and state with another place
    std::vector<QStringList> m_stateNames; // folded: the state's, in Hindi, its country's
    std::vector<QStringList> m_stateCodes; // folded short forms, met whole: "hp", "उ प्र"
    std::vector<QString> m_hindiStates;    // Hindi state names, by state; the English if unknown
    std::vector<bool> m_hindiNeedsCoordinates;  // as m_needsCoordinates, for hindiLabel
    std::vector<int> m_importance;              // by place, 0 the most important
    std::vector<Name> m_names;                  // every name and alternate
    QHash<QString, std::vector<int>> m_byKey;   // folded key -> into m_names
    QHash<QString, std::vector<int>> m_byLoose; // loose key -> into m_names
};

// A place this close to a city ten times its size and of a million people or more is taken
// for one of its quarters [km].
inline constexpr double kSuburbKm = 15;

} // namespace quadrivo
