// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank/QuestionsTool.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/UsageTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include <csignal>

// viktorina-questions: the bank out to a table and back byte for byte, the rows of a
// table added at the free numbers of their levels, every fault of a table named with its
// line and nothing written then, and the program's exit codes.
class TestQuestionsTool : public QObject
{
    Q_OBJECT
private slots:
    void exportThenImportIntoAnEmptyCopyGivesTheSameFiles_data();
    void exportThenImportIntoAnEmptyCopyGivesTheSameFiles();
    void exportWritesTheHeaderAndAQuestionARecordByLevelAndNumber();
    void exportNamesWhatItCannotRead_data();
    void exportNamesWhatItCannotRead();
    void exportLeavesOutAndNamesWhatTheImportRefuses();
    void importAddsRowsAtTheFreeNumbersOfTheirLevels_data();
    void importAddsRowsAtTheFreeNumbersOfTheirLevels();
    void faultyTableWritesNothingAndNamesEachLine_data();
    void faultyTableWritesNothingAndNamesEachLine();
    void failedWriteLeavesNothingBehind();
    void levelHoldsNoMoreThan32767Files();
    void rowWhoseFileWouldPassTheBoundIsRefused();
    void longCellIsCheckedInOnePass();
    void parallelImportsLoseNoQuestion();
    void importWhileTheGameRunsIsRefused();
    void lockThatNamesNoOwnerIsToldNotWaitedForEver_data();
    void lockThatNamesNoOwnerIsToldNotWaitedForEver();
    void interruptedImportUndoesAndSaysSo_data();
    void interruptedImportUndoesAndSaysSo();
    void killedImportLeavesNothingInTheBank();
    void importKilledWhileMovingInIsFinishedByTheNextRun();
    void exampleTableOfTheGuideGoesIntoTheBundledBank();
    void programRefusesWhatItCannotRun_data();
    void programRefusesWhatItCannotRun();
    void programWorksOnTheDataFolderBesideIt();
};

using Preparation = std::function<void(const Fixture&)>;
Q_DECLARE_METATYPE(Preparation)

namespace {

const QString kHeader = QStringLiteral("Уровень,Номер,Вопрос,Ответ 1,Ответ 2,Ответ 3,Ответ 4,Правильный ответ\r\n");

const QString kUsage = expectedUsage(QStringLiteral("viktorina-questions"));

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = runQuestionsTool(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

QString dataFolderOf(const Fixture& fx)
{
    return fx.root() + QStringLiteral("/data");
}

/// Every file and folder under a folder, by relative path, with the bytes of the files.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        QFile file(path);
        if (it.fileInfo().isDir())
            contents.insert(relative + u'/', QByteArray());
        else if (file.open(QIODevice::ReadOnly))
            contents.insert(relative, file.readAll());
    }
    return contents;
}

/// A question file's bytes: six lines in the code page, each ended by CR LF.
QByteArray questionBytes(const QStringList& sixLines)
{
    return cp1251(sixLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString writeTable(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("вопросы.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the table");
    return path;
}

/// The bank that the import tests add to: limit 4, level 1 with 1.qs, 2.qs and 4.qs
/// (3.qs missing), level 2 with 1.qs, no level 3 folder.
void writeBankWithAGap(const Fixture& fx)
{
    writeQuestionLimit(fx, 4);
    fx.writeQuestion(1, 1, bankQuestion(1, 1));
    fx.writeQuestion(1, 2, bankQuestion(1, 2));
    fx.writeQuestion(1, 4, bankQuestion(1, 4));
    fx.writeQuestion(2, 1, bankQuestion(2, 1));
}

/// The question table tool built beside the tests, copied into the fixture's application
/// directory so that it works on the fixture's data folder.
QString toolBesideData(const Fixture& fx)
{
    const QString program = fx.root() + QStringLiteral("/viktorina-questions");
    if (!QFileInfo::exists(program)
        && !QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-questions"), program))
        qFatal("cannot copy the tool");
    return program;
}

/// A table of count rows at one level, each its own question.
QByteArray manyRows(int level, int count, const QString& tag = QStringLiteral("В"))
{
    QString table = kHeader;
    for (int i = 1; i <= count; ++i)
        table += QStringLiteral("%1,,%2 %3?,а,б,в,г,а\r\n").arg(level).arg(tag).arg(i);
    return table.toUtf8();
}

/// The number of question files in a level folder.
qsizetype questionFilesIn(const Fixture& fx, int level)
{
    return QDir(fx.path(QStringLiteral("questions/L%1").arg(level))).entryList({ QStringLiteral("*.qs") }, QDir::Files).size();
}

} // namespace

void TestQuestionsTool::exportThenImportIntoAnEmptyCopyGivesTheSameFiles_data()
{
    QTest::addColumn<Preparation>("preparation");

    QTest::newRow("the bundled bank") << Preparation([](const Fixture& fx) { fx.copyBundledData(); });
    QTest::newRow("texts a table must quote and a level left out") << Preparation([](const Fixture& fx) {
        writeQuestionLimit(fx, 4);
        fx.writeQuestion(1, 1,
            { QStringLiteral("Кто сказал: \"Поехали!\"?"), QStringLiteral("Гагарин"), QStringLiteral(" Титов"),
                QStringLiteral("Королёв;"), QStringLiteral("Леонов, А. А."), QStringLiteral("Гагарин") });
        fx.writeQuestion(1, 2,
            { QStringLiteral("Что значит знак «№»?"), QStringLiteral("номер"), QStringLiteral("буква"),
                QStringLiteral("цифра"), QStringLiteral("—"), QStringLiteral("номер") });
        fx.writeQuestion(3, 1,
            { QStringLiteral("Сколько будет 2+2?"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("=3"),
                QStringLiteral("04 "), QStringLiteral("4") });
    });
}

void TestQuestionsTool::exportThenImportIntoAnEmptyCopyGivesTheSameFiles()
{
    QFETCH(Preparation, preparation);
    Fixture fx;
    preparation(fx);
    const Run exported = runTool({ QStringLiteral("export"), dataFolderOf(fx) });
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(exported.out.startsWith(kHeader));

    QTemporaryDir copy;
    QVERIFY(QDir(copy.path()).mkpath(QStringLiteral("data/system")));
    QVERIFY(QFile::copy(fx.path(QStringLiteral("system/mx.bt")), copy.filePath(QStringLiteral("data/system/mx.bt"))));
    const QString table = writeTable(copy, exported.out.toUtf8());
    const Run imported = runTool({ QStringLiteral("import"), table, copy.filePath(QStringLiteral("data")) });
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.exitCode, 0);

    const QMap<QString, QByteArray> original = contentsOf(fx.path(QStringLiteral("questions")));
    QVERIFY(original.size() > 3);
    QCOMPARE(contentsOf(copy.filePath(QStringLiteral("data/questions"))), original);
}

void TestQuestionsTool::exportWritesTheHeaderAndAQuestionARecordByLevelAndNumber()
{
    Fixture fx;
    writeQuestionLimit(fx, 16);
    for (const auto& [level, n] : { std::pair { 10, 1 }, { 2, 1 }, { 1, 10 }, { 1, 2 }, { 1, 1 } })
        fx.writeQuestion(level, n, bankQuestion(level, n));
    // Named otherwise than the game names question files and level folders.
    fx.writeQuestion(0, 1, bankQuestion(0, 1));
    fx.writeLines(QStringLiteral("questions/L1/01.qs"), bankQuestion(1, 99));
    fx.writeLines(QStringLiteral("questions/L1/заметки.txt"), { QStringLiteral("идеи") });
    fx.writeQuestion(2, 2,
        { QStringLiteral("Кто написал «Кому на Руси жить хорошо»?"), QStringLiteral("Некрасов"),
            QStringLiteral("Пушкин, А. С."), QStringLiteral("Лермонтов"), QStringLiteral("Гоголь"),
            QStringLiteral("Некрасов") });

    const Run run = runTool({ QStringLiteral("export"), dataFolderOf(fx) });
    QCOMPARE(run.out,
        kHeader
            + QStringLiteral("1,1,Вопрос 1.1,Ответ 1.1.1,Ответ 1.1.2,Ответ 1.1.3,Ответ 1.1.4,Ответ 1.1.2\r\n"
                             "1,2,Вопрос 1.2,Ответ 1.2.1,Ответ 1.2.2,Ответ 1.2.3,Ответ 1.2.4,Ответ 1.2.2\r\n"
                             "1,10,Вопрос 1.10,Ответ 1.10.1,Ответ 1.10.2,Ответ 1.10.3,Ответ 1.10.4,Ответ "
                             "1.10.2\r\n"
                             "2,1,Вопрос 2.1,Ответ 2.1.1,Ответ 2.1.2,Ответ 2.1.3,Ответ 2.1.4,Ответ 2.1.2\r\n"
                             "2,2,Кто написал «Кому на Руси жить хорошо»?,Некрасов,\"Пушкин, А. С.\","
                             "Лермонтов,Гоголь,Некрасов\r\n"
                             "10,1,Вопрос 10.1,Ответ 10.1.1,Ответ 10.1.2,Ответ 10.1.3,Ответ 10.1.4,Ответ "
                             "10.1.2\r\n"));
    QCOMPARE(run.err, QStringLiteral("Выгружено вопросов: 6\n"));
    QCOMPARE(run.exitCode, 0);

    const Run byOption = runTool({ QStringLiteral("--data"), dataFolderOf(fx), QStringLiteral("export") });
    QCOMPARE(byOption.out, run.out);
    QCOMPARE(byOption.err, run.err);
    QCOMPARE(byOption.exitCode, 0);
}

void TestQuestionsTool::exportNamesWhatItCannotRead_data()
{
    QTest::addColumn<Preparation>("preparation");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("question file of five lines")
        << Preparation([](const Fixture& fx) {
               fx.writeQuestion(1, 1, bankQuestion(1, 1));
               fx.writeQuestion(1, 2, bankQuestion(1, 2).mid(0, 5));
           })
        << kHeader + QStringLiteral("1,1,Вопрос 1.1,Ответ 1.1.1,Ответ 1.1.2,Ответ 1.1.3,Ответ 1.1.4,Ответ 1.1.2\r\n")
        << QStringLiteral("questions/L1/2.qs:6: error: нет строки 6: в файле вопроса должно быть шесть строк; вопрос "
                          "не выгружен\nВыгружено вопросов: 1\n");
    QTest::newRow("no question bank") << Preparation([](const Fixture& fx) {
        writeQuestionLimit(fx, 16);
    }) << kHeader << QStringLiteral("questions: error: нет папки с вопросами\nВыгружено вопросов: 0\n");
}

void TestQuestionsTool::exportNamesWhatItCannotRead()
{
    QFETCH(Preparation, preparation);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Fixture fx;
    preparation(fx);
    const Run run = runTool({ QStringLiteral("export"), dataFolderOf(fx) });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
}

void TestQuestionsTool::exportLeavesOutAndNamesWhatTheImportRefuses()
{
    Fixture fx;
    writeQuestionLimit(fx, 3);
    fx.writeQuestion(1, 1, bankQuestion(1, 1));
    // The byte the code page leaves unused (read as the control character U+0098), and a
    // zero byte at the start of an answer.
    fx.writeBytes(QStringLiteral("questions/L1/2.qs"), cp1251(QStringLiteral("Вопрос ")) + "\x98?\r\n" + questionBytes(bankQuestion(1, 2).mid(1)));
    QByteArray zero = questionBytes(bankQuestion(1, 3));
    zero.insert(zero.indexOf('\n') + 1, '\0');
    fx.writeBytes(QStringLiteral("questions/L1/3.qs"), zero);
    fx.writeQuestion(1, 4, bankQuestion(1, 4) << QStringLiteral("Седьмая строка"));
    fx.makeFolder(QStringLiteral("questions/L1/5.qs"));
    // Level 3 is past the limit: the game asks levels 1 and 2.
    fx.writeQuestion(3, 1, bankQuestion(3, 1));

    const Run run = runTool({ QStringLiteral("export"), dataFolderOf(fx) });
    QCOMPARE(run.err,
        QStringLiteral(
            "questions/L1/5.qs: warning: папка, а не файл вопроса: игра её не открывает; в таблицу не попала\n"
            "questions/L1/2.qs: warning: в поле «Вопрос» управляющий символ U+0098: в файле вопроса его быть не должно; "
            "import не принял бы такую строку, вопрос не выгружен\n"
            "questions/L1/3.qs: warning: в поле «Ответ 1» управляющий символ U+0000: в файле вопроса его быть не "
            "должно; import не принял бы такую строку, вопрос не выгружен\n"
            "questions/L1/4.qs:7: warning: в файле больше шести строк: игра читает только шесть, седьмая и дальше в "
            "таблицу не попали\n"
            "questions/L3/1.qs: warning: уровня 3 в игре нет: предел вопросов в system/mx.bt — 3, игра задаёт уровни "
            "1–2; import не принял бы такую строку, вопрос не выгружен\n"
            "Выгружено вопросов: 2\n"));
    QCOMPARE(run.out,
        kHeader
            + QStringLiteral("1,1,Вопрос 1.1,Ответ 1.1.1,Ответ 1.1.2,Ответ 1.1.3,Ответ 1.1.4,Ответ 1.1.2\r\n"
                             "1,4,Вопрос 1.4,Ответ 1.4.1,Ответ 1.4.2,Ответ 1.4.3,Ответ 1.4.4,Ответ 1.4.2\r\n"));
    QCOMPARE(run.exitCode, 1);

    // What was written goes back in whole.
    QTemporaryDir copy;
    QVERIFY(QDir(copy.path()).mkpath(QStringLiteral("data/system")));
    QVERIFY(QFile::copy(fx.path(QStringLiteral("system/mx.bt")), copy.filePath(QStringLiteral("data/system/mx.bt"))));
    const Run imported
        = runTool({ QStringLiteral("import"), writeTable(copy, run.out.toUtf8()), copy.filePath(QStringLiteral("data")) });
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, QStringLiteral("Добавлено вопросов: 2 (L1: 1.qs–2.qs)\n"));
    QCOMPARE(imported.exitCode, 0);
}

void TestQuestionsTool::importAddsRowsAtTheFreeNumbersOfTheirLevels_data()
{
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<bool>("folderByOption"); // --data DATA-FOLDER rather than the last argument
    QTest::newRow("import") << false << false;
    QTest::newRow("dry run") << true << false;
    QTest::newRow("import, folder by --data") << false << true;
    QTest::newRow("dry run, folder by --data") << true << true;
}

void TestQuestionsTool::importAddsRowsAtTheFreeNumbersOfTheirLevels()
{
    QFETCH(bool, dryRun);
    QFETCH(bool, folderByOption);
    Fixture fx;
    writeBankWithAGap(fx);
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));

    // As a spreadsheet in a Russian locale saves it: a byte-order mark, semicolons, an
    // empty row and empty cells out to the widest row of the sheet.
    QTemporaryDir dir;
    const QString table = writeTable(dir,
        QByteArray("\xEF\xBB\xBF")
            + QStringLiteral("Уровень;Номер;Вопрос;Ответ 1;Ответ 2;Ответ 3;Ответ 4;Правильный ответ;;\r\n"
                             "1;;\"Кто сказал \"\"Поехали!\"\"?\";Гагарин;Титов;Королёв;Леонов;Гагарин;;\r\n"
                             "3;7;Столица Италии?;Рим;Милан;\"Турин, Неаполь\";Генуя;Рим;;\r\n"
                             ";;;;;;;;;\r\n"
                             "1;;Сколько лап у кошки?;Четыре;Три;Пять;Шесть;Четыре;;\r\n"
                             "1;;\" Пробел по краям \";а;б;в;\"г \";\"г \";;\r\n")
                  .toUtf8());

    QStringList arguments { QStringLiteral("import"), table };
    if (folderByOption)
        arguments = QStringList { QStringLiteral("--data"), dataFolderOf(fx) } + arguments;
    else
        arguments << dataFolderOf(fx);
    if (dryRun)
        arguments.insert(arguments.indexOf(QStringLiteral("import")) + 1, QStringLiteral("--dry-run"));
    const Run run = runTool(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QString files = QStringLiteral("L1: 3.qs, 5.qs–6.qs; L3: 1.qs");
    if (dryRun) {
        QCOMPARE(run.out,
            QStringLiteral("Ошибок нет; можно добавить вопросов: 4 (%1). Ничего не записано (--dry-run)\n").arg(files));
        QCOMPARE(contentsOf(dataFolderOf(fx)), before);
        return;
    }
    QCOMPARE(run.out, QStringLiteral("Добавлено вопросов: 4 (%1)\n").arg(files));

    QMap<QString, QByteArray> expected = before;
    expected.insert(QStringLiteral("questions/L1/3.qs"),
        questionBytes({ QStringLiteral("Кто сказал \"Поехали!\"?"), QStringLiteral("Гагарин"), QStringLiteral("Титов"),
            QStringLiteral("Королёв"), QStringLiteral("Леонов"), QStringLiteral("Гагарин") }));
    expected.insert(QStringLiteral("questions/L1/5.qs"),
        questionBytes({ QStringLiteral("Сколько лап у кошки?"), QStringLiteral("Четыре"), QStringLiteral("Три"),
            QStringLiteral("Пять"), QStringLiteral("Шесть"), QStringLiteral("Четыре") }));
    expected.insert(QStringLiteral("questions/L1/6.qs"),
        questionBytes({ QStringLiteral(" Пробел по краям "), QStringLiteral("а"), QStringLiteral("б"),
            QStringLiteral("в"), QStringLiteral("г "), QStringLiteral("г ") }));
    expected.insert(QStringLiteral("questions/L3/"), QByteArray());
    expected.insert(QStringLiteral("questions/L3/1.qs"),
        questionBytes({ QStringLiteral("Столица Италии?"), QStringLiteral("Рим"), QStringLiteral("Милан"),
            QStringLiteral("Турин, Неаполь"), QStringLiteral("Генуя"), QStringLiteral("Рим") }));
    QCOMPARE(contentsOf(dataFolderOf(fx)), expected);
}

void TestQuestionsTool::faultyTableWritesNothingAndNamesEachLine_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("err"); // TABLE stands for the table's path

    const QString header = QStringLiteral("Уровень,Номер,Вопрос,Ответ 1,Ответ 2,Ответ 3,Ответ 4,Правильный ответ\r\n");
    const QString good = QStringLiteral("1,,Хороший вопрос?,а,б,в,г,а\r\n");

    QTest::newRow("each fault of a row once")
        << (header
               + QStringLiteral("4,,Вопрос?,а,б,в,г,а\r\n"
                                "два,,Вопрос?,а,б,в,г,а\r\n"
                                "1,,Вопрос?,а,б, ,г,а\r\n"
                                "1,,Вопрос?,а,б,в,г,д\r\n"
                                "1,,Вопрос?,а😀,б,в,г,б\r\n"
                                "1,,\"Две\r\nстроки\",а,б,в,г,а\r\n"
                                "1,,Вопрос?,а,б,в,г\r\n"
                                "1,,Вопрос?,а\tб,б,в,г,б\r\n")
               + good)
               .toUtf8()
        << QStringLiteral(
               "TABLE:2: error: уровня 4 в игре нет: предел вопросов в system/mx.bt — 4, игра задаёт уровни 1–3\n"
               "TABLE:3: error: уровень «два» — не целое число\n"
               "TABLE:4: error: пустое поле «Ответ 3»\n"
               "TABLE:5: error: правильный ответ «д» не совпадает ни с одним из четырёх ответов, а игра сравнивает их "
               "буква в букву: на этот вопрос нельзя будет ответить верно\n"
               "TABLE:6: error: в поле «Ответ 1» символ «😀», которого нет в кодировке windows-1251: игра не сможет его "
               "показать\n"
               "TABLE:7: error: в поле «Вопрос» перевод строки внутри ячейки: в файле вопроса каждое поле занимает "
               "одну строку\n"
               "TABLE:9: error: полей в строке 7, а нужно 8: Уровень, Номер, Вопрос, Ответ 1, Ответ 2, Ответ 3, Ответ "
               "4, Правильный ответ\n"
               "TABLE:10: error: в поле «Ответ 1» управляющий символ U+0009: в файле вопроса его быть не должно\n"
               "Ничего не записано (ошибок: 8)\n");
    QTest::newRow("level past 16 bits")
        << (header + good + QStringLiteral("99999,,Вопрос?,а,б,в,г,а\r\n-40000,,Вопрос?,а,б,в,г,а\r\n")).toUtf8()
        << QStringLiteral("TABLE:3: error: уровня 99999 в игре нет: предел вопросов в system/mx.bt — 4, игра задаёт "
                          "уровни 1–3\n"
                          "TABLE:4: error: уровня -40000 в игре нет: предел вопросов в system/mx.bt — 4, игра задаёт "
                          "уровни 1–3\n"
                          "Ничего не записано (ошибок: 2)\n");
    // A byte-order mark is only taken for one at the very start of the table; inside a
    // field it is a character the code page lacks.
    QTest::newRow("byte-order mark inside a field")
        << (header + good + QStringLiteral("1,,Ка\uFEFFк?,а,б,в,г,а\r\n")).toUtf8()
        << QStringLiteral("TABLE:3: error: в поле «Вопрос» символ «\uFEFF», которого нет в кодировке windows-1251: "
                          "игра не сможет его показать\n"
                          "Ничего не записано (ошибок: 1)\n");
    QTest::newRow("two faults in one row")
        << (header + good + QStringLiteral("0,,,а,б,в,г,а\r\n")).toUtf8()
        << QStringLiteral("TABLE:3: error: пустое поле «Вопрос»\n"
                          "TABLE:3: error: уровня 0 в игре нет: предел вопросов в system/mx.bt — 4, игра задаёт уровни "
                          "1–3\n"
                          "Ничего не записано (ошибок: 2)\n");
    QTest::newRow("no header") << good.toUtf8()
                               << QStringLiteral(
                                      "TABLE:1: error: первая строка таблицы должна быть заголовком: Уровень, "
                                      "Номер, Вопрос, Ответ 1, Ответ 2, Ответ 3, Ответ 4, Правильный ответ\n"
                                      "Ничего не записано (ошибок: 1)\n");
    QTest::newRow("quote left open after a good row")
        << (header + good + QStringLiteral("1,,\"Вопрос?,а,б,в,г,а\r\n")).toUtf8()
        << QStringLiteral("TABLE:3: error: кавычка, которая открывает здесь поле, не закрыта до конца файла\n"
                          "Ничего не записано (ошибок: 1)\n");
    QTest::newRow("table saved in the code page")
        << cp1251(header + good)
        << QStringLiteral("TABLE:1: error: текст не в кодировке UTF-8: сохраните таблицу как CSV в кодировке UTF-8\n"
                          "Ничего не записано (ошибок: 1)\n");
    QTest::newRow("header only") << header.toUtf8()
                                 << QStringLiteral("TABLE: error: в таблице нет ни одного вопроса\n"
                                                   "Ничего не записано (ошибок: 1)\n");
}

void TestQuestionsTool::faultyTableWritesNothingAndNamesEachLine()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, err);
    Fixture fx;
    writeBankWithAGap(fx);
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    const QString path = writeTable(dir, table);

    for (const bool dryRun : { true, false }) {
        QStringList arguments { QStringLiteral("import"), path, dataFolderOf(fx) };
        if (dryRun)
            arguments << QStringLiteral("--dry-run");
        const Run run = runTool(arguments);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString(err).replace(QStringLiteral("TABLE"), path));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(contentsOf(dataFolderOf(fx)), before);
    }
}

void TestQuestionsTool::failedWriteLeavesNothingBehind()
{
    Fixture fx;
    writeBankWithAGap(fx);
    // Where the folder of level 2 should be, a file stands: its question cannot be written
    // after those of levels 1 and 3 are.
    fx.remove(QStringLiteral("questions/L2"));
    fx.writeBytes(QStringLiteral("questions/L2"), "not a folder");
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    const QString table = writeTable(dir,
        (kHeader
            + QStringLiteral("1,,Первый?,а,б,в,г,а\r\n"
                             "3,,Третий?,а,б,в,г,а\r\n"
                             "2,,Второй?,а,б,в,г,а\r\n"))
            .toUtf8());

    const Run run = runTool({ QStringLiteral("import"), table, dataFolderOf(fx) });
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
        QStringLiteral("viktorina-questions: «%1» не записывается; ничего не записано\n")
            .arg(QDir::toNativeSeparators(fx.path(QStringLiteral("questions/L2")))));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);
}

void TestQuestionsTool::levelHoldsNoMoreThan32767Files()
{
    Fixture fx;
    writeBankWithAGap(fx);
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    // Level 1 has 1.qs, 2.qs and 4.qs: 32764 more rows fill it up to 32767.qs, and the
    // two rows after them have no number left.
    const QString table = writeTable(dir, manyRows(1, 32766));
    for (const bool dryRun : { true, false }) {
        QStringList arguments { QStringLiteral("import"), table, dataFolderOf(fx) };
        if (dryRun)
            arguments.insert(1, QStringLiteral("--dry-run"));
        const Run run = runTool(arguments);
        QCOMPARE(run.out, QString());
        const QString noNumber = QStringLiteral(": error: в уровне 1 не осталось свободного номера: в папке уровня "
                                                "бывает не больше 32767 файлов вопросов (1.qs–32767.qs)\n");
        QCOMPARE(run.err,
            table + QStringLiteral(":32766") + noNumber + table + QStringLiteral(":32767") + noNumber
                + QStringLiteral("Ничего не записано (ошибок: 2)\n"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(contentsOf(dataFolderOf(fx)), before);
    }
}

void TestQuestionsTool::rowWhoseFileWouldPassTheBoundIsRefused()
{
    Fixture fx;
    writeBankWithAGap(fx);
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    // The six lines and their line ends: 12 bytes besides the texts. The first row makes
    // a file of exactly 1 MiB, the game's bound; the second one byte more.
    const QString fits(1024 * 1024 - 12 - 5, u'ж');
    const QString table = writeTable(dir,
        (kHeader + QStringLiteral("1,,%1,а,б,в,г,а\r\n1,,%1ж,а,б,в,г,а\r\n").arg(fits)).toUtf8());
    const Run run = runTool({ QStringLiteral("import"), table, dataFolderOf(fx) });
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
        table
            + QStringLiteral(":3: error: файл вопроса из этой строки занял бы 1048577 байт, а игра читает файлы вопросов "
                             "не больше 1048576 байт (1 МиБ) и считает больший испорченным\n"
                             "Ничего не записано (ошибок: 1)\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);

    // Alone, the row of exactly 1 MiB goes in, and the game's reader takes its file.
    const QString alone = writeTable(dir, (kHeader + QStringLiteral("1,,%1,а,б,в,г,а\r\n").arg(fits)).toUtf8());
    QCOMPARE(runTool({ QStringLiteral("import"), alone, dataFolderOf(fx) }).exitCode, 0);
    QCOMPARE(fx.bytes(QStringLiteral("questions/L1/3.qs")).size(), 1024 * 1024);
}

void TestQuestionsTool::longCellIsCheckedInOnePass()
{
    Fixture fx;
    writeBankWithAGap(fx);
    QTemporaryDir dir;
    // Sixteen million letters, and a character the code page lacks at the very end.
    const QString cell = QString(16 * 1024 * 1024, u'ы') + QStringLiteral("😀");
    const QString table = writeTable(dir, (kHeader + QStringLiteral("1,,%1,а,б,в,г,а\r\n").arg(cell)).toUtf8());
    QElapsedTimer timer;
    timer.start();
    const Run run = runTool({ QStringLiteral("import"), QStringLiteral("--dry-run"), table, dataFolderOf(fx) });
    const qint64 took = timer.elapsed();
    QCOMPARE(run.err,
        table
            + QStringLiteral(":2: error: в поле «Вопрос» символ «😀», которого нет в кодировке windows-1251: игра не "
                             "сможет его показать\nНичего не записано (ошибок: 1)\n"));
    QCOMPARE(run.exitCode, 1);
    // A character at a time through a new encoder took over half a minute here.
    QVERIFY2(took < 10000, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

void TestQuestionsTool::parallelImportsLoseNoQuestion()
{
    Fixture fx;
    writeBankWithAGap(fx);
    const QString program = toolBesideData(fx);
    QTemporaryDir dir;
    constexpr int kImports = 20;
    std::vector<std::unique_ptr<QProcess>> imports;
    for (int i = 0; i < kImports; ++i) {
        const QString table = dir.filePath(QStringLiteral("t%1.csv").arg(i));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(manyRows(2, 1, QStringLiteral("Запуск %1").arg(i)));
        file.close();
        imports.push_back(std::make_unique<QProcess>());
        imports.back()->start(program, { QStringLiteral("import"), table });
    }
    QSet<QByteArray> questions;
    for (auto& import : imports) {
        QVERIFY(import->waitForFinished(60000));
        QCOMPARE(import->exitCode(), 0);
    }
    // Level 2 had 1.qs: each import added one file, every one of them there.
    QCOMPARE(questionFilesIn(fx, 2), qsizetype(1 + kImports));
    for (int n = 2; n <= 1 + kImports; ++n)
        questions.insert(fx.bytes(QStringLiteral("questions/L2/%1.qs").arg(n)).split('\r').first());
    QCOMPARE(questions.size(), qsizetype(kImports));
    QVERIFY(!fx.exists(QStringLiteral("viktorina.lock")));
}

void TestQuestionsTool::importWhileTheGameRunsIsRefused()
{
    Fixture fx;
    writeBankWithAGap(fx);
    // The game's lock, held by a live program that is not the tool: this test.
    QLockFile game(fx.path(QStringLiteral("viktorina.lock")));
    QVERIFY(game.tryLock(0));
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    const QString table = writeTable(dir, manyRows(1, 3));
    const Run run = runTool({ QStringLiteral("import"), table, dataFolderOf(fx) });
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
        QStringLiteral("viktorina-questions: на этой папке данных запущена игра (процесс %1, файл «%2»); закройте игру и "
                       "повторите import; ничего не записано\n")
            .arg(QCoreApplication::applicationPid())
            .arg(QDir::toNativeSeparators(fx.path(QStringLiteral("viktorina.lock")))));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);

    // A dry run only reads, and goes on while the game runs.
    QCOMPARE(runTool({ QStringLiteral("import"), QStringLiteral("--dry-run"), table, dataFolderOf(fx) }).exitCode, 0);
    game.unlock();
    QCOMPARE(runTool({ QStringLiteral("import"), table, dataFolderOf(fx) }).exitCode, 0);
    QCOMPARE(questionFilesIn(fx, 1), qsizetype(6));
}

void TestQuestionsTool::lockThatNamesNoOwnerIsToldNotWaitedForEver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestQuestionsTool::lockThatNamesNoOwnerIsToldNotWaitedForEver()
{
    QFETCH(QString, kind);
    Fixture fx;
    writeBankWithAGap(fx);
    if (kind == u"empty")
        fx.writeBytes(QStringLiteral("viktorina.lock"), QByteArray());
    else
        fx.makeFolder(QStringLiteral("viktorina.lock"));
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    QProcess import;
    import.start(toolBesideData(fx), { QStringLiteral("import"), writeTable(dir, manyRows(1, 3)) });
    const bool ended = import.waitForFinished(20000);
    if (!ended)
        import.kill();
    QVERIFY(ended);
    QCOMPARE(QString::fromUtf8(import.readAllStandardError()),
        QStringLiteral("viktorina-questions: файл блокировки «%1» не читается и не называет программу, которая держит "
                       "папку данных; если игра и другой import не запущены, удалите его; ничего не записано\n")
            .arg(fx.path(QStringLiteral("viktorina.lock"))));
    QCOMPARE(import.exitCode(), 2);
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);
}

namespace {

/// Starts the tool importing a large table into the fixture's data folder and waits
/// until its first file is written, wherever it writes it.
bool startLongImport(const Fixture& fx, const QTemporaryDir& dir, QProcess& import)
{
    // Levels 1 to 3, the question limit being 4: 45,000 files, which take seconds to write.
    QByteArray rows = manyRows(1, 15000);
    for (const int level : { 2, 3 })
        rows += manyRows(level, 15000).mid(kHeader.toUtf8().size());
    const QString table = writeTable(dir, rows);
    import.start(toolBesideData(fx), { QStringLiteral("import"), table });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && import.state() != QProcess::NotRunning) {
        QDirIterator it(dataFolderOf(fx), { QStringLiteral("*.qs") }, QDir::Files | QDir::Hidden,
            QDirIterator::Subdirectories);
        int written = 0;
        while (it.hasNext() && written < 100) {
            it.next();
            ++written;
        }
        if (written >= 100)
            return true;
        QThread::msleep(5);
    }
    return false;
}

} // namespace

void TestQuestionsTool::interruptedImportUndoesAndSaysSo_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ctrl-C") << int(SIGINT) << QStringLiteral("SIGINT");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("SIGTERM");
}

void TestQuestionsTool::interruptedImportUndoesAndSaysSo()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    Fixture fx;
    writeBankWithAGap(fx);
    toolBesideData(fx);
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    QTemporaryDir dir;
    QProcess import;
    QVERIFY(startLongImport(fx, dir, import));
    ::kill(pid_t(import.processId()), signal);
    QVERIFY(import.waitForFinished(60000));
    QCOMPARE(import.exitStatus(), QProcess::NormalExit);
    QCOMPARE(import.exitCode(), 128 + signal);
    QCOMPARE(QString::fromUtf8(import.readAllStandardError()),
        QStringLiteral("viktorina-questions: прервано (%1); ничего не записано\n").arg(name));
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);
}

void TestQuestionsTool::killedImportLeavesNothingInTheBank()
{
    Fixture fx;
    writeBankWithAGap(fx);
    toolBesideData(fx);
    const QMap<QString, QByteArray> bankBefore = contentsOf(fx.path(QStringLiteral("questions")));
    QTemporaryDir dir;
    QProcess import;
    QVERIFY(startLongImport(fx, dir, import));
    import.kill();
    QVERIFY(import.waitForFinished(60000));
    QCOMPARE(contentsOf(fx.path(QStringLiteral("questions"))), bankBefore);

    // The next import clears what the killed one staged, says so, and adds only its own.
    const QString table = writeTable(dir, manyRows(3, 2));
    const Run run = runTool({ QStringLiteral("import"), table, dataFolderOf(fx) });
    QCOMPARE(run.err,
        QStringLiteral("viktorina-questions: убраны файлы прерванного import из «%1»; в вопросы они не попали\n")
            .arg(QDir::toNativeSeparators(fx.path(QStringLiteral(".viktorina-import")))));
    QCOMPARE(run.out, QStringLiteral("Добавлено вопросов: 2 (L3: 1.qs–2.qs)\n"));
    QCOMPARE(run.exitCode, 0);
    QMap<QString, QByteArray> expected = bankBefore;
    expected.insert(QStringLiteral("L3/"), QByteArray());
    expected.insert(QStringLiteral("L3/1.qs"), questionBytes({ QStringLiteral("В 1?"), QStringLiteral("а"),
        QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г"), QStringLiteral("а") }));
    expected.insert(QStringLiteral("L3/2.qs"), questionBytes({ QStringLiteral("В 2?"), QStringLiteral("а"),
        QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г"), QStringLiteral("а") }));
    QCOMPARE(contentsOf(fx.path(QStringLiteral("questions"))), expected);
    QVERIFY(!fx.exists(QStringLiteral(".viktorina-import")));
}

void TestQuestionsTool::importKilledWhileMovingInIsFinishedByTheNextRun()
{
    Fixture fx;
    writeBankWithAGap(fx);
    // What a kill between two moves leaves: every file staged and the mark that says so,
    // L1/3.qs already moved in, L1/5.qs and L3/1.qs still staged.
    const QByteArray third = questionBytes(bankQuestion(1, 3));
    fx.writeBytes(QStringLiteral("questions/L1/3.qs"), third);
    fx.writeBytes(QStringLiteral(".viktorina-import/questions/L1/5.qs"), questionBytes(bankQuestion(1, 5)));
    fx.writeBytes(QStringLiteral(".viktorina-import/questions/L3/1.qs"), questionBytes(bankQuestion(3, 1)));
    fx.writeBytes(QStringLiteral(".viktorina-import/.ready"), QByteArray());

    QTemporaryDir dir;
    const QString table = writeTable(dir, manyRows(1, 1));
    const Run run = runTool({ QStringLiteral("import"), table, dataFolderOf(fx) });
    QCOMPARE(run.err,
        QStringLiteral("viktorina-questions: прерванный import дописан до конца из «%1»\n")
            .arg(QDir::toNativeSeparators(fx.path(QStringLiteral(".viktorina-import")))));
    // The new row takes the first number the finished import left free.
    QCOMPARE(run.out, QStringLiteral("Добавлено вопросов: 1 (L1: 6.qs)\n"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fx.bytes(QStringLiteral("questions/L1/3.qs")), third);
    QCOMPARE(fx.bytes(QStringLiteral("questions/L1/5.qs")), questionBytes(bankQuestion(1, 5)));
    QCOMPARE(fx.bytes(QStringLiteral("questions/L3/1.qs")), questionBytes(bankQuestion(3, 1)));
    QVERIFY(!fx.exists(QStringLiteral(".viktorina-import")));
}

void TestQuestionsTool::exampleTableOfTheGuideGoesIntoTheBundledBank()
{
    Fixture fx;
    fx.copyBundledData();
    const Run run = runTool({ QStringLiteral("import"),
        QStringLiteral(VIKTORINA_SOURCE_DATA "/../docs/questions-example.csv"), dataFolderOf(fx) });
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(QStringLiteral("Добавлено вопросов: 6 (L1: ")), qPrintable(run.out));
    QCOMPARE(run.exitCode, 0);
}

void TestQuestionsTool::programRefusesWhatItCannotRun_data()
{
    QTest::addColumn<Preparation>("preparation");
    QTest::addColumn<QStringList>("arguments"); // DATA: the fixture's data folder, TABLE: a good table
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const Preparation none = [](const Fixture&) {};
    const QString tool = QStringLiteral("viktorina-questions: ");
    const QString import = QStringLiteral("import");
    const QString exportCommand = QStringLiteral("export");

    QTest::newRow("help") << none << QStringList { QStringLiteral("--help") } << 0 << kUsage << QString();
    QTest::newRow("help after a command")
        << none << QStringList { exportCommand, QStringLiteral("-h") } << 0 << kUsage << QString();
    QTest::newRow("no command") << none << QStringList {} << 2 << QString()
                                << tool + QStringLiteral("не указана команда: export или import\n") + kUsage;
    QTest::newRow("only a folder by --data")
        << none << QStringList { QStringLiteral("--data"), QStringLiteral("DATA") } << 2 << QString()
        << tool + QStringLiteral("не указана команда: export или import\n") + kUsage;
    QTest::newRow("unknown command") << none << QStringList { QStringLiteral("merge"), QStringLiteral("DATA") } << 2
                                     << QString() << tool + QStringLiteral("неизвестная команда «merge»\n") + kUsage;
    QTest::newRow("unknown option") << none << QStringList { exportCommand, QStringLiteral("--all") } << 2 << QString()
                                    << tool + QStringLiteral("неизвестный параметр «--all»\n") + kUsage;
    QTest::newRow("dry run for an export")
        << none << QStringList { exportCommand, QStringLiteral("--dry-run") } << 2 << QString()
        << tool + QStringLiteral("--dry-run бывает только у import\n") + kUsage;
    QTest::newRow("export into two folders")
        << none << QStringList { exportCommand, QStringLiteral("DATA"), QStringLiteral("DATA/x") } << 2 << QString()
        << tool + QStringLiteral("лишний аргумент «DATA/x»\n") + kUsage;
    QTest::newRow("import into two folders")
        << none << QStringList { import, QStringLiteral("TABLE"), QStringLiteral("DATA"), QStringLiteral("DATA/x") }
        << 2 << QString() << tool + QStringLiteral("лишний аргумент «DATA/x»\n") + kUsage;
    QTest::newRow("export: folder by --data and as argument")
        << none
        << QStringList { QStringLiteral("--data"), QStringLiteral("DATA"), exportCommand, QStringLiteral("DATA") } << 2
        << QString() << tool + QStringLiteral("папка данных задана дважды\n") + kUsage;
    QTest::newRow("import: folder by --data and as argument")
        << none
        << QStringList { import, QStringLiteral("TABLE"), QStringLiteral("DATA"), QStringLiteral("--data"),
               QStringLiteral("DATA") }
        << 2 << QString() << tool + QStringLiteral("папка данных задана дважды\n") + kUsage;
    QTest::newRow("import without a table") << none << QStringList { import, QStringLiteral("--dry-run") } << 2
                                            << QString() << tool + QStringLiteral("не указана таблица\n") + kUsage;
    QTest::newRow("table missing") << none
                                   << QStringList { import, QStringLiteral("DATA/нет.csv"), QStringLiteral("DATA") }
                                   << 2 << QString()
                                   << tool + QStringLiteral("таблица «DATA/нет.csv» не открывается\n");
    QTest::newRow("data folder missing") << none << QStringList { exportCommand, QStringLiteral("DATA/нет") } << 2
                                         << QString() << tool + QStringLiteral("папка данных «DATA/нет» не найдена\n");
    QTest::newRow("a file for the data folder")
        << none << QStringList { import, QStringLiteral("TABLE"), QStringLiteral("DATA/system/mx.bt") } << 2
        << QString() << tool + QStringLiteral("«DATA/system/mx.bt» — не папка\n");
    QTest::newRow("question limit missing")
        << Preparation([](const Fixture& fx) { fx.remove(QStringLiteral("system/mx.bt")); })
        << QStringList { import, QStringLiteral("TABLE"), QStringLiteral("DATA") } << 2 << QString()
        << tool
            + QStringLiteral("предел вопросов в system/mx.bt не читается; проверьте папку данных программой "
                             "viktorina-check\n");
    QTest::newRow("question limit below 2")
        << Preparation([](const Fixture& fx) { writeQuestionLimit(fx, 1); })
        << QStringList { import, QStringLiteral("--dry-run"), QStringLiteral("TABLE"), QStringLiteral("DATA") } << 2
        << QString()
        << tool + QStringLiteral("предел вопросов в system/mx.bt — 1, и игра не задаёт ни одного уровня\n");
}

void TestQuestionsTool::programRefusesWhatItCannotRun()
{
    QFETCH(Preparation, preparation);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Fixture fx;
    writeBankWithAGap(fx);
    preparation(fx);
    QTemporaryDir dir;
    const QString table = writeTable(dir, (kHeader + QStringLiteral("1,,Вопрос?,а,б,в,г,а\r\n")).toUtf8());
    const QMap<QString, QByteArray> before = contentsOf(dataFolderOf(fx));
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("DATA"), dataFolderOf(fx)).replace(QStringLiteral("TABLE"), table);

    const Run run = runTool(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err.replace(QStringLiteral("DATA"), QDir::toNativeSeparators(dataFolderOf(fx))));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(contentsOf(dataFolderOf(fx)), before);
}

void TestQuestionsTool::programWorksOnTheDataFolderBesideIt()
{
    Fixture fx;
    writeBankWithAGap(fx);
    const QString program = fx.root() + QStringLiteral("/viktorina-questions");
    // The tests are built into tests/ of the build folder, the program into its root.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-questions"), program));

    QProcess exporting;
    exporting.start(program, { QStringLiteral("export") });
    QVERIFY(exporting.waitForFinished(60000));
    QCOMPARE(exporting.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(exporting.readAllStandardOutput()),
        kHeader
            + QStringLiteral("1,1,Вопрос 1.1,Ответ 1.1.1,Ответ 1.1.2,Ответ 1.1.3,Ответ 1.1.4,Ответ 1.1.2\r\n"
                             "1,2,Вопрос 1.2,Ответ 1.2.1,Ответ 1.2.2,Ответ 1.2.3,Ответ 1.2.4,Ответ 1.2.2\r\n"
                             "1,4,Вопрос 1.4,Ответ 1.4.1,Ответ 1.4.2,Ответ 1.4.3,Ответ 1.4.4,Ответ 1.4.2\r\n"
                             "2,1,Вопрос 2.1,Ответ 2.1.1,Ответ 2.1.2,Ответ 2.1.3,Ответ 2.1.4,Ответ 2.1.2\r\n"));
    QCOMPARE(QString::fromUtf8(exporting.readAllStandardError()), QStringLiteral("Выгружено вопросов: 4\n"));
    QCOMPARE(exporting.exitCode(), 0);

    QTemporaryDir dir;
    const QString table = writeTable(dir, (kHeader + QStringLiteral("2,,Вопрос?,а,б,в,г,д\r\n")).toUtf8());
    QProcess importing;
    importing.start(program, { QStringLiteral("import"), table });
    QVERIFY(importing.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(importing.readAllStandardError()),
        table
            + QStringLiteral(":2: error: правильный ответ «д» не совпадает ни с одним из четырёх ответов, а игра "
                             "сравнивает их буква в букву: на этот вопрос нельзя будет ответить верно\n"
                             "Ничего не записано (ошибок: 1)\n"));
    QCOMPARE(importing.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestQuestionsTool)
#include "tst_questionstool.moc"
