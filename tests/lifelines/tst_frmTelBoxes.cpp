// The phone window's own message boxes, shown for real: whichever way the window closes,
// every box of the call goes with it, and the main window's time-out box stays, in
// whatever order the boxes opened.

#include "LifelineFixture.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/frmTel.h"
#include "platform/Dialogs.h"
#include "platform/OptionButton.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

enum class Box { EmptyNumber, ShortNumber, Connection, FriendsAnswer };
enum class Closing { Countdown, CloseButton, CloseBox };

/// The message box on screen with this title, or nullptr.
QMessageBox* shownBox(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->isVisible() && box->windowTitle() == title)
            return box;
    }
    return nullptr;
}

QList<QMessageBox*> shownBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

void closeWindow(frmTel& tel, Closing way)
{
    switch (way) {
    case Closing::Countdown:
        while (!tel.isUnloaded())
            tel.Timer1_Timer();
        break;
    case Closing::CloseButton: tel.Command3->click(); break;
    case Closing::CloseBox: tel.close(); break;
    }
}

/// Runs action the next time an event loop runs: inside the box that opens next.
void insideNextBox(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

/// Rejects a box the window left open, so a failing case does not wait for a player.
void rejectIfShown(QMessageBox* box)
{
    if (box && box->isVisible())
        box->reject();
}

/// The files the main window and the phone window read, and a question.
struct BoxesFixture
{
    Fixture fx;
    GameState state;

    BoxesFixture()
    {
        writeMainWindowPosition(fx);
        fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
        state.AnsText1 = QStringLiteral("Менделеев");
        state.AnsText2 = QStringLiteral("Ломоносов");
        state.AnsText3 = QStringLiteral("Попов");
        state.AnsText4 = QStringLiteral("Павлов");
        state.TrueAnsText = QStringLiteral("Попов");
    }
};

/// Opens the call's box of the given kind; returns when the box has closed.
void openCallBox(frmTel& tel, Box kind)
{
    switch (kind) {
    case Box::EmptyNumber:
        tel.Command4_Click();
        tel.Command2_Click();
        break;
    case Box::ShortNumber:
        tel.Command4_Click();
        tel.Command1_Click(0);
        tel.Command1_Click(1);
        tel.Command2_Click();
        break;
    case Box::Connection: tel.Timer2_Timer(); break;
    case Box::FriendsAnswer: tel.Timer3_Timer(); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Closing)

class tst_frmTelBoxes : public QObject
{
    Q_OBJECT

private slots:
    void closingTheWindowClosesItsOpenBox_data();
    void closingTheWindowClosesItsOpenBox();
    void mainWindowsTimeOutBoxStaysWhateverTheOrder_data();
    void mainWindowsTimeOutBoxStaysWhateverTheOrder();
    void mainWindowIsActiveAgainAfterTheCallRunsOutInItsBox();
};

void tst_frmTelBoxes::closingTheWindowClosesItsOpenBox_data()
{
    QTest::addColumn<Box>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Closing>("way");
    const struct
    {
        const char* name;
        Box kind;
        QString title;
        QString text;
    } boxes[] = {
        {"empty number", Box::EmptyNumber, QStringLiteral("Пусто..."), QStringLiteral("Номер телефона не введён!")},
        {"too short", Box::ShortNumber, QStringLiteral("???"), QStringLiteral("Номер должен состоять минимум из 5 цифр!")},
        {"connection", Box::Connection, QStringLiteral("Yes!!!"),
         QStringLiteral("Номер 12345 набран. Вы соединены с требуемым абонентом...\r\nЖдите ответа...")},
        // An empty title is shown as a blank.
        {"friend's answer", Box::FriendsAnswer, QStringLiteral(" "), QStringLiteral("Я думаю, правильный ответ: 'Попов'.")},
    };
    const struct
    {
        const char* name;
        Closing way;
    } ways[] = {{"countdown", Closing::Countdown}, {"close button", Closing::CloseButton}, {"close box", Closing::CloseBox}};
    for (const auto& box : boxes)
        for (const auto& way : ways)
            QTest::addRow("%s, %s", box.name, way.name) << box.kind << box.title << box.text << way.way;
}

void tst_frmTelBoxes::closingTheWindowClosesItsOpenBox()
{
    QFETCH(Box, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(Closing, way);

    BoxesFixture f;
    FixedRandom random({valueForDraw(20, 3)});
    frmTel tel(f.state);
    tel.show();
    for (int key : {0, 1, 2, 3, 4})
        tel.Command1_Click(key);
    if (kind == Box::Connection || kind == Box::FriendsAnswer) {
        tel.Command2_Click();
        QVERIFY(tel.Timer2.isActive());
    }

    // The box lives while it is shown: what it showed is noted from inside.
    QString shownText;
    bool shown = false;
    bool closedWithTheWindow = false;
    insideNextBox([&] {
        QPointer<QMessageBox> box = shownBox(title);
        shown = box;
        shownText = box ? box->text() : QString();
        closeWindow(tel, way);
        closedWithTheWindow = box && !box->isVisible();
        rejectIfShown(box);
    });
    openCallBox(tel, kind);

    QVERIFY(shown);
    QCOMPARE(shownText, text);
    QVERIFY(closedWithTheWindow);
    QVERIFY(tel.isUnloaded());
    QVERIFY(!tel.isVisible());
    QVERIFY(!tel.Timer3.isActive());
    QVERIFY(shownBoxes().isEmpty());
}

void tst_frmTelBoxes::mainWindowsTimeOutBoxStaysWhateverTheOrder_data()
{
    QTest::addColumn<bool>("timeOutFirst"); // the time-out box opened under the call's box
    QTest::addColumn<Closing>("way");
    QTest::newRow("time-out under the connection box, countdown") << true << Closing::Countdown;
    QTest::newRow("time-out under the connection box, close box") << true << Closing::CloseBox;
    QTest::newRow("time-out over the connection box, countdown") << false << Closing::Countdown;
    QTest::newRow("time-out over the connection box, close button") << false << Closing::CloseButton;
}

void tst_frmTelBoxes::mainWindowsTimeOutBoxStaysWhateverTheOrder()
{
    QFETCH(bool, timeOutFirst);
    QFETCH(Closing, way);

    BoxesFixture f;
    frmMain main(f.state);
    main.show();
    main.Label6->setText(QStringLiteral("1")); // one second left to answer
    frmTel tel(f.state, &main);
    tel.show();
    for (int key : {0, 1, 2, 3, 4})
        tel.Command1_Click(key);
    tel.Command2_Click();

    const QString timeOutTitle = QStringLiteral("Всё!");
    const QString callTitle = QStringLiteral("Yes!!!");
    // Both boxes live while they are shown: what they show is noted from inside.
    QPointer<QMessageBox> timeOut;
    QPointer<QMessageBox> call;
    QString timeOutText;
    bool callShown = false;
    bool callClosed = false;
    bool timeOutStayed = false;
    bool timeOutStillShownAfterTheCall = false;

    // The second box opens inside the first one's loop; the window closes inside the second's.
    const auto closeInsideBothBoxes = [&] {
        timeOut = shownBox(timeOutTitle);
        call = shownBox(callTitle);
        timeOutText = timeOut ? timeOut->text() : QString();
        callShown = call;
        closeWindow(tel, way);
        callClosed = call && !call->isVisible();
        timeOutStayed = timeOut && timeOut->isVisible();
        rejectIfShown(call);
    };
    if (timeOutFirst) {
        insideNextBox([&] {
            insideNextBox(closeInsideBothBoxes);
            tel.Timer2_Timer();
            // The call is over; the main window's box waits for the player.
            timeOutStillShownAfterTheCall = timeOut && timeOut->isVisible();
            rejectIfShown(timeOut);
        });
        main.Timer2_Timer();
    } else {
        insideNextBox([&] {
            insideNextBox([&] {
                closeInsideBothBoxes();
                timeOutStillShownAfterTheCall = timeOut && timeOut->isVisible();
                rejectIfShown(timeOut);
            });
            main.Timer2_Timer();
        });
        tel.Timer2_Timer();
    }

    QCOMPARE(timeOutText, QStringLiteral("Время на раздумье закончилось. Вы проиграли..."));
    QVERIFY(callShown);
    QVERIFY(callClosed);
    QVERIFY(timeOutStayed);
    QVERIFY(timeOutStillShownAfterTheCall);
    QVERIFY(tel.isUnloaded());
    QVERIFY(!tel.Timer3.isActive());
    // The time-out still ended the game.
    QCOMPARE(main.Label6->text(), QStringLiteral("^^"));
    QVERIFY(!main.Option1->isEnabled());
    QVERIFY(shownBoxes().isEmpty());
}

VIKTORINA_TEST_MAIN(tst_frmTelBoxes)
#include "tst_frmTelBoxes.moc"

void tst_frmTelBoxes::mainWindowIsActiveAgainAfterTheCallRunsOutInItsBox()
{
    BoxesFixture f;
    frmMain main(f.state);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    frmTel tel(f.state, &main);

    // The call is dialled inside the window's own loop, and its 30 seconds run out while
    // the connection box is open: the window and the box go together.
    bool callShown = false;
    insideNextBox([&] {
        for (int key : {0, 1, 2, 3, 4})
            tel.Command1_Click(key);
        tel.Command2_Click();
        insideNextBox([&] {
            callShown = shownBox(QStringLiteral("Yes!!!"));
            closeWindow(tel, Closing::Countdown);
        });
        tel.Timer2_Timer();
    });
    ShowModal(tel);

    QVERIFY(callShown);
    QVERIFY(tel.isUnloaded());
    QVERIFY(shownBoxes().isEmpty());
    // The main window takes the keys again: 1 selects the first answer.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    main.Option4->setValue(true);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, Qt::Key_1);
    QVERIFY(main.Option1->value());
}
