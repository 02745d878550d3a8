#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

/// One message box the program showed.
struct ShownMessage
{
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

/// Stands in for the player at every message box, input box and modal window while it
/// lives: it records what was shown and answers from a script.
class ScriptedDialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    /// Answers for the next Yes/No (and Yes/No/Cancel) boxes, in order; with none left a box
    /// is answered Yes.
    void answerNext(MsgResult answer) { m_answers << answer; }

    /// Texts for the next input boxes; with none left an input box returns its default.
    void typeNext(const QString& text) { m_typed << text; }

    /// Called with each message box while it is open (before it is answered).
    std::function<void(const ShownMessage&)> onMessage;

    /// Called with each window shown modally; it acts on the window and returns.
    /// Without it a modal window is left as it was built.
    std::function<void(QDialog&)> onModal;

    QList<ShownMessage> messages;
    struct ShownInput
    {
        QString prompt;
        QString title;
        QString defaultText;
    };
    QList<ShownInput> inputs;
    QStringList modalWindows; ///< class names of the windows shown modally

    /// The texts of the messages shown, in order.
    QStringList messageTexts() const;

private:
    QList<MsgResult> m_answers;
    QStringList m_typed;
};

/// Gives the program's random generator a fixed sequence of values; the last value
/// repeats when the sequence runs out. Restores the generator when it goes.
class FixedRandom
{
public:
    explicit FixedRandom(QList<float> values);
    ~FixedRandom();

    /// Values not yet drawn.
    qsizetype remaining() const { return m_values.size() - m_next; }

private:
    QList<float> m_values;
    qsizetype m_next = 0;
};

/// The value r in [0, 1) for which RandomDraw(n) gives exactly draw.
float valueForDraw(int n, int draw);
