// SPDX-License-Identifier: MIT
#include "cli/command_line.h"
#include "session/language.h"

#ifdef QUADRIVO_WINDOW
#include "app/mainform.h"

#include <QApplication>
#endif
#include <QGuiApplication>
#include <QSettings>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

quadrivo::Language startLanguage(const QStringList &arguments)
{
    const QSettings settings;
    return quadrivo::chooseLanguage(arguments, settings, QLocale::system());
}

#ifdef QUADRIVO_WINDOW
const char *const kNoDisplay = QT_TRANSLATE_NOOP(
    "CommandLine",
    "there is no display to open the window on (DISPLAY is not set, or cannot be "
    "reached). Without a window, quadrivo --sheet LAT LON prints the sheet numbers of a point, "
    "quadrivo --walkthrough LAT LON --out DIR or --pdf FILE draws the steps, and quadrivo --batch "
    "FILE numbers a CSV file; see quadrivo --help.");

// The language the window starts in, for the words on a display that cannot be had.
quadrivo::Language s_startLanguage = quadrivo::Language::English;

// The text before the application exists (or as it fails to): the translator is loaded on its
// own, only when the words are needed.
QString noDisplayText(quadrivo::Language language)
{
    QTranslator translator;
    if (translator.load("quadrivo_" + quadrivo::languageCode(language), ":/i18n")) {
        const QString text = translator.translate("CommandLine", kNoDisplay);
        if (!text.isEmpty())
            return "quadrivo: " + text;
    }
    return "quadrivo: " + QString::fromUtf8(kNoDisplay);
}

// Whether the window has somewhere to go: an X or Wayland display, or a platform that needs
// none (offscreen, vnc …).
bool displayGiven()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}
#endif

} // namespace

int main(int argc, char **argv)
{
    using namespace quadrivo;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // Where QSettings keeps the remembered language.
    QCoreApplication::setOrganizationName("Quadrivo");
    const CommandKind kind = classifyArguments(arguments);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (kind == CommandKind::Console) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName("Quadrivo");
        installLanguage(app, startLanguage(arguments));
        return runCommandLine(QCoreApplication::arguments(), out, err);
    }
    if (kind == CommandKind::Headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's remarks about the missing desktop session are noise for a script.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtWarningMsg && (msg.startsWith("QStandardPaths:") ||
                                         msg.startsWith("This plugin does not support")))
                return;
            std::fprintf(stderr, "%s\n", qPrintable(msg));
        });
        // Pictures and fonts, no widgets.
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName("Quadrivo");
        installLanguage(app, startLanguage(arguments));
        return runCommandLine(QGuiApplication::arguments(), out, err);
    }

#ifdef QUADRIVO_WINDOW
    // Without a display the toolkit aborts with its own English words; say it in the learner's
    // language, and what works without a window, before it can.
    QCoreApplication::setApplicationName("Quadrivo");
    s_startLanguage = startLanguage(arguments);
    if (!displayGiven()) {
        err << noDisplayText(s_startLanguage) << Qt::endl;
        return 2;
    }
    // A display named but not reached ends in the toolkit's fatal message.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n",
                             noDisplayText(s_startLanguage).toLocal8Bit().constData());
                std::_Exit(2);
            }
            // The platform plugins' "could not connect to display" and "could not load the
            // plugin" come before the fatal end.
            if (!QByteArray(context.category).startsWith("qt.qpa."))
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        });
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    installLanguage(app, s_startLanguage);

    // The close box lets a running step finish first; the window says when to end.
    QApplication::setQuitOnLastWindowClosed(false);
    TMainForm mainForm;
    QObject::connect(&mainForm, &TMainForm::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainForm.showAtStart();
    return app.exec();
#else
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quadrivo");
    installLanguage(app, startLanguage(arguments));
    err << "quadrivo: "
        << QCoreApplication::translate("CommandLine",
                                       "this build of quadrivo has no window; see quadrivo --help "
                                       "for its commands")
        << Qt::endl;
    return 2;
#endif
}
