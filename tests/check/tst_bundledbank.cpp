// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "bank/CsvReader.h"
#include "formats/DataPaths.h"
#include "formats/QuestionBank.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtTest>
#include <algorithm>

// The question bank shipped in data/, read with the game's own question reader: every
// level holds enough questions that a player rarely meets one twice, the correct answer
// does not sit in one place often enough to be guessed from it, and no question comes
// back under another number or level. The table of ratings beside it, docs/question-ratings.csv,
// has one row for each question file, and the levels grow harder one by one.
class TestBundledBank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bankAsksFifteenLevels();
    void levelHoldsSeventyQuestionsWithTheAnswerPlacesSpread_data();
    void levelHoldsSeventyQuestionsWithTheAnswerPlacesSpread();
    void noQuestionIsAskedTwice();
    void ratingTableHoldsARowForEveryQuestionFile();
    void questionsSitAtTheirRatingAndLevelsGrowHarder();
};

namespace {

constexpr int kLevels = 15;
constexpr int kMinimumQuestions = 70;

const QString kRatingTable = QStringLiteral(VIKTORINA_SOURCE_DATA "/../docs/question-ratings.csv");
const QStringList kRatingHeader { QStringLiteral("Уровень"), QStringLiteral("Номер"), QStringLiteral("Вопрос"),
    QStringLiteral("Оценка 1"), QStringLiteral("Оценка 2"), QStringLiteral("Оценка 3"), QStringLiteral("Оценка"),
    QStringLiteral("Тема"), QStringLiteral("Источник") };
const QStringList kTopics { QStringLiteral("История"), QStringLiteral("География"), QStringLiteral("Литература"),
    QStringLiteral("Язык"), QStringLiteral("Наука"), QStringLiteral("Искусство"), QStringLiteral("Музыка"),
    QStringLiteral("Спорт"), QStringLiteral("Быт") };

/// One row of the rating table.
struct Rating
{
    int level = 0;
    int number = 0;
    QString question;
    int rating = 0;
    QString topic;
};

/// A rating cell: a whole number from 1 to 15, or 0 for an empty cell, -1 for anything else.
int ratingCell(const QString& cell)
{
    if (cell.isEmpty())
        return 0;
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok && value >= 1 && value <= 15 ? value : -1;
}

/// The rating table's rows, after checking each row's cells; what is wrong with the first bad
/// row, or with the file, goes to fault and ends the reading.
QList<Rating> readRatingTable(QString& fault)
{
    QList<Rating> rows;
    QFile file(kRatingTable);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = kRatingTable + QStringLiteral(" cannot be read");
        return rows;
    }
    const CsvTable table = readCsv(file.readAll(), u',');
    if (table.error || table.records.isEmpty() || table.records.first().fields != kRatingHeader) {
        fault = QStringLiteral("the rating table has a reading error or a wrong header");
        return rows;
    }
    for (qsizetype i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records.at(i);
        const QStringList& f = record.fields;
        const auto bad = [&](const QString& text) {
            fault = QStringLiteral("question-ratings.csv:%1: %2").arg(record.line).arg(text);
            return rows;
        };
        if (f.size() != kRatingHeader.size())
            return bad(QStringLiteral("%1 fields").arg(f.size()));
        const int first = ratingCell(f.at(3));
        const int second = ratingCell(f.at(4));
        const int third = ratingCell(f.at(5));
        const int final = ratingCell(f.at(6));
        if (first <= 0 || second <= 0 || final <= 0 || third < 0)
            return bad(QStringLiteral("ratings must be whole numbers 1-15"));
        // Two ratings further apart than 2 are settled by a third look; else their mean counts,
        // rounded up.
        if (std::abs(first - second) > 2 && third == 0)
            return bad(QStringLiteral("ratings %1 and %2 need a third").arg(first).arg(second));
        if (third != 0) {
            if (final != third)
                return bad(QStringLiteral("rating %1 is not the third look's %2").arg(final).arg(third));
        } else if (final != (first + second + 1) / 2) {
            return bad(QStringLiteral("rating %1 is not the mean of %2 and %3").arg(final).arg(first).arg(second));
        }
        if (!kTopics.contains(f.at(7)))
            return bad(QStringLiteral("unknown topic «%1»").arg(f.at(7)));
        if (f.at(8).trimmed().isEmpty())
            return bad(QStringLiteral("no reference"));
        rows.append({ f.at(0).toInt(), f.at(1).toInt(), f.at(2), final, f.at(7) });
    }
    return rows;
}

/// The median of a level's ratings.
double median(QList<int> ratings)
{
    std::sort(ratings.begin(), ratings.end());
    const qsizetype n = ratings.size();
    return n % 2 ? ratings.at(n / 2) : (ratings.at(n / 2 - 1) + ratings.at(n / 2)) / 2.0;
}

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

void TestBundledBank::levelHoldsSeventyQuestionsWithTheAnswerPlacesSpread_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= kLevels; ++level)
        QTest::addRow("L%d", level) << level;
}

void TestBundledBank::levelHoldsSeventyQuestionsWithTheAnswerPlacesSpread()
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

void TestBundledBank::ratingTableHoldsARowForEveryQuestionFile()
{
    QString fault;
    const QList<Rating> rows = readRatingTable(fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QHash<QString, int> rowOf;
    for (const Rating& row : rows) {
        const QString path = questionFilePath(int16_t(row.level), int16_t(row.number));
        QVERIFY2(!rowOf.contains(path), qPrintable(path + QStringLiteral(" has two rows")));
        rowOf.insert(path, row.number);
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is rated but missing")));
        GameState state;
        readQuestionFile(path, state);
        QCOMPARE(row.question, state.QuestText);
    }
    int files = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const int count = questionCount(level);
        files += count;
        for (int n = 1; n <= count; ++n) {
            const QString path = questionFilePath(int16_t(level), int16_t(n));
            QVERIFY2(rowOf.contains(path), qPrintable(path + QStringLiteral(" has no rating")));
        }
    }
    QCOMPARE(rows.size(), files);
}

void TestBundledBank::questionsSitAtTheirRatingAndLevelsGrowHarder()
{
    QString fault;
    const QList<Rating> rows = readRatingTable(fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QHash<int, QList<int>> ratings;
    QHash<int, QHash<QString, int>> topics;
    for (const Rating& row : rows) {
        // A question sits at the level of its rating, or next to it.
        QVERIFY2(std::abs(row.rating - row.level) <= 1,
            qPrintable(QStringLiteral("L%1/%2.qs is rated %3").arg(row.level).arg(row.number).arg(row.rating)));
        ratings[row.level].append(row.rating);
        ++topics[row.level][row.topic];
    }
    double previous = 0;
    for (int level = 1; level <= kLevels; ++level) {
        QVERIFY2(!ratings.value(level).isEmpty(), qPrintable(QStringLiteral("level %1 has no ratings").arg(level)));
        const double middle = median(ratings.value(level));
        QVERIFY2(middle > previous,
            qPrintable(QStringLiteral("level %1: median %2 after %3").arg(level).arg(middle).arg(previous)));
        previous = middle;
        const qsizetype count = ratings.value(level).size();
        for (auto topic = topics[level].cbegin(); topic != topics[level].cend(); ++topic)
            QVERIFY2(topic.value() * 4 <= count,
                qPrintable(QStringLiteral("level %1: %2 holds %3 of %4").arg(level).arg(topic.key()).arg(topic.value()).arg(count)));
    }
}

QTEST_GUILESS_MAIN(TestBundledBank)
#include "tst_bundledbank.moc"
