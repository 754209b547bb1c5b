// SPDX-License-Identifier: MIT
#pragma once

#include "datum/datum.h"
#include "numbering/angles.h"
#include "numbering/field_parse.h"

#include <array>

class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QShortcut;
class QString;
class QWidget;

namespace quadrivo {

class DigitEdit;
class PlaceSearchModel;

// The input group: the six fields under their headings, the datum of the point, the point in
// the other datum and the place search with its list. The window binds what they do.
class InputPanel {
public:
    // panel holds the group; window the shortcuts that reach it from anywhere in the window.
    InputPanel(QWidget *panel, QWidget *window);
    void retranslate();

    // Writes the point into the six fields, as if typed.
    void showPoint(const DmsAngle &latitude, const DmsAngle &longitude);
    // Puts the field's number into its part of latitude or longitude (0 when it is none); false
    // when the text is no number in the field's range.
    bool readField(int field, DmsAngle &latitude, DmsAngle &longitude) const;
    // The field's name in the language installed ("Latitude degrees"), its range, and what is
    // wrong with a text it refused.
    static QString fieldName(int field);
    static FieldRange fieldRange(int field);
    static QString rangeFault(int field, const QString &typed);
    void showDatum(Datum datum);
    static Datum datumOfItem(int index);
    // Lists the places the text finds under the search field.
    void suggestPlaces(const QString &text);
    // Names the place chosen in the search field and closes the list.
    void showPlace(const QString &label);

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;           // Latitude
    QLabel *Label2 = nullptr;           // Longitude
    QLabel *Label3 = nullptr;           // Degrees
    QLabel *Label5 = nullptr;           // Minutes
    QLabel *Label7 = nullptr;           // Seconds
    std::array<DigitEdit *, 6> Edits{}; // latitude D, M, S, longitude D, M, S
    QComboBox *DatumChoice = nullptr;
    QLabel *OtherDatumLabel = nullptr;
    QLineEdit *PlaceSearch = nullptr;
    PlaceSearchModel *placeModel = nullptr;
    QCompleter *placeCompleter = nullptr;
    // Ctrl+V anywhere in the group, not only in a field.
    QShortcut *pasteShortcut = nullptr;
};

} // namespace quadrivo
