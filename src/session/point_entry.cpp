// SPDX-License-Identifier: MIT
#include "session/point_entry.h"

#include "datum/datum.h"
#include "numbering/coordinate_pair.h"
#include "numbering/field_parse.h"
#include "places/place_index.h"

#include <QRegularExpression>

namespace quadrivo {

namespace {

// The point the window's fields start with: 24°25'0" N, 73°25'0" E.
constexpr DmsAngle kStartLatitude{24, 25, 0};
constexpr DmsAngle kStartLongitude{73, 25, 0};

} // namespace

// The exact angles and the whole-second fields start from the same constants, so they agree from
// the first. A setFields() call with the start values therefore changes nothing.
PointEntry::PointEntry()
    : m_latitude(ExactAngle::fromDms(kStartLatitude)),
      m_longitude(ExactAngle::fromDms(kStartLongitude)), m_fieldsLatitude(kStartLatitude),
      m_fieldsLongitude(kStartLongitude)
{
}

// Equal fields must not touch the point. An exact 28.59972° shows as 28°35'58" in the fields, and
// taking those back would cut off the remaining 0.992". The datum is left as it was in either
// case.
void PointEntry::setFields(const DmsAngle &latitude, const DmsAngle &longitude)
{
    if (latitude == m_fieldsLatitude && longitude == m_fieldsLongitude)
        return;
    m_fieldsLatitude = latitude;
    m_fieldsLongitude = longitude;
    m_latitude = ExactAngle::fromDms(latitude);
    m_longitude = ExactAngle::fromDms(longitude);
    m_source = PointSource::Fields;
    m_placeName.clear();
}

// The other ways of entering a point all end here. It sets the exact angles, the fields, the
// source and an empty place name together, but not the datum, which callers set afterwards where
// the entry decides it.
void PointEntry::setExact(const ExactAngle &latitude, const ExactAngle &longitude,
                          PointSource source)
{
    m_latitude = latitude;
    m_longitude = longitude;
    // The fields are derived from the exact angle as the whole second that holds it, so they can
    // be coarser than the point.
    m_fieldsLatitude = latitude.holdingDms();
    m_fieldsLongitude = longitude.holdingDms();
    m_source = source;
    m_placeName.clear();
}

// The point, source and datum change only when the result is Taken; the other two results leave
// the entry as it was.
PointEntry::Paste PointEntry::paste(const QString &text)
{
    // Web pages and word processors put no-break spaces between a value and its hemisphere.
    QString blanked = text;
    for (const QChar noBreak : {QChar(0x00a0), QChar(0x2007), QChar(0x202f)})
        blanked.replace(noBreak, QLatin1Char(' '));
    const QString trimmed = blanked.trimmed();
    // One to three digits alone, such as "28", are reported as a lone number before the pair
    // parser sees them. "1234" or "28.5" goes on to the parser.
    static const QRegularExpression oneNumber("^\\d{1,3}$");
    if (oneNumber.match(trimmed).hasMatch())
        return Paste::LoneNumber;
    const std::optional<CoordinatePair> pair = ParseCoordinatePair(trimmed.toStdString());
    if (!pair)
        return Paste::Unreadable;
    setExact(pair->Latitude, pair->Longitude, PointSource::Paste);
    // A pair in degrees, minutes and seconds keeps the datum already chosen; every other form is
    // taken as WGS 84.
    if (pair->Form != PairForm::DegreesMinutesSeconds)
        m_datum = Datum::Wgs84;
    return Paste::Taken;
}

void PointEntry::choosePlace(const Place &place, const QString &label)
{
    setExact(ExactAngle::fromDouble(place.latitude), ExactAngle::fromDouble(place.longitude),
             PointSource::Place);
    // GeoNames gives WGS 84, as GPS does.
    m_datum = Datum::Wgs84;
    // Has to come after setExact(), which clears the place name.
    m_placeName = label;
}

// The datum in use stays, so the picked angles are understood in it.
void PointEntry::pickOnMap(const DmsAngle &latitude, const DmsAngle &longitude)
{
    setExact(ExactAngle::fromDms(latitude), ExactAngle::fromDms(longitude), PointSource::MapPick);
}

EntryFault PointEntry::readCoordinates(const QString &latitude, const QString &longitude,
                                       Datum datum)
{
    return readCoordinatesUtf8(latitude.toStdString(), longitude.toStdString(), datum);
}

// Both values are read before anything is stored, so a fault leaves the former point and datum in
// place. Latitude is read first, and when both are bad only its fault is reported.
EntryFault PointEntry::readCoordinatesUtf8(std::string_view latitude, std::string_view longitude,
                                           Datum datum)
{
    EntryFault fault;
    const auto lat = ParseCoordinate(latitude, fault.coordinate);
    if (!lat) {
        fault.kind = EntryFault::Kind::Latitude;
        return fault;
    }
    const auto lon = ParseCoordinate(longitude, fault.coordinate);
    if (!lon) {
        fault.kind = EntryFault::Kind::Longitude;
        return fault;
    }
    setExact(*lat, *lon, PointSource::Coordinates);
    m_datum = datum;
    return fault;
}

// The checks run from the plain numbers to the zone, the conversion and the band, and the first
// that fails sets the kind. Nothing is stored until all have passed.
EntryFault PointEntry::readUtm(const QString &zoneText, const QString &eastingText,
                               const QString &northingText)
{
    EntryFault fault;
    bool eastingOk = false;
    bool northingOk = false;
    const double easting = eastingText.toDouble(&eastingOk);
    const double northing = northingText.toDouble(&northingOk);
    if (!eastingOk || !northingOk) {
        fault.kind = EntryFault::Kind::UtmArguments;
        return fault;
    }
    const auto zone = ParseUtmZone(zoneText.trimmed().toStdString());
    if (!zone) {
        fault.kind = EntryFault::Kind::UtmZone;
        fault.shown = zoneText.toStdString();
        return fault;
    }
    const auto point =
        DatumConverter::shared().fromUtm(zone->Number, zone->North, easting, northing, fault.datum);
    if (!point) {
        fault.kind = EntryFault::Kind::Datum;
        return fault;
    }
    // A band letter says where the point lies: one that does not hold it is a typing slip (43S
    // for the southern hemisphere, say), not a point to number.
    if (zone->Band != 0 && UtmBandOf(point->Latitude) != zone->Band) {
        // For 43S and a northing of 2700832 the point lies near 24.4° N, in band R, so givenBand
        // is S and heldBand is R. A Band of 0 means there is no letter to compare.
        fault.kind = EntryFault::Kind::UtmBand;
        fault.givenBand = zone->Band;
        fault.heldBand = UtmBandOf(point->Latitude);
        return fault;
    }
    setExact(ExactAngle::fromDouble(point->Latitude), ExactAngle::fromDouble(point->Longitude),
             PointSource::Utm);
    m_datum = Datum::Wgs84;
    return fault;
}

// The sign is tested on the exact angles and the range on the whole-second fields; both have to
// pass.
bool PointEntry::inFieldRanges() const
{
    return m_latitude.Units >= 0 && m_longitude.Units >= 0 &&
           PointInFieldRanges(m_fieldsLatitude, m_fieldsLongitude);
}

PointReading PointEntry::reading() const
{
    return ReadPoint(point(), m_datum, DatumConverter::shared());
}

// Gives one entry per series in the order of NumberingSystems, whatever happens, so callers can
// match them by position. False means that the other datum's series hold "-"; the numbers on the
// point's own datum are still there.
bool PointEntry::sheetNumbers(std::vector<std::string> &numbers, DatumFault &fault) const
{
    fault = DatumFault::None;
    const Datum other = m_datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    const std::optional<GeoPoint> converted =
        DatumConverter::shared().convert(point(), m_datum, other, fault);
    DmsAngle otherLatitude;
    DmsAngle otherLongitude;
    if (converted) {
        otherLatitude = HoldingSecond(converted->Latitude);
        otherLongitude = HoldingSecond(converted->Longitude);
    }
    numbers.clear();
    for (const NumberingSystem &system : NumberingSystems) {
        const bool own = DatumOfSystem(system) == m_datum;
        for (const SeriesFacts &facts : system.Series) {
            // The point's own datum uses the fields directly, without a conversion.
            // BuildSheetNumber takes longitude first, the reverse of the order elsewhere in this
            // class.
            if (own)
                numbers.push_back(
                    BuildSheetNumber(m_fieldsLongitude, m_fieldsLatitude, facts.Series));
            else if (converted)
                numbers.push_back(BuildSheetNumber(otherLongitude, otherLatitude, facts.Series));
            else
                numbers.emplace_back("-");
        }
    }
    return converted.has_value();
}

// The pair is latitude, then longitude, in whole seconds on the system's datum. If that is the
// point's own datum, the fields are returned and no conversion can fail; otherwise an empty result
// comes with the reason in fault.
std::optional<std::pair<DmsAngle, DmsAngle>> PointEntry::pointFor(const NumberingSystem &system,
                                                                  DatumFault &fault) const
{
    fault = DatumFault::None;
    const Datum wanted = DatumOfSystem(system);
    if (wanted == m_datum)
        return std::pair{m_fieldsLatitude, m_fieldsLongitude};
    const std::optional<GeoPoint> moved =
        DatumConverter::shared().convert(point(), m_datum, wanted, fault);
    if (!moved)
        return std::nullopt;
    return std::pair{HoldingSecond(moved->Latitude), HoldingSecond(moved->Longitude)};
}

} // namespace quadrivo
