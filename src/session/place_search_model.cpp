// SPDX-License-Identifier: MIT
#include "session/place_search_model.h"

#include <QtGlobal>

namespace quadrivo {

namespace {

constexpr int kMatchesShown = 12;
constexpr int kSpellingsShown = 6;
constexpr int kClosestNamed = 5;

} // namespace

const PlaceIndex &SharedPlaces()
{
    static const PlaceIndex index = [] {
        PlaceIndex loaded;
        QString error;
        if (!PlaceIndex::loadResource(loaded, &error))
            qWarning("The place index could not be read: %s", qPrintable(error));
        return loaded;
    }();
    return index;
}

PlaceSearchModel::PlaceSearchModel(QObject *parent) : QAbstractListModel(parent) {}

void PlaceSearchModel::search(const QString &text)
{
    std::vector<PlaceMatch> matches = places().search(text, kMatchesShown);
    if (matches.empty())
        matches = places().suggestions(text, kSpellingsShown);
    beginResetModel();
    m_rows.clear();
    for (const PlaceMatch &match : matches)
        m_rows.push_back(match.index);
    endResetModel();
}

void PlaceSearchModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int PlaceSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlaceSearchModel::data(const QModelIndex &index, int role) const
{
    const int place = placeAt(index.row());
    if (place < 0 || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return places().label(place);
    case PlaceRole:
        return place;
    default:
        return {};
    }
}

int PlaceSearchModel::placeAt(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)] : -1;
}

QStringList PlaceSearchModel::labels() const
{
    QStringList result;
    for (const int place : m_rows)
        result << places().label(place);
    return result;
}

PlaceSearchModel::Resolution PlaceSearchModel::resolve(const QString &name, bool nameClosest) const
{
    const PlaceIndex &index = places();
    Resolution result;
    const std::vector<PlaceMatch> best = index.bestMatches(name);
    if (best.size() == 1) {
        result.place = best.front().index;
        return result;
    }
    for (const PlaceMatch &match : best)
        result.namesakes.push_back(match.index);
    if (!best.empty() || !nameClosest)
        return result;
    for (const PlaceMatch &match : index.search(name, kClosestNamed))
        result.closest << index.label(match.index);
    if (result.closest.isEmpty())
        for (const PlaceMatch &match : index.suggestions(name, kClosestNamed))
            result.closest << index.label(match.index);
    return result;
}

} // namespace quadrivo
