// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text that comes from a data file or from the player is shown as it is written:
// a question about HTML, an answer "x<y" or a caption "<b>" is no markup and no
// keyboard shortcut, in every window of the game.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/frmTel.h"
#include "lifelines/frmZal.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/FrameBox.h"
#include "platform/OptionButton.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "players/frmPass.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"
#include "windows/frmHelp.h"
#include "windows/frmHistory.h"
#include "windows/frmOptions.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

namespace {

/// What is wrong with how a control shows expected, or the empty text when it shows it
/// character for character.
QString literalProblem(const QObject* control, const QString& expected)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->textFormat() != Qt::PlainText)
            return QStringLiteral("label may read its text as rich text");
        return label->text() == expected ? QString() : QStringLiteral("label shows \"%1\"").arg(label->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // A plain button would take "&" for a shortcut mark; the game's buttons draw it.
        if (!qobject_cast<const CommandButton*>(button))
            return QStringLiteral("button reads \"&\" as a shortcut mark");
        return button->text() == expected ? QString() : QStringLiteral("button shows \"%1\"").arg(button->text());
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        if (!qobject_cast<const FrameBox*>(frame))
            return QStringLiteral("frame reads \"&\" as a shortcut mark");
        return frame->title() == expected ? QString() : QStringLiteral("frame shows \"%1\"").arg(frame->title());
    }
    return QStringLiteral("no check for %1").arg(QString::fromLatin1(control->metaObject()->className()));
}

/// Writes every caption line of a window's text table as the same text.
void writeTableOf(const Fixture& fx, const QString& fileName, int texts, const QString& text)
{
    fx.writeTable(fileName, QStringList(texts, text));
}

/// The main window after its load sequence, its texts and its question all being text.
struct MainRun
{
    Fixture fx;
    ScriptedDialogs dialogs;
    GameState state;
    std::unique_ptr<frmMain> main;

    explicit MainRun(const QString& text)
    {
        writeGameData(fx, 1, 16);
        QStringList table{QStringLiteral("h"), QStringLiteral("h")};
        table += QStringList(26, text);
        table << QString();
        fx.writeLines(QStringLiteral("system/main/textsKV.bt"), table);
        fx.writeQuestion(1, 1, QStringList{text, text + u'1', text + u'2', text + u'3', text, text});
        dialogs.onModal = [](QDialog& login) { login.close(); };
        main = std::make_unique<frmMain>(state);
        main->Form_Load();
    }
};

/// Runs action inside the next box that opens.
void insideNextBox(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

template<typename Dialog>
Dialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class tst_LiteralText : public QObject
{
    Q_OBJECT

private slots:
    void textIsShownCharacterForCharacter_data();
    void textIsShownCharacterForCharacter();
};

void tst_LiteralText::textIsShownCharacterForCharacter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    const QStringList windows{
        QStringLiteral("main window: question file"),      QStringLiteral("main window: text table"),
        QStringLiteral("main window: saved game"),         QStringLiteral("phone window: text table"),
        QStringLiteral("phone window: friend's answer box"), QStringLiteral("poll window: text table"),
        QStringLiteral("login window: text table"),        QStringLiteral("login window: player's name"),
        QStringLiteral("password window: text table"),     QStringLiteral("best results: text table and entries"),
        QStringLiteral("best results: player's name"),     QStringLiteral("options window: text table"),
        QStringLiteral("about window: text table"),        QStringLiteral("history window: text table"),
        QStringLiteral("input box: score and name"),
    };
    const QStringList texts{QStringLiteral("<b>x</b>"), QStringLiteral("a&lt;b"), QStringLiteral("<i>")};
    for (const QString& window : windows)
        for (const QString& text : texts)
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(text)) << window << text;
}

void tst_LiteralText::textIsShownCharacterForCharacter()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    // The texts would be markup to a label that guesses; the check below must matter.
    QVERIFY(Qt::mightBeRichText(text) || text.contains(u'&'));

    if (window == QLatin1String("main window: question file")) {
        MainRun run(text);
        QCOMPARE(literalProblem(run.main->Label1, text), QString());
        // The answers are shuffled onto the buttons: each shows one of them as written.
        QStringList answers;
        for (OptionButton* option : run.main->options()) {
            QCOMPARE(literalProblem(option, option->text()), QString());
            answers << option->text();
        }
        answers.sort();
        QCOMPARE(answers, (QStringList{text, text + u'1', text + u'2', text + u'3'}));
        return;
    }
    if (window == QLatin1String("main window: text table")) {
        MainRun run(text);
        frmMain& main = *run.main;
        for (QGroupBox* frame : {main.Frame1, main.Frame2, main.Frame3})
            QCOMPARE(literalProblem(frame, text), QString());
        for (QPushButton* button : {main.Command1, main.Command2, main.Command3, main.Command4, main.Command5,
                                    main.Command6, main.Command7, main.Command8, main.Command9, main.Command10})
            QCOMPARE(literalProblem(button, text), QString());
        for (QLabel* label : {main.Label2, main.Label3, main.Label5, main.Label6})
            QCOMPARE(literalProblem(label, text), QString());
        QCOMPARE(literalProblem(main.Label4, text + u'1'), QString());
        return;
    }
    if (window == QLatin1String("main window: saved game")) {
        MainRun run(QStringLiteral("Текст"));
        QStringList lines{text, text, text, text + u'1', text + u'2', text + u'3', text, text, text,
                          QStringLiteral("3"), QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("True"),
                          text, QStringLiteral("False")};
        run.fx.writeText(QStringLiteral("save/save.bt"), lines.join(QStringLiteral("\r\n")));
        frmOptions options(run.state, *run.main);
        options.Command3_Click();
        frmMain& main = *run.main;
        QCOMPARE(literalProblem(main.Label1, text), QString());
        QCOMPARE(literalProblem(main.Option1, text), QString());
        QCOMPARE(literalProblem(main.Option4, text + u'3'), QString());
        QCOMPARE(literalProblem(main.Label2, text), QString());
        QCOMPARE(literalProblem(main.Label3, text), QString());
        QCOMPARE(literalProblem(main.Label6, text), QString());
        return;
    }
    if (window == QLatin1String("phone window: text table")) {
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts6.bt"), 31, text);
        ScriptedDialogs dialogs;
        GameState state;
        frmTel tel(state);
        QCOMPARE(literalProblem(tel.Label1, text), QString());
        QCOMPARE(literalProblem(tel.Label2, text), QString());
        for (QPushButton* key : tel.Command1)
            QCOMPARE(literalProblem(key, text + u'\n' + text), QString());
        for (QPushButton* button : {tel.Command2, tel.Command3, tel.Command4})
            QCOMPARE(literalProblem(button, text), QString());
        return;
    }
    if (window == QLatin1String("phone window: friend's answer box")) {
        // The real box: its text is plain, the answer quoted as the question file holds it.
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts6.bt"), 31, QStringLiteral("Звонок"));
        GameState state;
        state.TrueAnsText = text;
        frmTel tel(state);
        FixedRandom random({valueForDraw(20, 0)});
        Qt::TextFormat format = Qt::AutoText;
        QString boxText;
        insideNextBox([&] {
            if (QMessageBox* box = shownDialog<QMessageBox>()) {
                format = box->textFormat();
                boxText = box->text();
                box->accept();
            }
        });
        tel.Timer3_Timer();
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(boxText, QStringLiteral("Я думаю, правильный ответ: '") + text + QStringLiteral("'."));
        return;
    }
    if (window == QLatin1String("poll window: text table")) {
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts7.bt"), 6, text);
        ScriptedDialogs dialogs;
        GameState state;
        frmZal poll(state);
        QCOMPARE(literalProblem(poll.Label1, text), QString());
        for (QLabel* caption : poll.Label2)
            QCOMPARE(literalProblem(caption, text), QString());
        return;
    }
    if (window == QLatin1String("login window: text table") || window == QLatin1String("login window: player's name")) {
        MainRun run(QStringLiteral("Текст"));
        const bool fromTable = window == QLatin1String("login window: text table");
        if (fromTable)
            writeTableOf(run.fx, QStringLiteral("texts8.bt"), 5, text);
        frmLogin login(run.state, *run.main);
        if (fromTable) {
            QCOMPARE(literalProblem(login.Label1, text), QString());
            for (QPushButton* button : {login.Command1, login.Command2, login.Command3})
                QCOMPARE(literalProblem(button, text), QString());
            return;
        }
        // The player types the name and creates the player: the list shows it as typed.
        login.Combo1->lineEdit()->setText(text);
        login.Command3_Click();
        QCOMPARE(login.Combo1->itemText(login.Combo1->count() - 1), text);
        QCOMPARE(login.Combo1->currentText(), text);
        return;
    }
    if (window == QLatin1String("password window: text table")) {
        MainRun run(QStringLiteral("Текст"));
        writeTableOf(run.fx, QStringLiteral("texts9.bt"), 4, text);
        frmPass pass(run.state, *run.main);
        QCOMPARE(literalProblem(pass.Label1, text), QString());
        QCOMPARE(literalProblem(pass.Command1, text), QString());
        return;
    }
    if (window == QLatin1String("best results: text table and entries")) {
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts3.bt"), 3, text);
        fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("1"), text});
        ScriptedDialogs dialogs;
        frmBest best;
        QCOMPARE(literalProblem(best.Command1, text), QString());
        QCOMPARE(literalProblem(best.Command2, text), QString());
        QCOMPARE(best.List1->item(0)->text(), text);
        return;
    }
    if (window == QLatin1String("best results: player's name")) {
        // The name typed at the end of a game goes into the entry as typed.
        MainRun run(QStringLiteral("Текст"));
        writeTableOf(run.fx, QStringLiteral("texts3.bt"), 3, QStringLiteral("Рекорды"));
        run.fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("0")});
        writeQuestionLimit(run.fx, 2);
        run.state.QuestLimit = 2;
        QString entry;
        run.dialogs.typeNext(text);
        run.dialogs.onModal = [&entry](QDialog& dialog) {
            if (auto* best = qobject_cast<frmBest*>(&dialog))
                entry = best->List1->item(best->List1->count() - 1)->text();
        };
        run.main->Command1_Click();
        QVERIFY(entry.startsWith(QStringLiteral("__")));
        QCOMPARE(entry.section(QStringLiteral("___"), 1, 1), text);
        return;
    }
    if (window == QLatin1String("options window: text table")) {
        MainRun run(QStringLiteral("Текст"));
        run.fx.writeTable(QStringLiteral("texts5.bt"), {text, text, text, QStringLiteral("1"), text, text,
                                                        QStringLiteral("1"), text, text, text, text});
        frmOptions options(run.state, *run.main);
        for (QLabel* label : {options.Label1, options.Label2})
            QCOMPARE(literalProblem(label, text), QString());
        for (QPushButton* button : {options.Command1, options.Command2, options.Command3, options.Command4})
            QCOMPARE(literalProblem(button, text), QString());
        QCOMPARE(options.Combo1->itemText(0), text);
        QCOMPARE(options.Combo2->itemText(0), text);
        return;
    }
    if (window == QLatin1String("about window: text table")) {
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts2.bt"), 4, text);
        ScriptedDialogs dialogs;
        frmHelp help;
        QCOMPARE(literalProblem(help.Label1, text), QString());
        QCOMPARE(literalProblem(help.Command1, text), QString());
        QCOMPARE(literalProblem(help.Command2, text), QString());
        return;
    }
    if (window == QLatin1String("history window: text table")) {
        Fixture fx;
        writeTableOf(fx, QStringLiteral("texts4.bt"), 2, text);
        ScriptedDialogs dialogs;
        frmHistory history;
        QCOMPARE(literalProblem(history.Command1, text), QString());
        return;
    }
    if (window == QLatin1String("input box: score and name")) {
        // The real input box: the prompt holds the score label's text, the field the name.
        Qt::TextFormat format = Qt::AutoText;
        QString prompt;
        QString field;
        insideNextBox([&] {
            if (QInputDialog* dialog = shownDialog<QInputDialog>()) {
                const auto labels = dialog->findChildren<QLabel*>();
                format = labels.isEmpty() ? Qt::AutoText : labels.constFirst()->textFormat();
                prompt = labels.isEmpty() ? QString() : labels.constFirst()->text();
                field = dialog->textValue();
                dialog->reject();
            }
        });
        InputBox(QStringLiteral("Вы набрали ") + text + QStringLiteral(" очков. Введите своё имя:"),
                 QStringLiteral("Представьтесь.."), text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(prompt, QStringLiteral("Вы набрали ") + text + QStringLiteral(" очков. Введите своё имя:"));
        QCOMPARE(field, text);
        return;
    }
    QFAIL("a window without a case");
}

VIKTORINA_TEST_MAIN(tst_LiteralText)
#include "tst_literaltext.moc"
