// SPDX-License-Identifier: MIT
#pragma once

#include "datum/point_reading.h"
#include "numbering/coordinate_parse.h"
#include "numbering/exact_angle.h"
#include "numbering/numbering_system.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

struct Place;

// Where the point came from.
enum class PointSource { Fields, Paste, Place, MapPick, Utm, Coordinates };

// Why a text could not be taken as a point; worded by entryFaultText (numbering_words.h).
struct EntryFault {
    enum class Kind {
        None,
        Latitude,           // LAT cannot be read; Coordinate says why
        Longitude,          // LON likewise
        UtmArguments,       // EASTING or NORTHING missing or no number
        UtmZone,            // no zone 1 to 60 with N or a band letter
        UtmBand,            // the band letter does not hold the northing (HeldBand does)
        Datum,              // the UTM position could not be converted; DatumFault says why
    };
    Kind kind = Kind::None;
    CoordinateError coordinate;
    DatumFault datum = DatumFault::None;
    std::string shown; // the text refused, as given (UtmZone)
    char givenBand = 0;
    char heldBand = 0;

    explicit operator bool() const { return kind != Kind::None; }
};

// The point the learner or a script gave, exactly as given, with its datum and where it came
// from; the one place that turns an input into answers. A value: the window, the command line,
// the batch, the headless run and the tests each hold one, and a caller that may refuse a point
// tries it on a copy first.
//
// The six fields of the window show the whole second that holds the point (which lies on the
// point's side of every sheet edge); the numbers come from the point itself.
class PointEntry {
public:
    PointEntry();

    // The fields as typed, in whole seconds. The same seconds again change nothing; others are
    // a new point, no longer a pasted one or a place's, even if typed back.
    void setFields(const DmsAngle &latitude, const DmsAngle &longitude);
    // A point exactly as given.
    void setExact(const ExactAngle &latitude, const ExactAngle &longitude, PointSource source);
    void setDatum(Datum datum) { m_datum = datum; }

    // Pasted text: a pair of coordinates in any form ParseCoordinatePair reads sets the point
    // exactly as written. Decimal degrees, decimal minutes, geo: URIs and map links, which come
    // from GPS receivers, phones and web maps, set WGS 84 too; degrees, minutes and seconds keep
    // the datum. A lone number of up to three digits is for one field: LoneNumber, and nothing
    // changes; other text: Unreadable.
    enum class Paste { Taken, LoneNumber, Unreadable };
    Paste paste(const QString &text);
    // A place of the gazetteer, in WGS 84; label names it ("Shimla, Himachal Pradesh").
    void choosePlace(const Place &place, const QString &label);
    // A point picked on the map, in the datum chosen.
    void pickOnMap(const DmsAngle &latitude, const DmsAngle &longitude);
    // LAT and LON as a script writes them ("24:25:0", "24°25'0\"", "24.4167"), in datum.
    EntryFault readCoordinates(const QString &latitude, const QString &longitude, Datum datum);
    // The same from UTF-8 text, as a batch row holds it, without making QStrings of it.
    EntryFault readCoordinatesUtf8(std::string_view latitude, std::string_view longitude,
                                   Datum datum);
    // A WGS 84 UTM position: zone ("43N", "43R"), easting and northing in metres.
    EntryFault readUtm(const QString &zone, const QString &easting, const QString &northing);

    Datum datum() const { return m_datum; }
    PointSource source() const { return m_source; }
    const ExactAngle &latitude() const { return m_latitude; }
    const ExactAngle &longitude() const { return m_longitude; }
    // What the fields show: the whole second that holds the point.
    const DmsAngle &fieldsLatitude() const { return m_fieldsLatitude; }
    const DmsAngle &fieldsLongitude() const { return m_fieldsLongitude; }
    // The point is finer than the fields' whole seconds.
    bool finerThanFields() const
    {
        return !(m_latitude.isWholeSecond() && m_longitude.isWholeSecond());
    }
    GeoPoint point() const { return {m_latitude.degrees(), m_longitude.degrees()}; }
    // The place's label while the point is a chosen place's; empty otherwise.
    const QString &placeName() const { return m_placeName; }

    // Within 4° to 40° N and 64° to 100° E, which the command line takes.
    bool inIndexArea() const { return IsInIndexArea(m_latitude, m_longitude); }
    // Within what the window's fields take (and north and east of 0).
    bool inFieldRanges() const;

    // The point in both datums and every system's sheet numbers from the point in that
    // system's own datum.
    PointReading reading() const;
    // Every system's sheet numbers, in the order of reading()'s lines, from the point in each
    // system's own datum, without the sheets across a near edge that reading() samples for: one
    // conversion, which is what a batch row can afford. A number the datum cannot give is "-";
    // false then, and why in fault.
    bool sheetNumbers(std::vector<std::string> &numbers, DatumFault &fault) const;
    // The point a system's walkthrough locates: the second that holds it in the datum of the
    // system's sheets; nothing, and why in fault, when that datum cannot be had.
    std::optional<std::pair<DmsAngle, DmsAngle>> pointFor(const NumberingSystem &system,
                                                          DatumFault &fault) const;

private:
    ExactAngle m_latitude;
    ExactAngle m_longitude;
    DmsAngle m_fieldsLatitude;
    DmsAngle m_fieldsLongitude;
    Datum m_datum = Datum::Everest;
    PointSource m_source = PointSource::Fields;
    QString m_placeName;
};

// The datum a system's sheets are drawn in.
inline Datum DatumOfSystem(const NumberingSystem &system)
{
    return system.OnWgs84 ? Datum::Wgs84 : Datum::Everest;
}

} // namespace quadrivo
