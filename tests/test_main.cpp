// SPDX-License-Identifier: MIT
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // ctest sets this per test; test discovery runs the binary without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrivo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
