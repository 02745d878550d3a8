// Ten thousand answers in one run of the main window: every answer is recorded in the
// protocol, and nothing the window makes per question, per game or per results window
// stays behind.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/Clock.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"

#include <QLabel>
#include <QPushButton>

#include <unistd.h>

namespace {

constexpr int kAnswers = 10000;
constexpr int kWarmUp = 1000;
constexpr int kLevels = 15; // with a limit of 16, every 15th answer ends a game

/// The resident set size in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

/// What the program holds that could pile up with each question or game.
struct Held
{
    qsizetype widgets = 0;
    qsizetype windowChildren = 0;
    qsizetype applicationChildren = 0;
    qint64 resident = 0;
};

Held held(const frmMain& main)
{
    return {QApplication::allWidgets().size(), main.findChildren<QObject*>().size(),
            qApp->findChildren<QObject*>().size(), residentBytes()};
}

} // namespace

class TestLoad : public QObject
{
    Q_OBJECT
private slots:
    void tenThousandAnswersAreAllRecordedAndLeaveNothingBehind();
};

void TestLoad::tenThousandAnswersAreAllRecordedAndLeaveNothingBehind()
{
    Fixture fx;
    writeGameData(fx, kLevels, kLevels + 1);
    fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("0")});
    fx.writeTable(QStringLiteral("texts3.bt"),
                  {QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить")});
    seams::setDateTimeText(QStringLiteral("01.06.2004"), QStringLiteral("14:05:09"));

    ScriptedDialogs dialogs;
    int resultsWindows = 0;
    QString resultsEntry;
    dialogs.onModal = [&](QDialog& window) {
        if (auto* best = qobject_cast<frmBest*>(&window)) {
            ++resultsWindows;
            resultsEntry = best->entries().last();
        }
        // The login leaves the player "Человек"; the results window closes unsaved, as
        // saving each of them would spend the time on the disk rather than the window:
        // its close box asks about the new result, and the player answers Нет.
        if (qobject_cast<frmBest*>(&window))
            dialogs.answerNext(MsgResult::No);
        window.close();
    };
    FixedRandom random{{0.0f}}; // 1.qs of each level, answers in file order, Option1 selected
    GameState state;
    frmMain main(state);
    main.Form_Load();
    dialogs.messages.clear();

    int games = 0;
    int tickedAnswers = 0;
    Held afterWarmUp;
    for (int answer = 1; answer <= kAnswers; ++answer) {
        if (!main.Command1->isEnabled()) {
            main.Command6_Click(); // a new game; the message box is answered Yes
            ++games;
        }
        // Right and wrong answers in turn, by choosing Option2 (the correct one in
        // order 0) or leaving Option1.
        if (answer % 2 == 0)
            main.Option2->setValue(true);
        main.Command1_Click();
        // The countdown runs on between answers until a game ends.
        if (main.Timer2.isActive()) {
            main.Timer2_Timer();
            ++tickedAnswers;
        }
        if (answer == kWarmUp)
            afterWarmUp = held(main);
    }
    const Held atEnd = held(main);

    // Each game runs through the levels from 1; every answer is recorded with the
    // correct answer of its own question.
    QString expected;
    for (int answer = 1; answer <= kAnswers; ++answer) {
        const QStringList question = bankQuestion((answer - 1) % kLevels + 1, 1);
        expected += QStringLiteral("\r\n") + question[answer % 2 == 0 ? 2 : 1] + QStringLiteral("\r\n") + question[5];
    }
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), cp1251(expected));
    // Odd answers are wrong, even ones right: the last whole game began with an even one.
    QCOMPARE(resultsEntry, QStringLiteral("__8___Человек___01.06.2004___14:05:09"));
    QCOMPARE(games, kAnswers / kLevels);
    QCOMPARE(resultsWindows, kAnswers / kLevels);
    QCOMPARE(dialogs.inputs.size(), kAnswers / kLevels);
    QCOMPARE(tickedAnswers, kAnswers - kAnswers / kLevels);
    // Only the new-game questions and each results window's question about its result.
    QCOMPARE(dialogs.messages.size(), games + resultsWindows);
    QCOMPARE(dialogs.messageTexts().count(QStringLiteral("Сохранить результат?")), resultsWindows);
    QCOMPARE(main.Label6->text(), QStringLiteral("59"));

    QCOMPARE(atEnd.widgets, afterWarmUp.widgets);
    QCOMPARE(atEnd.windowChildren, afterWarmUp.windowChildren);
    QCOMPARE(atEnd.applicationChildren, afterWarmUp.applicationChildren);
    seams::setDateTimeText(QString(), QString());
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in quarantine, so the resident size grows
    // with every allocation; there the leak checker stands in for this comparison.
#else
    // Nine thousand more answers cost a few hundred kilobytes of the allocator's own
    // slack; a single timer object kept per answer would add about two megabytes.
    QVERIFY2(atEnd.resident - afterWarmUp.resident < 1024 * 1024,
             qPrintable(QStringLiteral("resident size grew from %1 to %2 bytes")
                            .arg(afterWarmUp.resident)
                            .arg(atEnd.resident)));
#endif
}

VIKTORINA_TEST_MAIN(TestLoad)
#include "tst_load.moc"
