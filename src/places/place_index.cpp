// SPDX-License-Identifier: MIT
#include "places/place_index.h"

#include "places/place_states_hi.h"

#include "places/place_devanagari.h"
#include "places/place_fold.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

namespace quadrivo {

namespace {

// Half the last decimal that label() prints, with room for the decimal-to-binary rounding.
constexpr double kPointTolerance = 0.0005 + 1e-9;

// Three decimals, so the text is at most 0.0005 off the stored value. kPointTolerance depends on
// this number of decimals.
QString coordinateText(double degrees)
{
    return QString::number(degrees, 'f', 3);
}

// Tells how the query sits in the key, or nothing if it does not occur. Collect compares kinds
// with <, so the order of the enum's values decides which match is better.
std::optional<PlaceMatchKind> classify(QStringView key, QStringView query)
{
    if (key.size() < query.size())
        return std::nullopt;
    if (key.startsWith(query))
        return key.size() == query.size() ? PlaceMatchKind::Exact : PlaceMatchKind::Prefix;
    qsizetype pos = key.indexOf(query, 1);
    if (pos < 0)
        return std::nullopt;
    // A later occurrence may be the better one: in "jaipur purana" the query "pur" is found at 3,
    // inside a word, and then at 7, after a space. The search began at 1, so pos - 1 is a valid
    // position.
    for (; pos >= 0; pos = key.indexOf(query, pos + 1))
        if (key[pos - 1] == QLatin1Char(' '))
            return PlaceMatchKind::WordStart;
    return PlaceMatchKind::Infix;
}

// "24.586° N 73.713° E", the point label() writes after a namesake ("24.586° उ. 73.713° पू."
// in hindiLabel()).
bool parsePoint(QStringView text, double &latitude, double &longitude)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^\s*(\d{1,2}(?:\.\d{1,6})?)\s*°?\s*(?:N|उ\.?)\s+(\d{1,3}(?:\.\d{1,6})?)\s*°?\s*(?:E|पू\.?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return false;
    latitude = match.capturedView(1).toDouble();
    longitude = match.capturedView(2).toDouble();
    return true;
}

// The short forms people write after a name (the vehicle and ISO codes, Hindi's उ.प्र.) and the
// states' former names.
QStringList stateCodes(const QString &state)
{
    static const QHash<QString, QStringList> codes = {
        {"Andaman and Nicobar", {"AN"}},
        {"Andhra Pradesh", {"AP"}},
        {"Arunachal Pradesh", {"AR"}},
        {"Assam", {"AS"}},
        {"Bihar", {"BR"}},
        {"Chandigarh", {"CH"}},
        {"Chhattisgarh", {"CG", "CT"}},
        {"Dadra and Nagar Haveli and Daman and Diu", {"DN", "DD", "DNHDD"}},
        {"Delhi", {"DL", "NCT"}},
        {"Goa", {"GA"}},
        {"Gujarat", {"GJ"}},
        {"Haryana", {"HR"}},
        {"Himachal Pradesh", {"HP", "हि.प्र."}},
        {"Jammu and Kashmir", {"JK", "J&K"}},
        {"Jharkhand", {"JH"}},
        {"Karnataka", {"KA"}},
        {"Kerala", {"KL"}},
        {"Ladakh", {"LA"}},
        {"Lakshadweep", {"LD"}},
        {"Madhya Pradesh", {"MP", "म.प्र."}},
        {"Maharashtra", {"MH"}},
        {"Manipur", {"MN"}},
        {"Meghalaya", {"ML"}},
        {"Mizoram", {"MZ"}},
        {"Nagaland", {"NL"}},
        {"Odisha", {"OD", "OR", "Orissa"}},
        {"Puducherry", {"PY", "Pondicherry"}},
        {"Punjab", {"PB"}},
        {"Rajasthan", {"RJ"}},
        {"Sikkim", {"SK"}},
        {"Tamil Nadu", {"TN"}},
        {"Telangana", {"TG", "TS"}},
        {"Tripura", {"TR"}},
        {"Uttar Pradesh", {"UP", "उ.प्र."}},
        {"Uttarakhand", {"UK", "UT", "Uttaranchal"}},
        {"West Bengal", {"WB"}},
    };
    return codes.value(state);
}

} // namespace

// What parse makes of a typed text. The collect and exactHits methods take the name from it and
// leave the narrowing by state and point to admits.
struct PlaceIndex::Query {
    QString name;             // folded
    std::vector<bool> states; // by state index; empty for every state
    // Latitude and longitude count only while this is true.
    bool hasPoint = false;
    double latitude = 0;
    double longitude = 0;
    QString whole; // the whole text folded, when a narrowed search that finds nothing falls back
    QString loose; // the loose key of a Devanagari name's reading; empty for a Latin name
};

struct PlaceIndex::Hit {
    int place = -1;
    PlaceMatchKind kind = PlaceMatchKind::Infix;
    int name = -1;        // into m_names: the name met
    int extra = 0;        // how much longer that name is than the query
    bool reading = false; // met by the reading of a Devanagari query, not by a name written so
};

PlaceIndex::PlaceIndex(const PlaceFile &file) : m_source(file.source)
{
    struct Entry {
        QString key;
        const PlaceRecord *record;
    };
    std::vector<Entry> entries;
    entries.reserve(file.places.size());
    for (const PlaceRecord &record : file.places)
        entries.push_back({foldPlaceText(record.name), &record});
    const auto order = [&](const Entry &e) {
        return std::tie(e.key, e.record->name, file.states[e.record->state], e.record->latitudeE5,
                        e.record->longitudeE5);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry &a, const Entry &b) { return order(a) < order(b); });

    for (size_t s = 0; s < file.states.size(); ++s) {
        const QString &state = file.states[s];
        const bool nepal = s < file.countries.size() && file.countries[s] == QLatin1String("NP");
        const QString hindi = HindiStateName(state);
        m_hindiStates.push_back(hindi.isEmpty() ? state : hindi);
        QStringList names = {foldPlaceText(state), foldPlaceText(hindi),
                             foldPlaceText(nepal ? u"Nepal" : u"India"),
                             foldPlaceText(nepal ? u"नेपाल" : u"भारत")};
        names.removeAll(QString());
        m_stateNames.push_back(names);
        QStringList codes;
        // Compared without their dots and spaces: "H.P.", "J & K".
        for (const QString &code : stateCodes(state))
            codes << foldPlaceText(code).remove(QLatin1Char(' '));
        m_stateCodes.push_back(codes);
    }
    m_places.reserve(entries.size());
    for (const Entry &entry : entries) {
        const PlaceRecord &record = *entry.record;
        Place place;
        place.name = record.name;
        place.state = file.states[record.state];
        place.latitude = record.latitudeE5 / 1e5;
        place.longitude = record.longitudeE5 / 1e5;
        place.country = record.state < file.countries.size() ? file.countries[record.state]
                                                             : QStringLiteral("IN");
        place.rank = record.rank;
        place.population = record.population;
        for (const QString &alternate : record.alternates) {
            place.alternates << alternate;
            if (place.devanagari.isEmpty() && hasDevanagari(alternate))
                place.devanagari = alternate;
        }
        const int index = static_cast<int>(m_places.size());
        m_places.push_back(std::move(place));
        m_keys.push_back(entry.key);
        m_states.push_back(record.state);
        m_names.push_back({entry.key, looseLatinKey(entry.key), index, -1});
        for (qsizetype a = 0; a < m_places.back().alternates.size(); ++a) {
            const QString &alternate = m_places.back().alternates[a];
            const QString key = foldPlaceText(alternate);
            if (key.isEmpty() || key == entry.key)
                continue;
            // A Devanagari name is also met by its reading, so that spellings of one name
            // meet: "बंबई" with its anusvara and "बम्बई" with a half म.
            const QString loose = hasDevanagari(key)
                                      ? looseLatinKey(foldPlaceText(devanagariToLatin(key)))
                                      : looseLatinKey(key);
            m_names.push_back({key, loose, index, static_cast<int>(a)});
        }
    }
    for (size_t n = 0; n < m_names.size(); ++n) {
        m_byKey[m_names[n].key].push_back(static_cast<int>(n));
        if (!m_names[n].loose.isEmpty())
            m_byLoose[m_names[n].loose].push_back(static_cast<int>(n));
    }
    // Places of one folded name are neighbours now; those that share a state need coordinates.
    m_needsCoordinates.assign(m_places.size(), false);
    for (size_t first = 0, end = 0; first < m_keys.size(); first = end) {
        for (end = first + 1; end < m_keys.size() && m_keys[end] == m_keys[first]; ++end) {
        }
        for (size_t i = first; i < end; ++i)
            for (size_t j = i + 1; j < end; ++j)
                if (m_states[i] == m_states[j])
                    m_needsCoordinates[i] = m_needsCoordinates[j] = true;
    }

    // A Hindi label names the place by its Devanagari name, which may be another's alternate:
    // any other place of the state under that name needs the coordinates.
    m_hindiNeedsCoordinates.assign(m_places.size(), false);
    for (size_t i = 0; i < m_places.size(); ++i) {
        const Place &place = m_places[i];
        // A Devanagari name also names the place's Latin namesakes (see namesakesOf), so
        // where the English label needs the coordinates, the Hindi one does too.
        m_hindiNeedsCoordinates[i] = m_needsCoordinates[i];
        const QString key =
            place.devanagari.isEmpty() ? m_keys[i] : foldPlaceText(place.devanagari);
        const auto named = m_byKey.constFind(key);
        if (named == m_byKey.cend())
            continue;
        for (const int n : *named) {
            const auto other = static_cast<size_t>(m_names[size_t(n)].place);
            if (other != i && m_states[other] == m_states[i]) {
                m_hindiNeedsCoordinates[i] = true;
                break;
            }
        }
    }

    // Importance: the capital, state capitals, then population, quarters of big cities last.
    std::vector<size_t> cities;
    for (size_t i = 0; i < m_places.size(); ++i)
        if (m_places[i].population >= 1'000'000)
            cities.push_back(i);
    std::vector<std::pair<int, int64_t>> weight(m_places.size());
    for (size_t i = 0; i < m_places.size(); ++i) {
        const Place &place = m_places[i];
        int rank = place.rank == PlaceRank::Capital        ? 2
                   : place.rank == PlaceRank::StateCapital ? 1
                                                           : 0;
        for (const size_t city : cities) {
            const Place &big = m_places[city];
            const double north = (place.latitude - big.latitude) * 111.2;
            const double east = (place.longitude - big.longitude) * 111.2 *
                                std::cos(place.latitude * 3.14159265358979 / 180);
            if (rank == 0 && city != i && big.population >= 10 * int64_t(place.population) &&
                std::hypot(north, east) < kSuburbKm)
                rank = -1;
        }
        weight[i] = {rank, place.population};
    }
    std::vector<int> byWeight(m_places.size());
    std::iota(byWeight.begin(), byWeight.end(), 0);
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [&](int a, int b) { return weight[size_t(a)] > weight[size_t(b)]; });
    m_importance.resize(m_places.size());
    for (size_t k = 0; k < byWeight.size(); ++k)
        m_importance[size_t(byWeight[k])] = static_cast<int>(k);
}

// The index is replaced in either case: a refused file leaves a default-constructed one, not the
// previous contents.
bool PlaceIndex::fromBytes(std::span<const uint8_t> bytes, PlaceIndex &index, QString *error)
{
    PlaceFile file;
    if (!readPlaceFile(bytes, file, error)) {
        index = PlaceIndex();
        return false;
    }
    index = PlaceIndex(file);
    return true;
}

bool PlaceIndex::loadResource(PlaceIndex &index, QString *error)
{
    QFile resource(QStringLiteral(":/places/RES10_PLACES.bin"));
    if (!resource.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("place index missing: %1").arg(resource.fileName());
        index = PlaceIndex();
        return false;
    }
    // Must stay alive through the call below, which reads it through a span.
    const QByteArray bytes = resource.readAll();
    return fromBytes(
        {reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())},
        index, error);
}

PlaceIndex::Query PlaceIndex::parse(QStringView text) const
{
    text = text.first(std::min(text.size(), kFoldInputLimit));
    Query query;
    qsizetype comma = -1;
    for (qsizetype i = text.size() - 1; i >= 0 && comma < 0; --i)
        if (text[i] == QLatin1Char(',') || text[i] == QChar(0xFF0C)) // also the full-width comma
            comma = i;
    const auto reading = [](Query &q) {
        if (hasDevanagari(q.name))
            q.loose = looseLatinKey(foldPlaceText(devanagariToLatin(q.name)));
        return q;
    };
    if (comma < 0) {
        query.name = foldPlaceText(text);
        return reading(query);
    }

    QStringView statePart = text.sliced(comma + 1).trimmed();
    if (statePart.endsWith(QLatin1Char(')'))) {
        const qsizetype open = statePart.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            query.hasPoint = parsePoint(statePart.sliced(open + 1, statePart.size() - open - 2),
                                        query.latitude, query.longitude);
            if (query.hasPoint)
                statePart = statePart.first(open);
        }
    }
    const QString stateKey = foldPlaceText(statePart);
    if (stateKey.isEmpty()) {
        query.name = foldPlaceText(text.first(comma));
        return reading(query);
    }
    std::vector<bool> states(m_stateNames.size());
    bool any = false;
    const QString laterWord = QLatin1Char(' ') + stateKey;
    const QString code = QString(stateKey).remove(QLatin1Char(' '));
    for (size_t s = 0; s < m_stateNames.size(); ++s)
        any |= states[s] =
            m_stateCodes[s].contains(code) ||
            std::any_of(m_stateNames[s].begin(), m_stateNames[s].end(), [&](const QString &name) {
                return name.startsWith(stateKey) || name.contains(laterWord);
            });
    if (!any) {
        query = Query{};
        query.name = foldPlaceText(text);
        return reading(query);
    }
    query.name = foldPlaceText(text.first(comma));
    query.states = std::move(states);
    query.whole = foldPlaceText(text);
    return reading(query);
}

// A place met whole by its own name comes before one met by another name ("New Delhi" before
// Delhi, which GeoNames also calls so). The Devanagari name shown in Hindi is the place's own
// name in Hindi: "नई दिल्ली" is New Delhi's, and only another name of Delhi's.
bool PlaceIndex::byOtherName(const Hit &hit) const
{
    if (hit.kind != PlaceMatchKind::Exact)
        return false;
    // A reading is no name of the place's: "ऊटी" reads as Ooty and as Utai, a village.
    if (hit.reading)
        return true;
    const Name &name = m_names[size_t(hit.name)];
    if (name.alternate < 0)
        return false;
    const Place &place = m_places[size_t(name.place)];
    return place.alternates[name.alternate] != place.devanagari;
}

bool PlaceIndex::admits(const Query &query, int place) const
{
    const auto i = static_cast<size_t>(place);
    if (!query.states.empty() && !query.states[m_states[i]])
        return false;
    // A label rounds 27.04123 to 27.041, which is 0.00023 off and within the tolerance, so a point
    // copied from a label still finds its place.
    return !query.hasPoint ||
           (std::abs(m_places[i].latitude - query.latitude) <= kPointTolerance &&
            std::abs(m_places[i].longitude - query.longitude) <= kPointTolerance);
}

// Every place the query meets, each once under the best of its names, best first.
std::vector<PlaceIndex::Hit> PlaceIndex::collect(const Query &query) const
{
    std::vector<Hit> hits;
    if (query.name.isEmpty())
        return hits;
    std::vector<Hit> best(m_places.size());
    const auto offer = [&](int n, PlaceMatchKind kind, qsizetype queryLength, const QString &key) {
        const Name &name = m_names[size_t(n)];
        Hit &hit = best[size_t(name.place)];
        const int extra = static_cast<int>(key.size() - queryLength);
        if (hit.place < 0 || kind < hit.kind || (kind == hit.kind && extra < hit.extra))
            hit = {name.place, kind, n, extra};
    };
    for (size_t n = 0; n < m_names.size(); ++n) {
        const Name &name = m_names[n];
        const auto kind = classify(name.key, query.name);
        if (!kind || (name.alternate >= 0 && *kind == PlaceMatchKind::Infix) ||
            !admits(query, name.place))
            continue;
        offer(static_cast<int>(n), *kind, query.name.size(), name.key);
    }
    // A Devanagari query meets the Latin names by its reading, at their beginning or whole.
    if (!query.loose.isEmpty()) {
        const std::vector<Hit> given = givenTo(query.name);
        const bool direct = !given.empty();
        for (const int n : namesakesOf(given, query))
            offer(n, PlaceMatchKind::Exact, m_names[size_t(n)].key.size(), m_names[size_t(n)].key);
        for (size_t n = 0; n < m_names.size() && !direct; ++n) {
            const Name &name = m_names[n];
            if (name.loose.isEmpty() || !name.loose.startsWith(query.loose) ||
                !admits(query, name.place))
                continue;
            const PlaceMatchKind kind = name.loose.size() == query.loose.size()
                                            ? PlaceMatchKind::Exact
                                            : PlaceMatchKind::Prefix;
            offer(static_cast<int>(n), kind, query.loose.size(), name.loose);
        }
    }
    for (const Hit &hit : best)
        if (hit.place >= 0)
            hits.push_back(hit);
    // A whole name, the place's own or another, then importance: "Baroda" lists Vadodara
    // before the village of that name, as resolve() names them.
    std::sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
        return std::make_tuple(a.kind, m_importance[size_t(a.place)], a.extra, a.place) <
               std::make_tuple(b.kind, m_importance[size_t(b.place)], b.extra, b.place);
    });
    return hits;
}

// A Devanagari name met whole is given by the data to some places, and to none of their Latin
// namesakes: "श्रीनगर" is the Srinagar in Kashmir's, and also names the one in Garhwal. The own
// names of the places that share the own name of a place met whole, not met yet, that the query
// admits.
std::vector<PlaceIndex::Hit> PlaceIndex::givenTo(const QString &key) const
{
    std::vector<Hit> hits;
    for (const int n : m_byKey.value(key))
        hits.push_back({m_names[size_t(n)].place, PlaceMatchKind::Exact, n, 0});
    return hits;
}

std::vector<int> PlaceIndex::namesakesOf(const std::vector<Hit> &hits, const Query &query) const
{
    std::vector<bool> met(m_places.size());
    for (const Hit &hit : hits)
        if (hit.place >= 0)
            met[size_t(hit.place)] = true;
    std::vector<int> names;
    for (const Hit &hit : hits) {
        if (hit.place < 0 || hit.kind != PlaceMatchKind::Exact)
            continue;
        for (const int n : m_byKey.value(m_keys[size_t(hit.place)])) {
            const int place = m_names[size_t(n)].place;
            if (m_names[size_t(n)].alternate < 0 && !met[size_t(place)] && admits(query, place)) {
                met[size_t(place)] = true;
                names.push_back(n);
            }
        }
    }
    return names;
}

// The exact hits alone, from the keys' tables: what a batch row needs, without a scan.
std::vector<PlaceIndex::Hit> PlaceIndex::exactHits(const Query &query) const
{
    std::vector<Hit> hits;
    const auto take = [&](const QHash<QString, std::vector<int>> &table, const QString &key) {
        const auto found = table.constFind(key);
        if (found == table.constEnd())
            return;
        for (const int n : *found) {
            const int place = m_names[size_t(n)].place;
            const bool seen = std::any_of(hits.begin(), hits.end(),
                                          [&](const Hit &h) { return h.place == place; });
            if (!seen && admits(query, place))
                hits.push_back({place, PlaceMatchKind::Exact, n, 0, &table == &m_byLoose});
        }
    };
    if (query.name.isEmpty())
        return hits;
    take(m_byKey, query.name);
    if (!query.loose.isEmpty()) {
        // The Latin namesakes of the places the Devanagari name is given to, in whichever
        // state: "उदयपुर, त्रिपुरा" is the Udaipur of Tripura though only Rajasthan's has it.
        for (const int n : namesakesOf(givenTo(query.name), query))
            hits.push_back({m_names[size_t(n)].place, PlaceMatchKind::Exact, n, 0});
        if (hits.empty())
            take(m_byLoose, query.loose);
    }
    std::sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
        return std::make_tuple(byOtherName(a), m_importance[size_t(a.place)], a.place) <
               std::make_tuple(byOtherName(b), m_importance[size_t(b.place)], b.place);
    });
    return hits;
}

std::vector<PlaceIndex::Hit> PlaceIndex::match(QStringView text, bool exactOnly,
                                               bool *narrowed) const
{
    const Query query = parse(text);
    std::vector<Hit> hits = exactOnly ? exactHits(query) : collect(query);
    if (narrowed)
        *narrowed = !query.states.empty() || query.hasPoint;
    if (hits.empty() && !query.whole.isEmpty()) {
        Query whole;
        whole.name = query.whole;
        if (hasDevanagari(whole.name))
            whole.loose = looseLatinKey(foldPlaceText(devanagariToLatin(whole.name)));
        hits = exactOnly ? exactHits(whole) : collect(whole);
        if (narrowed)
            *narrowed = false;
    }
    return hits;
}

// Copies the place into the match. The alternate is filled in only when the place was met by one,
// so an empty alternate means its own name.
PlaceMatch PlaceIndex::makeMatch(const Hit &hit) const
{
    PlaceMatch match{hit.place, hit.kind, m_places[static_cast<size_t>(hit.place)], {}};
    if (hit.name >= 0) {
        const Name &name = m_names[size_t(hit.name)];
        if (name.alternate >= 0)
            match.alternate = match.place.alternates[name.alternate];
    }
    return match;
}

std::vector<PlaceMatch> PlaceIndex::search(QStringView query, int limit) const
{
    std::vector<PlaceMatch> result;
    if (limit <= 0)
        return result;
    // The hits come best first, so stopping at the limit keeps the best ones.
    for (const Hit &hit : match(query, false)) {
        if (static_cast<int>(result.size()) == limit)
            break;
        result.push_back(makeMatch(hit));
    }
    return result;
}

bool PlaceIndex::farMoreImportant(int first, int second) const
{
    const Place &a = m_places[size_t(first)];
    const Place &b = m_places[size_t(second)];
    const auto seat = [](const Place &p) {
        return p.rank == PlaceRank::Capital || p.rank == PlaceRank::StateCapital;
    };
    if (seat(a) && !seat(b))
        return true;
    // The floor of 500 keeps small or unknown populations from deciding: against a place of 0
    // people the first needs at least 5000.
    return int64_t(a.population) >= 10 * std::max<int64_t>(b.population, 500);
}

PlaceResolution PlaceIndex::resolve(QStringView query) const
{
    PlaceResolution result;
    bool narrowed = false;
    std::vector<Hit> hits = match(query, true, &narrowed);
    if (hits.empty()) {
        // No name met whole: the best kind present, if it is one name and the query begins it
        // or one of its words; met inside a word it is a guess ("Tabo" in Titabor Town).
        hits = match(query, false, &narrowed);
        if (hits.empty() || hits.front().kind == PlaceMatchKind::Infix)
            return result;
        const PlaceMatchKind kind = hits.front().kind;
        const QString &first = m_names[size_t(hits.front().name)].key;
        hits.erase(
            std::find_if(hits.begin(), hits.end(), [&](const Hit &h) { return h.kind != kind; }),
            hits.end());
        if (!std::all_of(hits.begin(), hits.end(),
                         [&](const Hit &h) { return m_names[size_t(h.name)].key == first; }))
            return result;
    }
    // A place's own name outranks the same name as a less important place's other name;
    // namesakes by their own names stay namesakes, and a shared other name may go to one far
    // more important place. When the other name is a more important place's ("Baroda" is a
    // village's name and Vadodara's former one), neither is taken for the other: all are
    // namesakes, the more important first. Once a state is given, as a label gives it, the
    // place's own name counts ("Ākera, Rajasthan" is not Aklera, also called Akera).
    const auto firstOther =
        std::find_if(hits.begin(), hits.end(), [&](const Hit &h) { return byOtherName(h); });
    const auto mostImportant =
        std::min_element(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
            return m_importance[size_t(a.place)] < m_importance[size_t(b.place)];
        });
    if (firstOther != hits.begin() && (narrowed || !byOtherName(*mostImportant)))
        hits.erase(firstOther, hits.end());
    else if (firstOther != hits.begin())
        std::stable_sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
            return m_importance[size_t(a.place)] < m_importance[size_t(b.place)];
        });
    else if (hits.size() > 1 && farMoreImportant(hits[0].place, hits[1].place)) {
        for (size_t k = 1; k < hits.size(); ++k)
            result.others.push_back(hits[k].place);
        hits.resize(1);
    }
    for (const Hit &hit : hits)
        result.best.push_back(makeMatch(hit));
    return result;
}

std::vector<PlaceMatch> PlaceIndex::suggestions(QStringView text, int n) const
{
    if (n <= 0)
        return {};
    Query query = parse(text);
    const auto nearest = [&](const Query &q) {
        std::vector<std::tuple<int, int, int>> found; // distance, importance, name
        if (q.name.isEmpty())
            return found;
        // A Devanagari query is measured by its reading against the names' readings.
        const bool loose = !q.loose.isEmpty();
        const QString &probe = loose ? q.loose : q.name;
        const int limit = std::clamp(static_cast<int>(probe.size()) / 3, 1, 3);
        std::vector<int> best(m_places.size(), limit + 1);
        std::vector<int> bestName(m_places.size(), -1);
        for (size_t k = 0; k < m_names.size(); ++k) {
            const Name &name = m_names[k];
            const QString &key = loose ? name.loose : name.key;
            if (key.isEmpty() || (!q.states.empty() && !q.states[m_states[size_t(name.place)]]))
                continue;
            const int distance = foldedDistance(probe, key, limit);
            if (distance < best[size_t(name.place)]) {
                best[size_t(name.place)] = distance;
                bestName[size_t(name.place)] = static_cast<int>(k);
            }
        }
        for (size_t i = 0; i < m_places.size(); ++i)
            if (best[i] <= limit)
                found.emplace_back(best[i], m_importance[i], bestName[i]);
        return found;
    };
    query.hasPoint = false;
    std::vector<std::tuple<int, int, int>> found = nearest(query);
    if (found.empty() && !query.whole.isEmpty()) {
        Query whole;
        whole.name = query.whole;
        found = nearest(whole);
    }
    // The name in another state than the one written: "Leh, Jammu and Kashmir" is in Ladakh now.
    if (found.empty() && !query.states.empty()) {
        query.states.clear();
        found = nearest(query);
    }
    const size_t count = std::min(found.size(), static_cast<size_t>(n));
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                      found.end());
    std::vector<PlaceMatch> result;
    for (size_t k = 0; k < count; ++k) {
        const int name = std::get<2>(found[k]);
        result.push_back(
            makeMatch({m_names[size_t(name)].place, PlaceMatchKind::Similar, name, 0}));
    }
    return result;
}

// The text is one that parse reads back: the state follows the last comma and the point stands in
// brackets at the end. An index out of range gives an empty text.
QString PlaceIndex::label(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_places.size())
        return {};
    const Place &place = m_places[static_cast<size_t>(index)];
    QString text = place.name + QStringLiteral(", ") + place.state;
    // Set for places that share both folded name and state, which the text so far would not tell
    // apart.
    if (m_needsCoordinates[static_cast<size_t>(index)])
        text += QStringLiteral(" (%1° N %2° E)")
                    .arg(coordinateText(place.latitude), coordinateText(place.longitude));
    return text;
}

QString PlaceIndex::hindiLabel(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_places.size())
        return {};
    const auto i = static_cast<size_t>(index);
    const Place &place = m_places[i];
    QString text = (place.devanagari.isEmpty() ? place.name : place.devanagari) +
                   QStringLiteral(", ") + m_hindiStates[m_states[i]];
    if (m_hindiNeedsCoordinates[i])
        text += QStringLiteral(" (%1° उ. %2° पू.)")
                    .arg(coordinateText(place.latitude), coordinateText(place.longitude));
    return text;
}

} // namespace quadrivo
