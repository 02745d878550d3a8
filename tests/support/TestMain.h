// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MciControl.h"

#include <QTemporaryDir>
#include <QtTest>

/// Points the user's settings (Qt's ~/.config) at a fresh temporary folder for the
/// rest of the test program, so the tester's own choice of music neither changes what
/// a test sees nor is changed by it. To be called before the first settings are read.
inline void useTemporarySettingsFolder(const QTemporaryDir& folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

/// QTEST_MAIN for the game's widget tests: nothing plays sound or video, so the tests
/// run the same on a machine without an audio device, and the user's settings are
/// those of a new user.
#define VIKTORINA_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QTemporaryDir settingsFolder;                                                                                  \
        useTemporarySettingsFolder(settingsFolder);                                                                    \
        QApplication app(argc, argv);                                                                                  \
        MciControl::setPlaybackEnabled(false);                                                                         \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
