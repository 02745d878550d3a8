#include "ScriptedDialogs.h"

#include "platform/Random.h"

#include <QDialog>

ScriptedDialogs::ScriptedDialogs()
{
    seams::setMsgBoxHook([this](const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
        const ShownMessage shown{text, buttons, icon, title};
        messages << shown;
        if (onMessage)
            onMessage(shown);
        if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
            return m_answers.isEmpty() ? MsgResult::Yes : m_answers.takeFirst();
        return MsgResult::OK;
    });
    seams::setInputBoxHook([this](const QString& prompt, const QString& title, const QString& defaultText) {
        inputs << ShownInput{prompt, title, defaultText};
        return m_typed.isEmpty() ? defaultText : m_typed.takeFirst();
    });
    seams::setShowModalHook([this](QDialog& dialog) {
        modalWindows << QString::fromLatin1(dialog.metaObject()->className());
        if (onModal)
            onModal(dialog);
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    seams::setMsgBoxHook({});
    seams::setInputBoxHook({});
    seams::setShowModalHook({});
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts << message.text;
    return texts;
}

FixedRandom::FixedRandom(QList<float> values) : m_values(std::move(values))
{
    seams::setRandomSource([this] {
        if (m_values.isEmpty())
            return 0.0f;
        const float value = m_values[std::min(m_next, m_values.size() - 1)];
        ++m_next;
        return value;
    });
}

FixedRandom::~FixedRandom()
{
    seams::setRandomSource({});
}

float valueForDraw(int n, int draw)
{
    // The middle of the values that round to draw, kept inside [0, 1).
    if (n == 0)
        return 0.5f;
    float r = static_cast<float>(draw) / static_cast<float>(n);
    if (draw == n)
        r -= 0.25f / static_cast<float>(n);
    return r;
}
