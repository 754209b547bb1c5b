// SPDX-License-Identifier: MIT
#include "session/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace quadrivo {

namespace {

// The translator installLanguage owns: a child of the application under this name, carrying
// the code of its language.
const char *const kTranslatorName = "quadrivo-translation";
// Holds the enum value as an int, not the text "hi" or "en"; languageInUse casts it straight back.
const char *const kLanguageProperty = "quadrivoLanguage";

// Null when no translation is in place, which callers read as English. The search by name leaves
// other translators of the application alone.
QTranslator *installedTranslator(const QCoreApplication &application)
{
    return application.findChild<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly);
}

// Calls take(index, value, count) for each --lang option from index first on, count being the
// arguments it takes up. Stops at "--", after which everything is a positional argument.
template <typename Take>
void forEachLanguageOption(const QStringList &arguments, qsizetype first, Take take)
{
    for (qsizetype i = first; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return;
        if (argument == QLatin1String("--lang")) {
            // A last "--lang" with no value is not passed to take, so withoutLanguageOption leaves
            // it among the arguments.
            if (i + 1 < arguments.size()) {
                take(i, arguments[i + 1], 2);
                // Steps over the value so that it is not read as an option itself: in "--lang --
                // x" the "--" is the value and does not end the scan.
                ++i;
            }
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            // 7 is the length of "--lang=", so "--lang=hi" yields "hi" and takes up one argument.
            take(i, argument.mid(7), 1);
        }
    }
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::Hindi ? QStringLiteral("hi") : QStringLiteral("en");
}

std::optional<Language> languageFromCode(const QString &code)
{
    const QString lower = code.toLower();
    if (lower == QLatin1String("hi"))
        return Language::Hindi;
    if (lower == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void rememberLanguage(QSettings &settings, Language language)
{
    settings.setValue(kLanguageSettingKey, languageCode(language));
}

Language chooseLanguage(const QStringList &arguments, const QSettings &settings,
                        const QLocale &locale)
{
    std::optional<Language> given;
    forEachLanguageOption(arguments, 1, [&](qsizetype, const QString &value, int) {
        // Only a readable value replaces an earlier one: "--lang hi --lang xx" still gives Hindi.
        if (const auto language = languageFromCode(value))
            given = language;
    });
    if (given)
        return *given;
    // A missing or unknown stored value reads as no language, so the choice passes on to the
    // locale.
    if (const auto remembered = languageFromCode(settings.value(kLanguageSettingKey).toString()))
        return *remembered;
    // "hi-IN", "hi", "en-GB": the first the program has texts for decides.
    for (const QString &uiLanguage : locale.uiLanguages()) {
        if (const auto language = languageFromCode(uiLanguage.section(QLatin1Char('-'), 0, 0)))
            return *language;
    }
    return Language::English;
}

QStringList withoutLanguageOption(const QStringList &arguments)
{
    // Options are marked first and copied afterwards, so the indexes stay valid during the scan.
    // From "--lang hi --lang xx" the first pair is dropped and the second stays for the command
    // line to refuse.
    QList<bool> dropped(arguments.size(), false);
    forEachLanguageOption(arguments, 0, [&](qsizetype index, const QString &value, int count) {
        if (languageFromCode(value)) {
            for (int i = 0; i < count; ++i)
                dropped[index + i] = true;
        }
    });
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!dropped[i])
            kept << arguments[i];
    }
    return kept;
}

bool installLanguage(QCoreApplication &application, Language language)
{
    // The old translator goes before the new one is loaded. If loading fails, none is left, so the
    // texts fall back to the English source and languageInUse agrees with them.
    if (QTranslator *previous = installedTranslator(application)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    // English is the source: its file carries only what English itself needs (plural forms).
    auto translator = std::make_unique<QTranslator>();
    // English counts as installed even without its file, since the source texts are already
    // English. On this return the unique_ptr frees the translator.
    if (!translator->load("quadrivo_" + languageCode(language), ":/i18n"))
        return language == Language::English;
    translator->setObjectName(kTranslatorName);
    translator->setProperty(kLanguageProperty, QVariant::fromValue(int(language)));
    QCoreApplication::installTranslator(translator.get());
    // Ownership passes to the application here, which also makes the translator a direct child,
    // where installedTranslator looks for it on the next call.
    translator.release()->setParent(&application);
    return true;
}

Language languageInUse()
{
    const QCoreApplication *application = QCoreApplication::instance();
    const QTranslator *translator = application ? installedTranslator(*application) : nullptr;
    if (!translator)
        return Language::English;
    return Language(translator->property(kLanguageProperty).toInt());
}

} // namespace quadrivo
