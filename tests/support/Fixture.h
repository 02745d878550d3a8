// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// A temporary application directory for one test, with a data folder that holds only
/// the files the test writes into it (or a copy of the bundled one). While it lives it
/// is the program's application directory.
class Fixture
{
public:
    Fixture();
    ~Fixture();

    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    /// The application directory.
    QString root() const { return m_dir.path(); }

    /// The full path of a file of the data folder ("system/main/texts3.bt").
    QString path(const QString& relative) const;

    /// Writes text into a data file in the code page, creating its folders.
    void writeText(const QString& relative, const QString& text) const;

    /// Writes lines, each followed by CR LF (the way the game's files end).
    void writeLines(const QString& relative, const QStringList& lines) const;

    /// Writes raw bytes.
    void writeBytes(const QString& relative, const QByteArray& bytes) const;

    /// A text table: two header lines, the texts, and the closing line.
    void writeTable(const QString& fileName, const QStringList& texts) const;

    /// A question file of six lines.
    void writeQuestion(int level, int n, const QStringList& sixLines) const;

    /// Makes a folder of the data folder.
    void makeFolder(const QString& relative) const;

    /// Deletes a data file or folder.
    void remove(const QString& relative) const;

    /// The bytes of a data file (empty when it is missing).
    QByteArray bytes(const QString& relative) const;

    /// The text of a data file, decoded from the code page.
    QString text(const QString& relative) const;

    bool exists(const QString& relative) const;

    /// Copies the bundled data folder into this one.
    void copyBundledData() const;

private:
    QTemporaryDir m_dir;
};

/// Text encoded in the code page, for comparing file bytes.
QByteArray cp1251(const QString& text);
