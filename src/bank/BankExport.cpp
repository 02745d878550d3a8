// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BankExport.h"

#include "BankImport.h"
#include "BankTable.h"
#include "CsvWriter.h"
#include "formats/DataFolderOverride.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// The levels a row of the table may name, as the import reads them: 1 to the question
/// limit less one. Without a readable limit the import takes no table at all, so the
/// levels are then not looked at here.
int16_t importLimit()
{
    try {
        return readQuestionLimit();
    } catch (const FileError&) {
        return INT16_MAX;
    }
}

} // namespace

BankExport exportQuestionBank(const QString& dataFolder)
{
    const DataFolderOverride readersLookHere(dataFolder);
    BankExport result;
    result.csv = csvRecord(bankHeader());
    const QDir folder(dataFolder);
    const auto problem = [&](DataProblem::Severity severity, const QString& path, int line, const QString& text) {
        result.problems.append({ severity, folder.relativeFilePath(path), line, text });
    };

    const QString bank = QFileInfo(questionFolderPath(1)).absolutePath();
    if (!QFileInfo(bank).isDir()) {
        problem(DataProblem::Severity::Error, bank, 0, QStringLiteral("нет папки с вопросами"));
        return result;
    }
    const int16_t limit = importLimit();
    static const QRegularExpression questionName(QStringLiteral("^[1-9][0-9]{0,4}\\.qs$"));
    for (const int16_t level : levelFolderNumbers(bank)) {
        const QString levelFolder = questionFolderPath(level);
        // A name of a question file that is no file the game reads (a folder "8.qs", a
        // pipe) is passed over by the game's count, and by the table.
        const QFileInfoList entries
            = QDir(levelFolder)
                  .entryInfoList({ QStringLiteral("*.qs") },
                      QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (!questionName.match(entry.fileName()).hasMatch() || isRegularFile(entry.filePath()))
                continue;
            problem(DataProblem::Severity::Warning, entry.filePath(), 0,
                entry.isDir() ? QStringLiteral("папка, а не файл вопроса: игра её не открывает; в таблицу не попала")
                              : QStringLiteral("не обычный файл: игра его не читает; в таблицу не попал"));
        }

        for (const int16_t number : questionFileNumbers(levelFolder)) {
            const QString path = questionFilePath(level, number);
            Question state;
            bool longer = false;
            try {
                TextFileReader reader(path, fileLimits::kQuestion);
                readQuestion(reader, state);
                longer = !reader.atEnd();
            } catch (const FileError& failure) {
                problem(DataProblem::Severity::Error, path, failure.line(),
                    failure.line() > 0 ? QStringLiteral("нет строки %1: в файле вопроса должно быть шесть строк; "
                                                        "вопрос не выгружен")
                                             .arg(failure.line())
                                       : QStringLiteral("файл не читается; вопрос не выгружен"));
                continue;
            }
            const BankQuestion question { level, number, state.QuestText,
                { state.AnsText1, state.AnsText2, state.AnsText3, state.AnsText4 }, state.TrueAnsText };
            // What goes into the table must go back in: a question the import would refuse
            // is named and left out.
            const QStringList faults = bankRowFaults(question.fields(), limit);
            for (const QString& fault : faults)
                problem(DataProblem::Severity::Warning, path, 0,
                    fault + QStringLiteral("; import не принял бы такую строку, вопрос не выгружен"));
            if (!faults.isEmpty())
                continue;
            if (longer)
                problem(DataProblem::Severity::Warning, path, 7,
                    QStringLiteral("в файле больше шести строк: игра читает только шесть, седьмая и дальше в таблицу "
                                   "не попали"));
            result.csv += csvRecord(question.fields());
            ++result.questionCount;
        }
    }
    return result;
}
