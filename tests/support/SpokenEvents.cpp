#include "SpokenEvents.h"

#include <QAccessibleInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

SpokenEvents* recorder = nullptr;

/// Whether the platform has a reader running. Only the platform's own accessibility can
/// say so; QAccessible::setActive only tells its observers.
void setReaderRunning(bool running)
{
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(running);
}

QAccessibleInterface* interfaceOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

} // namespace

SpokenEvents::SpokenEvents()
{
    recorder = this;
    // Qt's widgets tell of their changes only while a reader is running.
    m_wasActive = QAccessible::isActive();
    setReaderRunning(true);
    m_previous = QAccessible::installUpdateHandler(&SpokenEvents::record);
}

SpokenEvents::~SpokenEvents()
{
    QAccessible::installUpdateHandler(m_previous);
    setReaderRunning(m_wasActive);
    recorder = nullptr;
}

QStringList SpokenEvents::starting(const QString& prefix) const
{
    QStringList found;
    for (const QString& event : events)
        if (event.startsWith(prefix))
            found << event;
    return found;
}

void SpokenEvents::record(QAccessibleEvent* event)
{
    if (!recorder)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
    switch (event->type()) {
    case QAccessible::Focus:
        recorder->events << QStringLiteral("focus: ") + iface->text(QAccessible::Name) + QStringLiteral(" | ")
                + iface->text(QAccessible::Description);
        break;
    case QAccessible::ObjectShow:
        if (iface->role() == QAccessible::Notification)
            recorder->events << QStringLiteral("notice: ") + iface->text(QAccessible::Name);
        break;
    case QAccessible::NameChanged:
        if (iface->role() == QAccessible::StaticText)
            recorder->events << QStringLiteral("name: ") + iface->text(QAccessible::Name);
        break;
    default:
        break;
    }
}

QString spokenName(QObject* object)
{
    QAccessibleInterface* iface = interfaceOf(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString spokenDescription(QObject* object)
{
    QAccessibleInterface* iface = interfaceOf(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

QAccessible::Role spokenRole(QObject* object)
{
    QAccessibleInterface* iface = interfaceOf(object);
    return iface ? iface->role() : QAccessible::NoRole;
}
