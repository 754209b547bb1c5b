// SPDX-License-Identifier: MIT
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

// A handful of places with the traps the real index holds: namesakes in two states and in one,
// diacritics, a name with a comma, names that begin, contain and equal the same word.
PlaceIndex fixtureIndex()
{
    PlaceFile file;
    file.source = "fixture";
    file.states = {"Himachal Pradesh", "Tamil Nadu",  "West Bengal",
                   "Kerala",           "Rajasthan",   "Tripura",
                   "Maharashtra",      "Uttarakhand", "Andaman and Nicobar"};
    file.places = {
        {QStringLiteral("Manāli"), 0, 32'25740, 77'17481},
        {QStringLiteral("Manali"), 1, 13'16667, 80'26667},
        {QStringLiteral("Chinnamanali"), 1, 11'39428, 78'08411},
        {QStringLiteral("Dārjiling"), 2, 27'03333, 88'26667},
        {QStringLiteral("Kalimpong, Крукети"), 2, 27'05623, 88'46207},
        {QStringLiteral("Munnar"), 3, 10'08818, 77'06239},
        {QStringLiteral("Udaipur"), 4, 27'72297, 75'47178},
        {QStringLiteral("Udaipur"), 4, 24'58584, 73'71346},
        {QStringLiteral("Udaipur"), 5, 23'53333, 91'48333},
        {QStringLiteral("Nagarkot"), 0, 32'10000, 76'30000},
        {QStringLiteral("Nagar"), 0, 31'90000, 77'10000},
        {QStringLiteral("Ahmed Nagar"), 6, 19'08333, 74'73333},
        {QStringLiteral("Nagari"), 1, 13'32000, 79'58000},
        {QStringLiteral("Rāmnagar"), 7, 29'39000, 79'12000},
        {QStringLiteral("Port Blair"), 8, 11'66613, 92'74635},
    };
    return PlaceIndex(file);
}

QStringList labels(const PlaceIndex &index, const std::vector<PlaceMatch> &matches)
{
    QStringList out;
    for (const PlaceMatch &match : matches)
        out << index.label(match.index);
    return out;
}

TEST(PlaceFold, FoldsCaseMarksAndSeparators)
{
    const struct {
        const char16_t *text;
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
    };
    for (const auto &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(foldPlaceText(text), QString::fromUtf16(row.key));
    }
}

TEST(PlaceFold, LongTextsAreCut)
{
    EXPECT_EQ(foldPlaceText(QString(100000, QLatin1Char('A'))).size(), kFoldKeyLimit);
    // Cut in the middle of a pair: the half is dropped, not kept.
    QString pairs;
    for (int i = 0; i < 200; ++i)
        pairs += QString::fromUtf16(u"\U0001F5FA");
    const QString key = foldPlaceText(pairs + QStringLiteral("x"));
    EXPECT_TRUE(key.isEmpty()) << key.size(); // the map symbol is no letter
    QString letters;
    for (int i = 0; i < 200; ++i)
        letters += QString::fromUtf16(u"\U00010400"); // Deseret capital, folds to small
    const QString folded = foldPlaceText(letters);
    EXPECT_LE(folded.size(), kFoldKeyLimit);
    EXPECT_FALSE(folded.back().isHighSurrogate());
}

TEST(PlaceIndex, RanksExactThenPrefixThenWordStartThenInfix)
{
    const PlaceIndex index = fixtureIndex();
    const std::vector<PlaceMatch> found = index.search(u"NAGAR", 10);
    const QStringList expected = {"Nagar, Himachal Pradesh", "Nagari, Tamil Nadu",
                                  "Nagarkot, Himachal Pradesh", "Ahmed Nagar, Maharashtra",
                                  "Rāmnagar, Uttarakhand"};
    EXPECT_EQ(labels(index, found), expected);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].kind, PlaceMatchKind::Exact);
    EXPECT_EQ(found[1].kind, PlaceMatchKind::Prefix);
    EXPECT_EQ(found[3].kind, PlaceMatchKind::WordStart);
    EXPECT_EQ(found[4].kind, PlaceMatchKind::Infix);
    // The limit keeps the best.
    EXPECT_EQ(labels(index, index.search(u"nagar", 2)), expected.mid(0, 2));
}

TEST(PlaceIndex, IgnoresCaseAndDiacriticsAndTellsNamesakesByState)
{
    const PlaceIndex index = fixtureIndex();
    for (const char16_t *query : {u"manali", u"MANĀLI", u"Manali", u" manali "}) {
        SCOPED_TRACE(QString::fromUtf16(query).toStdString());
        const std::vector<PlaceMatch> best = index.bestMatches(query);
        // Equal folded names are ordered by the name as written.
        EXPECT_EQ(labels(index, best),
                  QStringList({"Manali, Tamil Nadu", "Manāli, Himachal Pradesh"}));
        ASSERT_EQ(best.size(), 2u);
        EXPECT_EQ(best[1].place.state, "Himachal Pradesh");
        EXPECT_EQ(best[1].place.name, "Manāli");
        EXPECT_DOUBLE_EQ(best[1].place.latitude, 32.2574);
        EXPECT_DOUBLE_EQ(best[1].place.longitude, 77.17481);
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
        {u"Manali,", {"Manali, Tamil Nadu", "Manāli, Himachal Pradesh"}},
        {u"Manali, Kerala", {}}, // a state, but no Manali there
        {u"Udaipur, Tripura", {"Udaipur, Tripura"}},
        {u"Kalimpong, Крукети", {"Kalimpong, Крукети, West Bengal"}}, // no state: the whole name
        {u"Kalimpong, Крукети, West", {"Kalimpong, Крукети, West Bengal"}},
        {u"Munnar, Nowhere", {}},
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
}

TEST(PlaceIndex, LabelsAreUnambiguousAndFindTheirPlace)
{
    const PlaceIndex index = fixtureIndex();
    std::set<QString> seen;
    for (int i = 0; i < int(index.places().size()); ++i) {
        const QString label = index.label(i);
        SCOPED_TRACE(label.toStdString());
        EXPECT_TRUE(seen.insert(label).second);
        const std::vector<PlaceMatch> best = index.bestMatches(label);
        ASSERT_EQ(best.size(), 1u);
        EXPECT_EQ(best[0].index, i);
    }
    EXPECT_TRUE(seen.count("Udaipur, Rajasthan (24.586° N 73.713° E)"));
    EXPECT_TRUE(seen.count("Udaipur, Tripura"));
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
    EXPECT_TRUE(index.suggestions(u"Munar", 0).empty());
}

TEST(PlaceIndex, AnyTextIsJustASearchString)
{
    const PlaceIndex index = fixtureIndex();
    QString huge(200000, QLatin1Char(','));
    huge += QStringLiteral("Manali");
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
        SCOPED_TRACE(input.left(40).toStdString());
        EXPECT_LE(index.search(input, 5).size(), 5u);
        index.bestMatches(input);
        EXPECT_LE(index.suggestions(input, 5).size(), 5u);
    }
    EXPECT_TRUE(index.search(u"", 10).empty());
    EXPECT_TRUE(index.search(u"manali", 0).empty());
    EXPECT_TRUE(index.search(u"manali", -1).empty());
    EXPECT_TRUE(index.bestMatches(u", Kerala").empty());
    EXPECT_TRUE(index.bestMatches(u"Udaipur, Rajasthan (99° N 999° E)").empty());
    // The empty index answers nothing.
    const PlaceIndex empty;
    EXPECT_TRUE(empty.search(u"manali", 5).empty());
    EXPECT_TRUE(empty.suggestions(u"manali", 5).empty());
    EXPECT_TRUE(empty.label(0).isEmpty());
}

} // namespace
