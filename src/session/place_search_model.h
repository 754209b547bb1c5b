// SPDX-License-Identifier: MIT
#pragma once

#include "datum/point_reading.h"
#include "places/place_index.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace quadrivo {

// Why a place outside India shows no Open Series number: "Kathmandu lies in Nepal, which the
// Open Series does not cover: it has no Open Series sheets".
QString noOpenSeriesText(const Place &place);

// What the window's Open Series line says for a place chosen by its label that lies outside
// India: "none in Nepal"; empty for a place with Open Series sheets or a label of no place.
QString openSeriesWordsFor(const QString &placeLabel);
// The place a label names when it lies where the Open Series has no sheets, else null.
const Place *placeWithoutOpenSeries(const QString &placeLabel);
// The reading of such a place: its Open Series lines carry no number, though the grid runs on
// over it.
void dropOpenSeriesLines(PointReading &reading);

// A place's label as the learner reads it: label() in English, hindiLabel() in Hindi.
QString PlaceLabelShown(const PlaceIndex &index, int place);

// The compiled-in place index, read once on first use by whichever asks first (the window's
// search field, the practice window, the command line or the batch).
const PlaceIndex &SharedPlaces();

// The places a query finds, as the search field's list shows them: up to 12 names that begin
// or hold the text, best first, or, when none does, a "Did you mean" row and up to 6 nearest
// spellings ("Darjeling" for Dārjiling), or one row that says no place is called so. Place rows
// show "Name, State" (label()), with the other name the query met ("Mumbai (Bombay),
// Maharashtra") and, in Hindi, the place's Devanagari name before it; PlaceRole gives the
// place's index into the index's places(). The rows that are not places are neither
// selectable nor in labels(), and placeAt() gives -1 for them.
class PlaceSearchModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PlaceRole = Qt::UserRole + 1 };

    explicit PlaceSearchModel(QObject *parent = nullptr);

    // The shared index, read on first use, not when the window opens.
    const PlaceIndex &places() const { return SharedPlaces(); }

    // Lists the places the text finds.
    void search(const QString &text);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The place of a row, as an index into places(); -1 for a row that is not there or is not
    // a place.
    int placeAt(int row) const;
    // The labels of the place rows alone: empty when the text found nothing.
    QStringList labels() const;

    // A place's row as the list shows it: the label, with the other name the query met and, in
    // Hindi, the place's Devanagari name.
    QString displayText(const PlaceMatch &match, bool hindi) const;

    // What a name given whole (the command line's --place, a batch's place column) comes to:
    // one place, namesakes to choose from, or nothing with the closest names.
    struct Resolution {
        int place = -1;             // the one place, when there is one
        std::vector<int> namesakes; // equally good places, when there are several
        std::vector<int> others;    // places that share the other name the one place was met by
        QString alternate;          // that name ("Simla"), empty when it was the place's own
        QStringList closest;        // labels of the nearest names, when nothing matches whole
    };
    // Without nameClosest the nearest spellings are not looked for (a millisecond or so, which
    // a batch of many rows cannot spend on each bad one).
    Resolution resolve(const QString &name, bool nameClosest = true) const;

private:
    struct Row {
        int place = -1; // -1: a row of words
        QString text;   // what the row shows
    };
    std::vector<Row> m_rows;
};

} // namespace quadrivo
