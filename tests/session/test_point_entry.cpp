// SPDX-License-Identifier: MIT
#include "session/place_search_model.h"
#include "session/point_entry.h"
#include "session/session.h"

#include "platform/canvas.h"
#include "walkthrough/step_plan.h"

#include <gtest/gtest.h>

#include <functional>

namespace quadrivo {
namespace {

// What a reading comes to, field by field: two readings are the same answer when these are.
void expectSameReading(const PointReading &got, const PointReading &want)
{
    EXPECT_EQ(got.Typed, want.Typed);
    EXPECT_EQ(got.Everest, want.Everest);
    EXPECT_EQ(got.Wgs84, want.Wgs84);
    EXPECT_EQ(got.Converted, want.Converted);
    EXPECT_EQ(got.Fault, want.Fault);
    ASSERT_EQ(got.Lines.size(), want.Lines.size());
    for (size_t i = 0; i < got.Lines.size(); ++i) {
        EXPECT_EQ(got.Lines[i].Series, want.Lines[i].Series);
        EXPECT_EQ(got.Lines[i].Number, want.Lines[i].Number) << "series " << got.Lines[i].Series;
        EXPECT_EQ(got.Lines[i].NearEdge, want.Lines[i].NearEdge);
        EXPECT_EQ(got.Lines[i].IgnoringDatum, want.Lines[i].IgnoringDatum);
    }
}

// The command line's road: LAT LON as a script writes them, in a datum.
PointReading commandLineReading(const char *latitude, const char *longitude, Datum datum)
{
    PointEntry entry;
    EXPECT_FALSE(entry.readCoordinates(latitude, longitude, datum));
    return entry.reading();
}

const Place &placeNamed(const QString &name)
{
    const PlaceSearchModel::Resolution found = PlaceSearchModel().resolve(name);
    EXPECT_GE(found.place, 0) << name.toStdString();
    return SharedPlaces().places()[size_t(found.place)];
}

TEST(PointEntry, EveryInputFormGivesTheCommandLinesReading)
{
    struct Case {
        const char *form;
        std::function<void(PointEntry &)> enter;
        const char *latitude;
        const char *longitude;
        Datum datum;
        PointSource source;
    };
    const Case cases[] = {
        {"typed fields",
         [](PointEntry &e) {
             e.setFields({28, 36, 0}, {77, 14, 58});
         },
         "28:36:0", "77:14:58", Datum::Everest, PointSource::Fields},
        {"typed fields, WGS 84",
         [](PointEntry &e) {
             e.setDatum(Datum::Wgs84);
             e.setFields({28, 36, 0}, {77, 14, 58});
         },
         "28:36:0", "77:14:58", Datum::Wgs84, PointSource::Fields},
        // A GPS fix: decimal degrees set WGS 84, exactly as given, finer than a second.
        {"pasted decimal degrees", [](PointEntry &e) { e.paste(" 28.6, 77.2495 "); }, "28.6",
         "77.2495", Datum::Wgs84, PointSource::Paste},
        {"pasted geo: URI", [](PointEntry &e) { e.paste("geo:23.99995,77.6"); }, "23.99995", "77.6",
         Datum::Wgs84, PointSource::Paste},
        // Degrees, minutes and seconds may come off either map: the datum chosen stays.
        {"pasted degrees, minutes, seconds",
         [](PointEntry &e) { e.paste("28°36'N 77°14'58.5\"E"); }, "28:36:0", "77:14:58.5",
         Datum::Everest, PointSource::Paste},
        // As the Hindi window writes a point, copied off a web page with no-break spaces.
        {"pasted in Hindi with no-break spaces",
         [](PointEntry &e) {
             e.paste(QString::fromUtf8("28°36'\u00a0उ.\u00a077°14'58.5\"\u202fपू."));
         },
         "28:36:0", "77:14:58.5", Datum::Everest, PointSource::Paste},
        {"picked on the map",
         [](PointEntry &e) {
             e.pickOnMap({31, 6, 0}, {77, 10, 12});
         },
         "31:6:0", "77:10:12", Datum::Everest, PointSource::MapPick},
        {"a place", [](PointEntry &e) { e.choosePlace(placeNamed("Shimla"), "Shimla"); }, nullptr,
         nullptr, Datum::Wgs84, PointSource::Place},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        PointEntry entry;
        c.enter(entry);
        EXPECT_EQ(entry.source(), c.source);
        EXPECT_EQ(entry.datum(), c.datum);
        if (c.latitude) {
            expectSameReading(entry.reading(),
                              commandLineReading(c.latitude, c.longitude, c.datum));
        } else {
            // The place as --place prints it: five decimals, which the entry holds exactly.
            const Place &shimla = placeNamed("Shimla");
            const QByteArray lat = QByteArray::number(shimla.latitude, 'f', 5);
            const QByteArray lon = QByteArray::number(shimla.longitude, 'f', 5);
            expectSameReading(entry.reading(), commandLineReading(lat, lon, Datum::Wgs84));
        }
    }
}

TEST(PointEntry, FieldsShowTheHoldingSecondAndForgetAnExactPointOnceTypedOver)
{
    PointEntry entry;
    ASSERT_EQ(entry.paste("23.99995, 77.6"), PointEntry::Paste::Taken);
    EXPECT_TRUE(entry.finerThanFields());
    // 23.99995° is 23°59'59.82": the second that holds it, on the point's side of 24°.
    EXPECT_EQ(entry.fieldsLatitude(), (DmsAngle{23, 59, 59}));
    EXPECT_EQ(entry.fieldsLongitude(), (DmsAngle{77, 36, 0}));
    // Leaving a field unchanged keeps the point as pasted.
    entry.setFields({23, 59, 59}, {77, 36, 0});
    EXPECT_EQ(entry.source(), PointSource::Paste);
    EXPECT_TRUE(entry.finerThanFields());
    // Typed over and typed back: a point of whole seconds now.
    entry.setFields({23, 59, 58}, {77, 36, 0});
    entry.setFields({23, 59, 59}, {77, 36, 0});
    EXPECT_EQ(entry.source(), PointSource::Fields);
    EXPECT_FALSE(entry.finerThanFields());

    entry.choosePlace(placeNamed("Shimla"), "Shimla, Himachal Pradesh");
    EXPECT_EQ(entry.placeName(), "Shimla, Himachal Pradesh");
    entry.setFields({31, 0, 0}, {77, 0, 0});
    EXPECT_TRUE(entry.placeName().isEmpty());
}

TEST(PointEntry, PasteTakesPairsOnlyAndLeavesALoneNumberToItsField)
{
    const struct {
        const char *text;
        PointEntry::Paste result;
    } cases[] = {
        {"28.6, 77.2495", PointEntry::Paste::Taken}, {"  45 ", PointEntry::Paste::LoneNumber},
        {"Shimla", PointEntry::Paste::Unreadable},   {"28.6", PointEntry::Paste::Unreadable},
        {"", PointEntry::Paste::Unreadable},
    };
    for (const auto &c : cases) {
        PointEntry entry;
        EXPECT_EQ(entry.paste(c.text), c.result) << c.text;
        if (c.result != PointEntry::Paste::Taken) {
            // Nothing of the point changes.
            EXPECT_EQ(entry.fieldsLatitude(), (DmsAngle{24, 25, 0})) << c.text;
            EXPECT_EQ(entry.datum(), Datum::Everest) << c.text;
        }
    }
}

// Each form a learner pastes sets the point exactly as written and the datum it implies:
// receivers, phones and web maps give WGS 84; degrees, minutes and seconds may come off either
// map, so the datum chosen stays.
TEST(PointEntry, PastedFormsSetTheExactPointAndTheirDatum)
{
    constexpr int64_t perDegree = ExactAngle::UnitsPerDegree;
    constexpr int64_t perMinute = ExactAngle::UnitsPerMinute;
    // 28°36.834' N 77°12.540' E; 28.6139° N 77.2090° E.
    constexpr ExactAngle ddmLat{28 * perDegree + 36'834 * (perMinute / 1000)};
    constexpr ExactAngle ddmLon{77 * perDegree + 12'540 * (perMinute / 1000)};
    constexpr ExactAngle lat{286'139 * (perDegree / 10'000)};
    constexpr ExactAngle lon{772'090 * (perDegree / 10'000)};
    const struct {
        const char *text;
        ExactAngle latitude, longitude;
        Datum datum;
    } cases[] = {
        {"N28°36.834' E077°12.540'", ddmLat, ddmLon, Datum::Wgs84},
        {"N 28 36.834 E 077 12.540", ddmLat, ddmLon, Datum::Wgs84},
        {"Lat: 28.6139, Long: 77.2090", lat, lon, Datum::Wgs84},
        {"geo:0,0?q=28.6139,77.2090(India Gate)", lat, lon, Datum::Wgs84},
        {"https://www.example.org/maps/@28.6139,77.2090,15z", lat, lon, Datum::Wgs84},
        {"https://www.example.org/?mlat=28.6139&mlon=77.2090", lat, lon, Datum::Wgs84},
        {"28.6139,77.2090,216.5 m", lat, lon, Datum::Wgs84},
        {"28°36'50.04\"N 77°12'32.4\"E", ddmLat, ddmLon, Datum::Everest},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        PointEntry entry;
        ASSERT_EQ(entry.datum(), Datum::Everest);
        ASSERT_EQ(entry.paste(c.text), PointEntry::Paste::Taken);
        EXPECT_EQ(entry.latitude(), c.latitude);
        EXPECT_EQ(entry.longitude(), c.longitude);
        EXPECT_EQ(entry.datum(), c.datum);
        EXPECT_EQ(entry.source(), PointSource::Paste);
        EXPECT_EQ(entry.fieldsLatitude(), c.latitude.holdingDms());
    }
    // 28°36.834' is 28°36'50.04": the fields show the second that holds it.
    PointEntry entry;
    entry.paste("N28°36.834' E077°12.540'");
    EXPECT_EQ(entry.fieldsLatitude(), (DmsAngle{28, 36, 50}));
    EXPECT_EQ(entry.fieldsLongitude(), (DmsAngle{77, 12, 32}));
}

TEST(PointEntry, RangesAndFaultsOfTheCommandLinesInputs)
{
    PointEntry entry;
    EXPECT_TRUE(entry.inIndexArea());
    EXPECT_TRUE(entry.inFieldRanges());
    // The index map ends exactly at 40° N; the fields at 37°.
    ASSERT_FALSE(entry.readCoordinates("40.0001", "77.5", Datum::Everest));
    EXPECT_FALSE(entry.inIndexArea());
    ASSERT_FALSE(entry.readCoordinates("38", "77.5", Datum::Everest));
    EXPECT_TRUE(entry.inIndexArea());
    EXPECT_FALSE(entry.inFieldRanges());
    ASSERT_EQ(entry.paste("-28.6, 77.2"), PointEntry::Paste::Taken);
    EXPECT_FALSE(entry.inFieldRanges());

    EXPECT_EQ(entry.readCoordinates("28:61:0", "77", Datum::Everest).kind,
              EntryFault::Kind::Latitude);
    EXPECT_EQ(entry.readCoordinates("28", "seventy", Datum::Everest).kind,
              EntryFault::Kind::Longitude);
    EXPECT_EQ(entry.readUtm("43N", "541213", "").kind, EntryFault::Kind::UtmArguments);
    const EntryFault zone = entry.readUtm("61N", "541213", "2700832");
    EXPECT_EQ(zone.kind, EntryFault::Kind::UtmZone);
    EXPECT_EQ(zone.shown, "61N");
    // 43S is a southern band: the northing lies in band R.
    const EntryFault band = entry.readUtm("43S", "541213", "2700832");
    EXPECT_EQ(band.kind, EntryFault::Kind::UtmBand);
    EXPECT_EQ(band.heldBand, 'R');

    ASSERT_FALSE(entry.readUtm("43R", "541213", "2700832"));
    EXPECT_EQ(entry.source(), PointSource::Utm);
    EXPECT_EQ(entry.datum(), Datum::Wgs84);
    EXPECT_NEAR(entry.point().Latitude, 24.42040, 1e-5);
    EXPECT_NEAR(entry.point().Longitude, 75.40653, 1e-5);
}

TEST(PointEntry, EachSystemLocatesThePointInItsOwnDatum)
{
    PointEntry entry;
    ASSERT_FALSE(entry.readCoordinates("28.6", "77.2495", Datum::Wgs84));
    DatumFault fault = DatumFault::None;
    const auto open = entry.pointFor(NumberingSystems[size_t(SystemIndexOfKey("open"))], fault);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->first, (DmsAngle{28, 36, 0}));
    EXPECT_EQ(open->second, (DmsAngle{77, 14, 58}));
    const auto old = entry.pointFor(NumberingSystems[size_t(SystemIndexOfKey("OLD"))], fault);
    ASSERT_TRUE(old);
    // The same ground on Everest is some seconds away, and numbered there.
    EXPECT_NE(*old, *open);
    const PointReading reading = entry.reading();
    ASSERT_TRUE(reading.Converted);
    EXPECT_EQ(old->first, HoldingSecond(reading.Everest.Latitude));
    EXPECT_EQ(old->second, HoldingSecond(reading.Everest.Longitude));

    // Port Blair: no transformation holds on the islands.
    ASSERT_FALSE(entry.readCoordinates("11.67", "92.73", Datum::Wgs84));
    EXPECT_FALSE(entry.pointFor(NumberingSystems[0], fault));
    EXPECT_EQ(fault, DatumFault::Islands);
}

TEST(PlaceSearchModel, ListsMatchesOrSpellingsAndResolvesWholeNames)
{
    PlaceSearchModel model;
    model.search("Shiml");
    ASSERT_GT(model.rowCount(), 0);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first).toString(), model.labels().front());
    const int place = model.data(first, PlaceSearchModel::PlaceRole).toInt();
    EXPECT_EQ(place, model.placeAt(0));
    EXPECT_EQ(model.places().label(place), model.labels().front());
    EXPECT_EQ(model.placeAt(model.rowCount()), -1);

    // No name holds it: the nearest spellings.
    model.search("darjeeling");
    EXPECT_TRUE(model.labels().join('|').contains("Dārjiling"))
        << model.labels().join('|').toStdString();
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);

    const PlaceSearchModel::Resolution manali = model.resolve("Manali");
    EXPECT_EQ(manali.place, -1);
    EXPECT_EQ(manali.namesakes.size(), 2u);
    const PlaceSearchModel::Resolution hill = model.resolve("Manali, Himachal Pradesh");
    ASSERT_GE(hill.place, 0);
    EXPECT_EQ(model.places().places()[size_t(hill.place)].state, "Himachal Pradesh");
    const PlaceSearchModel::Resolution nothing = model.resolve("xyzzyq");
    EXPECT_EQ(nothing.place, -1);
    EXPECT_TRUE(nothing.namesakes.empty());
    EXPECT_TRUE(nothing.closest.isEmpty());
}

TEST(PlaceSearchModel, SaysWhatItFindsInRowsThatAreNoPlaces)
{
    PlaceSearchModel model;
    // A misspelling: a row that says so, then the nearest names; only these are places.
    model.search("Darjeling");
    ASSERT_GE(model.rowCount(), 2);
    EXPECT_EQ(model.placeAt(0), -1);
    EXPECT_EQ(model.data(model.index(0)).toString(),
              "No place is called \"Darjeling\". Did you mean:");
    EXPECT_FALSE(model.data(model.index(0), PlaceSearchModel::PlaceRole).isValid());
    EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(model.index(1)) & Qt::ItemIsSelectable);
    EXPECT_EQ(model.labels().size(), model.rowCount() - 1);
    EXPECT_EQ(model.labels().front(), "Dārjiling, West Bengal");
    EXPECT_EQ(model.places().label(model.placeAt(1)), "Dārjiling, West Bengal");

    // Nothing at all: a row that says so and one on how to write a name, and no place for the
    // window's Enter to take.
    model.search("xyzzyq");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.placeAt(0), -1);
    EXPECT_EQ(model.placeAt(1), -1);
    EXPECT_EQ(model.data(model.index(0)).toString(), "No place is called \"xyzzyq\".");
    EXPECT_EQ(model.data(model.index(1)).toString(), "Write the name in Roman or in Devanagari.");
    EXPECT_TRUE(model.labels().isEmpty());
    // Coordinates typed in the field are a point, not a missing name.
    model.search("27.7 85.3");
    EXPECT_EQ(model.rowCount(), 0);

    // A row met by another name shows it; the field takes the label.
    model.search("Bombay");
    ASSERT_GE(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0)).toString(), "Mumbai (Bombay), Maharashtra");
    EXPECT_EQ(model.data(model.index(0), Qt::EditRole).toString(), "Mumbai, Maharashtra");
    EXPECT_EQ(model.labels().front(), "Mumbai, Maharashtra");
    // In Hindi the Hindi label, the Devanagari name where the data has one, with the Latin name
    // after it.
    const PlaceIndex &index = model.places();
    EXPECT_EQ(model.displayText(index.search(u"Bombay", 1).at(0), true),
              "मुंबई (Bombay), महाराष्ट्र — Mumbai");
    EXPECT_EQ(model.displayText(index.search(u"शिमला", 1).at(0), true),
              "शिमला, हिमाचल प्रदेश — Shimla");
    EXPECT_EQ(model.displayText(index.search(u"Manali, Himachal", 1).at(0), true),
              "Manāli, हिमाचल प्रदेश"); // no Devanagari name in the data

    // A shared other name: the one place, the name and the others.
    const PlaceSearchModel::Resolution simla = model.resolve("Simla");
    ASSERT_GE(simla.place, 0);
    EXPECT_EQ(index.places()[size_t(simla.place)].name, "Shimla");
    EXPECT_EQ(simla.alternate, "Simla");
    EXPECT_EQ(simla.others.size(), 2u);

    // The window's Open Series line for a place in Nepal.
    EXPECT_EQ(openSeriesWordsFor("Kathmandu, Bagmati Province (Nepal)"), "none in Nepal");
    EXPECT_TRUE(openSeriesWordsFor("Shimla, Himachal Pradesh").isEmpty());
    EXPECT_TRUE(openSeriesWordsFor("").isEmpty());
}

TEST(Session, HasAControllerForEachSystemAndPutsTheEntrysPointInItsDatum)
{
    QImage image = makeCanvasImage(644, 696);
    Canvas canvas(&image);
    Session session(canvas, {});
    ASSERT_EQ(session.systemCount(), int(NumberingSystems.size()));
    for (int i = 0; i < session.systemCount(); ++i)
        EXPECT_EQ(&session.controller(i).plan(), &StepPlanOf(NumberingSystems[size_t(i)]));
    // The window's opening point, on Everest, in the old series' walkthrough.
    EXPECT_EQ(session.state().PointLatitude, (DmsAngle{24, 25, 0}));
    EXPECT_EQ(session.state().PointLongitude, (DmsAngle{73, 25, 0}));

    ASSERT_FALSE(session.entry().readCoordinates("11.67", "92.73", Datum::Wgs84));
    session.setCurrentSystem(SystemIndexOfKey("open"));
    EXPECT_FALSE(session.syncPoint());
    EXPECT_EQ(session.state().PointLatitude, (DmsAngle{11, 40, 12}));
    session.setCurrentSystem(SystemIndexOfKey("old"));
    EXPECT_EQ(session.syncPoint(), DatumFault::Islands);
    // Off every sheet, so a step says the point left it.
    EXPECT_EQ(session.state().PointLatitude, DmsAngle{});
}

} // namespace
} // namespace quadrivo
