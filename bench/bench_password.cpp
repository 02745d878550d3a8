// The password window checking a wrong password, which tries all three stored hashes.
// "verdict" prints the milliseconds from pressing OK to the verdict, the window left
// alone meanwhile; "stall" prints the longest time the window went without painting while
// it checked, asked to repaint every 10 ms.
// Usage: bench_password DATA-FOLDER verdict|stall

#include "Bench.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/MciControl.h"
#include "players/frmPass.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || (arguments[2] != QLatin1String("verdict") && arguments[2] != QLatin1String("stall"))) {
        std::fprintf(stderr, "usage: bench_password DATA-FOLDER verdict|stall\n");
        return 2;
    }
    MciControl::setPlaybackEnabled(false);
    setDataFolder(arguments[1]);
    QStringList messages;
    seams::setMsgBoxHook([&messages](const QString& text, MsgButtons, MsgIcon, const QString&) {
        messages << text;
        return MsgResult::OK;
    });
    GameState state;
    frmMain main(state);
    frmPass pass(state, main);
    pass.show();
    QCoreApplication::processEvents();
    messages.clear();

    QElapsedTimer timer;
    bench::PaintClock clock(timer);
    pass.installEventFilter(&clock);
    QTimer repaint;
    repaint.setInterval(10);
    QObject::connect(&repaint, &QTimer::timeout, &pass, qOverload<>(&QWidget::update));
    QEventLoop verdict;
    QObject::connect(&pass, &frmPass::checkFinished, &verdict, &QEventLoop::quit);

    pass.Text1->setText(QStringLiteral("000000"));
    timer.start();
    pass.Command1->click();
    if (arguments[2] == QLatin1String("stall"))
        repaint.start();
    verdict.exec();
    const double verdictMs = bench::elapsedMs(timer);
    if (messages != QStringList{QStringLiteral("Пароль не верен!")}) {
        std::fprintf(stderr, "bench_password: unexpected messages: %s\n", qPrintable(messages.join(u'|')));
        return 1;
    }
    if (arguments[2] == QLatin1String("verdict")) {
        bench::printMs(verdictMs);
        return 0;
    }
    bench::printMs(clock.longestGap(verdictMs));
    return 0;
}
