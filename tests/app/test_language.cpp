// SPDX-License-Identifier: MIT
#include "cli/command_line.h"
#include "export/file_failure.h"
#include "session/language.h"
#include "support/command_line_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// Checks how the interface language is chosen, remembered and installed, and that the program's
// messages then appear in it. Some tests call the functions in this process with settings in
// temporary folders; others start the built program in an environment they control and read its
// output, exit code and files. Tables of rows drive them, and each row's name or content is traced
// so a failure can be placed. The in-process tests share one application-wide translation, so
// those that switch it end in English, which later tests count on.
const char *name(Language language)
{
    return language == Language::Hindi ? "Hindi" : "English";
}

} // namespace

TEST(Language, ChosenByOptionThenRememberedChoiceThenLocale)
{
    struct Row {
        const char *name;
        QStringList arguments; // after the program
        const char *remembered;
        const char *locale;
        Language expected;
    };
    // Each row lets one source win over the others. With "--lang fr" the option is passed over,
    // and the remembered hi beats the en_US locale. After "--" the words are no longer options, so
    // "--lang en" is ignored and the hi_IN locale decides.
    const Row rows[] = {
        {"HindiLocale", {}, "", "hi_IN", Language::Hindi},
        {"EnglishLocale", {}, "", "en_IN", Language::English},
        {"OtherLocaleIsEnglish", {}, "", "de_DE", Language::English},
        {"MarathiIsNotHindi", {}, "", "mr_IN", Language::English},
        {"RememberedOverLocale", {}, "en", "hi_IN", Language::English},
        {"RememberedHindi", {}, "hi", "en_US", Language::Hindi},
        {"OptionOverRemembered", {"--lang", "en"}, "hi", "hi_IN", Language::English},
        {"OptionWithEquals", {"--lang=hi"}, "en", "en_US", Language::Hindi},
        {"OptionInAnyCase", {"--lang", "HI"}, "", "en_US", Language::Hindi},
        {"OptionWithACommand", {"--bounds", "45H", "--lang", "hi"}, "en", "en_US", Language::Hindi},
        {"LastOptionCounts", {"--lang", "hi", "--lang", "en"}, "", "hi_IN", Language::English},
        {"BadOptionPassedOver", {"--lang", "fr"}, "hi", "en_US", Language::Hindi},
        {"OptionWithoutValue", {"--sheet", "--lang"}, "", "hi_IN", Language::Hindi},
        {"PositionalAfterDoubleDash", {"--", "--lang", "en"}, "", "hi_IN", Language::Hindi},
        {"BadRememberedPassedOver", {}, "klingon", "hi_IN", Language::Hindi},
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    int file = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A file of its own for each row, so a choice stored by one row cannot be read by the
        // next.
        QSettings settings(tmp.filePath(QString("settings%1.ini").arg(file++)),
                           QSettings::IniFormat);
        // The key is written only if the row has a value. The other rows therefore test settings
        // without the key, as on a first start, and not a key with an empty text.
        if (*row.remembered)
            settings.setValue(kLanguageSettingKey, row.remembered);
        // The list begins with the program's name, as a real argument list does, and the options
        // come after it.
        const Language chosen =
            chooseLanguage(QStringList{"quadrivo"} + row.arguments, settings, QLocale(row.locale));
        EXPECT_STREQ(name(chosen), name(row.expected));
    }
}

TEST(Language, RememberedChoiceIsReadBack)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QSettings settings(tmp.filePath("settings.ini"), QSettings::IniFormat);
    // Hindi first, then English into the same settings, so the second write has to replace the
    // first. The de_DE locale alone would give English, so the Hindi round shows that the stored
    // value is what is read.
    for (const Language language : {Language::Hindi, Language::English}) {
        rememberLanguage(settings, language);
        EXPECT_STREQ(name(chooseLanguage({"quadrivo"}, settings, QLocale("de_DE"))),
                     name(language));
    }
}

TEST(Language, InstallingSwitchesTheTextsBothWays)
{
    QCoreApplication &app = *QCoreApplication::instance();
    // Looks the word up anew at each call, so it answers for the translation installed at that
    // moment.
    const auto latitude = [] {
        return QCoreApplication::translate("quadrivo::TMainForm", "Latitude");
    };
    ASSERT_TRUE(installLanguage(app, Language::Hindi));
    EXPECT_EQ(languageInUse(), Language::Hindi);
    EXPECT_EQ(latitude(), QString::fromUtf8("अक्षांश"));
    // The toolkit's words come with it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8("ठीक है"));

    ASSERT_TRUE(installLanguage(app, Language::Hindi)); // again: still one translation
    // The translator is a child of the application, so one left over from the first call would
    // make the count 2.
    EXPECT_EQ(app.findChildren<QTranslator *>().size(), 1);

    ASSERT_TRUE(installLanguage(app, Language::English));
    EXPECT_EQ(languageInUse(), Language::English);
    EXPECT_EQ(latitude(), "Latitude");
    // English may keep a translator for its singular and plural forms or have none, but the Hindi
    // one must not stay beside it.
    EXPECT_LE(app.findChildren<QTranslator *>().size(), 1);
}

// The program itself, as a learner starts it: the locale from the environment, the remembered
// choice from the user's settings, --lang from the command line.
TEST(Language, TheProgramStartsInTheChosenLanguage)
{
    struct Row {
        const char *name;
        const char *lang; // LANG
        const char *remembered;
        QStringList options;
        Language expected;
    };
    const Row rows[] = {
        {"HindiLocale", "hi_IN.UTF-8", "", {}, Language::Hindi},
        {"EnglishLocale", "en_US.UTF-8", "", {}, Language::English},
        {"RememberedHindi", "en_US.UTF-8", "hi", {}, Language::Hindi},
        {"RememberedEnglish", "hi_IN.UTF-8", "en", {}, Language::English},
        {"OptionOverLocale", "hi_IN.UTF-8", "", {"--lang", "en"}, Language::English},
        {"OptionOverRemembered", "en_US.UTF-8", "en", {"--lang=hi"}, Language::Hindi},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        if (*row.remembered) {
            // Where the program's organisation and application names put its settings.
            QSettings settings(home.filePath("config/Quadrivo/Quadrivo.conf"),
                               QSettings::NativeFormat);
            // Dereferenced without a check, so a row may hold only codes that languageFromCode()
            // knows.
            rememberLanguage(settings, *languageFromCode(row.remembered));
        }
        // These variables outrank LANG when the locale is determined. Values from the machine
        // running the test would otherwise decide in place of the row's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(variable);
        environment.insert("LANG", row.lang);
        environment.insert("HOME", home.path());
        // Has to be the folder the settings were written to above, or the program would look
        // elsewhere and find no remembered choice.
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess program;
        program.setProcessEnvironment(environment);
        // A conversion needs no window and answers with a whole translated sentence, so its output
        // alone tells which language the program chose.
        program.start(QUADRIVO_PROGRAM, row.options + QStringList{"--convert", "45H/SW"});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString said = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        EXPECT_EQ(said, row.expected == Language::Hindi
                            ? QString::fromUtf8("45H/SW: ओपन सीरीज़ में 1:125,000 की शीटें नहीं हैं")
                            : QString("45H/SW: the Open Series has no 1:125,000 sheets"));
    }
}

// The headless walkthrough in Hindi: its pictures and its handout, whose captions are Hindi.
TEST(Language, TheHeadlessWalkthroughRunsInHindi)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess program;
    program.start(QUADRIVO_PROGRAM, {"--lang", "hi", "--walkthrough", "24:25:0", "73:25:0", "--out",
                                     out.path(), "--pdf", out.filePath("handout.pdf")});
    // Two minutes in place of the half minute used elsewhere, because the program draws each step
    // and writes the handout as well.
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        // A missing file and an unreadable one both load as a null image, so one check covers
        // step0.png to step3.png for both.
        const QImage picture(out.filePath(QString("step%1.png").arg(step)));
        EXPECT_FALSE(picture.isNull());
    }
    // Only rules out an empty or barely begun file; the captions are not read back.
    EXPECT_GT(QFileInfo(out.filePath("handout.pdf")).size(), 1000);
}

// A count picks its form through the translator the program installs, in both languages: the
// one form for 1, the other for the rest (0 too, by Qt's rule for Hindi).
TEST(Language, CountsTakeTheirFormInBothLanguages)
{
    struct Row {
        Language language;
        const char *context;
        const char *source;
        int n;
        const char *expected;
    };
    // Rows with the same source differ only in n: in English 1 gives "field" and 0 gives "fields",
    // in Hindi 1 and 3 end in different verb forms. The %1 stays in the expected texts because
    // translate() fills in only %n.
    const Row rows[] = {
        {Language::Hindi, "CommandLine", "expected two values, LAT and LON, but got %n", 1,
         "दो मान, LAT और LON, चाहिए थे, पर 1 मिला"},
        {Language::Hindi, "CommandLine", "expected two values, LAT and LON, but got %n", 3,
         "दो मान, LAT और LON, चाहिए थे, पर 3 मिले"},
        {Language::Hindi, "CommandLine", "the row has %n fields, the header %1", 1,
         "पंक्ति में 1 खाना है, शीर्ष पंक्ति में %1"},
        {Language::Hindi, "CommandLine", "the row has %n fields, the header %1", 4,
         "पंक्ति में 4 खाने हैं, शीर्ष पंक्ति में %1"},
        {Language::English, "CommandLine", "the row has %n fields, the header %1", 1,
         "the row has 1 field, the header %1"},
        {Language::English, "CommandLine", "the row has %n fields, the header %1", 0,
         "the row has 0 fields, the header %1"},
        {Language::English, "quadrivo::PracticeWindow", "the answer should have %n parts, like %1",
         5, "the answer should have 5 parts, like %1"},
        {Language::Hindi, "quadrivo::PracticeWindow", "the answer should have %n parts, like %1", 5,
         "उत्तर के 5 भाग होने चाहिए, जैसे %1"},
    };
    QCoreApplication &app = *QCoreApplication::instance();
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(name(row.language)) + " " + row.source + " " +
                     std::to_string(row.n));
        ASSERT_TRUE(installLanguage(app, row.language));
        EXPECT_EQ(QCoreApplication::translate(row.context, row.source, nullptr, row.n),
                  QString::fromUtf8(row.expected));
    }

    // As the command line says them: one value given, and a batch of two rows of which one
    // or both fail.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto batchOf = [&](const char *name, const QByteArray &rows) {
        return test::writeFile(dir, name, "lat,lon\n" + rows);
    };
    // The first row is a valid point. The second has a latitude of 99, beyond the pole, so one row
    // of two fails. In the next file both latitudes are too large, so both fail.
    const QString oneBad = batchOf("one.csv", "24.5,73.5\n99,99\n");
    const QString twoBad = batchOf("two.csv", "98,98\n99,99\n");
    struct Said {
        Language language;
        QStringList arguments;
        const char *expected;
    };
    // The number of failed rows picks the form, not the total: "1 of 2 rows has" but "2 of 2 rows
    // have", though both batches hold two rows. A single value after --sheet gives the count of 1
    // in the same way.
    const Said said[] = {
        {Language::Hindi, {"--sheet", "24"}, "पर 1 मिला"},
        {Language::English, {"--sheet", "24"}, "but got 1"},
        {Language::Hindi, {"--batch", oneBad}, "2 में से 1 पंक्ति में शीट संख्याएँ नहीं हैं"},
        {Language::Hindi, {"--batch", twoBad}, "2 में से 2 पंक्तियों में शीट संख्याएँ नहीं हैं"},
        {Language::English, {"--batch", oneBad}, "1 of 2 rows has no sheet numbers"},
        {Language::English, {"--batch", twoBad}, "2 of 2 rows have no sheet numbers"},
    };
    for (const Said &row : said) {
        SCOPED_TRACE(std::string(name(row.language)) + " " + row.arguments.join(' ').toStdString());
        ASSERT_TRUE(installLanguage(app, row.language));
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // Runs in this process, so it speaks through the translation installed just above and
        // needs no --lang.
        runCommandLine(QStringList{"quadrivo"} + row.arguments, outStream, errStream);
        // Makes sure that everything written to the stream has arrived in the string before it is
        // searched.
        errStream.flush();
        EXPECT_TRUE(err.contains(QString::fromUtf8(row.expected))) << err.toStdString();
    }
    installLanguage(app, Language::English);
}

// Without a display the window cannot open: the program says so in the chosen language, names
// the commands that need none, and ends with 2 before the toolkit can abort in English.
TEST(Language, WithoutADisplayTheProgramSaysSoAndWhatWorks)
{
    struct Row {
        const char *name;
        QStringList options;
        // A null pointer leaves the variable out altogether, which is a different case from a
        // display that is named but cannot be reached, such as :59999.
        const char *display;  // DISPLAY, or nullptr for none
        const char *platform; // QT_QPA_PLATFORM, or nullptr for none
        const char *expected;
    };
    const Row rows[] = {
        {"HindiNoDisplay", {"--lang", "hi"}, nullptr, nullptr, "विंडो खोलने के लिए कोई डिस्प्ले नहीं है"},
        {"EnglishNoDisplay", {"--lang", "en"}, nullptr, nullptr, "there is no display"},
        {"HindiX11AskedFor", {"--lang", "hi"}, nullptr, "xcb", "कोई डिस्प्ले नहीं है"},
        {"EnglishDisplayNotReached", {"--lang", "en"}, ":59999", nullptr, "there is no display"},
        {"HindiDisplayNotReached", {"--lang", "hi"}, ":59999", "xcb", "कोई डिस्प्ले नहीं है"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test run has its own display or platform setting. If the program inherited it, it
        // could open its window and would have nothing to report.
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        if (row.display)
            environment.insert("DISPLAY", row.display);
        if (row.platform)
            environment.insert("QT_QPA_PLATFORM", row.platform);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess program;
        program.setProcessEnvironment(environment);
        // Only the language is given and no command, so the program takes the path that opens the
        // window.
        program.start(QUADRIVO_PROGRAM, row.options);
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString said = QString::fromUtf8(program.readAllStandardError());
        // Tells an orderly end from an abort inside the toolkit, which would count as a crash and
        // make the exit code below meaningless.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2) << said.toStdString();
        EXPECT_TRUE(said.startsWith("quadrivo: " + QString::fromUtf8(row.expected)) ||
                    said.contains(QString::fromUtf8(row.expected)))
            << said.toStdString();
        for (const char *command : {"--sheet LAT LON", "--walkthrough", "--batch", "--help"})
            EXPECT_TRUE(said.contains(command)) << command;
        // Phrases from the toolkit's own English complaint. Their absence shows that the program
        // noticed the missing display before the toolkit tried to use it.
        EXPECT_FALSE(said.contains("could not connect")) << said.toStdString();
        EXPECT_FALSE(said.contains("platform plugin")) << said.toStdString();
    }
}

// A file that cannot be read or written is worded by the program, in its language, not by the
// system's English ("No such file or directory").
TEST(Language, FileFailuresAreWordedInTheLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        const char *name;
        QString path;
        FileAccess access;
        const char *english;
        const char *hindi;
    };
    // Only the beginning of each message is compared, so in the row with the missing folder the
    // rest after "there is no folder " is left open. /dev/full is a Linux device that can be
    // opened but refuses each write as if the disk had no room.
    const Row rows[] = {
        {"ReadMissing", dir.filePath("none.csv"), FileAccess::Read, "there is no such file",
         "ऐसी कोई फ़ाइल नहीं है"},
        {"ReadFolder", dir.path(), FileAccess::Read, "that is a folder, not a file",
         "यह फ़ोल्डर है, फ़ाइल नहीं"},
        {"WriteFolder", dir.path(), FileAccess::Write, "that is a folder, not a file",
         "यह फ़ोल्डर है, फ़ाइल नहीं"},
        {"WriteInMissingFolder", dir.filePath("gone/out.geojson"), FileAccess::Write,
         "there is no folder ", "फ़ोल्डर "},
        {"DiskFull", "/dev/full", FileAccess::Write, "the disk is full", "डिस्क भर गई है"},
    };
    QCoreApplication &app = *QCoreApplication::instance();
    for (const Language language : {Language::English, Language::Hindi}) {
        ASSERT_TRUE(installLanguage(app, language));
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(name(language)) + " " + row.name);
            QFile file(row.path);
            if (row.access == FileAccess::Read) {
                // Whichever step fails, opening or reading the first byte, the file object keeps
                // the error that the text below is made from.
                EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.read(1).size() == 1);
            } else {
                // The flush is needed: QFile buffers what it is given, so writing one byte to
                // /dev/full appears to succeed, and the error comes only when the buffer is sent
                // to the device.
                const bool written =
                    file.open(QIODevice::WriteOnly) && file.write("x") == 1 && file.flush();
                EXPECT_FALSE(written);
            }
            // Asked while the file object still exists, straight after the failed attempt, so that
            // its error state is the one from this row.
            const QString said = FileFailureText(file, row.access);
            EXPECT_TRUE(said.startsWith(
                QString::fromUtf8(language == Language::Hindi ? row.hindi : row.english)))
                << said.toStdString();
        }
    }
    installLanguage(app, Language::English);
}
