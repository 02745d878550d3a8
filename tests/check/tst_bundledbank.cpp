#include "app/GameState.h"
#include "formats/DataPaths.h"
#include "formats/QuestionBank.h"

#include <QDir>
#include <QHash>
#include <QtTest>

// The question bank shipped in data/, read with the game's own question reader: every
// level holds enough questions that a player rarely meets one twice, the correct answer
// does not sit in one place often enough to be guessed from it, and no question comes
// back under another number or level.
class TestBundledBank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bankAsksFifteenLevels();
    void levelHoldsFortyQuestionsWithTheAnswerPlacesSpread_data();
    void levelHoldsFortyQuestionsWithTheAnswerPlacesSpread();
    void noQuestionIsAskedTwice();
};

namespace {

constexpr int kLevels = 15;
constexpr int kMinimumQuestions = 40;

/// The number of question files of a level, counted as the game counts them.
int questionCount(int level)
{
    return int(QDir(questionFolderPath(int16_t(level))).entryList({ QStringLiteral("*.qs") }, QDir::Files).size());
}

} // namespace

void TestBundledBank::initTestCase()
{
    setDataFolder(QStringLiteral(VIKTORINA_SOURCE_DATA));
}

void TestBundledBank::cleanupTestCase()
{
    setDataFolder(QString());
}

void TestBundledBank::bankAsksFifteenLevels()
{
    QCOMPARE(readQuestionLimit(), int16_t(kLevels + 1));
    for (int level = 1; level <= kLevels; ++level)
        QVERIFY2(QDir(questionFolderPath(int16_t(level))).exists(), qPrintable(questionFolderPath(int16_t(level))));
}

void TestBundledBank::levelHoldsFortyQuestionsWithTheAnswerPlacesSpread_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= kLevels; ++level)
        QTest::addRow("L%d", level) << level;
}

void TestBundledBank::levelHoldsFortyQuestionsWithTheAnswerPlacesSpread()
{
    QFETCH(int, level);
    const int count = questionCount(level);
    QVERIFY2(count >= kMinimumQuestions, qPrintable(QStringLiteral("%1 questions").arg(count)));

    int places[4] = { 0, 0, 0, 0 };
    for (int n = 1; n <= count; ++n) {
        const QString path = questionFilePath(int16_t(level), int16_t(n));
        GameState state;
        readQuestionFile(path, state);
        const QStringList answers { state.AnsText1, state.AnsText2, state.AnsText3, state.AnsText4 };
        QVERIFY2(answers.count(state.TrueAnsText) == 1, qPrintable(path));
        ++places[answers.indexOf(state.TrueAnsText)];
    }
    for (int place = 0; place < 4; ++place)
        QVERIFY2(places[place] * 3 <= count,
            qPrintable(
                QStringLiteral("line %1 holds %2 of %3 correct answers").arg(place + 2).arg(places[place]).arg(count)));
}

void TestBundledBank::noQuestionIsAskedTwice()
{
    QHash<QString, QString> firstPlace;
    for (int level = 1; level <= kLevels; ++level) {
        const int count = questionCount(level);
        for (int n = 1; n <= count; ++n) {
            const QString path = questionFilePath(int16_t(level), int16_t(n));
            GameState state;
            readQuestionFile(path, state);
            const QString key = state.QuestText.simplified().toLower();
            QVERIFY2(!firstPlace.contains(key), qPrintable(path + QStringLiteral(" repeats ") + firstPlace.value(key)));
            firstPlace.insert(key, path);
        }
    }
    QVERIFY(firstPlace.size() >= kLevels * kMinimumQuestions);
}

QTEST_GUILESS_MAIN(TestBundledBank)
#include "tst_bundledbank.moc"
