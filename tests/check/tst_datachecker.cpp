// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/DataChecker.h"
#include "formats/DataPaths.h"
#include "formats/TextTableMaps.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cerrno>
#include <functional>

// The data checker viktorina-check: small data folders broken in one place each, with
// the exact line the checker prints for it; the bundled data folder; the program's exit
// codes.
class TestDataChecker : public QObject
{
    Q_OBJECT
private slots:
    void minimalFolderPassesClean();
    void eachFaultGetsItsLine_data();
    void eachFaultGetsItsLine();
    void bundledDataFolderPassesClean();
    void programExitsByWhatItFound_data();
    void programExitsByWhatItFound();
    void programChecksTheDataFolderBesideIt();
};

using Breakage = std::function<void(const Fixture&)>;
Q_DECLARE_METATYPE(Breakage)

namespace {

const QString kHeader = QStringLiteral("Заголовок");

/// The lines of a text table holding exactly its map: every text names its line,
/// numbers are 0, and every list holds count items.
QStringList tableLines(const TextTableMap& map, int count = 1)
{
    QStringList lines{kHeader, kHeader};
    for (TableLine kind : map.lines) {
        if (kind == TableLine::Text) {
            lines << QStringLiteral("Текст %1").arg(lines.size() + 1);
        } else if (kind == TableLine::Number) {
            lines << QStringLiteral("0");
        } else {
            lines << QString::number(count);
            for (int item = 1; item <= count; ++item)
                lines << QStringLiteral("Пункт %1").arg(lines.size() + 1);
        }
    }
    if (map.closingLine)
        lines << QString();
    return lines;
}

QString tablePath(const QString& fileName)
{
    return QStringLiteral("system/main/") + fileName;
}

/// The fifteen lines of a saved game.
QStringList savedGame()
{
    return {QStringLiteral("Оля"),        QStringLiteral("Вопрос 2.1"),  QStringLiteral("Ответ 2.1.1"),
            QStringLiteral("Ответ 2.1.2"), QStringLiteral("Ответ 2.1.3"), QStringLiteral("Ответ 2.1.4"),
            QStringLiteral("Ответ 2.1.2"), QStringLiteral("1"),           QStringLiteral("Ответ правильный..."),
            QStringLiteral("2"),           QStringLiteral("True"),        QStringLiteral("False"),
            QStringLiteral("True"),        QStringLiteral("57"),          QStringLiteral("True")};
}

/// A complete data folder with nothing to find: every table, a limit of 3 with levels 1
/// (two questions) and 2 (one), the palette, music, position, video, players, results,
/// an empty saved game and the history.
void writeValidDataFolder(const Fixture& fx)
{
    for (const TextTableMap& map : textTableMaps())
        fx.writeLines(tablePath(map.fileName), tableLines(map));
    writeQuestionLimit(fx, 3);
    fx.writeQuestion(1, 1, bankQuestion(1, 1));
    fx.writeQuestion(1, 2, bankQuestion(1, 2));
    fx.writeQuestion(2, 1, bankQuestion(2, 1));
    writePalette(fx);
    fx.writeLines(QStringLiteral("system/sounds/config.bt"),
                  {QStringLiteral("Музыка"), QString(), QStringLiteral("theme.ogg"), QString()});
    fx.writeBytes(QStringLiteral("system/sounds/theme.ogg"), "OggS");
    fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("1500\r\n900"));
    fx.writeBytes(QStringLiteral("system/videos/Rolik.avi"), "RIFF");
    fx.writeLines(QStringLiteral("users/config/users.bt"),
                  {QStringLiteral("3"), QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва")});
    fx.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("-1"));
    fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("0")});
    fx.writeBytes(QStringLiteral("save/save.bt"), "");
    fx.writeBytes(QStringLiteral("help/history.bt"), "{\\rtf1\\ansi \\'c8\\'f1\\'f2\\'ee\\'f0\\'e8\\'ff}");
    // Hashing takes its time; the bundled settings hold three good hashes.
    QFile passwords(QStringLiteral(VIKTORINA_SOURCE_DATA "/system/pass/passwords.bt"));
    QVERIFY(passwords.open(QIODevice::ReadOnly));
    fx.writeBytes(QStringLiteral("system/pass/passwords.bt"), passwords.readAll());
}

QString savedGameDamaged()
{
    return QStringLiteral("сохранённая игра повреждена (нужно 15 строк, номер вопроса в строке 10 и True или False в строках 11, 12, 13 и 15): загрузка её не восстановит");
}

QString dataFolderOf(const Fixture& fx)
{
    return fx.root() + QStringLiteral("/data");
}

QStringList printedLines(const QList<DataProblem>& problems)
{
    QStringList lines;
    for (const DataProblem& problem : problems)
        lines << formatProblem(problem);
    return lines;
}

QString checkerProgram()
{
    // The tests are built into tests/ of the build folder, the program into its root.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-check");
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

void TestDataChecker::minimalFolderPassesClean()
{
    Fixture fx;
    writeValidDataFolder(fx);
    QCOMPARE(printedLines(checkDataFolder(dataFolderOf(fx))), QStringList());

    // The game's readers look at the data folder beside the program again afterwards.
    Fixture other;
    QCOMPARE(dataPath(QStringLiteral("system/mx.bt")), other.path(QStringLiteral("system/mx.bt")));
}

void TestDataChecker::eachFaultGetsItsLine_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QStringList>("lines");

    const auto row = [](const char* name, Breakage breakage, const QString& line) {
        QTest::newRow(name) << breakage << QStringList{line};
    };

    // Text tables.
    row("main table missing", [](const Fixture& fx) { fx.remove(tablePath(QStringLiteral("textsKV.bt"))); },
        QStringLiteral("system/main/textsKV.bt: error: файл не найден"));
    row("a folder in place of a table",
        [](const Fixture& fx) {
            fx.remove(tablePath(QStringLiteral("texts3.bt")));
            fx.makeFolder(tablePath(QStringLiteral("texts3.bt")));
        },
        QStringLiteral("system/main/texts3.bt: error: это папка, а на её месте должен быть файл"));
    row("table stops in the middle of its map",
        [](const Fixture& fx) {
            fx.writeLines(tablePath(QStringLiteral("texts3.bt")), {kHeader, kHeader, QStringLiteral("Лучшие"),
                                                                   QStringLiteral("Сохранить")});
        },
        QStringLiteral("system/main/texts3.bt:5: error: таблица кончается раньше времени: нет строки 5, и окно frmBest "
                       "останется без части подписей и прекратит загрузку"));
    row("main table ends right after its last text",
        [](const Fixture& fx) {
            QStringList lines = tableLines(*textTableMap(QStringLiteral("textsKV.bt")));
            lines.removeLast();
            fx.writeLines(tablePath(QStringLiteral("textsKV.bt")), lines);
        },
        QStringLiteral("system/main/textsKV.bt:29: error: нет строки 29, которая должна идти за последним текстом: без "
                       "неё окно frmMain прекращает загрузку"));
    row("login table without its eighth line",
        [](const Fixture& fx) {
            QStringList lines = tableLines(*textTableMap(QStringLiteral("texts8.bt")));
            lines.removeLast();
            fx.writeLines(tablePath(QStringLiteral("texts8.bt")), lines);
        },
        QStringLiteral("system/main/texts8.bt:8: error: нет строки 8, которая должна идти за последним текстом: без "
                       "неё окно frmLogin прекращает загрузку"));
    row("splash table without its caption",
        [](const Fixture& fx) { fx.writeLines(tablePath(QStringLiteral("texts10.bt")), {kHeader, kHeader}); },
        QStringLiteral("system/main/texts10.bt:3: error: таблица кончается раньше времени: нет строки 3, и окно "
                       "frmLoad останется без части подписей и прекратит загрузку"));
    row("starting score not a number",
        [](const Fixture& fx) {
            QStringList lines = tableLines(*textTableMap(QStringLiteral("textsKV.bt")));
            lines[15] = QStringLiteral("ноль");
            fx.writeLines(tablePath(QStringLiteral("textsKV.bt")), lines);
        },
        QStringLiteral("system/main/textsKV.bt:16: error: здесь должно стоять целое число (начальный счёт), а стоит "
                       "«ноль»"));
    row("options table with a category count that is no number",
        [](const Fixture& fx) {
            QStringList lines = tableLines(*textTableMap(QStringLiteral("texts5.bt")));
            lines[5] = QStringLiteral("три");
            fx.writeLines(tablePath(QStringLiteral("texts5.bt")), lines);
        },
        QStringLiteral("system/main/texts5.bt:6: error: здесь должно стоять число — сколько строк списка идёт следом, "
                       "а стоит «три»; окно frmOptions на этом прекращает загрузку"));
    row("options table shorter than its language count says",
        [](const Fixture& fx) {
            // One category and one language, but the language count says 5: the count
            // swallows the buttons' captions and the closing line.
            QStringList lines = tableLines(*textTableMap(QStringLiteral("texts5.bt")));
            lines[8] = QStringLiteral("5");
            fx.writeLines(tablePath(QStringLiteral("texts5.bt")), lines);
        },
        QStringLiteral("system/main/texts5.bt:15: error: таблица кончается раньше времени: нет строки 15, и окно "
                       "frmOptions останется без части подписей и прекратит загрузку"));

    // The question limit and the level folders.
    row("question limit missing", [](const Fixture& fx) { fx.remove(QStringLiteral("system/mx.bt")); },
        QStringLiteral("system/mx.bt: error: файл не найден"));
    row("question limit not a number",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("system/mx.bt"),
                          {kHeader, kHeader, QStringLiteral("шестнадцать"), QString()});
        },
        QStringLiteral("system/mx.bt:3: error: здесь должен стоять предел вопросов — целое число, а стоит "
                       "«шестнадцать»"));
    row("question limit without line 4",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("system/mx.bt"), {kHeader, kHeader, QStringLiteral("3")}); },
        QStringLiteral("system/mx.bt:4: error: файл кончается раньше времени: нет строки 4, и главное окно на этом "
                       "прекращает загрузку"));
    row("question limit below 2", [](const Fixture& fx) { writeQuestionLimit(fx, 1); },
        QStringLiteral("system/mx.bt:3: error: предел вопросов 1 меньше 2: игра никогда до него не дойдёт и не "
                       "запишет результат"));
    row("first level missing", [](const Fixture& fx) { fx.remove(QStringLiteral("questions/L1")); },
        QStringLiteral("questions/L1: error: нет папки уровня 1: дойдя до него, игра скажет «Вы на всё ответили...» "
                       "раньше предела (3 в system/mx.bt)"));
    row("last level below the limit missing", [](const Fixture& fx) { writeQuestionLimit(fx, 4); },
        QStringLiteral("questions/L3: error: нет папки уровня 3: дойдя до него, игра скажет «Вы на всё ответили...» "
                       "раньше предела (4 в system/mx.bt)"));
    row("level at the limit", [](const Fixture& fx) { fx.writeQuestion(3, 1, bankQuestion(3, 1)); },
        QStringLiteral("questions/L3: warning: игра не спрашивает этот уровень: она задаёт уровни 1–2 (предел в "
                       "system/mx.bt — 3)"));
    row("folder of another name among the levels",
        [](const Fixture& fx) { fx.writeQuestion(0, 1, bankQuestion(1, 1)); },
        QStringLiteral("questions/L0: warning: игра не читает это: в папке вопросов должны лежать только папки уровней "
                       "L1, L2, …"));
    row("question bank missing", [](const Fixture& fx) { fx.remove(QStringLiteral("questions")); },
        QStringLiteral("questions: error: нет папки с вопросами"));
    row("level folder without questions",
        [](const Fixture& fx) {
            fx.remove(QStringLiteral("questions/L2/1.qs"));
            fx.writeLines(QStringLiteral("questions/L2/вопрос.txt"), bankQuestion(2, 1));
        },
        QStringLiteral("questions/L2: error: в папке уровня нет ни одного файла .qs: на этом уровне игра покажет "
                       "«Ошибка файла!»"));
    QTest::newRow("gap in the question files")
        << Breakage([](const Fixture& fx) {
               fx.remove(QStringLiteral("questions/L1/2.qs"));
               fx.writeQuestion(1, 3, bankQuestion(1, 3));
           })
        << QStringList{QStringLiteral("questions/L1/2.qs: error: файл не найден: файлов .qs в папке — 2, и когда "
                                      "игре выпадет номер 2, она покажет «Ошибка файла!»"),
                       QStringLiteral("questions/L1/3.qs: error: игра не покажет этот вопрос: файлов .qs в папке — 2, "
                                      "и игра открывает только файлы 1.qs … 2.qs")};
    QTest::newRow("question file named with a leading zero")
        << Breakage([](const Fixture& fx) {
               fx.remove(QStringLiteral("questions/L2/1.qs"));
               fx.writeLines(QStringLiteral("questions/L2/01.qs"), bankQuestion(2, 1));
           })
        << QStringList{QStringLiteral("questions/L2/1.qs: error: файл не найден: файлов .qs в папке — 1, и когда "
                                      "игре выпадет номер 1, она покажет «Ошибка файла!»"),
                       QStringLiteral("questions/L2/01.qs: error: игра не покажет этот вопрос: файлов .qs в папке — 1, "
                                      "и игра открывает только файлы 1.qs … 1.qs")};
    row("other file among the questions",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("questions/L1/заметки.txt"), {QStringLiteral("идеи")}); },
        QStringLiteral("questions/L1/заметки.txt: warning: игра не читает этот файл: в папке уровня должны лежать "
                       "только вопросы 1.qs … 2.qs"));

    // Question files.
    row("question file of five lines",
        [](const Fixture& fx) { fx.writeQuestion(1, 2, bankQuestion(1, 2).mid(0, 5)); },
        QStringLiteral("questions/L1/2.qs:6: error: нет строки 6: в файле вопроса должно быть шесть строк — вопрос, "
                       "четыре ответа и правильный ответ; игра не покажет этот вопрос"));
    row("correct answer matching none of the answers",
        [](const Fixture& fx) {
            QStringList question = bankQuestion(2, 1);
            question[5] = QStringLiteral("Ответ 2.1.5");
            fx.writeQuestion(2, 1, question);
        },
        QStringLiteral("questions/L2/1.qs:6: error: правильный ответ «Ответ 2.1.5» не совпадает ни с одним из ответов в "
                       "строках 2–5: на этот вопрос нельзя ответить верно"));
    row("correct answer matching two answers",
        [](const Fixture& fx) {
            QStringList question = bankQuestion(2, 1);
            question[4] = question[5];
            fx.writeQuestion(2, 1, question);
        },
        QStringLiteral("questions/L2/1.qs:6: warning: правильный ответ совпадает с несколькими ответами: в строках 3, "
                       "5"));
    QTest::newRow("correct answer written in another case")
        << Breakage([](const Fixture& fx) {
               QStringList question = bankQuestion(2, 1);
               question[5] = QStringLiteral("ОТВЕТ 2.1.2");
               fx.writeQuestion(2, 1, question);
           })
        << QStringList{QStringLiteral("questions/L2/1.qs:3: warning: ответ «Ответ 2.1.2» отличается от правильного "
                                      "ответа «ОТВЕТ 2.1.2» (строка 6) только регистром букв или пробелами по краям, а "
                                      "игра сравнивает их буква в букву"),
                       QStringLiteral("questions/L2/1.qs:6: error: правильный ответ «ОТВЕТ 2.1.2» не совпадает ни с "
                                      "одним из ответов в строках 2–5: на этот вопрос нельзя ответить верно")};
    row("another answer equal to the correct one but for a blank",
        [](const Fixture& fx) {
            QStringList question = bankQuestion(2, 1);
            question[4] = question[5] + u' ';
            fx.writeQuestion(2, 1, question);
        },
        QStringLiteral("questions/L2/1.qs:5: warning: ответ «Ответ 2.1.2 » отличается от правильного ответа «Ответ "
                       "2.1.2» (строка 6) только регистром букв или пробелами по краям, а игра сравнивает их буква в "
                       "букву"));
    row("text after the correct answer",
        [](const Fixture& fx) {
            fx.writeQuestion(1, 1, bankQuestion(1, 1) + QStringList{QString(), QStringLiteral("Ответ 1.1.2")});
        },
        QStringLiteral("questions/L1/1.qs:8: warning: игра не читает строки после строки 6 (правильного ответа), а "
                       "здесь есть текст"));
    QTest::newRow("text after the correct answer, lines ending in a lone CR")
        << Breakage([](const Fixture& fx) {
               // The lines after the question are found in the same read of the file
               // as its bytes and its six lines, each line end as the game's reader sees it.
               const QStringList lines = bankQuestion(1, 1) + QStringList{QString(), QStringLiteral("Ответ 1.1.2")};
               fx.writeBytes(QStringLiteral("questions/L1/1.qs"), cp1251(lines.join(u'\r') + u'\r'));
           })
        << QStringList{QStringLiteral("questions/L1/1.qs:1: warning: строка кончается одиночным CR, а не CR LF (таких "
                                      "строк в файле: 8): игра прочтёт файл, но его, видимо, правил другой редактор; "
                                      "сохраните файл с концами строк CR LF"),
                       QStringLiteral("questions/L1/1.qs:8: warning: игра не читает строки после строки 6 "
                                      "(правильного ответа), а здесь есть текст")};
    row("question file that fails part way through reading",
        [](const Fixture& fx) {
            // The kernel answers every read of this process's own memory at address 0 with
            // an I/O error, as a failing disk answers a read of a bad block.
            fx.remove(QStringLiteral("questions/L1/1.qs"));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), fx.path(QStringLiteral("questions/L1/1.qs"))));
        },
        QStringLiteral("questions/L1/1.qs: error: файл не читается: ") + qt_error_string(EIO));

    // Repeats in the bank.
    row("same question twice in one level",
        [](const Fixture& fx) {
            QStringList question = bankQuestion(1, 2);
            question[0] = bankQuestion(1, 1)[0];
            fx.writeQuestion(1, 2, question);
        },
        QStringLiteral("questions/L1/2.qs:1: warning: вопрос повторяет вопрос из questions/L1/1.qs (строка 1): кто его "
                       "уже видел, знает ответ"));
    row("same question in another level, in other case and blanks",
        [](const Fixture& fx) {
            QStringList question = bankQuestion(2, 1);
            question[0] = QStringLiteral(" вопрос   1.2 ");
            fx.writeQuestion(2, 1, question);
        },
        QStringLiteral("questions/L2/1.qs:1: warning: вопрос повторяет вопрос из questions/L1/2.qs (строка 1): кто его "
                       "уже видел, знает ответ"));
    QTest::newRow("same answer twice and thrice in one question")
        << Breakage([](const Fixture& fx) {
               QStringList question = bankQuestion(2, 1);
               question[3] = QStringLiteral("ОТВЕТ 2.1.1");
               question[4] = QStringLiteral("Ответ  2.1.1");
               fx.writeQuestion(2, 1, question);
           })
        << QStringList{QStringLiteral("questions/L2/1.qs:4: warning: ответ «ОТВЕТ 2.1.1» повторяет ответ в строке 2: у "
                                      "вопроса должно быть четыре разных ответа"),
                       QStringLiteral("questions/L2/1.qs:5: warning: ответ «Ответ  2.1.1» повторяет ответ в строке 2: "
                                      "у вопроса должно быть четыре разных ответа")};
    // Questions that give their answer away, and answers in two forms.
    const auto question = [](const QStringList& lines) {
        return Breakage([lines](const Fixture& fx) { fx.writeQuestion(2, 1, lines); });
    };
    row("only the correct answer shares a word's start with the question",
        question({ QStringLiteral("Какой город стоит на реке Москве?"), QStringLiteral("Москва"), QStringLiteral("Тверь"),
            QStringLiteral("Калуга"), QStringLiteral("Рязань"), QStringLiteral("Москва") }),
        QStringLiteral("questions/L2/1.qs:2: warning: правильный ответ «Москва» подсказан вопросом: в вопросе есть "
                       "слово «Москве» с тем же началом, а ни у одного другого ответа такого слова нет"));
    row("the shared start found in other case and with ё",
        question({ QStringLiteral("Какая птица зовётся ЗЕЛЁНЫМ вьюрком?"), QStringLiteral("Синица"),
            QStringLiteral("Зяблик"), QStringLiteral("Зеленушка"), QStringLiteral("Щегол"), QStringLiteral("Зеленушка") }),
        QStringLiteral("questions/L2/1.qs:4: warning: правильный ответ «Зеленушка» подсказан вопросом: в вопросе есть "
                       "слово «ЗЕЛЁНЫМ» с тем же началом, а ни у одного другого ответа такого слова нет"));
    QTest::newRow("another answer shares a word's start too")
        << question({ QStringLiteral("Какой город стоит на реке Москве?"), QStringLiteral("Москва"),
               QStringLiteral("Москворечье"), QStringLiteral("Калуга"), QStringLiteral("Рязань"), QStringLiteral("Москва") })
        << QStringList();
    QTest::newRow("words shorter than five letters are not compared")
        << question({ QStringLiteral("На каком озере стоит Ялта?"), QStringLiteral("Ялта"), QStringLiteral("Рица"),
               QStringLiteral("Сочи"), QStringLiteral("Керчь"), QStringLiteral("Ялта") })
        << QStringList();
    row("some answers start with a preposition and some do not",
        question({ QStringLiteral("Где построены пирамиды Гизы?"), QStringLiteral("В Египте"), QStringLiteral("В Китае"),
            QStringLiteral("Индия"), QStringLiteral("Перу"), QStringLiteral("В Египте") }),
        QStringLiteral("questions/L2/1.qs:2: warning: ответы в строках 2, 3 начинаются с предлога, а в строках 4, 5 — "
                       "нет: все четыре ответа должны отвечать на вопрос в одной форме"));
    QTest::newRow("every answer starts with a preposition")
        << question({ QStringLiteral("Где построены пирамиды Гизы?"), QStringLiteral("В Египте"), QStringLiteral("В Китае"),
               QStringLiteral("На Кипре"), QStringLiteral("Во Франции"), QStringLiteral("В Египте") })
        << QStringList();
    QTest::newRow("a lone letter is no preposition")
        << question({ QStringLiteral("Какая буква первая в алфавите?"), QStringLiteral("А"), QStringLiteral("Б"),
               QStringLiteral("В"), QStringLiteral("С его точкой"), QStringLiteral("А") })
        << QStringList{QStringLiteral("questions/L2/1.qs:2: warning: ответы в строках 5 начинаются с предлога, а в "
                                      "строках 2, 3, 4 — нет: все четыре ответа должны отвечать на вопрос в одной форме")};
    QTest::newRow("the correct answer twice, and in another case")
        << Breakage([](const Fixture& fx) {
               // Each answer equal to the correct one is named by the warnings about the
               // correct answer already, so they stand alone.
               QStringList question = bankQuestion(2, 1);
               question[3] = question[5];
               question[4] = question[5].toUpper();
               fx.writeQuestion(2, 1, question);
           })
        << QStringList{QStringLiteral("questions/L2/1.qs:5: warning: ответ «ОТВЕТ 2.1.2» отличается от правильного "
                                      "ответа «Ответ 2.1.2» (строка 6) только регистром букв или пробелами по краям, а "
                                      "игра сравнивает их буква в букву"),
                       QStringLiteral("questions/L2/1.qs:6: warning: правильный ответ совпадает с несколькими "
                                      "ответами: в строках 3, 4")};

    // How the files are written.
    row("table saved as UTF-8",
        [](const Fixture& fx) {
            fx.writeBytes(tablePath(QStringLiteral("texts2.bt")),
                          tableLines(*textTableMap(QStringLiteral("texts2.bt"))).join(QStringLiteral("\r\n")).toUtf8()
                              + "\r\n");
        },
        QStringLiteral("system/main/texts2.bt:1: warning: файл похож на UTF-8: игра читает его в кодировке "
                       "windows-1251, и русские буквы в игре будут испорчены; сохраните файл в windows-1251"));
    row("question saved as UTF-16",
        [](const Fixture& fx) {
            const QString text = bankQuestion(1, 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            fx.writeBytes(QStringLiteral("questions/L1/1.qs"),
                          QByteArray("\xff\xfe")
                              + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        },
        QStringLiteral("questions/L1/1.qs: error: в файле есть нулевые байты: похоже, он сохранён в UTF-16 "
                       "(«Юникод»), и игра его не прочтёт; сохраните файл в кодировке windows-1251"));
    row("byte the code page lacks",
        [](const Fixture& fx) {
            fx.writeBytes(QStringLiteral("questions/L1/1.qs"),
                          cp1251(QStringLiteral("Вопрос\r\n")) + "\x98" + cp1251(QStringLiteral("а\r\nб\r\nв\r\nг\r\nб\r\n")));
        },
        QStringLiteral("questions/L1/1.qs:2: error: байт 0x98 не является символом кодовой страницы windows-1251"));
    row("lines ending in a lone LF",
        [](const Fixture& fx) {
            fx.writeText(QStringLiteral("system/mx.bt"), QStringLiteral("Предел\r\nвопросов\n3\n\n"));
        },
        QStringLiteral("system/mx.bt:2: warning: строка кончается одиночным LF, а не CR LF (таких строк в файле: 3): "
                       "игра прочтёт файл, но его, видимо, правил другой редактор; сохраните файл с концами строк CR "
                       "LF"));

    // The palette, the music, the position and the video.
    row("palette missing", [](const Fixture& fx) { fx.remove(QStringLiteral("system/palette/colors.bt")); },
        QStringLiteral("system/palette/colors.bt: error: файл не найден"));
    row("palette field above 255",
        [](const Fixture& fx) {
            QStringList lines{kHeader, kHeader};
            for (int entry = 1; entry <= 43; ++entry)
                lines << (entry == 5 ? QStringLiteral("#256000000 рамка") : paletteLine(entry, entry, entry));
            fx.writeLines(QStringLiteral("system/palette/colors.bt"), lines);
        },
        QStringLiteral("system/palette/colors.bt:7: warning: в записи палитры «#256000000 рамка» число 256 больше 255: "
                       "игра возьмёт 255"));
    row("palette field with a letter",
        [](const Fixture& fx) {
            QStringList lines{kHeader, kHeader};
            for (int entry = 1; entry <= 43; ++entry)
                lines << (entry == 5 ? QStringLiteral("#2x6000000 рамка") : paletteLine(entry, entry, entry));
            fx.writeLines(QStringLiteral("system/palette/colors.bt"), lines);
        },
        QStringLiteral("system/palette/colors.bt:7: error: неверная запись палитры «#2x6000000 рамка»: нужны любой "
                       "символ, три числа по три цифры от 000 до 255 (красный, зелёный, синий), ещё один символ и "
                       "перевод строки; на этом главное окно прекращает загрузку: окно входа не откроется и игра не "
                       "начнётся"));
    row("palette of 42 entries", [](const Fixture& fx) { writePalette(fx, 42); },
        QStringLiteral("system/palette/colors.bt:45: error: палитра кончается раньше времени: нет строки 45, а нужны 43 "
                       "записи; на этом главное окно прекращает загрузку: окно входа не откроется и игра не начнётся"));
    row("music file missing", [](const Fixture& fx) { fx.remove(QStringLiteral("system/sounds/theme.ogg")); },
        QStringLiteral("system/sounds/config.bt:3: error: файл музыки «theme.ogg» не найден в папке system/sounds: "
                       "игра пойдёт без музыки"));
    row("music list without the music's name",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("system/sounds/config.bt"), {kHeader, kHeader}); },
        QStringLiteral("system/sounds/config.bt:3: error: нет строки 3: в строке 3 должно стоять имя файла музыки; игра "
                       "пойдёт без музыки"));
    row("music list without line 4",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("system/sounds/config.bt"), {kHeader, kHeader, QStringLiteral("theme.ogg")});
        },
        QStringLiteral("system/sounds/config.bt:4: warning: нет строки 4: игра её пропускает, но она должна быть"));
    QTest::newRow("music named with a Windows folder")
        << Breakage([](const Fixture& fx) {
               fx.writeLines(QStringLiteral("system/sounds/config.bt"),
                             {kHeader, kHeader, QStringLiteral("music\\theme.ogg"), QString()});
               fx.writeBytes(QStringLiteral("system/sounds/music/theme.ogg"), "OggS");
           })
        << QStringList();
    row("position not a number",
        [](const Fixture& fx) { fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("слева\r\n900")); },
        QStringLiteral("system/position/pos.bt:1: error: здесь должно стоять число — край окна в твипах, а стоит "
                       "«слева»"));
    row("position with one number",
        [](const Fixture& fx) { fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("1500")); },
        QStringLiteral("system/position/pos.bt:2: error: нет строки 2: в файле должны быть два числа — левый и верхний "
                       "край главного окна в твипах"));
    row("splash video missing", [](const Fixture& fx) { fx.remove(QStringLiteral("system/videos/Rolik.avi")); },
        QStringLiteral("system/videos/Rolik.avi: error: файл не найден"));

    // Players.
    row("player list count not a number",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("users/config/users.bt"), {QStringLiteral("три")}); },
        QStringLiteral("users/config/users.bt:1: error: здесь должно стоять число игроков, а стоит «три»"));
    row("player list shorter than its count",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("users/config/users.bt"),
                          {QStringLiteral("4"), QStringLiteral("Оля"), QStringLiteral("Иван")});
        },
        QStringLiteral("users/config/users.bt:4: error: в строке 1 указано игроков: 4, а имён в файле только 2; окно "
                       "входа не выберет последнего игрока"));
    row("player list with names past its count",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("users/config/users.bt"),
                          {QStringLiteral("1"), QStringLiteral("Оля"), QStringLiteral("Иван")});
        },
        QStringLiteral("users/config/users.bt:3: warning: игра не читает строки после строки 2 (имени последнего "
                       "игрока), а здесь есть текст"));
    row("last player outside the list",
        [](const Fixture& fx) { fx.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("3")); },
        QStringLiteral("users/config/config.bt:1: warning: номер 3 вне списка игроков (в users/config/users.bt их 3): "
                       "окно входа никого не выберет"));
    row("last player not a number",
        [](const Fixture& fx) { fx.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("первый")); },
        QStringLiteral("users/config/config.bt:1: error: здесь должен стоять номер последнего игрока в списке (от 0) "
                       "или -1, а стоит «первый»"));
    row("player list missing", [](const Fixture& fx) { fx.remove(QStringLiteral("users/config/users.bt")); },
        QStringLiteral("users/config/users.bt: error: файл не найден"));
    row("password settings edited on another system",
        [](const Fixture& fx) {
            fx.writeBytes(QStringLiteral("system/pass/passwords.bt"),
                          fx.bytes(QStringLiteral("system/pass/passwords.bt")).replace("\r\n", "\n"));
        },
        QStringLiteral("system/pass/passwords.bt:1: warning: строка кончается одиночным LF, а не CR LF (таких строк в "
                       "файле: 6): игра прочтёт файл, но его, видимо, правил другой редактор; сохраните файл с концами "
                       "строк CR LF"));

    // Results, the saved game and the history.
    row("best results count not a number",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("много")}); },
        QStringLiteral("top/best.bt:1: error: здесь должно стоять число записей, а стоит «много»"));
    row("best results shorter than their count",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("top/best.bt"),
                          {QStringLiteral("3"), QStringLiteral("__1___Оля___01.01.2004___10:00:00")});
        },
        QStringLiteral("top/best.bt:3: error: в строке 1 указано записей: 3, а в файле их только 1"));
    row("best results empty",
        [](const Fixture& fx) { fx.writeBytes(QStringLiteral("top/best.bt"), ""); },
        QStringLiteral("top/best.bt:1: error: файл пуст, а в строке 1 должно стоять число записей (0 — таблица пуста)"));
    QTest::newRow("saved game of fifteen lines")
        << Breakage([](const Fixture& fx) {
               fx.writeText(QStringLiteral("save/save.bt"), savedGame().join(QStringLiteral("\r\n")));
           })
        << QStringList();
    row("saved game of fourteen lines",
        [](const Fixture& fx) {
            fx.writeText(QStringLiteral("save/save.bt"), savedGame().mid(0, 14).join(QStringLiteral("\r\n")));
        },
        QStringLiteral("save/save.bt:15: error: ") + savedGameDamaged());
    row("saved game with a truth value in Russian",
        [](const Fixture& fx) {
            QStringList lines = savedGame();
            lines[11] = QStringLiteral("Да");
            fx.writeText(QStringLiteral("save/save.bt"), lines.join(QStringLiteral("\r\n")));
        },
        QStringLiteral("save/save.bt:12: error: ") + savedGameDamaged());
    row("saved game with a question number that is no number",
        [](const Fixture& fx) {
            QStringList lines = savedGame();
            lines[9] = QStringLiteral("второй");
            fx.writeText(QStringLiteral("save/save.bt"), lines.join(QStringLiteral("\r\n")));
        },
        QStringLiteral("save/save.bt:10: error: ") + savedGameDamaged());
    row("saved game of sixteen lines",
        [](const Fixture& fx) {
            fx.writeText(QStringLiteral("save/save.bt"),
                         (savedGame() << QStringLiteral("лишняя")).join(QStringLiteral("\r\n")));
        },
        QStringLiteral("save/save.bt:16: warning: игра не читает строки после строки 15 (хода отсчёта), а здесь "
                       "есть текст"));
    row("password settings missing", [](const Fixture& fx) { fx.remove(QStringLiteral("system/pass/passwords.bt")); },
        QStringLiteral("system/pass/passwords.bt: error: файл не найден"));
    row("password settings with a line that is no hash",
        [](const Fixture& fx) {
            fx.writeLines(QStringLiteral("system/pass/passwords.bt"),
                          {QStringLiteral("Пароли"), QString(), QStringLiteral("111111"), QStringLiteral("x"),
                           QStringLiteral("y"), QStringLiteral("конец")});
        },
        QStringLiteral("system/pass/passwords.bt:3: error: нет трёх правильных хэшей паролей (Argon2id): ни один "
                       "пароль не подойдёт; задайте пароли программой viktorina-passwd"));
    row("saved game missing", [](const Fixture& fx) { fx.remove(QStringLiteral("save/save.bt")); },
        QStringLiteral("save/save.bt: error: файл не найден"));
    row("history missing", [](const Fixture& fx) { fx.remove(QStringLiteral("help/history.bt")); },
        QStringLiteral("help/history.bt: error: файл не найден"));
    row("history that is no RTF",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral("help/history.bt"), {QStringLiteral("История игры")}); },
        QStringLiteral("help/history.bt:1: warning: файл не похож на RTF (он должен начинаться с «{\\rtf»): окно "
                       "истории может показать его неверно"));
    // What a killed import leaves: its staged files, and once it was moving them in, the mark.
    row("import killed while staging",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral(".viktorina-import/questions/L1/9.qs"), {QStringLiteral("В?")}); },
        QStringLiteral(".viktorina-import: warning: файлы прерванного import: в вопросы они не попали; следующий "
                       "viktorina-questions import их уберёт"));
    row("import killed while moving in",
        [](const Fixture& fx) { fx.writeLines(QStringLiteral(".viktorina-import/.ready"), {}); },
        QStringLiteral(".viktorina-import: warning: import был прерван, когда переносил новые вопросы: часть их уже в "
                       "папках уровней; следующий viktorina-questions import допишет перенос"));
}

void TestDataChecker::eachFaultGetsItsLine()
{
    QFETCH(Breakage, breakage);
    QFETCH(QStringList, lines);
    Fixture fx;
    writeValidDataFolder(fx);
    breakage(fx);
    QCOMPARE(printedLines(checkDataFolder(dataFolderOf(fx))), lines);
}

void TestDataChecker::bundledDataFolderPassesClean()
{
    // No error and no warning, so neither a question asked twice nor an answer written
    // twice in one question.
    QCOMPARE(printedLines(checkDataFolder(QStringLiteral(VIKTORINA_SOURCE_DATA))), QStringList());
}

void TestDataChecker::programExitsByWhatItFound_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QStringList>("arguments"); // "DATA" stands for the fixture's data folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = QStringLiteral(
        "Использование: viktorina-check [ПАРАМЕТРЫ] [ПАПКА-ДАННЫХ]\n"
        "Проверяет папку данных игры «Викторина» и выводит по строке на каждую ошибку (error)\n"
        "и предупреждение (warning). Без папки проверяет ту, с которой играет игра: папку data\n"
        "рядом с программой, а если её нет — папку игрока ~/.local/share/viktorina/data.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию программы и выйти\n"
        "  --data ПАПКА   взять папку данных игры ПАПКА\n");
    const QStringList data{QStringLiteral("DATA")};

    QTest::newRow("nothing found") << Breakage([](const Fixture&) {}) << data << 0
                                   << QStringLiteral("0 errors, 0 warnings\n") << QString();
    QTest::newRow("a warning only")
        << Breakage([](const Fixture& fx) {
               fx.writeLines(QStringLiteral("help/history.bt"), {QStringLiteral("История")});
           })
        << data << 0
        << QStringLiteral("help/history.bt:1: warning: файл не похож на RTF (он должен начинаться с «{\\rtf»): окно "
                          "истории может показать его неверно\n0 errors, 1 warning\n")
        << QString();
    QTest::newRow("an error and a warning")
        << Breakage([](const Fixture& fx) {
               fx.remove(QStringLiteral("system/videos/Rolik.avi"));
               fx.writeLines(QStringLiteral("help/history.bt"), {QStringLiteral("История")});
           })
        << data << 1
        << QStringLiteral("system/videos/Rolik.avi: error: файл не найден\n"
                          "help/history.bt:1: warning: файл не похож на RTF (он должен начинаться с «{\\rtf»): окно "
                          "истории может показать его неверно\n1 error, 1 warning\n")
        << QString();
    QTest::newRow("two errors")
        << Breakage([](const Fixture& fx) {
               fx.remove(QStringLiteral("system/videos/Rolik.avi"));
               fx.remove(QStringLiteral("help/history.bt"));
           })
        << data << 1
        << QStringLiteral("system/videos/Rolik.avi: error: файл не найден\n"
                          "help/history.bt: error: файл не найден\n2 errors, 0 warnings\n")
        << QString();
    QTest::newRow("data folder missing")
        << Breakage([](const Fixture& fx) { fx.remove(QString()); }) << data << 2 << QString()
        << QStringLiteral("viktorina-check: папка данных «DATA» не найдена\n");
    QTest::newRow("a file named as the data folder")
        << Breakage([](const Fixture& fx) {
               fx.remove(QString());
               QFile file(dataFolderOf(fx));
               file.open(QIODevice::WriteOnly);
           })
        << data << 2 << QString() << QStringLiteral("viktorina-check: «DATA» — не папка\n");
    QTest::newRow("two folders") << Breakage([](const Fixture&) {}) << QStringList{data[0], data[0]} << 2 << QString()
                                 << QStringLiteral("viktorina-check: лишний аргумент «DATA»\n") + usage;
    QTest::newRow("folder as --data")
        << Breakage([](const Fixture& fx) { fx.remove(QStringLiteral("help/history.bt")); })
        << QStringList{QStringLiteral("--data"), data[0]} << 1
        << QStringLiteral("help/history.bt: error: файл не найден\n1 error, 0 warnings\n") << QString();
    QTest::newRow("folder as --data and as argument")
        << Breakage([](const Fixture&) {}) << QStringList{QStringLiteral("--data"), data[0], data[0]} << 2
        << QString() << QStringLiteral("viktorina-check: папка данных задана дважды\n") + usage;
    QTest::newRow("--data without folder") << Breakage([](const Fixture&) {}) << QStringList{QStringLiteral("--data")}
                                           << 2 << QString()
                                           << QStringLiteral("viktorina-check: после --data нужна папка\n") + usage;
    QTest::newRow("help") << Breakage([](const Fixture&) {}) << QStringList{QStringLiteral("--help")} << 0 << usage
                          << QString();
}

void TestDataChecker::programExitsByWhatItFound()
{
    QFETCH(Breakage, breakage);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Fixture fx;
    writeValidDataFolder(fx);
    breakage(fx);
    const QString folder = dataFolderOf(fx);
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("DATA"), folder);

    const Run run = runProgram(checkerProgram(), arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err.replace(QStringLiteral("DATA"), folder));
    QCOMPARE(run.exitCode, exitCode);
}

void TestDataChecker::programChecksTheDataFolderBesideIt()
{
    Fixture fx;
    writeValidDataFolder(fx);
    fx.remove(QStringLiteral("top/best.bt"));
    const QString program = fx.root() + QStringLiteral("/viktorina-check");
    QVERIFY(QFile::copy(checkerProgram(), program));

    const Run run = runProgram(program, {});
    QCOMPARE(run.out, QStringLiteral("top/best.bt: error: файл не найден\n1 error, 0 warnings\n"));
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(TestDataChecker)
#include "tst_datachecker.moc"
