#include "QuestionBank.h"

#include "DataPaths.h"
#include "TextFile.h"
#include "app/GameState.h"

QString questionFolderPath(int16_t level)
{
    return dataPath(QStringLiteral("questions/L") + QString::number(level));
}

QString questionFilePath(int16_t level, int16_t n)
{
    return questionFolderPath(level) + u'/' + QString::number(n) + QStringLiteral(".qs");
}

void readQuestionFile(const QString& path, GameState& state)
{
    TextFileReader reader(path, fileLimits::kQuestion);
    readQuestion(reader, state);
}

void readQuestion(TextFileReader& reader, GameState& state)
{
    state.QuestText = reader.readLine();
    state.AnsText1 = reader.readLine();
    state.AnsText2 = reader.readLine();
    state.AnsText3 = reader.readLine();
    state.AnsText4 = reader.readLine();
    state.TrueAnsText = reader.readLine();
}

int16_t readQuestionLimit()
{
    TextFileReader reader(dataPath(QStringLiteral("system/mx.bt")));
    reader.skipLine();
    reader.skipLine();
    const int16_t limit = reader.readInt16();
    reader.skipLine();
    return limit;
}
