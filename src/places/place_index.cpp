// SPDX-License-Identifier: MIT
#include "places/place_index.h"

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

// The kinds a search sorts into, Exact to Infix.
constexpr int kKinds = 4;
// Half the last decimal that label() prints, with room for the decimal-to-binary rounding.
constexpr double kPointTolerance = 0.0005 + 1e-9;

QString coordinateText(double degrees)
{
    return QString::number(degrees, 'f', 3);
}

std::optional<PlaceMatchKind> classify(QStringView key, QStringView query)
{
    if (key.size() < query.size())
        return std::nullopt;
    if (key.startsWith(query))
        return key.size() == query.size() ? PlaceMatchKind::Exact : PlaceMatchKind::Prefix;
    qsizetype pos = key.indexOf(query, 1);
    if (pos < 0)
        return std::nullopt;
    for (; pos >= 0; pos = key.indexOf(query, pos + 1))
        if (key[pos - 1] == QLatin1Char(' '))
            return PlaceMatchKind::WordStart;
    return PlaceMatchKind::Infix;
}

// Optimal string alignment distance (edits and swaps of neighbours), or limit + 1 as soon as
// it must exceed limit. Both texts are folded keys, at most kFoldKeyLimit long.
int boundedDistance(QStringView a, QStringView b, int limit)
{
    const auto la = static_cast<int>(a.size());
    const auto lb = static_cast<int>(b.size());
    if (std::abs(la - lb) > limit)
        return limit + 1;
    constexpr int Width = kFoldKeyLimit + 1;
    if (la >= Width || lb >= Width)
        return limit + 1;
    std::array<int, Width> before{}, previous{}, current{};
    std::iota(previous.begin(), previous.begin() + lb + 1, 0);
    int previousMin = 0;
    for (int i = 1; i <= la; ++i) {
        current[0] = i;
        int rowMin = i;
        for (int j = 1; j <= lb; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
            rowMin = std::min(rowMin, value);
        }
        // A swap reaches back two rows, so both must be past the limit.
        if (rowMin > limit && previousMin > limit)
            return limit + 1;
        previousMin = rowMin;
        before = previous;
        previous = current;
    }
    return std::min(previous[lb], limit + 1);
}

// "24.586° N 73.713° E", the point label() writes after a namesake.
bool parsePoint(QStringView text, double &latitude, double &longitude)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^\s*(\d{1,2}(?:\.\d{1,6})?)\s*°?\s*N\s+(\d{1,3}(?:\.\d{1,6})?)\s*°?\s*E\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return false;
    latitude = match.capturedView(1).toDouble();
    longitude = match.capturedView(2).toDouble();
    return true;
}

} // namespace

struct PlaceIndex::Query {
    QString name;             // folded
    std::vector<bool> states; // by state index; empty for every state
    bool hasPoint = false;
    double latitude = 0;
    double longitude = 0;
    QString whole; // the whole text folded, when a narrowed search that finds nothing falls back
};

struct PlaceIndex::Candidates {
    std::array<std::vector<int>, kKinds> byKind; // place indexes, each in index order

    bool empty() const
    {
        return std::all_of(byKind.begin(), byKind.end(), [](const auto &v) { return v.empty(); });
    }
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

    for (const QString &state : file.states)
        m_stateKeys.push_back(foldPlaceText(state));
    m_places.reserve(entries.size());
    for (const Entry &entry : entries) {
        const PlaceRecord &record = *entry.record;
        m_places.push_back({record.name, file.states[record.state], record.latitudeE5 / 1e5,
                            record.longitudeE5 / 1e5});
        m_keys.push_back(entry.key);
        m_states.push_back(record.state);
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
}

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
    if (comma < 0) {
        query.name = foldPlaceText(text);
        return query;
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
        return query;
    }
    std::vector<bool> states(m_stateKeys.size());
    bool any = false;
    for (size_t s = 0; s < m_stateKeys.size(); ++s)
        any |= states[s] = m_stateKeys[s].startsWith(stateKey);
    if (!any) {
        query = Query{};
        query.name = foldPlaceText(text);
        return query;
    }
    query.name = foldPlaceText(text.first(comma));
    query.states = std::move(states);
    query.whole = foldPlaceText(text);
    return query;
}

void PlaceIndex::collect(const Query &query, Candidates &out) const
{
    if (query.name.isEmpty())
        return;
    for (size_t i = 0; i < m_places.size(); ++i) {
        if (!query.states.empty() && !query.states[m_states[i]])
            continue;
        if (query.hasPoint && (std::abs(m_places[i].latitude - query.latitude) > kPointTolerance ||
                               std::abs(m_places[i].longitude - query.longitude) > kPointTolerance))
            continue;
        if (const auto kind = classify(m_keys[i], query.name))
            out.byKind[static_cast<size_t>(*kind)].push_back(static_cast<int>(i));
    }
}

PlaceIndex::Candidates PlaceIndex::match(QStringView text) const
{
    const Query query = parse(text);
    Candidates candidates;
    collect(query, candidates);
    if (candidates.empty() && !query.whole.isEmpty()) {
        Query whole;
        whole.name = query.whole;
        collect(whole, candidates);
    }
    return candidates;
}

PlaceMatch PlaceIndex::makeMatch(int index, PlaceMatchKind kind) const
{
    return {index, kind, m_places[static_cast<size_t>(index)]};
}

std::vector<PlaceMatch> PlaceIndex::search(QStringView query, int limit) const
{
    std::vector<PlaceMatch> result;
    if (limit <= 0)
        return result;
    const Candidates candidates = match(query);
    for (int kind = 0; kind < kKinds; ++kind)
        for (const int index : candidates.byKind[static_cast<size_t>(kind)]) {
            if (static_cast<int>(result.size()) == limit)
                return result;
            result.push_back(makeMatch(index, static_cast<PlaceMatchKind>(kind)));
        }
    return result;
}

std::vector<PlaceMatch> PlaceIndex::bestMatches(QStringView query) const
{
    const Candidates candidates = match(query);
    std::vector<PlaceMatch> result;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::vector<int> &indexes = candidates.byKind[static_cast<size_t>(kind)];
        if (indexes.empty())
            continue;
        const QString &first = m_keys[static_cast<size_t>(indexes.front())];
        const bool oneName = std::all_of(indexes.begin(), indexes.end(), [&](int index) {
            return m_keys[static_cast<size_t>(index)] == first;
        });
        if (kind == static_cast<int>(PlaceMatchKind::Exact) || oneName)
            for (const int index : indexes)
                result.push_back(makeMatch(index, static_cast<PlaceMatchKind>(kind)));
        break;
    }
    return result;
}

std::vector<PlaceMatch> PlaceIndex::suggestions(QStringView text, int n) const
{
    if (n <= 0)
        return {};
    Query query = parse(text);
    const auto nearest = [&](const Query &q) {
        std::vector<std::pair<int, int>> found; // distance, index
        const int limit = std::clamp(static_cast<int>(q.name.size()) / 3, 1, 3);
        if (q.name.isEmpty())
            return found;
        for (size_t i = 0; i < m_places.size(); ++i) {
            if (!q.states.empty() && !q.states[m_states[i]])
                continue;
            const int distance = boundedDistance(q.name, m_keys[i], limit);
            if (distance <= limit)
                found.emplace_back(distance, static_cast<int>(i));
        }
        return found;
    };
    query.hasPoint = false;
    std::vector<std::pair<int, int>> found = nearest(query);
    if (found.empty() && !query.whole.isEmpty()) {
        Query whole;
        whole.name = query.whole;
        found = nearest(whole);
    }
    const size_t count = std::min(found.size(), static_cast<size_t>(n));
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                      found.end());
    std::vector<PlaceMatch> result;
    for (size_t k = 0; k < count; ++k)
        result.push_back(makeMatch(found[k].second, PlaceMatchKind::Similar));
    return result;
}

QString PlaceIndex::label(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_places.size())
        return {};
    const Place &place = m_places[static_cast<size_t>(index)];
    QString text = place.name + QStringLiteral(", ") + place.state;
    if (m_needsCoordinates[static_cast<size_t>(index)])
        text += QStringLiteral(" (%1° N %2° E)")
                    .arg(coordinateText(place.latitude), coordinateText(place.longitude));
    return text;
}

} // namespace quadrivo
