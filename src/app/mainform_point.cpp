// SPDX-License-Identifier: MIT
// The window's point: the six fields, the datum, pasted pairs, places found and points picked
// on the map, all through the session's entry, and what the datums make of the point.
#include "app/mainform.h"

#include "app/digitedit.h"
#include "app/input_panel.h"
#include "app/number_panel.h"
#include "map/projection.h"
#include "numbering/field_parse.h"
#include "numbering/quote_text.h"
#include "platform/beep.h"
#include "session/numbering_words.h"
#include "session/place_search_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cmath>

namespace quadrivo {

namespace {

// Room a title bar takes besides its text: icon, close box and margins [pixels].
constexpr int kTitleBarButtonsWidth = 120;

void showInvalidInput(QWidget *parent, const QStringList &faults)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(),
                    TMainForm::tr("Invalid Input"), QMessageBox::Ok, parent);
    // Which field, and what it takes.
    box.setInformativeText(faults.join('\n'));
    // The box sizes itself to its short text, which would cut the title bar's "Quadrivo".
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    if (grid)
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtonsWidth, 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

} // namespace

void TMainForm::bindPlaceSearch()
{
    connect(PlaceSearch, &QLineEdit::textEdited, this, &TMainForm::suggestPlaces);
    connect(m_input->placeCompleter, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this](const QModelIndex &index) {
                const int place = m_input->placeModel->placeAt(index.row());
                if (place >= 0)
                    choosePlace(place);
            });
    connect(PlaceSearch, &QLineEdit::returnPressed, this, [this] { takePlaceSearch(); });
}

void TMainForm::takePlaceSearch()
{
    const QString text = PlaceSearch->text();
    // Coordinates typed here are a point, as if pasted into the fields.
    PointEntry typed = m_session->entry();
    if (typed.paste(text) == PointEntry::Paste::Taken) {
        m_input->placeCompleter->popup()->hide();
        if (pasteCoordinates(text) && m_session->entry().source() == PointSource::Paste)
            PlaceSearch->clear();
        return;
    }
    // Enter takes the one best place; namesakes keep the list open until one is chosen.
    const auto best = m_input->placeModel->places().bestMatches(text);
    if (best.size() == 1) {
        choosePlace(best.front().index);
        return;
    }
    suggestPlaces(text);
    if (placeSuggestions().isEmpty()) {
        Beep();
        return;
    }
    // Enter on the open list closes it after this handler: it opens again once that is done.
    QTimer::singleShot(0, PlaceSearch, [this, text] {
        if (PlaceSearch->text() == text && !m_input->placeCompleter->popup()->isVisible())
            suggestPlaces(text);
    });
    if (best.size() > 1)
        m_number->showDatumNote(
            tr("%n places are called %1: choose one from the list.", nullptr, int(best.size()))
                .arg(QString::fromStdString(QuoteForMessage(text.trimmed().toStdString()))),
            {}, false);
}

void TMainForm::EditExit(int field)
{
    DmsAngle latitude = m_session->entry().fieldsLatitude();
    DmsAngle longitude = m_session->entry().fieldsLongitude();
    if (!m_input->readField(field, latitude, longitude)) {
        Beep();
        const QString typed = Edits[size_t(field)]->text();
        Edits[size_t(field)]->setText("0");
        m_session->entry().setFields(latitude, longitude);
        m_datumLineWanted = true;
        syncPoint();
        // Said after the point's notes, which it replaces until the point changes again.
        m_number->showDatumNote(
            tr("%1 The field now shows 0.").arg(InputPanel::rangeFault(field, typed)), {}, true);
        return;
    }
    m_session->entry().setFields(latitude, longitude);
    m_datumLineWanted = true;
    syncPoint();
}

bool TMainForm::IsInputOK()
{
    DmsAngle latitude;
    DmsAngle longitude;
    QStringList faults;
    for (int field = 0; field < 6; ++field)
        if (!m_input->readField(field, latitude, longitude))
            faults << InputPanel::rangeFault(field, Edits[size_t(field)]->text());
    m_session->entry().setFields(latitude, longitude);
    syncPoint();
    if (!faults.isEmpty())
        showInvalidInput(this, faults);
    return faults.isEmpty();
}

bool TMainForm::pickPointOnMap(QPoint pos)
{
    if (state().StepIndex != -1 || stepRunning() || m_appearRunning)
        return false;
    const std::optional<LatLon> picked = indexMap().pointAt(pos);
    if (!picked)
        return false;
    const auto toDm = [](double degrees) {
        const int minutes = static_cast<int>(std::lround(degrees * 60));
        return DmsAngle{minutes / 60, minutes % 60, 0};
    };
    const DmsAngle latitude = toDm(picked->Latitude);
    const DmsAngle longitude = toDm(picked->Longitude);
    // The fields take fewer degrees than the graticule spans.
    if (!PointInFieldRanges(latitude, longitude)) {
        Beep();
        return false;
    }
    setPointFields(latitude, longitude);
    m_session->entry().pickOnMap(latitude, longitude);
    m_datumLineWanted = true;
    syncPoint();
    return true;
}

void TMainForm::setPointFields(const DmsAngle &latitude, const DmsAngle &longitude)
{
    m_input->showPoint(latitude, longitude);
}

void TMainForm::chooseDatum(int index)
{
    if (stepRunning()) {
        m_input->showDatum(datum());
        return;
    }
    // The fields keep their numbers: the learner says which datum they are in.
    readFieldBeingEdited();
    m_session->entry().setDatum(InputPanel::datumOfItem(index));
    m_datumLineWanted = true;
    syncPoint();
}

void TMainForm::setDatum(Datum datum)
{
    m_input->showDatum(datum);
    m_session->entry().setDatum(datum);
    m_datumLineWanted = true;
    syncPoint();
}

void TMainForm::syncPoint()
{
    m_pointFault = m_session->syncPoint();
    // A point typed, pasted or picked over a place's, or the same numbers said to be in
    // Everest, is no longer that place.
    const PointEntry &entry = m_session->entry();
    if (m_placeShown && (entry.source() != PointSource::Place || entry.datum() != Datum::Wgs84)) {
        m_placeShown = false;
        PlaceSearch->clear();
    }
    showPointMark();
    updateDatumLine();
}

void TMainForm::showPointMark()
{
    if (state().StepIndex != -1 || stepRunning() || m_appearRunning || view().ZoomFactor < 1)
        return;
    const PointEntry &entry = m_session->entry();
    const bool wanted = (entry.source() == PointSource::Place && m_placeShown) ||
                        entry.source() == PointSource::MapPick;
    // The map is drawn again without the mark of a point before.
    if (m_pointMarked) {
        m_appearRunning = true;
        indexMap().Appear();
        m_appearRunning = false;
        m_pointMarked = false;
    }
    if (!wanted)
        return;
    const PixelPoint pixel = indexMap().MapToScreen(
        ProjectToMap(entry.latitude().degrees(), entry.longitude().degrees()));
    indexMap().drawPickMark(QPoint(pixel.x, pixel.y));
    m_pointMarked = true;
}

void TMainForm::updateDatumLine()
{
    if (!m_datumLineWanted)
        return;
    const PointEntry &entry = m_session->entry();
    if (!PointInFieldRanges(entry.fieldsLatitude(), entry.fieldsLongitude())) {
        OtherDatumLabel->clear();
        m_number->showDatumNote({}, {}, false);
        return;
    }
    const PointReading reading = entry.reading();
    showOtherDatumLine(reading);
    showDatumNotes(reading);
}

namespace {

QString otherPointText(const PointReading &reading, Datum other)
{
    return reading.Converted
               ? TMainForm::tr("%1: %2").arg(datumName(other), pointWords(reading.in(other)))
               : TMainForm::tr("%1: no transformation holds here").arg(datumName(other));
}

} // namespace

// Under the fields: the point in the other datum, or, for a point finer than the fields'
// seconds, the point numbered, exactly as given.
void TMainForm::showOtherDatumLine(const PointReading &reading)
{
    const PointEntry &entry = m_session->entry();
    const Datum other = entry.datum() == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    if (entry.finerThanFields()) {
        OtherDatumLabel->setText(tr("Exact: %1 N %2 E")
                                     .arg(QString::fromStdString(FormatExact(entry.latitude())),
                                          QString::fromStdString(FormatExact(entry.longitude()))));
        OtherDatumLabel->setToolTip(tr("The numbers come from the point exactly as given; the "
                                       "fields show the second that holds it, which lies in the "
                                       "same sheets."));
    } else {
        OtherDatumLabel->setText(otherPointText(reading, other));
        OtherDatumLabel->setToolTip(reading.Converted ? tr("The same ground point in %1, to the "
                                                           "second that holds it")
                                                            .arg(datumName(other))
                                                      : datumFaultText(reading.Fault));
    }
}

// Over the picture: short lines on what the datums mean for the point's sheets; every scale's
// in the tooltip, as the command line prints them.
void TMainForm::showDatumNotes(const PointReading &reading)
{
    const Datum datum = m_session->entry().datum();
    const Datum other = datum == Datum::Everest ? Datum::Wgs84 : Datum::Everest;
    QStringList brief;
    // The other datum's point moves here when the line under the fields shows the exact one.
    if (m_session->entry().finerThanFields())
        brief << tr("%1.").arg(otherPointText(reading, other));
    // The series on show speaks first: its sheets near an edge before the other system's.
    const int shown = m_session->currentSystem();
    const SheetLine *coarsestNear = nullptr;
    const SheetLine *finestChanged = nullptr;
    for (const SheetLine &line : reading.Lines) {
        const bool ofShown = SystemIndexOf(line.Series) == shown;
        if (!line.NearEdge.empty() &&
            (!coarsestNear || (ofShown && SystemIndexOf(coarsestNear->Series) != shown)))
            coarsestNear = &line;
        if (!line.IgnoringDatum.empty())
            finestChanged = &line;
    }
    if (!reading.Converted)
        brief << tr("No transformation holds here, so only the %1 numbers are known.")
                     .arg(datum == Datum::Everest ? tr("old-series") : tr("Open Series"));
    if (coarsestNear) {
        QStringList sheets;
        for (const std::string &n : coarsestNear->NearEdge)
            sheets << sheetNumberWords(n);
        brief << tr("Near an edge: %1 or %2 at %3 and larger scales; the datum shift is known "
                    "only to about %4 m.")
                     .arg(QStringList(sheets.mid(0, sheets.size() - 1)).join(", "), sheets.last(),
                          QString::fromLatin1(FactsOf(coarsestNear->Series)->ScaleName))
                     .arg(kDatumShiftAccuracyMetres);
    }
    // The datum changes only the other system's sheets: say first that those on show are read
    // straight off.
    if (finestChanged && SystemIndexOf(finestChanged->Series) != shown)
        brief << (datum == Datum::Wgs84
                      ? tr("The Open Series sheets are read straight off this GPS point.")
                      : tr("The old-series sheets are read straight off this point."));
    if (finestChanged)
        brief << (datum == Datum::Wgs84
                      ? tr("Read straight off, this GPS point gives %1; on the old series' "
                           "Everest datum it lies in %2.")
                      : tr("Read straight off, this point gives %1; in the Open Series' WGS 84 "
                           "it lies in %2."))
                     .arg(sheetNumberWords(finestChanged->IgnoringDatum),
                          sheetNumberWords(finestChanged->Number));
    m_number->showDatumNote(brief.join(' '), datumNotes(reading).join("\n\n"), false);
}

bool TMainForm::pasteCoordinates(const QString &text)
{
    // Tried on a copy: a refused text leaves the point as it was.
    PointEntry pasted = m_session->entry();
    const PointEntry::Paste result = pasted.paste(text);
    // A number for one field goes into that field.
    if (result == PointEntry::Paste::LoneNumber)
        return false;
    m_datumLineWanted = true;
    if (stepRunning()) {
        Beep();
        return true;
    }
    const QString shown = QString::fromStdString(QuoteForMessage(text.trimmed().toStdString()));
    if (result == PointEntry::Paste::Unreadable) {
        Beep();
        m_number->showDatumNote(tr("Cannot read %1 as a latitude and longitude; paste, for "
                                   "example, 28.6, 77.2495 or 28°36'N 77°14'58\"E.")
                                    .arg(shown),
                                {}, true);
        return true;
    }
    if (!pasted.inFieldRanges()) {
        Beep();
        m_number->showDatumNote(tr("The point %1 lies beyond the fields: latitude %2° to %3° N, "
                                   "longitude %4° to %5° E.")
                                    .arg(shown)
                                    .arg(LatitudeDegreesRange.Lowest)
                                    .arg(LatitudeDegreesRange.Highest)
                                    .arg(LongitudeDegreesRange.Lowest)
                                    .arg(LongitudeDegreesRange.Highest),
                                {}, true);
        return true;
    }
    // The fields show the second that holds the point, which lies on its side of every edge;
    // the numbers come from the point exactly as pasted, in the datum the paste implies.
    m_session->entry() = pasted;
    m_input->showDatum(pasted.datum());
    setPointFields(pasted.fieldsLatitude(), pasted.fieldsLongitude());
    syncPoint();
    return true;
}

void TMainForm::suggestPlaces(const QString &text)
{
    m_input->suggestPlaces(text);
}

QStringList TMainForm::placeSuggestions() const
{
    return m_input->placeModel->labels();
}

bool TMainForm::choosePlace(int placeIndex)
{
    const PlaceIndex &places = m_input->placeModel->places();
    if (placeIndex < 0 || size_t(placeIndex) >= places.places().size() || stepRunning())
        return false;
    const Place &place = places.places()[size_t(placeIndex)];
    const QString label = PlaceLabelShown(places, placeIndex);
    PointEntry chosen = m_session->entry();
    chosen.choosePlace(place, label);
    if (!chosen.inFieldRanges()) {
        Beep();
        m_number->showDatumNote(
            tr("%1 lies beyond the fields' latitudes and longitudes.").arg(label), {}, true);
        return false;
    }
    m_session->entry() = chosen;
    m_input->showDatum(chosen.datum());
    m_datumLineWanted = true;
    setPointFields(chosen.fieldsLatitude(), chosen.fieldsLongitude());
    m_input->showPlace(label);
    m_placeShown = true;
    syncPoint();
    return true;
}

} // namespace quadrivo
