// SPDX-License-Identifier: MIT
// One keystroke of the place search over the whole compiled-in index, as the search list does it
// (the matches, and the nearest spellings when there are none): every prefix of the longest
// names, of the commonest beginnings, of former and Devanagari names and of misspellings, each
// timed as the median of its repeats; prints the worst and the median keystroke, the index's
// load, and the command line's answers.
#include "places/place_index.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quadrivo;

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Median of the repeats of one call [µs].
double timeCall(int repeats, const std::function<void()> &call)
{
    std::vector<double> samples;
    for (int r = 0; r < repeats; ++r) {
        const auto start = Clock::now();
        call();
        samples.push_back(microseconds(Clock::now() - start));
    }
    std::nth_element(samples.begin(), samples.begin() + repeats / 2, samples.end());
    return samples[static_cast<size_t>(repeats / 2)];
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = 21;

    PlaceIndex index;
    QString error;
    const auto loadStart = Clock::now();
    if (!PlaceIndex::loadResource(index, &error)) {
        std::fprintf(stderr, "place_search: %s\n", qPrintable(error));
        return 1;
    }
    const double loadUs = microseconds(Clock::now() - loadStart);

    // The five longest names and the commonest beginnings, typed a letter at a time.
    std::vector<QString> names;
    for (const Place &place : index.places())
        names.push_back(place.name);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    names.resize(5);
    for (const char *common : {"Ra", "Sri", "Kal", "Man", "Cha", "Ba", "Pa", "Ko"})
        names.push_back(QString::fromLatin1(common));
    for (const char16_t *typed : {u"Manali, Himachal Pradesh", u"Trivandrum", u"Ootacamund",
                                  u"Simla", u"Darjeling", u"Thiruvananthapuramm", u"दार्जिलिंग",
                                  u"शिमला", u"मनाली", u"तिरुवनन्तपुरम", u"Kathmandu, Bagmati"})
        names.push_back(QString::fromUtf16(typed));

    std::vector<double> keystrokes;
    QString worstQuery;
    double worst = 0;
    for (const QString &name : names)
        for (qsizetype length = 1; length <= name.size(); ++length) {
            const QString typed = name.first(length);
            // The list's work: up to 12 matches, else up to 6 near spellings.
            const double us = timeCall(repeats, [&] {
                if (index.search(typed, 12).empty())
                    index.suggestions(typed, 6);
            });
            keystrokes.push_back(us);
            if (us > worst)
                worst = us, worstQuery = typed;
        }

    std::printf("place index: %zu places, loaded in %.1f ms\n", index.places().size(),
                loadUs / 1000);
    std::printf("search, one keystroke (%zu keystrokes, median of %d runs each): median %.0f us, "
                "worst %.0f us (\"%s\"); a frame is 16,667 us\n",
                keystrokes.size(), repeats, median(keystrokes), worst, qPrintable(worstQuery));
    std::printf("bestMatches(\"Manali\") %.1f us, (\"Poona\") %.1f us, (\"शिमला\") %.1f us; "
                "suggestions(\"Darjeling\") %.0f us, (\"मुनार\") %.0f us\n",
                timeCall(repeats, [&] { index.bestMatches(u"Manali"); }),
                timeCall(repeats, [&] { index.bestMatches(u"Poona"); }),
                timeCall(repeats, [&] { index.bestMatches(u"शिमला"); }),
                timeCall(repeats, [&] { index.suggestions(u"Darjeling", 6); }),
                timeCall(repeats, [&] { index.suggestions(u"मुनार", 6); }));
    return 0;
}
