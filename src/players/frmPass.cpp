#include "frmPass.h"

#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/PasswordSettings.h"
#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace {

/// Shows every character of a password box as "*", whatever the platform's own mask.
class AsteriskPasswordStyle : public QProxyStyle
{
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

frmPass::frmPass(GameState& state, frmMain& main, QWidget* parent)
    : Form(parent)
    , m_state(state)
    , m_main(main)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(5460, 1740);
    setBackColor(*this, systemMenuText());

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75));
    setForeColor(*Label1, QColor(255, 0, 0));
    placeTwips(*Label1, 120, 120, 5295, 255);

    Text1 = new QLineEdit(this);
    Text1->setEchoMode(QLineEdit::Password);
    auto* maskStyle = new AsteriskPasswordStyle;
    maskStyle->setParent(this);
    Text1->setStyle(maskStyle);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    setBackColor(*Text1, systemMenuText());
    setForeColor(*Text1, QColor(255, 255, 0));
    placeTwips(*Text1, 120, 480, 5295, 390);
    Text1->setAccessibleName(QStringLiteral("Пароль"));

    Command1 = new CommandButton(QStringLiteral("Command1"), this);
    placeTwips(*Command1, 4080, 1080, 1215, 495);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmPass::Command1_Click);
    connect(&m_check, &QFutureWatcher<PasswordVerdict>::finished, this, &frmPass::showVerdict);

    setTabOrder(Text1, Command1);
    Form_Load();
    Text1->setFocus();
}

void frmPass::Form_Load()
{
    // Every opening starts without an accepted password, also when the captions
    // cannot be read.
    m_state.PassAccepted = false;
    runLoadStage(fileNotFoundText(QStringLiteral("texts9.bt")), [this] {
        readTextTable(QStringLiteral("frmPass"), {
            [this](const QString& text) { setWindowTitle(shownTitle(text)); },
            [this](const QString& text) { Label1->setText(shownText(text)); },
            [this](const QString& text) { Text1->setText(shownText(text)); },
            [this](const QString& text) { Command1->setText(shownText(text)); },
        });
    });
}

void frmPass::Command1_Click()
{
    if (isChecking())
        return;
    m_checking = true;
    Command1->setEnabled(false);
    setCursor(Qt::BusyCursor);
    // Each stored hash takes a deliberately slow verification; run on this thread, they
    // would freeze the window for all three when the password is wrong.
    m_check.setFuture(QtConcurrent::run(checkPasswordOfSettings, passwordSettingsPath(), Text1->text()));
}

void frmPass::showVerdict()
{
    const PasswordVerdict verdict = m_check.result();
    const bool accepted = verdict == PasswordVerdict::Accepted;
    m_checking = false;
    unsetCursor();
    Command1->setEnabled(true);
    if (isUnloaded())
        return; // closed before the verdict: the gate stays shut
    if (accepted) {
        m_state.PassAccepted = true;
        Unload();
    } else {
        m_state.PassAccepted = false;
        // A right password refused for want of its settings would send the player guessing.
        MsgBox(verdict == PasswordVerdict::SettingsUnreadable ? QStringLiteral("Настройки паролей не читаются!")
                                                              : QStringLiteral("Пароль не верен!"),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Ошибка!!!"));
    }
    emit checkFinished(accepted);
}

void frmPass::Form_Unload()
{
    if (!m_state.PassAccepted)
        m_main.blockWindow();
}
