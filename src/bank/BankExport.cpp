#include "BankExport.h"

#include "BankTable.h"
#include "CsvWriter.h"
#include "formats/DataFolderOverride.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"

#include <QDir>
#include <QFileInfo>

BankExport exportQuestionBank(const QString& dataFolder)
{
    const DataFolderOverride readersLookHere(dataFolder);
    BankExport result;
    result.csv = csvRecord(bankHeader());

    const QString bank = QFileInfo(questionFolderPath(1)).absolutePath();
    if (!QFileInfo(bank).isDir()) {
        result.problems.append({ DataProblem::Severity::Error, QDir(dataFolder).relativeFilePath(bank), 0,
            QStringLiteral("нет папки с вопросами") });
        return result;
    }
    for (const int16_t level : levelFolderNumbers(bank)) {
        for (const int16_t number : questionFileNumbers(questionFolderPath(level))) {
            const QString path = questionFilePath(level, number);
            Question state;
            try {
                readQuestionFile(path, state);
            } catch (const FileError& failure) {
                result.problems.append(
                    { DataProblem::Severity::Error, QDir(dataFolder).relativeFilePath(path), failure.line(),
                        failure.line() > 0 ? QStringLiteral("нет строки %1: в файле вопроса должно быть шесть строк; "
                                                            "вопрос не выгружен")
                                                 .arg(failure.line())
                                           : QStringLiteral("файл не читается; вопрос не выгружен") });
                continue;
            }
            const BankQuestion question { level, number, state.QuestText,
                { state.AnsText1, state.AnsText2, state.AnsText3, state.AnsText4 }, state.TrueAnsText };
            result.csv += csvRecord(question.fields());
            ++result.questionCount;
        }
    }
    return result;
}
