// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fixture data shared by the tests of the login and password windows.

#include "support/Fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QStringList>
#include <QtTest>

namespace logindata {

inline const QStringList kLoginTexts { QStringLiteral("Вход в игру"), QStringLiteral("Выберите игрока или введите имя"),
    QStringLiteral("Войти"), QStringLiteral("Удалить"), QStringLiteral("Создать") };

inline const QStringList kReserved { QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва") };

/// texts8.bt with the five captions and its closing line.
inline void writeLoginTexts(const Fixture& fixture)
{
    fixture.writeTable(QStringLiteral("texts8.bt"), kLoginTexts);
}

/// The player list with these names and the last-player file with this text.
inline void writePlayers(const Fixture& fixture, const QStringList& names, const QString& lastPlayer)
{
    fixture.writeLines(QStringLiteral("users/config/users.bt"), QStringList { QString::number(names.size()) } + names);
    fixture.writeText(QStringLiteral("users/config/config.bt"), lastPlayer);
}

/// The three passwords the password tests configure, first to third; each test file
/// hashes them once.
inline const QStringList kPasswords { QStringLiteral("482916"), QStringLiteral("000731"), QStringLiteral("990000") };

/// Types text into a widget key by key, as the player does (QTest::keyClicks takes
/// only Latin-1 letters).
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

/// Every file under the application directory with its bytes.
inline QMap<QString, QByteArray> treeSnapshot(const Fixture& fixture)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(fixture.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(
            QDir(fixture.root()).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

} // namespace logindata
