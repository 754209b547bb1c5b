// SPDX-License-Identifier: MIT
#include "session/place_search_model.h"

#include "numbering/numbering_system.h"
#include "numbering/quote_text.h"
#include "places/place_fold.h"
#include "session/language.h"

#include <QtGlobal>

#include <algorithm>

namespace quadrivo {

namespace {

constexpr int kMatchesShown = 12;
constexpr int kSpellingsShown = 6;
// The limit for each of the two look-ups in resolve(); the second runs only when the first gave no
// label, so their results are not added together.
constexpr int kClosestNamed = 5;

} // namespace

// The static is filled by the first call, and C++ runs that step once even if several threads
// arrive together. A failed load is logged and not tried again; later calls get the index as the
// failure left it. The reference stays valid until the program ends.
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

// Does not check that the place lacks Open Series sheets; the caller has to know that. Any country
// code but NP gets the general wording.
QString noOpenSeriesText(const Place &place)
{
    const QString country = place.country == QLatin1String("NP")
                                ? PlaceSearchModel::tr("Nepal")
                                : PlaceSearchModel::tr("a country outside India");
    // In Hindi the place's Devanagari name, as its label gives it.
    const bool hindi = languageInUse() == Language::Hindi && !place.devanagari.isEmpty();
    return PlaceSearchModel::tr(
               "%1 lies in %2, which the Open Series does not cover: it has no Open Series sheets")
        .arg(hindi ? place.devanagari : place.name, country);
}

// Null covers several cases alike: an empty label, a label that matches no place or more than one
// equally well, and a place that has Open Series sheets.
const Place *placeWithoutOpenSeries(const QString &placeLabel)
{
    if (placeLabel.isEmpty())
        return nullptr;
    const std::vector<PlaceMatch> best = SharedPlaces().bestMatches(placeLabel);
    if (best.size() != 1 || best.front().place.hasOpenSeries())
        return nullptr;
    // The pointer is taken from the shared index, because the matches in best are gone when the
    // function returns.
    const auto &places = SharedPlaces().places();
    return &places[size_t(best.front().index)];
}

// The lines stay in the reading, so its count and order of series hold. Clearing NearEdge and
// IgnoringDatum along with the number also stops datumNotes from naming sheets of these series.
void dropOpenSeriesLines(PointReading &reading)
{
    for (SheetLine &line : reading.Lines)
        if (SystemOf(line.Series).IndiaOnly) {
            line.Number.clear();
            line.NearEdge.clear();
            line.IgnoringDatum.clear();
        }
}

QString openSeriesWordsFor(const QString &placeLabel)
{
    const Place *place = placeWithoutOpenSeries(placeLabel);
    if (!place)
        return {};
    return place->country == QLatin1String("NP") ? PlaceSearchModel::tr("none in Nepal")
                                                 : PlaceSearchModel::tr("none outside India");
}

// Takes an index into places(). The -1 of a row of words must be sorted out before the call, as
// data() does.
QString PlaceLabelShown(const PlaceIndex &index, int place)
{
    return languageInUse() == Language::Hindi ? index.hindiLabel(place) : index.label(place);
}

PlaceSearchModel::PlaceSearchModel(QObject *parent) : QAbstractListModel(parent) {}

// Three outcomes fill the list: the matches, a heading row followed by near spellings, or two rows
// of words. Text without a letter and without near spellings leaves it empty. After a heading, row
// 1 is the first place, so row numbers are not match numbers.
void PlaceSearchModel::search(const QString &text)
{
    const bool hindi = languageInUse() == Language::Hindi;
    std::vector<Row> rows;
    std::vector<PlaceMatch> matches = places().search(text, kMatchesShown);
    if (matches.empty()) {
        matches = places().suggestions(text, kSpellingsShown);
        const QString key = foldPlaceText(text);
        // Coordinates typed here are no name: they are a point, and say nothing is missing.
        const bool named =
            std::any_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); });
        const QString shown = QString::fromStdString(QuoteForMessage(text.trimmed().toStdString()));
        if (!matches.empty())
            rows.push_back({-1, tr("No place is called %1. Did you mean:").arg(shown)});
        else if (named) {
            rows.push_back({-1, tr("No place is called %1.").arg(shown)});
            rows.push_back({-1, tr("Write the name in Roman or in Devanagari.")});
        }
    }
    for (const PlaceMatch &match : matches)
        rows.push_back({match.index, displayText(match, hindi)});
    // The rows are complete before the reset begins, so views are told of one change and do not
    // meet a half-built list.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The other name is inserted by position, which relies on the label beginning with the place's
// name. For "Mumbai, Maharashtra" the name is 6 characters long, and inserting " (Bombay)" at 6
// gives "Mumbai (Bombay), Maharashtra".
QString PlaceSearchModel::displayText(const PlaceMatch &match, bool hindi) const
{
    if (!hindi) {
        QString text = places().label(match.index);
        if (!match.alternate.isEmpty())
            text.insert(match.place.name.size(), QStringLiteral(" (%1)").arg(match.alternate));
        return text;
    }
    // In Hindi the Hindi label, and the Latin name after a Devanagari one, as the maps print it.
    const QString &devanagari = match.place.devanagari;
    QString text = places().hindiLabel(match.index);
    // The Hindi label begins with the Devanagari name where there is one, else with the Latin
    // name, so the insertion point is the length of whichever stands first.
    const qsizetype nameEnd = devanagari.isEmpty() ? match.place.name.size() : devanagari.size();
    // Another name equal to either of the place's own names is left out, so that no name appears
    // twice in the row.
    if (!match.alternate.isEmpty() && match.alternate != devanagari &&
        match.alternate != match.place.name)
        text.insert(nameEnd, QStringLiteral(" (%1)").arg(match.alternate));
    if (!devanagari.isEmpty())
        text += QStringLiteral(" — ") + match.place.name;
    return text;
}

void PlaceSearchModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int PlaceSearchModel::rowCount(const QModelIndex &parent) const
{
    // A list has no levels: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlaceSearchModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || size_t(index.row()) >= m_rows.size() || index.column() != 0)
        return {};
    const Row &row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::EditRole:
        // The field takes the place's label; a row of words puts nothing in it.
        return row.place >= 0 ? PlaceLabelShown(places(), row.place) : QVariant();
    case PlaceRole:
        // A row of words gives an invalid QVariant. Test for that before toInt(), which would turn
        // it into 0, a possible place index.
        return row.place >= 0 ? QVariant(row.place) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags PlaceSearchModel::flags(const QModelIndex &index) const
{
    // placeAt() accepts any row number, so it may be called ahead of the range check.
    const int place = placeAt(index.row());
    if (index.row() < 0 || size_t(index.row()) >= m_rows.size())
        return Qt::NoItemFlags;
    return place >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

int PlaceSearchModel::placeAt(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)].place : -1;
}

// Uses label() in both languages, unlike Qt::EditRole, which follows the language in use.
QStringList PlaceSearchModel::labels() const
{
    QStringList result;
    for (const Row &row : m_rows)
        if (row.place >= 0)
            result << places().label(row.place);
    return result;
}

// One best match fills place, several fill namesakes, and none fills closest if nameClosest asks
// for it. If all are empty and place is -1, the name was not found.
PlaceSearchModel::Resolution PlaceSearchModel::resolve(const QString &name, bool nameClosest) const
{
    const PlaceIndex &index = places();
    Resolution result;
    const PlaceResolution found = index.resolve(name);
    const std::vector<PlaceMatch> &best = found.best;
    if (best.size() == 1) {
        result.place = best.front().index;
        result.others = found.others;
        result.alternate = best.front().alternate;
        // A Devanagari reading met the place's own name ("ऊटी", Ooty): the others share what
        // was written.
        if (result.alternate.isEmpty() && !result.others.empty())
            result.alternate = name.trimmed();
        return result;
    }
    for (const PlaceMatch &match : best)
        result.namesakes.push_back(match.index);
    // Namesakes are an answer in themselves, so near names are looked for only when nothing
    // matched.
    if (!best.empty() || !nameClosest)
        return result;
    for (const PlaceMatch &match : index.search(name, kClosestNamed))
        result.closest << PlaceLabelShown(index, match.index);
    // Near spellings are the second resort, for a name that the search finds nowhere.
    if (result.closest.isEmpty())
        for (const PlaceMatch &match : index.suggestions(name, kClosestNamed))
            result.closest << PlaceLabelShown(index, match.index);
    return result;
}

} // namespace quadrivo
