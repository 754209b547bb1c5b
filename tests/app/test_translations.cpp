// SPDX-License-Identifier: MIT
// The Hindi translation file against the English one, which lists every source text: each text
// has a finished translation that keeps its placeholders and its accelerator, in the terms of
// the glossary beside it.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or a plural form each
    bool finished = false;
};

using Key = std::tuple<QString, QString, QString>;

Key keyOf(const Message &m)
{
    return {m.context, m.source, m.comment};
}

std::string where(const Message &m)
{
    return (m.context + " \"" + m.source + "\"").toStdString();
}

// The messages of a .ts file by context, source and comment; error says what went wrong.
std::map<Key, Message> readTs(const QString &path, QString &error)
{
    std::map<Key, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message"))
            messages[keyOf(message)] = message;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message.context = context;
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Unfinished, vanished and obsolete translations are not shown.
            message.finished = xml.attributes().value("type").isEmpty();
            if (!numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        error = path + ": " + xml.errorString();
    return messages;
}

const QString kDir = QStringLiteral(QUADRIVO_TRANSLATIONS_DIR);

class HindiTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        english = readTs(kDir + "/quadrivo_en.ts", error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        hindi = readTs(kDir + "/quadrivo_hi.ts", error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_FALSE(english.empty());
    }

    std::map<Key, Message> english;
    std::map<Key, Message> hindi;
};

// %1 … %99 and %n, with or without L.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern("%L?([1-9][0-9]?|n)");
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAccelerator(QString text)
{
    text.remove(QLatin1String("&&"));
    static const QRegularExpression accelerator("&[^\\s&]");
    return text.contains(accelerator);
}

} // namespace

TEST_F(HindiTranslation, EverySourceTextHasAFinishedTranslation)
{
    for (const auto &[key, source] : english) {
        const auto it = hindi.find(key);
        ASSERT_NE(it, hindi.end()) << "no Hindi for " << where(source);
        const Message &translated = it->second;
        EXPECT_TRUE(translated.finished) << where(source);
        EXPECT_FALSE(translated.translations.isEmpty()) << where(source);
        for (const QString &text : translated.translations)
            EXPECT_FALSE(text.trimmed().isEmpty()) << where(source);
    }
    // Both files follow the sources together: a Hindi text the English file lacks is stale.
    for (const auto &[key, translated] : hindi)
        EXPECT_TRUE(english.count(key)) << "no source text for " << where(translated);
}

TEST_F(HindiTranslation, KeepsPlaceholdersAndAccelerators)
{
    for (const auto &[key, translated] : hindi) {
        for (const QString &text : translated.translations) {
            SCOPED_TRACE(where(translated) + " -> " + text.toStdString());
            EXPECT_EQ(placeholders(text).join(' ').toStdString(),
                      placeholders(translated.source).join(' ').toStdString());
            EXPECT_EQ(hasAccelerator(text), hasAccelerator(translated.source));
        }
    }
}

namespace {

struct Term {
    QString english; // as the glossary writes it; matched as a word, plural -s or -es too
    QString hindi;   // what every translation of a text with the term holds
};

// The rows of the glossary's table under "## Terms".
std::vector<Term> glossaryTerms(QString &error)
{
    std::vector<Term> terms;
    QFile file(kDir + "/glossary_hi.md");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return terms;
    }
    bool inTerms = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('#')) {
            inTerms = line.trimmed() == QLatin1String("## Terms");
            continue;
        }
        if (!inTerms || !line.startsWith('|'))
            continue;
        const QStringList cells = line.split('|');
        if (cells.size() < 4)
            continue;
        const QString english = cells[1].trimmed().remove('`');
        const QString hindi = cells[2].trimmed();
        if (english.isEmpty() || english == QLatin1String("English") || english.startsWith('-'))
            continue;
        terms.push_back({english, hindi});
    }
    return terms;
}

} // namespace

TEST_F(HindiTranslation, UsesTheGlossarysTerms)
{
    QString error;
    std::vector<Term> terms = glossaryTerms(error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(terms.size(), 20u);
    // Longer terms first: "index map" takes its words before "map" can.
    std::stable_sort(terms.begin(), terms.end(), [](const Term &a, const Term &b) {
        return a.english.size() > b.english.size();
    });
    // Option names (--scale) and names of values (NUMBER, LAT) are not words to translate.
    static const QRegularExpression notWords("--[\\w-]+|\\b[A-Z]{3,}\\b");
    for (const auto &[key, translated] : hindi) {
        if (!translated.context.startsWith(QLatin1String("quadrivo::")) &&
            !QStringList{"CommandLine", "FileFailure", "Handout", "Headless", "StepPlan"}.contains(
                translated.context))
            continue; // the toolkit's own texts
        QString source = translated.source;
        source.remove('&').replace(notWords, " ");
        for (const Term &term : terms) {
            QString pattern = QRegularExpression::escape(term.english);
            pattern.replace("\\ ", "[\\s-]");
            const QRegularExpression word("\\b" + pattern + "(s|es)?\\b",
                                          QRegularExpression::CaseInsensitiveOption);
            if (!source.contains(word))
                continue;
            source.replace(word, " ");
            for (const QString &text : translated.translations)
                EXPECT_TRUE(text.contains(term.hindi))
                    << where(translated) << ": \"" << term.english.toStdString() << "\" is \""
                    << term.hindi.toStdString() << "\", not in \"" << text.toStdString() << "\"";
        }
    }
}

// The memo's sentences as a Hindi reader expects them: each ends with the danda, even where the
// English has no full stop, and a range of letters or numbers ("S से X", "1 से 16") is held
// together by no-break spaces so that no letter stands alone at a line's end.
TEST_F(HindiTranslation, MemoSentencesEndWithTheDandaAndKeepRangesTogether)
{
    static const QRegularExpression brokenRange("\\b[A-Z0-9]+ से [A-Z0-9]+\\b");
    int sentences = 0;
    for (const auto &[key, translated] : hindi) {
        if (translated.context != QLatin1String("StepPlan"))
            continue;
        // A step's label is a heading ("Find 1:1M Sheet Number"), no sentence.
        const bool sentence = translated.source.count(' ') >= 8;
        for (const QString &text : translated.translations) {
            SCOPED_TRACE(where(translated) + " -> " + text.toStdString());
            if (sentence) {
                ++sentences;
                EXPECT_TRUE(text.endsWith(QString::fromUtf8("।")) || text.endsWith('?'));
            }
            EXPECT_FALSE(text.contains(brokenRange));
        }
    }
    EXPECT_GT(sentences, 30);
}

// A point read in Hindi names its hemispheres उ. पू. द. प., as the rest of the Hindi does and as
// the paste reader takes them back: no N or E after a degree, minute or second sign.
TEST_F(HindiTranslation, PointsNameTheirHemispheresInHindi)
{
    static const QRegularExpression latinHemisphere("[°'\"″′] ?[NSEW]\\b");
    for (const auto &[key, translated] : hindi)
        for (const QString &text : translated.translations)
            EXPECT_FALSE(text.contains(latinHemisphere))
                << where(translated) << " -> " << text.toStdString();
}

// The windows wrap their texts: a range of values ("0 से 59", "4° और 8°") is held together by
// no-break spaces there, and a value keeps its hemisphere ("22° 36' 11" उ."), so that no number
// or उ. stands alone at a line's start or end. The command line's texts go to a terminal and a
// script, and the handout's lines are wide, where ordinary spaces serve.
TEST_F(HindiTranslation, TheWindowsKeepTheirRangesTogether)
{
    static const QRegularExpression brokenRange("(%[1-9]|\\d)[°'\"]* (से|और) (%[1-9]|\\d)");
    static const QRegularExpression looseHemisphere("(%[1-9]|\\d[°'\"])[°'\"]* (उ|पू|द|प)\\.");
    int ranges = 0;
    for (const auto &[key, translated] : hindi) {
        const bool window = translated.context.startsWith(QLatin1String("quadrivo::"));
        if (!window && !QStringList{"Handout", "StepPlan"}.contains(translated.context))
            continue;
        for (const QString &text : translated.translations) {
            SCOPED_TRACE(where(translated) + " -> " + text.toStdString());
            ranges += text.count(QString::fromUtf8("\u00a0से\u00a0"));
            EXPECT_FALSE(text.contains(brokenRange));
            if (window) {
                EXPECT_FALSE(text.contains(looseHemisphere));
            }
        }
    }
    EXPECT_GT(ranges, 3);
}

// A count says 1 in the singular: each text with %n carries its own forms in both files (the
// English source is the plural, so without them English says "1 sheets" too), and in Hindi the
// singular differs from the plural ("1 शीट", "2 शीटें").
TEST_F(HindiTranslation, CountsHaveTheirSingularInBothLanguages)
{
    int counts = 0;
    for (const auto &[key, source] : english) {
        if (!source.source.contains(QLatin1String("%n")))
            continue;
        ++counts;
        SCOPED_TRACE(where(source));
        EXPECT_TRUE(source.finished);
        ASSERT_EQ(source.translations.size(), 2);
        for (const QString &form : source.translations)
            EXPECT_TRUE(form.contains(QLatin1String("%n"))) << form.toStdString();
        const Message &translated = hindi.at(key);
        ASSERT_EQ(translated.translations.size(), 2);
        EXPECT_NE(translated.translations[0], translated.translations[1]);
    }
    EXPECT_GT(counts, 8);
}
