// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>
#include <gtest/gtest.h>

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
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrivo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
