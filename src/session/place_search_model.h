// SPDX-License-Identifier: MIT
#pragma once

#include "places/place_index.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace quadrivo {

// The compiled-in place index, read once on first use by whichever asks first (the window's
// search field, the practice window, the command line or the batch).
const PlaceIndex &SharedPlaces();

// The places a query finds, as the search field's list shows them: up to 12 names that begin
// or hold the text, best first, or, when none does, up to 6 nearest spellings ("darjeeling"
// for Dārjiling). Rows show "Name, State" (label()); PlaceRole gives the place's index into
// the index's places().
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

    // The place of a row, as an index into places(); -1 for a row that is not there.
    int placeAt(int row) const;
    QStringList labels() const;

    // What a name given whole (the command line's --place, a batch's place column) comes to:
    // one place, namesakes to choose from, or nothing with the closest names.
    struct Resolution {
        int place = -1;             // the one place, when there is one
        std::vector<int> namesakes; // equally good places, when there are several
        QStringList closest;        // labels of the nearest names, when nothing matches whole
    };
    // Without nameClosest the nearest spellings are not looked for (a millisecond or so, which
    // a batch of many rows cannot spend on each bad one).
    Resolution resolve(const QString &name, bool nameClosest = true) const;

private:
    std::vector<int> m_rows;
};

} // namespace quadrivo
