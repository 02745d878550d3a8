#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QObject;

/// Plays a running screen reader and records, while it lives, what the program tells a screen reader: every focus change
/// ("focus: <name> | <description>"), every notice shown ("notice: <text>") and every
/// changed name of a label ("name: <name>"), in order. Nothing reaches a real reader
/// meanwhile.
class SpokenEvents
{
public:
    SpokenEvents();
    ~SpokenEvents();

    SpokenEvents(const SpokenEvents&) = delete;
    SpokenEvents& operator=(const SpokenEvents&) = delete;

    /// The events recorded so far whose text starts with the prefix ("notice: ").
    QStringList starting(const QString& prefix) const;

    void clear() { events.clear(); }

    QStringList events;

private:
    static void record(QAccessibleEvent* event);
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = false;
};

/// The accessible name of an object, as a reader asks for it.
QString spokenName(QObject* object);

/// The accessible description of an object.
QString spokenDescription(QObject* object);

/// The accessible role of an object.
QAccessible::Role spokenRole(QObject* object);
