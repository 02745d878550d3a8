#include "LoginData.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace logindata;

namespace {

/// A fixture application directory, the scripted player and a main window to log in to.
/// Data files are written first, then open() builds the login window as the main
/// window's loading would.
struct LoginRun
{
    Fixture fixture;
    ScriptedDialogs dialogs;
    GameState state;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmLogin> login;

    frmLogin& open()
    {
        fixture.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("0\r\n0\r\n"));
        main = std::make_unique<frmMain>(state);
        dialogs.messages.clear();
        login = std::make_unique<frmLogin>(state, *main);
        return *login;
    }
};

/// Picks an entry from the drop-down list as the player does.
void pick(PlayerCombo& combo, int index)
{
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    const QRect cell = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(!view->isVisible());
}

QByteArray playerFile(const QString& name, int position)
{
    return cp1251(name + QStringLiteral("\r\n") + QString::number(position) + QStringLiteral("\r\n"));
}

} // namespace

class tst_frmLogin : public QObject
{
    Q_OBJECT

private slots:
    void loadingShowsCaptionsListAndLastPlayer();
    void loadingStepsStopAsTheirFilesAllow_data();
    void loadingStepsStopAsTheirFilesAllow();
    void windowOpensWithFocusOnLoginAndTabsInDesignOrder();

    void typingClearsThePickedEntry();
    void validatorRefusesCharactersTheFilesCannotHold();

    void createRefusesEmptyAndReservedNames_data();
    void createRefusesEmptyAndReservedNames();
    void sameNewNameCreatedTwiceIsWrittenTwice();
    void nearlyReservedNamesAreOrdinaryPlayers();

    void deleteWithNothingSelectedDoesNothing();
    void deleteRefusesReservedPlayer();
    void deleteSelectsTheLastEntryLeft();
    void deletingTheOnlyEntryWritesAnEmptyList();

    void loginWithEmptyTextAsksForAName();
    void loginWithTypedNameStoresNoPosition();
    void typedNameOfAListedPlayerStoresNoPosition_data();
    void typedNameOfAListedPlayerStoresNoPosition();
    void loginWithThirdEntryStoresItForTheNextLoading();
    void enterInTheNameFieldLogsIn();
    void loginStepFailuresLeaveEarlierFilesWritten_data();
    void loginStepFailuresLeaveEarlierFilesWritten();
    void namesLeadingOutOfTheUsersFolderWriteNoFile_data();
    void namesLeadingOutOfTheUsersFolderWriteNoFile();
    void dotNamesLogInWithOrdinaryPlayerFiles_data();
    void dotNamesLogInWithOrdinaryPlayerFiles();

    void closeBoxBeforeLoginMakesThePlayerHuman();
};

void tst_frmLogin::loadingShowsCaptionsListAndLastPlayer()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Вася") },
        QStringLiteral("2"));
    frmLogin& login = run.open();

    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(login.windowTitle(), kLoginTexts[0]);
    QCOMPARE(login.Label1->text(), kLoginTexts[1]);
    QCOMPARE(login.Command1->text(), kLoginTexts[2]);
    QCOMPARE(login.Command2->text(), kLoginTexts[3]);
    QCOMPARE(login.Command3->text(), kLoginTexts[4]);
    QCOMPARE(login.Combo1->entries(),
        (QStringList { QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Вася") }));
    QCOMPARE(login.Combo1->listIndex(), 2);
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Вася"));
    QVERIFY(login.Command1->isDefault());
}

void tst_frmLogin::loadingStepsStopAsTheirFilesAllow_data()
{
    QTest::addColumn<bool>("withTexts");
    QTest::addColumn<QByteArray>("users"); // empty: the file is missing
    QTest::addColumn<QByteArray>("config"); // empty: the file is missing
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");

    const QByteArray three = cp1251(QStringLiteral("3\r\nТавран\r\nМирдо\r\nЗорва\r\n"));
    const QStringList reserved = kReserved;
    QTest::newRow("texts8.bt missing") << false << three << QByteArray("1") << QStringList()
                                       << QStringLiteral("Файл texts8.bt не найден!");
    QTest::newRow("list of 0") << true << QByteArray("0\r\n") << QByteArray("-1") << QStringList() << QString();
    QTest::newRow("negative count") << true << QByteArray("-4\r\n") << QByteArray("-1") << QStringList() << QString();
    QTest::newRow("count larger than the names")
        << true << cp1251(QStringLiteral("5\r\nПетя\r\nМаша\r\n")) << QByteArray("0")
        << QStringList { QStringLiteral("Петя"), QStringLiteral("Маша") } << QString();
    QTest::newRow("count not a number") << true << QByteArray("three\r\n") << QByteArray("0") << QStringList()
                                        << QString();
    QTest::newRow("users.bt missing") << true << QByteArray() << QByteArray("0") << QStringList()
                                      << QStringLiteral("Файл users.bt не найден!");
    QTest::newRow("config.bt missing") << true << three << QByteArray() << reserved
                                       << QStringLiteral("Файл config.bt не найден!");
    QTest::newRow("last player beyond the list") << true << three << QByteArray("3") << reserved << QString();
    QTest::newRow("last player below -1") << true << three << QByteArray("-2") << reserved << QString();
    QTest::newRow("last player not a number") << true << three << QByteArray("x") << reserved << QString();
    QTest::newRow("no player selected") << true << three << QByteArray("-1") << reserved << QString();
}

void tst_frmLogin::loadingStepsStopAsTheirFilesAllow()
{
    QFETCH(bool, withTexts);
    QFETCH(QByteArray, users);
    QFETCH(QByteArray, config);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    LoginRun run;
    if (withTexts)
        writeLoginTexts(run.fixture);
    else
        run.fixture.makeFolder(QStringLiteral("system/main"));
    run.fixture.makeFolder(QStringLiteral("users/config"));
    if (!users.isEmpty())
        run.fixture.writeBytes(QStringLiteral("users/config/users.bt"), users);
    if (!config.isEmpty())
        run.fixture.writeBytes(QStringLiteral("users/config/config.bt"), config);
    frmLogin& login = run.open();

    if (message.isEmpty()) {
        QCOMPARE(run.dialogs.messages.size(), 0);
    } else {
        QCOMPARE(run.dialogs.messageTexts(), QStringList { message });
        QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Error"));
    }
    QCOMPARE(login.windowTitle(), withTexts ? kLoginTexts[0] : QStringLiteral("Form1"));
    QCOMPARE(login.Combo1->entries(), entries);
    QCOMPARE(login.Combo1->listIndex(), -1);
    QCOMPARE(login.Combo1->currentText(), QString());
}

void tst_frmLogin::windowOpensWithFocusOnLoginAndTabsInDesignOrder()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, kReserved, QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    QCOMPARE(QApplication::focusWidget(), login.Command1);
    const QList<QWidget*> order { login.Combo1, login.Command2, login.Command3, login.Command1 };
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == next || focused->focusProxy() == next || focused->parentWidget() == next,
            qPrintable(focused->objectName()));
    }
    login.hide();
}

void tst_frmLogin::typingClearsThePickedEntry()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя"), QStringLiteral("Маша") }, QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    pick(*login.Combo1, 1);
    QCOMPARE(login.Combo1->listIndex(), 1);
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Маша"));

    login.Combo1->lineEdit()->end(false);
    QTest::keyClick(login.Combo1->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Маш"));
    QCOMPARE(login.Combo1->listIndex(), -1);

    // Typing the picked name back does not pick the entry again: it is a typed name.
    typeText(login.Combo1->lineEdit(), QStringLiteral("а"));
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Маша"));
    QCOMPARE(login.Combo1->listIndex(), -1);

    // Picking the same entry again selects it.
    pick(*login.Combo1, 1);
    QCOMPARE(login.Combo1->listIndex(), 1);
    login.hide();
}

void tst_frmLogin::validatorRefusesCharactersTheFilesCannotHold()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, {}, QStringLiteral("-1"));
    frmLogin& login = run.open();
    QLineEdit* field = login.Combo1->lineEdit();

    typeText(field, QStringLiteral("Ёж €"));
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Ёж €"));
    field->insert(QStringLiteral("漢"));
    field->insert(QStringLiteral("\u00e9"));
    field->insert(QStringLiteral("a\r\nb"));
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Ёж €"));
}

void tst_frmLogin::createRefusesEmptyAndReservedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("reserved") << QStringLiteral("Зорва") << QStringLiteral("Невозможно создать игрока 'Зорва'.");
    QTest::newRow("first reserved") << QStringLiteral("Тавран")
                                    << QStringLiteral("Невозможно создать игрока 'Тавран'.");
    QTest::newRow("empty") << QString() << QStringLiteral("Невозможно создать игрока ''.");
}

void tst_frmLogin::createRefusesEmptyAndReservedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("-1"));
    frmLogin& login = run.open();

    typeText(login.Combo1->lineEdit(), name);
    login.Command3->click();

    QCOMPARE(run.dialogs.messages.size(), 1);
    QCOMPARE(run.dialogs.messages[0].text, message);
    QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(run.dialogs.messages[0].buttons, MsgButtons::OK);
    QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Ошибка..."));
    QCOMPARE(login.Combo1->entries(), QStringList { QStringLiteral("Петя") });
}

void tst_frmLogin::sameNewNameCreatedTwiceIsWrittenTwice()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("0"));
    frmLogin& login = run.open();

    login.Combo1->lineEdit()->selectAll();
    typeText(login.Combo1->lineEdit(), QStringLiteral("Коля"));
    login.Command3->click();
    login.Command3->click();
    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(login.Combo1->entries(),
        (QStringList { QStringLiteral("Петя"), QStringLiteral("Коля"), QStringLiteral("Коля") }));
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Коля"));

    // Created but not picked: the login stores no position.
    login.Command1->click();
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")),
        cp1251(QStringLiteral("3\r\nПетя\r\nКоля\r\nКоля\r\n")));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("-1"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Коля.bt")), playerFile(QStringLiteral("Коля"), -1));
}

void tst_frmLogin::nearlyReservedNamesAreOrdinaryPlayers()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, {}, QStringLiteral("-1"));
    frmLogin& login = run.open();

    for (const QString& name : { QStringLiteral("Тавран "), QStringLiteral("тавран") }) {
        login.Combo1->setListIndex(-1);
        typeText(login.Combo1->lineEdit(), name);
        login.Command3->click();
    }
    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(login.Combo1->entries(), (QStringList { QStringLiteral("Тавран "), QStringLiteral("тавран") }));

    login.Combo1->setListIndex(0);
    login.Command2->click();
    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(login.Combo1->entries(), QStringList { QStringLiteral("тавран") });
    QCOMPARE(login.Combo1->listIndex(), 0);

    login.Command1->click();
    QCOMPARE(run.dialogs.modalWindows, QStringList());
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("тавран"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/тавран.bt")), playerFile(QStringLiteral("тавран"), 0));
}

void tst_frmLogin::deleteWithNothingSelectedDoesNothing()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя"), QStringLiteral("Маша") }, QStringLiteral("-1"));
    frmLogin& login = run.open();

    typeText(login.Combo1->lineEdit(), QStringLiteral("Петя"));
    login.Command2->click();
    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(login.Combo1->entries(), (QStringList { QStringLiteral("Петя"), QStringLiteral("Маша") }));
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Петя"));
    QCOMPARE(login.Combo1->listIndex(), -1);
}

void tst_frmLogin::deleteRefusesReservedPlayer()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, kReserved, QStringLiteral("0"));
    frmLogin& login = run.open();

    login.Command2->click();
    QCOMPARE(run.dialogs.messages.size(), 1);
    QCOMPARE(run.dialogs.messages[0].text, QStringLiteral("Этого игрока удалить нельзя!"));
    QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Неа..."));
    QCOMPARE(login.Combo1->entries(), kReserved);
    QCOMPARE(login.Combo1->listIndex(), 0);
}

void tst_frmLogin::deleteSelectsTheLastEntryLeft()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(
        run.fixture, { QStringLiteral("Петя"), QStringLiteral("Маша"), QStringLiteral("Коля") }, QStringLiteral("0"));
    frmLogin& login = run.open();

    login.Command2->click();
    QCOMPARE(login.Combo1->entries(), (QStringList { QStringLiteral("Маша"), QStringLiteral("Коля") }));
    QCOMPARE(login.Combo1->listIndex(), 1);
    QCOMPARE(login.Combo1->currentText(), QStringLiteral("Коля"));
    // Nothing is written until a login, and the player file stays.
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")),
        cp1251(QStringLiteral("3\r\nПетя\r\nМаша\r\nКоля\r\n")));
}

void tst_frmLogin::deletingTheOnlyEntryWritesAnEmptyList()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("0"));
    frmLogin& login = run.open();

    login.Command2->click();
    QCOMPARE(login.Combo1->count(), 0);
    QCOMPARE(login.Combo1->listIndex(), -1);
    QCOMPARE(login.Combo1->currentText(), QString());

    typeText(login.Combo1->lineEdit(), QStringLiteral("Маша"));
    login.Command1->click();
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")), QByteArray("0\r\n"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("-1"));
}

void tst_frmLogin::loginWithEmptyTextAsksForAName()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, kReserved, QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    const auto before = treeSnapshot(run.fixture);

    login.Command1->click();
    QCOMPARE(run.dialogs.messages.size(), 1);
    QCOMPARE(run.dialogs.messages[0].text, QStringLiteral("Вы не представились."));
    QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Information);
    QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Упс..."));
    QCOMPARE(treeSnapshot(run.fixture), before);
    QCOMPARE(run.state.PlayerName, QString());
    QVERIFY(!login.isUnloaded());
    QVERIFY(login.Combo1->hasFocus());
    login.hide();
}

void tst_frmLogin::loginWithTypedNameStoresNoPosition()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, kReserved, QStringLiteral("1"));
    const QByteArray users = run.fixture.bytes(QStringLiteral("users/config/users.bt"));
    frmLogin& login = run.open();

    login.Combo1->lineEdit()->selectAll();
    typeText(login.Combo1->lineEdit(), QStringLiteral("Вася Пупкин"));
    login.Command1->click();

    QCOMPARE(run.dialogs.messages.size(), 0);
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("Вася Пупкин"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")), users);
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("-1"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Вася Пупкин.bt")),
        QByteArray("\xc2\xe0\xf1\xff \xcf\xf3\xef\xea\xe8\xed\r\n-1\r\n"));
}

void tst_frmLogin::typedNameOfAListedPlayerStoresNoPosition_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter in the name field") << true;
    QTest::newRow("a click on the login button") << false;
}

void tst_frmLogin::typedNameOfAListedPlayerStoresNoPosition()
{
    QFETCH(bool, byEnter);
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя"), QStringLiteral("Маша"), QStringLiteral("Коля") },
        QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    // A typed name is a typed name even when a listed player has it: the list's entry
    // is not picked for it when the field loses the focus or takes Enter.
    login.Combo1->setFocus();
    typeText(login.Combo1->lineEdit(), QStringLiteral("Коля"));
    if (byEnter)
        QTest::keyClick(login.Combo1->lineEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(login.Command1, Qt::LeftButton);
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("Коля"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("-1"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Коля.bt")), playerFile(QStringLiteral("Коля"), -1));
}

void tst_frmLogin::loginWithThirdEntryStoresItForTheNextLoading()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(
        run.fixture, { QStringLiteral("Петя"), QStringLiteral("Маша"), QStringLiteral("Коля") }, QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    pick(*login.Combo1, 2);
    login.Command1->click();
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("Коля"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("2"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Коля.bt")), playerFile(QStringLiteral("Коля"), 2));

    frmLogin next(run.state, *run.main);
    QCOMPARE(next.Combo1->listIndex(), 2);
    QCOMPARE(next.Combo1->currentText(), QStringLiteral("Коля"));
}

void tst_frmLogin::enterInTheNameFieldLogsIn()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("-1"));
    frmLogin& login = run.open();
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    login.Combo1->setFocus();
    typeText(login.Combo1->lineEdit(), QStringLiteral("Маша"));
    QTest::keyClick(login.Combo1->lineEdit(), Qt::Key_Return);
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("Маша"));
    // Enter logs in; it does not add the text to the list.
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")), cp1251(QStringLiteral("1\r\nПетя\r\n")));
}

void tst_frmLogin::loginStepFailuresLeaveEarlierFilesWritten_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("listWritten");
    QTest::addColumn<bool>("playerFileWritten");

    QTest::newRow("player list missing") << QStringLiteral("users/config/users.bt") << QStringLiteral("Маша")
                                         << QStringLiteral("Файл users.bt не найден!") << false << false;
    // A name too long for a file name: the file cannot be created in its folder.
    QTest::newRow("player file cannot be created")
        << QString() << QString(200, QChar(u'Я')) << QStringLiteral("Файл не может быть создан!") << true << false;
    QTest::newRow("last-player file missing") << QStringLiteral("users/config/config.bt") << QStringLiteral("Маша")
                                              << QStringLiteral("Файл config.bt не найден!") << true << true;
}

void tst_frmLogin::loginStepFailuresLeaveEarlierFilesWritten()
{
    QFETCH(QString, missing);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, listWritten);
    QFETCH(bool, playerFileWritten);

    LoginRun run;
    writeLoginTexts(run.fixture);
    // The list on disk differs from the window's one (an entry is deleted), so a
    // written list can be told from the old one.
    writePlayers(run.fixture, { QStringLiteral("Петя"), QStringLiteral("Коля") }, QStringLiteral("1"));
    frmLogin& login = run.open();
    login.Command2->click();
    if (!missing.isEmpty())
        run.fixture.remove(missing);
    const QByteArray oldList = run.fixture.bytes(QStringLiteral("users/config/users.bt"));

    login.Combo1->lineEdit()->selectAll();
    typeText(login.Combo1->lineEdit(), name);
    login.Command1->click();

    QCOMPARE(run.dialogs.messageTexts(), QStringList { message });
    QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Error"));
    QVERIFY(!login.isUnloaded());
    QCOMPARE(run.state.PlayerName, name);
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/users.bt")),
        listWritten ? cp1251(QStringLiteral("1\r\nПетя\r\n")) : oldList);
    QCOMPARE(run.fixture.exists(QStringLiteral("users/") + name + QStringLiteral(".bt")), playerFileWritten);
    if (playerFileWritten)
        QCOMPARE(run.fixture.bytes(QStringLiteral("users/") + name + QStringLiteral(".bt")), playerFile(name, -1));
    if (missing.endsWith(u"config.bt"))
        QVERIFY(!run.fixture.exists(missing));
    else
        QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("1"));

    // Closing the window now keeps the name that was tried.
    login.close();
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, name);
}

void tst_frmLogin::namesLeadingOutOfTheUsersFolderWriteNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("backslash") << QStringLiteral("..\\..\\evil");
    QTest::newRow("slash") << QStringLiteral("../../evil");
    QTest::newRow("slash into a folder") << QStringLiteral("config/users");
    QTest::newRow("drive colon") << QStringLiteral("C:evil");
    QTest::newRow("colon inside") << QStringLiteral("Вася:поток");
}

void tst_frmLogin::dotNamesLogInWithOrdinaryPlayerFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("users/..bt");
    QTest::newRow("two dots") << QStringLiteral("..") << QStringLiteral("users/...bt");
}

void tst_frmLogin::dotNamesLogInWithOrdinaryPlayerFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("0"));
    frmLogin& login = run.open();

    login.Combo1->lineEdit()->selectAll();
    typeText(login.Combo1->lineEdit(), name);
    login.Command1->click();

    QCOMPARE(run.dialogs.messages.size(), 0);
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, name);
    QCOMPARE(run.fixture.bytes(file), playerFile(name, -1));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("-1"));
}

void tst_frmLogin::namesLeadingOutOfTheUsersFolderWriteNoFile()
{
    QFETCH(QString, name);
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, { QStringLiteral("Петя") }, QStringLiteral("0"));
    run.fixture.makeFolder(QStringLiteral("users/config/users"));
    frmLogin& login = run.open();
    const auto before = treeSnapshot(run.fixture);

    login.Combo1->lineEdit()->selectAll();
    typeText(login.Combo1->lineEdit(), name);
    QCOMPARE(login.Combo1->currentText(), name);
    login.Command1->click();

    // The player list is written first, with the same entries; no player file appears
    // anywhere and the last-player file is not reached.
    QCOMPARE(run.dialogs.messages.size(), 0);
    QVERIFY(!login.isUnloaded());
    QCOMPARE(run.state.PlayerName, name);
    QCOMPARE(treeSnapshot(run.fixture), before);
}

void tst_frmLogin::closeBoxBeforeLoginMakesThePlayerHuman()
{
    LoginRun run;
    writeLoginTexts(run.fixture);
    writePlayers(run.fixture, kReserved, QStringLiteral("0"));
    frmLogin& login = run.open();
    const auto before = treeSnapshot(run.fixture);

    login.Command3->click(); // "Тавран" is selected: refused, nothing changes
    login.close();
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, QStringLiteral("Человек"));
    QCOMPARE(treeSnapshot(run.fixture), before);
}

QTEST_MAIN(tst_frmLogin)
#include "tst_frmLogin.moc"
