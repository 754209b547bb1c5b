// SPDX-License-Identifier: MIT
#include "places/place_devanagari.h"
#include "places/place_fold.h"
#include "places/place_index.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

using namespace quadrivo;

// Readable failures: gtest finds this beside QString.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Coordinates come as whole hundred-thousandths of a degree. The callers put the digit separator
// where the decimal point would stand, so 32'25740 is 3225740, or 32.25740°. The state is a
// position in the file's list of states, not a name. A row that leaves out its population gets 0,
// which the tests below treat as unknown.
PlaceRecord record(const char16_t *name, uint8_t state, int32_t latitudeE5, int32_t longitudeE5,
                   std::vector<const char16_t *> alternates = {}, PlaceRank rank = PlaceRank::Place,
                   uint32_t population = 0)
{
    PlaceRecord r;
    r.name = QString::fromUtf16(name);
    r.state = state;
    r.latitudeE5 = latitudeE5;
    r.longitudeE5 = longitudeE5;
    for (const char16_t *alternate : alternates)
        r.alternates.push_back(QString::fromUtf16(alternate));
    r.rank = rank;
    r.population = population;
    return r;
}

// A handful of places with the traps the real index holds: namesakes in two states and in one,
// diacritics, a name with a comma, names that begin, contain and equal the same word; former
// and Devanagari names, one shared by three places, a city's quarter that shares a hill town's
// name, a place in Nepal. Figures and names as GeoNames' cities500 gives them.
PlaceIndex fixtureIndex()
{
    PlaceFile file;
    file.source = "fixture";
    file.states = {"Himachal Pradesh",
                   "Tamil Nadu",
                   "West Bengal",
                   "Kerala",
                   "Rajasthan",
                   "Tripura",
                   "Maharashtra",
                   "Uttarakhand",
                   "Andaman and Nicobar",
                   "Delhi",
                   "Bagmati Province (Nepal)",
                   "Gujarat",
                   "Madhya Pradesh"};
    file.countries = {"IN", "IN", "IN", "IN", "IN", "IN", "IN", "IN", "IN", "IN", "NP", "IN", "IN"};
    file.places = {
        record(u"Manāli", 0, 32'25740, 77'17481, {}, PlaceRank::Place, 8341),
        record(u"Manali", 1, 13'16667, 80'26667, {u"மணலி"}, PlaceRank::Place, 32363),
        record(u"Chinnamanali", 1, 11'39428, 78'08411),
        record(u"Dārjiling", 2, 27'03333, 88'26667),
        record(u"Kalimpong, Крукети", 2, 27'05623, 88'46207),
        record(u"Munnar", 3, 10'08818, 77'06239),
        record(u"Udaipur", 4, 27'72297, 75'47178),
        record(u"Udaipur", 4, 24'58584, 73'71346),
        record(u"Udaipur", 5, 23'53333, 91'48333),
        record(u"Nagarkot", 0, 32'10000, 76'30000),
        record(u"Nagar", 0, 31'90000, 77'10000),
        record(u"Ahmed Nagar", 6, 19'08333, 74'73333),
        record(u"Nagari", 1, 13'32000, 79'58000),
        record(u"Rāmnagar", 7, 29'39000, 79'12000),
        record(u"Port Blair", 8, 11'66613, 92'74635),
        record(u"Chennai", 1, 13'08784, 80'27847, {u"Madras", u"चेन्नई"}, PlaceRank::StateCapital,
               4681087),
        record(u"Shimla", 0, 31'10442, 77'16662, {u"Simla", u"शिमला"}, PlaceRank::StateCapital,
               173503),
        record(u"Jutogh", 0, 31'10000, 77'11667, {u"Simla"}, PlaceRank::Place, 2467),
        record(u"Dagshai", 0, 30'88431, 77'05228, {u"Dagahai", u"Simla"}, PlaceRank::Place, 2994),
        record(u"Mumbai", 6, 19'07283, 72'88261, {u"Bombay", u"मुंबई", u"बम्बई"},
               PlaceRank::StateCapital, 12691836),
        record(u"Pune", 6, 18'51957, 73'85535, {u"Poona", u"पुणे"}, PlaceRank::Place, 3124458),
        record(u"Poonamalle", 1, 13'04970, 80'09850, {}, PlaceRank::Place, 55000),
        record(u"Delhi", 9, 28'65195, 77'23149, {u"New Delhi", u"दिल्ली", u"नई दिल्ली"},
               PlaceRank::Place, 10927986),
        record(u"New Delhi", 9, 28'63576, 77'22445, {u"नई दिल्ली"}, PlaceRank::Capital, 317797),
        record(u"Vadodara", 11, 22'29941, 73'20812, {u"Baroda"}, PlaceRank::Place, 1822221),
        record(u"Baroda", 12, 25'50000, 76'65000),
        record(u"Kathmandu", 10, 27'70169, 85'32060, {u"Katmandu", u"काठमांडू"}, PlaceRank::Capital,
               1442271),
    };
    return PlaceIndex(file);
}

// Keeps the order of the matches, so comparing the result with a list checks the ranking as well
// as the selection. The label adds the state, without which the two Manalis would look nearly
// alike in a failure.
QStringList labels(const PlaceIndex &index, const std::vector<PlaceMatch> &matches)
{
    QStringList out;
    for (const PlaceMatch &match : matches)
        out << index.label(match.index);
    return out;
}

// The key is what makes two spellings equal, so the rows fix which characters part words and which
// vanish. Full stops, hyphens and brackets become one space however many stand together, and none
// is left at either end. An apostrophe vanishes without parting the word: "Cox’s" gives "coxs",
// while "V.S.K." gives "v s k".
TEST(PlaceFold, FoldsCaseMarksAndSeparators)
{
    const struct {
        const char16_t *text;
        // The whole expected key. It is empty where the text holds nothing but separators, so
        // callers must be ready for an empty key from a text that is not empty.
        const char16_t *key;
    } rows[] = {
        {u"Dārjiling", u"darjiling"},
        {u"DĀRJILING", u"darjiling"},
        {u"  Port-Blair. ", u"port blair"},
        {u"Cox’s  Bazar", u"coxs bazar"},
        {u"V.S.K.Valasai (Dindigul-Dist.)", u"v s k valasai dindigul dist"},
        {u"Ｍｕｎｎａｒ", u"munnar"},            // full-width, by compatibility decomposition
        {u"\u200FMun\x07nar\u200E", u"mun nar"}, // direction marks and a control character
        {u"\U0001D40Cunnar", u"munnar"},         // mathematical bold capital M
        {u"Kalimpong, Крукети", u"kalimpong крукети"},
        {u"", u""},
        {u" -,.() ", u""},
        // Devanagari keeps its vowel signs and virama; the nukta and joiners go.
        {u"शिमला", u"शिमला"},
        {u"दार्‍जिलिंग", u"दार्जिलिंग"},
        {u"मुम़बई", u"मुमबई"},
        {u"िशिमला", u"शिमला"}, // a vowel sign with nothing before it
    };
    for (const auto &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(foldPlaceText(text), QString::fromUtf16(row.key));
    }
}

TEST(PlaceFold, LongTextsAreCut)
{
    // The limit counts UTF-16 units, as QString::size() does. For plain letters, one unit each,
    // the key fills it exactly.
    EXPECT_EQ(foldPlaceText(QString(100000, QLatin1Char('A'))).size(), kFoldKeyLimit);
    // Cut in the middle of a pair: the half is dropped, not kept.
    QString pairs;
    // Each map symbol takes two units, so the 200 of them put the closing x at unit 400. The empty
    // key expected below shows that the x is never reached: the text itself is cut, not just the
    // key. If only the key were limited, the symbols would drop out and leave "x".
    for (int i = 0; i < 200; ++i)
        pairs += QString::fromUtf16(u"\U0001F5FA");
    const QString key = foldPlaceText(pairs + QStringLiteral("x"));
    EXPECT_TRUE(key.isEmpty()) << key.size(); // the map symbol is no letter
    // Unlike the symbols, these letters survive folding and still take two units each, so here the
    // cut can fall inside a letter of the key itself.
    QString letters;
    for (int i = 0; i < 200; ++i)
        letters += QString::fromUtf16(u"\U00010400"); // Deseret capital, folds to small
    const QString folded = foldPlaceText(letters);
    // At most, not exactly: dropping half a pair may leave the key one unit short of the limit.
    EXPECT_LE(folded.size(), kFoldKeyLimit);
    // A high surrogate at the end would be the first half of a letter whose second half was cut
    // off.
    EXPECT_FALSE(folded.back().isHighSurrogate());
}

// "nagar" occurs in five fixture names in four ways: as the whole of Nagar, at the start of Nagari
// and Nagarkot, at the start of the second word in Ahmed Nagar, and inside Rāmnagar. The order of
// these kinds comes before everything else in the ranking.
TEST(PlaceIndex, RanksExactThenPrefixThenWordStartThenInfix)
{
    const PlaceIndex index = fixtureIndex();
    // The limit of 10 is above the five possible hits, so the list shows everything that matches
    // and not just the best of it.
    const std::vector<PlaceMatch> found = index.search(u"NAGAR", 10);
    const QStringList expected = {"Nagar, Himachal Pradesh", "Nagari, Tamil Nadu",
                                  "Nagarkot, Himachal Pradesh", "Ahmed Nagar, Maharashtra",
                                  "Rāmnagar, Uttarakhand"};
    EXPECT_EQ(labels(index, found), expected);
    // Fatal, because the lines below index up to found[4].
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].kind, PlaceMatchKind::Exact);
    EXPECT_EQ(found[1].kind, PlaceMatchKind::Prefix);
    EXPECT_EQ(found[3].kind, PlaceMatchKind::WordStart);
    EXPECT_EQ(found[4].kind, PlaceMatchKind::Infix);
    // The limit keeps the best.
    EXPECT_EQ(labels(index, index.search(u"nagar", 2)), expected.mid(0, 2));
}

// Case, diacritics and outer blanks are gone once the query is folded, so all four spellings are
// exact matches of both Manalis and must give the same two places in the same order.
TEST(PlaceIndex, IgnoresCaseAndDiacriticsAndTellsNamesakesByState)
{
    const PlaceIndex index = fixtureIndex();
    for (const char16_t *query : {u"manali", u"MANĀLI", u"Manali", u" manali "}) {
        SCOPED_TRACE(QString::fromUtf16(query).toStdString());
        // Population alone would turn the order round, with 32363 people in the Tamil Nadu Manali
        // against 8341 in the hill town. The fixture's Chennai record, less than 0.1° of latitude
        // away, is what sets the larger one back, so this test depends on that row too.
        const std::vector<PlaceMatch> best = index.bestMatches(query);
        // The hill town first: the other lies in Chennai, a quarter of a city 140 times its size.
        EXPECT_EQ(labels(index, best),
                  QStringList({"Manāli, Himachal Pradesh", "Manali, Tamil Nadu"}));
        ASSERT_EQ(best.size(), 2u);
        EXPECT_EQ(best[0].place.state, "Himachal Pradesh");
        EXPECT_EQ(best[0].place.name, "Manāli");
        // The record holds 3225740, and the place must give it back in degrees: 3225740 / 100000 =
        // 32.2574. The comparison allows a few units in the last place, as a division may round.
        EXPECT_DOUBLE_EQ(best[0].place.latitude, 32.2574);
        EXPECT_DOUBLE_EQ(best[0].place.longitude, 77.17481);
    }
    // The infix namesake comes after both.
    EXPECT_EQ(labels(index, index.search(u"manali", 5)).last(), "Chinnamanali, Tamil Nadu");
}

TEST(PlaceIndex, StateAfterACommaNarrows)
{
    const PlaceIndex index = fixtureIndex();
    const struct {
        const char16_t *query;
        QStringList best;
    } rows[] = {
        {u"Manali, Himachal Pradesh", {"Manāli, Himachal Pradesh"}},
        {u"manali,him", {"Manāli, Himachal Pradesh"}},
        {u"Manali , TAMIL", {"Manali, Tamil Nadu"}},
        {u"Manali,", {"Manāli, Himachal Pradesh", "Manali, Tamil Nadu"}},
        {u"Manali, Kerala", {}}, // a state, but no Manali there
        {u"Udaipur, Tripura", {"Udaipur, Tripura"}},
        {u"Kalimpong, Крукети", {"Kalimpong, Крукети, West Bengal"}}, // no state: the whole name
        {u"Kalimpong, Крукети, West", {"Kalimpong, Крукети, West Bengal"}},
        {u"Munnar, Nowhere", {}},
        // A later word of the state, its short form, Hindi's, the country.
        {u"Darjiling, Bengal", {"Dārjiling, West Bengal"}},
        {u"Manali, HP", {"Manāli, Himachal Pradesh"}},
        {u"Manali, h.p.", {"Manāli, Himachal Pradesh"}},
        {u"Manali, TN", {"Manali, Tamil Nadu"}},
        {u"मनाली, हि.प्र.", {"Manāli, Himachal Pradesh"}},
        {u"Kathmandu, Nepal", {"Kathmandu, Bagmati Province (Nepal)"}},
        {u"काठमांडू, नेपाल", {"Kathmandu, Bagmati Province (Nepal)"}},
        {u"Kathmandu, India", {}},
        {u"Manali, India", {"Manāli, Himachal Pradesh", "Manali, Tamil Nadu"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.query).toStdString());
        EXPECT_EQ(labels(index, index.bestMatches(row.query)), row.best);
    }
}

TEST(PlaceIndex, BestIsOneNameOrNone)
{
    const PlaceIndex index = fixtureIndex();
    EXPECT_EQ(labels(index, index.bestMatches(u"munn")), QStringList({"Munnar, Kerala"}));
    EXPECT_EQ(labels(index, index.bestMatches(u"blair")),
              QStringList({"Port Blair, Andaman and Nicobar"}));
    EXPECT_EQ(index.bestMatches(u"udai").size(), 3u); // one name, three places
    EXPECT_TRUE(index.bestMatches(u"na").empty());    // Nagar, Nagari, Nagarkot: say which
    // Inside a word is a guess, though one name holds it: the list offers it, no answer takes it.
    EXPECT_TRUE(index.bestMatches(u"jilin").empty());
    EXPECT_EQ(labels(index, index.search(u"jilin", 3)), QStringList({"Dārjiling, West Bengal"}));
}

// A label is shown to the user and may come back as a query, so it must lead to its own place and
// no other. This goes through every fixture place, including those that share names, other names
// or a state.
TEST(PlaceIndex, LabelsAreUnambiguousAndFindTheirPlace)
{
    const PlaceIndex index = fixtureIndex();
    std::set<QString> seen;
    for (int i = 0; i < int(index.places().size()); ++i) {
        const QString label = index.label(i);
        SCOPED_TRACE(label.toStdString());
        // insert() reports false in its second member when the set already holds the label, so two
        // places with one label fail here.
        EXPECT_TRUE(seen.insert(label).second);
        // "New Delhi, Delhi" is the hard case: Delhi lies in the same state and has "New Delhi" as
        // another name. The place whose own name it is must come back alone.
        const std::vector<PlaceMatch> best = index.bestMatches(label);
        ASSERT_EQ(best.size(), 1u);
        EXPECT_EQ(best[0].index, i);
    }
    // Coordinates join the label only where name and state leave a doubt. The Rajasthan Udaipur at
    // 24'58584, 73'71346 is shown rounded to 24.586 and 73.713, and Tripura's Udaipur needs none.
    EXPECT_TRUE(seen.count("Udaipur, Rajasthan (24.586° N 73.713° E)"));
    EXPECT_TRUE(seen.count("Udaipur, Tripura"));
    // A position outside the list, below it or just past its end, gives an empty label and is not
    // an error.
    EXPECT_TRUE(index.label(-1).isEmpty());
    EXPECT_TRUE(index.label(int(index.places().size())).isEmpty());
}

TEST(PlaceIndex, SuggestsNearSpellingsWhenNothingMatches)
{
    const PlaceIndex index = fixtureIndex();
    EXPECT_TRUE(index.search(u"darjeeling", 5).empty());
    const std::vector<PlaceMatch> near = index.suggestions(u"Darjeeling", 3);
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(index.label(near[0].index), "Dārjiling, West Bengal");
    EXPECT_EQ(near[0].kind, PlaceMatchKind::Similar);
    EXPECT_EQ(labels(index, index.suggestions(u"Munar", 3)), QStringList({"Munnar, Kerala"}));
    EXPECT_EQ(labels(index, index.suggestions(u"Manaly, tamil", 3)),
              QStringList({"Manali, Tamil Nadu"}));
    EXPECT_EQ(labels(index, index.suggestions(u"mnaali", 3)).size(), 2); // a swap and an edit
    EXPECT_TRUE(index.suggestions(u"xyzzy", 3).empty()); // nothing near is not a suggestion
    // The place in another state than the one written.
    EXPECT_EQ(labels(index, index.suggestions(u"Munnar, Tamil Nadu", 3)),
              QStringList({"Munnar, Kerala"}));
    EXPECT_TRUE(index.suggestions(u"Munar", 0).empty());
}

// Whatever is typed or pasted must come back as an ordinary result, if need be an empty one. The
// inputs cover empty and blank text, stray commas and brackets, labels with wrong coordinates,
// direction and control characters, halves of surrogate pairs, and very long text.
TEST(PlaceIndex, AnyTextIsJustASearchString)
{
    const PlaceIndex index = fixtureIndex();
    // A real name behind 200000 commas: splitting off the state must cope with a comma at nearly
    // every position.
    QString huge(200000, QLatin1Char(','));
    huge += QStringLiteral("Manali");
    // A single word of 5000 letters, far longer than any name, for the comparison of spellings in
    // suggestions().
    QString bigName = QString(5000, QLatin1Char('m'));
    const QString inputs[] = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral(",,,"),
        QStringLiteral(", Kerala"),
        QStringLiteral("Manali, (32.257° N 77.175° E)"),
        QStringLiteral("Udaipur, Rajasthan (99° N 999° E)"),
        QStringLiteral("Udaipur, Rajasthan ()"),
        QStringLiteral(")("),
        QString::fromUtf16(u"\u202Eilanam\u202C"),
        QString::fromUtf16(u"\x01\x02\x1B[2J"),
        QString::fromUtf16(u"मनाली"),
        QString(QChar(0xD800)) + QStringLiteral("Munnar") + QChar(0xDC00),
        huge,
        bigName,
    };
    for (const QString &input : inputs) {
        // Cut to 40 characters so that a failure does not print the 200000 commas.
        SCOPED_TRACE(input.left(40).toStdString());
        EXPECT_LE(index.search(input, 5).size(), 5u);
        // The result is left aside because the inputs have different right answers. What counts is
        // that the call returns.
        index.bestMatches(input);
        EXPECT_LE(index.suggestions(input, 5).size(), 5u);
    }
    EXPECT_TRUE(index.search(u"", 10).empty());
    EXPECT_TRUE(index.search(u"manali", 0).empty());
    // A negative limit means no results. Turned into an unsigned size, -1 would be a huge limit
    // instead.
    EXPECT_TRUE(index.search(u"manali", -1).empty());
    // A state alone names no place, so it does not list everything in Kerala.
    EXPECT_TRUE(index.bestMatches(u", Kerala").empty());
    // Coordinates in brackets must belong to a place. 99° N fits neither Udaipur in Rajasthan, and
    // the answer is empty, not both of them.
    EXPECT_TRUE(index.bestMatches(u"Udaipur, Rajasthan (99° N 999° E)").empty());
    // The empty index answers nothing.
    const PlaceIndex empty;
    EXPECT_TRUE(empty.search(u"manali", 5).empty());
    EXPECT_TRUE(empty.suggestions(u"manali", 5).empty());
    EXPECT_TRUE(empty.label(0).isEmpty());
}

TEST(PlaceIndex, FindsPlacesByTheirOtherNames)
{
    const PlaceIndex index = fixtureIndex();
    const struct {
        const char16_t *query;
        const char *label;
        const char16_t *alternate; // the name met, "" for the place's own
    } rows[] = {
        {u"Bombay", "Mumbai, Maharashtra", u"Bombay"},
        {u"BOMBAY ", "Mumbai, Maharashtra", u"Bombay"},
        {u"Madras", "Chennai, Tamil Nadu", u"Madras"},
        {u"Poona", "Pune, Maharashtra", u"Poona"}, // not Poonamalle, which it begins
        {u"बम्बई", "Mumbai, Maharashtra", u"बम्बई"},
        {u"शिमला", "Shimla, Himachal Pradesh", u"शिमला"},
        {u"Bombay, Maharashtra", "Mumbai, Maharashtra", u"Bombay"},
        {u"Katmandu", "Kathmandu, Bagmati Province (Nepal)", u"Katmandu"},
        {u"Kathmandu, Bagmati", "Kathmandu, Bagmati Province (Nepal)", u""},
        // A place's own name before the same name as another's: Delhi is also "New Delhi".
        {u"New Delhi", "New Delhi, Delhi", u""},
        // and the Devanagari name it shows in Hindi is its own, though Delhi has it too;
        {u"नई दिल्ली", "New Delhi, Delhi", u"नई दिल्ली"},
        // a nasal written as an anusvara meets the half म of GeoNames' spelling.
        {u"बंबई", "Mumbai, Maharashtra", u"बम्बई"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.query).toStdString());
        const PlaceResolution found = index.resolve(row.query);
        ASSERT_EQ(labels(index, found.best), QStringList({row.label}));
        EXPECT_EQ(found.best[0].alternate, QString::fromUtf16(row.alternate));
        EXPECT_EQ(found.best[0].kind, PlaceMatchKind::Exact);
        EXPECT_TRUE(found.others.empty());
    }
    EXPECT_EQ(labels(index, index.search(u"poona", 3)),
              QStringList({"Pune, Maharashtra", "Poonamalle, Tamil Nadu"}));
    EXPECT_EQ(labels(index, index.search(u"new delhi", 3)),
              QStringList({"New Delhi, Delhi", "Delhi, Delhi"}));
    // An other name counts whole or at a word's beginning, not inside.
    EXPECT_TRUE(index.search(u"ombay", 3).empty());
    EXPECT_EQ(labels(index, index.search(u"bomb", 3)), QStringList({"Mumbai, Maharashtra"}));

    const Place &kathmandu = index.bestMatches(u"Kathmandu").at(0).place;
    EXPECT_EQ(kathmandu.country, "NP");
    EXPECT_FALSE(kathmandu.hasOpenSeries());
    EXPECT_EQ(kathmandu.devanagari, QString::fromUtf16(u"काठमांडू"));
    EXPECT_EQ(kathmandu.rank, PlaceRank::Capital);
    EXPECT_TRUE(index.bestMatches(u"Pune").at(0).place.hasOpenSeries());
    EXPECT_TRUE(index.bestMatches(u"Munnar").at(0).place.devanagari.isEmpty());
}

TEST(PlaceIndex, ASharedOtherNameGoesToAFarMoreImportantPlaceElseListsThem)
{
    const PlaceIndex index = fixtureIndex();
    // Simla: Shimla is a state capital, Jutogh and Dagshai villages that GeoNames also calls so.
    const PlaceResolution simla = index.resolve(u"simla");
    EXPECT_EQ(labels(index, simla.best), QStringList({"Shimla, Himachal Pradesh"}));
    QStringList others;
    for (const int place : simla.others)
        others << index.label(place);
    EXPECT_EQ(others, QStringList({"Dagshai, Himachal Pradesh", "Jutogh, Himachal Pradesh"}));
    // The list shows all three, most important first.
    EXPECT_EQ(labels(index, index.search(u"Simla", 5)),
              QStringList({"Shimla, Himachal Pradesh", "Dagshai, Himachal Pradesh",
                           "Jutogh, Himachal Pradesh"}));

    // The name of a village that is also a city's former name: both, the city first, and the
    // list in that order; Vadodara is not taken for Baroda nor the village for Vadodara.
    EXPECT_EQ(labels(index, index.resolve(u"Baroda").best),
              QStringList({"Vadodara, Gujarat", "Baroda, Madhya Pradesh"}));
    EXPECT_TRUE(index.resolve(u"Baroda").others.empty());
    EXPECT_EQ(labels(index, index.search(u"Baroda", 3)),
              QStringList({"Vadodara, Gujarat", "Baroda, Madhya Pradesh"}));
    EXPECT_EQ(labels(index, index.resolve(u"Baroda, Madhya").best),
              QStringList({"Baroda, Madhya Pradesh"}));

    // Without a place ten times the next, or a capital among villages, they are namesakes.
    const struct {
        const char *name;
        PlaceRank firstRank;
        uint32_t first;
        uint32_t second;
        size_t best;
    } rows[] = {
        {"four times", PlaceRank::Place, 20000, 5000, 2},
        {"ten times", PlaceRank::Place, 50000, 5000, 1},
        {"unknown beside a small town", PlaceRank::Place, 4000, 0, 2},
        {"unknown beside a town", PlaceRank::Place, 5000, 0, 1},
        {"state capital", PlaceRank::StateCapital, 6000, 5000, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PlaceFile file;
        file.source = "fixture";
        file.states = {"Bihar"};
        file.countries = {"IN"};
        file.places = {
            record(u"Alpha", 0, 25'00000, 85'00000, {u"Twin"}, row.firstRank, row.first),
            record(u"Beta", 0, 26'00000, 86'00000, {u"Twin"}, PlaceRank::Place, row.second)};
        const PlaceIndex twins(file);
        const PlaceResolution found = twins.resolve(u"Twin");
        ASSERT_EQ(found.best.size(), row.best);
        EXPECT_EQ(found.best[0].place.name, "Alpha");
        EXPECT_EQ(found.others.size(), 2 - row.best);
    }
}

// A Devanagari query is first compared with the Devanagari names in the data. If none fits, it is
// read as Latin letters and compared loosely with the Latin names, which is how मनाली finds both
// Manalis though neither record has a Devanagari name.
TEST(PlaceIndex, ReadsDevanagariAgainstTheLatinNames)
{
    const PlaceIndex index = fixtureIndex();
    const struct {
        const char16_t *query;
        QStringList best;
    } rows[] = {
        // No Devanagari name in the data: found by the reading.
        {u"मनाली", {"Manāli, Himachal Pradesh", "Manali, Tamil Nadu"}},
        {u"दार्जिलिंग", {"Dārjiling, West Bengal"}},
        {u"मुन्नार", {"Munnar, Kerala"}},
        {u"उदयपुर, त्रिपुरा", {}}, // the state stays Latin
        {u"मुन्नार, Kerala", {"Munnar, Kerala"}},
        // A Devanagari name of the data first: शिमला is Shimla's, not the villages' Simla.
        {u"शिमला", {"Shimla, Himachal Pradesh"}},
        {u"पुणे", {"Pune, Maharashtra"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.query).toStdString());
        EXPECT_EQ(labels(index, index.bestMatches(row.query)), row.best);
    }
    // Typed a letter at a time, the place comes first before the word is whole.
    EXPECT_EQ(index.label(index.search(u"दार्जि", 3).at(0).index), "Dārjiling, West Bengal");
    // Here the beginning of a Devanagari name in the data is enough. at() throws on an empty list,
    // which gtest reports as a failure, where [] would be undefined.
    EXPECT_EQ(index.label(index.search(u"शिम", 3).at(0).index), "Shimla, Himachal Pradesh");
    // A misspelt Devanagari name is measured by its reading.
    EXPECT_EQ(labels(index, index.suggestions(u"मुनार", 3)), QStringList({"Munnar, Kerala"}));
}

// "Bombey" is one letter away from Mumbai's other name and far from "Mumbai" itself, so
// suggestions have to measure the other names too.
TEST(PlaceIndex, SuggestsNearOtherNames)
{
    const PlaceIndex index = fixtureIndex();
    ASSERT_TRUE(index.search(u"Bombey", 3).empty());
    const std::vector<PlaceMatch> near = index.suggestions(u"Bombey", 3);
    ASSERT_EQ(labels(index, near), QStringList({"Mumbai, Maharashtra"}));
    // The match tells which name came near, so that the user can see why Mumbai is offered for
    // "Bombey".
    EXPECT_EQ(near[0].alternate, "Bombay");
    // Equally near: the more important first.
    EXPECT_EQ(labels(index, index.suggestions(u"Simle", 3)).first(), "Shimla, Himachal Pradesh");
}

TEST(PlaceDevanagari, ReadsLettersAndLoosensSpellings)
{
    const struct {
        const char16_t *devanagari;
        const char *reading;
    } readings[] = {
        {u"दार्जिलिंग", "daarjiling"},
        {u"शिमला", "shimalaa"},
        {u"मनाली", "manaalii"},
        {u"कोलकाता", "kolakaataa"}, // letter by letter: the a of ल is written, if not said
        {u"ड़ ज़", "r z"},            // nukta forms, by sign
        {u"ड़", "r"},                // and precomposed
        {u"अमृतसर", "amritasar"},    // no inherent a at the end
        {u"दुःख", "duhkh"},
        {u"१२", "12"},
        {u"Goa", "Goa"},
    };
    for (const auto &row : readings) {
        SCOPED_TRACE(row.reading);
        EXPECT_EQ(devanagariToLatin(QString::fromUtf16(row.devanagari)), row.reading);
    }
    const struct {
        const char *latin;
        const char16_t *devanagari;
    } same[] = {
        {"darjeeling", u"दार्जिलिंग"},
        {"darjiling", u"दार्जिलिंग"},
        {"kolkata", u"कोलकाता"},
        {"shimla", u"शिमला"},
        {"manali", u"मनाली"},
        {"ambala", u"अंबाला"},
        {"varanasi", u"वाराणसी"},
        {"vadodara", u"वडोदरा"},
        {"chandigarh", u"चंडीगढ़"},
        {"warangal", u"वरंगल"},
        {"pune", u"पुणे"},
        {"firozpur", u"फ़िरोज़पुर"},
        {"ooty", u"ऊटी"}, // an English y for ई
    };
    for (const auto &row : same) {
        SCOPED_TRACE(row.latin);
        EXPECT_EQ(looseLatinKey(
                      foldPlaceText(QString::fromUtf16(row.devanagari).isEmpty()
                                        ? QString()
                                        : devanagariToLatin(QString::fromUtf16(row.devanagari)))),
                  looseLatinKey(QString::fromLatin1(row.latin)));
    }
    EXPECT_EQ(looseLatinKey(u"calcutta"), "klkut");
    EXPECT_NE(looseLatinKey(u"shimla"), looseLatinKey(u"manali"));
    EXPECT_TRUE(hasDevanagari(u"Pune पुणे"));
    EXPECT_FALSE(hasDevanagari(u"Pune ।")); // a danda is no letter
}

} // namespace
