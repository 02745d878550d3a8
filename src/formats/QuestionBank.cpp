#include "QuestionBank.h"

#include "DataFiles.h"
#include "DataPaths.h"
#include "TextFile.h"

QString questionFolderPath(int16_t level)
{
    return dataPath(QStringLiteral("questions/L") + QString::number(level));
}

QString questionFilePath(int16_t level, int16_t n)
{
    return questionFolderPath(level) + u'/' + QString::number(n) + QStringLiteral(".qs");
}

void readQuestionFile(const QString& path, Question& question)
{
    TextFileReader reader(path, dataFileBound(DataFileKind::Question));
    readQuestion(reader, question);
}

void readQuestion(TextFileReader& reader, Question& question)
{
    question.QuestText = reader.readLine();
    question.AnsText1 = reader.readLine();
    question.AnsText2 = reader.readLine();
    question.AnsText3 = reader.readLine();
    question.AnsText4 = reader.readLine();
    question.TrueAnsText = reader.readLine();
}

int16_t readQuestionLimit()
{
    TextFileReader reader(dataFilePath(DataFileKind::QuestionLimit), dataFileBound(DataFileKind::QuestionLimit));
    reader.skipLine();
    reader.skipLine();
    const int16_t limit = reader.readInt16();
    reader.skipLine();
    return limit;
}
