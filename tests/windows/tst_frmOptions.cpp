// The options window: its table, the OK checks, saving the game and restoring it onto
// the main window, and the button that opens frmDop.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/OptionButton.h"
#include "platform/Spoken.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmDop.h"
#include "windows/frmOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList kOptionsTable {
    QStringLiteral("Настройки"),
    QStringLiteral("ОК"),
    QStringLiteral("Категория:"),
    QStringLiteral("3"),
    QStringLiteral("Общие"),
    QStringLiteral("История"),
    QStringLiteral("Наука"),
    QStringLiteral("Язык:"),
    QStringLiteral("2"),
    QStringLiteral("Русский"),
    QStringLiteral("English"),
    QStringLiteral("Сохранить"),
    QStringLiteral("Загрузить"),
    QStringLiteral("Ещё..."),
};

/// One game as the main window shows it, with every value the save slot keeps.
struct ShownGame
{
    QString player, question, answer1, answer2, answer3, answer4, trueAnswer, score, verdict;
    int16_t number;
    bool fifty, phone, poll;
    QString countdown;
    bool running;
};

const ShownGame kGameA { QStringLiteral("Тавран"), QStringLiteral("Сколько ног у паука?"), QStringLiteral("Шесть"),
    QStringLiteral("Восемь"), QStringLiteral("Десять"), QStringLiteral("Четыре"), QStringLiteral("Восемь"),
    QStringLiteral("5"), QStringLiteral("Ответ правильный..."), 6, true, false, true, QStringLiteral("37"), true };

const ShownGame kGameB { QStringLiteral("Человек"), QStringLiteral("Какого цвета небо?"), QStringLiteral("Синее"),
    QStringLiteral("Зелёное"), QStringLiteral("Красное"), QStringLiteral("Жёлтое"), QStringLiteral("Синее"),
    QStringLiteral("2"), QStringLiteral("Ответ ошибочный..."), 3, false, true, false, QStringLiteral("^^"), false };

/// Puts a game onto the main window the way playing would have left it.
void showGame(frmMain& main, GameState& state, const ShownGame& game)
{
    state.PlayerName = game.player;
    state.QuestText = game.question;
    state.TrueAnsText = game.trueAnswer;
    state.QuestNumb = game.number;
    main.Label1->setText(game.question);
    main.Option1->setText(game.answer1);
    main.Option2->setText(game.answer2);
    main.Option3->setText(game.answer3);
    main.Option4->setText(game.answer4);
    main.Label3->setText(game.score);
    main.Label2->setText(game.verdict);
    main.Label4->setText(state.QuestNumbCaption + QString::number(game.number));
    main.Command7->setEnabled(game.fifty);
    main.Command8->setEnabled(game.phone);
    main.Command9->setEnabled(game.poll);
    main.Label6->setText(game.countdown);
    if (game.running)
        main.Timer2.start();
    else
        main.Timer2.stop();
    main.setWindowTitle(main.gameTitle());
}

QString flag(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

/// Everything on the main window and in the shared variables a load could touch, one
/// "name=value" entry each, so a comparison names the value that differs.
QStringList screen(const frmMain& main, const GameState& state)
{
    QStringList values {
        QStringLiteral("PlayerName=") + state.PlayerName,
        QStringLiteral("QuestText=") + state.QuestText,
        QStringLiteral("AnsText1=") + state.AnsText1,
        QStringLiteral("AnsText2=") + state.AnsText2,
        QStringLiteral("AnsText3=") + state.AnsText3,
        QStringLiteral("AnsText4=") + state.AnsText4,
        QStringLiteral("TrueAnsText=") + state.TrueAnsText,
        QStringLiteral("QuestNumb=") + QString::number(state.QuestNumb),
        QStringLiteral("title=") + main.windowTitle(),
        QStringLiteral("Label1=") + main.Label1->text(),
        QStringLiteral("Label2=") + main.Label2->text(),
        QStringLiteral("Label3=") + main.Label3->text(),
        QStringLiteral("Label4=") + main.Label4->text(),
        QStringLiteral("Label6=") + main.Label6->text(),
        QStringLiteral("Timer2=") + flag(main.Timer2.isActive()),
        QStringLiteral("Command1=") + flag(main.Command1->isEnabled()),
        QStringLiteral("Command7=") + flag(main.Command7->isEnabled()),
        QStringLiteral("Command8=") + flag(main.Command8->isEnabled()),
        QStringLiteral("Command9=") + flag(main.Command9->isEnabled()),
    };
    int n = 1;
    for (const OptionButton* option : main.options()) {
        values << QStringLiteral("Option%1=%2 %3").arg(n).arg(option->text(), flag(option->isEnabled()));
        ++n;
    }
    return values;
}

const QString kSaveFile = QStringLiteral("save/save.bt");

/// A data folder for the options window over a main window, with the title pieces set.
struct OptionsFixture
{
    OptionsFixture()
    {
        fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("1500\r\n900"));
        fx.writeTable(QStringLiteral("texts5.bt"), kOptionsTable);
    }

    void setTitleParts(frmMain& main)
    {
        state.TitlePart1 = QStringLiteral("Викторина");
        state.TitlePart2 = QStringLiteral(" - ");
        state.TitlePart3 = QStringLiteral("игрок");
        state.QuestNumbCaption = QStringLiteral("Вопрос № ");
        main.setWindowTitle(main.gameTitle());
    }

    ScriptedDialogs dialogs;
    Fixture fx;
    GameState state;
};

} // namespace

class tst_frmOptions : public QObject
{
    Q_OBJECT

private slots:
    void loadFillsCaptionsAndPickOnlyListsInFileOrder()
    {
        OptionsFixture f;
        frmMain main(f.state);
        frmOptions options(f.state, main);
        QCOMPARE(options.windowTitle(), QStringLiteral("Настройки"));
        QCOMPARE(options.Command1->text(), QStringLiteral("ОК"));
        QCOMPARE(options.Label1->text(), QStringLiteral("Категория:"));
        QCOMPARE(options.Label2->text(), QStringLiteral("Язык:"));
        QCOMPARE(options.Command2->text(), QStringLiteral("Сохранить"));
        QCOMPARE(options.Command3->text(), QStringLiteral("Загрузить"));
        QCOMPARE(options.Command4->text(), QStringLiteral("Ещё..."));
        QStringList categories, languages;
        for (int i = 0; i < options.Combo1->count(); ++i)
            categories << options.Combo1->itemText(i);
        for (int i = 0; i < options.Combo2->count(); ++i)
            languages << options.Combo2->itemText(i);
        QCOMPARE(
            categories, (QStringList { QStringLiteral("Общие"), QStringLiteral("История"), QStringLiteral("Наука") }));
        QCOMPARE(languages, (QStringList { QStringLiteral("Русский"), QStringLiteral("English") }));
        QCOMPARE(options.Combo1->currentIndex(), 0);
        QCOMPARE(options.Combo2->currentIndex(), 0);
        QVERIFY(!options.Combo1->isEditable());
        QVERIFY(!options.Combo2->isEditable());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void missingTableOpensWithDesignCaptionsAndEmptyLists()
    {
        OptionsFixture f;
        f.fx.remove(QStringLiteral("system/main/texts5.bt"));
        frmMain main(f.state);
        frmOptions options(f.state, main);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Файл texts5.bt не найден!"));
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(options.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(options.Label1->text(), QStringLiteral("Label1"));
        QCOMPARE(options.Command4->text(), QStringLiteral("Command4"));
        QCOMPARE(options.Combo1->count(), 0);
        QCOMPARE(options.Combo2->count(), 0);
    }

    void brokenTableKeepsWhatWasReadAndSelectsNothing_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("label2");

        QTest::newRow("category count not a number") << (QStringList { QStringLiteral("Настройки"),
            QStringLiteral("ОК"), QStringLiteral("Категория:"), QStringLiteral("три"), QStringLiteral("Общие") })
                                                     << QStringList {} << QStringList {} << QStringLiteral("Label2");
        QTest::newRow("fewer categories than counted")
            << (QStringList { QStringLiteral("Настройки"), QStringLiteral("ОК"), QStringLiteral("Категория:"),
                   QStringLiteral("5"), QStringLiteral("Общие"), QStringLiteral("История") })
            // The closing line the fixture adds is read as a third, empty category.
            << (QStringList { QStringLiteral("Общие"), QStringLiteral("История"), QString() }) << QStringList {}
            << QStringLiteral("Label2");
        QTest::newRow("fewer languages than counted")
            << kOptionsTable.mid(0, 10)
            << (QStringList { QStringLiteral("Общие"), QStringLiteral("История"), QStringLiteral("Наука") })
            << (QStringList { QStringLiteral("Русский"), QString() }) << QStringLiteral("Язык:");
    }

    void brokenTableKeepsWhatWasReadAndSelectsNothing()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, languages);
        QFETCH(QString, label2);
        OptionsFixture f;
        f.fx.writeTable(QStringLiteral("texts5.bt"), texts);
        frmMain main(f.state);
        frmOptions options(f.state, main);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(options.windowTitle(), QStringLiteral("Настройки"));
        QCOMPARE(options.Label2->text(), label2);
        QCOMPARE(options.Command2->text(), QStringLiteral("Command2"));
        QStringList shownCategories, shownLanguages;
        for (int i = 0; i < options.Combo1->count(); ++i)
            shownCategories << options.Combo1->itemText(i);
        for (int i = 0; i < options.Combo2->count(); ++i)
            shownLanguages << options.Combo2->itemText(i);
        QCOMPARE(shownCategories, categories);
        QCOMPARE(shownLanguages, languages);
        QCOMPARE(options.Combo1->currentIndex(), -1);
        QCOMPARE(options.Combo2->currentIndex(), -1);
    }

    void okNamesTheChoicesNotAvailableThenCloses_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("messages");

        const QString categoryMessage
            = QStringLiteral("Доступна только категория Общие!\r\nКатегория %1 находится в разработке.");
        const QString languageMessage = QStringLiteral("Доступен только Русский язык!");
        QTest::newRow("first items") << 0 << 0 << QStringList {};
        QTest::newRow("second category") << 1 << 0 << QStringList { categoryMessage.arg(QStringLiteral("История")) };
        QTest::newRow("second language") << 0 << 1 << QStringList { languageMessage };
        QTest::newRow("both later items")
            << 2 << 1 << QStringList { categoryMessage.arg(QStringLiteral("Наука")), languageMessage };
    }

    void okNamesTheChoicesNotAvailableThenCloses()
    {
        QFETCH(int, category);
        QFETCH(int, language);
        QFETCH(QStringList, messages);
        OptionsFixture f;
        frmMain main(f.state);
        frmOptions options(f.state, main);
        options.Combo1->setCurrentIndex(category);
        options.Combo2->setCurrentIndex(language);
        options.Command1->click();
        QCOMPARE(f.dialogs.messageTexts(), messages);
        for (const ShownMessage& message : f.dialogs.messages) {
            QCOMPARE(message.icon, MsgIcon::Critical);
            QCOMPARE(message.title, QString());
            QCOMPARE(message.buttons, MsgButtons::OK);
        }
        QVERIFY(options.isUnloaded());
    }

    void okAfterTableFailedBeforeListsNamesNothing_data()
    {
        QTest::addColumn<bool>("tableMissing");
        QTest::newRow("table missing") << true;
        QTest::newRow("count not a number") << false;
    }

    void okAfterTableFailedBeforeListsNamesNothing()
    {
        QFETCH(bool, tableMissing);
        OptionsFixture f;
        if (tableMissing)
            f.fx.remove(QStringLiteral("system/main/texts5.bt"));
        else
            f.fx.writeTable(QStringLiteral("texts5.bt"),
                { QStringLiteral("Настройки"), QStringLiteral("ОК"), QStringLiteral("Категория:"),
                    QStringLiteral("x") });
        frmMain main(f.state);
        frmOptions options(f.state, main);
        f.dialogs.messages.clear();
        options.Command1->click();
        QCOMPARE(f.dialogs.messageTexts(),
            (QStringList { QStringLiteral("Доступна только категория !\r\nКатегория  находится в разработке."),
                QStringLiteral("Доступен только  язык!") }));
        QCOMPARE(f.dialogs.messages[0].title, QString());
        QCOMPARE(f.dialogs.messages[1].icon, MsgIcon::Critical);
        QVERIFY(options.isUnloaded());
    }

    void savingAndLoadingRestoresTheSavedGame_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("tail");
        QTest::newRow("countdown running") << true << QString();
        QTest::newRow("countdown stopped") << false << QString();
        // Whatever follows the fifteenth line is not read.
        QTest::newRow("lines after the fifteenth")
            << true << QStringLiteral("\r\nTrue\r\nдальше\r\nещё строка\r\n");
        QTest::newRow("a sixteenth line that is no flag") << false << QStringLiteral("\r\nкак угодно");
    }

    void savingAndLoadingRestoresTheSavedGame()
    {
        QFETCH(bool, running);
        QFETCH(QString, tail);
        OptionsFixture f;
        f.fx.writeText(kSaveFile, QString());
        frmMain main(f.state);
        f.setTitleParts(main);
        ShownGame saved = kGameA;
        saved.running = running;
        showGame(main, f.state, saved);
        // A game that had ended: the answers and the submit button were disabled.
        for (OptionButton* option : main.options())
            option->setEnabled(false);
        main.Command1->setEnabled(false);
        frmOptions options(f.state, main);
        options.Command2->click();
        if (!tail.isEmpty())
            f.fx.writeBytes(kSaveFile, f.fx.bytes(kSaveFile) + cp1251(tail));

        // Playing on changed everything, the countdown's state included.
        ShownGame later = kGameB;
        later.running = !running;
        showGame(main, f.state, later);
        f.state.AnsText1 = QStringLiteral("из файла 1");
        f.state.AnsText2 = QStringLiteral("из файла 2");
        options.Command3->click();

        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(!options.isUnloaded());
        QCOMPARE(f.state.PlayerName, saved.player);
        QCOMPARE(f.state.QuestText, saved.question);
        QCOMPARE(f.state.AnsText1, saved.answer1);
        QCOMPARE(f.state.AnsText2, saved.answer2);
        QCOMPARE(f.state.AnsText3, saved.answer3);
        QCOMPARE(f.state.AnsText4, saved.answer4);
        QCOMPARE(f.state.TrueAnsText, saved.trueAnswer);
        QCOMPARE(f.state.QuestNumb, saved.number);
        QCOMPARE(main.Label1->text(), saved.question);
        QCOMPARE(main.Option1->text(), saved.answer1);
        QCOMPARE(main.Option2->text(), saved.answer2);
        QCOMPARE(main.Option3->text(), saved.answer3);
        QCOMPARE(main.Option4->text(), saved.answer4);
        QCOMPARE(main.Label3->text(), saved.score);
        QCOMPARE(main.Label2->text(), saved.verdict);
        QCOMPARE(main.Label4->text(), QStringLiteral("Вопрос № 6"));
        QCOMPARE(main.Label6->text(), saved.countdown);
        QCOMPARE(main.Timer2.isActive(), running);
        QCOMPARE(main.Command7->isEnabled(), saved.fifty);
        QCOMPARE(main.Command8->isEnabled(), saved.phone);
        QCOMPARE(main.Command9->isEnabled(), saved.poll);
        for (OptionButton* option : main.options())
            QVERIFY(option->isEnabled());
        QVERIFY(main.Command1->isEnabled());
        QCOMPARE(main.windowTitle(), QStringLiteral("Викторина - игрок - Тавран"));
    }

    void restoredGameIsReadOutWhenTheMainWindowIsActiveAgain()
    {
        OptionsFixture f;
        f.fx.writeText(kSaveFile, QString());
        frmMain main(f.state);
        f.setTitleParts(main);
        showGame(main, f.state, kGameA);
        main.Option2->setValue(true);
        frmOptions options(f.state, main);
        options.Command2->click();
        showGame(main, f.state, kGameB);
        options.Command3->click();
        // The options window is the active one: the main window reads the game out
        // when the player is back on it.
        QVERIFY(main.notice().isWaiting());
        QCOMPARE(main.notice().text(),
                 QStringLiteral("Вопрос № 6. Сколько ног у паука? Ответ 1: Шесть. Ответ 2: Восемь. "
                                "Ответ 3: Десять. Ответ 4: Четыре. Выбран ответ 2."));
        QCOMPARE(main.Option2->accessibleDescription(), QStringLiteral("Сколько ног у паука?"));
        QCOMPARE(main.Option1->accessibleDescription(), QString());
    }

    void loadingTwiceGivesTheSameGame()
    {
        OptionsFixture f;
        f.fx.writeText(kSaveFile, QString());
        frmMain main(f.state);
        f.setTitleParts(main);
        showGame(main, f.state, kGameA);
        frmOptions options(f.state, main);
        options.Command2->click();
        const QByteArray saved = f.fx.bytes(kSaveFile);
        options.Command3->click();
        const QStringList first = screen(main, f.state);
        showGame(main, f.state, kGameB);
        options.Command3->click();
        QCOMPARE(screen(main, f.state), first);
        QCOMPARE(f.fx.bytes(kSaveFile), saved);
    }

    void savedFileHoldsTheFifteenValuesInLineOrder_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("fifty");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("poll");
        QTest::addColumn<QString>("flags");

        QTest::newRow("countdown running, fifty-fifty and poll left")
            << true << true << false << true << QStringLiteral("True\r\nFalse\r\nTrue\r\n37\r\nTrue");
        QTest::newRow("countdown stopped, every lifeline used")
            << false << false << false << false << QStringLiteral("False\r\nFalse\r\nFalse\r\n37\r\nFalse");
        QTest::newRow("countdown stopped, only the phone left")
            << false << false << true << false << QStringLiteral("False\r\nTrue\r\nFalse\r\n37\r\nFalse");
    }

    void savedFileHoldsTheFifteenValuesInLineOrder()
    {
        QFETCH(bool, running);
        QFETCH(bool, fifty);
        QFETCH(bool, phone);
        QFETCH(bool, poll);
        QFETCH(QString, flags);
        OptionsFixture f;
        f.fx.writeText(
            kSaveFile, QStringLiteral("an older game\r\nwith more text than the new one\r\n") + QString(500, u'x'));
        frmMain main(f.state);
        f.setTitleParts(main);
        ShownGame game = kGameA;
        game.running = running;
        game.fifty = fifty;
        game.phone = phone;
        game.poll = poll;
        showGame(main, f.state, game);
        // The saved answers are the ones on the buttons, not the file order of the question.
        f.state.AnsText1 = QStringLiteral("file order 1");
        frmOptions options(f.state, main);
        options.Command2->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.fx.bytes(kSaveFile),
            cp1251(QStringLiteral("Тавран\r\nСколько ног у паука?\r\nШесть\r\nВосемь\r\nДесять\r\nЧетыре\r\n"
                                  "Восемь\r\n5\r\nОтвет правильный...\r\n6\r\n")
                + flags));
        QVERIFY(!options.isUnloaded());
    }

    void damagedSaveChangesNothingAndSaysNothing_data()
    {
        QTest::addColumn<QString>("content");

        const QStringList good { QStringLiteral("Зорва"), QStringLiteral("Вопрос?"), QStringLiteral("а"),
            QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г"), QStringLiteral("б"), QStringLiteral("9"),
            QStringLiteral("Ответ правильный..."), QStringLiteral("10"), QStringLiteral("True"), QStringLiteral("True"),
            QStringLiteral("True"), QStringLiteral("60"), QStringLiteral("True") };
        const auto withLine = [&good](int line, const QString& text) {
            QStringList lines = good;
            lines[line - 1] = text;
            return lines.join(QStringLiteral("\r\n"));
        };
        QTest::newRow("empty") << QString();
        QTest::newRow("14 lines") << good.mid(0, 14).join(QStringLiteral("\r\n"));
        QTest::newRow("14 lines and a line break")
            << good.mid(0, 14).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QTest::newRow("number not a number") << withLine(10, QStringLiteral("десять"));
        QTest::newRow("number out of range") << withLine(10, QStringLiteral("40000"));
        QTest::newRow("number empty") << withLine(10, QString());
        QTest::newRow("Yes as a flag") << withLine(11, QStringLiteral("Yes"));
        QTest::newRow("lower-case flag") << withLine(12, QStringLiteral("true"));
        QTest::newRow("upper-case flag") << withLine(13, QStringLiteral("FALSE"));
        QTest::newRow("number as a flag") << withLine(15, QStringLiteral("-1"));
        QTest::newRow("flag with a blank") << withLine(15, QStringLiteral("True "));
    }

    void damagedSaveChangesNothingAndSaysNothing()
    {
        QFETCH(QString, content);
        OptionsFixture f;
        f.fx.writeText(kSaveFile, content);
        frmMain main(f.state);
        f.setTitleParts(main);
        showGame(main, f.state, kGameB);
        f.state.AnsText1 = QStringLiteral("из файла 1");
        f.state.AnsText4 = QStringLiteral("из файла 4");
        main.Option2->setEnabled(false);
        main.Command1->setEnabled(false);
        const QStringList before = screen(main, f.state);
        frmOptions options(f.state, main);
        options.Command3->click();
        QCOMPARE(screen(main, f.state), before);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.fx.bytes(kSaveFile), cp1251(content));
    }

    void missingSaveAtSaveShowsMessageAndCreatesNothing()
    {
        OptionsFixture f;
        f.fx.makeFolder(QStringLiteral("save"));
        frmMain main(f.state);
        showGame(main, f.state, kGameA);
        frmOptions options(f.state, main);
        options.Command2->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Файл save.bt не найден!"));
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Error"));
        QVERIFY(!f.fx.exists(kSaveFile));
        QVERIFY(!options.isUnloaded());
    }

    void missingSaveFolderAtSaveIsSilent()
    {
        OptionsFixture f;
        frmMain main(f.state);
        showGame(main, f.state, kGameA);
        frmOptions options(f.state, main);
        options.Command2->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(!f.fx.exists(QStringLiteral("save")));
    }

    void textWithLineBreakIsNotSavedAndOldSaveStays()
    {
        OptionsFixture f;
        f.fx.writeText(kSaveFile, QStringLiteral("the game saved before"));
        frmMain main(f.state);
        showGame(main, f.state, kGameA);
        f.state.PlayerName = QStringLiteral("Ива\r\nн");
        frmOptions options(f.state, main);
        options.Command2->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.fx.bytes(kSaveFile), QByteArray("the game saved before"));
    }

    void missingSaveAtLoadShowsMessageAndChangesNothing()
    {
        OptionsFixture f;
        f.fx.makeFolder(QStringLiteral("save"));
        frmMain main(f.state);
        f.setTitleParts(main);
        showGame(main, f.state, kGameA);
        const QStringList before = screen(main, f.state);
        frmOptions options(f.state, main);
        options.Command3->click();
        QCOMPARE(f.dialogs.messageTexts(), QStringList { QStringLiteral("Файл save.bt не найден!") });
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(screen(main, f.state), before);
        QVERIFY(!f.fx.exists(kSaveFile));
    }

    void extraButtonClosesTheWindowBeforeShowingFrmDop()
    {
        OptionsFixture f;
        f.fx.writeTable(QStringLiteral("texts11.bt"), { QStringLiteral("Дополнительно") });
        frmMain main(f.state);
        frmOptions options(f.state, main);
        bool optionsUnloaded = false;
        QString dopTitle;
        f.dialogs.onModal = [&](QDialog& dialog) {
            optionsUnloaded = options.isUnloaded() && !options.isVisible();
            dopTitle = dialog.windowTitle();
        };
        options.Command4->click();
        QCOMPARE(f.dialogs.modalWindows, QStringList { QStringLiteral("frmDop") });
        QVERIFY(optionsUnloaded);
        QCOMPARE(dopTitle, QStringLiteral("Дополнительно"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void mainWindowOptionsButtonOpensTheOptionsWindow()
    {
        OptionsFixture f;
        frmMain main(f.state);
        QString title;
        f.dialogs.onModal = [&](QDialog& dialog) { title = dialog.windowTitle(); };
        main.Command4->click();
        QCOMPARE(f.dialogs.modalWindows, QStringList { QStringLiteral("frmOptions") });
        QCOMPARE(title, QStringLiteral("Настройки"));
    }
};

QTEST_MAIN(tst_frmOptions)
#include "tst_frmOptions.moc"
