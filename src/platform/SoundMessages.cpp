#include "SoundMessages.h"

#include <QMessageLogContext>
#include <atomic>

namespace {

QtMessageHandler g_nextHandler = nullptr;
// Messages come from the player's streaming threads too.
std::atomic_bool g_installed = false;
std::atomic_bool g_told = false;

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg || !isSoundServerMessage(context.category, message)) {
        g_nextHandler(type, context, message);
        return;
    }
    if (g_told.exchange(true))
        return;
    const QMessageLogContext ours(context.file, context.line, context.function, "default");
    g_nextHandler(QtWarningMsg, ours,
        QStringLiteral("viktorina: звук недоступен: нет связи со звуковым сервером"));
}

} // namespace

bool isSoundServerMessage(const char* category, const QString& message)
{
    if (message.contains(QLatin1String("pa_context_connect")))
        return true;
    const bool fromMultimedia = category && qstrncmp(category, "qt.multimedia", 13) == 0;
    return fromMultimedia && message.contains(QLatin1String("Failed to connect"));
}

void filterSoundServerMessages()
{
    if (g_installed.exchange(true))
        return;
    g_nextHandler = qInstallMessageHandler(filterMessage);
}
