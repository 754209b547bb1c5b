// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QSettings;

namespace quadrivo {

// The languages the program's texts come in; English is the source language.
enum class Language { English, Hindi };

// "en" or "hi": what --lang takes and the remembered choice holds.
QString languageCode(Language language);
// Reads a code in any case; nothing for a code the program has no texts for.
std::optional<Language> languageFromCode(const QString &code);

// The settings key of the learner's remembered choice (under the program's organisation and
// application names).
inline constexpr char kLanguageSettingKey[] = "language";
void rememberLanguage(QSettings &settings, Language language);

// The language the program starts in: --lang LANG or --lang=LANG in arguments (arguments[0] is
// the program; the last one given counts), else the remembered choice, else the locale's first
// user-interface language that is Hindi or English, else English. A value that names no
// language is passed over; the command line itself refuses a bad --lang.
Language chooseLanguage(const QStringList &arguments, const QSettings &settings,
                        const QLocale &locale);

// arguments without each --lang option that names a language (and its value), so that
// "--lang hi" alone still means the window.
QStringList withoutLanguageOption(const QStringList &arguments);

// Shows the program's texts (and the toolkit's texts it carries) in language from now on,
// replacing the translation installed before. Returns false when the translation could not be
// loaded; the texts are English then.
bool installLanguage(QCoreApplication &application, Language language);

// The language installLanguage last put in place; English before any.
Language languageInUse();

} // namespace quadrivo
