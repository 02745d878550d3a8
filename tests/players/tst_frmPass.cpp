#include "LoginData.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/PasswordSettings.h"
#include "platform/OptionButton.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "players/frmPass.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>
#include <memory>
#include <sodium.h>

using namespace logindata;

namespace {

const QStringList kPassTexts { QStringLiteral("Пароль игрока"), QStringLiteral("Введите пароль:"), QString(),
    QStringLiteral("OK") };

struct PassRun
{
    Fixture fixture;
    ScriptedDialogs dialogs;
    GameState state;
    std::unique_ptr<frmMain> main;

    /// The main window, built as the program builds it (without its load sequence).
    frmMain& mainWindow()
    {
        fixture.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("0\r\n0\r\n"));
        main = std::make_unique<frmMain>(state);
        dialogs.messages.clear();
        return *main;
    }
};

// Long enough for three slow hash verifications on a busy machine or under a sanitizer;
// a verdict normally comes in a fraction of a second.
constexpr int kVerdictWait = 60000;

/// Presses OK as the player does and waits for the window's verdict, which it reaches
/// off its own thread. False when no verdict came.
bool pressOk(frmPass& pass)
{
    QSignalSpy verdict(&pass, &frmPass::checkFinished);
    pass.Command1->click();
    return verdict.wait(kVerdictWait);
}

/// The controls of the main window that a blocked window disables, and its exit button.
QList<QWidget*> blockedControls(frmMain& main)
{
    return { main.Option1, main.Option2, main.Option3, main.Option4, main.Command1, main.Command3, main.Command4,
        main.Command5, main.Command6, main.Command7, main.Command8, main.Command9, main.Command10 };
}

void verifyBlocked(frmMain& main)
{
    for (QWidget* control : blockedControls(main))
        QVERIFY2(!control->isEnabled(),
            qPrintable(control->objectName() + QStringLiteral(" ")
                + (qobject_cast<QAbstractButton*>(control) ? qobject_cast<QAbstractButton*>(control)->text()
                                                           : QString())));
    QVERIFY(main.Command2->isEnabled());
    QCOMPARE(main.windowTitle(), QStringLiteral("Приложение заблокировано..."));
}

void verifyNotBlocked(frmMain& main)
{
    for (QWidget* control : blockedControls(main)) {
        if (control != main.Command10)
            QVERIFY(control->isEnabled());
    }
    QVERIFY(main.Command2->isEnabled());
    QVERIFY(!main.Command10->isEnabled()); // disabled by design
    QVERIFY(!main.isBlocked());
}

void verifyWrongPasswordMessage(const ShownMessage& message)
{
    QCOMPARE(message.text, QStringLiteral("Пароль не верен!"));
    QCOMPARE(message.icon, MsgIcon::Critical);
    QCOMPARE(message.buttons, MsgButtons::OK);
    QCOMPARE(message.title, QStringLiteral("Ошибка!!!"));
}

/// The data the main window's load sequence needs besides the login: its text table,
/// the question limit, the palette and one question.
void writeMainWindowData(const Fixture& fixture)
{
    QStringList texts { QStringLiteral("Викторина"), QStringLiteral(" - "), QStringLiteral("игра") };
    for (int i = 4; i <= 26; ++i)
        texts << QStringLiteral("текст %1").arg(i);
    fixture.writeTable(QStringLiteral("textsKV.bt"), texts);
    fixture.writeLines(QStringLiteral("system/mx.bt"),
        { QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("16"), QStringLiteral("end") });
    QStringList colors { QStringLiteral("h"), QStringLiteral("h") };
    for (int i = 1; i <= 43; ++i)
        colors << QStringLiteral("#100100100 цвет");
    fixture.writeLines(QStringLiteral("system/palette/colors.bt"), colors);
    fixture.writeQuestion(1, 1,
        { QStringLiteral("Столица России?"), QStringLiteral("Москва"), QStringLiteral("Тверь"),
            QStringLiteral("Казань"), QStringLiteral("Омск"), QStringLiteral("Москва") });
}

} // namespace

class tst_frmPass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void eachPasswordAdmitsEachReservedPlayer_data();
    void eachPasswordAdmitsEachReservedPlayer();
    void rejectedPasswordsShowMessageAndKeepTheWindowOpen_data();
    void rejectedPasswordsShowMessageAndKeepTheWindowOpen();
    void correctPasswordAfterWrongOnesIsAccepted();
    void okWithoutTouchingTheBoxChecksTheTableText();
    void missingTextTableShowsMessageAndCheckStillWorks();
    void shortTextTableStopsSilentlyAndCheckStillWorks();
    void missingOrDamagedSettingsAdmitNobody_data();
    void missingOrDamagedSettingsAdmitNobody();
    void passwordBoxShowsAsterisksAndHasTheFocus();

    void okIsDisabledAndTheCursorBusyUntilTheVerdict_data();
    void okIsDisabledAndTheCursorBusyUntilTheVerdict();
    void closingDuringTheCheckBlocksAndDropsTheVerdict_data();
    void closingDuringTheCheckBlocksAndDropsTheVerdict();
    void windowGoneBeforeTheVerdictLeavesTheGameBlocked();

    void closeBoxBlocksTheMainWindow_data();
    void closeBoxBlocksTheMainWindow();
    void closedGateDuringLoadingLeavesMainWindowBlocked();
    void acceptedPasswordStartsMainWindowWithReservedName();

private:
    void writeLoginData(const Fixture& fixture) const;
    QString m_settings;
};

void tst_frmPass::initTestCase()
{
    PasswordHashes hashes;
    for (int i = 0; i < 3; ++i)
        hashes[i] = hashPassword(kPasswords[i]);
    m_settings = passwordSettingsText(hashes);
}

void tst_frmPass::writeLoginData(const Fixture& fixture) const
{
    writeLoginTexts(fixture);
    writePlayers(fixture, kReserved, QStringLiteral("-1"));
    fixture.writeTable(QStringLiteral("texts9.bt"), kPassTexts);
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);
}

void tst_frmPass::eachPasswordAdmitsEachReservedPlayer_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("password");
    for (int player = 0; player < 3; ++player) {
        for (int slot = 0; slot < 3; ++slot)
            QTest::addRow("%s, password %d", qPrintable(kReserved[player]), slot + 1) << player << kPasswords[slot];
    }
}

void tst_frmPass::eachPasswordAdmitsEachReservedPlayer()
{
    QFETCH(int, player);
    QFETCH(QString, password);
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmLogin login(run.state, main);

    bool accepted = false;
    run.dialogs.onModal = [&](QDialog& dialog) {
        auto* pass = qobject_cast<frmPass*>(&dialog);
        QVERIFY(pass);
        typeText(pass->Text1, password);
        QVERIFY(pressOk(*pass));
        accepted = pass->isUnloaded() && run.state.PassAccepted;
    };
    login.Combo1->setListIndex(player);
    login.Command1->click();

    QVERIFY(accepted);
    QCOMPARE(run.dialogs.modalWindows, QStringList { QStringLiteral("frmPass") });
    QCOMPARE(run.dialogs.messages.size(), 0);
    QVERIFY(login.isUnloaded());
    QCOMPARE(run.state.PlayerName, kReserved[player]);
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/") + kReserved[player] + QStringLiteral(".bt")),
        cp1251(kReserved[player] + QStringLiteral("\r\n%1\r\n").arg(player)));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray::number(player));
    verifyNotBlocked(main);
    QCOMPARE(main.windowTitle(), QStringLiteral("Form1"));
}

void tst_frmPass::rejectedPasswordsShowMessageAndKeepTheWindowOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("wrong") << QStringLiteral("123456");
    QTest::newRow("empty") << QString();
    QTest::newRow("correct and a space") << kPasswords[0] + QStringLiteral(" ");
    QTest::newRow("space and correct") << QStringLiteral(" ") + kPasswords[2];
    QTest::newRow("first five digits") << kPasswords[1].left(5);
}

void tst_frmPass::rejectedPasswordsShowMessageAndKeepTheWindowOpen()
{
    QFETCH(QString, typed);
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);

    run.state.PassAccepted = true; // left over from an earlier check: a rejection clears it
    typeText(pass.Text1, typed);
    QVERIFY(pressOk(pass));

    QCOMPARE(run.dialogs.messages.size(), 1);
    verifyWrongPasswordMessage(run.dialogs.messages[0]);
    QVERIFY(!run.state.PassAccepted);
    QVERIFY(!pass.isUnloaded());
    QCOMPARE(pass.Text1->text(), typed);
    QVERIFY(!main.isBlocked());
}

void tst_frmPass::correctPasswordAfterWrongOnesIsAccepted()
{
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);

    for (const QString& wrong : { QStringLiteral("111111"), QStringLiteral("48291"), QStringLiteral("abcdef") }) {
        pass.Text1->setText(wrong);
        QVERIFY(pressOk(pass));
    }
    QCOMPARE(run.dialogs.messages.size(), 3);
    for (const ShownMessage& message : run.dialogs.messages)
        verifyWrongPasswordMessage(message);
    QVERIFY(!pass.isUnloaded());

    pass.Text1->setText(kPasswords[2]);
    QVERIFY(pressOk(pass));
    QCOMPARE(run.dialogs.messages.size(), 3);
    QVERIFY(run.state.PassAccepted);
    QVERIFY(pass.isUnloaded());
    verifyNotBlocked(main);
}

void tst_frmPass::okWithoutTouchingTheBoxChecksTheTableText()
{
    PassRun run;
    writeLoginData(run.fixture);
    run.fixture.writeTable(QStringLiteral("texts9.bt"),
        { QStringLiteral("Пароль"), QStringLiteral("Введите пароль:"), kPasswords[1], QStringLiteral("OK") });
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);

    QCOMPARE(pass.windowTitle(), QStringLiteral("Пароль"));
    QCOMPARE(pass.Label1->text(), QStringLiteral("Введите пароль:"));
    QCOMPARE(pass.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(pass.Text1->text(), kPasswords[1]);
    QVERIFY(pressOk(pass));
    QCOMPARE(run.dialogs.messages.size(), 0);
    QVERIFY(run.state.PassAccepted);
    QVERIFY(pass.isUnloaded());
}

void tst_frmPass::missingTextTableShowsMessageAndCheckStillWorks()
{
    PassRun run;
    writeLoginData(run.fixture);
    run.fixture.remove(QStringLiteral("system/main/texts9.bt"));
    frmMain& main = run.mainWindow();
    run.state.PassAccepted = true;
    frmPass pass(run.state, main);

    QCOMPARE(run.dialogs.messageTexts(), QStringList { QStringLiteral("Файл texts9.bt не найден!") });
    QCOMPARE(run.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(run.dialogs.messages[0].title, QStringLiteral("Error"));
    QVERIFY(!run.state.PassAccepted);

    pass.Text1->setText(kPasswords[0]);
    QVERIFY(pressOk(pass));
    QVERIFY(run.state.PassAccepted);
    QVERIFY(pass.isUnloaded());
}

void tst_frmPass::shortTextTableStopsSilentlyAndCheckStillWorks()
{
    PassRun run;
    writeLoginData(run.fixture);
    run.fixture.writeLines(QStringLiteral("system/main/texts9.bt"),
        { QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("Пароль"), QStringLiteral("Введите пароль:") });
    frmMain& main = run.mainWindow();
    run.state.PassAccepted = true;
    frmPass pass(run.state, main);

    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(pass.windowTitle(), QStringLiteral("Пароль"));
    QCOMPARE(pass.Label1->text(), QStringLiteral("Введите пароль:"));
    QCOMPARE(pass.Command1->text(), QStringLiteral("Command1"));
    QVERIFY(!run.state.PassAccepted);

    pass.Text1->setText(kPasswords[1]);
    QVERIFY(pressOk(pass));
    QVERIFY(run.state.PassAccepted);
}

void tst_frmPass::missingOrDamagedSettingsAdmitNobody_data()
{
    QTest::addColumn<QString>("settings"); // empty: the file is missing
    QTest::addColumn<bool>("withFolder");

    QTest::newRow("file missing") << QString() << true;
    QTest::newRow("folder missing") << QString() << false;
    QStringList lines = m_settings.split(QStringLiteral("\r\n"));
    QTest::newRow("closing line cut off") << QStringList(lines.mid(0, 5)).join(QStringLiteral("\r\n")) << true;
    QStringList garbled = lines;
    garbled[4] = garbled[4].left(40);
    QTest::newRow("third hash cut short") << garbled.join(QStringLiteral("\r\n")) << true;
    QTest::newRow("password in clear text")
        << QStringList({ lines[0], lines[1], kPasswords[0], kPasswords[1], kPasswords[2], lines[5], QString() })
               .join(QStringLiteral("\r\n"))
        << true;

    // A hash of the right password made with other limits, or with Argon2i, is not one of
    // this program's hashes.
    char other[crypto_pwhash_STRBYTES];
    const QByteArray first = kPasswords[0].toUtf8();
    QVERIFY(crypto_pwhash_str(other, first.constData(), first.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE + 1,
                crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0);
    QStringList otherLimits = lines;
    otherLimits[2] = QString::fromLatin1(other);
    QTest::newRow("hash with other limits") << otherLimits.join(QStringLiteral("\r\n")) << true;
    QVERIFY(crypto_pwhash_str_alg(other, first.constData(), first.size(), crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
                crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2I13)
        == 0);
    QStringList argon2i = lines;
    argon2i[2] = QString::fromLatin1(other);
    QTest::newRow("Argon2i hash") << argon2i.join(QStringLiteral("\r\n")) << true;
}

void tst_frmPass::missingOrDamagedSettingsAdmitNobody()
{
    QFETCH(QString, settings);
    QFETCH(bool, withFolder);
    PassRun run;
    writeLoginData(run.fixture);
    if (!withFolder)
        run.fixture.remove(QStringLiteral("system/pass"));
    else if (settings.isEmpty())
        run.fixture.remove(QStringLiteral("system/pass/passwords.bt"));
    else
        run.fixture.writeText(QStringLiteral("system/pass/passwords.bt"), settings);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);

    pass.Text1->setText(kPasswords[0]);
    QVERIFY(pressOk(pass));
    QCOMPARE(run.dialogs.messages.size(), 1);
    verifyWrongPasswordMessage(run.dialogs.messages[0]);
    QVERIFY(!run.state.PassAccepted);
    QVERIFY(!pass.isUnloaded());
}

void tst_frmPass::passwordBoxShowsAsterisksAndHasTheFocus()
{
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);
    pass.show();
    QVERIFY(QTest::qWaitForWindowActive(&pass));

    QCOMPARE(QApplication::focusWidget(), pass.Text1);
    typeText(pass.Text1, QStringLiteral("12ab"));
    QCOMPARE(pass.Text1->text(), QStringLiteral("12ab"));
    QCOMPARE(pass.Text1->displayText(), QStringLiteral("****"));
    QVERIFY(!pass.Text1->hasFrame());
    QCOMPARE(pass.Text1->alignment(), Qt::AlignCenter);
    QVERIFY(pass.Command1->isDefault());
    QTest::keyClick(pass.Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pass.Command1);

    // Enter in the box presses OK.
    pass.Text1->setFocus();
    pass.Text1->setText(kPasswords[0]);
    QTest::keyClick(pass.Text1, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(pass.isUnloaded(), kVerdictWait);
    QVERIFY(run.state.PassAccepted);
}

void tst_frmPass::okIsDisabledAndTheCursorBusyUntilTheVerdict_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("wrong password: all three hashes tried") << QStringLiteral("123456") << false;
    QTest::newRow("third password") << kPasswords[2] << true;
}

void tst_frmPass::okIsDisabledAndTheCursorBusyUntilTheVerdict()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);
    pass.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pass));
    QList<Qt::CursorShape> cursorAtMessage;
    QList<bool> okEnabledAtMessage;
    run.dialogs.onMessage = [&](const ShownMessage&) {
        cursorAtMessage << pass.cursor().shape();
        okEnabledAtMessage << pass.Command1->isEnabled();
    };

    QSignalSpy verdict(&pass, &frmPass::checkFinished);
    pass.Text1->setText(typed);
    pass.Command1->click();
    // The press has returned before any verdict, so the window's thread is free to paint.
    QVERIFY(pass.isChecking());
    QVERIFY(!pass.Command1->isEnabled());
    QCOMPARE(pass.cursor().shape(), Qt::BusyCursor);
    QVERIFY(pass.Text1->isEnabled());
    QVERIFY(run.dialogs.messages.isEmpty());
    QVERIFY(!pass.isUnloaded());
    QVERIFY(!run.state.PassAccepted);
    // Enter and another press while the check runs start no second check.
    QTest::keyClick(pass.Text1, Qt::Key_Return);
    pass.Command1->click();

    QVERIFY(verdict.wait(kVerdictWait));
    QCOMPARE(verdict.count(), 1);
    QCOMPARE(verdict[0][0].toBool(), accepted);
    QVERIFY(!pass.isChecking());
    QVERIFY(pass.Command1->isEnabled());
    QCOMPARE(pass.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(run.state.PassAccepted, accepted);
    QCOMPARE(pass.isUnloaded(), accepted);
    if (accepted) {
        QVERIFY(run.dialogs.messages.isEmpty());
        verifyNotBlocked(main);
    } else {
        QCOMPARE(run.dialogs.messages.size(), 1);
        verifyWrongPasswordMessage(run.dialogs.messages[0]);
        // The message comes with the window ready for the next try.
        QCOMPARE(cursorAtMessage, QList<Qt::CursorShape>{Qt::ArrowCursor});
        QCOMPARE(okEnabledAtMessage, QList<bool>{true});
        QCOMPARE(pass.Text1->text(), typed);
    }
}

void tst_frmPass::closingDuringTheCheckBlocksAndDropsTheVerdict_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("wrong password") << QStringLiteral("123456");
    QTest::newRow("first password") << kPasswords[0];
}

void tst_frmPass::closingDuringTheCheckBlocksAndDropsTheVerdict()
{
    QFETCH(QString, typed);
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);
    QSignalSpy verdict(&pass, &frmPass::checkFinished);

    pass.Text1->setText(typed);
    pass.Command1->click();
    QVERIFY(pass.isChecking());
    pass.close();
    QVERIFY(pass.isUnloaded());
    verifyBlocked(main);

    // The verdict that comes after the window has closed changes nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!pass.isChecking(), kVerdictWait);
    QCOMPARE(verdict.count(), 0);
    QVERIFY(run.dialogs.messages.isEmpty());
    QVERIFY(!run.state.PassAccepted);
    verifyBlocked(main);
}

void tst_frmPass::windowGoneBeforeTheVerdictLeavesTheGameBlocked()
{
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmLogin login(run.state, main);

    run.dialogs.onModal = [&](QDialog& dialog) {
        auto* pass = qobject_cast<frmPass*>(&dialog);
        QVERIFY(pass);
        pass->Text1->setText(kPasswords[1]);
        pass->Command1->click();
        QVERIFY(pass->isChecking());
        pass->close(); // the login goes on and the window is destroyed before its verdict
    };
    login.Combo1->setListIndex(0);
    login.Command1->click();
    QVERIFY(login.isUnloaded());

    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QVERIFY(run.dialogs.messages.isEmpty());
    QVERIFY(!run.state.PassAccepted);
    QCOMPARE(run.state.PlayerName, kReserved[0]);
    verifyBlocked(main);
}

void tst_frmPass::closeBoxBlocksTheMainWindow_data()
{
    QTest::addColumn<int>("wrongAttempts");
    QTest::newRow("at once") << 0;
    QTest::newRow("after two wrong passwords") << 2;
}

void tst_frmPass::closeBoxBlocksTheMainWindow()
{
    QFETCH(int, wrongAttempts);
    PassRun run;
    writeLoginData(run.fixture);
    frmMain& main = run.mainWindow();
    frmPass pass(run.state, main);

    for (int i = 0; i < wrongAttempts; ++i) {
        pass.Text1->setText(QStringLiteral("000000"));
        QVERIFY(pressOk(pass));
    }
    verifyNotBlocked(main);
    pass.close();

    QVERIFY(pass.isUnloaded());
    QVERIFY(!run.state.PassAccepted);
    QCOMPARE(run.dialogs.messages.size(), wrongAttempts);
    verifyBlocked(main);
}

void tst_frmPass::closedGateDuringLoadingLeavesMainWindowBlocked()
{
    PassRun run;
    writeLoginData(run.fixture);
    writeMainWindowData(run.fixture);
    frmMain& main = run.mainWindow();

    run.dialogs.onModal = [&](QDialog& dialog) {
        if (auto* login = qobject_cast<frmLogin*>(&dialog)) {
            login->Combo1->setListIndex(1);
            login->Command1->click();
        } else if (auto* pass = qobject_cast<frmPass*>(&dialog)) {
            pass->Text1->setText(QStringLiteral("999999"));
            QVERIFY(pressOk(*pass));
            pass->close();
        }
    };
    main.Form_Load();

    QCOMPARE(run.dialogs.modalWindows, (QStringList { QStringLiteral("frmLogin"), QStringLiteral("frmPass") }));
    QCOMPARE(run.dialogs.messageTexts(), QStringList { QStringLiteral("Пароль не верен!") });
    QCOMPARE(run.state.PlayerName, QStringLiteral("Мирдо"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Мирдо.bt")), cp1251(QStringLiteral("Мирдо\r\n1\r\n")));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/config/config.bt")), QByteArray("1"));
    // The question is shown, but nothing can be answered.
    QCOMPARE(main.Label1->text(), QStringLiteral("Столица России?"));
    verifyBlocked(main);
}

void tst_frmPass::acceptedPasswordStartsMainWindowWithReservedName()
{
    PassRun run;
    writeLoginData(run.fixture);
    writeMainWindowData(run.fixture);
    frmMain& main = run.mainWindow();

    run.dialogs.onModal = [&](QDialog& dialog) {
        if (auto* login = qobject_cast<frmLogin*>(&dialog)) {
            typeText(login->Combo1->lineEdit(), QStringLiteral("Тавран"));
            login->Command1->click();
        } else if (auto* pass = qobject_cast<frmPass*>(&dialog)) {
            typeText(pass->Text1, kPasswords[1]);
            QVERIFY(pressOk(*pass));
        }
    };
    main.Form_Load();

    QCOMPARE(run.dialogs.modalWindows, (QStringList { QStringLiteral("frmLogin"), QStringLiteral("frmPass") }));
    QCOMPARE(run.dialogs.messages.size(), 0);
    QCOMPARE(run.state.PlayerName, QStringLiteral("Тавран"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Викторина - игра - Тавран"));
    QCOMPARE(run.fixture.bytes(QStringLiteral("users/Тавран.bt")), cp1251(QStringLiteral("Тавран\r\n-1\r\n")));
    QCOMPARE(main.Label1->text(), QStringLiteral("Столица России?"));
    verifyNotBlocked(main);
}

QTEST_MAIN(tst_frmPass)
#include "tst_frmPass.moc"
