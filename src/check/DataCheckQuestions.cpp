// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data checker's look at the question bank: the question limit in mx.bt, one level
// folder for each level a game asks, and six well-formed lines in each question file.

#include "DataCheckReport.h"
#include "formats/FileErrors.h"
#include "formats/FileList.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// What the game's file list counts in a level folder.
const QString kQuestionPattern = QStringLiteral("*.qs");

std::optional<int16_t> checkQuestionLimit(DataCheckReport& report)
{
    const QString path = relativePathOf(DataFileKind::QuestionLimit);
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return std::nullopt;
    int16_t limit = 0;
    try {
        limit = readQuestionLimit();
    } catch (const FileError& failure) {
        if (report.isMissingLine(path, failure))
            report.error(path, failure.line(),
                         QStringLiteral("файл кончается раньше времени: нет строки %1, и главное окно на этом "
                                        "прекращает загрузку")
                             .arg(failure.line()));
        else
            report.error(path, failure.line(),
                         QStringLiteral("здесь должен стоять предел вопросов — целое число, а стоит «%1»")
                             .arg(quotedLine(report.lineText(path, failure.line()))));
        return std::nullopt;
    }
    if (limit < 2) {
        // The game ends when the question number, counted up from 1 after each answer,
        // reaches the limit; below 2 it never does.
        report.error(path, 3,
                     QStringLiteral("предел вопросов %1 меньше 2: игра никогда до него не дойдёт и не запишет "
                                    "результат")
                         .arg(limit));
        return std::nullopt;
    }
    return limit;
}

/// The level of a folder named as the game names level folders (L1, L2, ... L12), or 0.
int levelOfFolder(const QString& name)
{
    static const QRegularExpression levelName(QStringLiteral("^L([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = levelName.match(name);
    if (!match.hasMatch())
        return 0;
    const int level = match.captured(1).toInt();
    if (level > 32767 || QFileInfo(questionFolderPath(static_cast<int16_t>(level))).fileName() != name)
        return 0;
    return level;
}

void checkQuestionFile(DataCheckReport& report, int16_t level, int16_t n)
{
    const QString file = questionFilePath(level, n);
    const QString path = report.relativePath(file);
    // The lines are read from the bytes the byte checks read: each file of the bank is
    // read once, and only one file's text is held at a time.
    QByteArray bytes;
    if (!report.checkTextBytes(path, &bytes))
        return;
    TextFileReader reader = TextFileReader::overText(file, decodeCp1251(bytes));
    bytes.clear();
    Question question;
    try {
        readQuestion(reader, question);
    } catch (const FileError& failure) {
        report.error(path, failure.line(),
                     QStringLiteral("нет строки %1: в файле вопроса должно быть шесть строк — вопрос, четыре ответа и "
                                    "правильный ответ; игра не покажет этот вопрос")
                         .arg(failure.line()));
        return;
    }
    report.warnAboutUnreadText(reader, path, 6, QStringLiteral("правильного ответа"));
    warnAboutRepeats(report, path, question);
    warnAboutUnfairAnswers(report, path, question);

    const QString answers[4] = {question.AnsText1, question.AnsText2, question.AnsText3, question.AnsText4};
    QStringList matching;
    for (int i = 0; i < 4; ++i)
        if (answers[i] == question.TrueAnsText)
            matching << QString::number(i + 2);
    if (matching.isEmpty())
        report.error(path, 6,
                     QStringLiteral("правильный ответ «%1» не совпадает ни с одним из ответов в строках 2–5: на этот "
                                    "вопрос нельзя ответить верно")
                         .arg(quotedLine(question.TrueAnsText)));
    else if (matching.size() > 1)
        report.warning(path, 6,
                       QStringLiteral("правильный ответ совпадает с несколькими ответами: в строках %1")
                           .arg(matching.join(QStringLiteral(", "))));

    // The game compares answers letter for letter; an answer that differs from the
    // correct one only in case or in blanks at its ends is almost always a typing slip.
    const QString looseCorrect = question.TrueAnsText.trimmed();
    for (int i = 0; i < 4; ++i) {
        if (answers[i] != question.TrueAnsText
            && answers[i].trimmed().compare(looseCorrect, Qt::CaseInsensitive) == 0)
            report.warning(path, i + 2,
                           QStringLiteral("ответ «%1» отличается от правильного ответа «%2» (строка 6) только "
                                          "регистром букв или пробелами по краям, а игра сравнивает их буква в букву")
                               .arg(quotedLine(answers[i]), quotedLine(question.TrueAnsText)));
    }
}

void checkLevelFolder(DataCheckReport& report, int16_t level)
{
    const QString folder = questionFolderPath(level);
    const QString folderPath = report.relativePath(folder);
    FileList questions;
    questions.setPattern(kQuestionPattern);
    try {
        questions.setPath(folder);
    } catch (const FileError&) {
        report.error(folderPath, 0, QStringLiteral("папка не читается"));
        return;
    }
    // The game counts at most 32767 files of a level, the most its 16-bit draw holds.
    const int filesThere = questions.listCount();
    const int count = std::min(filesThere, static_cast<int>(std::numeric_limits<int16_t>::max()));
    if (filesThere > count)
        report.error(folderPath, 0,
                     QStringLiteral("файлов .qs в папке — %1, а игра считает не больше %2: вопросы после %2.qs она "
                                    "не покажет")
                         .arg(filesThere)
                         .arg(count));
    if (count == 0) {
        report.error(folderPath, 0,
                     QStringLiteral("в папке уровня нет ни одного файла .qs: на этом уровне игра покажет «Ошибка "
                                    "файла!»"));
        return;
    }

    // The game picks a number from 1 to the count of .qs files and opens that file, so
    // the files must be 1.qs, 2.qs, ... without a gap and without other names.
    const QDir dir(folder);
    QSet<QString> opened; // the files the game opens, 1.qs to <count>.qs
    for (int n = 1; n <= count; ++n)
        opened.insert(QFileInfo(questionFilePath(level, static_cast<int16_t>(n))).fileName());
    const QStringList listed = dir.entryList({kQuestionPattern}, QDir::Files | QDir::NoDotAndDotDot);
    // Looked up once for each file of the folder: a set keeps the check linear.
    const QSet<QString> listedNames(listed.cbegin(), listed.cend());
    for (int n = 1; n <= count; ++n) {
        const QString file = questionFilePath(level, static_cast<int16_t>(n));
        if (listedNames.contains(QFileInfo(file).fileName()))
            checkQuestionFile(report, level, static_cast<int16_t>(n));
        else
            report.error(report.relativePath(file), 0,
                         QStringLiteral("файл не найден: файлов .qs в папке — %1, и когда игре выпадет номер %2, "
                                        "она покажет «Ошибка файла!»")
                             .arg(count)
                             .arg(n));
    }
    for (const QString& name : listed) {
        // The files past the count the game can hold are told about once, above.
        if (filesThere > count && QFileInfo(name).completeBaseName().toInt() > count)
            continue;
        if (!opened.contains(name))
            report.error(folderPath + u'/' + name, 0,
                         QStringLiteral("игра не покажет этот вопрос: файлов .qs в папке — %1, и игра открывает "
                                        "только файлы 1.qs … %1.qs")
                             .arg(count));
    }
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!listedNames.contains(name))
            report.warning(folderPath + u'/' + name, 0,
                           QStringLiteral("игра не читает этот файл: в папке уровня должны лежать только вопросы "
                                          "1.qs … %1.qs")
                               .arg(count));
    }
}

} // namespace

void checkQuestionBank(DataCheckReport& report)
{
    const std::optional<int16_t> limit = checkQuestionLimit(report);

    // The hidden folder where viktorina-questions import stages its new files: left
    // behind, it is the trace of an import that was killed.
    const QString staging = QStringLiteral(".viktorina-import");
    if (QFileInfo::exists(report.fullPath(staging)) || QFileInfo(report.fullPath(staging)).isSymLink()) {
        report.warning(staging, 0,
            QFileInfo::exists(report.fullPath(staging + QStringLiteral("/.ready")))
                ? QStringLiteral("import был прерван, когда переносил новые вопросы: часть их уже в папках уровней; "
                                 "следующий viktorina-questions import допишет перенос")
                : QStringLiteral("файлы прерванного import: в вопросы они не попали; следующий viktorina-questions "
                                 "import их уберёт"));
    }

    const QString bank = QFileInfo(questionFolderPath(1)).absolutePath();
    const QString bankPath = report.relativePath(bank);
    if (!QFileInfo(bank).isDir()) {
        report.error(bankPath, 0, QStringLiteral("нет папки с вопросами"));
        return;
    }

    QMap<int, QString> levels;
    QStringList unusedLevels;
    QStringList others;
    for (const QString& name : QDir(bank).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        const int level = QFileInfo(bank + u'/' + name).isDir() ? levelOfFolder(name) : 0;
        if (level > 0 && (!limit || level < *limit))
            levels.insert(level, name);
        else if (level > 0)
            unusedLevels << name;
        else
            others << name;
    }

    if (limit) {
        for (int level = 1; level < *limit; ++level) {
            if (levels.contains(level))
                continue;
            report.error(report.relativePath(questionFolderPath(static_cast<int16_t>(level))), 0,
                         QStringLiteral("нет папки уровня %1: дойдя до него, игра скажет «Вы на всё ответили...» "
                                        "раньше предела (%2 в system/mx.bt)")
                             .arg(level)
                             .arg(*limit));
        }
    }
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        checkLevelFolder(report, static_cast<int16_t>(it.key()));
    for (const QString& name : unusedLevels)
        report.warning(bankPath + u'/' + name, 0,
                       QStringLiteral("игра не спрашивает этот уровень: она задаёт уровни 1–%1 (предел в system/mx.bt "
                                      "— %2)")
                           .arg(*limit - 1)
                           .arg(*limit));
    for (const QString& name : others)
        report.warning(bankPath + u'/' + name, 0,
                       QStringLiteral("игра не читает это: в папке вопросов должны лежать только папки уровней L1, "
                                      "L2, …"));
}
