// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataChecker.h"
#include "formats/DataFiles.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class FileError;
class TextFileReader;
struct Question;

/// The running check of one data folder: the problems found so far and the small file
/// helpers the checks of each kind of file share. Paths are relative to the data folder.
class DataCheckReport
{
public:
    explicit DataCheckReport(const QString& folder) : m_folder(folder) {}

    void error(const QString& path, int line, const QString& text);
    void warning(const QString& path, int line, const QString& text);

    /// The problems, those of one file together and in line order.
    QList<DataProblem> problems() const;

    /// The full path of a file of the data folder.
    QString fullPath(const QString& path) const { return m_folder + u'/' + path; }

    /// The path relative to the data folder of a full path the game's readers build.
    QString relativePath(const QString& full) const;

    /// Whether the file is there; an error when it is not.
    bool requireFile(const QString& path);

    /// Whether the path is there but is no regular file (a named pipe, a device, a
    /// socket, through any link); an error when it is. A folder is left to the caller.
    bool notRegular(const QString& path);

    /// The checks every text file of the game gets: it is in the code page (not UTF-8
    /// or UTF-16, no byte the code page lacks) and its lines end in CR LF. Returns false
    /// when the file cannot be read as text of lines at all (UTF-16, unreadable), so its
    /// content is not checked further. When readBytes is given, it receives the bytes read,
    /// so a caller that checks the content next need not read the file again.
    bool checkTextBytes(const QString& path, QByteArray* readBytes = nullptr);

    /// The largest file of its kind the game reads (see FileLimits.h), by its path.
    static qint64 sizeLimitOf(const QString& path);

    /// Whether the file is within the bound of its kind; an error when it is not, for the
    /// game reads it as a damaged file.
    bool checkFileSize(const QString& path);

    /// The number of lines of a text file, as the game's reader counts them.
    int lineCount(const QString& path) const;

    /// A line of a text file (1 for the first), empty when there is none.
    QString lineText(const QString& path, int line) const;

    /// Whether a reader's failure is a line that is missing (the file ends before it),
    /// rather than a line that holds a bad value.
    bool isMissingLine(const QString& path, const FileError& failure) const;

    /// Warns when a line after the last one the game reads holds text: the game never
    /// reads it, so it is most likely misplaced. lastRead is the last line the game reads.
    void warnAboutUnreadText(const QString& path, int lastRead, const QString& what);

    /// The same warning from the lines a reader of the file has not yet read.
    void warnAboutUnreadText(TextFileReader& reader, const QString& path, int lastRead, const QString& what);

    /// The file each question of the bank was first seen in, by its text in lower case
    /// with blanks evened out: what the warning about a question asked twice looks up.
    QHash<QString, QString>& questionsSeen() { return m_questionsSeen; }

private:
    QString m_folder;
    QList<DataProblem> m_problems;
    QHash<QString, QString> m_questionsSeen;
};

/// The path of a single file of the data folder as the report names it ("top/best.bt").
QString relativePathOf(DataFileKind kind);

/// A line of a file as a report quotes it: whole when short, else its head and "…".
QString quotedLine(const QString& line);

/// The checks of each kind of file, each reporting into the running check.
void checkTextTables(DataCheckReport& report);
void checkQuestionBank(DataCheckReport& report);
void checkMainWindowFiles(DataCheckReport& report);
void checkPlayerFiles(DataCheckReport& report);
void checkResultFiles(DataCheckReport& report);

/// The warnings about a question file of the bank that repeats: its question asked in a
/// file seen before (in any level), an answer that another of its answers repeats. Texts
/// count as the same when they differ only in case and blanks. A pair of answers that
/// the warnings about the correct answer name already is left to them.
void warnAboutRepeats(DataCheckReport& report, const QString& path, const Question& question);

/// Warns about what makes a question unfair that the checker can see: the correct answer
/// is the only one with a word (of five letters or more) that starts as a word of the
/// question does, case and ё aside; some answers start with a preposition and some do not.
void warnAboutUnfairAnswers(DataCheckReport& report, const QString& path, const Question& question);
