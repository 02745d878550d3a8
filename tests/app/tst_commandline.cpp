#include <QProcess>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs a program of the build folder without any display, so that a program that
/// touched the window system would fail instead of printing its text.
Run runProgram(const QString& name, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + name, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

const QString kOptions = QStringLiteral("\n"
                                        "Параметры:\n"
                                        "  -h, --help     показать эту справку и выйти\n"
                                        "  -v, --version  показать версию программы и выйти\n"
                                        "  --data ПАПКА   взять папку данных игры ПАПКА\n");

QString usageOf(const QString& program)
{
    if (program == u"viktorina")
        return QStringLiteral("Использование: viktorina [ПАРАМЕТРЫ]\n"
                              "Викторина «Эрудит»: вопросы с четырьмя ответами, три подсказки и таблица лучших.\n"
                              "Папка данных: заданная --data, иначе папка data рядом с программой, иначе\n"
                              "папка игрока ~/.local/share/viktorina/data, которую игра дополняет при каждом\n"
                              "запуске недостающими файлами из установленной копии.\n")
            + kOptions + QStringLiteral("  --no-music     начать без музыки; заставка идёт без звука\n");
    if (program == u"viktorina-check")
        return QStringLiteral("Использование: viktorina-check [ПАРАМЕТРЫ] [ПАПКА-ДАННЫХ]\n"
                              "Проверяет папку данных игры «Викторина» и выводит по строке на каждую ошибку (error)\n"
                              "и предупреждение (warning). Без папки проверяет ту, с которой играет игра: папку data\n"
                              "рядом с программой, а если её нет — папку игрока ~/.local/share/viktorina/data.\n")
            + kOptions;
    if (program == u"viktorina-questions")
        return QStringLiteral(
                   "Использование: viktorina-questions [ПАРАМЕТРЫ] export [ПАПКА-ДАННЫХ] > вопросы.csv\n"
                   "               viktorina-questions [ПАРАМЕТРЫ] import [--dry-run] ТАБЛИЦА.csv [ПАПКА-ДАННЫХ]\n"
                   "Переносит вопросы игры «Викторина» в таблицу CSV (UTF-8) и обратно, чтобы править их\n"
                   "в LibreOffice Calc или другой электронной таблице.\n"
                   "  export  выводит все вопросы: уровень, номер, вопрос, четыре ответа, правильный ответ\n"
                   "  import  добавляет строки таблицы новыми файлами вопросов на свободные номера их\n"
                   "          уровней; если хоть в одной строке ошибка, не записывает ничего\n"
                   "Без папки данных работает с той, с которой играет игра: с папкой data рядом\n"
                   "с программой, а если её нет — с папкой игрока ~/.local/share/viktorina/data,\n"
                   "которую import без --dry-run сперва дополняет из установленной копии, как игра\n"
                   "при запуске.\n"
                   "Код завершения: 0 — всё сделано, 1 — найдены ошибки, 2 — программа не смогла начать работу.\n")
            + kOptions + QStringLiteral("  --dry-run      только проверить таблицу import, ничего не записывая\n");
    return QStringLiteral("Использование: viktorina-passwd [ПАРАМЕТРЫ] N [ПАПКА-ДАННЫХ]\n"
                          "Меняет пароль N (1, 2 или 3) игроков Тавран, Мирдо и Зорва игры «Викторина».\n"
                          "Новый пароль, ровно шесть цифр, читается строкой со стандартного ввода\n"
                          "и хранится только как хеш. Без папки данных меняет пароли той папки, с которой\n"
                          "играет игра: папки data рядом с программой, а если её нет — папки игрока\n"
                          "~/.local/share/viktorina/data.\n")
        + kOptions;
}

} // namespace

// The command line of the game and of its three tools: help, version and a wrong option
// end the program at once, without a window and without touching any data folder.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void programAnswersAndEnds_data();
    void programAnswersAndEnds();
};

void TestCommandLine::programAnswersAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // "USAGE" stands for the program's help text
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral(VIKTORINA_VERSION);
    for (const QString& program : { QStringLiteral("viktorina"), QStringLiteral("viktorina-check"),
             QStringLiteral("viktorina-passwd"), QStringLiteral("viktorina-questions") }) {
        const QByteArray name = program.toUtf8();
        QTest::newRow(name + " --help") << program << QStringList { QStringLiteral("--help") } << 0
                                        << QStringLiteral("USAGE") << QString();
        QTest::newRow(name + " -h") << program << QStringList { QStringLiteral("-h") } << 0 << QStringLiteral("USAGE")
                                    << QString();
        QTest::newRow(name + " --version") << program << QStringList { QStringLiteral("--version") } << 0
                                           << program + u' ' + version + u'\n' << QString();
        QTest::newRow(name + " unknown option")
            << program << QStringList { QStringLiteral("--fullscreen") } << 2 << QString()
            << program + QStringLiteral(": неизвестный параметр «--fullscreen»\nUSAGE");
        QTest::newRow(name + " unknown short option")
            << program << QStringList { QStringLiteral("-x"), QStringLiteral("1") } << 2 << QString()
            << program + QStringLiteral(": неизвестный параметр «-x»\nUSAGE");
        QTest::newRow(name + " --data without a folder")
            << program << QStringList { QStringLiteral("--data") } << 2 << QString()
            << program + QStringLiteral(": после --data нужна папка\nUSAGE");
    }
    QTest::newRow("viktorina with an argument")
        << QStringLiteral("viktorina") << QStringList { QStringLiteral("data") } << 2 << QString()
        << QStringLiteral("viktorina: лишний аргумент «data»\nUSAGE");
}

void TestCommandLine::programAnswersAndEnds()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runProgram(program, arguments);
    QCOMPARE(run.out, out.replace(QStringLiteral("USAGE"), usageOf(program)));
    QCOMPARE(run.err, err.replace(QStringLiteral("USAGE"), usageOf(program)));
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
