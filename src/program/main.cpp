// SPDX-License-Identifier: MIT
#include "cli/command_line.h"
#include "session/language.h"

#ifdef QUADRIVO_WINDOW
#include "app/mainform.h"

#include <QApplication>
#endif
#include <QGuiApplication>
#include <QSettings>

#include <cstdio>

namespace {

// Starts the program in one of three ways, chosen from the arguments before any application object
// exists: a console command, a command that draws without a screen, or the window. Each way
// creates its own kind of application object, names it, installs the language and only then runs
// the command or shows the window. startLanguage opens a default QSettings, which finds its store
// through the organisation and application names, so both must be set before it is called.
quadrivo::Language startLanguage(const QStringList &arguments)
{
    const QSettings settings;
    return quadrivo::chooseLanguage(arguments, settings, QLocale::system());
}

} // namespace

int main(int argc, char **argv)
{
    using namespace quadrivo;
    // Decoded by hand because QCoreApplication::arguments() needs an application object, and which
    // class to create is only known once these have been classified.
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
        // Must come before the QGuiApplication below, whose constructor reads the variable to pick
        // its platform plugin. A value already in the environment is overwritten.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's remarks about the missing desktop session are noise for a script.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtWarningMsg && (msg.startsWith("QStandardPaths:") ||
                                         msg.startsWith("This plugin does not support")))
                return;
            // The other messages go to stderr, so that stdout carries only what the command
            // prints.
            std::fprintf(stderr, "%s\n", qPrintable(msg));
        });
        // Pictures and fonts, no widgets.
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName("Quadrivo");
        installLanguage(app, startLanguage(arguments));
        return runCommandLine(QGuiApplication::arguments(), out, err);
    }

#ifdef QUADRIVO_WINDOW
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrivo");
    installLanguage(app, startLanguage(arguments));

    // The close box lets a running step finish first; the window says when to end.
    QApplication::setQuitOnLastWindowClosed(false);
    TMainForm mainForm;
    // Queued, so the quit runs from the event loop after the emitting code has returned. A request
    // made during showAtStart waits for exec, whereas a direct quit before exec would have no
    // effect.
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
