#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/TestMain.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

// The frames of the game's windows and boxes: fixed windows offer nothing to minimise or
// maximise, and a box is wide enough for its whole title.
class TestWindowFrames : public QObject
{
    Q_OBJECT
private slots:
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
    void inputBoxIsWideEnoughForItsTitle();
    void maximisingAFixedWindowIsUndone();
};

namespace {

/// What a box showed: its width, its frame's flags and its title.
struct Shown
{
    int width = 0;
    Qt::WindowFlags flags;
    QString title;
};

/// Runs open, which shows a real box, and looks at the box once it is up, then closes it.
Shown whileOpen(const std::function<void()>& open)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        shown = { box->width(), box->windowFlags(), box->windowTitle() };
        static_cast<QDialog*>(box)->reject();
    });
    open();
    return shown;
}

/// The title bar's width in the font of widthForTitle, with room for the icon and buttons.
int titleRoom(const QString& title)
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 170;
}

} // namespace

void TestWindowFrames::boxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("new game") << QStringLiteral("Да?") << QStringLiteral("Заново...");
    QTest::newRow("error") << QStringLiteral("Нет!") << QStringLiteral("Ошибка!!!");
    QTest::newRow("a longer title") << QStringLiteral("1") << QStringLiteral("Игра уже запущена, начать заново?");
}

void TestWindowFrames::boxIsWideEnoughForItsTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    const Shown shown = whileOpen([&] { MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, title); });
    QCOMPARE(shown.title, title);
    QVERIFY2(
        shown.width >= titleRoom(title), qPrintable(QStringLiteral("%1 < %2").arg(shown.width).arg(titleRoom(title))));
    QVERIFY(shown.flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestWindowFrames::inputBoxIsWideEnoughForItsTitle()
{
    const QString title = QStringLiteral("Поздравляем с победой!");
    const Shown shown = whileOpen([&] { InputBox(QStringLiteral("Имя:"), title, QStringLiteral("Иван")); });
    QCOMPARE(shown.title, title);
    QVERIFY(shown.width >= titleRoom(title));
    QVERIFY(!(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestWindowFrames::maximisingAFixedWindowIsUndone()
{
    Form window;
    window.setFixedSize(300, 200);
    window.move(40, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // What the maximise button of Qt's Wayland title bar asks for: the window takes the
    // state, and is then put back.
    QSignalSpy states(window.windowHandle(), &QWindow::windowStateChanged);
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(states.size() >= 2 && states.last()[0].value<Qt::WindowState>() == Qt::WindowNoState);
    QCOMPARE(states[0][0].value<Qt::WindowState>(), Qt::WindowMaximized);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.pos(), QPoint(40, 50));
    states.clear();
    window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY(states.size() >= 2 && states.last()[0].value<Qt::WindowState>() == Qt::WindowNoState);
    QCOMPARE(states[0][0].value<Qt::WindowState>(), Qt::WindowFullScreen);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(300, 200));
}

VIKTORINA_TEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
