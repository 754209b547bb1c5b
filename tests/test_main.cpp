// SPDX-License-Identifier: MIT
#ifdef QUADRIVO_TEST_WITHOUT_WIDGETS
#include <QGuiApplication>
#else
#include <QApplication>
#endif
#include <QDir>
#include <QFile>

#include <cstring>
#include <unistd.h>
#include <gtest/gtest.h>

// One application for the whole run: with widgets where the window is built; pictures and fonts
// only in the console-only build, as its program has.
#ifdef QUADRIVO_TEST_WITHOUT_WIDGETS
using TestApplication = QGuiApplication;
#else
using TestApplication = QApplication;
#endif

int main(int argc, char **argv)
{
    // ctest sets this per test; test discovery runs the binary without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session the toolkit warns about a missing runtime folder; give it one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QString("/quadrivo-runtime-%1").arg(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // Settings of their own: a language the user chose must not change what tests read. (A
    // list of variables does not survive test discovery's properties, so they are set here.)
    qputenv("XDG_CONFIG_HOME", QUADRIVO_TEST_CONFIG_DIR);
    // --decimal-comma: the run under a locale that writes 0,5, made by the test set-up.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decimal-comma") == 0) {
            qputenv("LC_ALL", "de_DE.UTF-8");
            qputenv("LOCPATH", QUADRIVO_TEST_LOCALE_DIR);
            qputenv("QUADRIVO_DECIMAL_COMMA", "1");
        }
    }
    TestApplication app(argc, argv);
    TestApplication::setApplicationName("Quadrivo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
