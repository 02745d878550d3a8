#pragma once

#include "platform/MciControl.h"

#include <QtTest>

/// QTEST_MAIN for the game's widget tests: nothing plays sound or video, so the tests
/// run the same on a machine without an audio device.
#define VIKTORINA_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        MciControl::setPlaybackEnabled(false);                                                                         \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
