// The about window: its captions and web address, the close button, and the history
// button that closes the about window before the history opens.

#include "app/GameIcon.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/RichTextBox.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmHelp.h"
#include "windows/frmHistory.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList kHelpTable { QStringLiteral("О программе"), QStringLiteral("Викторина, версия 1.0"),
    QStringLiteral("Закрыть"), QStringLiteral("История") };

} // namespace

class tst_frmHelp : public QObject
{
    Q_OBJECT

private slots:
    void loadSetsCaptionsThenWebAddress()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        frmHelp help;
        QCOMPARE(help.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(help.Label1->text(), QStringLiteral("Викторина, версия 1.0"));
        QCOMPARE(help.Command1->text(), QStringLiteral("Закрыть"));
        QCOMPARE(help.Command2->text(), QStringLiteral("История"));
        QCOMPARE(help.Label2->text(), QStringLiteral("www.viktorina-game.ru"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // The icon keeps its square within the 49 × 41 image and is drawn at the screen's own
    // pixels: also run at QT_SCALE_FACTOR=2, where the picture holds 82 × 82 pixels.
    void pictureIsSquareAndDrawnAtThePixelRatio()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        frmHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const qreal ratio
            = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(help.devicePixelRatioF(), ratio);
        QCOMPARE(help.Image1->size(), QSize(49, 41));
        QVERIFY(!help.Image1->hasScaledContents());
        const QPixmap picture = help.Image1->pixmap();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(), QSize(qRound(41 * ratio), qRound(41 * ratio)));
        QImage drawn = gameIconPixmap(qRound(41 * ratio)).toImage();
        drawn.setDevicePixelRatio(ratio);
        QCOMPARE(picture.toImage(), drawn);

        // On the screen: the icon's corners stand 4 pixels in from the image's sides, and
        // the grey of the picture box shows beside it.
        const QImage shown = help.Image1->grab().toImage();
        QCOMPARE(shown.size(), QSize(qRound(49 * ratio), qRound(41 * ratio)));
        QCOMPARE(QColor(shown.pixel(1, shown.height() / 2)), QColor(192, 192, 192));
        QCOMPARE(QColor(shown.pixel(shown.width() - 2, shown.height() / 2)), QColor(192, 192, 192));
        const QImage icon = picture.toImage();
        for (const QPoint at :
            { QPoint(icon.width() / 2, icon.height() / 2), QPoint(icon.width() / 4, icon.height() / 2) })
            QCOMPARE(QColor(shown.pixel(at + QPoint(qRound(4 * ratio), 0))), QColor(icon.pixel(at)));
    }

    void missingTableKeepsDesignCaptionsAndNoWebAddress()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.makeFolder(QStringLiteral("system/main"));
        frmHelp help;
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Не найден файл texts2.bt !"));
        QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(help.Label1->text(), QStringLiteral("Label1"));
        QCOMPARE(help.Label2->text(), QStringLiteral("Label2"));
        QCOMPARE(help.Command1->text(), QStringLiteral("Command1"));
        QCOMPARE(help.Command2->text(), QStringLiteral("Command2"));
    }

    void shortTableKeepsCaptionsReadSilentlyWithoutWebAddress_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("command2");
        QTest::newRow("ends after the about text") << QStringLiteral("h\r\nh\r\nО программе\r\nВикторина")
                                                   << QStringLiteral("Викторина") << QStringLiteral("Command2");
        QTest::newRow("ends right after the last caption")
            << QStringLiteral("h\r\nh\r\nО программе\r\nВикторина\r\nЗакрыть\r\nИстория") << QStringLiteral("Викторина")
            << QStringLiteral("История");
        QTest::newRow("missing folder") << QString() << QStringLiteral("Label1") << QStringLiteral("Command2");
    }

    void shortTableKeepsCaptionsReadSilentlyWithoutWebAddress()
    {
        QFETCH(QString, content);
        QFETCH(QString, label1);
        QFETCH(QString, command2);
        ScriptedDialogs dialogs;
        Fixture fx;
        if (!content.isEmpty())
            fx.writeText(QStringLiteral("system/main/texts2.bt"), content);
        frmHelp help;
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(help.Label1->text(), label1);
        QCOMPARE(help.Command2->text(), command2);
        QCOMPARE(help.Label2->text(), QStringLiteral("Label2"));
    }

    void clickingWebAddressDoesNothing()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        frmHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTest::mouseClick(help.Label2, Qt::LeftButton);
        QTest::mouseDClick(help.Label2, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.modalWindows.isEmpty());
        QVERIFY(!help.isUnloaded());
        QVERIFY(help.isVisible());
        QCOMPARE(help.Label2->text(), QStringLiteral("www.viktorina-game.ru"));
        QCOMPARE(help.Label2->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!help.Label2->openExternalLinks());
        QVERIFY(!help.Label2->hasSelectedText());
    }

    void closeButtonUnloadsTheWindow()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        frmHelp help;
        help.Command1->click();
        QVERIFY(help.isUnloaded());
        QVERIFY(dialogs.modalWindows.isEmpty());
    }

    void historyButtonClosesAboutWindowBeforeHistoryOpens()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        fx.writeTable(QStringLiteral("texts4.bt"), { QStringLiteral("История игры"), QStringLiteral("Закрыть") });
        fx.writeText(QStringLiteral("help/history.bt"), QStringLiteral("Викторина родилась в школе."));
        frmHelp help;
        help.show();
        bool aboutGone = false;
        QString historyTitle;
        dialogs.onModal = [&](QDialog& dialog) {
            aboutGone = help.isUnloaded() && !help.isVisible();
            historyTitle = dialog.windowTitle();
        };
        help.Command2->click();
        QCOMPARE(dialogs.modalWindows, QStringList { QStringLiteral("frmHistory") });
        QVERIFY(aboutGone);
        QCOMPARE(historyTitle, QStringLiteral("История игры"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void historyFromMainWindowLeavesNeitherWindowOpen()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("1500\r\n900"));
        fx.writeTable(QStringLiteral("texts2.bt"), kHelpTable);
        fx.writeTable(QStringLiteral("texts4.bt"), { QStringLiteral("История игры"), QStringLiteral("Закрыть") });
        fx.writeText(QStringLiteral("help/history.bt"), QStringLiteral("Викторина родилась в школе."));
        GameState state;
        frmMain main(state);
        frmHelp* about = nullptr;
        bool aboutUnloadedUnderHistory = false;
        QString historyText;
        dialogs.onModal = [&](QDialog& dialog) {
            if (auto* help = qobject_cast<frmHelp*>(&dialog)) {
                about = help;
                help->Command2->click();
                QVERIFY(help->isUnloaded());
            } else if (auto* history = qobject_cast<frmHistory*>(&dialog)) {
                aboutUnloadedUnderHistory = about && about->isUnloaded();
                historyText = history->rtb->toPlainText();
                history->Command1->click();
                QVERIFY(history->isUnloaded());
            }
        };
        main.Command3->click();
        QCOMPARE(dialogs.modalWindows, (QStringList { QStringLiteral("frmHelp"), QStringLiteral("frmHistory") }));
        QVERIFY(aboutUnloadedUnderHistory);
        QVERIFY(historyText.contains(QStringLiteral("Викторина родилась в школе.")));
        QVERIFY(dialogs.messages.isEmpty());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<frmHelp*>(window) && !qobject_cast<frmHistory*>(window),
                "an information window outlived its handler");
    }
};

QTEST_MAIN(tst_frmHelp)
#include "tst_frmHelp.moc"
